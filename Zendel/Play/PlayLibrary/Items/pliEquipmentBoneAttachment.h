#pragma once
// pliEquipmentBoneAttachment: where an equipment model hangs on its carrier: a
// bone of the carrier's skeleton, an offset from it and a rotation about x, y
// and z in degrees. The vectors make the record 16-byte aligned.

#include "Common/CommonCore/zdLibDeclare.h"
#include "Common/CommonCore/zdMatrix44.h"
#include "Interfaces/zdiSceneTypes.h"

namespace ZendelGame
{
#define pliEquipmentBoneAttachment_FIELDS(F)                                                                           \
    F(0, bone, zdLibString, Required)                                                                                  \
    F(16, translation, zdLibVector3, Optional, 0.0f, 0.0f, 0.0f)                                                       \
    F(32, rotation, zdLibVector3, Optional, 0.0f, 0.0f, 0.0f)
ZD_LIB_PLAIN_TYPE(pliEquipmentBoneAttachment, 48);
struct pliEquipmentBoneAttachment : pliEquipmentBoneAttachment_Base
{
    // The model's transform relative to the bone: the rotation (degrees made
    // radians) in rows 0 to 2 and the translation in row 3.
    CommonCore::zdMatrix44 getLocalTransform() const;

    // Hangs `model` on the bone of `carrier` through the host's scene: takes
    // it off what it hangs on, gives it the attachment's transform and
    // attaches it. The host's answer; false without a host or an attachment.
    static bool attach(Zendel::zdiSceneNode model, Zendel::zdiSceneNode carrier,
                       const pliEquipmentBoneAttachment* attachment);
};
} // namespace ZendelGame
