/*
 * Shows a message box in one of several button layouts and posts the user's answer to the state
 * that asked for it. A box is first prepared by fill, which sets the texts, grows the box to fit
 * and raises m_pendingShow; the first open update then shows it and takes a menu pause. Clicks,
 * commands, the countdown and a close message all end in answer, which posts the result and
 * requests the close. Once closed, the box gives back the pause and restores the geometry saved by
 * fill, so that the next fill starts from the original size.
 */
#include "Play/PlayGUI/puiStateMessageBox.h"

#include "Game/GameCore/gcoLocalizedText.h"
#include "Game/GameGUI/guiGuiService.h"
#include "Game/GameGUI/guiMessagesPool.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGUI/puiCommandInput.h"
#include "Play/PlayGUI/puiMessageBoxDesc.h"
#include "Play/PlayGUI/puiStateTop.h"

#include <cstdio>

namespace ZendelGame
{
gcoGameObjectDefinition puiStateMessageBox::s_classDefinition;
const char* puiStateMessageBox::getRegisteredName() { return "puiStateMessageBox"; }
[[maybe_unused]] static const bool s_registeredPuiStateMessageBox = puiStateMessageBox::s_classDefinition.initAbstract(
    &puiState::s_classDefinition, sizeof(puiStateMessageBox), &puiStateMessageBox::getRegisteredName);

namespace
{
// The second message parameter is always 0 here; without a pool the message is dropped silently.
void stateMessageBoxPost(int32_t target, int32_t kind, intptr_t param1, intptr_t param3)
{
    if (guiMessagesPool* pool = guiMessagesPool::getInstance())
        pool->postMessage(target, kind, param1, 0, param3);
}

constexpr int32_t kStateMessageBoxMenuValidate = 52;
constexpr int32_t kStateMessageBoxMenuCancel = 53;
constexpr int32_t kStateMessageBoxMenuStart = 110;
constexpr int32_t kStateMessageBoxMenuBack = 111;
constexpr int32_t kMessageBoxX = 135;
constexpr int32_t kMessageBoxY = 136;
// This 34 is a state id used as a target, while the 34 of kStateMessageBoxOpenBookInventory below
// is a message kind sent to state 46.
constexpr int32_t kQuickInfos = 34;
constexpr int32_t kHoldQuickInfos = 94;
constexpr int32_t kResumeQuickInfos = 95;
constexpr int32_t kStateMessageBoxInGameRoot = 36;
constexpr int32_t kStateMessageBoxBook = 46;
constexpr int32_t kStateMessageBoxOpenBookInventory = 34;
constexpr int32_t kStateMessageBoxSwitchScreen = 9;
constexpr float kStateMessageBoxLineStep = 30.0f;
constexpr double kCountdownSeconds = 15.0;
constexpr double kNetworkDelay = 0.8;
constexpr double kProcessingDelay = 5.0;

// These values serve both as control ids of the buttons and as the result posted to the asker, so
// onControlActivated can hand its id straight to answer. Changing one changes what the receivers
// of the answer get.
enum Answer : int32_t
{
    kClosed = 0,
    kOk = 1,
    kCancel = 2,
    kYes = 3,
    kNo = 4,
    kInventory = 6,
};

struct StateMessageBoxButton
{
    const char* name;
    int32_t answer;
};
constexpr StateMessageBoxButton kOkButton{"but_message_box_button_ok", kOk};
constexpr StateMessageBoxButton kCancelButton{"but_message_box_button_cancel", kCancel};
constexpr StateMessageBoxButton kYesButton{"but_message_box_button_yes", kYes};
constexpr StateMessageBoxButton kNoButton{"but_message_box_button_no", kNo};
constexpr StateMessageBoxButton kInventoryButton{"but_message_box_button_inventory", kInventory};

struct Layout
{
    const char* group;
    StateMessageBoxButton buttons[3];
    int32_t buttonCount;
};

// By layout number - 1; 7 and 8 are not used, 11 and 12 show the groups of 10 and 9.
const Layout kLayouts[puiStateMessageBox::kLayoutCount] = {
    {"scn_message_box_controls_ok_only", {kOkButton}, 1},
    {"scn_message_box_controls_ok_cancel", {kOkButton, kCancelButton}, 2},
    {"scn_message_box_controls_ok_cancel_countdown", {kOkButton, kCancelButton}, 2},
    {"scn_message_box_controls_ok_inventory", {kOkButton, kInventoryButton}, 2},
    {"scn_message_box_controls_yes_no_cancel", {kYesButton, kNoButton, kCancelButton}, 3},
    {"scn_message_box_controls_yes_no", {kYesButton, kNoButton}, 2},
    {nullptr, {}, 0},
    {nullptr, {}, 0},
    {"scn_message_box_controls_processing", {}, 0},
    {"scn_message_box_controls_network_connection", {}, 0},
    {"scn_message_box_controls_network_connection", {}, 0},
    {"scn_message_box_controls_processing", {}, 0},
};

// Both fill and elapsed read this clock. With no host it stays at 0, so neither the countdown nor
// the delays run out.
double stateMessageBoxHostTime()
{
    Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface();
    const double* time = host ? host->getTime() : nullptr;
    return time ? *time : 0.0;
}

// Reaches the control and its direct children only; anything deeper keeps its own visibility flag.
void showTree(Zendel::zdiGuiService& service, Zendel::zdiGuiHandle control, bool visible)
{
    service.setVisible(control, visible);
    for (Zendel::zdiGuiHandle child = service.firstChild(control); child; child = service.nextChild(child))
        service.setVisible(child, visible);
}
} // namespace

// The display order grows with the id, so boxes with different ids get different orders: id 5
// would give 105.
puiStateMessageBox::puiStateMessageBox(int32_t id) : puiState("puiStateMessageBox", id), m_displayOrder(100 + id) {}

void puiStateMessageBox::load()
{
    // Every layout's buttons fit the room kept here.
    m_focus.reserve(kButtonRoom);
    Zendel::zdiGuiService* service = loadOwnScene(kSceneFile);
    if (!service)
        return;
    m_titleLabel.setHandle(service->findControlDeep("lab_message_box_title", m_scene));
    m_textLabel.setHandle(service->findControlDeep("lab_message_box_text", m_scene));
    m_box.setHandle(service->findControlDeep("scn_box", m_scene));
    m_linesGroup.setHandle(service->findControlDeep("scn_labels_lines", m_scene));
    for (int32_t i = 0; i < 10; ++i)
    {
        char name[64];
        std::snprintf(name, sizeof(name), "lab_message_box_line%d", i);
        m_lineLabels[i].setHandle(service->findControl(name, m_linesGroup.getHandle()));
    }
    // The buttons are registered controls of the box (their clicks answer);
    // the list only keeps the focus among the buttons shown.
    setFocusController(&m_focus);
    m_focus.setOwner(nullptr);
    m_focus.setActivateOnClick(false);
    m_focus.setWrap(true);
    for (int32_t i = 0; i < kLayoutCount; ++i)
    {
        if (!kLayouts[i].group)
            continue;
        const Zendel::zdiGuiHandle group = service->findControlDeep(kLayouts[i].group, m_scene);
        m_layoutGroups[i].setHandle(group);
        // Only the first six layouts have buttons to register; the later ones just need their
        // group handle.
        if (i >= 6)
            continue;
        // Button names repeat between layouts, so each is looked up inside its own layout's group
        // rather than in the whole scene.
        const Zendel::zdiGuiHandle buttons = service->findControl("scn_buttons_pc", group);
        for (int32_t b = 0; b < kLayouts[i].buttonCount; ++b)
            registerControlByName(kLayouts[i].buttons[b].name, buttons, kLayouts[i].buttons[b].answer);
    }
    // Indices 8 and 9 are layouts 9 and 10. Layouts 12 and 11 show the same groups and therefore
    // share these two animations.
    m_processingAnimation =
        service->getContentControl(service->findControl("ctrl_grim_processing", m_layoutGroups[8].getHandle()));
    m_networkAnimation =
        service->getContentControl(service->findControl("ctrl_grim_network", m_layoutGroups[9].getHandle()));
    resetScreen();
    guiState::load();
}

void puiStateMessageBox::resetScreen() { setSceneInt(false); }

// An empty text also hides the label, so a line left over from an earlier box cannot show through.
void puiStateMessageBox::setLabel(guiControlItem& label, const puiMessageBoxText& text)
{
    if (text.isEmpty())
    {
        label.setText("#EMPTY", 0);
        label.setVisible(false);
        return;
    }
    label.setVisible(true);
    if (text.isWide)
        label.setTextWide(text.wide());
    else
        label.setText(text.key, 0);
}

// Needs the box at its original geometry: a second fill before onClosed would save the already
// grown size as the one to restore. Nothing appears yet, as the showing is left to the next
// updateOpen.
void puiStateMessageBox::fill(int32_t layout, const puiMessageBoxDesc& description, int32_t replyTarget)
{
    Zendel::zdiGuiService* service = guiGuiService();
    m_layout = layout;
    m_replyTarget = replyTarget;
    m_openTime = static_cast<float>(stateMessageBoxHostTime());
    m_filled = true;
    if (!service)
        return;
    // The geometry has to be saved before the first move or growth below, because onClosed puts
    // back exactly these values.
    service->getSize(m_box.getHandle(), m_savedBoxSize);
    service->getPosition(m_box.getHandle(), m_savedBoxPosition);
    service->getPosition(m_linesGroup.getHandle(), m_savedLinesPosition);
    // Layout 9 has no buttons, and with this flag answer neither posts nor closes, so such a box
    // has to be closed by other means.
    m_unanswerable = layout == 9;

    setLabel(m_titleLabel, description.title);
    setLabel(m_textLabel, description.text);
    // Measured after setLabel, since the line count depends on the text just set. Three lines of
    // height 20 give 65, by which the lines group is shifted and the box made taller.
    const float textHeight = static_cast<float>(service->getTextLineCount(m_textLabel.getHandle())) *
                                 service->getTextLineHeight(m_textLabel.getHandle(), 0) +
                             5.0f;
    m_linesGroup.moveBy(0.0f, textHeight, 0.0f);
    m_box.growSize(description.extraWidth, textHeight);

    int32_t lines = 0;
    for (int32_t i = 0; i < puiMessageBoxDesc::kLineCount; ++i)
    {
        guiControlItem secondary(service->findControl("lab_secondary_text", m_lineLabels[i].getContentControl()));
        const puiMessageBoxText& main = description.lines[2 * i];
        const puiMessageBoxText& second = description.lines[2 * i + 1];
        setLabel(m_lineLabels[i], main);
        setLabel(secondary, second);
        // A pair counts as one line when either of its two texts is set.
        if (!main.isEmpty() || !second.isEmpty())
            ++lines;
    }
    if (lines > 0)
    {
        // Four used lines add 120 to the height and shift the box by -60, half the growth. With an
        // extra width of -50 the horizontal shift is +25, which offsets the narrowing. Without
        // lines the box is not shifted at all.
        const float grow = kStateMessageBoxLineStep * static_cast<float>(lines);
        m_box.growSize(0.0f, grow);
        m_box.moveBy(-0.5f * description.extraWidth, -0.5f * grow, 0.0f);
    }
    m_validateSound = description.validateSound;
    m_backSound = description.backSound;
    showLayout();
    m_pendingShow = true;
}

void puiStateMessageBox::showLayout()
{
    Zendel::zdiGuiService* service = guiGuiService();
    if (!service)
        return;
    // All groups are hidden before one is shown. The order matters because layouts 9 and 12, and
    // likewise 10 and 11, share a group: hiding one later would hide the other.
    for (guiControlItem& group : m_layoutGroups)
        if (group.isValid())
        {
            group.setVisible(false);
            showTree(*service, service->findControl("scn_buttons_plat", group.getHandle()), false);
        }
    m_focus.clear();
    // A layout number out of range, or one without a group such as 7 or 8, leaves every group
    // hidden and the focus list empty.
    if (m_layout < 1 || m_layout > kLayoutCount || !m_layoutGroups[m_layout - 1].isValid())
        return;
    const Zendel::zdiGuiHandle group = m_layoutGroups[m_layout - 1].getHandle();
    service->setVisible(group, true);
    showTree(*service, service->findControl("scn_buttons_plat", group), true);
    if (m_layout == 9)
        m_box.growSize(0.0f, 10.0f);
    else if (m_layout == 10 || m_layout == 11)
        m_box.growSize(0.0f, 50.0f);

    const Layout& layout = kLayouts[m_layout - 1];
    const Zendel::zdiGuiHandle buttons = service->findControl("scn_buttons_pc", group);
    // The focus list is rebuilt for each box with the same ids as the registered buttons, and laid
    // out as a single row by using the button count as the number of columns.
    for (int32_t b = 0; b < layout.buttonCount; ++b)
        m_focus.addItem(guiControlItem(service->findControl(layout.buttons[b].name, buttons)),
                        layout.buttons[b].answer);
    m_focus.setActive(true, true);
    m_focus.setColumns(layout.buttonCount);
    m_focus.focusFirstVisibleEnabled();
}

// The asker learns which box replied from the box's id in the third parameter.
void puiStateMessageBox::answer(int32_t result)
{
    if (m_unanswerable)
        return;
    stateMessageBoxPost(m_replyTarget, kAnswerKind, result, getId());
    requestClose();
    // The asker still gets its answer first; then the in-game root is told to switch to the book,
    // and only after that is the book told to open its inventory.
    if (result == kInventory)
    {
        stateMessageBoxPost(kStateMessageBoxInGameRoot, kStateMessageBoxSwitchScreen, kStateMessageBoxBook, 0);
        stateMessageBoxPost(kStateMessageBoxBook, kStateMessageBoxOpenBookInventory, 0, 0);
    }
}

void puiStateMessageBox::onMessage(const guiMessage& message)
{
    puiState::onMessage(message);
    if (message.kind == kCloseKind)
    {
        // The close message answers with 0, which matches no button, so the asker can tell it from
        // a choice. The resume that follows is the counterpart of the hold posted in updateOpen,
        // and is sent whether or not a hold took place.
        answer(kClosed);
        stateMessageBoxPost(kQuickInfos, kResumeQuickInfos, 0, 0);
    }
}

// The inventory button plays no sound here.
void puiStateMessageBox::onControlActivated(int32_t controlId)
{
    if (controlId == kOk || controlId == kYes)
        m_validateSound.play(0);
    else if (controlId == kCancel || controlId == kNo)
        m_backSound.play(0);
    answer(controlId);
}

void puiStateMessageBox::startOpen()
{
    m_focus.focusFirstVisibleEnabled();
    guiState::startOpen();
}

// Opening ends at its first update; the "Open" animation is played later by reveal, when the state
// is already open.
void puiStateMessageBox::updateOpening(const gcoFrameData*) { nextTransitionPhase(); }

void puiStateMessageBox::onOpened() {}

double puiStateMessageBox::elapsed() const { return stateMessageBoxHostTime() - static_cast<double>(m_openTime); }

void puiStateMessageBox::reveal()
{
    setSceneInt(true);
    if (Zendel::zdiGuiService* service = guiGuiService())
        service->playAnimation(m_scene, "Open", 1.0f);
}

void puiStateMessageBox::updateOpen(const gcoFrameData* frame)
{
    Zendel::zdiGuiService* service = guiGuiService();
    // Runs once per fill, and returns so that the countdown and waiting animation start with the
    // next update. If the tutorial is open, it is notified and the quick infos are held before the
    // box comes up.
    if (m_pendingShow)
    {
        guiStateTop* top = guiStateTop::getInstance();
        guiState* tutorial = top ? top->findChildById(puiState::kTutorialManager) : nullptr;
        if (tutorial && tutorial->isOpen())
        {
            if (guiMessagesPool* pool = guiMessagesPool::getInstance())
                pool->sendMessage(puiState::kTutorialManager, puiState::kBoxScreenClosed, 0, 0, 0);
            stateMessageBoxPost(kQuickInfos, kHoldQuickInfos, 0, 0);
        }
        if (service)
            service->setDisplayOrder(m_scene, m_displayOrder);
        // Layout 0 closes at once without being revealed. Layouts 11 and 12 stay hidden for now
        // and are revealed further down if the wait lasts long enough.
        if (m_layout == 0)
            requestClose();
        else if (m_layout != 11 && m_layout != 12)
            reveal();
        m_pendingShow = false;
        setVisible(true);
        // Taken even for the boxes that stay hidden; onClosed gives it back once m_pendingShow is
        // false, so the two calls balance.
        if (puiStateTop* top2 = puiStateTop::getInstance())
            top2->requestMenuPause(true, true, 0);
        return;
    }
    puiState::updateOpen(frame);
    if (!service)
        return;
    if (m_layout == 3)
    {
        // The cast drops the fraction: after 0.5 seconds 14 is shown, and after 14.1 seconds the
        // value is 0, which cancels the box. The last number seen is therefore 1.
        const int32_t remaining = static_cast<int32_t>(kCountdownSeconds - elapsed());
        if (remaining < 1)
        {
            answer(kCancel);
            return;
        }
        CommonCore::zdUniString text;
        CommonCore::zdUniString part;
        gcoGetLocalizedText("#GUI_OUTGAME_MENU_SETTINGS_GRAPHIC_COUNTDOWN_BEFORE_SECONDS", part);
        text.append(part);
        text.appendChar(u' ');
        text.appendInt(remaining);
        text.appendChar(u' ');
        gcoGetLocalizedText("#GUI_OUTGAME_MENU_SETTINGS_GRAPHIC_COUNTDOWN_AFTER_SECONDS", part);
        text.append(part);
        m_textLabel.setTextWide(text.c_str());
    }
    // Time counts from fill: a network wait shows after 0.8 seconds and a processing wait after 5,
    // so shorter ones never flash a box. The visibility test keeps reveal from restarting the
    // "Open" animation at every update.
    if ((m_layout == 11 && elapsed() > kNetworkDelay) || (m_layout == 12 && elapsed() > kProcessingDelay))
        if (!service->isVisible(m_scene))
            reveal();
    const Zendel::zdiGuiHandle waiting = m_layout == 10 || m_layout == 11  ? m_networkAnimation
                                         : m_layout == 9 || m_layout == 12 ? m_processingAnimation
                                                                           : 0;
    // Waits for the box's own animation to finish, then starts the waiting one again whenever it
    // has run out, which makes it loop.
    if (waiting && !service->isAnimationPlaying(m_scene) && !service->isAnimationPlaying(waiting))
        service->playAnimation(waiting, "Start_Loading", 1.0f);
}

// Input is ignored until the box has been shown, so a press made before that cannot answer it. The
// focus list comes first, and the commands below are tried only when it has not used the input.
void puiStateMessageBox::onInput(const gcoFrameData* frame)
{
    if (m_pendingShow)
        return;
    int32_t command = 0;
    if (m_focus.handleInput(frame, command))
        return;
    const bool pad = guiGuiService() && guiGuiService()->getInputDevice() == 1;
    if (puiIsCommandPressed(kStateMessageBoxMenuValidate) || puiIsCommandPressed(kStateMessageBoxMenuStart))
    {
        if (m_layout >= 1 && m_layout <= 4)
        {
            m_validateSound.play(0);
            answer(kOk);
        }
        else if (m_layout == 5 || m_layout == 6)
        {
            m_validateSound.play(0);
            answer(kYes);
        }
    }
    else if (puiIsCommandPressed(kStateMessageBoxMenuCancel) || puiIsCommandPressed(kStateMessageBoxMenuBack))
    {
        // Back picks the mildest button the layout has: Cancel for 2 and 3, No for 5 and 6, and OK
        // for 1, which has nothing else. Layout 4 also takes it as OK, except on input device 1,
        // where back does nothing.
        if (m_layout == 2 || m_layout == 3)
        {
            m_backSound.play(0);
            answer(kCancel);
        }
        else if (m_layout == 1 || (m_layout == 4 && !pad))
        {
            m_backSound.play(0);
            answer(kOk);
        }
        else if (m_layout == 5 || m_layout == 6)
        {
            m_backSound.play(0);
            // In layout 5 back already means No, so Cancel has its own command, tested further
            // down.
            answer(kNo);
        }
        else if (m_layout == 10 || (m_layout == 11 && elapsed() > kNetworkDelay))
        {
            m_backSound.play(0);
            // Posts a request without calling answer, so the box stays open and the asker decides
            // what happens. Layout 11 accepts it only once its delay has passed, when the box can
            // be seen.
            stateMessageBoxPost(m_replyTarget, kNetworkBackKind, kStateMessageBoxMenuCancel, getId());
        }
    }
    else if (puiIsCommandPressed(kMessageBoxY))
    {
        if (m_layout == 5)
        {
            m_backSound.play(0);
            answer(kCancel);
        }
    }
    else if (puiIsCommandPressed(kMessageBoxX) && m_layout == 4)
        answer(kInventory);
}

void puiStateMessageBox::startClose()
{
    puiState::startClose();
    Zendel::zdiGuiService* service = guiGuiService();
    // A delayed box that was never revealed skips the "Close" animation, which would otherwise
    // play on a hidden scene.
    if (service && !((m_layout == 11 || m_layout == 12) && !service->isVisible(m_scene)))
        service->playAnimation(m_scene, "Close", 1.0f);
    setVisible(false);
}

void puiStateMessageBox::updateClosing(const gcoFrameData*)
{
    Zendel::zdiGuiService* service = guiGuiService();
    // Holds the closing phase until the animation is over. A box still waiting to be shown has
    // nothing to play out and moves on at once.
    if (!m_pendingShow && service && service->isAnimationPlaying(m_scene))
        return;
    nextTransitionPhase();
}

void puiStateMessageBox::onClosed()
{
    puiState::onClosed();
    resetScreen();
    // With m_pendingShow still set, the first open update has not run for this fill, so no pause
    // was taken for it and none is returned.
    if (!m_pendingShow)
        if (puiStateTop* top = puiStateTop::getInstance())
            top->requestMenuPause(false, true, 0);
    // Guards the restore: without a fill since the last close, there is no newly saved geometry to
    // put back.
    if (!m_filled)
        return;
    m_filled = false;
    m_linesGroup.setPosition(m_savedLinesPosition);
    m_box.setPosition(m_savedBoxPosition);
    m_box.setSize(m_savedBoxSize[0], m_savedBoxSize[1]);
}
} // namespace ZendelGame
