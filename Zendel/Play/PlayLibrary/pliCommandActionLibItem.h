#pragma once
// pliCommandActionLibItem: the base of every command kind: a small library
// element that does one thing when its list runs (set a quest's state, start
// a dialogue, give a reward). A kind is a type "pliComAction_<Kind>" derived
// from this one; its execute operation and pass are reached through its
// record (pliCommandActionLibItemDefinition), kept in the kind's callback
// table. An element of exactly this type has no record and never runs.
//
// Lists come as library pointer arrays (a Range) or run-time vectors, and
// run in two passes: every pass-0 command in list order, then every pass-1
// command. Null entries, elements without record and commands of the other
// pass are skipped; a command that fails does not stop the list, and the
// runners answer true whatever the commands did.

#include "Common/CommonCore/zdVector.h"
#include "Game/GameLibrary/gliLibInstanciableElt.h"

namespace ZendelGame
{
class pliCommandContext;
struct pliCommandActionLibItemDefinition;

#define pliCommandActionLibItem_FIELDS(F)
ZD_LIB_DERIVED_TYPE(pliCommandActionLibItem, gliLibInstanciableElt, 4);
struct pliCommandActionLibItem : pliCommandActionLibItem_Base
{
    using Vector = CommonCore::zdVector<pliCommandActionLibItem*>;
    // A library array's entries from `current` to `end`.
    struct Range
    {
        CommonCore::zdLibPtr<pliCommandActionLibItem>* items = nullptr;
        uint32_t current = 0;
        uint32_t end = 0;

        static Range of(const CommonCore::zdLibPtrArray<pliCommandActionLibItem>& array)
        {
            return Range{array.get(), 0, array.getCount()};
        }
        pliCommandActionLibItem* at(uint32_t index) const { return items ? items[index].get() : nullptr; }
    };

    // The record of the command's own type (not of its bases), or null.
    static const pliCommandActionLibItemDefinition* getDefinition(const pliCommandActionLibItem* command);

    // Both passes over the range or the vector against the context; true.
    static bool executeList(const Range& range, const pliCommandContext& context);
    static bool executeList(const CommonCore::zdLibPtrArray<pliCommandActionLibItem>& array,
                            const pliCommandContext& context)
    {
        return executeList(Range::of(array), context);
    }
    static bool executeVector(const Vector& list, const pliCommandContext& context);

    // The first command of that kind or a kind derived from it, or null. The
    // range form starts at the range's current index and advances it to the
    // command found (to its end when none is).
    static pliCommandActionLibItem* findFirstOfKind(Range& range, const CommonCore::zdLibElementMetadata* metadata);
    static pliCommandActionLibItem* findFirstOfKind(const Vector& list,
                                                    const CommonCore::zdLibElementMetadata* metadata);
};
} // namespace ZendelGame
