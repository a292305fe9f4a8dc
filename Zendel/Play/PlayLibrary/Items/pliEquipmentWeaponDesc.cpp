/*
 * Defines the weapon type and picks the attachment its model hangs by. getAttachment does not
 * apply the default mode, so a request that may be NONE goes through resolveMode first, which
 * never answers NONE.
 */
#include "Play/PlayLibrary/Items/pliEquipmentWeaponDesc.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliEquipmentWeaponDesc, "weapon")

pliLibEEquipmentMode pliEquipmentWeaponDesc::resolveMode(pliLibEEquipmentMode mode) const
{
    if (mode != pliLibEEquipmentMode_NONE)
        return mode;
    return defaultMode.get() != pliLibEEquipmentMode_NONE ? defaultMode.get() : pliLibEEquipmentMode_IN_BODY;
}

const pliEquipmentBoneAttachment* pliEquipmentWeaponDesc::getAttachment(pliLibEEquipmentMode mode) const
{
    switch (mode)
    {
    case pliLibEEquipmentMode_IN_HAND:
        return handAttachment.get();
    case pliLibEEquipmentMode_IN_BODY:
        return bodyAttachment.get();
    // NONE lands here as well.
    default:
        return nullptr;
    }
}
} // namespace ZendelGame
