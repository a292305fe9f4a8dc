/*
 * Gives a level actor a visible shape in the editor, a box at its position and a circle around it.
 * Bounds and drawing take their sizes and colours from virtual getters, so a derived class that
 * overrides getSize changes the drawn box and the mode 0 bounds together. Activation switches the
 * engine object on and sees to its scene node.
 */
#include "Play/PlayGame/World/pgmGAcDummy.h"

#include "Common/CommonCore/zdMatrix44.h"
#include "Common/CommonCore/zdWholeNumber.h"
#include "Game/GameCore/gcoArchiveVersion.h"
#include "Interfaces/zdiDebugDrawService.h"
#include "Interfaces/zdiEngineObject.h"
#include "Interfaces/zdiZendelInterface.h"

namespace ZendelGame
{
gcoGameObjectDefinition pgmGAcDummy::s_classDefinition;

const char* pgmGAcDummy::getRegisteredName() { return "PlayDummy"; }

gcoGameObject* pgmGAcDummy::createWithArg(uintptr_t handle)
{
    return createAroundHandle<pgmGAcDummy>(handle, "PlayGame\\pgmGAcDummy.h", __LINE__);
}

[[maybe_unused]] static const bool s_gAcDummyRegistered =
    pgmGAcDummy::s_classDefinition.initWithArgFactory(&gcoGameActor::s_classDefinition, sizeof(pgmGAcDummy),
                                                      &pgmGAcDummy::getRegisteredName, &pgmGAcDummy::createWithArg);

namespace
{
constexpr int32_t kGAcDummyEngineStateOn = 1;
} // namespace

bool pgmGAcDummy::serialize(Zendel::zdiArchive& archive)
{
    // The version object lives until the return, so the actor part is serialized within its scope.
    gcoArchiveVersion version(archive, 1, "PlayDummy");
    return gcoGameActor::serialize(archive);
}

void pgmGAcDummy::activate()
{
    gcoGameActor::activate();
    setEngineState(kGAcDummyEngineStateOn);
    // The test keeps a later activation from asking for a second scene node.
    if (Zendel::zdiEngineObject* object = getEngineObject())
        if (object->getSceneNode() == 0)
            object->createSceneNode();
}

bool pgmGAcDummy::getBounds(int32_t mode, float minimum[3], float maximum[3]) const
{
    // With the default size of 50, mode 0 gives corners at -25 and 25. The corners are written for
    // an unknown mode too, so the caller's arrays are filled even when the result is false.
    const float half = mode == 0 ? 0.5f * getSize() : 0.0f;
    for (int i = 0; i < 3; ++i)
    {
        minimum[i] = -half;
        maximum[i] = half;
    }
    return mode == 0 || mode == 1;
}

bool pgmGAcDummy::drawDebugDetails(const float*, uint32_t*)
{
    Zendel::zdiDebugDrawService* draw = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getDebugDrawService);
    if (!draw)
        return false;
    CommonCore::zdVec3 color;
    getColor(color);
    const CommonCore::zdVec3 position = getPosition();
    const float centre[3] = {position.x, position.y, position.z};
    const float size[3] = {getSize(), getSize(), getSize()};
    // The box takes full edge lengths, where getBounds works with halves.
    draw->drawBox(centre, size, CommonCore::clampToByte(color.x), CommonCore::clampToByte(color.y),
                  CommonCore::clampToByte(color.z), 255, 0);
    return true;
}

bool pgmGAcDummy::drawDebug(const float*, uint32_t*)
{
    const float radius = getRadius();
    Zendel::zdiDebugDrawService* draw = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getDebugDrawService);
    // A derived class can turn the circle off by returning a radius of 0 or less.
    if (!draw || radius <= 0.0f)
        return false;
    CommonCore::zdVec3 color;
    getRadiusColor(color);
    const CommonCore::zdMatrix44 matrix = getWorldMatrix();
    draw->drawCircle(&matrix.m[0][0], radius, CommonCore::clampToByte(color.x), CommonCore::clampToByte(color.y),
                     CommonCore::clampToByte(color.z), 255, 0);
    return true;
}

// Components are on the 0 to 255 scale, since the drawing clamps each one to a byte without
// scaling it.
void pgmGAcDummy::getColor(CommonCore::zdVec3& out) const { out = {220.0f, 0.0f, 100.0f}; }

float pgmGAcDummy::getSize() const { return 50.0f; }

void pgmGAcDummy::getRadiusColor(CommonCore::zdVec3& out) const { out = {150.0f, 0.0f, 80.0f}; }

float pgmGAcDummy::getRadius() const { return 200.0f; }
} // namespace ZendelGame
