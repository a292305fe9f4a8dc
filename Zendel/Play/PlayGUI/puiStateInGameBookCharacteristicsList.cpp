/*
 * Shows the library's attribute or feat blocks as a scrolling list, describes the focused entry
 * and sells feats. rebuild() turns the blocks into m_entries, fillRows() draws the part around the
 * scroll offset, and describeFocused() fills the pane; scrolling repeats the last two. A purchase
 * runs from onControlActivated() through a message box to onMessage(), which spends the points,
 * marks the feat's quest as succeeded and rebuilds. Entries move between m_entries and
 * m_spareEntries so that their text buffers are reused. Each row keeps a pointer into m_entries,
 * so fillRows() has to follow whenever that array changes.
 */
#include "Play/PlayGUI/puiStateInGameBookCharacteristicsList.h"

#include "Common/CommonCore/zdUniString.h"
#include "Game/GameCore/gcoLocalizedText.h"
#include "Game/GameGUI/guiGuiService.h"
#include "Game/GameGUI/guiSoundCue.h"
#include "Play/PlayGUI/puiCommandInput.h"
#include "Play/PlayGUI/puiComposedText.h"
#include "Play/PlayGUI/puiItemDescription.h"
#include "Play/PlayGUI/puiLocalizeText.h"
#include "Play/PlayGUI/puiMessageBoxDesc.h"
#include "Play/PlayGUI/puiReplaceValueTags.h"
#include "Play/PlayGUI/puiStateInGameBookCharacteristics.h"
#include "Play/PlayGUI/puiStateTop.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/Characters/pgmCharacterUtils.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/Quests/pgmGCoQuestController.h"
#include "Play/PlayLibrary/Characters/pliCharacteristicsLibrary.h"
#include "Play/PlayLibrary/Characters/pliLibraryCharacteristicsSubBlock.h"
#include "Play/PlayLibrary/Conditions/pliConditionContext.h"
#include "Play/PlayLibrary/Descriptions/pliDescriptionLibEntry.h"
#include "Play/PlayLibrary/Descriptions/pliDescriptionResult.h"
#include "Play/PlayLibrary/Descriptions/pliDescriptionValueCharacteristics.h"

#include <cstdio>

