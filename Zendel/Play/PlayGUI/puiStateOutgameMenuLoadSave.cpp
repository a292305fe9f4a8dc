/*
 * Runs one list screen that serves as either the save menu or the load menu, depending on the id
 * it is built with. The host's saves are turned into list entries, a window of them is shown in a
 * fixed set of rows, and the focused entry fills the detail labels and the screenshot. One mode
 * value ties everything together: input is taken only while browsing, the answer to a box is read
 * according to the mode that opened it, and the open update polls the running task and chooses the
 * next mode. Opening checks the storage device before listing, and closing waits for a running
 * enumeration before the host's save list is released.
 */
#include "Play/PlayGUI/puiStateOutgameMenuLoadSave.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Common/CommonCore/zdDate.h"
#include "Common/CommonCore/zdStringUtil.h"
#include "Game/GameGUI/guiGuiService.h"
#include "Game/GameGUI/guiMessagesPool.h"
#include "Game/GameGUI/guiSoundCue.h"
#include "Interfaces/zdiAsyncService.h"
#include "Interfaces/zdiPlatformService.h"
#include "Interfaces/zdiSaveService.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGUI/puiCommandInput.h"
#include "Play/PlayGUI/puiComposedText.h"
#include "Play/PlayGUI/puiHostTask.h"
#include "Play/PlayGUI/puiLocalizeText.h"
#include "Play/PlayGUI/puiOutGameMenuLoadSaveItem.h"
#include "Play/PlayGUI/puiStateDeviceSelection.h"
#include "Play/PlayGUI/puiStateMessageBox.h"
#include "Play/PlayGUI/puiStateTop.h"
#include "Play/PlayMain/pmaSessionManager.h"

#include <cstdio>
#include <cstring>

namespace ZendelGame
{
gcoGameObjectDefinition puiStateOutgameMenuLoadSave::s_classDefinition;
const char* puiStateOutgameMenuLoadSave::getRegisteredName() { return "puiStateOutgameMenuLoadSave"; }
// Nothing reads this constant; it exists so that the class is registered with its parent during
// static initialization, before any menu is created.
[[maybe_unused]] static const bool s_registeredPuiStateOutgameMenuLoadSave =
    puiStateOutgameMenuLoadSave::s_classDefinition.initAbstract(&puiState::s_classDefinition,
                                                                sizeof(puiStateOutgameMenuLoadSave),
                                                                &puiStateOutgameMenuLoadSave::getRegisteredName);

namespace
{
constexpr const char* kStateOutgameMenuLoadSaveSourcePath = "PlayGUI\\puiStateOutgameMenuLoadSave";
// The lines the menu's list entries report to the host allocator.
constexpr uint32_t kItemLine = 30;
constexpr uint32_t kItemFreeLine = 31;

// Command numbers polled by onInput. Validate and start trigger the same action, and so do cancel
// and back.
constexpr int32_t kStateOutgameMenuLoadSaveMenuValidate = 52;
constexpr int32_t kStateOutgameMenuLoadSaveMenuCancel = 53;
constexpr int32_t kStateOutgameMenuLoadSaveMenuStart = 110;
constexpr int32_t kStateOutgameMenuLoadSaveMenuBack = 111;
constexpr int32_t kMenuLoadDelete = 106;
constexpr int32_t kMenuLoadChangeDevice = 107;
// The message kind leave() posts to the top state; one of the two ids below goes with it as the
// destination, the pause menu inside a game and the play menu outside one.
constexpr int32_t kStateOutgameMenuLoadSaveSwitchScreen = 9;
constexpr int32_t kStateOutgameMenuLoadSavePlayMenu = 13;
constexpr int32_t kStateOutgameMenuLoadSavePauseMenu = 99;
// Box kinds for showSimpleMessageBox: a notice with one answer, a yes or no question, and the
// waiting box that the menu closes itself.
constexpr int32_t kStateOutgameMenuLoadSaveOkOnly = 1;
constexpr int32_t kStateOutgameMenuLoadSaveYesNo = 6;
constexpr int32_t kStateOutgameMenuLoadSaveProcessing = 9;
// Compared with param1 of a box's answer; any other value is taken as a refusal.
constexpr int32_t kStateOutgameMenuLoadSaveAnswerYes = 3;
// The load result that selects the wrong user text instead of the general failure text.
constexpr int32_t kStateOutgameMenuLoadSaveWrongUser = 6;
// Kept in m_pendingAction while a question is on screen, so that a yes can be matched to what was
// asked.
constexpr int32_t kActionDelete = 2;
constexpr int32_t kActionSave = 3;
constexpr int32_t kActionLoad = 4;
constexpr int32_t kPointerDouble = 5;
constexpr int32_t kStateOutgameMenuLoadSavePointerWheel = 8;
constexpr uint32_t kRowTextOptions = 1;
constexpr uint32_t kRowTextFlags = 0x10000;
// The deleting and saving boxes stay at least this long.
constexpr double kWaitBoxShortest = 1.0;

Zendel::zdiSaveService* menuSaves() { return Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSaveService); }
Zendel::zdiAsyncService* menuTasks() { return Zendel::zdiHostService(&Zendel::zdiZendelInterface::getAsyncService); }
Zendel::zdiUserId menuUser()
{
    Zendel::zdiPlatformService* platform = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getPlatformService);
    return platform ? platform->getCurrentUser() : 0;
}
double menuTime()
{
    Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface();
    const double* time = host ? host->getTime() : nullptr;
    return time ? *time : 0.0;
}
// Falls back to 0 without a GUI service. The number picks the saving text (0 for PC, 1 for PS3,
// the general one otherwise), and only 2 allows the device to be changed.
int32_t menuPlatform()
{
    Zendel::zdiGuiService* service = guiGuiService();
    return service ? service->getPlatform() : 0;
}
void appendKey(puiComposedText& text, const char* key) { text.addHostText(key); }
void appendAscii(puiComposedText& text, const char* ascii) { text.addNarrow(ascii); }
// A string without a buffer gives a null pointer, so the label receives an empty literal instead.
const char16_t* stateOutgameMenuLoadSaveOrEmpty(const CommonCore::zdUniString& text)
{
    return text.c_str() ? text.c_str() : u"";
}
} // namespace

puiStateOutgameMenuLoadSave::puiStateOutgameMenuLoadSave(int32_t id)
    : puiState(id == kSaveMenuId ? "puiStateOutgameMenuSave" : "puiStateOutgameMenuLoad", id)
{
}

