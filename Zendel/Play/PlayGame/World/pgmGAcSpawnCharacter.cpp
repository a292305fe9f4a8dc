#include "Play/PlayGame/World/pgmGAcSpawnCharacter.h"

#include "Interfaces/zdiSceneService.h"
#include "Interfaces/zdiWorld.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/Characters/pgmGAcMob.h"
#include "Play/PlayGame/World/pgmGAcSquad.h"
#include "Play/PlayLibrary/AI/pliBehaviourSet.h"

namespace ZendelGame
{
gcoGameObjectDefinition pgmGAcSpawnCharacter::s_classDefinition;

const char* pgmGAcSpawnCharacter::getRegisteredName() { return "SpawnCharacter"; }

gcoGameObject* pgmGAcSpawnCharacter::createWithArg(uintptr_t handle)
{
    return createAroundHandle<pgmGAcSpawnCharacter>(handle, "PlayGame\\pgmGAcSpawnCharacter.h", __LINE__);
}

[[maybe_unused]] static const bool s_registered = pgmGAcSpawnCharacter::s_classDefinition.initWithArgFactory(
    &pgmGAcSpawn::s_classDefinition, sizeof(pgmGAcSpawnCharacter), &pgmGAcSpawnCharacter::getRegisteredName,
    &pgmGAcSpawnCharacter::createWithArg);

pgmGAcSpawnCharacter::pgmGAcSpawnCharacter(const char* label) : pgmGAcSpawn(label)
{
    m_behaviourSet = static_cast<pliBehaviourSet*>(gliLibInstanciableElt::create(pliBehaviourSet::getStaticMetadata()));
}

pgmGAcSpawnCharacter::~pgmGAcSpawnCharacter() { gliLibInstanciableElt::destroy(m_behaviourSet); }

bool pgmGAcSpawnCharacter::assign(CommonCore::zdString& field, const char* text)
{
    CommonCore::zdString copy(text);
    if (CommonCore::isLostCopy(copy, CommonCore::zdString(text)))
        return false;
    field = std::move(copy);
    return true;
}

bool pgmGAcSpawnCharacter::setSquadName(const char* name) { return assign(m_squadName, name); }

pgmGAcSquad* pgmGAcSpawnCharacter::findSquad() const
{
    if (m_squadName.len() <= 1)
        return nullptr;
    Zendel::zdiSceneService* scene = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService);
    Zendel::zdiWorld* world = getWorld();
    gcoGameObject* found = scene && world ? scene->getGameObject(world->getHandle(), m_squadName.c_str()) : nullptr;
    return found && found->isKindOf(&pgmGAcSquad::s_classDefinition) ? static_cast<pgmGAcSquad*>(found) : nullptr;
}
void pgmGAcSpawnCharacter::showActor()
{
    if (m_character)
        m_character->setEnabled(true);
}

void pgmGAcSpawnCharacter::hideActor()
{
    if (m_character)
        m_character->setEnabled(false);
}

pgmGAcCharacter* pgmGAcSpawnCharacter::spawnMob()
{
    pgmGAcMob* mob = pgmGAcMob::createMob(getWorld(), m_actorName.c_str(), m_tag.c_str(), getName());
    if (mob)
        m_character = mob;
    return mob;
}
} // namespace ZendelGame