namespace ZendelGame
{
gcoGameObjectDefinition puiStateInGameBookCharacteristicsList::s_classDefinition;
const char* puiStateInGameBookCharacteristicsList::getRegisteredName()
{
    return "puiStateInGameBookCharacteristicsList";
}
[[maybe_unused]] static const bool s_registeredPuiStateInGameBookCharacteristicsList =
    puiStateInGameBookCharacteristicsList::s_classDefinition.initAbstract(
        &puiStateInGameBookPage::s_classDefinition, sizeof(puiStateInGameBookCharacteristicsList),
        &puiStateInGameBookCharacteristicsList::getRegisteredName);

namespace
{
constexpr int32_t kQuestActive = 2;
constexpr int32_t kQuestSuccess = 3;
// Set by buildEntry() when a feat has no characteristics value or its parent feat cannot be found.
// Being neither 2 nor 3, it makes the feat count as neither bought nor buyable.
constexpr int32_t kNoDefinition = 4;
constexpr int32_t kStateInGameBookCharacteristicsListMenuValidate = 52;
constexpr int32_t kStateInGameBookCharacteristicsListPointerWheel = 8;
constexpr int32_t kStateInGameBookCharacteristicsListOkCancelLayout = 2;
constexpr int32_t kStateInGameBookCharacteristicsListAnswerKind = 97;
constexpr int32_t kStateInGameBookCharacteristicsListAnswerOk = 1;
constexpr const char* kLineVisual = "XuiLabel_line_two_columns";
constexpr const char* kTitleEnabledVisual = "XuiLabel_small_center_top_enable_focus";
constexpr const char* kTitleDisabledVisual = "XuiLabel_small_center_top_disable";
constexpr const char* kStateInGameBookCharacteristicsListRequirementVisual = "XuiLabel_normal_center_top_enable";
constexpr const char* kRequirementMissingVisual = "XuiLabel_normal_center_top_invalid_enable";
constexpr const char* kValueVisual = "XuLabel_animated_normal_right_center";
constexpr const char* kValueTooDearVisual = "XuLabel_animated_normal_right_center_invalid";

// The host's text of a key with its first value tag filled by the host's
// text of another key, composed on the stack.
void characteristicsComposeWithValue(puiComposedText& out, const char* key, const char* valueKey)
{
    // puiHostText() needs this argument, but the answer is not looked at here.
    bool found = false;
    const char16_t* const values[] = {puiHostText(valueKey, found)};
    puiComposeValueTags(out, puiHostText(key, found), values, 1);
}

// An entry's text emptied, never null: its room is kept.
void characteristicsEmptyText(CommonCore::zdUniString& text)
{
    if (text.getCapacity() > 0)
        text.clear();
    else
        text.set(u"");
}

// The localised text of a key written into text's room (puiGetLocalizedText).
void characteristicsLocalisedInto(const char* key, CommonCore::zdUniString& text)
{
    gcoGetLocalizedText(key, text);
    // Labels are later given c_str() directly, so a text still null after the lookup is made an
    // empty string.
    if (!text.c_str())
        text.set(u"");
}

// A feat's cost in the host's words, composed on the stack.
void characteristicsComposeCost(puiComposedText& composed, int32_t cost)
{
    // Sixteen characters hold any 32-bit number: the longest, -2147483648, takes 11 and the
    // terminator one more.
    char16_t number[16];
    CommonCore::zdUniString::formatInt(number, 16, cost);
    const char16_t* const values[] = {number};
    bool found = false;
    const char16_t* format = puiHostText("#GUI_CHARACS_FEATS_COST", found);
    puiComposeValueTags(composed, format, values, 1);
}

// The cost written into text's room.
void characteristicsCostInto(int32_t cost, CommonCore::zdUniString& text)
{
    puiComposedText composed;
    characteristicsComposeCost(composed, cost);
    characteristicsEmptyText(text);
    if (composed.len() > 0)
        composed.storeIn(text);
}

// The main player character: party member 0, whatever member the book shows.
pgmGAcCharacter* mainPlayer()
{
    const pgmGAcGameState* gameState = puiGetGameState();
    return gameState ? gameState->getPlayerCharacter(0) : nullptr;
}

pgmCharacterState* mainPlayerState()
{
    const pgmGAcCharacter* player = mainPlayer();
    return player ? pgmGetCharacterState(player) : nullptr;
}

// Without a character state this is 0, so a feat that costs 1 or more then shows as too dear.
int32_t featPointsLeft()
{
    const pgmCharacterState* state = mainPlayerState();
    return state ? state->getUnspentPerkPoints() : 0;
}

pliConditionContext contextFor(const pgmGAcCharacter* player)
{
    // The context takes a non-const actor, hence the cast. A null player gives a context with
    // neither world nor subject.
    gcoGameActor* subject = const_cast<pgmGAcCharacter*>(player);
    return pliConditionContext(subject ? subject->getWorld() : nullptr, subject, nullptr);
}

// The characteristics value a feat's main entry carries first, or null.
const pliDescriptionValueCharacteristics* featValue(const pliLibraryCharacteristicsSubBlock* subBlock)
{
    const pliDescriptionLine* line = subBlock ? subBlock->mainEntry.get() : nullptr;
    // Only the first value is looked at. If it is missing or of another kind the result is null,
    // which callers take as a feat without quest, parent or cost.
    if (!line || line->values.isEmpty())
        return nullptr;
    const pliDescriptionValueBase* first = line->values[0];
    // This check is what makes the static_cast below valid.
    if (!first || !first->isKindOf(pliDescriptionValueCharacteristics::getStaticMetadata()))
        return nullptr;
    return static_cast<const pliDescriptionValueCharacteristics*>(first);
}

int32_t questState(const char* quest)
{
    const pgmGAcGameState* gameState = puiGetGameState();
    const pgmGCoQuestController* quests = gameState ? gameState->getQuestController() : nullptr;
    // Without a quest controller the state is 0, which buildEntry() shows as unavailable.
    return quests ? quests->getQuestState(quest) : 0;
}

// A feat the player can buy once he has the points.
bool isBuyable(const puiCharacteristicsEntry& entry)
{
    // The points are left out on purpose of the name: fillRows() compares them for the colour of
    // the cost, and onControlActivated() checks them before a purchase.
    return entry.kind == puiCharacteristicsEntry::kFeat && entry.enabled && entry.status == kQuestActive &&
           entry.parentStatus == kQuestSuccess;
}

} // namespace

puiStateInGameBookCharacteristicsList::puiStateInGameBookCharacteristicsList(puiStateInGameBookCharacteristics* page)
    : puiStateInGameBookPage("puiStateInGameBookCharacteristicsList", kId), m_page(page)
{
}

puiStateInGameBookCharacteristicsList::~puiStateInGameBookCharacteristicsList() = default;

// Callback for the scroller. self is this list's address as an integer, as load() passes it; an
// index without an entry is not selectable.
bool puiStateInGameBookCharacteristicsList::isEntrySelectable(int32_t entry, uintptr_t self)
{
    const auto* list = reinterpret_cast<const puiStateInGameBookCharacteristicsList*>(self);
    const puiCharacteristicsEntry* found = list->m_entries.at(entry);
    return found && found->enabled;
}

void puiStateInGameBookCharacteristicsList::onScrolled(uintptr_t self)
{
    // After a scroll the same focused row stands on another entry, so the rows and the description
    // are both redone.
    auto* list = reinterpret_cast<puiStateInGameBookCharacteristicsList*>(self);
    list->fillRows();
    list->describeFocused();
}

void puiStateInGameBookCharacteristicsList::load()
{
    // Entries with room for their texts, and the pane's texts, from here on:
    // building the list and describing an entry in play ask for nothing.
    m_entries.reserve(kEntryRoom);
    m_spareEntries.reserve(kEntryRoom);
    // Entries in use count as well, so a repeated load() only tops up the pool: with 5 in use and
    // 3 spare, kEntryRoom - 8 are added.
    while (m_entries.getCount() + m_spareEntries.getCount() < kEntryRoom)
    {
        puiCharacteristicsEntry spare;
        spare.text.reserve(kTextRoom);
        spare.value.reserve(kTextRoom);
        spare.parentFeat.reserve(kKeyRoom);
        if (!m_spareEntries.pushBack(static_cast<puiCharacteristicsEntry&&>(spare)))
            break;
    }
    m_statResults.reserve(kStatResultRoom, puiItemDescription::kValueRoom);
    m_statText.reserve(kTextRoom);
    m_statValue.reserve(kTextRoom);
    m_pendingQuest.reserve(kKeyRoom);
    setFocusController(&m_scroller);
    Zendel::zdiGuiService* service = guiGuiService();
    // Yields 0 without a service or scene, so the lookups below need no checks of their own.
    auto find = [&](const char* name) { return service && m_scene ? service->findControlDeep(name, m_scene) : 0; };
    char rowName[] = "but_characteristic_choice_slotX";
    for (int32_t r = 0; r < kRowCount; ++r)
    {
        // sizeof counts the terminator, so sizeof - 2 is the place of the X: r = 3 gives
        // "but_characteristic_choice_slot3". One character is replaced, so this works for 0 to 9
        // only.
        rowName[sizeof(rowName) - 2] = static_cast<char>('0' + r);
        m_rows[r].setHandle(find(rowName));
    }
    // Rows 1 to 6 become the scroller's items 0 to 5. Row 0 is not among them: it shows the entry
    // just above the window and cannot take the focus.
    for (int32_t r = 1; r <= 6; ++r)
        m_scroller.addItem(m_rows[r], r - 1);
    m_scroller.setWrap(false);
    m_scroller.setAnimateScroll(true, find("scn_characteristics_choices"));
    m_scroller.setActive(true, true);
    m_scroller.setScrollBackWhenNothingAbove(true);
    m_scroller.setFocusSound(guiSoundCue("ui_ingame_book_focus", "bk_ui.pgz"));
    // Both callbacks get this object's address and cast it back to this class, so the type passed
    // here and the casts there must stay the same.
    m_scroller.setEntrySelectable(&isEntrySelectable, reinterpret_cast<uintptr_t>(this));
    m_scroller.setOnScrolled(&onScrolled, reinterpret_cast<uintptr_t>(this));
    guiControlItem up(find("btn_scroll_up"));
    guiControlItem down(find("btn_scroll_down"));
    m_scroller.setArrows(up, down);
    up.setEnabled(false);
    down.setEnabled(false);
    // Registered so that the arrows reach onControlActivated() under these ids, the same ones the
    // pointer wheel uses.
    registerControl(up.getHandle(), kScrollUp);
    registerControl(down.getHandle(), kScrollDown);
    m_descTitle = guiControlItem(find("lab_attribute_desc_title"));
    m_longText = guiControlItem(find("lab_charac_long_text"));
    char statName[] = "lab_statX";
    for (int32_t i = 0; i < kStatLineCount; ++i)
    {
        statName[sizeof(statName) - 2] = static_cast<char>('0' + i);
        m_statLines[i] = guiControlItem(find(statName));
    }
    setSceneInt(false);
    guiState::load();
}

// Called by the page when the tab changes. An unknown tab leaves the mode as it was, but the list
// is still rebuilt from the top.
void puiStateInGameBookCharacteristicsList::setMode(int32_t tab)
{
    if (tab == kAttributesMode)
    {
        m_mode = kAttributesMode;
        // In attributes mode the scroller keeps to enabled entries. Feats mode lifts this, and
        // describeFeat() has its own look for a disabled feat.
        m_scroller.setEnabledOnly(true);
    }
    else if (tab == kFeatsMode)
    {
        m_mode = kFeatsMode;
        m_scroller.setEnabledOnly(false);
    }
    rebuild(true);
}

bool puiStateInGameBookCharacteristicsList::buildEntry(const pgmGAcCharacter* player, const void* block,
                                                       puiCharacteristicsEntry& out)
{
    // The untyped pointer must be a non-null sub-block, since it is read at once;
    // addBlockEntries() tests it before the call.
    const auto* subBlock = static_cast<const pliLibraryCharacteristicsSubBlock*>(block);
    out.subBlock = subBlock;
    const pliDescriptionLine* main = subBlock->mainEntry.get();
    if (m_mode == kAttributesMode)
    {
        out.kind = puiCharacteristicsEntry::kAttribute;
        pliDescriptionLineResult& line = m_attributeLine;
        pliDescriptionLibEntry::evaluate(main, contextFor(player), line);
        // A line whose flags are exactly kNoValue still counts as available; any other flag
        // disables the attribute and puts the unavailable text in place of its value.
        out.enabled = line.getFlags() == 0 || line.getFlags() == pliDescriptionLineResult::kNoValue;
        characteristicsEmptyText(out.text);
        line.formatText(out.text);
        characteristicsEmptyText(out.value);
        if (out.enabled)
            line.formatMainValueText(out.value);
        else
            characteristicsLocalisedInto("#GUI_CHARACS_FEATS_UNAVAILABLE", out.value);
        return true;
    }
    out.kind = puiCharacteristicsEntry::kFeat;
    characteristicsLocalisedInto(main ? main->text.get() : nullptr, out.text);
    const pliDescriptionValueCharacteristics* value = featValue(subBlock);
    // A feat's progress is the state of its linked quest: 2 means it is open to purchase, 3 that
    // it is bought.
    out.status = value ? questState(value->linkedQuest.get()) : kNoDefinition;
    out.parentFeat.assignKeepingRoom(value ? value->parentFeat.get() : nullptr);
    // A feat that names no parent is treated as if its parent were bought, so the tests below need
    // no special case.
    if (!main || main->values.isEmpty() || out.parentFeat.isEmpty())
        out.parentStatus = kQuestSuccess;
    else
    {
        const pliDescriptionValueCharacteristics* parent =
            featValue(pliCharacteristicsLibrary::findFeatSubBlock(out.parentFeat.c_str()));
        // A parent that cannot be found gives 4, not 3, which keeps the feat unavailable.
        out.parentStatus = parent ? questState(parent->linkedQuest.get()) : kNoDefinition;
    }
    // -1 means no cost. Such a feat is not offered for points even when its quest is active.
    const int32_t cost = value ? static_cast<int32_t>(value->cost) : -1;
    // Bought comes first, so an owned feat shows as unlocked whatever its parent or cost.
    // Otherwise status 2, parent 3 and cost 2 give an enabled entry showing the cost, while status
    // 2 with parent 2 gives an unavailable one.
    if (out.status == kQuestSuccess)
    {
        characteristicsLocalisedInto("#GUI_CHARACS_FEATS_UNLOCKED", out.value);
        out.enabled = 1;
    }
    else if (out.status == kQuestActive && out.parentStatus == kQuestSuccess && cost != -1)
    {
        characteristicsCostInto(cost, out.value);
        out.enabled = 1;
    }
    else
    {
        characteristicsLocalisedInto("#GUI_CHARACS_FEATS_UNAVAILABLE", out.value);
        out.enabled = 0;
    }
    return true;
}

// Hands out the last spare entry, moved out before it is popped, so its reserved texts come with
// it. With no spares left a new entry is made, without that room.
puiCharacteristicsEntry puiStateInGameBookCharacteristicsList::takeSpareEntry()
{
    if (m_spareEntries.isEmpty())
        return puiCharacteristicsEntry();
    puiCharacteristicsEntry entry(static_cast<puiCharacteristicsEntry&&>(m_spareEntries.back()));
    m_spareEntries.popBack();
    // The entry still holds the texts and states of its earlier use.
    entry.clear();
    return entry;
}

// Appends, for each block of the current mode, an optional title and then its sub-blocks in
// library order. The caller must have emptied m_entries first.
void puiStateInGameBookCharacteristicsList::addBlockEntries(const pgmGAcCharacter* player)
{
    const uint32_t blockCount = pliCharacteristicsLibrary::getBlockCount(m_mode);
    for (uint32_t b = 0; b < blockCount; ++b)
    {
        const pliLibraryCharacteristicsBlock* block = pliCharacteristicsLibrary::getBlock(m_mode, b);
        if (!block)
            continue;
        // A block without a name gets no title, and its entries follow straight on from the block
        // before.
        if (!block->name.isEmpty())
        {
            puiCharacteristicsEntry title = takeSpareEntry();
            title.kind = puiCharacteristicsEntry::kTitle;
            puiComposedText composed;
            if (!block->icon.isEmpty())
            {
                // The icon goes ahead of the name as a tag: an icon called "abc" gives
                // "@ICONE(abc) " and then the host's text of the name.
                composed.add(u"@ICONE(");
                composed.addNarrow(block->icon.get());
                composed.add(u") ");
            }
            composed.addHostText(block->name.get());
            characteristicsEmptyText(title.text);
            if (composed.len() > 0)
                composed.storeIn(title.text);
            characteristicsEmptyText(title.value);
            m_entries.pushBack(static_cast<puiCharacteristicsEntry&&>(title));
        }
        const uint32_t subBlockCount = pliCharacteristicsLibrary::getSubBlockCount(block);
        for (uint32_t s = 0; s < subBlockCount; ++s)
        {
            const pliLibraryCharacteristicsSubBlock* subBlock = pliCharacteristicsLibrary::getSubBlock(block, s);
            puiCharacteristicsEntry entry = takeSpareEntry();
            // buildEntry() has to run before enabled is read, as it sets it. A disabled entry is
            // kept only if the library asks for it with displayDisabled; a rejected one goes back
            // to the spares with its buffers.
            if (subBlock && buildEntry(player, subBlock, entry) && (entry.enabled || subBlock->displayDisabled))
                m_entries.pushBack(static_cast<puiCharacteristicsEntry&&>(entry));
            else
                m_spareEntries.pushBack(static_cast<puiCharacteristicsEntry&&>(entry));
        }
    }
}

// Rebuilds the entries and everything drawn from them. With resetFocus the list returns to the
// top; without it, as after a purchase, scroll offset and focus are left alone.
void puiStateInGameBookCharacteristicsList::rebuild(bool resetFocus)
{
    // Moved to the spares before clear(), which would otherwise destroy the entries with their
    // text buffers.
    for (puiCharacteristicsEntry& entry : m_entries)
        m_spareEntries.pushBack(static_cast<puiCharacteristicsEntry&&>(entry));
    m_entries.clear();
    const pgmGAcCharacter* player = mainPlayer();
    if (m_mode == kAttributesMode || m_mode == kFeatsMode)
        addBlockEntries(player);
    // The scroller needs the new total before the rows are filled from its offset.
    m_scroller.setTotal(m_entries.getCount());
    m_scroller.countVisibleItems();
    if (resetFocus)
        m_scroller.setScrollOffset(0);
    // Until this runs the rows still hold pointers to the previous entries.
    fillRows();
    if (resetFocus)
        m_scroller.resetFocus(false);
    // Comes after the focus reset, since it reads the focused index.
    describeFocused();
    if (m_page)
        m_page->refreshHighlights();

    Zendel::zdiGuiService* service = guiGuiService();
    const Zendel::zdiGuiHandle points = service && m_scene ? service->findControlDeep("scn_points", m_scene) : 0;
    if (!points)
        return;
    // The points panel belongs to the feats; in any other mode it is hidden, though its text is
    // still set.
    service->setVisible(points, m_mode == kFeatsMode);
    const pgmCharacterState* state = mainPlayerState();
    puiComposedText text;
    text.addHostText("#GUI_AVAILABLE_POINTS");
    text.add(u" : ");
    text.addInt(featPointsLeft());
    const Zendel::zdiGuiHandle label = service->findControlDeep("lab_points", points);
    service->setTextWide(label, text.shown());
    service->setHighlight(label, "XuiVisual_highlight", state && state->hasNewPerksPoints());
}

// Binds each row to the entry at its place in the window and redraws it. Called after every change
// of offset or entries.
void puiStateInGameBookCharacteristicsList::fillRows()
{
    Zendel::zdiGuiService* service = guiGuiService();
    if (!service)
        return;
    const int32_t offset = m_scroller.getScrollOffset();
    const int32_t points = featPointsLeft();
    for (int32_t r = 0; r < kRowCount; ++r)
    {
        puiCharacteristicSlotGuiItem& row = m_rows[r];
        // With offset 3, row 0 shows entry 2 and rows 1 to 6 show entries 3 to 8. At offset 0, row
        // 0 gets index -1, finds no entry and is hidden.
        const int32_t index = offset + r - 1;
        const puiCharacteristicsEntry* entry = m_entries.at(index);
        row.entry = entry;
        if (!entry)
        {
            row.setVisible(false);
            continue;
        }
        row.setVisible(true);
        const bool title = entry->kind == puiCharacteristicsEntry::kTitle;
        service->playAnimation(service->getContentControl(row.getGroup()), title ? "Title" : "Desc", 1.0f);
        row.setEnabled(entry->enabled != 0);
        if (title)
        {
            row.titleLabel.setTextWide(entry->text.c_str());
            // Rows are reused for titles and entries alike, so the labels of the other kind are
            // emptied or their old text would stay.
            row.descLabel.setTextWide(u"");
            row.secondaryLabel.setTextWide(u"");
        }
        else
        {
            row.titleLabel.setTextWide(u"");
            row.descLabel.setTextWide(entry->text.c_str());
            row.secondaryLabel.setTextWide(entry->value.c_str());
        }
        const pliDescriptionValueCharacteristics* value = featValue(entry->subBlock);
        // Only the colour changes: with 2 points and a cost of 3 the cost gets the invalid look,
        // yet the row stays enabled. A bought feat is not buyable and so is never marked too dear.
        const bool tooDear = m_mode == kFeatsMode && isBuyable(*entry) && value && points < value->cost;
        // Set on each fill, in both cases, because the row may have shown another entry before.
        service->setVisual(row.secondaryLabel.getHandle(), tooDear ? kValueTooDearVisual : kValueVisual);
    }
    m_scroller.countVisibleItems();
}

// Turns the focused row into an index in m_entries: offset 3 and focus 2 give 5. Without a focus
// the result is -1.
int32_t puiStateInGameBookCharacteristicsList::focusedEntry() const
{
    const int32_t focus = m_scroller.getFocusIndex();
    return focus >= 0 ? m_scroller.getScrollOffset() + focus : -1;
}

// Fills the pane for the focused entry. Feats go to describeFeat(); attributes list their
// description lines; a title or no entry leaves no stat lines and no validate control.
void puiStateInGameBookCharacteristicsList::describeFocused()
{
    const int32_t index = focusedEntry();
    // Remembered so that onControlActivated() can tell a click on a new entry from one on the
    // entry already described.
    m_describedIndex = index;
    const puiCharacteristicsEntry* entry = m_entries.at(index);
    if (entry && entry->subBlock)
    {
        m_descTitle.setTextWide(entry->text.c_str());
        if (Zendel::zdiGuiService* service = guiGuiService())
            service->setVisual(m_descTitle.getHandle(), kTitleEnabledVisual);
        if (m_mode == kFeatsMode)
        {
            describeFeat(index);
            return;
        }
    }
    m_longText.setVisible(false);
    int32_t line = 0;
    if (entry && entry->subBlock && m_mode == kAttributesMode)
    {
        pliDescriptionResult& lines = m_statResults;
        lines.clear();
        pliDescriptionResult::evaluateEntries(entry->subBlock->descEntries, contextFor(mainPlayer()), lines);
        for (int32_t i = 0; i < lines.getCount() && line < kStatLineCount; ++i)
        {
            // Lines with any flag set are skipped without using up a stat line, so the shown ones
            // stay together.
            if (lines[i].getFlags() != 0)
                continue;
            showStatResult(line, lines[i], true);
        }
    }
    hideStatLinesFrom(line);
    showValidate(false);
}

// Fills the next free stat line and moves line on. When the pane is full or there is no service it
// returns false and leaves line unchanged, so callers may go on calling.
bool puiStateInGameBookCharacteristicsList::showStatLine(int32_t& line, const char16_t* text, const char16_t* value,
                                                         bool enabled)
{
    Zendel::zdiGuiService* service = guiGuiService();
    if (line >= kStatLineCount || !service)
        return false;
    guiControlItem& stat = m_statLines[line++];
    stat.setVisible(true);
    // The visual is set each time, since describeFeat() may have given this line a requirement
    // look.
    service->setVisual(stat.getHandle(), kLineVisual);
    stat.setEnabled(enabled);
    stat.setTextWide(text);
    // The value's label is not inside the stat control but is looked up by name in its parent.
    const Zendel::zdiGuiHandle group = stat.getHandle() ? service->getParentControl(stat.getHandle()) : 0;
    if (const Zendel::zdiGuiHandle secondary = group ? service->findControl("lab_secondary_text", group) : 0)
        service->setTextWide(secondary, value ? value : u"");
    return true;
}

bool puiStateInGameBookCharacteristicsList::showStatResult(int32_t& line, const pliDescriptionLineResult& result,
                                                           bool enabled)
{
    // Emptied in place: the texts keep their room for the next line.
    m_statText.clear();
    m_statValue.clear();
    result.formatText(m_statText);
    result.formatMainValueText(m_statValue);
    return showStatLine(line, m_statText.c_str() ? m_statText.c_str() : u"",
                        m_statValue.c_str() ? m_statValue.c_str() : u"", enabled);
}

// Shows a text given by key in one of the requirement visuals, with the same rule for line as
// showStatLine().
bool puiStateInGameBookCharacteristicsList::showStatKeyLine(int32_t& line, const char* key, const char* visual)
{
    Zendel::zdiGuiService* service = guiGuiService();
    if (line >= kStatLineCount || !service)
        return false;
    guiControlItem& stat = m_statLines[line++];
    stat.setVisible(true);
    stat.setText(key, 0);
    service->setVisual(stat.getHandle(), visual);
    return true;
}

// As showStatKeyLine(), for text that is already composed.
bool puiStateInGameBookCharacteristicsList::showStatWideLine(int32_t& line, const char16_t* text, const char* visual)
{
    Zendel::zdiGuiService* service = guiGuiService();
    if (line >= kStatLineCount || !service)
        return false;
    guiControlItem& stat = m_statLines[line++];
    stat.setVisible(true);
    stat.setTextWide(text);
    service->setVisual(stat.getHandle(), visual);
    return true;
}

// line is the first unused line after the show calls, so what remains of the previous description
// disappears. Passing 0 hides them all.
void puiStateInGameBookCharacteristicsList::hideStatLinesFrom(int32_t line)
{
    for (int32_t i = line; i < kStatLineCount; ++i)
        m_statLines[i].setVisible(false);
}

void puiStateInGameBookCharacteristicsList::describeFeat(int32_t index)
{
    const puiCharacteristicsEntry& entry = m_entries[index];
    if (Zendel::zdiGuiService* service = guiGuiService())
        service->setVisual(m_descTitle.getHandle(), entry.enabled ? kTitleEnabledVisual : kTitleDisabledVisual);
    // The control shows even when the points are too few; the cost line below then has the missing
    // look and onControlActivated() refuses the purchase.
    showValidate(entry.status != kQuestSuccess && isBuyable(entry));
    m_longText.setVisible(false);
    int32_t line = 0;
    pliDescriptionResult& lines = m_statResults;
    lines.clear();
    pliDescriptionResult::evaluateEntries(entry.subBlock->descEntries, contextFor(mainPlayer()), lines);
    // No limit is needed on the loop, as showStatResult() does nothing once the lines run out. The
    // effects are drawn enabled only for a bought feat.
    for (int32_t i = 0; i < lines.getCount(); ++i)
        showStatResult(line, lines[i], entry.status == kQuestSuccess);
    // A gap between the feat's effects and what it asks for.
    if (line < kStatLineCount)
        m_statLines[line++].setVisible(false);
    if (entry.status != kQuestSuccess)
    {
        const pliDescriptionLine* main = entry.subBlock->mainEntry.get();
        char key[256];
        // A text key "ABC" gives "ABC_DESC". snprintf cuts a longer key to 255 characters, and a
        // missing one leaves just "_DESC".
        std::snprintf(key, sizeof(key), "%s_DESC", main && main->text.get() ? main->text.get() : "");
        showStatKeyLine(line, key,
                        entry.status == kQuestActive ? kStateInGameBookCharacteristicsListRequirementVisual
                                                     : kRequirementMissingVisual);
        // The parent's name goes into the requirement text, in the normal look once that parent is
        // bought and the missing look until then.
        if (!entry.parentFeat.isEmpty())
        {
            puiComposedText required;
            characteristicsComposeWithValue(required, "#GUI_CHARACS_FEATS_REQUIRES_FEAT", entry.parentFeat.c_str());
            showStatWideLine(line, required.shown(),
                             entry.parentStatus == kQuestSuccess ? kStateInGameBookCharacteristicsListRequirementVisual
                                                                 : kRequirementMissingVisual);
        }
        const pliDescriptionValueCharacteristics* value = featValue(entry.subBlock);
        if (value && value->cost != -1)
        {
            puiComposedText cost;
            characteristicsComposeCost(cost, value->cost);
            // Equal points are enough: a cost of 3 with 3 points left has the normal look.
            showStatWideLine(line, cost.shown(),
                             featPointsLeft() < value->cost ? kRequirementMissingVisual
                                                            : kStateInGameBookCharacteristicsListRequirementVisual);
        }
    }
    hideStatLinesFrom(line);
}

// Shows or hides the hint for the current input: the button for a mouse, the label otherwise. Only
// that one control is touched.
void puiStateInGameBookCharacteristicsList::showValidate(bool visible)
{
    Zendel::zdiGuiService* service = guiGuiService();
    const Zendel::zdiGuiHandle group = service && m_scene ? service->findControlDeep("grp_controls_plat", m_scene) : 0;
    if (!group)
        return;
    const bool mouse = service->getPlatform() == 0 && service->getInputDevice() == 0;
    if (const Zendel::zdiGuiHandle control =
            service->findControlDeep(mouse ? "but_choice_validate" : "lab_choice_a", group))
        service->setVisible(control, visible);
}

// Takes the arrows, the wheel, row clicks and the validate command. Scrolling redraws only if the
// scroller really moved.
void puiStateInGameBookCharacteristicsList::onControlActivated(int32_t controlId)
{
    if (controlId == kScrollUp || controlId == kScrollDown)
    {
        if (controlId == kScrollUp ? m_scroller.scrollUp(false) : m_scroller.scrollDown(false))
        {
            fillRows();
            describeFocused();
        }
        return;
    }
    // A click on an entry not yet described only describes it; a further click on the same entry
    // goes on to the purchase. kValidate skips this step and acts on the focused entry directly.
    if (controlId != kValidate && focusedEntry() != m_describedIndex)
    {
        describeFocused();
        return;
    }
    if (m_mode != kFeatsMode)
        return;
    const puiCharacteristicsEntry* entry = m_entries.at(focusedEntry());
    const pliDescriptionValueCharacteristics* value = entry ? featValue(entry->subBlock) : nullptr;
    const pgmCharacterState* state = mainPlayerState();
    // All conditions for a purchase are tested here, before the player is asked: a known cost,
    // enough points, an active quest and a bought parent. Without a focus there is no entry and so
    // no value.
    if (!value || value->cost < 0 || !state || !state->hasPerkPoints(value->cost) || !isBuyable(*entry))
        return;
    // Quest and cost are stored now, so the answer applies to the feat that was asked about,
    // whatever has the focus by then.
    m_pendingQuest = value->linkedQuest.get();
    m_pendingCost = value->cost;
    confirmPurchase();
}

void puiStateInGameBookCharacteristicsList::confirmPurchase()
{
    puiPlayUISound("ui_ingame_book_valid");
    puiMessageBoxDesc box("ui_outgame_valid", "ui_outgame_back");
    box.title.setKey("#GUI_BOOK_PERKS_TITLE_VALIDATE");
    box.text.setKey("#GUI_BOOK_PERKS_DESC_VALIDATE");
    if (const puiCharacteristicsEntry* entry = m_entries.at(focusedEntry()))
        box.lines[0].pointWide(entry->text.c_str());
    puiStateTop* top = puiStateTop::getInstance();
    // The id ties the answer to this box. 0 means no box is pending, and onMessage() then ignores
    // answers.
    m_confirmBoxId = top ? top->showMessageBox(kStateInGameBookCharacteristicsListOkCancelLayout, box, kId) : 0;
}

void puiStateInGameBookCharacteristicsList::onMessage(const guiMessage& message)
{
    puiState::onMessage(message);
    // Only the answer to this list's own box counts; param3 carries the id of the box.
    if (message.kind != kStateInGameBookCharacteristicsListAnswerKind || m_confirmBoxId == 0 ||
        message.param3 != m_confirmBoxId)
        return;
    // Cleared for any answer, so a repeated message for the same box cannot spend the points
    // twice.
    m_confirmBoxId = 0;
    if (message.param1 != kStateInGameBookCharacteristicsListAnswerOk)
        return;
    // The points are taken first and the quest is set after, so the rebuild below sees both
    // changes.
    if (pgmCharacterState* state = mainPlayerState())
        state->spendPerkPoints(m_pendingCost);
    const pgmGAcGameState* gameState = puiGetGameState();
    if (pgmGCoQuestController* quests = gameState ? gameState->getQuestController() : nullptr)
        quests->setQuestState(m_pendingQuest.c_str(), kQuestSuccess, true);
    // Focus and scroll stay where they are; feats that had this one as parent may now be shown as
    // buyable.
    rebuild(false);
}

void puiStateInGameBookCharacteristicsList::onControlEvent(Zendel::zdiGuiHandle control,
                                                           const Zendel::zdiGuiControlEvent* event, int32_t extra)
{
    guiState::onControlEvent(control, event, extra);
    // A wheel value of 0 counts as down, like a negative one.
    if (event && event->kind == kStateInGameBookCharacteristicsListPointerWheel)
        onControlActivated(event->value <= 0 ? kScrollDown : kScrollUp);
}

void puiStateInGameBookCharacteristicsList::onInput(const gcoFrameData* frame)
{
    int32_t command = 0;
    // The scroller answers true when the focus or window needs redrawing, and the pane has to
    // follow it.
    if (m_scroller.handleInput(frame, command))
    {
        fillRows();
        describeFocused();
    }
    // A focus of -1 passes this test too, but onControlActivated() then finds no entry and does
    // nothing.
    if (m_scroller.getFocusIndex() < kRowCount && puiIsCommandPressed(kStateInGameBookCharacteristicsListMenuValidate))
        onControlActivated(kValidate);
}

void puiStateInGameBookCharacteristicsList::startOpen()
{
    guiState::startOpen();
    // Rebuilt at each opening, as points and quest states may have changed since the last one.
    rebuild(true);
    setSceneInt(true);
}

void puiStateInGameBookCharacteristicsList::onClosed()
{
    setSceneInt(false);
    puiState::onClosed();
}

// Hides the rows and returns scroll and focus to the start without rebuilding; the entries are
// left as they are and startOpen() fills the rows again.
void puiStateInGameBookCharacteristicsList::resetScreen()
{
    for (puiCharacteristicSlotGuiItem& row : m_rows)
        row.setVisible(false);
    m_scroller.setScrollOffset(0);
    m_scroller.resetFocus(false);
    m_scroller.focusFirstVisibleEnabled();
    // Kept in step with the new focus, so that a click on that entry is not taken for a change of
    // entry.
    m_describedIndex = focusedEntry();
    setSceneInt(false);
}
} // namespace ZendelGame
