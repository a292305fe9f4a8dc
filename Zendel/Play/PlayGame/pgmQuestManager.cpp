/*
 * Checks the uniqueness of quest names again when an event reports the quest library. onGameEvent
 * lets the base class handle the event first, then compares file names without their extensions;
 * the frame update is empty.
 */
#include "Play/PlayGame/pgmQuestManager.h"

#include "Common/CommonCore/zdShortText.h"
#include "Common/CommonCore/zdStringUtil.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Play/PlayLibrary/pliQuestLibrary.h"

namespace ZendelGame
{
GCO_DEFINE_SINGLETON(pgmQuestManager, gcoManager, "QuestManager", "PlayGame\\pgmQuestManager", __LINE__,
                     "PlayGame/pgmQuestManager", __LINE__)

void pgmQuestManager::update(Zendel::zdiWorld*) {}

void pgmQuestManager::onGameEvent(const gcoGameEvent* event)
{
    gcoManager::onGameEvent(event);
    // param0 is read as a text pointer below, which is meant only for this kind and code.
    if (!event || event->kind != gcoGameEventKind::LIBRARY || event->code != 1)
        return;
    // The library is named by its source (".zli") or its compiled file.
    const char* fileName = reinterpret_cast<const char*>(event->param0);
    // Dropping the extension makes both forms compare equal: "library_quests.zli" becomes
    // "library_quests".
    char name[CommonCore::kShortTextSize];
    char quests[CommonCore::kShortTextSize];
    if (fileName && CommonCore::zdStringUtil::getFileNameWithoutExtension(fileName, name, sizeof name) &&
        CommonCore::zdStringUtil::getFileNameWithoutExtension(pliQuestLibrary::kFileName, quests, sizeof quests) &&
        CommonCore::zdStringUtil::isEqual(name, quests))
        pliQuestLibrary::checkNameUniqueness();
}
} // namespace ZendelGame
