/*
 * Keeps the unlocked codex entries, each a name with a new mark, in one heap block: a header
 * followed by fixed-size records. Gameplay events and direct unlocks are looked up in
 * pliCodexLibrary and end in addEntry, which appends to the block. m_buffer owns the memory while
 * m_header and m_entries point into it, so the code that replaces the block sets them together.
 * onAttach asks for room for the whole library in advance, so that later additions normally need
 * no allocation. Saving writes the records one by one, and loading builds a new block from them.
 */
#include "Play/PlayGame/Quests/pgmGCoCodexController.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Common/CommonCore/zdString.h"
#include "Common/CommonCore/zdVectorRoom.h"
#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Interfaces/zdiArchive.h"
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

// Initialising this static registers the class. Statics of one file are initialised from top to
// bottom, so it must stay below s_classDefinition.
[[maybe_unused]] static const bool s_gCoCodexControllerRegistered =
    pgmGCoCodexController::s_classDefinition.initWithArgFactory(
        &gcoGameComponent::s_classDefinition, sizeof(pgmGCoCodexController), &pgmGCoCodexController::getRegisteredName,
        &pgmGCoCodexController::createWithArg);

namespace
{
using Codex = pgmGCoCodexController;

// The block of `count` records, zeroed; null when refused.
uint8_t* allocateRecords(uint32_t count, uint32_t line)
{
    const uint32_t size = Codex::kHeaderSize + uint32_t(sizeof(Codex::Entry)) * count;
    auto* block = static_cast<uint8_t*>(CommonCore::memoryAlloc(size, Codex::kSource, line, nullptr));
    // Later steps rely on the zeros: a loaded name is ended by them, and a header not yet set up
    // reads as 0.
    if (block)
        std::memset(block, 0, size);
    return block;
}

Codex::Entry* recordsOf(uint8_t* block) { return reinterpret_cast<Codex::Entry*>(block + Codex::kHeaderSize); }

// Strictly less, so that the terminating zero also fits into the kNameSize bytes.
bool fitsRecord(const char* name) { return name && std::strlen(name) < Codex::kNameSize; }
} // namespace

pgmGCoCodexController::~pgmGCoCodexController() { releaseRecords(); }

// m_wantedRoom is kept, so a load that follows still allocates the room once asked for.
void pgmGCoCodexController::releaseRecords()
{
    if (m_buffer)
        CommonCore::memoryFree(m_buffer, kSource, __LINE__);
    m_buffer = nullptr;
    m_header = nullptr;
    m_entries = nullptr;
    m_entryCount = 0;
    m_room = 0;
}

// The pointer leads into the block and is invalid once the block is replaced or released. A name
// too long for a record cannot have been stored, so it gets null without a search.
pgmGCoCodexController::Entry* pgmGCoCodexController::find(const char* name) const
{
    if (!fitsRecord(name))
        return nullptr;
    for (uint32_t i = 0; i < m_entryCount; ++i)
    {
        if (std::strcmp(m_entries[i].name, name) == 0)
            return &m_entries[i];
    }
    return nullptr;
}

bool pgmGCoCodexController::isUnlocked(const char* name) const { return find(name) != nullptr; }

const pgmGCoCodexController::Entry* pgmGCoCodexController::getEntry(uint32_t index) const
{
    return index < m_entryCount ? &m_entries[index] : nullptr;
}

bool pgmGCoCodexController::isNew(const pliLibraryCodexEntry* definition) const
{
    const Entry* entry = definition ? find(definition->getName()) : nullptr;
    return entry && entry->isNew;
}

// True only when the mark changed: a second call for the same entry returns false, as does one for
// an entry that is not unlocked.
bool pgmGCoCodexController::markRead(const pliLibraryCodexEntry* definition)
{
    Entry* entry = definition ? find(definition->getName()) : nullptr;
    if (!entry || !entry->isNew)
        return false;
    entry->isNew = 0;
    return true;
}

// Goes by the library's entries, so a stored name that the library does not list under this
// category has no effect here, while anyNew looks at the records alone.
bool pgmGCoCodexController::categoryHasNew(uint32_t category) const
{
    const uint32_t count = pliCodexLibrary::getEntryCount(category);
    for (uint32_t i = 0; i < count; ++i)
    {
        if (isNew(pliCodexLibrary::getEntry(category, i)))
            return true;
    }
    return false;
}

bool pgmGCoCodexController::anyNew() const
{
    for (uint32_t i = 0; i < m_entryCount; ++i)
    {
        if (m_entries[i].isNew)
            return true;
    }
    return false;
}

