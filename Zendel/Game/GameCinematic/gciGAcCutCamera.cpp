#include "Game/GameCinematic/gciGAcCutCamera.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoCameraHelpers.h"
#include "Interfaces/zdiArchive.h"
#include "Interfaces/zdiEngineObject.h"
#include "Interfaces/zdiRenderService.h"
#include "Interfaces/zdiZendelInterface.h"

#include <cmath>

namespace ZendelGame
{
gcoGameObjectDefinition gciGAcCutCamera::s_classDefinition;

const char* gciGAcCutCamera::getRegisteredName() { return "CutCamera"; }

gcoGameObject* gciGAcCutCamera::createWithArg(uintptr_t handle)
{
    return createAroundHandle<gciGAcCutCamera>(handle, "GameCinematic\\gciGAcCutCamera.h", __LINE__);
}

[[maybe_unused]] static const bool s_registered = gciGAcCutCamera::s_classDefinition.initWithArgFactory(
    &gcoGameActor::s_classDefinition, sizeof(gciGAcCutCamera), &gciGAcCutCamera::getRegisteredName,
    &gciGAcCutCamera::createWithArg);

namespace
{
Zendel::zdiRenderService* renderService()
{
    return Zendel::zdiHostService(&Zendel::zdiZendelInterface::getRenderService);
}

CommonCore::zdVec3 normalized(const CommonCore::zdVec3& v)
{
    const float length = v.length();
    return length > 0.0f ? v * (1.0f / length) : v;
}

CommonCore::zdVec3 cross(const CommonCore::zdVec3& a, const CommonCore::zdVec3& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
} // namespace

bool gciGAcCutCamera::serialize(Zendel::zdiArchive& archive)
{
    gcoArchiveVersion version(archive, 2, "CutCamera");
    if (!archive.isReading() || version.getStoredVersion() > 1)
        archive.serializeFloat("FOV", fieldOfView);
    return gcoGameActor::serialize(archive);
}

void gciGAcCutCamera::activate()
{
    gcoGameActor::activate();
    if (Zendel::zdiEngineObject* object = getEngineObject())
    {
        object->setState(0);
        if (!object->getSceneNode())
            object->createSceneNode();
    }
    captureFromEngineCamera(true);
}

void gciGAcCutCamera::setFlag(uint32_t bit, bool on, bool pushNow)
{
    if (on)
    {
        cameraFlags |= bit;
        if (pushNow)
            pushViewSettings();
        return;
    }
    cameraFlags &= ~bit;
}

void gciGAcCutCamera::pushFieldOfView()
{
    if (gcoCameraHelpers::getFov() != fieldOfView)
        gcoCameraHelpers::setFov(fieldOfView);
}

void gciGAcCutCamera::pushViewSettings()
{
    pushFieldOfView();
    pushDepthOfField();
    if (Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface())
        host->setListenerDistance(listenerDistance);
}

void gciGAcCutCamera::pushDepthOfField()
{
    Zendel::zdiRenderService* render = renderService();
    if (!render)
        return;
    if (render->getDofFocusStart() == DofFocusStart && render->getDofFocusEnd() == DofFocusEnd &&
        render->getDofFocusOut() == DofFocusOut && render->getDofRadius() == DofRadius &&
        render->getDofCoeff() == DofCoeff)
        return;
    render->setDofFocusStart(DofFocusStart);
    render->setDofFocusEnd(DofFocusEnd);
    render->setDofFocusOut(DofFocusOut);
    render->setDofRadius(DofRadius);
    render->setDofCoeff(DofCoeff);
}

void gciGAcCutCamera::captureViewSettings()
{
    fieldOfView = gcoCameraHelpers::getFov();
    if (Zendel::zdiRenderService* render = renderService())
    {
        DofFocusStart = render->getDofFocusStart();
        DofFocusEnd = render->getDofFocusEnd();
        DofFocusOut = render->getDofFocusOut();
        DofRadius = render->getDofRadius();
        DofCoeff = render->getDofCoeff();
    }
    if (Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface())
        listenerDistance = host->getListenerDistance();
}

void gciGAcCutCamera::setDepthOfField(float start, float end, float out, float radius, float coeff)
{
    DofFocusStart = start;
    DofFocusEnd = end;
    DofFocusOut = out;
    DofRadius = radius;
    DofCoeff = coeff;
}

void gciGAcCutCamera::captureFromEngineCamera(bool doIt)
{
    CommonCore::zdMatrix44 m;
    if (!doIt || !gcoCameraHelpers::getCamMatrix(gcoCameraHelpers::getActiveCamera(), m))
        return;
    // The engine camera looks along its negative third row with its second
    // row up; the actor looks along its first row with its third row up.
    const CommonCore::zdVec3 up = normalized(m.getRowVec3(1));
    const CommonCore::zdVec3 forward = -normalized(m.getRowVec3(2));
    const CommonCore::zdVec3 side = normalized(cross(up, forward));
    CommonCore::zdMatrix44 transform;
    transform.setRow(0, forward, 0.0f);
    transform.setRow(1, side, 0.0f);
    transform.setRow(2, up, 0.0f);
    transform.setRow(3, m.getRowVec3(3), 1.0f);
    setTransform(transform);
}

void gciGAcCutCamera::applyToEngineCamera(bool doIt)
{
    if (!doIt)
        return;
    const CommonCore::zdVec3 up = normalized(getAxisZ());
    const CommonCore::zdVec3 p = getPosition();
    const CommonCore::zdVec3 target = p + getAxisX() * targetDistance;
    const CommonCore::zdVec3 f = normalized(target - p);
    const CommonCore::zdVec3 s = normalized(cross(f, up));
    const CommonCore::zdVec3 u = normalized(cross(s, f));
    CommonCore::zdMatrix44 m;
    m.setRow(0, s, 0.0f);
    m.setRow(1, u, 0.0f);
    m.setRow(2, -f, 0.0f);
    m.setRow(3, p, 1.0f);
    gcoCameraHelpers::setCamMatrix(gcoCameraHelpers::getActiveCamera(), m);
    pushFieldOfView();
}

CommonCore::zdVec3 gciGAcCutCamera::getLookAtPoint() const { return getPosition() + getAxisX() * targetDistance; }

void gciGAcCutCamera::lookAt(const CommonCore::zdVec3& point)
{
    const CommonCore::zdVec3 d = point - getPosition();
    const float length = d.length();
    if (!(length > 0.0f))
        return;
    const CommonCore::zdVec3 n = d * (1.0f / length);
    const float h = std::sqrt(n.x * n.x + n.y * n.y);
    if (!(h > 0.0f))
        return;
    setRotation({-roll, -std::atan2(n.z, h), std::atan2(n.y / h, n.x / h)});
    targetDistance = length;
}

void gciGAcCutCamera::update(const gcoFrameData*)
{
    Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface();
    if (hasFlag(FOLLOWS_VIEW))
    {
        captureFromEngineCamera(true);
        pushViewSettings();
    }
    else if (hasFlag(DRIVES_VIEW) || (hasFlag(ACTIVE) && host && host->getCameraInfo().kind == 2))
    {
        applyToEngineCamera(true);
        pushViewSettings();
    }
    if (hasFlag(PUSH_SETTINGS))
        pushViewSettings();
}
} // namespace ZendelGame