puiStateOutgameMenuLoadSave::~puiStateOutgameMenuLoadSave()
{
    // The host's tasks still running are waited for: their handles are not
    // lost with the menu (the save read goes with its own member).
    puiHostTaskWaited(m_enumerateOp);
    puiHostTaskWaited(m_deleteOp);
    for (puiOutGameMenuLoadSaveItem* item : m_items)
        CommonCore::destroy(item, kStateOutgameMenuLoadSaveSourcePath, kItemFreeLine);
    m_items.clear();
    destroySpareItems();
}

// The result points into m_nameBuffer, which the next call overwrites, so use it at once or copy
// it. In the save menu "grp_outgame_menu_load_infos" becomes "grp_outgame_menu_save_infos"; a name
// without "_load_" comes back unchanged.
const char* puiStateOutgameMenuLoadSave::name(const char* loadName) const
{
    // The save menu's controls carry "save" where the load menu's carry "load".
    std::snprintf(m_nameBuffer, sizeof(m_nameBuffer), "%s", loadName ? loadName : "");
    // Both parts are six characters long, so the copy replaces the word in place and leaves the
    // rest of the name and its terminator alone.
    if (isSaveMenu())
        if (char* part = std::strstr(m_nameBuffer, "_load_"))
            std::memcpy(part, "_save_", 6);
    return m_nameBuffer;
}

// Takes the load menu's name in both menus, since name() adapts it. A parent of 0 searches the
// whole scene.
Zendel::zdiGuiHandle puiStateOutgameMenuLoadSave::find(const char* loadName, Zendel::zdiGuiHandle parent) const
{
    Zendel::zdiGuiService* service = guiGuiService();
    return service ? service->findControlDeep(name(loadName), parent ? parent : m_scene) : 0;
}

// Null for an index outside the list. Callers rely on this: -1 from getSelectedIndex and rows past
// the last entry both end here.
const puiOutGameMenuLoadSaveItem* puiStateOutgameMenuLoadSave::getEntry(int32_t index) const
{
    return index >= 0 && index < m_items.getCount() ? m_items[index] : nullptr;
}

// Turns the focused row into a list index: with the list scrolled by 5 and row 3 focused, the
// result is 8. No focused row, or a row past the last entry, gives -1.
int32_t puiStateOutgameMenuLoadSave::getSelectedIndex() const
{
    const int32_t row = m_scroll.getFocusIndex();
    const int32_t index = m_scroll.getScrollOffset() + row;
    return row >= 0 && index < m_items.getCount() ? index : -1;
}

// Empties the list without giving its memory back. The reset matters because addEntry leaves the
// corrupt flag untouched for a new-save entry and counts on a pooled item arriving cleared.
void puiStateOutgameMenuLoadSave::freeItems()
{
    // Kept for the next listing when there is room for them.
    m_spareItems.reserve(m_spareItems.getCount() + m_items.getCount());
    for (puiOutGameMenuLoadSaveItem* item : m_items)
    {
        item->reset();
        // An item the pool cannot take would have no owner once m_items is cleared, so it is
        // destroyed here.
        if (!m_spareItems.pushBack(item))
            CommonCore::destroy(item, kStateOutgameMenuLoadSaveSourcePath, kItemFreeLine);
    }
    m_items.clear();
}

void puiStateOutgameMenuLoadSave::destroySpareItems()
{
    for (puiOutGameMenuLoadSaveItem* item : m_spareItems)
        CommonCore::destroy(item, kStateOutgameMenuLoadSaveSourcePath, kItemFreeLine);
    m_spareItems.clear();
}

void puiStateOutgameMenuLoadSave::load()
{
    // A listing in play takes these items, their texts' room included.
    m_items.reserve(kItemRoom);
    m_spareItems.reserve(kItemRoom);
    // Both lists count toward the room, so a second load creates only what is missing. If an
    // allocation fails the loop stops early, and addEntry creates the remaining items when it
    // needs them.
    while (m_items.getCount() + m_spareItems.getCount() < kItemRoom)
    {
        auto* item = CommonCore::create<puiOutGameMenuLoadSaveItem>(kStateOutgameMenuLoadSaveSourcePath, kItemLine);
        if (!item)
            break;
        item->reserve(kItemTextRoom);
        m_spareItems.pushBack(item);
    }
    Zendel::zdiGuiService* service = loadOwnScene(isSaveMenu() ? "gui_outgame_save.gui" : "gui_outgame_load.gui");
    if (!service)
        return;
    // Hints are later looked up below this group, because another platform's group can hold
    // controls with the same names.
    m_controls = find(isSaveMenu() ? "grp_outgame_menu_save_controls_pc" : "grp_outgame_menu_load_controls_pc");
    setFocusController(&m_scroll);
    // These ids are the ones onInput passes to onControlActivated for the matching commands, so
    // both routes end in the same switch.
    registerControlByName("lab_outgame_menu_button_select", m_controls, isSaveMenu() ? kSaveSelected : kLoadSelected);
    registerControlByName("lab_outgame_menu_button_delete", m_controls, kDelete);
    registerControlByName("lab_outgame_menu_button_device", m_controls, kDevice);
    registerControlByName("lab_outgame_menu_button_back", m_controls, kBack);
    const Zendel::zdiGuiHandle up = find("btn_outgame_menu_load_scrollup");
    const Zendel::zdiGuiHandle down = find("btn_outgame_menu_load_scrolldown");
    registerControl(up, kScrollUp);
    registerControl(down, kScrollDown);
    for (int32_t row = 0; row < kRowCount; ++row)
    {
        char rowName[48];
        // Row 3 gives "but_outgame_menu_load_slot3", which find() turns into
        // "but_outgame_menu_save_slot3" in the save menu.
        std::snprintf(rowName, sizeof(rowName), "but_outgame_menu_load_slot%d", row);
        m_rows[row].setHandle(find(rowName));
        // The row number doubles as the control id; the default case of onControlActivated treats
        // ids from 0 to kRowCount - 1 as rows.
        addFocusItem(m_rows[row], row);
        if (isSaveMenu())
            if (Zendel::zdiGuiHandle text = service->findControlDeep("lab_main_text", m_rows[row].getContentControl()))
                service->setTextOptions(text, kRowTextOptions, kRowTextFlags);
    }
    guiControlItem upArrow(up);
    guiControlItem downArrow(down);
    m_scroll.setArrows(upArrow, downArrow);
    // Both arrows start disabled because nothing is listed yet; startOpen refreshes them once the
    // total is known.
    upArrow.setEnabled(false);
    downArrow.setEnabled(false);
    m_infosGroup.setHandle(find("grp_outgame_menu_load_infos"));
    m_corruptMarker.setHandle(find("ctrl_outgame_menu_load_corrupted"));
    m_screenshot.setHandle(find("ctrl_outgame_menu_load_screen"));
    m_dateLabel.setHandle(find("lab_outgame_menu_load_date"));
    m_playTimeLabel.setHandle(find("lab_outgame_menu_load_time"));
    m_difficultyLabel.setHandle(find("lab_outgame_menu_load_diff"));
    m_levelLabel.setHandle(find("lab_outgame_menu_load_playerlevel"));
    m_hintsGroup.setHandle(find("grp_outgame_menu_load_controls_plat"));
    if (isSaveMenu())
    {
        for (guiControlItem* label : {&m_dateLabel, &m_playTimeLabel, &m_difficultyLabel, &m_levelLabel})
            label->setTextWide(u"");
        // Looked up in the save menu only; refreshRows writes the count of free slots only when
        // this handle is set.
        m_availableLabel = find("lab_outgame_menu_save_available");
    }
    m_frame = find("sce_frame");
    if (m_frame)
        service->setDisplayOrder(m_frame, 3);
    m_scroll.setWrap(false);
    m_scroll.setActive(true, true);
    m_scroll.setFocusSound(guiSoundCue("ui_outgame_focus", "bk_ui.pgz"));
    m_scroll.focusFirstEnabled();
    // The play time is not shown.
    m_playTimeLabel.setVisible(false);
    // Has to follow the lookups above, since it hides the rows, the frame and the screenshot
    // through the handles they stored.
    resetScreen();
    refreshPlatformHints();
    guiState::load();
}

