/*
 * Keeps the name of a squad and resolves it to the squad actor on request. The result is not
 * cached: each findSquad call searches the scene of the actor's present world.
 */
#include "Play/PlayGame/pgmGAcSpawnCharacter.h"

#include "Interfaces/zdiSceneService.h"
#include "Interfaces/zdiWorld.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGame/pgmGAcSquad.h"

namespace ZendelGame
{
gcoGameObjectDefinition pgmGAcSpawnCharacter::s_classDefinition;

const char* pgmGAcSpawnCharacter::getRegisteredName() { return "SpawnCharacter"; }

gcoGameObject* pgmGAcSpawnCharacter::createWithArg(uintptr_t handle)
{
    return createAroundHandle<pgmGAcSpawnCharacter>(handle, "PlayGame\\pgmGAcSpawnCharacter.h", __LINE__);
}

[[maybe_unused]] static const bool s_registered = pgmGAcSpawnCharacter::s_classDefinition.initWithArgFactory(
    &gcoGameActor::s_classDefinition, sizeof(pgmGAcSpawnCharacter), &pgmGAcSpawnCharacter::getRegisteredName,
    &pgmGAcSpawnCharacter::createWithArg);

bool pgmGAcSpawnCharacter::setSquadName(const char* name)
{
    CommonCore::zdString copy(name);
    if (CommonCore::isLostCopy(copy, CommonCore::zdString(name)))
        return false;
    // Reached only after the copy has passed the test, so a false result leaves the former squad
    // name in place.
    m_squadName = std::move(copy);
    return true;
}

pgmGAcSquad* pgmGAcSpawnCharacter::findSquad() const
{
    // A name whose len() is 0 or 1 counts as none, and the scene is not searched.
    if (m_squadName.len() <= 1)
        return nullptr;
    Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface();
    Zendel::zdiSceneService* scene = host ? host->getSceneService() : nullptr;
    Zendel::zdiWorld* world = getWorld();
    gcoGameObject* found = scene && world ? scene->getGameObject(world->getHandle(), m_squadName.c_str()) : nullptr;
    // The name can belong to any object, so only one of the squad class is returned.
    return found && found->isKindOf(&pgmGAcSquad::s_classDefinition) ? static_cast<pgmGAcSquad*>(found) : nullptr;
}
} // namespace ZendelGame
