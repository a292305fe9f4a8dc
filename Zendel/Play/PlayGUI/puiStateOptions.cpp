/*
 * Drives a settings screen through editing, confirmation, saving and leaving, while derived
 * screens supply the values through hooks. Row changes are applied at once, but reach the settings
 * manager in commitSettings() after the player has agreed. m_saveStep links the methods:
 * onControlActivated() asks the question, onMessage() receives the answer and starts the save, and
 * updateOpen() polls the operation and then leaves or shows an error. Input handling in onInput()
 * stops while the step is not Idle. The rows belong to this class from setSlot() until its
 * destructor.
 */
#include "Play/PlayGUI/puiStateOptions.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoFrameData.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameGUI/guiGuiService.h"
#include "Game/GameGUI/guiMessagesPool.h"
#include "Game/GameGUI/guiSoundCue.h"
#include "Interfaces/zdiPlatformService.h"
#include "Interfaces/zdiSaveService.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGUI/puiCommandInput.h"
#include "Play/PlayGUI/puiSettingsOptionSlot.h"
#include "Play/PlayGUI/puiStateTop.h"
#include "Play/PlayGame/GameState/pgmGameSettingsManager.h"

#include <cstdio>
#include <cstring>

namespace ZendelGame
{
gcoGameObjectDefinition puiStateOptions::s_classDefinition;
const char* puiStateOptions::getRegisteredName() { return "puiStateOptions"; }
[[maybe_unused]] static const bool s_registeredPuiStateOptions = puiStateOptions::s_classDefinition.initAbstract(
    &puiState::s_classDefinition, sizeof(puiStateOptions), &puiStateOptions::getRegisteredName);

namespace
{
// The lines the screen reports for its row array and its rows.
constexpr uint32_t kSlotArrayLine = 30;
constexpr uint32_t kSlotArrayFreeLine = 31;
constexpr uint32_t kSlotDestroyLine = 32;

constexpr int32_t kStateOptionsSwitchScreen = 9;
constexpr int32_t kStateOptionsMessageBoxAnswer = 97;
constexpr int32_t kStateOptionsAnswerOk = 1;
constexpr int32_t kStateOptionsLayoutOkOnly = 1;
constexpr int32_t kStateOptionsLayoutOkCancel = 2;
constexpr int32_t kStateOptionsLayoutProcessing = 9;
constexpr int32_t kStateOptionsSaveCanceledResult = 1;
// The saving box stays up at least this long, so that the player sees it.
constexpr double kStateOptionsMinimumSavingTime = 1.0;

constexpr int32_t kStateOptionsMenuValidate = 52;
constexpr int32_t kStateOptionsMenuCancel = 53;
constexpr int32_t kStateOptionsMenuFocusLeft = 56;
constexpr int32_t kStateOptionsMenuFocusRight = 57;
constexpr int32_t kStateOptionsMenuSettingsReset = 105;
constexpr int32_t kStateOptionsMenuStart = 110;
constexpr int32_t kStateOptionsMenuBack = 111;

Zendel::zdiAsyncService* stateOptionsAsyncService()
{
    return Zendel::zdiHostService(&Zendel::zdiZendelInterface::getAsyncService);
}
} // namespace

// The base constructor makes an empty row array, and the derived constructor fills it through
// setSlot(). With a slotCount of 0 the array pointer stays null, and the loops over the rows do
// nothing.
puiStateOptions::puiStateOptions(const char* name, int32_t id, uint32_t slotCount, int32_t returnStateId)
    : puiState(name, id), m_slotCount(slotCount), m_returnStateId(returnStateId)
{
    if (slotCount == 0)
        return;
    const uint32_t bytes = slotCount * static_cast<uint32_t>(sizeof(puiSettingsOptionSlot*));
    m_slots = static_cast<puiSettingsOptionSlot**>(
        CommonCore::memoryAlloc(bytes, "PlayGUI\\puiStateOptions", kSlotArrayLine, nullptr));
    // The zeroes matter: setSlot() takes a null entry as a free place, and the loops skip null
    // rows. If the allocation fails the count drops to 0, so that nothing indexes the null array.
    if (m_slots)
        std::memset(m_slots, 0, bytes);
    else
        m_slotCount = 0;
}

puiStateOptions::~puiStateOptions()
{
    // The rows go first, because their pointers are stored in the array that is freed after the
    // loop.
    for (uint32_t i = 0; i < m_slotCount; ++i)
        CommonCore::destroy(m_slots[i], "PlayGUI\\puiStateOptions", kSlotDestroyLine);
    CommonCore::memoryFree(m_slots, "PlayGUI\\puiStateOptions", kSlotArrayFreeLine);
}

// Takes over the row in every case: it is either stored or destroyed here, so the caller must not
// go on using a rejected pointer. An index out of range or already filled is rejected, and the
// first row stays in place.
void puiStateOptions::setSlot(uint32_t index, puiSettingsOptionSlot* slot)
{
    if (index < m_slotCount && !m_slots[index])
        m_slots[index] = slot;
    else
        CommonCore::destroy(slot, "PlayGUI\\puiStateOptions", kSlotDestroyLine);
}

// Checks the focus index against the row count, so a result of 0 or more can index m_slots. The
// entry itself may still be null when no row was put there.
int32_t puiStateOptions::focusedRow() const
{
    const int32_t index = m_focusController.getFocusIndex();
    return index >= 0 && static_cast<uint32_t>(index) < m_slotCount ? index : -1;
}

// --- shared scene steps -----------------------------------------------------------------------

void puiStateOptions::bindRowToSlotControl(uint32_t row, uint32_t controlIndex)
{
    Zendel::zdiGuiService* service = guiGuiService();
    puiSettingsOptionSlot* slot = getSlot(row);
    if (!service || !slot || !m_scene)
        return;
    // The fixed part of the name has 30 characters and a 32-bit number at most 10 digits, so with
    // the terminator 41 of the 48 bytes are used.
    char name[48];
    std::snprintf(name, sizeof(name), "but_outgame_menu_settings_slot%u", controlIndex);
    slot->setHandle(service->findControlDeep(name, m_scene));
}

void puiStateOptions::registerFooter(bool withReset)
{
    Zendel::zdiGuiService* service = guiGuiService();
    if (!service || !m_scene)
        return;
    // Walks from the footer to its content control and from there to the button group. A missing
    // link gives 0 for the links after it, and no button is registered.
    const Zendel::zdiGuiHandle footer = service->findControlDeep("ctl_footer", m_scene);
    const Zendel::zdiGuiHandle content = footer ? service->getContentControl(footer) : 0;
    const Zendel::zdiGuiHandle group = content ? service->findControl("grp_controls_pc", content) : 0;
    if (!group)
        return;
    registerControlByName("but_outgame_menu_button_save_quit", group, kSaveAndQuit);
    if (withReset)
        registerControlByName("but_outgame_menu_button_reset", group, kReset);
    registerControlByName("but_outgame_menu_button_back", group, kBack);
}

void puiStateOptions::showSceneOpening()
{
    setVisible(true);
    if (Zendel::zdiGuiService* service = guiGuiService(); service && m_scene)
        service->playAnimation(m_scene, "Open", 1.0f);
}

const gcoGameEvent* puiStateOptions::hostEvent(const guiMessage& message)
{
    if (message.kind != guiMessageKind::HOST_EVENT || !message.param2)
        return nullptr;
    // The message carries the event's address as a number. Nothing is copied, so the result is a
    // borrowed pointer.
    return reinterpret_cast<const gcoGameEvent*>(message.param2);
}

void puiStateOptions::setValueDescription(const guiControlItem& label, const puiSettingsOptionSlot* row)
{
    Zendel::zdiGuiService* service = guiGuiService();
    Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface();
    if (!service || !host || !row || !row->getDescriptionKey() || !label.getHandle())
        return;
    const char* key = row->getDescriptionKey();
    char variant[160];
    std::snprintf(variant, sizeof(variant), "%s_0", key);
    // The text for value 0 decides for the whole row. With key "K" and value 2, finding "K_0"
    // leads to "K_2" without a second lookup, so a row with value texts needs one for each of its
    // values.
    if (host->hasLocalizedText(variant))
    {
        std::snprintf(variant, sizeof(variant), "%s_%d", key, static_cast<int>(row->getValue()));
        service->setText(label.getHandle(), variant, 0);
    }
    else
        service->setText(label.getHandle(), key, 0);
}

void puiStateOptions::setKeyDescription(const guiControlItem& label, const puiSettingsOptionSlot* row)
{
    Zendel::zdiGuiService* service = guiGuiService();
    if (service && row && row->getDescriptionKey() && label.getHandle())
        service->setText(label.getHandle(), row->getDescriptionKey(), 0);
}

// Asks the top state to switch to the return screen by posting a message; this state is not closed
// here. Without a message pool the call has no effect.
void puiStateOptions::leave() const
{
    if (guiMessagesPool* pool = guiMessagesPool::getInstance())
        pool->postMessage(puiStateTop::kId, kStateOptionsSwitchScreen, m_returnStateId, 0, 0);
}

// --- state operations -------------------------------------------------------------------------

void puiStateOptions::load()
{
    // A derived screen sets the row handles before it calls this, since the rows are added to the
    // focus list and bind their own controls here.
    guiState::load();
    setFocusController(&m_focusController);
    m_focusController.setOwner(this);
    m_focusController.setWrap(true);
    m_focusController.setActive(true, true);
    m_focusController.setEnabledOnly(true);
    for (uint32_t i = 0; i < m_slotCount; ++i)
    {
        puiSettingsOptionSlot* slot = m_slots[i];
        if (!slot)
            continue;
        m_focusController.addItem(*slot, 0);
        slot->bindControls();
        slot->registerControls(this);
    }
}

// The derived screen must have copied the current settings into its edited values before calling
// this, because reload() makes the rows take up their values again. The save step, the box ids and
// the modified flag start afresh, so a previous visit leaves no pending question.
void puiStateOptions::startOpen()
{
    guiState::startOpen();
    m_saveStep = Idle;
    m_savingBoxId = 0;
    m_promptBoxId = 0;
    m_errorBoxId = 0;
    m_modified = false;
    for (uint32_t i = 0; i < m_slotCount; ++i)
    {
        puiSettingsOptionSlot* slot = m_slots[i];
        if (!slot)
            continue;
        slot->setVisible(true);
        slot->reload();
    }
    // A screen opened again keeps its last row.
    m_focusController.setFocus(m_focusController.getFocusIndex());
    // Availability is settled before the focus: the hook may disable the row that was just
    // focused, and focusFirstEnabledRow() then moves on to another one.
    refreshAvailability();
    focusFirstEnabledRow();
    if (focusedRow() >= 0)
        showDescription(focusedRow());
}

void puiStateOptions::focusFirstEnabledRow()
{
    const int32_t row = focusedRow();
    // Keeps the player's row where possible. With row 0 focused but disabled and row 1 enabled,
    // the test fails and the loop below picks row 1.
    if (row >= 0 && m_slots[row] && m_slots[row]->isEnabled())
    {
        m_focusController.setActive(true, true);
        m_focusController.setFocus(row);
        return;
    }
    for (uint32_t i = 0; i < m_slotCount; ++i)
        if (m_slots[i] && m_slots[i]->isEnabled())
        {
            // The list is switched on again here because an earlier call that found no enabled row
            // may have left it inactive.
            m_focusController.setActive(true, true);
            m_focusController.setFocus(static_cast<int32_t>(i));
            return;
        }
    m_focusController.setActive(false, true);
}

void puiStateOptions::updateOpening(const gcoFrameData*) { nextTransitionPhase(); }

void puiStateOptions::updateOpen(const gcoFrameData* frame)
{
    puiState::updateOpen(frame);
    // A question or an error that found no free message box is asked again
    // until one is free: the screen ignores input while it waits for the answer.
    if (m_saveStep == AwaitingConfirmation && m_promptBoxId == 0)
        askSaveConfirmation();
    else if (m_saveStep == ShowingSaveError && m_errorBoxId == 0)
        showSaveErrorBox();
    if (m_saveStep == Saving)
    {
        Zendel::zdiAsyncService* async = stateOptionsAsyncService();
        // A running operation is left alone until a later frame. Without a handle or an async
        // service there is nothing to wait for, and the code below treats the save as failed.
        if (m_saveOperation != Zendel::kNoAsyncHandle && async && !async->isDone(m_saveOperation))
            return;
        if (isProfileSaveSucceeded())
        {
            // Success still waits for the minimum time, and the handle is kept because the result
            // is read again next frame. With the box shown at 12.0, a frame at 12.9 or exactly
            // 13.0 returns here, and the first one after 13.0 goes on.
            if (!frame || frame->time - m_savingShownTime <= kStateOptionsMinimumSavingTime)
                return;
            closeSavingBox();
            m_saveStep = Leaving;
        }
        else
        {
            // Must be read before the error box is shown, which chooses its text by it, and before
            // the handle is released below. A save that never started is recorded as -1.
            m_saveResult = async && m_saveOperation != Zendel::kNoAsyncHandle ? async->getResult(m_saveOperation) : -1;
            closeSavingBox();
            showSaveErrorBox();
            m_saveStep = ShowingSaveError;
        }
        // Reached once per save, after success or failure, when the result is no longer needed.
        // Clearing the handle afterwards keeps it from being released twice.
        if (async && m_saveOperation != Zendel::kNoAsyncHandle)
            async->release(m_saveOperation);
        m_saveOperation = Zendel::kNoAsyncHandle;
    }
    else if (m_saveStep == Leaving)
        leave();
}

void puiStateOptions::startClose()
{
    puiState::startClose();
    if (Zendel::zdiGuiService* service = guiGuiService(); service && m_scene)
        service->playAnimation(m_scene, "Close", 1.0f);
}

// Holds the closing phase until the scene is idle, so that the "Close" animation can finish before
// onClosed() hides everything.
void puiStateOptions::updateClosing(const gcoFrameData*) { advanceWhenSceneIdle(); }

void puiStateOptions::onClosed()
{
    puiState::onClosed();
    resetScreen();
}

void puiStateOptions::resetScreen()
{
    for (uint32_t i = 0; i < m_slotCount; ++i)
        if (m_slots[i])
            m_slots[i]->setVisible(false);
    setVisible(false);
}

void puiStateOptions::onControlEvent(Zendel::zdiGuiHandle control, const Zendel::zdiGuiControlEvent* event,
                                     int32_t extra)
{
    for (uint32_t i = 0; i < m_slotCount; ++i)
    {
        puiSettingsOptionSlot* slot = m_slots[i];
        // Disabled rows do not get the event. The loop does not stop at the first row that reports
        // a change, and each such row has the settings applied.
        if (!slot || !slot->isEnabled() || !slot->onRowEvent(control, event, extra))
            continue;
        m_modified = true;
        applySettings();
    }
    guiState::onControlEvent(control, event, extra);
}

void puiStateOptions::onInput(const gcoFrameData* frame)
{
    // While a question, a save or an error is pending the values must not change under it, so
    // neither focus moves nor commands are handled.
    if (m_saveStep != Idle)
        return;
    int32_t command = 0;
    // The focus moves before the commands are read, so a left or right press in the same frame
    // acts on the newly focused row.
    if (m_focusController.handleInput(frame, command) && focusedRow() >= 0)
        showDescription(focusedRow());
    if (puiIsCommandPressed(kStateOptionsMenuValidate) || puiIsCommandPressed(kStateOptionsMenuStart))
        onControlActivated(kSaveAndQuit);
    else if (puiIsCommandPressed(kStateOptionsMenuCancel) || puiIsCommandPressed(kStateOptionsMenuBack))
        onControlActivated(kBack);
    else if (puiIsCommandPressed(kStateOptionsMenuSettingsReset))
        onControlActivated(kReset);
    else if (puiIsCommandPressed(kStateOptionsMenuFocusLeft) || puiIsCommandPressed(kStateOptionsMenuFocusRight))
    {
        const int32_t row = focusedRow();
        if (row < 0 || !m_slots[row])
            return;
        // The row changes its value first, and then the description and the live settings follow,
        // since both depend on the new value.
        if (puiIsCommandPressed(kStateOptionsMenuFocusLeft))
            m_slots[row]->decrease();
        else
            m_slots[row]->increase();
        showDescription(row);
        applySettings();
        m_modified = true;
    }
}

void puiStateOptions::onControlActivated(int32_t controlId)
{
    switch (controlId)
    {
    case kSaveAndQuit:
        // With nothing changed the screen leaves at once, without a question or a profile save.
        if (m_modified)
        {
            askSaveConfirmation();
            // The step is set even if no message box was free. updateOpen() then finds
            // m_promptBoxId still 0 and asks again.
            m_saveStep = AwaitingConfirmation;
        }
        else
            leave();
        guiSoundCue("ui_outgame_valid", "bk_ui.pgz").play(0);
        break;
    case kReset:
        guiSoundCue("ui_outgame_valid", "bk_ui.pgz").play(0);
        // The defaults go into the edited values and are applied, but nothing is committed. The
        // rows are reloaded to show them, and back can still restore the opening values.
        resetToDefaults();
        applySettings();
        m_modified = true;
        for (uint32_t i = 0; i < m_slotCount; ++i)
            if (m_slots[i])
                m_slots[i]->reload();
        break;
    case kBack:
        // The order counts: the old values are restored first, so that applySettings() puts them
        // back in force before the screen goes.
        revertSettings();
        applySettings();
        leave();
        guiSoundCue("ui_outgame_back", "bk_ui.pgz").play(0);
        break;
    default:
        break;
    }
    if (focusedRow() >= 0)
        showDescription(focusedRow());
}

void puiStateOptions::onMessage(const guiMessage& message)
{
    puiState::onMessage(message);
    if (message.kind != kStateOptionsMessageBoxAnswer)
        return;
    // The third parameter names the box being answered. An id of 0 means no box, so it is ruled
    // out before comparing with members that are 0 when unused.
    const int32_t box = static_cast<int32_t>(message.param3);
    if (box != 0 && box == m_promptBoxId)
    {
        m_promptBoxId = 0;
        if (message.param1 == kStateOptionsAnswerOk)
        {
            // The commit must come first, because startProfileSave() writes the settings manager's
            // record and would otherwise store the old values. If the save cannot start, the step
            // still becomes Saving, and updateOpen() turns the missing handle into an error.
            commitSettings();
            startProfileSave();
            showSavingBox();
            m_saveStep = Saving;
        }
        else
            // Cancel, or a box closed without an answer: back to editing,
            // with the edited values still applied.
            m_saveStep = Idle;
    }
    else if (box != 0 && box == m_errorBoxId)
    {
        m_errorBoxId = 0;
        // The screen leaves after a failed save as well. The values were committed before the save
        // began, and they are not reverted here.
        m_saveStep = Leaving;
    }
}

// --- message boxes and the profile save -------------------------------------------------------

void puiStateOptions::askSaveConfirmation()
{
    puiStateTop* top = puiStateTop::getInstance();
    // A box that is already up is not asked for twice. The id is kept because onMessage()
    // recognises the answer by it.
    if (top && m_promptBoxId == 0)
        m_promptBoxId = top->showSimpleMessageBox(kStateOptionsLayoutOkCancel, "#GUI_OUTGAME_MENU_SETTINGS_PROMPT",
                                                  getId(), nullptr);
}

void puiStateOptions::showSavingBox()
{
    puiStateTop* top = puiStateTop::getInstance();
    if (!top || m_savingBoxId != 0)
        return;
    m_savingBoxId = top->showSimpleMessageBox(kStateOptionsLayoutProcessing, "#GUI_TERM_SAVING", getId(), nullptr);
    Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface();
    // The start time is later subtracted from the frame time in updateOpen(), so both have to come
    // from the same clock. Without a host clock it is 0.0.
    const double* now = host ? host->getTime() : nullptr;
    m_savingShownTime = now ? *now : 0.0;
}

void puiStateOptions::closeSavingBox()
{
    if (m_savingBoxId == 0)
        return;
    if (puiStateTop* top = puiStateTop::getInstance())
        top->closeWaitMessageBox(m_savingBoxId);
    // Cleared even when there is no top state, so that a later save can show a new box.
    m_savingBoxId = 0;
}

void puiStateOptions::showSaveErrorBox()
{
    puiStateTop* top = puiStateTop::getInstance();
    if (!top || m_errorBoxId != 0)
        return;
    // Result 1 selects the canceled text; every other failure, such as the -1 of a save that never
    // started, selects the unreachable text.
    const char* text = m_saveResult == kStateOptionsSaveCanceledResult
                           ? "#GUI_OUTGAME_MENU_SETTINGS_SAVE_CANCELED"
                           : "#GUI_OUTGAME_MENU_SETTINGS_PROFILE_UNREACHABLE";
    m_errorBoxId = top->showSimpleMessageBox(kStateOptionsLayoutOkOnly, text, getId(), nullptr);
}

void puiStateOptions::startProfileSave()
{
    // Cleared before the early return, so that a missing service shows up as a failed save and not
    // as the result of an older operation.
    m_saveOperation = Zendel::kNoAsyncHandle;
    Zendel::zdiPlatformService* platform = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getPlatformService);
    Zendel::zdiSaveService* saves = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSaveService);
    pgmGameSettingsManager* settings = pgmGameSettingsManager::getInstance();
    if (!platform || !saves || !settings)
        return;
    const Zendel::zdiUserId user = platform->getCurrentUser();
    // The platform gets the record before the save service is told to save that user's profile;
    // the other way round the save could miss the new values.
    platform->writeProfileData(user, &settings->getSettings(), pgmGameSettingsRecord::kSize);
    m_saveOperation = saves->saveProfile(user);
}

bool puiStateOptions::isProfileSaveSucceeded() const
{
    Zendel::zdiAsyncService* async = stateOptionsAsyncService();
    // Needs a finished operation to mean anything, which is why updateOpen() checks isDone()
    // first. No handle or no async service counts as failure.
    return m_saveOperation != Zendel::kNoAsyncHandle && async && async->getResult(m_saveOperation) == 0;
}
} // namespace ZendelGame