// Runs at load, at each opening and again on a host event, because the platform number decides
// whether the device hint is shown. A scene without this group is left as it is.
void puiStateOutgameMenuLoadSave::refreshPlatformHints()
{
    Zendel::zdiGuiService* service = guiGuiService();
    if (!service || !m_scene)
        return;
    const Zendel::zdiGuiHandle x360 = find("grp_outgame_menu_load_controls_360");
    if (Zendel::zdiGuiHandle device = x360 ? service->findControlDeep("lab_outgame_menu_button_device", x360) : 0)
        service->setVisible(device, menuPlatform() != 0);
}

// The state of the save device decides what the player meets first: the list when it is ready, the
// device selection when there is none or outside game mode, and a notice in the remaining cases.
void puiStateOutgameMenuLoadSave::startOpen()
{
    guiState::startOpen();
    Zendel::zdiGuiService* service = guiGuiService();
    if (service && isSaveMenu())
        for (puiOutGameMenuLoadSaveSlot& row : m_rows)
            if (Zendel::zdiGuiHandle text = service->findControlDeep("lab_main_text", row.getContentControl()))
                service->setTextOptions(text, kRowTextOptions, kRowTextFlags);
    // showWaitBox does nothing while an id is held, so one left from an earlier opening would
    // suppress the first waiting box of this one.
    m_waitBoxId = 0;
    setVisible(true);
    if (service)
    {
        service->setVisible(m_scene, true);
        service->playAnimation(m_scene, "Open", 1.0f);
    }
    refreshPlatformHints();
    m_corruptMarker.setVisible(false);
    Zendel::zdiSaveService* saves = menuSaves();
    const int32_t status = saves ? saves->getDeviceStatus() : Zendel::zdiSaveDeviceNone;
    if (!CommonCore::isGameMode() || status == Zendel::zdiSaveDeviceNone)
        startDeviceSelection(false);
    else if (status == Zendel::zdiSaveDeviceReady)
        rebuildList();
    else
        showUnreachable();
    // The arrows depend on the total and on the number of visible items, so both are set before
    // the refresh.
    m_scroll.setTotal(m_items.getCount());
    m_scroll.countVisibleItems();
    m_scroll.refreshArrows();
    // Activating the focused row only selects it, which fills the detail labels without waiting
    // for the player to move.
    if (m_items.getCount() > 0 && m_scroll.focusFirstEnabled())
        onControlActivated(m_scroll.getFocusIndex());
    // Raised at the end, so that the next refreshScreenshot to find a picture plays the reveal
    // animation. That call lowers it again, which keeps the animation from replaying while the
    // player moves through the list.
    m_playScreenshotAnimation = true;
}

// The opening phase ends at its first update and does not wait for the "Open" animation.
void puiStateOutgameMenuLoadSave::updateOpening(const gcoFrameData*) { nextTransitionPhase(); }

// --- the list ---------------------------------------------------------------------------------

const Zendel::zdiSaveInfo* puiStateOutgameMenuLoadSave::infoOf(int32_t slot) const
{
    Zendel::zdiSaveService* saves = menuSaves();
    if (!saves)
        return nullptr;
    // The two special slots are tested before the plain range, because each has a list of its own
    // from which the first element is taken. Any other negative slot has no information.
    if (slot == Zendel::kSaveSlotAutosave)
        return saves->getAutosaveInfo(0);
    if (slot == Zendel::kSaveSlotQuicksave)
        return saves->getQuicksaveInfo(0);
    return slot >= 0 ? saves->getSaveInfo(slot) : nullptr;
}

