/*
 * Keeps a place in the world for a cutscene and moves it onto an actor found by name. Setting an
 * anchor stores the name and marks a snap as pending; the snap is a separate, later call that
 * looks the name up and copies position and rotation. A property table exposes the same two values
 * by name, through the actor's ordinary getters and setters.
 */
#include "Game/GameCinematic/gciGacCutMaster.h"

#include "Game/GameCinematic/gciPlayerSpares.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Game/GameCore/gcoPropertyTable.h"
#include "Common/CommonCore/zdMatrix44.h"
#include "Interfaces/zdiDebugDrawService.h"
#include "Interfaces/zdiSceneService.h"
#include "Interfaces/zdiWorld.h"
#include "Interfaces/zdiZendelInterface.h"

#include <algorithm>

namespace ZendelGame
{
gcoGameObjectDefinition gciGacCutMaster::s_classDefinition;

const char* gciGacCutMaster::getRegisteredName() { return "CutMaster"; }

gcoGameObject* gciGacCutMaster::createWithArg(uintptr_t handle)
{
    return createAroundHandle<gciGacCutMaster>(handle, "GameCinematic\\gciGacCutMaster.h", __LINE__,
                                               &gciPlayerSpares::takeActorBlock, &gciPlayerSpares::lendActorNameRoom);
}

// The initialiser runs the registration during static initialisation; the variable itself is not
// read. It must stay below s_classDefinition, since statics of one source file are constructed in
// the order they are written.
[[maybe_unused]] static const bool s_gacCutMasterRegistered = gciGacCutMaster::s_classDefinition.initWithArgFactory(
    &gcoGameActor::s_classDefinition, sizeof(gciGacCutMaster), &gciGacCutMaster::getRegisteredName,
    &gciGacCutMaster::createWithArg);

bool gciGacCutMaster::drawDebugDetails(const float* transform, uint32_t*)
{
    Zendel::zdiDebugDrawService* draw = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getDebugDrawService);
    if (!draw || !transform)
        return true;
    const float body[3] = {50.0f, 25.0f, 33.333332f};
    draw->drawCone(transform, body, 255, 125, 50, 255, 0);
    CommonCore::zdMatrix44 frame;
    std::copy(transform, transform + 16, &frame.m[0][0]);
    CommonCore::zdMatrix44 turn;
    // The angle is minus a quarter of pi, that is -45 degrees. The product below is not
    // commutative: swapping its factors would give another placement.
    turn.makeRotationZ(-0.78539819f);
    const CommonCore::zdMatrix44 turned = turn * frame;
    // The third extent is a quarter of the body's, 33.333332 / 4 = 8.333333, so the turned cone
    // looks flat beside it.
    const float blade[3] = {50.0f, 25.0f, 8.333333f};
    draw->drawCone(&turned.m[0][0], blade, 255, 125, 50, 255, 0);
    return true;
}

gciGacCutMaster::~gciGacCutMaster()
{
    // The strings still hold their room here, because members and base classes are destroyed only
    // after this body.
    gciPlayerSpares::keepActorNameRoom(m_anchorName);
    gciPlayerSpares::keepActorNameRoom(m_label);
}

void gciGacCutMaster::setAnchorName(const char* name)
{
    // Room is lent before the assignment so that the name is written into it. A null name becomes
    // an empty one and still marks a snap, which then moves nothing.
    gciPlayerSpares::lendActorNameRoom(m_anchorName);
    m_anchorName.assignKeepingRoom(name ? name : "");
    m_anchorPending = 1;
}

void gciGacCutMaster::setAnchorFromActor(const gcoGameActor* actor)
{
    if (!actor)
        return;
    // Only the name is kept, so the actor may go before the snap without leaving a dangling
    // pointer. A null actor leaves the earlier anchor and its pending mark untouched.
    setAnchorName(actor->getName());
}

void gciGacCutMaster::snapToAnchor()
{
    // Cleared ahead of the early returns: each naming gets one attempt, and a failed lookup is not
    // retried. The mark is not tested here, so a caller that wants one snap per naming checks
    // isAnchorPending first.
    m_anchorPending = 0;
    const char* name = m_anchorName.c_str();
    Zendel::zdiWorld* world = getWorld();
    Zendel::zdiSceneService* scene = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService);
    if (!name || !*name || !world || !scene)
        return;
    const gcoGameActor* anchor = gcoInstanceAs<gcoGameActor>(scene->getGameObject(world->getHandle(), name));
    if (!anchor)
        return;
    setPosition(anchor->getPosition());
    setRotation(anchor->getRotation());
}
} // namespace ZendelGame

// --- the property table "CutMaster": where the cutscene plays.
namespace ZendelGame
{
namespace
{
gciGacCutMaster* masterOf(gcoGameObject** object) { return gcoInstanceAs<gciGacCutMaster>(object); }

bool getMasterPosition(CommonCore::zdVec3* out, gcoGameObject** object, int32_t)
{
    gciGacCutMaster* master = masterOf(object);
    if (!master || !out)
        return false;
    *out = master->getPosition();
    return true;
}
bool setMasterPosition(gcoGameObject** object, const CommonCore::zdVec3* value, int32_t)
{
    gciGacCutMaster* master = masterOf(object);
    if (!master || !value)
        return false;
    master->setPosition(*value);
    return true;
}
bool getMasterOrientation(CommonCore::zdVec3* out, gcoGameObject** object, int32_t)
{
    gciGacCutMaster* master = masterOf(object);
    if (!master || !out)
        return false;
    *out = master->getRotation();
    return true;
}
bool setMasterOrientation(gcoGameObject** object, const CommonCore::zdVec3* value, int32_t)
{
    gciGacCutMaster* master = masterOf(object);
    if (!master || !value)
        return false;
    master->setRotation(*value);
    return true;
}
template <typename Get, typename Set> gcoPropertyDescriptor describeMaster(const char* name, Get get, Set set)
{
    gcoPropertyDescriptor descriptor(name, nullptr, gcoPropertyType::VECTOR3, false);
    descriptor.value.init(get, set, 0, 0, 0, nullptr);
    return descriptor;
}
gcoPropertyDescriptor s_masterDescriptors[] = {
    describeMaster("M\\Position", &getMasterPosition, &setMasterPosition),
    describeMaster("M\\Orientation", &getMasterOrientation, &setMasterOrientation),
};
// A further property needs its descriptor above, its pointer here and a higher count in the table
// below.
gcoPropertyDescriptor* const s_masterDescriptorList[] = {&s_masterDescriptors[0], &s_masterDescriptors[1]};
gcoPropertyTable s_masterPropertyTable("CutMaster", &gciGacCutMaster::s_classDefinition, s_masterDescriptorList, 2);
} // namespace
} // namespace ZendelGame
