#pragma once
// pgmGCoCodexController: the codex entries the player unlocked, kept in
// unlock order in one host block: a 4-byte header (a 16-bit 2, then the
// entry count), then records of 33 bytes, an entry name of at most 31
// characters in a zero-filled 32-byte field and a new mark. Entries unlock by
// name (the unlock command, once each) or through the game events they name
// (a fight engaged, a skill unlocked, new items: no test for repeats); the
// journal reads the marks and clears them as the player reads. A component
// of the GameState actor, saved with it.
//
// The block may hold room past the last record: when the codex gets its
// owner (the level loading) it makes room for every entry of the codex
// library, so that unlocks during play write into the block it holds; a
// save read keeps that room.

#include "Common/CommonCore/zdVector.h"
#include "Game/GameCore/gcoGameComponent.h"

namespace ZendelGame
{
struct pliLibraryCodexEntry;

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
    static_assert(sizeof(Entry) == 33, "a codex record is 33 bytes");
    static constexpr const char* kSource = "PlayGame\\pgmGCoCodexController";
    static constexpr uint32_t kHeaderSize = 4;
    static constexpr uint16_t kHeaderValue = 2;
    static constexpr uint32_t kCopyLine = 107;
    static constexpr uint32_t kAddLine = 154;
    static constexpr uint32_t kLoadLine = 64;

    using gcoGameComponent::gcoGameComponent;
    // Frees the block.
    ~pgmGCoCodexController() override;
    static gcoGameObject* createWithArg(uintptr_t id);

    // Unlocks the codex library's entry of that name and posts the host
    // event {5, CODEX_ENTRY, entry name}. Nothing for a null name, an entry
    // the library does not know, one unlocked already, a name too long for
    // the record or a refused block. True when unlocked.
    bool unlockEntry(const char* name);
    // Appends a new record for the definition, marked new, without a test
    // for repeats and without an event. False for a name of 32 characters or
    // more or a refused block.
    bool addEntry(const pliLibraryCodexEntry* definition);
    // Room in the block for count records, kept through loads from then on.
    // False when the host refuses the block (the records stay as they were).
    bool reserveEntries(uint32_t count);
    // How many records the block holds room for.
    uint32_t getRoom() const { return m_room; }
    bool isUnlocked(const char* name) const;
    // The new mark of the record named like the definition; false without one.
    bool isNew(const pliLibraryCodexEntry* definition) const;
    // Clears the new mark of the record named like the definition; true when
    // it was set.
    bool markRead(const pliLibraryCodexEntry* definition);
    // Whether a held record of one of the category's entries is new.
    bool categoryHasNew(uint32_t category) const;
    bool anyNew() const;
    const Entry* getEntry(uint32_t index) const;
    uint16_t getEntryCount() const { return m_entryCount; }
    // The header; null until an entry was added since the codex was made or loaded.
    const uint8_t* getHeader() const { return m_header; }

    // {5, CHAR_FIGHT_ENGAGED or SKILL_UNLOCKED, text} adds the entries whose
    // event is that code's name and whose parameter is the text; {5,
    // NEW_ITEMS, names} (a CommonCore::zdVector<CommonCore::zdString> of item
    // names) does so for each name.
    void onGameEvent(const gcoGameEvent* event) override;

    // Makes the room for the codex library's entries (see reserveEntries).
    void onAttach() override;
    // Records, marks and header are copied into the target.
    bool copyInto(gcoGameObject* target) const override;
    // Saved-game section "CodexController" (version 2; version 1 has no
    // marks: every record loads as new). A damaged section (a count past the
    // records present or above 16 bits, a name of 32 characters or more) is
    // refused whole: false, and the records as they were.
    bool serializeState(Zendel::zdiArchive& archive) override;

private:
    Entry* find(const char* name) const;
    void collect(const char* eventName, const char* parameter);
    void releaseRecords();
    // Moves the records (and header) into a new block of `room` records;
    // false, nothing changed, when refused.
    bool moveToBlock(uint32_t room, uint32_t line);

    uint8_t* m_buffer = nullptr;
    uint8_t* m_header = nullptr;
    Entry* m_entries = nullptr;
    uint16_t m_entryCount = 0;
    uint32_t m_room = 0;
    // The room asked by reserveEntries, which a save read keeps.
    uint32_t m_wantedRoom = 0;
    // Lent to the event's list of entries (collect), room made with the block's.
    CommonCore::zdVector<pliLibraryCodexEntry*> m_collectRoom[1];
};
} // namespace ZendelGame
