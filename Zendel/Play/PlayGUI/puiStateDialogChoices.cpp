/*
 * Turns the children of a dialogue line into a short list of buttons and reports the one picked.
 * setWalker has to supply walker and line before each opening that follows a resetScreen, which
 * clears both. startOpen then has refresh lay out the slots, or ask to close when the line has no
 * children. Focus with the validate command and control events both end in onControlActivated,
 * which sends the child's index, not the slot's. onOpened takes the pointer and the camera mode,
 * and onClosed gives them back.
 */
#include "Play/PlayGUI/puiStateDialogChoices.h"

#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameCore/gcoLocalizedText.h"
#include "Game/GameCore/gcoWorldHelpers.h"
#include "Game/GameGUI/guiMessagesPool.h"
#include "Interfaces/zdiCursorService.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayCinematic/pciDialogNodeWalker.h"
#include "Play/PlayGUI/puiCommandInput.h"
#include "Play/PlayGUI/puiComposedText.h"
#include "Play/PlayGUI/puiLocalizeText.h"
#include "Play/PlayGUI/puiStateDialogBase.h"
#include "Play/PlayGUI/puiStateTop.h"
#include "Play/PlayGame/Camera/pgmGAcCamera.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayLibrary/Dialogs/pliDialogNodeText.h"

#include <cstdio>

