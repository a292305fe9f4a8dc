/*
 * Runs a one-slider screen as a small step machine. While Editing, the slider changes a fraction
 * that is turned into the gamma of a local settings copy and previewed on the host. Validating
 * hands that copy to the manager, starts an asynchronous profile save and moves to Saving, where
 * updateOpen polls the operation. Success leads to Leaving, and failure goes through ErrorShown
 * until the player answers the error box. In Leaving the screen asks the top state to switch to
 * the main menu. startOpen puts the step and both box ids back to their starting values, so it has
 * to run before the other open-phase methods.
 */
#include "Play/PlayGUI/puiStateOutgameMenuSettingsGraphicStart.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoFrameData.h"
#include "Game/GameGUI/guiGuiService.h"
#include "Game/GameGUI/guiMessagesPool.h"
#include "Game/GameGUI/guiSoundCue.h"
#include "Interfaces/zdiGraphicSettingsService.h"
#include "Interfaces/zdiInputService.h"
#include "Interfaces/zdiPlatformService.h"
#include "Interfaces/zdiSaveService.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGUI/puiPercentageOption.h"
#include "Play/PlayGUI/puiStateOutgameMenuSettingsBrightness.h"
#include "Play/PlayGUI/puiStateTop.h"
#include "Play/PlayGame/GameState/pgmGameSettingsManager.h"

