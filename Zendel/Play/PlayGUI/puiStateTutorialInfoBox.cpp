/*
 * Runs one tutorial info box from opening to closing, with its scene's animations and a close
 * control that stays locked for a short delay. The opening binds the control and sets
 * m_closeDelay, the open update counts it down, and mouse and keys both end in
 * onControlActivated(), which refuses while the delay runs. The box does not close itself: it
 * posts a request to the manager, and posts again once it is closed. bindCloseButton() hides both
 * controls, so its callers set the visibility afterwards.
 */
#include "Play/PlayGUI/puiStateTutorialInfoBox.h"

#include "Game/GameCore/gcoFrameData.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameGUI/guiGuiService.h"
#include "Game/GameGUI/guiMessagesPool.h"
#include "Play/PlayGUI/puiCommandInput.h"
#include "Play/PlayGUI/puiLocalizeText.h"
#include "Play/PlayGUI/puiStateTop.h"

namespace ZendelGame
{
gcoGameObjectDefinition puiStateTutorialInfoBox::s_classDefinition;
const char* puiStateTutorialInfoBox::getRegisteredName() { return "puiStateTutorialInfoBox"; }
// The flag only serves to run initAbstract() during static initialisation; the definition stands
// above it because statics of one file are built in order of definition.
[[maybe_unused]] static const bool s_registeredPuiStateTutorialInfoBox =
    puiStateTutorialInfoBox::s_classDefinition.initAbstract(&puiStateBoxBase::s_classDefinition,
                                                            sizeof(puiStateTutorialInfoBox),
                                                            &puiStateTutorialInfoBox::getRegisteredName);

namespace
{
constexpr int32_t kStateTutorialInfoBoxMenuValidate = 52;
constexpr int32_t kStateTutorialInfoBoxMenuCancel = 53;
// The box stands a little up and left of where the shared scene draws it.
constexpr float kBoxShiftX = -10.0f;
constexpr float kBoxShiftY = -60.0f;

} // namespace

puiStateTutorialInfoBox::puiStateTutorialInfoBox(const pliInfoMessage* message)
    : puiStateBoxBase(message, "puiStateTutorialInfoBox", kId)
{
}

void puiStateTutorialInfoBox::load()
{
    // The close button bound at each opening.
    reserveControls(1);
    puiStateBoxBase::load();
    Zendel::zdiGuiService* service = guiGuiService();
    if (service && m_scene)
        if (const Zendel::zdiGuiHandle box = service->findControlDeep("scn_tutorial_info_box", m_scene))
        {
            // The shift is relative to where the scene has the box: one at (100, 200) moves to
            // (90, 140), and the third coordinate goes back as it was read.
            float position[3];
            service->getPosition(box, position);
            position[0] += kBoxShiftX;
            position[1] += kBoxShiftY;
            service->setPosition3(box, position);
        }
    setVisible(true);
}

// The close control follows the device: a button to click with the mouse on
// the PC, else a label naming the key.
void puiStateTutorialInfoBox::bindCloseButton()
{
    // Binding happens again at each opening and on some host events, so what the last call
    // registered is removed first.
    clearMenuButtons();
    unregisterControls();
    setFocusController(&m_boxFocusController);
    m_boxFocusController.setWrap(true);
    m_boxFocusController.setEnabledOnly(true);
    m_boxFocusController.setActive(true, true);
    Zendel::zdiGuiService* service = guiGuiService();
    const Zendel::zdiGuiHandle buttons = service ? service->findControlDeep("grp_buttons_plat", m_scene) : 0;
    if (!buttons)
        return;
    const bool mouse = service->getInputDevice() == 0;
    const char* name = puiIsPcMouseMode() ? "but_close" : "lab_close";
    // Both controls are hidden first, so a change of device does not leave the other one on
    // screen; the caller then shows the bound one if the delay allows.
    for (const char* other : {"but_close", "lab_close"})
        service->setVisible(service->findControl(other, buttons), false);
    m_closeButton.setHandle(service->findControl(name, buttons));
    m_closeButton.setText("#GUI_CONTROL_TUTO_CLOSE", 0);
    // For other devices nothing is registered to click, and closing goes through the keys read in
    // onInput().
    if (mouse)
        registerControl(m_closeButton.getHandle(), kClose);
}

void puiStateTutorialInfoBox::onMessage(const guiMessage& message)
{
    // For a host event param2 carries the address of a gcoGameEvent, so zero must be ruled out
    // before the cast.
    if (message.kind == guiMessageKind::HOST_EVENT && message.param2)
    {
        const auto* event = reinterpret_cast<const gcoGameEvent*>(message.param2);
        if (event->kind == 3 && (event->code == 9 || event->code == 10))
        {
            bindCloseButton();
            // Rebinding has hidden the control; it comes back only if the delay had already run
            // out.
            m_closeButton.setVisible(m_closeDelay <= 0.0f);
        }
    }
    puiStateBoxBase::onMessage(message);
}

void puiStateTutorialInfoBox::onControlActivated(int32_t controlId)
{
    // The delay is tested here as well as in the visibility, since a key press arrives without any
    // visible button.
    if (controlId != kClose || m_closeDelay > 0.0f)
        return;
    if (guiMessagesPool* pool = guiMessagesPool::getInstance())
        pool->postMessage(kManager, kCloseRequest, 0, 0, 0);
}

void puiStateTutorialInfoBox::onControlEvent(Zendel::zdiGuiHandle control, const Zendel::zdiGuiControlEvent* event,
                                             int32_t extra)
{
    guiState::onControlEvent(control, event, extra);
}

void puiStateTutorialInfoBox::startOpen()
{
    m_closeDelay = kCloseDelay;
    puiStateBoxBase::startOpen();
    bindCloseButton();
    m_closeButton.setVisible(false);
    setSceneInt(true);
    if (Zendel::zdiGuiService* service = guiGuiService())
        service->playAnimation(m_scene, "Open", 1.0f);
}

void puiStateTutorialInfoBox::updateOpening(const gcoFrameData*) { advanceWhenSceneIdle(); }

void puiStateTutorialInfoBox::onOpened()
{
    // Starts the delay again, so the full second counts from the end of the opening and not from
    // startOpen().
    m_closeDelay = kCloseDelay;
    puiState::onOpened();
    if (puiStateTop* top = puiStateTop::getInstance())
        top->requestMenuPause(true, true, 0);
}

void puiStateTutorialInfoBox::updateOpen(const gcoFrameData* frame)
{
    if (m_closeDelay > 0.0f && frame)
    {
        m_closeDelay -= frame->durations[0];
        if (m_closeDelay < 0.0f)
            m_closeButton.setVisible(true);
    }
    puiState::updateOpen(frame);
}

void puiStateTutorialInfoBox::startClose()
{
    puiState::startClose();
    if (Zendel::zdiGuiService* service = guiGuiService())
        service->playAnimation(m_scene, "Close", 1.0f);
    if (puiStateTop* top = puiStateTop::getInstance())
        top->requestMenuPause(false, true, 0);
}

void puiStateTutorialInfoBox::updateClosing(const gcoFrameData*) { advanceWhenSceneIdle(); }

void puiStateTutorialInfoBox::onClosed()
{
    puiState::onClosed();
    setSceneInt(false);
    if (guiMessagesPool* pool = guiMessagesPool::getInstance())
        pool->postMessage(kManager, kClosed, 0, 0, 0);
}

void puiStateTutorialInfoBox::onInput(const gcoFrameData*)
{
    if (puiIsCommandPressed(kStateTutorialInfoBoxMenuCancel) || puiIsCommandPressed(kStateTutorialInfoBoxMenuValidate))
        onControlActivated(kClose);
}
} // namespace ZendelGame
