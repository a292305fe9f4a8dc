/*
 * Makes a set of page screens from library messages and turns through them in a loop. load() makes
 * the pages as children and binds the scene; showPage() writes the page number, hands the page to
 * m_queue and copies its title into the header. Button presses and key commands both end in
 * onControlActivated(), which changes m_pageIndex or posts a screen switch to puiStateTop. The
 * queue is updated while the screen is open and cleared when it has closed.
 */
#include "Play/PlayGUI/puiStateOutgameMenuHowTo.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoWorldHelpers.h"
#include "Game/GameGUI/guiGuiService.h"
#include "Game/GameGUI/guiMessagesPool.h"
#include "Game/GameGUI/guiSoundCue.h"
#include "Play/PlayGUI/puiCommandInput.h"
#include "Play/PlayGUI/puiStateOutgameMenuHowToBox.h"
#include "Play/PlayGUI/puiStateTop.h"
#include "Play/PlayLibrary/Quests/pliInfoMessageLibrary.h"

#include <cstdio>

namespace ZendelGame
{
gcoGameObjectDefinition puiStateOutgameMenuHowTo::s_classDefinition;
const char* puiStateOutgameMenuHowTo::getRegisteredName() { return "puiStateOutgameMenuHowTo"; }
// The bool exists so that the registration call runs during static initialisation. The parent
// definition is passed by address.
[[maybe_unused]] static const bool s_registeredPuiStateOutgameMenuHowTo =
    puiStateOutgameMenuHowTo::s_classDefinition.initAbstract(
        &puiState::s_classDefinition, sizeof(puiStateOutgameMenuHowTo), &puiStateOutgameMenuHowTo::getRegisteredName);

namespace
{
// The line the manual reports for its pages.
constexpr uint32_t kStateOutgameMenuHowToPageLine = 110;

// 9 is the kind of the message posted to puiStateTop, with 12 or 99 as the screen it should switch
// to. The values from 53 on are command ids for puiIsCommandPressed().
constexpr int32_t kStateOutgameMenuHowToSwitchScreen = 9;
constexpr int32_t kStateOutgameMenuHowToMainMenu = 12;
constexpr int32_t kStateOutgameMenuHowToPauseMenu = 99;
constexpr int32_t kStateOutgameMenuHowToMenuCancel = 53;
constexpr int32_t kStateOutgameMenuHowToMenuFocusLeft = 56;
constexpr int32_t kStateOutgameMenuHowToMenuFocusRight = 57;
constexpr int32_t kMenuSecSwitchPageLeft = 64;
constexpr int32_t kMenuSecSwitchPageRight = 65;
constexpr int32_t kStateOutgameMenuHowToMenuBack = 111;

} // namespace

puiStateOutgameMenuHowTo::puiStateOutgameMenuHowTo() : puiState("puiStateOutgameMenuHowTo", kId) {}

void puiStateOutgameMenuHowTo::makePages()
{
    const pliInfoMessageLibrary* library = pliInfoMessageLibrary::getCurrent();
    // A list that already has pages is left alone, so a second load() adds no duplicates. If there
    // was no library the list is still empty, and a later load() tries again.
    if (!library || !m_pages.isEmpty())
        return;
    for (const pliInfoMessage& message : library->infoMessages.getArray())
    {
        const char* gui = message.gui.get();
        // The null test must come before gui[0] is read. A how-to message without a scene name
        // gets no page, so the page count can be lower than the number of such messages.
        if (static_cast<int32_t>(message.type) != kHowToType || static_cast<int32_t>(message.usage) != kHowToUsage ||
            !gui || !gui[0])
            continue;
        auto* page = CommonCore::create<puiStateOutgameMenuHowToBox>("PlayGUI\\puiStateOutgameMenuHowTo",
                                                                     kStateOutgameMenuHowToPageLine, &message);
        if (!page)
            continue;
        // The tree owns the page from now on, even one the list has no room for.
        addChild(page);
        m_pages.pushBack(page);
    }
}

void puiStateOutgameMenuHowTo::load()
{
    // The pages are made first, so they are already children of this state when the base load
    // runs.
    makePages();
    guiState::load();
    Zendel::zdiGuiService* service = loadOwnScene(kSceneFile);
    if (!service)
        return;
    if (const Zendel::zdiGuiHandle main = service->findControlDeep("scn_main", m_scene))
        service->setDisplayOrder(main, 4);
    m_pageTitle.setHandle(service->findControlDeep("but_outgame_menu_how_page_title", m_scene));
    m_previousButton.setHandle(service->findControlDeep("btn_ctrl_lb", m_scene));
    m_nextButton.setHandle(service->findControlDeep("btn_ctrl_rb", m_scene));
    registerControl(m_previousButton.getHandle(), kPrevious);
    registerControl(m_nextButton.getHandle(), kNext);
    const Zendel::zdiGuiHandle footer = service->findControlDeep("ctl_footer", m_scene);
    // The back button is reached in steps: footer, its content control, then the group. Each
    // failed step yields 0 and the button is then not registered, but the back commands in
    // onInput() still work.
    const Zendel::zdiGuiHandle content = footer ? service->getContentControl(footer) : 0;
    if (const Zendel::zdiGuiHandle group = content ? service->findControl("grp_controls_pc", content) : 0)
        registerControlByName("but_outgame_menu_button_back", group, kBack);
    resetScreen();
}

// Takes a zero-based index and changes nothing when it is out of range. That covers a manual
// without pages, where startOpen() still asks for page 0.
void puiStateOutgameMenuHowTo::showPage(int32_t index)
{
    puiStateOutgameMenuHowToBox* page = getPage(index);
    Zendel::zdiGuiService* service = guiGuiService();
    if (!page || !service)
        return;
    char number[32];
    // The player sees one-based numbers: index 0 of 5 pages gives "1/5".
    std::snprintf(number, sizeof(number), "%d/%d", index + 1, m_pages.getCount());
    char16_t wide[32];
    uint32_t i = 0;
    // Digits and the slash are ASCII, so widening each char is enough. The loop stops one short of
    // the array to leave room for the terminator.
    for (; number[i] && i + 1 < sizeof(wide) / sizeof(wide[0]); ++i)
        wide[i] = static_cast<char16_t>(number[i]);
    wide[i] = 0;
    service->setTextWide(service->findControlDeep("lab_page_number", m_scene), wide);
    m_queue.switchTo(this, page);
    if (m_pageTitle.isValid())
        m_pageTitle.setTextWide(page->getTitleText());
}

void puiStateOutgameMenuHowTo::onControlActivated(int32_t controlId)
{
    const int32_t count = m_pages.getCount();
    switch (controlId)
    {
    // Turning wraps at both ends. With 5 pages, previous from index 0 gives 4, and next from 4
    // gives (4 + 1) % 5 = 0. The count test keeps the modulo from dividing by zero; without pages
    // just the sound plays.
    case kPrevious:
        if (count > 0)
            m_pageIndex = m_pageIndex > 0 ? m_pageIndex - 1 : count - 1;
        showPage(m_pageIndex);
        guiSoundCue("ui_outgame_focus", "bk_ui.pgz").play(0);
        break;
    case kNext:
        if (count > 0)
            m_pageIndex = (m_pageIndex + 1) % count;
        showPage(m_pageIndex);
        guiSoundCue("ui_outgame_focus", "bk_ui.pgz").play(0);
        break;
    case kBack:
        guiSoundCue("ui_outgame_back", "bk_ui.pgz").play(0);
        // Nothing is closed here. The request goes to the top state as a message, and a current
        // world decides between the pause menu and the main menu.
        if (guiMessagesPool* pool = guiMessagesPool::getInstance())
            pool->postMessage(puiStateTop::kId, kStateOutgameMenuHowToSwitchScreen,
                              gcoWorldHelpers::hasCurrentWorld() ? kStateOutgameMenuHowToPauseMenu
                                                                 : kStateOutgameMenuHowToMainMenu,
                              0, 0);
        break;
    default:
        break;
    }
}

void puiStateOutgameMenuHowTo::onInput(const gcoFrameData*)
{
    // The chain carries out one action per call: back wins over a page turn, and previous wins
    // over next when both are pressed together.
    if (puiIsCommandPressed(kStateOutgameMenuHowToMenuCancel) || puiIsCommandPressed(kStateOutgameMenuHowToMenuBack))
        onControlActivated(kBack);
    else if (puiIsCommandPressed(kMenuSecSwitchPageLeft) || puiIsCommandPressed(kStateOutgameMenuHowToMenuFocusLeft))
        onControlActivated(kPrevious);
    else if (puiIsCommandPressed(kMenuSecSwitchPageRight) || puiIsCommandPressed(kStateOutgameMenuHowToMenuFocusRight))
        onControlActivated(kNext);
}

void puiStateOutgameMenuHowTo::startOpen()
{
    guiState::startOpen();
    // Each opening starts at the first page again. Number and title are written before the screen
    // is made visible, so the texts of the last visit are not seen.
    m_pageIndex = 0;
    showPage(0);
    setVisible(true);
}

void puiStateOutgameMenuHowTo::updateOpening(const gcoFrameData*)
{
    // Asked again on each update: the opening phase lasts until the resource requests are done.
    if (isResourceRequestIdle())
        nextTransitionPhase();
}

void puiStateOutgameMenuHowTo::updateOpen(const gcoFrameData* frame)
{
    // This is where the queue gets its updates, so a switch asked for in startOpen() is first
    // updated once the screen is open.
    m_queue.update();
    puiState::updateOpen(frame);
}

void puiStateOutgameMenuHowTo::startClose() { puiState::startClose(); }

void puiStateOutgameMenuHowTo::updateClosing(const gcoFrameData*) { nextTransitionPhase(); }

void puiStateOutgameMenuHowTo::onClosed()
{
    setVisible(false);
    // Clearing the queue here means the next startOpen() does not begin with the page that was
    // showing at the close.
    m_queue.clear(true);
    puiState::onClosed();
}

void puiStateOutgameMenuHowTo::resetScreen()
{
    guiState::resetScreen();
    setVisible(false);
}
} // namespace ZendelGame
