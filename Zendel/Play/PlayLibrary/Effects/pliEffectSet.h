#pragma once
// pliEffectSet: an effect made of other effects, launched together. Its
// children are its effects in array order; any kind may be one, sets
// included. "autoStop" ends the set when its children have ended.

#include "Common/CommonCore/zdVector.h"
#include "Play/PlayLibrary/Effects/pliEffect.h"

namespace ZendelGame
{
#define pliEffectSet_FIELDS(F)                                                                                         \
    F(44, autoStop, zdLibBool, Optional, true)                                                                         \
    F(48, effects, zdLibPtrArray<pliEffect>)
ZD_LIB_DERIVED_TYPE(pliEffectSet, pliEffect, 56);
struct pliEffectSet : pliEffectSet_Base
{
    // The element when it is a set (or of a kind derived from one), else null.
    static pliEffectSet* cast(const CommonCore::zdLibBaseElement* element);

    // Appends to `leaves`, depth first, every child of `set` that is not a
    // set, and descends into the children that are (indirections are leaves
    // here: they are not followed). Null slots are skipped. The descent is
    // bounded like every walk (pliEffectVisitor), so a set that contains
    // itself ends. False when the host refused to grow the vector (what was
    // appended before stays); true, appending nothing, for a null set.
    static bool collectLeafEffects(const pliEffectSet* set, CommonCore::zdVector<pliEffect*>& leaves);
};
} // namespace ZendelGame
