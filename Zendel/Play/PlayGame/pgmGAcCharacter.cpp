/*
 * Registers the character actor's class, casts game objects to it, caches its state component and
 * finds its spawn point. The cast tests objects against the class record that the static
 * initialiser at the end fills. The spawn point is not cached: it is looked up by name in the
 * character's world at each call, and the squad test builds on that lookup.
 */
#include "Play/PlayGame/pgmGAcCharacter.h"

#include "Interfaces/zdiSceneService.h"
#include "Interfaces/zdiWorld.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGame/pgmCharacterState.h"
#include "Play/PlayGame/pgmGAcSpawnCharacter.h"

namespace ZendelGame
{
gcoGameObjectDefinition pgmGAcCharacter::s_classDefinition;

const char* pgmGAcCharacter::getRegisteredName() { return "PlayCharacter"; }

gcoGameObject* pgmGAcCharacter::createWithArg(uintptr_t handle)
{
    return createAroundHandle<pgmGAcCharacter>(handle, "PlayGame\\pgmGAcCharacter.h", __LINE__);
}

pgmGAcCharacter* pgmGAcCharacter::fromActor(gcoGameObject* object)
{
    return object && object->isKindOf(&s_classDefinition) ? static_cast<pgmGAcCharacter*>(object) : nullptr;
}

void pgmGAcCharacter::initComponents()
{
    gcoGameActor::initComponents();
    gcoGameComponent* state = getOrCreateComponent(pgmCharacterState::getRegisteredName(), true, false);
    // A component of another class under this name leaves the cache null instead of being miscast.
    m_characterState = state && state->isKindOf(&pgmCharacterState::s_classDefinition)
                           ? static_cast<pgmCharacterState*>(state)
                           : nullptr;
}

bool pgmGAcCharacter::setSpawnName(const char* name)
{
    CommonCore::zdString copy(name);
    // The name is copied aside first, so a lost copy leaves the old spawn name in place.
    if (CommonCore::isLostCopy(copy, CommonCore::zdString(name)))
        return false;
    m_spawnName = std::move(copy);
    return true;
}

pgmGAcSpawnCharacter* pgmGAcCharacter::getSpawnCharacter() const
{
    Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface();
    Zendel::zdiSceneService* scene = host ? host->getSceneService() : nullptr;
    Zendel::zdiWorld* world = getWorld();
    if (!scene || !world || m_spawnName.isEmpty())
        return nullptr;
    gcoGameObject* found = scene->getGameObject(world->getHandle(), m_spawnName.c_str());
    return found && found->isKindOf(&pgmGAcSpawnCharacter::s_classDefinition)
               ? static_cast<pgmGAcSpawnCharacter*>(found)
               : nullptr;
}

bool pgmGAcCharacter::isInSquad(gcoGameObject* actor, const pgmGAcSquad* squad)
{
    pgmGAcCharacter* character = fromActor(actor);
    pgmGAcSpawnCharacter* spawn = character ? character->getSpawnCharacter() : nullptr;
    // The test of squad keeps a null squad from matching a spawn point for which findSquad gives
    // null.
    return spawn && squad && spawn->findSquad() == squad;
}

[[maybe_unused]] static const bool s_registered = pgmGAcCharacter::s_classDefinition.initWithArgFactory(
    &gcoGameActor::s_classDefinition, sizeof(pgmGAcCharacter), &pgmGAcCharacter::getRegisteredName,
    &pgmGAcCharacter::createWithArg);
} // namespace ZendelGame
