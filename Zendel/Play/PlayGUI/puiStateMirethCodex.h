#pragma once
// puiStateMirethCodex: the journal's codex (id 74), the encyclopaedia of
// creatures, characters and places. It lists the library entries of one
// category: discovered ones by name (marked while new), undiscovered ones as
// disabled empty rows (in place for creatures, after the discovered ones for
// characters and places). It opens on the first new entry, shows the
// selected entry's text in pages sized by the scene and its picture, and
// clears an entry's new mark once the player views it.

#include "Common/CommonCore/zdUniString.h"
#include "Common/CommonCore/zdVector.h"
#include "Play/PlayGUI/puiJournalPicture.h"
#include "Play/PlayGUI/puiListScrollController.h"
#include "Play/PlayGUI/puiStateMirethTab.h"

namespace ZendelGame
{
struct pliLibraryCodexEntry;

class puiStateMirethCodex : public puiStateMirethTab
{
    GCO_DECLARE_CLASS()

public:
    static constexpr int32_t kId = 74;
    static constexpr int32_t kRowCount = 14;
    // Rows 1 to 12 take the focus.
    static constexpr int32_t kListRows = 12;
    static constexpr int32_t kNoCategory = 3;
    // Most laid-out lines of a description.
    static constexpr int32_t kMaxLines = 64;
    // Room taken when the screen loads: entries listed, pages and units of
    // the pages' text.
    static constexpr int32_t kEntryRoom = 64;
    static constexpr int32_t kPageRoom = 16;
    static constexpr uint32_t kPageTextRoom = 4096;
    // Height of a text line in the page's labels.
    static constexpr float kLineHeight = 22.0f;
    // Control ids.
    static constexpr int32_t kListUp = 14;
    static constexpr int32_t kListDown = 15;
    static constexpr int32_t kPageLeft = 16;
    static constexpr int32_t kPageRight = 17;

    // A page: its units in the pages' text.
    struct Page
    {
        uint32_t start = 0;
        uint32_t length = 0;
    };

    explicit puiStateMirethCodex(puiStateInGameBookMireth* page);

    void load() override;
    void onControlActivated(int32_t controlId) override;
    void onControlEvent(Zendel::zdiGuiHandle control, const Zendel::zdiGuiControlEvent* event, int32_t extra) override;
    void startOpen() override;
    void updateOpen(const gcoFrameData* frame) override;
    void startClose() override;
    void onClosed() override;
    void onInput(const gcoFrameData* frame) override;
    bool hasNew() const override;

    // Tab type 3, 4 or 5 shows category 0, 1 or 2; anything else none.
    void setCategory(int32_t type);
    void rebuildEntries();
    void fillEntryRow(int32_t row);
    void refreshRows();
    void showSelectedEntry();
    void paginate();
    void showPage();
    void selectPicture();
    // Whether an entry of the tab type's category (3, 4, 5) is new.
    bool hasNewInCategory(int32_t type) const;

    int32_t getCategory() const { return m_category; }
    const CommonCore::zdVector<const pliLibraryCodexEntry*>& getEntries() const { return m_entries; }
    int32_t getListOffset() const { return m_listOffset; }
    int32_t getPageIndex() const { return m_pageIndex; }
    const CommonCore::zdVector<Page>& getPages() const { return m_pages; }
    const puiJournalPicture& getPicture() const { return m_picture; }
    puiListScrollController& getEntryList() { return m_entryList; }

private:
    void showPageArrow(const guiControlItem& arrow, bool enabled);
    Zendel::zdiGuiHandle pageChild(const char* name) const;

    guiControlItem m_pageText;
    Zendel::zdiGuiHandle m_image = 0;
    puiListScrollController m_entryList;
    CommonCore::zdVector<const pliLibraryCodexEntry*> m_entries;
    guiControlItem m_entryRows[kRowCount];
    int32_t m_listOffset = 0;
    int32_t m_category = kNoCategory;
    bool m_refreshPending = false;
    int32_t m_pageIndex = 0;
    // The pages of the entry shown, one after the other in one text kept
    // for its room.
    CommonCore::zdVector<Page> m_pages;
    CommonCore::zdUniString m_pagesText;
    float m_measuredWidth = 0.0f;
    float m_measuredHeight = 0.0f;
    int32_t m_firstPageLines = 7;
    int32_t m_otherPageLines = 17;
    puiJournalPicture m_picture;
    guiControlItem m_pageLeft;
    guiControlItem m_pageRight;
    guiControlItem m_choices;
};
} // namespace ZendelGame