// Moves the records into a block for `room` records, which must be no fewer than m_entryCount or
// the copy runs past the end. The new block is obtained first, so a refusal leaves the present one
// in use.
bool pgmGCoCodexController::moveToBlock(uint32_t room, uint32_t line)
{
    uint8_t* block = allocateRecords(room, line);
    if (!block)
        return false;
    if (m_buffer)
        std::memcpy(block, m_buffer, kHeaderSize + sizeof(Entry) * m_entryCount);
    // releaseRecords clears both values, so they are saved before it. A header that was unset must
    // stay unset, because addEntry takes that as the sign to write kHeaderValue.
    const bool hadHeader = m_header != nullptr;
    const uint16_t entryCount = m_entryCount;
    releaseRecords();
    m_buffer = block;
    m_header = hadHeader ? block : nullptr;
    m_entries = recordsOf(block);
    m_entryCount = entryCount;
    m_room = room;
    return true;
}

bool pgmGCoCodexController::reserveEntries(uint32_t count)
{
    // The record count is held in 16 bits, so more room than this could not be used.
    if (count > 0xFFFF)
        count = 0xFFFF;
    // The largest request is remembered even when an allocation below fails, since loading sizes
    // its block by it.
    if (count > m_wantedRoom)
        m_wantedRoom = count;
    if (!m_collectRoom[0].reserve(static_cast<int32_t>(m_wantedRoom)))
        return false;
    return count <= m_room || moveToBlock(count, kAddLine);
}

bool pgmGCoCodexController::addEntry(const pliLibraryCodexEntry* definition)
{
    const char* name = definition ? definition->getName() : nullptr;
    // At 0xFFFF one more record would wrap the 16-bit count to 0, so the list counts as full.
    if (!fitsRecord(name) || m_entryCount == 0xFFFF)
        return false;
    // Out of room: a block of exactly one more record.
    if (m_entryCount >= m_room && !moveToBlock(m_entryCount + 1u, kAddLine))
        return false;
    const uint16_t count = m_entryCount;
    std::memcpy(m_entries[count].name, name, std::strlen(name) + 1);
    m_entries[count].isNew = 1;
    m_entryCount = static_cast<uint16_t>(count + 1);
    // The header is set up with the first record after a load and follows the count.
    if (!m_header)
    {
        m_header = m_buffer;
        std::memcpy(m_header, &kHeaderValue, sizeof(kHeaderValue));
    }
    // The count is held twice, and the one at offset 2 of the header must follow m_entryCount.
    // After a load of 3 records, the next addition sets up the header and writes 4 here.
    std::memcpy(m_header + 2, &m_entryCount, sizeof(m_entryCount));
    return true;
}

bool pgmGCoCodexController::unlockEntry(const char* name)
{
    const pliLibraryCodexEntry* definition = name ? pliCodexLibrary::findEntry(name) : nullptr;
    // Unknown names and names already held stop here, and the event below is posted only after the
    // record was really added.
    if (!definition || isUnlocked(definition->getName()) || !addEntry(definition))
        return false;
    if (Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface())
    {
        gcoGameEvent event;
        event.kind = gcoGameEventKind::GAMEPLAY;
        event.code = gcoGameplayEventCode::CODEX_ENTRY;
        // The event carries the pointer to the definition's name, not the caller's string.
        event.param0 = reinterpret_cast<intptr_t>(definition->getName());
        host->postEvent(&event);
    }
    return true;
}

void pgmGCoCodexController::collect(const char* eventName, const char* parameter)
{
    CommonCore::zdVector<pliLibraryCodexEntry*> entries;
    // Lending and keeping the room belong together, so no return may be put between them. The list
    // is emptied before it goes back, so that no entry of this event is left in it.
    CommonCore::lendVectorRoom(m_collectRoom, entries);
    pliCodexLibrary::collectEntriesForEvent(eventName, parameter, entries);
    for (const pliLibraryCodexEntry* entry : entries)
        addEntry(entry);
    entries.clear();
    CommonCore::keepVectorRoom(m_collectRoom, entries);
}

void pgmGCoCodexController::onAttach()
{
    gcoGameComponent::onAttach();
    if (!getOwner())
        return;
    uint32_t count = 0;
    for (uint32_t category = 0; category < pliCodexLibrary::kCategoryCount; ++category)
        count += pliCodexLibrary::getEntryCount(category);
    // The result can be ignored: without this room addEntry still grows the block one record at a
    // time.
    reserveEntries(count);
}

