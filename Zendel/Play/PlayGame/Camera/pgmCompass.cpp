/*
 * Keeps one camera set-up (position, scalar and viewport rectangle) in a game object and draws
 * that object as a pair of axes. The set-up is read from the host's shooting camera by one method
 * and written back by another, and a flag tells whether a capture has taken place. The property
 * table at the end exposes both methods as buttons, which is how the copying is reached from
 * there. The captured values go along when the object is copied or serialized; the drawing uses
 * only the transform it is handed.
 */
#include "Play/PlayGame/Camera/pgmCompass.h"

#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Game/GameCore/gcoPropertyTable.h"
#include "Interfaces/zdiArchive.h"
#include "Interfaces/zdiDebugDrawService.h"
#include "Interfaces/zdiEngineObject.h"
#include "Interfaces/zdiZendelInterface.h"

#include <cmath>

namespace ZendelGame
{
gcoGameObjectDefinition pgmCompass::s_classDefinition;

const char* pgmCompass::getRegisteredName() { return "Compass"; }

pgmCompass::pgmCompass(const char* label) : gcoGameActor(label) {}

gcoGameObject* pgmCompass::createWithArg(uintptr_t handle)
{
    return createAroundHandle<pgmCompass>(handle, "PlayGame\\pgmCompass.h", __LINE__);
}

// Runs during static initialisation. Objects of one source file are initialised from top to
// bottom, so s_classDefinition has to stay above this line.
[[maybe_unused]] static const bool s_compassRegistered = pgmCompass::s_classDefinition.initWithArgFactory(
    &gcoGameActor::s_classDefinition, sizeof(pgmCompass), &pgmCompass::getRegisteredName, &pgmCompass::createWithArg);

bool pgmCompass::copyInto(gcoGameObject* target) const
{
    // The type is checked before the base copies anything, so a target of another class is left
    // untouched.
    pgmCompass* compass = gcoInstanceAs<pgmCompass>(target);
    if (!compass || !gcoGameActor::copyInto(target))
        return false;
    compass->m_hasCameraData = m_hasCameraData;
    compass->m_cameraPosition = m_cameraPosition;
    compass->m_distCamEye = m_distCamEye;
    for (int i = 0; i < 4; ++i)
        compass->m_cameraOrthoViewport[i] = m_cameraOrthoViewport[i];
    return true;
}

bool pgmCompass::serialize(Zendel::zdiArchive& archive)
{
    // A vector is its components in order under one key.
    archive.serializeBool("HasCameraData", m_hasCameraData);
    // The three components share a key, so only the order of these calls tells them apart.
    archive.serializeFloat("CameraPosition", m_cameraPosition.x);
    archive.serializeFloat("CameraPosition", m_cameraPosition.y);
    archive.serializeFloat("CameraPosition", m_cameraPosition.z);
    archive.serializeFloat("DistCamEye", m_distCamEye);
    for (float& value : m_cameraOrthoViewport)
        archive.serializeFloat("CameraOrthoViewport", value);
    return gcoGameActor::serialize(archive);
}

bool pgmCompass::getBounds(int32_t mode, float minimum[3], float maximum[3]) const
{
    if (mode != 0)
        return gcoGameActor::getBounds(mode, minimum, maximum);
    // A fixed box so the compass can be picked whatever its engine object.
    constexpr float kPickExtent = 250.0f;
    for (int i = 0; i < 3; ++i)
    {
        // Either output may be null and is then left out.
        if (minimum)
            minimum[i] = -kPickExtent;
        if (maximum)
            maximum[i] = kPickExtent;
    }
    return true;
}

void pgmCompass::activate()
{
    gcoGameActor::activate();
    Zendel::zdiEngineObject* object = getEngineObject();
    if (!object)
        return;
    setEngineState(1);
    if (!getSceneNode())
        object->createSceneNode();
}

void pgmCompass::captureShootingCamera(bool capture)
{
    Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface();
    // The button's value is passed straight in, so a false arrives here too and must leave the
    // stored set-up alone.
    if (!capture || !host || !host->hasShootingCamera())
        return;
    float position[3] = {0.0f, 0.0f, 0.0f};
    host->getShootingCameraPosition(position);
    m_cameraPosition = {position[0], position[1], position[2]};
    m_distCamEye = host->getShootingCameraScalar();
    host->getShootingCameraRect(m_cameraOrthoViewport);
    m_hasCameraData = true;
}

void pgmCompass::applyShootingCamera(bool apply)
{
    // Until a capture the members hold zeros; the flag keeps those from being put on the host's
    // shooting camera.
    Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface();
    if (!apply || !m_hasCameraData || !host)
        return;
    host->useShootingCamera();
    const float position[3] = {m_cameraPosition.x, m_cameraPosition.y, m_cameraPosition.z};
    host->setShootingCameraPosition(position);
    host->setShootingCameraScalar(m_distCamEye);
    host->setShootingCameraRect(m_cameraOrthoViewport);
}

void pgmCompass::drawAxisCone(const float transform[16], float size, const uint8_t colour[4])
{
    Zendel::zdiDebugDrawService* draw = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getDebugDrawService);
    if (!draw)
        return;
    const float scale[3] = {size, size, size};
    draw->drawCone(transform, scale, colour[0], colour[1], colour[2], colour[3], 2);
    draw->drawCone(transform, scale, colour[0], colour[1], colour[2], colour[3], 0);
    const float half = 0.5f * size;
    // Corners 0 and 1 form one diagonal, 2 and 3 the other. A size of 500 puts each corner 250 out
    // along X and along Y.
    const float corners[4][3] = {{-half, -half, 0.0f}, {half, half, 0.0f}, {-half, half, 0.0f}, {half, -half, 0.0f}};
    draw->drawLineInFrame(transform, corners[0], corners[1], colour[0], colour[1], colour[2], colour[3], 0);
    draw->drawLineInFrame(transform, corners[2], corners[3], colour[0], colour[1], colour[2], colour[3], 0);
}

