#pragma once
// pgmActionSetStanceIterator: walks the entries of an action set that have a
// stance (or ALL, unless the stance must be exact), whatever their type.

#include "Play/PlayGame/Actions/pgmActionSetIterator.h"

namespace ZendelGame
{
class pgmActionSetStanceIterator : public pgmActionSetIterator
{
public:
    pgmActionSetStanceIterator(const pgmActionSet* set, int32_t stance, bool exactStance = false)
        : pgmActionSetIterator(set, stance, 0, exactStance, false)
    {
    }
};
} // namespace ZendelGame