// Takes an item from the pool, or creates one when the pool is empty, and composes its texts once
// so that scrolling only copies them to controls. Returns false when no item could be had or
// stored; rebuildList does not look at the result, so such a save is simply not listed.
bool puiStateOutgameMenuLoadSave::addEntry(int32_t slot, const Zendel::zdiSaveInfo* info)
{
    puiOutGameMenuLoadSaveItem* item = nullptr;
    if (!m_spareItems.isEmpty())
    {
        item = m_spareItems.back();
        m_spareItems.popBack();
    }
    else
        item = CommonCore::create<puiOutGameMenuLoadSaveItem>(kStateOutgameMenuLoadSaveSourcePath, kItemLine);
    if (!item)
        return false;
    if (!m_items.pushBack(item))
    {
        // By now the item has left the pool and did not enter the list, so nothing else would free
        // it.
        CommonCore::destroy(item, kStateOutgameMenuLoadSaveSourcePath, kItemFreeLine);
        return false;
    }
    item->slotIndex = slot;
    // Each text is composed on the stack and stored with one block.
    puiComposedText text;
    // A new-save entry has no save behind it, so it gets a label and leaves before the missing
    // information could mark it as corrupt.
    if (slot == Zendel::kSaveSlotNew)
    {
        appendKey(text, "#GUI_OUTGAME_MENU_SAVE_NEW");
        text.storeIn(item->label);
        return true;
    }
    // A save the host cannot read shows as corrupt, with no other text.
    item->corrupt = !info || info->corrupt != 0;
    // This return also protects the code below, which reads info without testing it again.
    if (item->corrupt)
        return true;
    // The two special slots put their kind in front of the map, so the row reads as the kind, " -
    // " and the map name.
    if (slot == Zendel::kSaveSlotAutosave || slot == Zendel::kSaveSlotQuicksave)
    {
        appendKey(text, slot == Zendel::kSaveSlotAutosave ? "#GUI_OUTGAME_MENU_LOAD_AUTOSAVE"
                                                          : "#GUI_OUTGAME_MENU_LOAD_QUICKSAVE");
        appendAscii(text, " - ");
    }
    char mapKey[48];
    // The map name in the save may fill its whole array without a terminator. Copying it into a
    // zeroed buffer one byte longer guarantees one, so the calls that follow stop at the end.
    char map[sizeof(info->mapName) + 1] = {};
    std::memcpy(map, info->mapName, sizeof(info->mapName));
    CommonCore::zdStringUtil::toUpper(map);
    std::snprintf(mapKey, sizeof(mapKey), "#MAP_%s", map);
    Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface();
    // A map without a localized name shows its key as plain text, for instance "#MAP_VILLAGE" for
    // a map called "village".
    if (host && host->hasLocalizedText(mapKey))
        appendKey(text, mapKey);
    else
        appendAscii(text, mapKey);
    text.storeIn(item->label);

    // The composer is reused for each text, so it has to be emptied after the previous text was
    // stored.
    text.clear();
    appendKey(text, "#GUI_OUTGAME_MENU_LOAD_SAVE_DATE");
    appendAscii(text, " ");
    CommonCore::zdDate now;
    CommonCore::zdDateTimeFormat format;
    // Called for the date format it fills in; the current date that comes with it plays no part in
    // the text. Without a host the format keeps its defaults.
    if (host)
        host->getCurrentDate(now, format);
    CommonCore::zdUniString date;
    info->date.getDateTimeString(date, format);
    text.add(date);
    text.storeIn(item->dateText);

    text.clear();
    appendKey(text, "#GUI_OUTGAME_MENU_LOAD_SAVE_TIME");
    appendAscii(text, " ");
    bool found = false;
    CommonCore::zdUniString played;
    CommonCore::zdDate::convertSecondsToString(info->playTime, played,
                                               puiHostText("#GUI_OUTGAME_MENU_LOAD_SAVE_DAYS", found),
                                               puiHostText("#GUI_OUTGAME_MENU_LOAD_SAVE_HOURS", found),
                                               puiHostText("#GUI_OUTGAME_MENU_LOAD_SAVE_MINUTES", found),
                                               puiHostText("#GUI_OUTGAME_MENU_LOAD_SAVE_SECONDS", found));
    text.add(played);
    text.storeIn(item->playTimeText);

    // Indexed directly by the difficulty number in the save, so the order matters: 0 gives easy
    // and 2 gives hard.
    static const char* const kDifficulties[] = {
        "#GUI_OUTGAME_MENU_SETTINGS_DIFFICULTY_EASY", "#GUI_OUTGAME_MENU_SETTINGS_DIFFICULTY_MEDIUM",
        "#GUI_OUTGAME_MENU_SETTINGS_DIFFICULTY_HARD", "#GUI_OUTGAME_MENU_SETTINGS_DIFFICULTY_EXTREME"};
    text.clear();
    appendKey(text, "#GUI_OUTGAME_MENU_LOAD_SAVE_DIFFICULTY");
    appendAscii(text, " ");
    // A difficulty out of the four from a save's header is shown as none.
    if (info->difficulty >= 0 && info->difficulty < 4)
        appendKey(text, kDifficulties[info->difficulty]);
    text.storeIn(item->difficultyText);

    text.clear();
    appendKey(text, "#GUI_OUTGAME_MENU_LOAD_SAVE_PLAYER_LEVEL");
    char level[16];
    // The leading space separates the number from the caption: level 12 is appended as " 12".
    std::snprintf(level, sizeof(level), " %d", info->playerLevel);
    appendAscii(text, level);
    text.storeIn(item->levelText);
    return true;
}

// Starts a new enumeration and fills the list at once from the counts and entries the service
// gives at that moment. When the enumeration ends, updateOpen refreshes only the screenshot.
void puiStateOutgameMenuLoadSave::rebuildList()
{
    Zendel::zdiSaveService* saves = menuSaves();
    // A refresh still running is replaced by this one.
    puiHostTaskWaited(m_enumerateOp);
    m_enumerateOp = saves ? saves->enumerateSaves(menuUser(), kMaxSaves, true, true) : Zendel::kNoAsyncHandle;
    // Set before the limits are checked, because showFailure below may replace it with its own
    // mode; setting it later would reopen input behind the box.
    m_mode = Browsing;
    // Returns the old items to the pool before any entry is added, so addEntry can reuse them with
    // their text buffers.
    freeItems();
    const int32_t count = saves ? saves->getSaveCount() : 0;
    const int32_t autosaves = saves ? saves->getAutosaveCount() : 0;
    const int32_t quicksaves = saves ? saves->getQuicksaveCount() : 0;
    int32_t listed = count;
    bool withQuicksave = true;
    // Too many saves: the player gets a notice, only the first kMaxSaves are listed and the
    // quicksave is left out. The waiting box goes first so that the notice does not share the
    // screen with it.
    if (count > kMaxSaves)
    {
        closeWaitBox();
        showFailure("#GUI_OUTGAME_MENU_LOAD_MAX_SAVE_SLOTS");
        listed = kMaxSaves;
        withQuicksave = false;
    }
    else if (!isSaveMenu() && autosaves > 1)
    {
        // More than one autosave in the load menu also brings a notice and drops the quicksave,
        // but the first autosave and all numbered saves are still listed.
        closeWaitBox();
        showFailure("#GUI_OUTGAME_MENU_LOAD_MAX_AUTOSAVE_SLOTS");
        withQuicksave = false;
    }
    if (isSaveMenu())
    {
        // The new-save entry comes first and exists only while a slot is free: with kMaxSaves - 1
        // saves it is offered, with kMaxSaves it is not.
        if (count + 1 <= kMaxSaves)
            addEntry(Zendel::kSaveSlotNew, nullptr);
    }
    else
    {
        // The autosave and the quicksave stand above the numbered saves, one entry each at most.
        if (autosaves > 0)
            addEntry(Zendel::kSaveSlotAutosave, infoOf(Zendel::kSaveSlotAutosave));
        if (quicksaves > 0 && withQuicksave)
            addEntry(Zendel::kSaveSlotQuicksave, infoOf(Zendel::kSaveSlotQuicksave));
    }
    for (int32_t i = 0; i < listed; ++i)
        addEntry(i, infoOf(i));
    m_scroll.setTotal(m_items.getCount());
    m_scroll.setScrollOffset(0);
    m_scroll.focusFirstEnabled();
    Zendel::zdiGuiService* service = guiGuiService();
    const bool empty = m_items.getCount() == 0;
    // With no entry there is nothing to describe, select or delete, so the frame, the details and
    // both hints are hidden.
    if (empty)
    {
        if (service)
            service->setVisible(m_frame, false);
        for (guiControlItem* control :
             {&m_screenshot, &m_dateLabel, &m_playTimeLabel, &m_difficultyLabel, &m_levelLabel, &m_corruptMarker})
            control->setVisible(false);
        if (service)
            for (const char* hint : {"lab_outgame_menu_button_select", "lab_outgame_menu_button_delete"})
                service->setVisible(service->findControlDeep(hint, m_controls), false);
    }
    else
    {
        for (guiControlItem* control : {&m_dateLabel, &m_difficultyLabel, &m_levelLabel})
            control->setVisible(true);
        refreshRows();
        // A focused row's number is a valid control id, so this selects the entry and fills its
        // details; row 0 stands in when nothing has focus.
        onControlActivated(m_scroll.getFocusIndex() >= 0 ? m_scroll.getFocusIndex() : 0);
        // The selection above may have shown a picture while the enumeration still runs. It is
        // hidden until updateOpen sees the end and refreshes it.
        m_screenshot.setVisible(false);
    }
    refreshRows();
}

