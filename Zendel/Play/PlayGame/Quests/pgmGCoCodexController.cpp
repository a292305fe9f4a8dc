#include "Play/PlayGame/Quests/pgmGCoCodexController.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayLibrary/Quests/pliCodexLibrary.h"

#include <cstring>

namespace ZendelGame
{
gcoGameObjectDefinition pgmGCoCodexController::s_classDefinition;

const char* pgmGCoCodexController::getRegisteredName() { return "CodexController"; }

gcoGameObject* pgmGCoCodexController::createWithArg(uintptr_t id)
{
    return CommonCore::create<pgmGCoCodexController>("PlayGame\\pgmGCoCodexController.h", __LINE__,
                                                     static_cast<Zendel::zdiEngineId>(id));
}

[[maybe_unused]] static const bool s_registered = pgmGCoCodexController::s_classDefinition.initWithArgFactory(
    &gcoGameComponent::s_classDefinition, sizeof(pgmGCoCodexController), &pgmGCoCodexController::getRegisteredName,
    &pgmGCoCodexController::createWithArg);

pgmGCoCodexController::Entry* pgmGCoCodexController::find(const char* name) const
{
    for (int32_t i = 0; name && i < m_entries.getCount(); ++i)
    {
        if (std::strncmp(m_entries[i].name, name, kNameSize - 1) == 0)
            return const_cast<Entry*>(&m_entries[i]);
    }
    return nullptr;
}

bool pgmGCoCodexController::isUnlocked(const char* name) const { return find(name) != nullptr; }

void pgmGCoCodexController::markSeen(const char* name)
{
    if (Entry* entry = find(name))
        entry->isNew = 0;
}

bool pgmGCoCodexController::unlockEntry(const char* name)
{
    if (!pliCodexLibrary::findEntry(name) || isUnlocked(name))
        return false;
    Entry entry = {};
    std::strncpy(entry.name, name, kNameSize - 1);
    entry.isNew = 1;
    if (!m_entries.pushBack(entry))
        return false;
    if (Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface())
    {
        gcoGameEvent event;
        event.kind = gcoGameEventKind::GAMEPLAY;
        event.code = gcoGameplayEventCode::CODEX_ENTRY;
        event.param0 = reinterpret_cast<intptr_t>(name);
        host->postEvent(&event);
    }
    return true;
}

void pgmGCoCodexController::onGameEvent(const gcoGameEvent* event)
{
    gcoGameComponent::onGameEvent(event);
    if (!event || event->kind != gcoGameEventKind::GAMEPLAY ||
        (event->code != gcoGameplayEventCode::CHAR_FIGHT_ENGAGED &&
         event->code != gcoGameplayEventCode::SKILL_UNLOCKED))
        return;
    CommonCore::zdVector<pliLibraryCodexEntry*> entries;
    pliCodexLibrary::collectEntriesForEvent(gcoGameEvent::getGameplayCodeName(event->code),
                                            reinterpret_cast<const char*>(event->param0), entries);
    for (int32_t i = 0; i < entries.getCount(); ++i)
        unlockEntry(entries[i]->getName());
}
} // namespace ZendelGame
