/*
 * Announces a screen's opening and closing to the host and runs the tutorial box shown in its
 * scene. showBox and showBoxUntilEvent lay the box out and record what ends it; updateOpen then
 * watches the time and onMessage watches the host's events. Both merely report to the tutorial
 * manager: the box stays up until hideBox is called. A non-empty m_boxName is what marks a box as
 * shown.
 */
#include "Play/PlayGUI/puiState.h"

#include "Common/CommonCore/zdStringUtil.h"
#include "Game/GameCore/gcoFrameData.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameGUI/guiGuiService.h"
#include "Game/GameGUI/guiMessagesPool.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGUI/puiLocalizeText.h"

namespace ZendelGame
{
gcoGameObjectDefinition puiState::s_classDefinition;
const char* puiState::getRegisteredName() { return "puiState"; }
// The flag exists so that the registration runs during static initialization, before the class is
// looked up.
[[maybe_unused]] static const bool s_registeredPuiState = puiState::s_classDefinition.initAbstract(
    &guiState::s_classDefinition, sizeof(puiState), &puiState::getRegisteredName);

namespace
{
constexpr int32_t kNavigateTo = 47;
constexpr int32_t kStateNavigateFrom = 48;

void sendToTutorial(int32_t kind)
{
    if (guiMessagesPool* pool = guiMessagesPool::getInstance())
        pool->sendMessage(puiState::kTutorialManager, kind, 0, 0, 0);
}
} // namespace

void puiState::postNavigationEvent(int32_t code) const
{
    Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface();
    if (!host)
        return;
    gcoGameEvent event;
    event.kind = gcoGameEventKind::GAMEPLAY;
    event.code = code;
    // The name travels as a pointer stored in an integer, which onMessage casts back before
    // comparing.
    event.param0 = reinterpret_cast<intptr_t>(getName());
    host->postEvent(&event);
}

void puiState::advanceWhenSceneIdle()
{
    Zendel::zdiGuiService* service = guiGuiService();
    // Without a GUI service the phase still advances, so a transition cannot hang waiting for an
    // animation.
    if (service && service->isAnimationPlaying(m_scene))
        return;
    nextTransitionPhase();
}

void puiState::onMessage(const guiMessage& message)
{
    guiState::onMessage(message);
    if (message.kind != guiMessageKind::HOST_EVENT || !message.param2)
        return;
    const auto* event = reinterpret_cast<const gcoGameEvent*>(message.param2);
    if (event->kind != gcoGameEventKind::GAMEPLAY || event->code != m_awaitedEventCode)
        return;
    // Navigation events share their code between screens, so the screen name in param0 must match
    // too. For other codes the code alone is enough. Null names compare as empty text.
    if (event->code == kNavigateTo || event->code == kStateNavigateFrom)
    {
        const char* text = reinterpret_cast<const char*>(event->param0);
        const char* awaited = m_awaitedEventName.c_str() ? m_awaitedEventName.c_str() : "";
        if (CommonCore::zdStringUtil::compare(text ? text : "", awaited) != 0)
            return;
    }
    sendToTutorial(kBoxConditionMet);
}

void puiState::onOpened()
{
    guiState::onOpened();
    postNavigationEvent(kNavigateTo);
}

void puiState::updateOpen(const gcoFrameData* frame)
{
    guiState::updateOpen(frame);
    if (m_boxName.isEmpty() || !frame)
        return;
    // The time a box came is kept for a box that waits for its event too:
    // a timeout set later counts from it.
    if (m_boxStartTime < 0.0)
        m_boxStartTime = frame->time;
    if (m_boxTimeout <= 0.0)
        return;
    const double elapsed = m_boxStartTime > 0.0 ? frame->time - m_boxStartTime : -1.0;
    // With a start at 10.0 and a timeout of 3.0, nothing is sent at 13.0 but a message goes out at
    // 13.1. It is sent again on later updates until the box is hidden or its timeout changes.
    if (elapsed > m_boxTimeout)
        sendToTutorial(kBoxConditionMet);
}

// A screen that overrides this must call it, or its closing is not announced.
void puiState::startClose() { postNavigationEvent(kStateNavigateFrom); }

void puiState::onClosed()
{
    guiState::onClosed();
    if (!m_boxName.isEmpty())
        sendToTutorial(kBoxScreenClosed);
}

void puiState::layoutBox(const char* controlName, const char* titleKey, const char* textKey)
{
    Zendel::zdiGuiService* gui = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getGuiService);
    if (!gui)
        return;
    const Zendel::zdiGuiHandle box = gui->findControl(controlName, m_scene);
    gui->setVisible(box, true);
    guiControlItem text(gui->findControl("lab_text", box));
    guiControlItem title(gui->findControl("lab_title", box));
    title.setText(titleKey, 0);
    if (puiIsPcMouseMode())
        puiSetTextPcVariant(text, textKey);
    else
        text.setText(textKey, 0);
    // Lines are counted after the text is set, because the height depends on how it wraps. The
    // base height already covers one line: a base of 100 with 3 lines of 20 gives 140.
    const int32_t lines = gui->getTextLineCount(text.getHandle());
    const float height =
        gui->getBaseHeight(box) + gui->getTextLineHeight(text.getHandle(), 0) * static_cast<float>(lines - 1);
    gui->setSize(box, gui->getWidth(box), height);
}

void puiState::showBox(const char* controlName, const char* titleKey, const char* textKey, double timeout)
{
    layoutBox(controlName, titleKey, textKey);
    // hideBox knows just this latest name, so a box under another control name has to be hidden
    // before a new one is shown.
    m_boxName = controlName;
    m_boxTimeout = timeout;
    m_boxStartTime = -1.0;
    // A timed box waits for no event (an earlier box's event must not end it).
    m_awaitedEventCode = 0;
}

void puiState::showBoxUntilEvent(const char* controlName, const char* titleKey, const char* textKey, int32_t eventCode,
                                 const char* eventName)
{
    layoutBox(controlName, titleKey, textKey);
    m_boxName = controlName;
    m_awaitedEventCode = eventCode;
    m_awaitedEventName = eventName;
    m_boxTimeout = -1.0;
    m_boxStartTime = -1.0;
}

void puiState::setBoxTimeout(double seconds)
{
    // The time counts from when the box came: 3 seconds set on a box that is 5 seconds old runs
    // out at the next open update.
    if (!m_boxName.isEmpty())
        m_boxTimeout = seconds;
}

void puiState::hideBox()
{
    if (m_boxName.isEmpty())
        return;
    if (Zendel::zdiGuiService* gui = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getGuiService))
        gui->setVisible(gui->findControl(m_boxName.c_str(), m_scene), false);
    // The name goes last because it is needed to find the control; clearing it makes hasBox false.
    m_boxName.destroy();
}
} // namespace ZendelGame