void pgmGCoCodexController::onGameEvent(const gcoGameEvent* event)
{
    gcoGameComponent::onGameEvent(event);
    if (!event || event->kind != gcoGameEventKind::GAMEPLAY)
        return;
    const char* eventName = gcoGameEvent::getGameplayCodeName(event->code);
    // The code decides what param0 points to: a C string for the first two cases, a vector of
    // strings for NEW_ITEMS. A new case must match what the sender of that code stores there.
    switch (event->code)
    {
    case gcoGameplayEventCode::CHAR_FIGHT_ENGAGED:
    case gcoGameplayEventCode::SKILL_UNLOCKED:
        collect(eventName, reinterpret_cast<const char*>(event->param0));
        break;
    case gcoGameplayEventCode::NEW_ITEMS:
        if (const auto* names = reinterpret_cast<const CommonCore::zdVector<CommonCore::zdString>*>(event->param0))
        {
            for (const CommonCore::zdString& name : *names)
                collect(eventName, name.c_str());
        }
        break;
    default:
        break;
    }
}

bool pgmGCoCodexController::copyInto(gcoGameObject* target) const
{
    pgmGCoCodexController* other = gcoInstanceAs<pgmGCoCodexController>(target);
    if (!other || !gcoGameComponent::copyInto(target))
        return false;
    // The target's records go first, so it ends up empty when there is nothing to copy or the
    // allocation is refused.
    other->releaseRecords();
    // A block made for room alone holds nothing to copy.
    if (!m_buffer || (!m_header && m_entryCount == 0))
        return true;
    uint8_t* block = allocateRecords(m_entryCount, kCopyLine);
    if (!block)
        return false;
    std::memcpy(block, m_buffer, kHeaderSize + sizeof(Entry) * m_entryCount);
    other->m_buffer = block;
    other->m_header = m_header ? block : nullptr;
    other->m_entries = recordsOf(block);
    other->m_entryCount = m_entryCount;
    // The copy has room for exactly its records, so its next addition moves to a larger block
    // unless reserveEntries is called before.
    other->m_room = m_entryCount;
    return true;
}

bool pgmGCoCodexController::serializeState(Zendel::zdiArchive& archive)
{
    gcoArchiveVersion version(archive, 2, "CodexController");
    if (archive.isReading())
    {
        uint32_t count = 0;
        // A larger count would be cut short when stored in the 16-bit m_entryCount.
        if (version.getStoredVersion() == 0 || !archive.serializeUInt("Codex", count) || count > 0xFFFF)
            return false;
        // The records go into a new block that replaces the present one only
        // once every record was read.
        const uint32_t room = count > m_wantedRoom ? count : m_wantedRoom;
        // With 3 records stored and room for 200 wanted, the block holds 200, so additions after
        // the load need no move. When both are 0 there is no block, and the loop below does not
        // run.
        uint8_t* block = room ? allocateRecords(room, kLoadLine) : nullptr;
        if (room && !block)
            return false;
        bool whole = true;
        for (uint32_t i = 0; whole && i < count; ++i)
        {
            Entry& entry = recordsOf(block)[i];
            CommonCore::zdString name;
            // Version 1 archives hold no EntryIsNew, so their entries keep this value and load as
            // new.
            bool isNew = true;
            whole = archive.serializeString("EntryID", name) && fitsRecord(name.c_str()) &&
                    (version.getStoredVersion() < 2 || archive.serializeBool("EntryIsNew", isNew));
            if (whole)
            {
                // The zeros of the fresh block behind the copied bytes end the name.
                std::memcpy(entry.name, name.c_str(), name.len());
                entry.isNew = isNew ? 1 : 0;
            }
        }
        if (!whole)
        {
            if (block)
                CommonCore::memoryFree(block, kSource, __LINE__);
            return false;
        }
        // The header stays unset until the next record is added.
        releaseRecords();
        m_buffer = block;
        m_entries = block ? recordsOf(block) : nullptr;
        m_entryCount = static_cast<uint16_t>(count);
        m_room = room;
    }
    else
    {
        uint32_t count = m_entryCount;
        archive.serializeUInt("Codex", count);
        for (uint32_t i = 0; i < count; ++i)
        {
            bool isNew = m_entries[i].isNew != 0;
            archive.writeString("EntryID", m_entries[i].name);
            archive.serializeBool("EntryIsNew", isNew);
        }
    }
    // The base state comes after the records in both directions; a failed load has returned before
    // reaching it.
    return gcoGameLevelObject::serializeState(archive);
}
} // namespace ZendelGame