void puiStateOutgameMenuLoadSave::refreshRows()
{
    Zendel::zdiGuiService* service = guiGuiService();
    const int32_t offset = m_scroll.getScrollOffset();
    for (int32_t row = 0; row < kRowCount; ++row)
    {
        // Rows are a window on the list: scrolled by 4, row 2 shows entry 6. Past the last entry
        // the result is null, and the row is disabled as well as hidden so that focus does not
        // land on it.
        const puiOutGameMenuLoadSaveItem* item = getEntry(offset + row);
        puiOutGameMenuLoadSaveSlot& slot = m_rows[row];
        if (item)
        {
            // A corrupt entry was stored without a label, so its text comes from a fixed key.
            if (item->corrupt)
                slot.setText("#GUI_TERM_OUTGAME_MENU_LOAD_SAVE_CORRUPT");
            else
                slot.setTextWide(stateOutgameMenuLoadSaveOrEmpty(item->label));
            slot.setEnabled(true);
            slot.setVisible(true);
        }
        else
        {
            slot.setText("#EMPTY");
            slot.setEnabled(false);
            slot.setVisible(false);
        }
    }
    const bool empty = m_items.getCount() == 0;
    if (service)
    {
        service->setVisible(find("lab_outgame_menu_save_none"), empty);
        service->setVisible(find("grp_border"), !empty);
    }
    if (m_availableLabel && service)
    {
        int32_t saves = 0;
        // The new-save entry takes no slot, so it is not counted: with four saves listed the label
        // shows kMaxSaves - 4 free out of kMaxSaves, and never less than zero.
        for (const puiOutGameMenuLoadSaveItem* item : m_items)
            saves += item->slotIndex != Zendel::kSaveSlotNew ? 1 : 0;
        const int32_t free = kMaxSaves - saves > 0 ? kMaxSaves - saves : 0;
        puiComposedText text;
        appendKey(text, "#GUI_OUTGAME_MENU_SAVE_AVAILABLE");
        char count[32];
        std::snprintf(count, sizeof(count), " %d / %d", free, kMaxSaves);
        appendAscii(text, count);
        service->setTextWide(m_availableLabel, text.shown());
    }
}

// Shows what the selected entry allows. A new-save entry can be selected but not deleted, a
// corrupt one deleted but not selected, and a readable one both. Without a selection the panel
// stays as it was.
void puiStateOutgameMenuLoadSave::refreshDetails()
{
    Zendel::zdiGuiService* service = guiGuiService();
    const puiOutGameMenuLoadSaveItem* item = getEntry(getSelectedIndex());
    const Zendel::zdiGuiHandle selectHint =
        service ? service->findControlDeep("lab_outgame_menu_button_select", m_controls) : 0;
    const Zendel::zdiGuiHandle deleteHint =
        service ? service->findControlDeep("lab_outgame_menu_button_delete", m_controls) : 0;
    if (!item || !service)
        return;
    if (item->slotIndex == Zendel::kSaveSlotNew)
    {
        service->setVisible(selectHint, true);
        service->setVisible(deleteHint, false);
        for (guiControlItem* control :
             {&m_corruptMarker, &m_screenshot, &m_dateLabel, &m_playTimeLabel, &m_difficultyLabel, &m_levelLabel})
            control->setVisible(false);
    }
    else if (item->corrupt)
    {
        service->setVisible(selectHint, false);
        service->setVisible(deleteHint, true);
        m_corruptMarker.setVisible(true);
        for (guiControlItem* control :
             {&m_screenshot, &m_dateLabel, &m_playTimeLabel, &m_difficultyLabel, &m_levelLabel})
            control->setVisible(false);
    }
    else
    {
        m_dateLabel.setTextWide(stateOutgameMenuLoadSaveOrEmpty(item->dateText));
        m_playTimeLabel.setTextWide(stateOutgameMenuLoadSaveOrEmpty(item->playTimeText));
        m_difficultyLabel.setTextWide(stateOutgameMenuLoadSaveOrEmpty(item->difficultyText));
        m_levelLabel.setTextWide(stateOutgameMenuLoadSaveOrEmpty(item->levelText));
        service->setVisible(selectHint, true);
        service->setVisible(deleteHint, true);
        m_corruptMarker.setVisible(false);
        // The play time label gets its text above but is missing from this list, because load()
        // hides it for good.
        for (guiControlItem* control : {&m_screenshot, &m_dateLabel, &m_difficultyLabel, &m_levelLabel})
            control->setVisible(true);
    }
    // Has to come last: the branches above set the screenshot's visibility by kind of entry, and
    // this call hides it again when the save has no picture.
    refreshScreenshot();
}

void puiStateOutgameMenuLoadSave::refreshScreenshot()
{
    Zendel::zdiGuiService* service = guiGuiService();
    const puiOutGameMenuLoadSaveItem* item = getEntry(getSelectedIndex());
    // The information is asked from the service at each refresh and not kept from the listing, so
    // a picture that becomes available during the enumeration is found afterwards.
    const Zendel::zdiSaveInfo* info =
        item && !item->corrupt && item->slotIndex != Zendel::kSaveSlotNew ? infoOf(item->slotIndex) : nullptr;
    if (!service || !info || info->screenshot == 0)
    {
        m_screenshot.setVisible(false);
        return;
    }
    service->setImageTexture(m_screenshot.getHandle(), info->screenshot);
    m_screenshot.setVisible(true);
    if (m_playScreenshotAnimation)
    {
        service->playAnimationLooped(m_infosGroup.getHandle(), "ShowScreenShot", 1.0f);
        m_playScreenshotAnimation = false;
    }
}

