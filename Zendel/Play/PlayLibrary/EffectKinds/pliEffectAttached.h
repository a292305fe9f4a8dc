#pragma once
// pliEffectAttached: the base of the presentation effects placed on a carrier:
// the effect's actor (slot NONE) or the item that actor has equipped in
// "slot". "filename" is the effect's resource file (model, particle system
// or sound bank), "attachNode" the carrier's node, and translation and
// rotation (degrees about x, y and z) place it relative to that node.

#include "Common/CommonCore/zdMatrix44.h"
#include "Play/PlayLibrary/Effects/pliEffect.h"
#include "Play/PlayLibrary/Items/pliLibEEquipmentSlot.h"

namespace ZendelGame
{
#define pliEffectAttached_FIELDS(F)                                                                                    \
    F(44, filename, zdLibString, Optional)                                                                             \
    F(48, attachNode, zdLibString, Optional)                                                                           \
    F(52, slot, zdLibEnum<pliLibEEquipmentSlot>, Optional, pliLibEEquipmentSlot_NONE)                                  \
    F(64, translation, zdLibVector3, Optional, 0.0f, 0.0f, 0.0f)                                                       \
    F(80, rotation, zdLibVector3, Optional, 0.0f, 0.0f, 0.0f)
ZD_LIB_DERIVED_TYPE(pliEffectAttached, pliEffect, 96);
struct pliEffectAttached : pliEffectAttached_Base
{
    // Writes the rotation and the translation into `matrix`: the rotation
    // rows into the first three columns of rows 0 to 2, the translation into
    // the first three columns of row 3. The fourth column is left as the
    // caller set it (an identity matrix keeps (0, 0, 0, 1)).
    static void getLocalMatrix(const pliEffectAttached& definition, CommonCore::zdMatrix44& matrix);
};
} // namespace ZendelGame
