#pragma once
// pgmGCoCodexController: the codex entries the player unlocked, kept by name
// (at most 31 characters) with a new flag, in unlock order. Entries unlock by
// name (the unlock command) or through the game events they name (a fight
// engaged, a skill unlocked). A component of the GameState actor.

#include "Common/CommonCore/zdVector.h"
#include "Game/GameCore/gcoGameComponent.h"

namespace ZendelGame
{
class pgmGCoCodexController : public gcoGameComponent
{
    GCO_DECLARE_CLASS()

public:
    static constexpr uint32_t kNameSize = 32;
    struct Entry
    {
        char name[kNameSize];
        uint8_t isNew;
    };

    using gcoGameComponent::gcoGameComponent;
    static gcoGameObject* createWithArg(uintptr_t id);

    // Unlocks the codex library's entry of that name and posts the host
    // event {5, CODEX_ENTRY, entry name}. Nothing for a null name, an entry
    // the library does not know or one unlocked already. True when unlocked.
    bool unlockEntry(const char* name);
    bool isUnlocked(const char* name) const;
    // The new flag of an unlocked entry is cleared once the player saw it.
    void markSeen(const char* name);
    const CommonCore::zdVector<Entry>& getEntries() const { return m_entries; }

    // {5, CHAR_FIGHT_ENGAGED or SKILL_UNLOCKED, text} unlocks the entries
    // whose event is that code's name and whose parameter is the text.
    void onGameEvent(const gcoGameEvent* event) override;

private:
    Entry* find(const char* name) const;

    CommonCore::zdVector<Entry> m_entries;
};
} // namespace ZendelGame