void puiStateOutgameMenuLoadSave::selectEntry(int32_t index)
{
    if (index < 0 || index >= m_items.getCount())
        return;
    // The controller moves first, because the rows read its scroll offset and the details read its
    // focused row.
    m_scroll.selectItemAndFocus(index, false);
    refreshRows();
    refreshDetails();
}

// --- boxes ------------------------------------------------------------------------------------

void puiStateOutgameMenuLoadSave::showWaitBox(const char* key)
{
    puiStateTop* top = puiStateTop::getInstance();
    // Only one waiting box is open at a time. A second call is ignored and keeps the first box's
    // start time, from which the shortest stay is measured.
    if (m_waitBoxId != 0 || !top)
        return;
    m_waitBoxId = top->showSimpleMessageBox(kStateOutgameMenuLoadSaveProcessing, key, m_id, nullptr);
    m_waitBoxTime = menuTime();
}

// Does nothing without an open box, so rebuildList may call it whether or not an operation led
// there. The id is cleared in either case, which lets the next operation open its own box.
void puiStateOutgameMenuLoadSave::closeWaitBox()
{
    if (m_waitBoxId != 0)
        if (puiStateTop* top = puiStateTop::getInstance())
            top->closeWaitMessageBox(m_waitBoxId);
    m_waitBoxId = 0;
}

bool puiStateOutgameMenuLoadSave::waitedLongEnough() const { return menuTime() - m_waitBoxTime > kWaitBoxShortest; }

// Input stays blocked in this mode until the player answers the notice, when onMessage returns to
// browsing.
void puiStateOutgameMenuLoadSave::showFailure(const char* key)
{
    if (puiStateTop* top = puiStateTop::getInstance())
        top->showSimpleMessageBox(kStateOutgameMenuLoadSaveOkOnly, key, m_id, nullptr);
    m_mode = FailureShown;
}

void puiStateOutgameMenuLoadSave::showUnreachable()
{
    if (puiStateTop* top = puiStateTop::getInstance())
        top->showSimpleMessageBox(kStateOutgameMenuLoadSaveOkOnly, "#GUI_OUTGAME_MENU_LOAD_DEVICE_UNREACHABLE", m_id,
                                  nullptr);
    // Kept apart from an ordinary failure because the answer to this notice opens the device
    // selection instead of returning to the list.
    m_mode = UnreachableShown;
}

// Only records the action. Nothing is carried out until onMessage receives a yes while this mode
// is still set.
void puiStateOutgameMenuLoadSave::ask(const char* key, int32_t action)
{
    if (puiStateTop* top = puiStateTop::getInstance())
        top->showSimpleMessageBox(kStateOutgameMenuLoadSaveYesNo, key, m_id, nullptr);
    m_pendingAction = action;
    m_mode = ConfirmationShown;
}

// --- operations -------------------------------------------------------------------------------

void puiStateOutgameMenuLoadSave::startDeviceSelection(bool change)
{
    if (Zendel::zdiGuiService* service = guiGuiService())
        service->clearImage(m_screenshot.getHandle());
    const puiStateTop* top = puiStateTop::getInstance();
    puiStateDeviceSelection::start(false, change, false, top && top->isInGameMenu(), 0);
    // updateOpen treats both modes alike: it waits for the selection screen to close and then
    // looks at the device again.
    m_mode = change ? ChangingDevice : ChoosingDevice;
}

// Posts a request to the top state instead of closing the menu here, so the mode the caller leaves
// behind stays in force until the switch is handled.
void puiStateOutgameMenuLoadSave::leave()
{
    const puiStateTop* top = puiStateTop::getInstance();
    if (guiMessagesPool* pool = guiMessagesPool::getInstance())
        pool->postMessage(
            puiStateTop::kId, kStateOutgameMenuLoadSaveSwitchScreen,
            top && top->isInGameMenu() ? kStateOutgameMenuLoadSavePauseMenu : kStateOutgameMenuLoadSavePlayMenu, 0, 0);
}

// Reached directly for a new save and through a confirmed question for an existing one.
void puiStateOutgameMenuLoadSave::saveSelected()
{
    const puiOutGameMenuLoadSaveItem* item = getEntry(getSelectedIndex());
    if (!item)
        return;
    if (Zendel::zdiGuiService* service = guiGuiService())
        service->clearImage(m_screenshot.getHandle());
    Zendel::zdiSaveService* saves = menuSaves();
    // The check for a full device applies only to a new save; replacing an existing one goes ahead
    // without it.
    if (item->slotIndex == Zendel::kSaveSlotNew && saves && saves->getDeviceState(2) == Zendel::zdiSaveDeviceFull)
    {
        showFailure("#GUI_OUTGAME_MENU_SAVE_INSUFFICIENT_SPACE");
        return;
    }
    // Both members are cleared before the request, which receives their addresses and reports
    // through them. Clearing them afterwards could erase an answer that came at once.
    m_saveDone = false;
    m_saveResult = 0;
    pmaSessionManager* sessions = pmaSessionManager::getInstance();
    if (!sessions || !sessions->requestSave(item->slotIndex, &m_saveResult, &m_saveDone, false))
    {
        // Nothing was queued: a save that did not start is a failed save.
        if (!m_saveDone)
            m_saveResult = m_saveResult ? m_saveResult : 1;
        // A request that was refused is treated as a finished save with a nonzero result, so it
        // takes the usual path: the waiting box stays its shortest time, then updateOpen rebuilds
        // the list and shows the failure.
        m_saveDone = true;
    }
    m_mode = Saving;
    const int32_t platform = menuPlatform();
    showWaitBox(platform == 0   ? "#GUI_TERM_SAVING_LONG_PC"
                : platform == 1 ? "#GUI_TERM_SAVING_LONG_PS3"
                                : "#GUI_TERM_SAVING_LONG");
}

void puiStateOutgameMenuLoadSave::deleteSelected()
{
    const puiOutGameMenuLoadSaveItem* item = getEntry(getSelectedIndex());
    Zendel::zdiSaveService* saves = menuSaves();
    if (!item || !saves)
        return;
    if (Zendel::zdiGuiService* service = guiGuiService())
        service->clearImage(m_screenshot.getHandle());
    // The handle is kept for updateOpen to poll. Leaving the browsing mode right after stops
    // onInput from moving the selection meanwhile.
    m_deleteOp = saves->deleteSave(menuUser(), item->slotIndex);
    m_mode = Deleting;
    showWaitBox("#GUI_TERM_OUTGAME_MENU_LOAD_DELETING");
}