bool pgmCompass::drawDebugDetails(const float* transform, uint32_t*)
{
    Zendel::zdiDebugDrawService* draw = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getDebugDrawService);
    if (!draw || !transform)
        return true;
    constexpr float kAxisLength = 5000.0f;
    constexpr float kMarkerSize = 500.0f;

    // The mean length of the three axis rows stands for the scale of the transform: 1 for an
    // unscaled frame, 2 if its axes are doubled. It is applied by hand to the circle's radius,
    // which is then 350 or 700.
    float scale = 0.0f;
    for (int row = 0; row < 3; ++row)
    {
        const float* r = transform + 4 * row;
        scale += std::sqrt(r[0] * r[0] + r[1] * r[1] + r[2] * r[2] + r[3] * r[3]);
    }
    scale /= 3.0f;

    // Three parallel lines along each local axis, 20 units apart.
    for (float offset : {0.0f, 20.0f, -20.0f})
    {
        const float xFrom[3] = {0.0f, offset, 0.0f};
        const float xTo[3] = {kAxisLength, offset, 0.0f};
        draw->drawLineInFrame(transform, xFrom, xTo, 255, 255, 100, 30, 0);
        const float yFrom[3] = {offset, 0.0f, 0.0f};
        const float yTo[3] = {offset, kAxisLength, 0.0f};
        draw->drawLineInFrame(transform, yFrom, yTo, 255, 255, 100, 30, 0);
    }

    const uint8_t blue[4] = {0, 0, 255, 10};
    drawAxisCone(transform, kMarkerSize, blue);
    drawAxisCone(transform, kMarkerSize, blue);

    // A frame moved to a local point: the rows stay, the origin becomes the
    // point taken through the transform.
    auto movedTo = [&](float x, float y, float out[16])
    {
        for (int i = 0; i < 16; ++i)
            out[i] = transform[i];
        // Points are row vectors, so the new origin is x times row 0 plus y times row 1 plus the
        // old origin in row 3. An unscaled, unturned frame at (100, 0, 0) moved by x = 5000 ends
        // at (5100, 0, 0).
        for (int axis = 0; axis < 4; ++axis)
            out[12 + axis] = x * transform[axis] + y * transform[4 + axis] + transform[12 + axis];
    };

    float xEnd[16];
    movedTo(kAxisLength, 0.0f, xEnd);
    draw->drawCircle(xEnd, 350.0f * scale, 255, 0, 0, 30, 2);
    draw->drawCircle(xEnd, 350.0f * scale, 255, 0, 0, 30, 0);

    // The Y end's marker is turned by 45 degrees about the local Z axis.
    float yEnd[16];
    movedTo(0.0f, kAxisLength, yEnd);
    const float c = std::cos(0.7853982f);
    const float s = std::sin(0.7853982f);
    for (int axis = 0; axis < 4; ++axis)
    {
        // Both rows are read before either is written, since each new row mixes the two old ones.
        // Row 3 stays as it is, so the marker turns in place. An unturned frame gets the X row
        // (0.707, 0.707, 0) and the Y row (-0.707, 0.707, 0).
        const float xRow = yEnd[axis];
        const float yRow = yEnd[4 + axis];
        yEnd[axis] = c * xRow + s * yRow;
        yEnd[4 + axis] = -s * xRow + c * yRow;
    }
    const uint8_t green[4] = {0, 255, 0, 30};
    drawAxisCone(yEnd, kMarkerSize, green);
    return true;
}
} // namespace ZendelGame

