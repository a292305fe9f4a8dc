/*
 * Gathers quest state changes into a flag and, at the next update in a world with a game state
 * actor, spends it on one round of QUEST_STATE events to that world's dynamic triggers and
 * interaction controllers. Events and requests only raise the flag, so several changes before an
 * update cost a single round. A reload event of the quest library instead leads straight to a
 * check of its names.
 */
#include "Play/PlayGame/Quests/pgmQuestManager.h"

#include "Common/CommonCore/zdShortText.h"
#include "Common/CommonCore/zdStringUtil.h"
#include "Game/GameCore/gcoDynamicTrigger.h"
#include "Game/GameCore/gcoGameActorClassIterator.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameCore/gcoGameLevelObject.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayLibrary/Quests/pliQuestLibrary.h"

namespace ZendelGame
{
namespace
{
// The lines that this class's factory and destroyInstance hook report to
// the host allocator.
constexpr uint32_t kQuestManagerFactoryLine = 13;
constexpr uint32_t kQuestManagerDestroyInstanceLine = 13;
} // namespace

GCO_DEFINE_SINGLETON(pgmQuestManager, gcoManager, "QuestManager", "PlayGame\\pgmQuestManager", kQuestManagerFactoryLine,
                     "PlayGame\\pgmQuestManager", kQuestManagerDestroyInstanceLine)

void pgmQuestManager::requestQuestUpdate()
{
    if (pgmQuestManager* manager = getInstance())
        manager->m_updateRequested = true;
}

void pgmQuestManager::update(Zendel::zdiWorld* world)
{
    // Returning before the flag is cleared keeps the request pending until a suitable world is
    // updated.
    if (!world || !m_updateRequested || !pgmGAcGameState::findInWorld(world))
        return;
    // Cleared before the events go out, so a request raised by a receiver during the round
    // survives for the next update.
    m_updateRequested = false;
    gcoGameEvent event;
    event.kind = gcoGameEventKind::GAMEPLAY;
    event.code = gcoGameplayEventCode::QUEST_STATE;
    for (gcoGameActorClassIterator it(world, &gcoDynamicTrigger::s_classDefinition); it.get(); it.next())
        it.get()->onGameEvent(&event);
    // The interaction controllers come with the interactions; until their
    // class is registered there is nothing to refresh.
    const gcoGameObjectDefinition* controllers = gcoGameObjectDefinition::findByName("InteractionController");
    if (!controllers)
        return;
    for (gcoGameActorClassIterator it(world, controllers); it.get(); it.next())
        it.get()->onGameEvent(&event);
}

void pgmQuestManager::onGameEvent(const gcoGameEvent* event)
{
    gcoManager::onGameEvent(event);
    if (event && event->kind == gcoGameEventKind::GAMEPLAY && event->code == gcoGameplayEventCode::QUEST_STATE)
        m_updateRequested = true;
    if (!event || event->kind != gcoGameEventKind::LIBRARY || event->code != 1)
        return;
    // The library is named by its source (".zli") or its compiled file.
    const char* fileName = reinterpret_cast<const char*>(event->param0);
    char name[CommonCore::kShortTextSize];
    char quests[CommonCore::kShortTextSize];
    // Both names are reduced to the bare file name first, so the source and the compiled file of
    // the library compare equal; a null name or a failed extraction skips the check.
    if (fileName && CommonCore::zdStringUtil::getFileNameWithoutExtension(fileName, name, sizeof name) &&
        CommonCore::zdStringUtil::getFileNameWithoutExtension(pliQuestLibrary::kFileName, quests, sizeof quests) &&
        CommonCore::zdStringUtil::isEqual(name, quests))
        pliQuestLibrary::checkNameUniqueness();
}

bool pgmQuestManager::copyInto(gcoGameObject* target) const
{
    gcoManager::copyInto(target);
    return false;
}
} // namespace ZendelGame
