#pragma once
// pliFootstepCharacter: the footstep sounds of one kind of character (keyed
// by the race of the character definitions that use it), per ground material.

#include "Play/PlayLibrary/Bodies/pliFootstepMaterial.h"

namespace ZendelGame
{
#define pliFootstepCharacter_FIELDS(F)                                                                                 \
    F(4, id, zdLibHashEntry)                                                                                           \
    F(24, materials, zdLibArray<pliFootstepMaterial>)
ZD_LIB_VIRTUAL_TYPE(pliFootstepCharacter, 32);
struct pliFootstepCharacter : pliFootstepCharacter_Base
{
    // The key of this footstep character, or null.
    const char* getId() const { return id.getName(); }

    // The footstep of kind `footstepKind` on the ground material `materialId`
    // for `character`: the first footstep of that kind in the first material
    // of that id that has one (materials and footsteps in array order). Null
    // for a null character, when no footstep library is loaded (a record kept
    // from an unloaded library is not read) or when nothing matches.
    static pliFootstep* findFootstep(const pliFootstepCharacter* character, int32_t materialId, int32_t footstepKind);
};
} // namespace ZendelGame