void puiStateOutgameMenuLoadSave::loadSelected()
{
    const puiOutGameMenuLoadSaveItem* item = getEntry(getSelectedIndex());
    Zendel::zdiSaveService* saves = menuSaves();
    if (!item || !saves)
        return;
    // Only starts the read; updateOpen polls it and passes the finished save on to the session
    // manager.
    m_load.start(item->slotIndex);
    m_mode = Loading;
    showWaitBox("#GUI_OUTGAME_MENU_LOAD_LOADING");
}

// --- input and activation ---------------------------------------------------------------------

void puiStateOutgameMenuLoadSave::onInput(const gcoFrameData* frame)
{
    // Commands count only while browsing, so an open box or a running operation cannot be joined
    // by a second one.
    if (m_mode != Browsing)
        return;
    int32_t command = 0;
    const int32_t before = m_scroll.getFocusIndex();
    const int32_t offsetBefore = m_scroll.getScrollOffset();
    m_scroll.handleInput(frame, command);
    // Both values are compared because at the edge of the window the focus can stay on the same
    // row while the list moves under it, for example from offset 0 to 1, and the selected entry
    // still changes.
    const bool moved = m_scroll.getFocusIndex() != before || m_scroll.getScrollOffset() != offsetBefore;
    if (moved && (isSaveMenu() || m_items.getCount() > 0) && m_scroll.getFocusIndex() >= 0)
        onControlActivated(m_scroll.getFocusIndex());
    // The tests form one chain, so at most one command acts per frame, and validating wins over
    // deleting, going back and changing the device.
    if (puiIsCommandPressed(kStateOutgameMenuLoadSaveMenuValidate) ||
        puiIsCommandPressed(kStateOutgameMenuLoadSaveMenuStart))
        onControlActivated(isSaveMenu() ? kSaveSelected : kLoadSelected);
    else if (puiIsCommandPressed(kMenuLoadDelete))
        onControlActivated(kDelete);
    else if (puiIsCommandPressed(kStateOutgameMenuLoadSaveMenuCancel) ||
             puiIsCommandPressed(kStateOutgameMenuLoadSaveMenuBack))
        onControlActivated(kBack);
    else if (puiIsCommandPressed(kMenuLoadChangeDevice))
        onControlActivated(kDevice);
}

void puiStateOutgameMenuLoadSave::onControlEvent(Zendel::zdiGuiHandle control, const Zendel::zdiGuiControlEvent* event,
                                                 int32_t extra)
{
    if (!event)
        return;
    if (event->kind == kPointerDouble)
        for (int32_t row = 0; row < kRowCount; ++row)
            if (m_rows[row].getHandle() == control && m_mode == Browsing)
            {
                // Selecting first makes the clicked row the current entry, which the activation
                // then reads. A double click therefore does the same as focusing the row and
                // validating.
                selectEntry(m_scroll.getScrollOffset() + row);
                onControlActivated(isSaveMenu() ? kSaveSelected : kLoadSelected);
            }
    guiState::onControlEvent(control, event, extra);
    // A wheel value of 1 or more scrolls up and anything lower scrolls down.
    if (event->kind == kStateOutgameMenuLoadSavePointerWheel)
        onControlActivated(event->value >= 1 ? kScrollUp : kScrollDown);
}

// The common end of keys, pointer and focus moves. The current entry is read before the switch, so
// the actions work on what was selected before the call, while a row id changes the selection.
void puiStateOutgameMenuLoadSave::onControlActivated(int32_t controlId)
{
    const puiOutGameMenuLoadSaveItem* item = getEntry(getSelectedIndex());
    const bool empty = m_items.getCount() == 0;
    switch (controlId)
    {
    case kLoadSelected:
        if (empty)
            break;
        guiSoundCue("ui_outgame_valid", "bk_ui.pgz").play(0);
        // A corrupt entry still gives the sound but asks nothing, since it cannot be loaded.
        if (item && !item->corrupt)
        {
            const puiStateTop* top = puiStateTop::getInstance();
            // Inside a game the question warns that the current progress is lost.
            ask(top && top->isInGameMenu() ? "#GUI_OUTGAME_MENU_LOAD_CONFIRM_LOSE_PROGRESS"
                                           : "#GUI_OUTGAME_MENU_LOAD_CONFIRM",
                kActionLoad);
        }
        break;
    case kSaveSelected:
        guiSoundCue("ui_outgame_valid", "bk_ui.pgz").play(0);
        if (!item || item->corrupt)
            break;
        // A new save overwrites nothing and starts at once; an existing one is replaced only after
        // a confirmation.
        if (item->slotIndex == Zendel::kSaveSlotNew)
            saveSelected();
        else
            ask("#GUI_OUTGAME_MENU_SAVE_CONFIRM", kActionSave);
        break;
    case kDelete:
        guiSoundCue("ui_outgame_valid", "bk_ui.pgz").play(0);
        // Corrupt entries pass this test, so deleting is the one action left for them; the
        // new-save entry has nothing to delete.
        if (!empty && item && item->slotIndex != Zendel::kSaveSlotNew)
            ask("#GUI_OUTGAME_MENU_LOAD_CONFIRM_DELETE_V2", kActionDelete);
        break;
    case kDevice:
        if (menuPlatform() != 2)
            break;
        guiSoundCue("ui_outgame_valid", "bk_ui.pgz").play(0);
        startDeviceSelection(true);
        break;
    case kScrollUp:
    case kScrollDown:
    {
        const int32_t before = m_scroll.getScrollOffset();
        if (controlId == kScrollUp)
            m_scroll.scrollUp(false);
        else
            m_scroll.scrollDown(false);
        // At either end of the list the offset does not change, and redrawing is skipped.
        if (m_scroll.getScrollOffset() != before)
        {
            refreshRows();
            refreshDetails();
        }
        break;
    }
    case kBack:
        guiSoundCue("ui_outgame_back", "bk_ui.pgz").play(0);
        leave();
        break;
    default:
        // Turns a row into a list index: row 2 with the list scrolled by 3 selects entry 5.
        // selectEntry ignores a row past the last entry.
        if (controlId >= 0 && controlId < kRowCount)
            selectEntry(m_scroll.getScrollOffset() + controlId);
        break;
    }
}