namespace ZendelGame
{
gcoGameObjectDefinition puiStateOutgameMenuSettingsGraphicStart::s_classDefinition;
const char* puiStateOutgameMenuSettingsGraphicStart::getRegisteredName()
{
    return "puiStateOutgameMenuSettingsGraphicStart";
}
// Registered directly under puiState, not puiStateOptions, so this screen supplies its own input,
// saving and message box handling.
[[maybe_unused]] static const bool s_registeredPuiStateOutgameMenuSettingsGraphicStart =
    puiStateOutgameMenuSettingsGraphicStart::s_classDefinition.initAbstract(
        &puiState::s_classDefinition, sizeof(puiStateOutgameMenuSettingsGraphicStart),
        &puiStateOutgameMenuSettingsGraphicStart::getRegisteredName);

namespace
{
// The line the screen reports for its row's option.
constexpr uint32_t kStateOutgameMenuSettingsGraphicStartOptionLine = 90;

constexpr int32_t kStateOutgameMenuSettingsGraphicStartSwitchScreen = 9;
constexpr int32_t kStateOutgameMenuSettingsGraphicStartMainMenu = 12;
constexpr int32_t kStateOutgameMenuSettingsGraphicStartMessageBoxAnswer = 97;
constexpr int32_t kStateOutgameMenuSettingsGraphicStartLayoutOkOnly = 1;
constexpr int32_t kStateOutgameMenuSettingsGraphicStartLayoutProcessing = 9;
constexpr int32_t kStateOutgameMenuSettingsGraphicStartSaveCanceledResult = 1;
// Measured in the unit shared by the host's clock and frame->time, as updateOpen subtracts one
// from the other.
constexpr double kStateOutgameMenuSettingsGraphicStartMinimumSavingTime = 1.0;

constexpr int32_t kStateOutgameMenuSettingsGraphicStartMenuValidate = 52;
constexpr int32_t kStateOutgameMenuSettingsGraphicStartMenuCancel = 53;
constexpr int32_t kStateOutgameMenuSettingsGraphicStartMenuFocusLeft = 56;
constexpr int32_t kStateOutgameMenuSettingsGraphicStartMenuFocusRight = 57;
constexpr int32_t kStateOutgameMenuSettingsGraphicStartMenuSettingsReset = 105;
constexpr int32_t kStateOutgameMenuSettingsGraphicStartMenuStart = 110;
constexpr int32_t kStateOutgameMenuSettingsGraphicStartMenuBack = 111;

Zendel::zdiInputService* stateOutgameMenuSettingsGraphicStartInput()
{
    return Zendel::zdiHostService(&Zendel::zdiZendelInterface::getInputService);
}

// With no input service a command counts as not pressed.
bool pressed(int32_t command)
{
    Zendel::zdiInputService* service = stateOutgameMenuSettingsGraphicStartInput();
    return service && service->isKeyPressed(command);
}

Zendel::zdiAsyncService* stateOutgameMenuSettingsGraphicStartAsyncService()
{
    return Zendel::zdiHostService(&Zendel::zdiZendelInterface::getAsyncService);
}
} // namespace

// m_brightnessFraction is declared ahead of m_row, so it already holds 1.0 when the option
// receives its address.
puiStateOutgameMenuSettingsGraphicStart::puiStateOutgameMenuSettingsGraphicStart()
    : puiState("puiStateOutgameMenuSettingsGraphicStart", kId),
      m_row(CommonCore::create<puiPercentageOption>("PlayGUI\\puiStateOutgameMenuSettingsGraphicStart",
                                                    kStateOutgameMenuSettingsGraphicStartOptionLine,
                                                    &m_brightnessFraction),
            "#GUI_OUTGAME_MENU_SETTINGS_BRIGHTNESS_DESC")
{
}

// Finds the row's control again by name and rebinds it once the screen has opened, instead of
// relying on the handle taken in load.
void puiStateOutgameMenuSettingsGraphicStart::bindRow()
{
    Zendel::zdiGuiService* service = guiGuiService();
    if (!service || !m_scene)
        return;
    m_row.setHandle(service->findControlDeep("but_outgame_menu_settings_slot0", m_scene));
    m_row.bindControls();
}

void puiStateOutgameMenuSettingsGraphicStart::load()
{
    Zendel::zdiGuiService* service = loadOwnScene(kSceneFile);
    if (!service)
        return;
    m_row.setHandle(service->findControlDeep("but_outgame_menu_settings_slot0", m_scene));
    if (m_row.getHandle())
    {
        m_row.setVisible(true);
        m_row.setEnabled(true);
        m_row.setTextWide(u"");
        m_row.setFocused(true);
    }
    // Hides the screen after loading; it stays hidden until startOpen shows it.
    resetScreen();
    m_row.bindControls();
    m_row.registerControls(this);
    guiState::load();
    // Registered with kValidate, the one id that onControlActivated accepts.
    registerControlByName("but_outgame_menu_button_validate",
                          service->findControlDeep("grp_outgame_menu_settings_controls_pc", m_scene), kValidate);
}

// Fills the slider from the stored gamma before the row is reloaded, so the row is refreshed from
// the new fraction. A stored gamma of 1.0 gives (1.0 - 0.7) / 0.6 = 0.5, the middle of the slider.
// Without a manager the local copy keeps its earlier values and the first-start flag is not
// touched.
void puiStateOutgameMenuSettingsGraphicStart::startOpen()
{
    pgmGameSettingsManager* manager = pgmGameSettingsManager::getInstance();
    if (manager)
        m_settings = manager->getSettings().getGraphicSettings();
    m_brightnessFraction = puiStateOutgameMenuSettingsBrightness::fractionFromGamma(m_settings.gamma);
    m_row.reload();
    setVisible(true);
    if (Zendel::zdiGuiService* service = guiGuiService())
        service->playAnimation(m_scene, "Open", 1.0f);
    // Shown once: the next start goes straight to the main menu.
    if (manager)
        manager->getSettings().firstStart = 0;
    // The flag cleared above lives in the manager's record in memory. It reaches the profile when
    // onControlActivated writes that same record.
    m_step = Editing;
    m_savingBoxId = 0;
    m_errorBoxId = 0;
    guiState::startOpen();
}

// Moves on at once, without waiting for the Open animation; closing, by contrast, waits for its
// animation.
void puiStateOutgameMenuSettingsGraphicStart::updateOpening(const gcoFrameData*) { nextTransitionPhase(); }

void puiStateOutgameMenuSettingsGraphicStart::onOpened()
{
    puiState::onOpened();
    bindRow();
}

// Shows the brightness on the host without telling the manager, which receives the settings only
// on validation.
void puiStateOutgameMenuSettingsGraphicStart::preview()
{
    m_settings.gamma = puiStateOutgameMenuSettingsBrightness::gammaFromFraction(m_brightnessFraction);
    if (Zendel::zdiGraphicSettingsService* service =
            Zendel::zdiHostService(&Zendel::zdiZendelInterface::getGraphicSettingsService))
        service->previewSettings(m_settings);
}

void puiStateOutgameMenuSettingsGraphicStart::onInput(const gcoFrameData*)
{
    // Back and reset mean nothing here, and are not left for other screens.
    if (Zendel::zdiInputService* service = stateOutgameMenuSettingsGraphicStartInput())
        for (int32_t command :
             {kStateOutgameMenuSettingsGraphicStartMenuCancel, kStateOutgameMenuSettingsGraphicStartMenuBack,
              kStateOutgameMenuSettingsGraphicStartMenuSettingsReset})
            service->setKeyState(command, false);
    // Placed after the key clearing above, so back and reset are swallowed while saving or leaving
    // too.
    if (m_step != Editing)
        return;
    // One action is taken per call, and validating wins over moving the slider. Both commands
    // follow the same path as the button.
    if (pressed(kStateOutgameMenuSettingsGraphicStartMenuValidate) ||
        pressed(kStateOutgameMenuSettingsGraphicStartMenuStart))
        onControlActivated(kValidate);
    else if (pressed(kStateOutgameMenuSettingsGraphicStartMenuFocusLeft))
    {
        m_row.decrease();
        preview();
    }
    else if (pressed(kStateOutgameMenuSettingsGraphicStartMenuFocusRight))
    {
        m_row.increase();
        preview();
    }
}

void puiStateOutgameMenuSettingsGraphicStart::onControlEvent(Zendel::zdiGuiHandle control,
                                                             const Zendel::zdiGuiControlEvent* event, int32_t extra)
{
    // The step is tested first, so the row does not see events once saving has begun and the saved
    // gamma cannot drift from the slider. The event goes on to guiState in either case.
    if (m_step == Editing && m_row.isEnabled() && m_row.onRowEvent(control, event, extra))
        preview();
    guiState::onControlEvent(control, event, extra);
}

// Opens the box at most once and notes when, for the minimum display time checked in updateOpen. A
// host without a clock gives 0.0, so a frame time above 1.0 already satisfies that minimum.
void puiStateOutgameMenuSettingsGraphicStart::showSavingBox()
{
    puiStateTop* top = puiStateTop::getInstance();
    if (!top || m_savingBoxId != 0)
        return;
    m_savingBoxId = top->showSimpleMessageBox(kStateOutgameMenuSettingsGraphicStartLayoutProcessing, "#GUI_TERM_SAVING",
                                              kId, nullptr);
    Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface();
    const double* now = host ? host->getTime() : nullptr;
    m_savingShownTime = now ? *now : 0.0;
}

// Reads m_saveResult, which must be set beforehand: 1 gives the canceled text, and other values,
// such as the -1 of a save that never started, give the unreachable text. If no box could be
// opened the id stays 0 and updateOpen tries again.
void puiStateOutgameMenuSettingsGraphicStart::showErrorBox()
{
    puiStateTop* top = puiStateTop::getInstance();
    if (!top || m_errorBoxId != 0)
        return;
    m_errorBoxId = top->showSimpleMessageBox(kStateOutgameMenuSettingsGraphicStartLayoutOkOnly,
                                             m_saveResult == kStateOutgameMenuSettingsGraphicStartSaveCanceledResult
                                                 ? "#GUI_OUTGAME_MENU_SETTINGS_SAVE_CANCELED"
                                                 : "#GUI_OUTGAME_MENU_SETTINGS_PROFILE_UNREACHABLE",
                                             kId, nullptr);
}

void puiStateOutgameMenuSettingsGraphicStart::onControlActivated(int32_t controlId)
{
    // The step test makes a second press during the save do nothing, so two saves cannot overlap.
    if (controlId != kValidate || m_step != Editing)
        return;
    guiSoundCue("ui_outgame_valid", "bk_ui.pgz").play(0);
    m_settings.gamma = puiStateOutgameMenuSettingsBrightness::gammaFromFraction(m_brightnessFraction);
    Zendel::zdiPlatformService* platform = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getPlatformService);
    Zendel::zdiSaveService* saves = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSaveService);
    pgmGameSettingsManager* manager = pgmGameSettingsManager::getInstance();
    // The manager must take the settings before its record is written below, or the profile would
    // be saved with the old gamma.
    if (manager)
        manager->applyGraphicSettings(m_settings);
    // Stays at this value if a service or the manager is missing. The step still becomes Saving,
    // and updateOpen then reports the failure, so there is a single error path.
    m_saveOperation = Zendel::kNoAsyncHandle;
    if (platform && manager && saves)
    {
        const Zendel::zdiUserId user = platform->getCurrentUser();
        platform->writeProfileData(user, &manager->getSettings(), pgmGameSettingsRecord::kSize);
        m_saveOperation = saves->saveProfile(user);
    }
    showSavingBox();
    m_step = Saving;
}

