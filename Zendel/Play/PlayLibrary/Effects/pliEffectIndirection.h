#pragma once
// pliEffectIndirection: an effect that stands for an entry of the effect
// library, named by "id_effect". Its one child is that entry, looked up each
// time it is asked for (none when no entry has the name), so a reload of the
// library changes what it leads to.

#include "Play/PlayLibrary/Effects/pliEffect.h"

namespace ZendelGame
{
struct pliEffectLibraryEntry;

#define pliEffectIndirection_FIELDS(F) F(44, id_effect, zdLibString, Required)
ZD_LIB_DERIVED_TYPE(pliEffectIndirection, pliEffect, 48);
struct pliEffectIndirection : pliEffectIndirection_Base
{
    // The element when it is an indirection (or derived from one), else null.
    static pliEffectIndirection* cast(const CommonCore::zdLibBaseElement* element);
    // The library entry "id_effect" names in the loaded effect library, or null.
    pliEffectLibraryEntry* getTarget() const;
};
} // namespace ZendelGame