// An answer is interpreted by the current mode, so each box must have set its mode before the
// player can reply. Answers that arrive in any other mode are ignored.
void puiStateOutgameMenuLoadSave::onMessage(const guiMessage& message)
{
    puiState::onMessage(message);
    if (message.kind == guiMessageKind::HOST_EVENT && message.param2)
    {
        refreshPlatformHints();
        return;
    }
    if (message.kind != puiStateMessageBox::kAnswerKind)
        return;
    if (m_mode == UnreachableShown)
        startDeviceSelection(false);
    else if (m_mode == FailureShown)
        m_mode = Browsing;
    else if (m_mode == ConfirmationShown)
    {
        // Set before the action runs, because each action sets its own mode when it starts. One
        // that returns early, for instance without a selected entry, then leaves the menu usable.
        m_mode = Browsing;
        if (message.param1 != kStateOutgameMenuLoadSaveAnswerYes)
            return;
        if (m_pendingAction == kActionSave)
            saveSelected();
        else if (m_pendingAction == kActionDelete)
            deleteSelected();
        else if (m_pendingAction == kActionLoad)
            loadSelected();
    }
}

// --- each frame -------------------------------------------------------------------------------

void puiStateOutgameMenuLoadSave::updateOpen(const gcoFrameData* frame)
{
    puiState::updateOpen(frame);
    Zendel::zdiSaveService* saves = menuSaves();
    Zendel::zdiAsyncService* async = menuTasks();
    int32_t result = 0;
    switch (m_mode)
    {
    case Browsing:
    {
        // The end of the enumeration is the moment to bring back the picture rebuildList hid; the
        // result itself is not examined.
        if (m_enumerateOp != Zendel::kNoAsyncHandle && puiHostTaskEnded(m_enumerateOp, result))
            refreshScreenshot();
        const int32_t status = saves ? saves->getDeviceStatus() : Zendel::zdiSaveDeviceNone;
        // A device that disappears while the player browses is noticed here. showUnreachable
        // changes the mode, so the notice is opened once and not every frame.
        if (status == Zendel::zdiSaveDeviceNone || status == Zendel::zdiSaveDeviceUnreachable)
            showUnreachable();
        break;
    }
    case Deleting:
        // Only asks whether the task is done, because the waiting box may have to stay longer. The
        // result is collected below, once both conditions are met.
        if (m_deleteOp != Zendel::kNoAsyncHandle && async && !async->isDone(m_deleteOp))
            break;
        if (!waitedLongEnough())
            break;
        closeWaitBox();
        puiHostTaskEnded(m_deleteOp, result);
        if (result != 0)
            showFailure("#GUI_TERM_OUTGAME_MENU_LOAD_DELETING_FAILED");
        else
            rebuildList();
        break;
    case Saving:
        if (!m_saveDone || !waitedLongEnough())
            break;
        // Lets this branch run only once: after a successful save the mode stays Saving until the
        // posted screen switch is handled, and a flag still set would post it again each frame.
        m_saveDone = false;
        closeWaitBox();
        if (m_saveResult != 0)
        {
            // The order matters: rebuildList sets the browsing mode, and showFailure must replace
            // it so that input stays blocked behind the notice.
            rebuildList();
            showFailure("#GUI_OUTGAME_MENU_SAVE_FAILED");
        }
        else
            leave();
        break;
    case Loading:
        if (!m_load.poll(result))
            break;
        closeWaitBox();
        // The save is taken only after a result of 0, and an empty handle counts as a failure too.
        if (const Zendel::zdiHandle save = result == 0 ? m_load.takeSave() : 0)
        {
            if (pmaSessionManager* sessions = pmaSessionManager::getInstance())
                sessions->requestLoadGame(save, false, nullptr);
            m_mode = Browsing;
            requestClose();
        }
        else
            showFailure(result == kStateOutgameMenuLoadSaveWrongUser ? "#GUI_OUTGAME_MENU_LOAD_WRONG_USER"
                                                                     : "#GUI_OUTGAME_MENU_LOAD_FAILED");
        break;
    case ChangingDevice:
    case ChoosingDevice:
    {
        const puiStateTop* top = puiStateTop::getInstance();
        const guiState* device = top ? top->findDirectChildById(puiStateDeviceSelection::kId) : nullptr;
        // Nothing is decided while the selection screen is open, since the player may still change
        // the device.
        if (device && device->isOpen())
            break;
        const int32_t status = saves ? saves->getDeviceStatus() : Zendel::zdiSaveDeviceNone;
        // A ready device is listed again and a missing one leaves the menu. Any other status
        // returns to browsing, where the next update shows the notice if the device is
        // unreachable.
        if (status == Zendel::zdiSaveDeviceReady)
            rebuildList();
        else if (status == Zendel::zdiSaveDeviceNone)
        {
            m_mode = Browsing;
            leave();
        }
        else
            m_mode = Browsing;
        break;
    }
    default:
        break;
    }
}

// --- closing ----------------------------------------------------------------------------------

void puiStateOutgameMenuLoadSave::startClose()
{
    puiState::startClose();
    if (Zendel::zdiGuiService* service = guiGuiService())
        service->playAnimation(m_scene, "Close", 1.0f);
}

// Called each frame until the "Close" animation and the enumeration have both ended. The second
// condition keeps the save list from being released under a task that is still running.
void puiStateOutgameMenuLoadSave::updateClosing(const gcoFrameData*)
{
    Zendel::zdiGuiService* service = guiGuiService();
    if (service && service->isAnimationPlaying(m_scene))
        return;
    int32_t result = 0;
    if (!puiHostTaskEnded(m_enumerateOp, result))
        return;
    // The screenshot control lets go of its texture before the list that supplied it is released.
    if (service)
        service->clearImage(m_screenshot.getHandle());
    if (Zendel::zdiSaveService* saves = menuSaves())
        saves->releaseSaveList();
    nextTransitionPhase();
}

void puiStateOutgameMenuLoadSave::onClosed()
{
    puiState::onClosed();
    // A save read while the menu went is never handed on: its world goes.
    m_load.drop();
    resetScreen();
}

// Hides the controls but keeps the entries, which the next rebuildList returns to the pool. It
// also runs at the end of load(), so a loaded menu stays hidden until startOpen shows it.
void puiStateOutgameMenuLoadSave::resetScreen()
{
    Zendel::zdiGuiService* service = guiGuiService();
    for (puiOutGameMenuLoadSaveSlot& row : m_rows)
        row.setVisible(false);
    if (!service)
        return;
    service->setVisible(m_frame, false);
    service->clearImage(m_screenshot.getHandle());
    m_screenshot.setVisible(false);
    service->setVisible(find("lab_outgame_menu_save_none"), false);
    setVisible(false);
}
} // namespace ZendelGame