void puiStateOutgameMenuSettingsGraphicStart::updateOpen(const gcoFrameData* frame)
{
    m_settings.gamma = puiStateOutgameMenuSettingsBrightness::gammaFromFraction(m_brightnessFraction);
    if (m_step == Saving)
    {
        Zendel::zdiAsyncService* async = stateOutgameMenuSettingsGraphicStartAsyncService();
        // False when no operation was started or the async service is gone. The result is then -1
        // and the error branch runs without polling.
        const bool started = m_saveOperation != Zendel::kNoAsyncHandle && async;
        if (started && !async->isDone(m_saveOperation))
        {
            puiState::updateOpen(frame);
            return;
        }
        const int32_t result = started ? async->getResult(m_saveOperation) : -1;
        if (result == 0)
        {
            // A fast save still keeps its box up for a moment: shown at 12.0 and finished at 12.3,
            // it closes on the first frame past 13.0. Until then the handle is kept, because the
            // result is asked for again on the next call. A null frame just prolongs the wait.
            if (frame && frame->time - m_savingShownTime > kStateOutgameMenuSettingsGraphicStartMinimumSavingTime)
            {
                if (puiStateTop* top = puiStateTop::getInstance(); top && m_savingBoxId != 0)
                    top->closeWaitMessageBox(m_savingBoxId);
                m_savingBoxId = 0;
                m_step = Leaving;
                async->release(m_saveOperation);
                m_saveOperation = Zendel::kNoAsyncHandle;
            }
        }
        else
        {
            // Does nothing if the saving box is already up. That box stays open behind the error
            // until onMessage closes it.
            showSavingBox();
            // Stored before showErrorBox, which chooses its text from it, and before the handle is
            // released.
            m_saveResult = result;
            showErrorBox();
            m_step = ErrorShown;
            if (started)
                async->release(m_saveOperation);
            m_saveOperation = Zendel::kNoAsyncHandle;
        }
    }
    else if (m_step == ErrorShown && m_errorBoxId == 0)
        // No message box was free: asked again until one is.
        showErrorBox();
    else if (m_step == Leaving)
    {
        // Posted on each update spent in this step, so a pool that is absent on one frame is
        // simply tried on the next.
        if (guiMessagesPool* pool = guiMessagesPool::getInstance())
            pool->postMessage(puiStateTop::kId, kStateOutgameMenuSettingsGraphicStartSwitchScreen,
                              kStateOutgameMenuSettingsGraphicStartMainMenu, 0, 0);
    }
    puiState::updateOpen(frame);
}

