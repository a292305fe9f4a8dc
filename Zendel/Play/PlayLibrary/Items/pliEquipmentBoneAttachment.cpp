/*
 * Defines the bone attachment record and applies it to the host's scene. attach looks up the scene
 * service, turns the record into a matrix with getLocalTransform, and passes that matrix and the
 * bone name on.
 */
#include "Play/PlayLibrary/Items/pliEquipmentBoneAttachment.h"

#include "Interfaces/zdiSceneService.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGame/Utils/pgmMatrixFromEulerAngles.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliEquipmentBoneAttachment, "model")

namespace
{
// Pi divided by 180: a rotation of 90 degrees becomes about 1.5708 radians.
constexpr float kEquipmentBoneAttachmentDegreesToRadians = 0.017453292f;
}

CommonCore::zdMatrix44 pliEquipmentBoneAttachment::getLocalTransform() const
{
    CommonCore::zdMatrix44 rotationRows = pgmMatrixFromEulerAngles(
        rotation.x * kEquipmentBoneAttachmentDegreesToRadians, rotation.y * kEquipmentBoneAttachmentDegreesToRadians,
        rotation.z * kEquipmentBoneAttachmentDegreesToRadians);
    return CommonCore::zdMatrix44::fromRotationAndPosition(rotationRows, {translation.x, translation.y, translation.z});
}

bool pliEquipmentBoneAttachment::attach(Zendel::zdiSceneNode model, Zendel::zdiSceneNode carrier,
                                        const pliEquipmentBoneAttachment* attachment)
{
    Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface();
    Zendel::zdiSceneService* scene = host ? host->getSceneService() : nullptr;
    // Leaving before the detach keeps the model on whatever it already hangs on.
    if (!scene || !attachment)
        return false;
    scene->detachModel(model);
    CommonCore::zdMatrix44 transform = attachment->getLocalTransform();
    scene->setModelTransform(model, &transform.m[0][0]);
    // A false from here comes after the detach, and the earlier attachment is not put back.
    return scene->attachModelToObject(model, carrier, attachment->bone.get());
}
} // namespace ZendelGame
