#include "Play/PlayGame/World/pgmGAcSquad.h"

#include "Interfaces/zdiSceneService.h"
#include "Interfaces/zdiWorld.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/World/pgmGAcSpawnCharacter.h"

namespace ZendelGame
{
gcoGameObjectDefinition pgmGAcSquad::s_classDefinition;

const char* pgmGAcSquad::getRegisteredName() { return "PlaySquad"; }

gcoGameObject* pgmGAcSquad::createWithArg(uintptr_t handle)
{
    return createAroundHandle<pgmGAcSquad>(handle, "PlayGame\\pgmGAcSquad.h", __LINE__);
}

[[maybe_unused]] static const bool s_registered =
    pgmGAcSquad::s_classDefinition.initWithArgFactory(&gcoGameActor::s_classDefinition, sizeof(pgmGAcSquad),
                                                      &pgmGAcSquad::getRegisteredName, &pgmGAcSquad::createWithArg);

bool pgmGAcSquad::addSpawnName(const char* name)
{
    CommonCore::zdString copy(name);
    if (!name || CommonCore::isLostCopy(copy, CommonCore::zdString(name)))
        return false;
    return m_spawnNames.pushBack(std::move(copy));
}

int32_t pgmGAcSquad::collectMembers(CommonCore::zdVector<pgmGAcCharacter*>& out) const
{
    Zendel::zdiSceneService* scene = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService);
    Zendel::zdiWorld* world = getWorld();
    for (int32_t i = 0; scene && world && i < m_spawnNames.getCount(); ++i)
    {
        gcoGameObject* found = scene->getGameObject(world->getHandle(), m_spawnNames[i].c_str());
        if (!found || !found->isKindOf(&pgmGAcSpawnCharacter::s_classDefinition))
            continue;
        if (pgmGAcCharacter* character = static_cast<pgmGAcSpawnCharacter*>(found)->getSpawnedCharacter())
            out.pushBack(character);
    }
    return m_spawnNames.getCount();
}

void pgmGAcSquad::collectSquadActorsOf(const pgmGAcCharacter* character, CommonCore::zdVector<gcoGameActor*>& out)
{
    const pgmGAcSpawnCharacter* spawn = character ? character->getSpawnCharacter() : nullptr;
    const pgmGAcSquad* squad = spawn ? spawn->findSquad() : nullptr;
    if (!squad)
        return;
    CommonCore::zdVector<pgmGAcCharacter*> members;
    squad->collectMembers(members);
    for (pgmGAcCharacter* member : members)
        out.pushBack(member);
}

void pgmGAcSquad::countMembers(int32_t& alive, int32_t& members) const
{
    alive = 0;
    members = 0;
    CommonCore::zdVector<pgmGAcCharacter*> list;
    collectMembers(list);
    for (int32_t i = 0; i < list.getCount(); ++i)
    {
        if (!list[i]->isEnabled())
            continue;
        ++members;
        const pgmCharacterState* state = list[i]->getCharacterState();
        if (!state || !state->isDead())
            ++alive;
    }
}
} // namespace ZendelGame
