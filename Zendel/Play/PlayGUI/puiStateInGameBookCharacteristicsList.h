#pragma once
// puiStateInGameBookCharacteristicsList: the list of the characteristics
// page (id 51): the blocks of the library's type entry for the tab (a title
// row, then one row per attribute or feat) in eight rows over a scrolled
// window, the focused entry's description, the feat points left and the
// purchase of the focused feat behind a confirmation box. The values are
// those of the main player character (party member 0). A feat can be
// bought when its quest is active, its parent feat owned and its cost
// covered; buying spends the points and completes the quest.

#include "Common/CommonCore/zdString.h"
#include "Common/CommonCore/zdVector.h"
#include "Play/PlayGUI/puiCharacteristicSlotGuiItem.h"
#include "Play/PlayGUI/puiCharacteristicsEntry.h"
#include "Play/PlayGUI/puiListScrollController.h"
#include "Play/PlayGUI/puiStateInGameBookPage.h"
#include "Play/PlayLibrary/Descriptions/pliDescriptionLineResult.h"
#include "Play/PlayLibrary/Descriptions/pliDescriptionResult.h"

namespace ZendelGame
{
class pgmGAcCharacter;
class puiStateInGameBookCharacteristics;

class puiStateInGameBookCharacteristicsList : public puiStateInGameBookPage
{
    GCO_DECLARE_CLASS()

public:
    static constexpr int32_t kId = 51;
    static constexpr int32_t kRowCount = 8;
    static constexpr int32_t kStatLineCount = 5;
    // Room taken when the screen loads: entries, units of an entry's or a
    // stat line's text, characters of a key, evaluated description lines.
    static constexpr int32_t kEntryRoom = 48;
    static constexpr uint32_t kTextRoom = 128;
    static constexpr uint32_t kKeyRoom = 64;
    static constexpr int32_t kStatResultRoom = 8;
    static constexpr int32_t kScrollUp = 8;
    static constexpr int32_t kScrollDown = 9;
    static constexpr int32_t kValidate = 10;
    static constexpr int32_t kAttributesMode = 0;
    static constexpr int32_t kFeatsMode = 1;
    static constexpr int32_t kNoMode = 3;

    explicit puiStateInGameBookCharacteristicsList(puiStateInGameBookCharacteristics* page);
    ~puiStateInGameBookCharacteristicsList() override;

    void load() override;
    void onMessage(const guiMessage& message) override;
    void onControlActivated(int32_t controlId) override;
    void onControlEvent(Zendel::zdiGuiHandle control, const Zendel::zdiGuiControlEvent* event, int32_t extra) override;
    void startOpen() override;
    void onClosed() override;
    void onInput(const gcoFrameData* frame) override;
    void resetScreen() override;

    // 0 attributes, 1 feats; any other tab keeps the mode. Rebuilds the list.
    void setMode(int32_t tab);
    void rebuild(bool resetFocus);
    void fillRows();
    void describeFocused();

    int32_t getMode() const { return m_mode; }
    const CommonCore::zdVector<puiCharacteristicsEntry>& getEntries() const { return m_entries; }
    puiListScrollController& getScroller() { return m_scroller; }
    int32_t getConfirmBoxId() const { return m_confirmBoxId; }
    // The entry under the focus, or -1.
    int32_t focusedEntry() const;

private:
    static bool isEntrySelectable(int32_t entry, uintptr_t self);
    static void onScrolled(uintptr_t self);
    void addBlockEntries(const pgmGAcCharacter* player);
    bool buildEntry(const pgmGAcCharacter* player, const void* subBlock, puiCharacteristicsEntry& out);
    // An entry to fill: one the list held before (cleared, its texts' room
    // kept) or a new one.
    puiCharacteristicsEntry takeSpareEntry();
    void describeFeat(int32_t index);
    // Shows the next stat line with a text and its value; false when the
    // five are taken.
    bool showStatLine(int32_t& line, const char16_t* text, const char16_t* value, bool enabled);
    // The same with the texts of an evaluated description line.
    bool showStatResult(int32_t& line, const pliDescriptionLineResult& result, bool enabled);
    bool showStatKeyLine(int32_t& line, const char* key, const char* visual);
    bool showStatWideLine(int32_t& line, const char16_t* text, const char* visual);
    void hideStatLinesFrom(int32_t line);
    void showValidate(bool visible);
    void confirmPurchase();

    int32_t m_mode = kNoMode;
    puiStateInGameBookCharacteristics* m_page = nullptr;
    puiCharacteristicSlotGuiItem m_rows[kRowCount];
    CommonCore::zdVector<puiCharacteristicsEntry> m_entries;
    // The entries of the list built before, whose texts the next build
    // writes into, and the line an attribute is evaluated in: a list built
    // again asks the host for nothing once it has held as many entries.
    CommonCore::zdVector<puiCharacteristicsEntry> m_spareEntries;
    pliDescriptionLineResult m_attributeLine;
    // What the description pane evaluates and shows, kept for its room.
    pliDescriptionResult m_statResults;
    CommonCore::zdUniString m_statText;
    CommonCore::zdUniString m_statValue;
    puiListScrollController m_scroller;
    int32_t m_describedIndex = 0;
    guiControlItem m_descTitle;
    guiControlItem m_longText;
    guiControlItem m_statLines[kStatLineCount];
    int32_t m_confirmBoxId = 0;
    CommonCore::zdString m_pendingQuest;
    int32_t m_pendingCost = 0;
};
} // namespace ZendelGame
