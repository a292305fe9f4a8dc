/*
 * Keeps the ids of unlocked diary pages as a 16-bit array behind a fixed header, all in one block
 * from the host allocator. An unlock looks the name up in the diary library, appends the id, fills
 * in the header if it is not set yet, and only then tells the host. The header and id pointers
 * point into the block, so whatever replaces the block must reset them with it. Reserving,
 * unlocking and copying replace it through one helper, while loading fills a block aside and
 * installs it once every id has passed.
 */
#include "Play/PlayGame/Quests/pgmGCoDiaryController.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Interfaces/zdiArchive.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayLibrary/Quests/pliDiaryLibrary.h"

#include <bitset>
#include <cstring>

namespace ZendelGame
{
gcoGameObjectDefinition pgmGCoDiaryController::s_classDefinition;

const char* pgmGCoDiaryController::getRegisteredName() { return "DiaryController"; }

gcoGameObject* pgmGCoDiaryController::createWithArg(uintptr_t id)
{
    return CommonCore::create<pgmGCoDiaryController>("PlayGame\\pgmGCoDiaryController.h", __LINE__,
                                                     static_cast<Zendel::zdiEngineId>(id));
}

// The flag exists for its initialiser, which registers the class and its factory during static
// initialisation.
[[maybe_unused]] static const bool s_gCoDiaryControllerRegistered =
    pgmGCoDiaryController::s_classDefinition.initWithArgFactory(
        &gcoGameComponent::s_classDefinition, sizeof(pgmGCoDiaryController), &pgmGCoDiaryController::getRegisteredName,
        &pgmGCoDiaryController::createWithArg);

pgmGCoDiaryController::~pgmGCoDiaryController() { releaseRecords(); }

// Leaves m_wantedRoom and m_lastPage alone, so the room asked for outlives the block that first
// provided it.
void pgmGCoDiaryController::releaseRecords()
{
    if (m_buffer)
        CommonCore::memoryFree(m_buffer, kSource, __LINE__);
    m_buffer = nullptr;
    m_header = nullptr;
    m_pageIds = nullptr;
    m_pageCount = 0;
    m_room = 0;
}

// For 100 ids the block takes 62 + 2 * 100 = 262 bytes. The copy is not checked, so keep must
// exceed neither count nor the room of the old block. The page count is left to the caller.
bool pgmGCoDiaryController::resize(uint32_t count, uint32_t keep, uint32_t line)
{
    auto* block = static_cast<uint8_t*>(CommonCore::memoryAlloc(kHeaderSize + 2 * count, kSource, line, nullptr));
    if (!block)
        return false;
    std::memset(block, 0, kHeaderSize + 2 * count);
    const bool hadHeader = m_header != nullptr;
    if (m_buffer)
    {
        std::memcpy(block, m_buffer, kHeaderSize + 2 * keep);
        CommonCore::memoryFree(m_buffer, kSource, __LINE__);
    }
    m_buffer = block;
    // A null m_header means that the header was not filled in yet, so that state is carried over
    // instead of pointing at the new block regardless.
    m_header = hadHeader ? block : nullptr;
    m_pageIds = reinterpret_cast<uint16_t*>(block + kHeaderSize);
    m_room = count;
    return true;
}

bool pgmGCoDiaryController::reservePages(uint32_t count)
{
    // m_pageCount has 16 bits, so room for more than 65535 ids could not be used.
    if (count > 0xFFFF)
        count = 0xFFFF;
    // Noted before the allocation is tried and never lowered, so a refused request still sizes the
    // block of the next load.
    if (count > m_wantedRoom)
        m_wantedRoom = count;
    return count <= m_room || resize(count, m_pageCount, kUnlockLine);
}

void pgmGCoDiaryController::onAttach()
{
    gcoGameComponent::onAttach();
    // Without an owner or a loaded library no room is made here, and unlockPage grows the block as
    // needed.
    const pliDiaryLibrary* library = getOwner() ? pliDiaryLibrary::getLoaded() : nullptr;
    if (library)
        reservePages(library->pages.getArray().getCount());
}

void pgmGCoDiaryController::initHeader()
{
    if (m_header || !m_buffer)
        return;
    m_header = m_buffer;
    std::memset(m_header, 0, kHeaderSize);
    std::memcpy(m_header, &kHeaderValue, sizeof(kHeaderValue));
}

bool pgmGCoDiaryController::isUnlocked(uint16_t id) const
{
    // m_pageIds may be null here, but the count is then 0 and the loop does not run.
    for (uint32_t i = 0; i < m_pageCount; ++i)
    {
        if (m_pageIds[i] == id)
            return true;
    }
    return false;
}

const uint16_t* pgmGCoDiaryController::getPageId(uint32_t index) const
{
    return index < m_pageCount ? &m_pageIds[index] : nullptr;
}

bool pgmGCoDiaryController::unlockPage(const char* name)
{
    // At 65535 pages one more would wrap the 16-bit count to 0.
    const pliLibraryDiaryPage* page = name ? pliDiaryLibrary::findPage(name) : nullptr;
    if (!page || m_pageCount == 0xFFFF)
        return false;
    // Ids are kept in 16 bits; the data keeps them below 65536.
    const uint16_t id = static_cast<uint16_t>(page->id);
    // The repeat test comes first, so a known page never grows the block. A full block grows by
    // one id: with 10 pages in room for 10, the new one holds 11.
    if (isUnlocked(id) || (m_pageCount >= m_room && !resize(m_pageCount + 1u, m_pageCount, kUnlockLine)))
        return false;
    m_pageIds[m_pageCount++] = id;
    initHeader();
    // The page is already recorded, so the unlock stands even without a host. The event carries
    // the caller's own pointer, which must stay valid at least during the post.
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

bool pgmGCoDiaryController::copyInto(gcoGameObject* target) const
{
    pgmGCoDiaryController* other = gcoInstanceAs<pgmGCoDiaryController>(target);
    if (!other || !gcoGameComponent::copyInto(target))
        return false;
    other->releaseRecords();
    other->m_lastPage = m_lastPage;
    // A block made for room alone holds nothing to copy.
    if (!m_buffer || (!m_header && m_pageCount == 0))
        return true;
    // The copy has room for the held ids only, not for the spare room of the source. The target
    // was just released, so there is nothing to keep and its header comes back null, to be set
    // below.
    if (!other->resize(m_pageCount, 0, kCopyLine))
        return false;
    std::memcpy(other->m_buffer, m_buffer, kHeaderSize + 2u * m_pageCount);
    other->m_header = m_header ? other->m_buffer : nullptr;
    other->m_pageCount = m_pageCount;
    return true;
}

bool pgmGCoDiaryController::serializeState(Zendel::zdiArchive& archive)
{
    gcoArchiveVersion version(archive, 2, "DiaryController");
    if (archive.isReading())
    {
        // Read aside first: a damaged section changes nothing.
        uint32_t count = 0;
        // Starts as the present value, which a version 1 save leaves in place.
        uint32_t lastPage = m_lastPage;
        if (version.getStoredVersion() == 0 || !archive.serializeUInt("diary", count) || count > 0xFFFF ||
            (version.getStoredVersion() >= 2 && (!archive.serializeUInt("lastPage", lastPage) || lastPage > 0xFFFF)))
            return false;
        // The ids go into a new block, header room in front, which replaces
        // the present one only once every id was read.
        const uint32_t room = count > m_wantedRoom ? count : m_wantedRoom;
        uint8_t* block = nullptr;
        if (room)
        {
            block = static_cast<uint8_t*>(CommonCore::memoryAlloc(kHeaderSize + 2 * room, kSource, kLoadLine, nullptr));
            if (!block)
                return false;
            std::memset(block, 0, kHeaderSize + 2 * room);
        }
        uint16_t* ids = block ? reinterpret_cast<uint16_t*>(block + kHeaderSize) : nullptr;
        bool whole = true;
        // The diary never holds a page twice: a save that does is damaged.
        std::bitset<0x10000> seen;
        // Each id is read before the next one is looked for, so a count past
        // the ids present ends at the first one missing.
        for (uint32_t i = 0; whole && i < count; ++i)
        {
            uint32_t id = 0;
            // The range test must come before seen.test, because std::bitset throws for a position
            // past its 65536 bits.
            whole = archive.serializeUInt("pageID", id) && id <= 0xFFFF && !seen.test(id);
            if (whole)
            {
                seen.set(id);
                ids[i] = static_cast<uint16_t>(id);
            }
        }
        if (!whole)
        {
            if (block)
                CommonCore::memoryFree(block, kSource, __LINE__);
            return false;
        }
        // The header stays unset until the next page is unlocked.
        releaseRecords();
        // The object owns the block from here on; count and room are set along with it because the
        // release above zeroed both.
        m_buffer = block;
        m_pageIds = ids;
        m_pageCount = static_cast<uint16_t>(count);
        m_room = room;
        m_lastPage = static_cast<uint16_t>(lastPage);
    }
    else
    {
        // The archive takes 32-bit references, so the 16-bit members go through locals. The order
        // of count, last page and ids must match the reading branch.
        uint32_t count = m_pageCount;
        uint32_t lastPage = m_lastPage;
        archive.serializeUInt("diary", count);
        archive.serializeUInt("lastPage", lastPage);
        for (uint32_t i = 0; i < count; ++i)
        {
            uint32_t id = m_pageIds[i];
            archive.serializeUInt("pageID", id);
        }
    }
    return gcoGameLevelObject::serializeState(archive);
}
} // namespace ZendelGame
