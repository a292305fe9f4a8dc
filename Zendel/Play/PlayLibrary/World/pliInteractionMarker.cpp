/*
 * Builds a marker's transform relative to its node from its Euler angles and offset.
 */
#include "Play/PlayLibrary/World/pliInteractionMarker.h"

#include "Play/PlayGame/Utils/pgmMatrixFromEulerAngles.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliInteractionMarker, "marker")

CommonCore::zdMatrix44 pliInteractionMarker::getLocalTransform() const
{
    // This is pi / 180: a rotation of 90 degrees becomes about 1.5708 radians.
    constexpr float kDegreesToRadians = 0.017453292f;
    CommonCore::zdMatrix44 rotationRows = pgmMatrixFromEulerAngles(
        rotation.x * kDegreesToRadians, rotation.y * kDegreesToRadians, rotation.z * kDegreesToRadians);
    return CommonCore::zdMatrix44::fromRotationAndPosition(rotationRows, {translation.x, translation.y, translation.z});
}
} // namespace ZendelGame
