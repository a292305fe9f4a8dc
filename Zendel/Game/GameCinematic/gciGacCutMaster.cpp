#include "Game/GameCinematic/gciGacCutMaster.h"

#include "Interfaces/zdiSceneService.h"
#include "Interfaces/zdiWorld.h"
#include "Interfaces/zdiZendelInterface.h"

namespace ZendelGame
{
gcoGameObjectDefinition gciGacCutMaster::s_classDefinition;

const char* gciGacCutMaster::getRegisteredName() { return "CutMaster"; }

gcoGameObject* gciGacCutMaster::createWithArg(uintptr_t handle)
{
    return createAroundHandle<gciGacCutMaster>(handle, "GameCinematic\\gciGacCutMaster.h", __LINE__);
}

[[maybe_unused]] static const bool s_registered = gciGacCutMaster::s_classDefinition.initWithArgFactory(
    &gcoGameActor::s_classDefinition, sizeof(gciGacCutMaster), &gciGacCutMaster::getRegisteredName,
    &gciGacCutMaster::createWithArg);

void gciGacCutMaster::setAnchorName(const char* name)
{
    m_anchorName = name ? name : "";
    m_anchorPending = 1;
}

void gciGacCutMaster::setAnchorFromActor(const gcoGameActor* actor)
{
    if (!actor)
        return;
    const char* name = actor->getName();
    m_anchorName = name ? name : "";
    m_anchorPending = 1;
}

void gciGacCutMaster::snapToAnchor()
{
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
