#pragma once
// pliEquipmentWeaponDesc: a weapon: its model hangs by "handAttachment" while
// held and by "bodyAttachment" while carried, and a second model, when the
// weapon shows one, by "duplicateAttachment". Asked for mode NONE the weapon
// takes "defaultMode", and IN_BODY when that is NONE too. Bytes 88 to 95 and
// 200 to 207 are padding.

#include "Play/PlayLibrary/Items/pliEquipmentBoneAttachment.h"
#include "Play/PlayLibrary/Items/pliEquipmentItemDesc.h"
#include "Play/PlayLibrary/Items/pliLibEEquipmentMode.h"

namespace ZendelGame
{
#define pliEquipmentWeaponDesc_FIELDS(F)                                                                               \
    F(96, handAttachment, zdLibSubElement<pliEquipmentBoneAttachment>)                                                 \
    F(144, bodyAttachment, zdLibSubElement<pliEquipmentBoneAttachment>)                                                \
    F(192, duplicateAttachment, zdLibSubElementPtr<pliEquipmentBoneAttachment>)                                        \
    F(196, defaultMode, zdLibEnum<pliLibEEquipmentMode>, Optional, pliLibEEquipmentMode_IN_BODY)
ZD_LIB_DERIVED_TYPE(pliEquipmentWeaponDesc, pliEquipmentItemDesc, 208);
struct pliEquipmentWeaponDesc : pliEquipmentWeaponDesc_Base
{
    // The mode a request for `mode` shows the weapon in: NONE is the default
    // mode, and a default mode of NONE is IN_BODY.
    pliLibEEquipmentMode resolveMode(pliLibEEquipmentMode mode) const;
    // The attachment of a mode: the hand's for IN_HAND, the body's for
    // IN_BODY, null for the others.
    const pliEquipmentBoneAttachment* getAttachment(pliLibEEquipmentMode mode) const;
};
} // namespace ZendelGame
