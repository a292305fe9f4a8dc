#pragma once
// The order in which an exchange sort leaves float keys, largest first:
//
//     for i in [0, count): for j in (i, count): if keys[j] > keys[i]: exchange i and j
//
// found in O(N log N) instead of the sort's N² comparisons, equal keys in
// exactly the order the sort gives them.
//
// Why it is the same order. The pass of place i exchanges along the chain
// of strict running maxima that starts at place i: each link moves to the
// place of the next one and the last (the first of the largest keys) to
// place i. So the keys come out largest first, and an element moves only
// when no remaining element before it is at least its key; it then goes to
// just before the first later element with a larger key.
// Look at the elements of one key v (the equals) and those above it (the
// larger). An equal moves only when it is the first remaining element of
// at least v and larger ones remain: it goes behind the equals before the
// first larger one. An equal with b larger ones before it loses exactly one
// of them each pass (the link before it jumps to the next link, which is
// behind it, or the largest key is taken out), so it has none before it
// after exactly b passes. The equals thus go like a queue: those with b = 0
// first; each pass, while larger keys remain, the first goes to the back,
// then those whose b is the number of passes made join at the back in
// their order. When the last larger key is out the equals come out in the
// queue's order.

#include "Common/CommonCore/zdTypes.h"

namespace ZendelGame
{
// Fills order[0, count) with the places of the keys in the order the sort
// leaves them; tree is room for count + 1 counts (the keys are sorted in it
// first). False, and nothing written, when a key is NaN: the sort's
// comparisons give no order then, and the caller runs the sort itself.
bool pgmExchangeSortOrder(const float* keys, int32_t count, int32_t* order, uint64_t* tree);
} // namespace ZendelGame