// --- the property table "Compass": two buttons that copy the host's shooting
// camera into the compass and back. Both read false.
namespace ZendelGame
{
namespace
{
// Getter of both buttons. A press is carried out at once and leaves no state to report, so the
// answer is off for a compass; the call fails for another object or without an output.
bool compassButtonOff(bool* out, gcoGameObject** object, int32_t)
{
    if (!out || !gcoInstanceAs<pgmCompass>(object))
        return false;
    *out = false;
    return true;
}

bool compassApplyShooting(gcoGameObject** object, const bool* value, int32_t)
{
    pgmCompass* compass = gcoInstanceAs<pgmCompass>(object);
    if (!compass || !value)
        return false;
    // A false value still counts as handled: the method ignores it and the setter reports success.
    compass->applyShootingCamera(*value);
    return true;
}

bool compassCaptureShooting(gcoGameObject** object, const bool* value, int32_t)
{
    pgmCompass* compass = gcoInstanceAs<pgmCompass>(object);
    if (!compass || !value)
        return false;
    compass->captureShootingCamera(*value);
    return true;
}

gcoPropertyDescriptor describeCompassButton(const char* name, bool (*setter)(gcoGameObject**, const bool*, int32_t))
{
    gcoPropertyDescriptor descriptor(name, nullptr, gcoPropertyType::BOOL, false);
    descriptor.value.init(&compassButtonOff, setter, 0, 0, 0, nullptr);
    return descriptor;
}

gcoPropertyDescriptor s_compassDescriptors[] = {
    describeCompassButton("COMPASS\\SetCameraAsShooting", &compassApplyShooting),
    describeCompassButton("COMPASS\\CaptureCameraShooting", &compassCaptureShooting)};
// The table takes this pointer list and a count written by hand, so a further button needs an
// entry in both arrays and a higher last argument below.
gcoPropertyDescriptor* s_compassDescriptorList[] = {&s_compassDescriptors[0], &s_compassDescriptors[1]};
gcoPropertyTable s_compassPropertyTable("Compass", &pgmCompass::s_classDefinition, s_compassDescriptorList, 2);
} // namespace
} // namespace ZendelGame
