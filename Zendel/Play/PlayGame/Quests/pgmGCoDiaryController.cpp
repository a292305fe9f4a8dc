#include "Play/PlayGame/Quests/pgmGCoDiaryController.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayLibrary/Quests/pliDiaryLibrary.h"

namespace ZendelGame
{
gcoGameObjectDefinition pgmGCoDiaryController::s_classDefinition;

const char* pgmGCoDiaryController::getRegisteredName() { return "DiaryController"; }

gcoGameObject* pgmGCoDiaryController::createWithArg(uintptr_t id)
{
    return CommonCore::create<pgmGCoDiaryController>("PlayGame\\pgmGCoDiaryController.h", __LINE__,
                                                     static_cast<Zendel::zdiEngineId>(id));
}

[[maybe_unused]] static const bool s_registered = pgmGCoDiaryController::s_classDefinition.initWithArgFactory(
    &gcoGameComponent::s_classDefinition, sizeof(pgmGCoDiaryController), &pgmGCoDiaryController::getRegisteredName,
    &pgmGCoDiaryController::createWithArg);

bool pgmGCoDiaryController::isUnlocked(uint16_t id) const { return m_pages.contains(id); }

bool pgmGCoDiaryController::unlockPage(const char* name)
{
    const pliLibraryDiaryPage* page = pliDiaryLibrary::findPage(name);
    if (!page)
        return false;
    // Ids are kept in 16 bits; the data keeps them below 65536.
    const uint16_t id = static_cast<uint16_t>(page->id);
    if (isUnlocked(id) || !m_pages.pushBack(id))
        return false;
    if (Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface())
    {
        gcoGameEvent event;
        event.kind = gcoGameEventKind::GAMEPLAY;
        event.code = gcoGameplayEventCode::DIARY_ENTRY;
        event.param0 = reinterpret_cast<intptr_t>(name);
        host->postEvent(&event);
    }
    return true;
}
} // namespace ZendelGame
