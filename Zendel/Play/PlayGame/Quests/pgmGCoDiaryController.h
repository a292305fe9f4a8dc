#pragma once
// pgmGCoDiaryController: the diary pages the player unlocked, kept by their
// 16-bit ids in unlock order in one host block that starts with a 62-byte
// header (a 16-bit 2, then 30 wide characters, all zero); the journal turns
// the ids back into pages with pliDiaryLibrary::findPageById and keeps the
// page it last showed here. A component of the GameState actor, saved with it.
//
// The block may hold room past the last id: when the diary gets its owner
// (the level loading) it makes room for every page of the diary library, so
// that unlocks during play write into the block it holds; a save read keeps
// that room.

#include "Game/GameCore/gcoGameComponent.h"

namespace ZendelGame
{
class pgmGCoDiaryController : public gcoGameComponent
{
    GCO_DECLARE_CLASS()

public:
    static constexpr const char* kSource = "PlayGame\\pgmGCoDiaryController";
    static constexpr uint32_t kHeaderSize = 62;
    static constexpr uint16_t kHeaderValue = 2;
    static constexpr uint32_t kCopyLine = 107;
    static constexpr uint32_t kUnlockLine = 155;
    static constexpr uint32_t kLoadLine = 63;

    using gcoGameComponent::gcoGameComponent;
    // Frees the block.
    ~pgmGCoDiaryController() override;
    static gcoGameObject* createWithArg(uintptr_t id);

    // Unlocks the diary library's page of that name and posts the host event
    // {5, DIARY_ENTRY, page name}. Nothing for a null name, a page the
    // library does not know, one unlocked already or a refused block. True
    // when unlocked.
    bool unlockPage(const char* name);
    bool isUnlocked(uint16_t id) const;
    // Room in the block for count ids, kept through loads from then on.
    // False when the host refuses the block (the pages stay as they were).
    bool reservePages(uint32_t count);
    // How many ids the block holds room for.
    uint32_t getRoom() const { return m_room; }
    // The id at that index of the unlock order; null past the last.
    const uint16_t* getPageId(uint32_t index) const;
    uint16_t getPageCount() const { return m_pageCount; }
    // The page index the diary screen last showed; written by the screen.
    uint16_t getLastPage() const { return m_lastPage; }
    void setLastPage(uint16_t page) { m_lastPage = page; }
    // The header; null until a page was unlocked since the diary was made or loaded.
    const uint8_t* getHeader() const { return m_header; }

    // Makes the room for the diary library's pages (see reservePages).
    void onAttach() override;
    // Pages, header and last page are copied into the target.
    bool copyInto(gcoGameObject* target) const override;
    // Saved-game section "DiaryController" (version 2; version 1 has no
    // "lastPage"). A damaged section (a page count past the ids present or
    // above 16 bits, a page saved twice) is refused whole: false, and the
    // pages as they were.
    bool serializeState(Zendel::zdiArchive& archive) override;

private:
    // Replaces the block by one of `count` ids (header room in front), the
    // first `keep` taken from the old one. False, nothing changed, when refused.
    bool resize(uint32_t count, uint32_t keep, uint32_t line);
    void initHeader();
    void releaseRecords();

    uint8_t* m_buffer = nullptr;
    uint8_t* m_header = nullptr;
    uint16_t* m_pageIds = nullptr;
    uint16_t m_pageCount = 0;
    uint16_t m_lastPage = 0;
    uint32_t m_room = 0;
    // The room asked by reservePages, which a save read keeps.
    uint32_t m_wantedRoom = 0;
};
} // namespace ZendelGame