namespace ZendelGame
{
gcoGameObjectDefinition puiStateDialogChoices::s_classDefinition;
const char* puiStateDialogChoices::getRegisteredName() { return "puiStateChoice"; }
[[maybe_unused]] static const bool s_registeredPuiStateDialogChoices =
    puiStateDialogChoices::s_classDefinition.initAbstract(&puiState::s_classDefinition, sizeof(puiStateDialogChoices),
                                                          &puiStateDialogChoices::getRegisteredName);

namespace
{
constexpr const char* kSceneFile = "gui_ingame_cinematic_dialog.gui";
constexpr int32_t kDialogScreen = 92;
// The pointer is put this far left of the first answer.
constexpr float kCursorOffset = 30.0f;
constexpr int32_t kPointerEnters = 0;
constexpr int32_t kStateDialogChoicesActivationCode = 34;
// Host events of this kind with codes 9 and 10: the input device changed.
constexpr int32_t kStateDialogChoicesDeviceEventKind = 3;

// The answer's text: its localised text up to the first "|", keys inside
// resolved, composed on the stack from the host's text.
void answerText(puiComposedText& out, const pliDialogNodeText* answer)
{
    bool found = false;
    // A missing key is looked up as an empty string. When the host has no text, the output is left
    // untouched.
    const char16_t* text = puiHostText(answer->text.get() ? answer->text.get() : "", found);
    if (!text)
        return;
    uint32_t length = 0;
    // The cut is made on the raw text, before keys are resolved: "Leave|exit" gives a length of 5,
    // and a bar brought in by a resolved key does not shorten the answer.
    while (text[length] && text[length] != u'|')
        ++length;
    puiComposeLocalized(out, text, length);
}
} // namespace

puiStateDialogChoices::puiStateDialogChoices() : puiState("puiStateChoice", kId) {}

void puiStateDialogChoices::load()
{
    m_answerPath.reserve(kPathRoom);
    if (Zendel::zdiGuiService* service = guiGuiService())
    {
        loadOwnSubScene(kSceneFile, "grp_dialog_answer");
        setFocusController(&m_focusList);
        m_focusList.setActive(true, true);
        // Activation by control event is handled in onControlEvent, which calls onControlActivated
        // itself.
        m_focusList.setActivateOnClick(false);
        m_focusList.setFocusSound(guiSoundCue("ui_ingame_dialog_focus"));
        for (int32_t i = 0; i < kSlotCount; ++i)
        {
            char name[32];
            std::snprintf(name, sizeof(name), "btn_dialog_answer_%d", i);
            AnswerSlot& slot = m_answers[i];
            slot.button.setHandle(service->findControlDeep(name, m_scene));
            // The label name is the same for all the buttons, so the search starts at this
            // button's own content.
            slot.label.setHandle(
                service->findControlDeep("lab_main_text", service->getContentControl(slot.button.getHandle())));
            // Focus index, control id and slot index are the same number here. The rest of the
            // class relies on it and uses the first two directly as indexes into m_answers.
            addFocusItem(slot.button, i);
            registerControl(slot.button.getHandle(), i);
        }
        float groupPosition[3] = {};
        service->getPosition(m_scene, groupPosition);
        // Measured before layout resizes and moves the group, since layout uses this edge as its
        // fixed anchor.
        m_bottom = groupPosition[1] + service->getHeight(m_scene);
        if (m_answers[0].button.isValid() && m_answers[1].button.isValid())
        {
            float first[3] = {};
            float second[3] = {};
            service->getPosition(m_answers[0].button.getHandle(), first);
            service->getPosition(m_answers[1].button.getHandle(), second);
            m_lineHeight = m_answers[0].button.getHeight();
            // The spacing is read from the designed positions of the first two buttons: tops at 10
            // and 60 with a height of 40 give a gap of 60 - (10 + 40) = 10. If either button is
            // missing, the defaults from the header stay.
            m_gap = second[1] - (first[1] + m_lineHeight);
        }
    }
    puiState::load();
    resetScreen();
}

void puiStateDialogChoices::onMessage(const guiMessage& message)
{
    puiState::onMessage(message);
    if (message.kind != guiMessageKind::HOST_EVENT || !message.param2)
        return;
    const auto* event = reinterpret_cast<const gcoGameEvent*>(message.param2);
    // The input device changed: the pointer is wanted, or no longer.
    if (event->kind == kStateDialogChoicesDeviceEventKind && (event->code == 9 || event->code == 10))
        placeCursor();
}

int32_t puiStateDialogChoices::layout()
{
    for (AnswerSlot& slot : m_answers)
    {
        slot.used = false;
        slot.answerIndex = -1;
    }
    if (!m_walker || !m_node)
        return 0;
    Zendel::zdiWorld* world = gcoWorldHelpers::getCurrentWorld();
    int32_t kept = 0;
    for (int32_t i = 0; i < m_answerCount && kept < kSlotCount; ++i)
    {
        const pliDialogNodeText* answer = m_walker->getChoiceChild(i);
        if (!answer)
            continue;
        // The answer's path is written into the room kept from the load.
        pciDialogNodeWalker::Path& path = m_answerPath;
        // Starting afresh from the current path keeps the previous child's index out: from {2, 0}
        // the tries are {2, 0, 0}, then {2, 0, 1}.
        path = m_walker->getCurrentPath();
        if (!path.pushBack(i) || !m_walker->isPathValid(world, path))
            continue;
        // A slot is taken only after the checks, so refused children leave no hole. If child 1 of
        // three is refused, slots 0 and 1 hold answer indexes 0 and 2.
        AnswerSlot& slot = m_answers[kept++];
        puiComposedText text;
        answerText(text, answer);
        slot.label.setTextWide(text.shown());
        slot.button.setVisible(true);
        slot.used = true;
        slot.answerIndex = i;
    }
    Zendel::zdiGuiService* service = guiGuiService();
    if (!service)
        return kept;
    // Top-down from one gap below the group's top; the group then grows
    // upwards so that its bottom stays where it was designed.
    float y = m_gap;
    for (AnswerSlot& slot : m_answers)
    {
        if (!slot.used)
        {
            slot.button.setVisible(false);
            continue;
        }
        // The count depends on the text given to the label in the loop above, so the texts must be
        // set first.
        const int32_t lines = service->getTextLineCount(slot.label.getHandle());
        // A count of zero is treated as one line, so a button never shrinks to no height.
        const float height = m_lineHeight * static_cast<float>(lines > 1 ? lines : 1);
        service->setVisual(slot.button.getHandle(), lines >= 2 ? kVisualTwoLines : kVisualOneLine);
        slot.button.setSize(slot.button.getWidth(), height);
        float position[3] = {};
        service->getPosition(slot.button.getHandle(), position);
        // Only the vertical position changes; the other two coordinates are written back as read.
        position[1] = y;
        service->setPosition3(slot.button.getHandle(), position);
        y += height + m_gap;
    }
    // By now y includes the gap below the last button. With a gap of 10 and heights of 40 and 80,
    // the buttons sit at 10 and 60 and the group becomes 150 high.
    service->setSize(m_scene, service->getWidth(m_scene), y);
    float groupPosition[3] = {};
    service->getPosition(m_scene, groupPosition);
    // A bottom edge at 600 and a height of 150 put the group's top at 450.
    groupPosition[1] = m_bottom - y;
    service->setPosition3(m_scene, groupPosition);
    return kept;
}

void puiStateDialogChoices::refresh()
{
    // This counts the line's children before their conditions are tested, so it can be larger than
    // the number of slots used.
    m_answerCount = m_node ? static_cast<int32_t>(m_node->getChildCount()) : 0;
    if (m_answerCount == 0)
    {
        requestClose();
        return;
    }
    // A lone answer is in slot 0, as slots fill from the front, and is selected at once.
    if (layout() == 1)
        select(0);
}

bool puiStateDialogChoices::canSelect(int32_t slot) const
{
    // The range test comes before the array access and also turns away kNoSlot (7) and the -1 of a
    // failed search.
    return slot >= 0 && slot < kSlotCount && m_answers[slot].used && m_answers[slot].button.isValid();
}

void puiStateDialogChoices::select(int32_t slot)
{
    if (!canSelect(slot))
        return;
    m_current = slot;
    m_focusList.moveFocusTo(slot, true);
}

int32_t puiStateDialogChoices::slotOfControl(Zendel::zdiGuiHandle control) const
{
    // The null test matters: a button that was not found could hold a null handle too, and would
    // otherwise match a null control.
    for (int32_t i = 0; i < kSlotCount; ++i)
        if (control && m_answers[i].button.getHandle() == control)
            return i;
    return -1;
}

void puiStateDialogChoices::onControlActivated(int32_t controlId)
{
    if (!canSelect(controlId))
        return;
    select(controlId);
    // The index has to be read before the screen is reset, because resetScreen sets it back to -1.
    if (guiMessagesPool* pool = guiMessagesPool::getInstance())
        pool->sendMessage(kDialogScreen, kAnswerChosen, m_answers[controlId].answerIndex, 0, 0);
    puiPlayUISound("ui_ingame_dialog_valid");
    requestClose();
}

void puiStateDialogChoices::onControlEvent(Zendel::zdiGuiHandle control, const Zendel::zdiGuiControlEvent* event,
                                           int32_t)
{
    const int32_t slot = slotOfControl(control);
    Zendel::zdiGuiService* service = guiGuiService();
    // Events are dropped once the list is closing, so a second click cannot send another answer.
    if (!event || slot < 0 || !service || !service->isVisible(control) || !isMain() || isClosing())
        return;
    if (event->kind == kPointerEnters)
    {
        puiPlayUISound("ui_ingame_dialog_focus");
        select(slot);
    }
    else if ((event->kind == 4 || event->kind == 5) && event->code == kStateDialogChoicesActivationCode)
        onControlActivated(slot);
}

void puiStateDialogChoices::startOpen()
{
    puiState::startOpen();
    refresh();
    m_focusList.resetFocus(false);
    // The list controller may have settled on a slot of its own, so m_current is read back from
    // it.
    const int32_t focused = m_focusList.getFocusIndex();
    if (canSelect(focused))
        m_current = focused;
    // Shown only after refresh, so that the previous line's answers are not seen.
    puiShowDialogScene(m_scene, true);
}

void puiStateDialogChoices::updateOpening(const gcoFrameData*) { nextTransitionPhase(); }

void puiStateDialogChoices::onOpened()
{
    placeCursor();
    setCameraMode(1);
    puiState::onOpened();
}

void puiStateDialogChoices::updateOpen(const gcoFrameData* frame) { puiState::updateOpen(frame); }

void puiStateDialogChoices::updateClosing(const gcoFrameData*) { nextTransitionPhase(); }

void puiStateDialogChoices::onClosed()
{
    releaseCursor();
    setCameraMode(0);
    puiState::onClosed();
    puiShowDialogScene(m_scene, false);
}

void puiStateDialogChoices::onInput(const gcoFrameData* frame)
{
    int32_t command = 0;
    m_focusList.handleInput(frame, command);
    const int32_t focused = m_focusList.getFocusIndex();
    // An unusable focus leaves m_current at the last usable slot, which the validate command then
    // activates.
    if (canSelect(focused))
        m_current = focused;
    if (m_current != kNoSlot && puiIsCommandPressed(kAnswerValidate))
        onControlActivated(m_current);
}

void puiStateDialogChoices::resetScreen()
{
    puiShowDialogScene(m_scene, false);
    m_current = kNoSlot;
    for (AnswerSlot& slot : m_answers)
    {
        slot.used = false;
        slot.answerIndex = -1;
        slot.button.setVisible(false);
    }
    // The next opening needs a new setWalker call; without both pointers refresh or layout finds
    // nothing to offer.
    m_node = nullptr;
    m_walker = nullptr;
}

void puiStateDialogChoices::placeCursor()
{
    Zendel::zdiGuiService* service = guiGuiService();
    // This also serves a device change while the list is up: leaving keyboard and mouse gives the
    // pointer back.
    if (!service || service->getPlatform() != 0 || service->getInputDevice() != 0)
    {
        releaseCursor();
        return;
    }
    if (!m_cursorRequested)
        if (puiStateTop* top = puiStateTop::getInstance())
        {
            // The flag is set only when the top state took the request, so a later call tries
            // again if it was absent.
            top->requestMenuPause(true, true, 0);
            m_cursorRequested = true;
        }
    if (!m_placeCursorOnOpen)
        return;
    // The wish is used up by one placement. Later device changes bring the pointer back without
    // moving it.
    m_placeCursorOnOpen = false;
    for (const AnswerSlot& slot : m_answers)
    {
        if (!slot.used)
            continue;
        float origin[3] = {};
        service->getControlRect(slot.button.getHandle(), origin);
        // A button whose left edge is at 500 puts the pointer at 470, level with its top.
        if (Zendel::zdiCursorService* cursor = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getCursorService))
            cursor->setPosition(origin[0] - kCursorOffset, origin[1]);
        break;
    }
}

void puiStateDialogChoices::releaseCursor()
{
    // Both placeCursor and onClosed come here, and the flag keeps a release from being sent
    // without a request.
    if (!m_cursorRequested)
        return;
    m_cursorRequested = false;
    if (puiStateTop* top = puiStateTop::getInstance())
        top->requestMenuPause(false, true, 0);
}

void puiStateDialogChoices::setCameraMode(int32_t mode)
{
    const pgmGAcGameState* gameState = puiGetGameState();
    if (pgmGAcCamera* camera = gameState ? gameState->getCamera() : nullptr)
        camera->setMode(mode);
}
} // namespace ZendelGame
