/*
 * Finds a world's game state actor through the host's scene and answers for the characters,
 * companions and book map name it holds. initComponents has to run before the controller getters
 * return anything but null. The character and companion lists hold plain pointers, which nothing
 * here frees. Lookups answer null or false for an absent entry, so callers need no range test of
 * their own.
 */
#include "Play/PlayGame/pgmGAcGameState.h"

#include "Interfaces/zdiSceneService.h"
#include "Interfaces/zdiWorld.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGame/pgmGAcCharacter.h"
#include "Play/PlayGame/pgmGCoCodexController.h"
#include "Play/PlayGame/pgmGCoDiaryController.h"
#include "Play/PlayGame/pgmGCoInventory.h"
#include "Play/PlayGame/pgmGCoObjectsStateController.h"
#include "Play/PlayGame/pgmGCoQuestController.h"
#include "Play/PlayGame/pgmGCoReputationController.h"

namespace ZendelGame
{
// Stands above s_registered because statics of one file are initialized in order, and the
// registration works on this object.
gcoGameObjectDefinition pgmGAcGameState::s_classDefinition;

const char* pgmGAcGameState::getRegisteredName() { return "GameState"; }

gcoGameObject* pgmGAcGameState::createWithArg(uintptr_t handle)
{
    return createAroundHandle<pgmGAcGameState>(handle, "PlayGame\\pgmGAcGameState.h", __LINE__);
}

[[maybe_unused]] static const bool s_registered = pgmGAcGameState::s_classDefinition.initWithArgFactory(
    &gcoGameActor::s_classDefinition, sizeof(pgmGAcGameState), &pgmGAcGameState::getRegisteredName,
    &pgmGAcGameState::createWithArg);

pgmGAcGameState* pgmGAcGameState::findInWorldHandle(Zendel::zdiHandle world)
{
    Zendel::zdiSceneService* scene = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService);
    gcoGameObject* found = scene ? scene->getObjectById(world, kObjectName) : nullptr;
    // Another object may bear the same name, so the class is tested before the cast.
    return found && found->isKindOf(&s_classDefinition) ? static_cast<pgmGAcGameState*>(found) : nullptr;
}

pgmGAcGameState* pgmGAcGameState::findInWorld(Zendel::zdiWorld* world)
{
    return world ? findInWorldHandle(world->getHandle()) : nullptr;
}

namespace
{
// Asks the actor for a component by T's registered name and keeps it only if it really is a T. A
// missing component or one of another class gives null.
template <typename T> T* bindComponent(pgmGAcGameState& owner)
{
    gcoGameComponent* component = owner.getOrCreateComponent(T::getRegisteredName(), true, false);
    return component && component->isKindOf(&T::s_classDefinition) ? static_cast<T*>(component) : nullptr;
}
} // namespace

void pgmGAcGameState::initComponents()
{
    gcoGameActor::initComponents();
    m_questController = bindComponent<pgmGCoQuestController>(*this);
    m_diaryController = bindComponent<pgmGCoDiaryController>(*this);
    m_codexController = bindComponent<pgmGCoCodexController>(*this);
    m_reputationController = bindComponent<pgmGCoReputationController>(*this);
    m_objectsStateController = bindComponent<pgmGCoObjectsStateController>(*this);
    m_inventory = bindComponent<pgmGCoInventory>(*this);
}

bool pgmGAcGameState::addPlayerCharacter(pgmGAcCharacter* character) { return m_playerCharacters.pushBack(character); }

pgmGAcCharacter* pgmGAcGameState::getPlayerCharacter(uint32_t index) const
{
    // With 3 characters, index 2 is answered and index 3 gives null; the cast to a signed index is
    // reached only below the count.
    return index < getPlayerCharacterCount() ? m_playerCharacters[static_cast<int32_t>(index)] : nullptr;
}

pgmGAcCharacter* pgmGAcGameState::getControlledCharacter() const
{
    return m_controlledIndex == kNoCharacter ? nullptr : getPlayerCharacter(m_controlledIndex);
}

bool pgmGAcGameState::addCompanion(pgmGAcCharacter* companion) { return m_companions.pushBack(companion); }

bool pgmGAcGameState::removeCompanion(pgmGAcCharacter* companion) { return m_companions.removeValue(companion); }

bool pgmGAcGameState::isCompanion(const gcoGameObject* actor) const
{
    // Null is turned away here, so a null entry in the list can never match.
    if (!actor || !actor->isKindOf(&pgmGAcCharacter::s_classDefinition))
        return false;
    for (int32_t i = 0; i < m_companions.getCount(); ++i)
    {
        if (m_companions[i] == actor)
            return true;
    }
    return false;
}

bool pgmGAcGameState::setCurrentBookMapName(const char* name)
{
    CommonCore::zdString copy(name);
    // An empty copy of a nonempty name means the copy was lost: the old map name stays. A null or
    // empty name skips this test and is stored.
    if (name && name[0] && copy.isEmpty())
        return false;
    m_currentBookMapName = static_cast<CommonCore::zdString&&>(copy);
    return true;
}
} // namespace ZendelGame