void puiStateOutgameMenuSettingsGraphicStart::onMessage(const guiMessage& message)
{
    puiState::onMessage(message);
    // Answers count only while the error is shown. Which button was chosen is not looked at, since
    // the box only offers OK.
    if (message.kind != kStateOutgameMenuSettingsGraphicStartMessageBoxAnswer || m_step != ErrorShown)
        return;
    // An answer meant for another box is ignored while the error box has an id.
    if (m_errorBoxId != 0 && message.param3 != m_errorBoxId)
        return;
    m_errorBoxId = 0;
    // The save is not tried again: the player goes on to the main menu with the new settings held
    // by the manager.
    m_step = Leaving;
    if (m_savingBoxId != 0)
        if (puiStateTop* top = puiStateTop::getInstance())
            top->closeWaitMessageBox(m_savingBoxId);
    m_savingBoxId = 0;
}

void puiStateOutgameMenuSettingsGraphicStart::startClose()
{
    puiState::startClose();
    if (Zendel::zdiGuiService* service = guiGuiService(); service && m_scene)
        service->playAnimation(m_scene, "Close", 1.0f);
}

// Waits for the scene to be idle, so the Close animation started in startClose can finish before
// onClosed hides the screen.
void puiStateOutgameMenuSettingsGraphicStart::updateClosing(const gcoFrameData*) { advanceWhenSceneIdle(); }

void puiStateOutgameMenuSettingsGraphicStart::onClosed()
{
    puiState::onClosed();
    resetScreen();
}

// Only hides the screen. The step, the fraction and the box ids are left for startOpen to set.
void puiStateOutgameMenuSettingsGraphicStart::resetScreen() { setVisible(false); }
} // namespace ZendelGame
