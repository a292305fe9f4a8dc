/*
 * Runs the book: a row of tabs, the page behind the current tab and a player panel. Tab messages,
 * focus moves and the opening itself go through onControlActivated, which only records the wanted
 * page in m_requestedPage. updateOpen later hands that page to the child queue and uses
 * m_switchedPage to open or close the panel to match. onOpened takes over the mixer state, the
 * menu pause and the game type, and startClose and onClosed give them back.
 */
#include "Play/PlayGUI/puiStateInGameBookMenus.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameGUI/guiGuiService.h"
#include "Game/GameGUI/guiMessagesPool.h"
#include "Game/GameGUI/guiSoundCue.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGUI/puiCommandInput.h"
#include "Play/PlayGUI/puiLocalizeText.h"
#include "Play/PlayGUI/puiStateInGameBookInventoryMain.h"
#include "Play/PlayGUI/puiStateInGameBookMap.h"
#include "Play/PlayGUI/puiStateInGameBookMireth.h"
#include "Play/PlayGUI/puiStateInGame.h"
#include "Play/PlayGUI/puiStateInGameBookCharacteristics.h"
#include "Play/PlayGUI/puiStateInGameBookPlayerInfo.h"
#include "Play/PlayGUI/puiStateInGameBookSkillTree.h"
#include "Play/PlayGUI/puiStateTop.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/Characters/pgmCharacterUtils.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/Items/pgmGCoInventory.h"
#include "Play/PlayMain/pmaGameStateManager.h"
#include "Play/PlayMain/pmaMixerSnapshotManager.h"

namespace ZendelGame
{
gcoGameObjectDefinition puiStateInGameBookMenus::s_classDefinition;
const char* puiStateInGameBookMenus::getRegisteredName() { return "puiStateInGameBookMenus"; }
[[maybe_unused]] static const bool s_registeredPuiStateInGameBookMenus =
    puiStateInGameBookMenus::s_classDefinition.initAbstract(
        &puiState::s_classDefinition, sizeof(puiStateInGameBookMenus), &puiStateInGameBookMenus::getRegisteredName);

// A row's index serves as the tab's control id, its focus index and its place in m_tabs.
// refreshHighlights addresses rows 0, 1 and 2 by number, so a change of order here has to be made
// there too.
const puiStateInGameBookMenus::Tab puiStateInGameBookMenus::kTabs[kTabCount] = {
    {"btn_inventory", kInventoryPage, kSelectInventoryTab},
    {"btn_character", kCharacteristicsPage, kSelectCharacteristicsTab},
    {"btn_skills", kSkillTreePage, kSelectSkillsTab},
    {"btn_mireth", kJournalPage, kSelectJournalTab},
    {"btn_maps", kMapPage, kSelectMapTab},
};

namespace
{
constexpr const char* kStateInGameBookMenusSource = "PlayGUI\\puiStateInGameBookMenus";
// The line the pages' allocations report to the host allocator.
constexpr uint32_t kStateInGameBookMenusPageLine = 20;
constexpr int32_t kStateInGameBookMenusMenuCancel = 53;
constexpr int32_t kStateInGameBookMenusMenuSwitchPlayer = 80;
constexpr int32_t kStateInGameBookMenusMenuGameType = 5;
constexpr int32_t kBookMixerState = 11;
constexpr int32_t kStateInGameBookMenusIngameBackground = 2;
constexpr uint32_t kStateInGameBookMenusDisplayFlag = 0x2000;
constexpr const char* kStateInGameBookMenusHighlight = "XuiVisual_highlight";

// The pages in the order they join the book. A page is created here by its
// id (the player-information panel shares the book's scene).
constexpr int32_t kPageOrder[] = {
    puiStateInGameBookMenus::kInventoryPage,
    puiStateInGameBookMenus::kSkillTreePage,
    puiStateInGameBookMenus::kCharacteristicsPage,
    puiStateInGameBookMenus::kJournalPage,
    puiStateInGameBookMenus::kMapPage,
    puiStateInGameBookMenus::kPlayerInfo,
};

// An unknown id gives null, which load skips. The player panel is the one page that receives the
// book's scene handle and its own id, because it has its controls in that scene.
guiState* createPage(int32_t id, Zendel::zdiGuiHandle bookScene)
{
    switch (id)
    {
    case puiStateInGameBookMenus::kCharacteristicsPage:
        return CommonCore::create<puiStateInGameBookCharacteristics>(kStateInGameBookMenusSource,
                                                                     kStateInGameBookMenusPageLine);
    case puiStateInGameBookMenus::kPlayerInfo:
        return CommonCore::create<puiStateInGameBookPlayerInfo>(kStateInGameBookMenusSource,
                                                                kStateInGameBookMenusPageLine, bookScene, id);
    case puiStateInGameBookMenus::kSkillTreePage:
        return CommonCore::create<puiStateInGameBookSkillTree>(kStateInGameBookMenusSource,
                                                               kStateInGameBookMenusPageLine);
    case puiStateInGameBookMenus::kInventoryPage:
        return CommonCore::create<puiStateInGameBookInventoryMain>(kStateInGameBookMenusSource,
                                                                   kStateInGameBookMenusPageLine);
    case puiStateInGameBookMenus::kJournalPage:
        return CommonCore::create<puiStateInGameBookMireth>(kStateInGameBookMenusSource, kStateInGameBookMenusPageLine);
    case puiStateInGameBookMenus::kMapPage:
        return CommonCore::create<puiStateInGameBookMap>(kStateInGameBookMenusSource, kStateInGameBookMenusPageLine);
    default:
        return nullptr;
    }
}

void stateInGameBookMenusSetMenuActive(bool active)
{
    if (Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface())
        host->setMenuActive(active);
}

// A party member the book may show: its character state lets it be
// controlled.
bool canShowMember(const pgmGAcCharacter* character)
{
    const pgmCharacterState* state = character ? pgmGetCharacterState(character) : nullptr;
    return state && state->canBeControlled();
}
// The inventory page's new-item mark: one of the three new-items flags of
// the party inventory is set.
bool partyHasNewItems(const pgmGAcGameState* gameState)
{
    const pgmGCoInventory* inventory = gameState ? gameState->getInventory() : nullptr;
    if (!inventory)
        return false;
    // One set flag is enough, so the loop stops at the first it finds.
    for (int32_t i = 0; i < 3; ++i)
        if (inventory->getNewItemFlag(i))
            return true;
    return false;
}
} // namespace

puiStateInGameBookMenus::puiStateInGameBookMenus() : puiState("puiStateInGameBookMenus", kId) {}

puiStateInGameBookMenus::~puiStateInGameBookMenus() = default;

void puiStateInGameBookMenus::load()
{
    // Without the scene there are no controls to wire, so the tabs, the focus list and the pages
    // are set up only after this succeeds.
    Zendel::zdiGuiService* service = loadOwnScene(kSceneFile);
    if (!service)
        return;
    if (const Zendel::zdiGuiHandle body = service->findControl("scn_ingame_book_menu", m_scene))
        service->setFlags(body, kStateInGameBookMenusDisplayFlag, 1, 0);
    service->setVisible(m_scene, false);
    setFocusController(&m_focus);
    for (int32_t i = 0; i < kTabCount; ++i)
    {
        m_tabs[i] = guiControlItem(service->findControl(kTabs[i].button, m_scene));
        registerControl(m_tabs[i].getHandle(), i);
    }
    for (int32_t i = 0; i < kTabCount; ++i)
        m_focus.addItem(m_tabs[i], i);
    // The pages are created once and outlive each closing of the book; a repeated load finds them
    // and adds nothing.
    if (getChildren().isEmpty())
        for (int32_t id : kPageOrder)
            if (guiState* page = createPage(id, m_scene))
                addChild(page);
    m_focus.setWrap(true);
    m_focus.setVerticalMoves(false);
    m_focus.setActive(true, true);
    // As many columns as tabs makes a single row, which fits the horizontal moves with wrapping
    // set above.
    m_focus.setColumns(kTabCount);
    m_focus.setFocusSound(guiSoundCue("ui_ingame_book_tab", "bk_ui.pgz"));
    resetScreen();
    // Replaces the member's initial value 6, which is no valid tab index, so the first opening has
    // a tab to focus.
    m_currentTab = 0;
    puiDistributeControls(m_tabs, kTabCount);
    guiState::load();
}

// Looks the message up in kTabs and activates the matching row. Message 33, for example, matches
// row 2, which requests page 62. False means that no row matched, and onMessage then tries the
// other kinds.
bool puiStateInGameBookMenus::selectTabByMessage(int32_t kind)
{
    for (int32_t i = 0; i < kTabCount; ++i)
        if (kTabs[i].message == kind)
        {
            onControlActivated(i);
            // The tab message says only which page to show, so the journal gets a message of its
            // own that names the part to show.
            if (kind == kSelectJournalTab)
                if (guiMessagesPool* pool = guiMessagesPool::getInstance())
                    pool->postMessage(kJournalPage, kJournalQuests, 0, 0, 0);
            return true;
        }
    return false;
}

void puiStateInGameBookMenus::onMessage(const guiMessage& message)
{
    if (!selectTabByMessage(message.kind))
    {
        if (message.kind == kRefreshHighlights)
            refreshHighlights();
        else if (message.kind == kAllowCancel)
            m_cancelAllowed = true;
        else if (message.kind == kForbidCancel)
            m_cancelAllowed = false;
    }
    // The base receives each message, including those already handled above.
    puiState::onMessage(message);
}

// A tab message that arrives before the book opens makes it open on that tab.
void puiStateInGameBookMenus::onMessageWhileClosed(const guiMessage& message) { selectTabByMessage(message.kind); }

// Records the tab and requests its page without switching anything yet. This makes it usable while
// the book is closed: m_currentTab keeps the choice, and onOpened activates it again.
void puiStateInGameBookMenus::onControlActivated(int32_t tab)
{
    if (tab < 0 || tab >= kTabCount)
        return;
    m_currentTab = tab;
    if (kTabs[tab].pageId != m_requestedPage)
    {
        m_requestedPage = kTabs[tab].pageId;
        // Drops a panel change still waiting for the previous page, since the new page decides
        // afresh whether the panel is shown.
        m_switchedPage = 0;
    }
}

void puiStateInGameBookMenus::startOpen()
{
    puiState::startOpen();
    // Lets updateOpening ask for the background once during this opening.
    m_backgroundRequested = false;
    stateInGameBookMenusSetMenuActive(true);
    // A kForbidCancel received during an earlier opening does not carry over to this one.
    m_cancelAllowed = true;
}

// The book finishes opening over the in-game menu background.
void puiStateInGameBookMenus::updateOpening(const gcoFrameData*)
{
    puiStateTop* top = puiStateTop::getInstance();
    const bool backgroundExists = top && top->findDirectChildById(puiStateTop::kIngameBackgroundId);
    // The phase ends at once when there is no background state to wait for, or when the wanted
    // background is open. Otherwise it is polled on each update, and the background is requested a
    // single time, once it reports closed. backgroundExists also implies that top is not null,
    // which the calls through top rely on.
    if (!backgroundExists || top->isMenuBackgroundOpen(kStateInGameBookMenusIngameBackground))
        nextTransitionPhase();
    else if (!m_backgroundRequested && top->isBackgroundClosed(kStateInGameBookMenusIngameBackground))
    {
        top->setMenuBackground(kStateInGameBookMenusIngameBackground);
        m_backgroundRequested = true;
    }
}

void puiStateInGameBookMenus::onOpened()
{
    for (guiControlItem& tab : m_tabs)
        tab.setVisible(true);
    m_focus.resetFocus(false);
    // m_currentTab may have been chosen by a message while the book was closed, or be left from
    // the last opening. Activating it requests its page, which the next updateOpen switches to.
    m_focus.setFocus(m_currentTab);
    onControlActivated(m_currentTab);
    pgmGAcGameState* gameState = puiGetGameState();
    const uint32_t controlled = gameState ? gameState->getControlledIndex() : 0;
    // Without a game state, or with an index beyond the party count, the member becomes kNoMember
    // rather than a wrong index.
    setMember(gameState && controlled < gameState->getPlayerCharacterCount() ? static_cast<int32_t>(controlled)
                                                                             : kNoMember);
    guiSoundCue("ui_ingame_book_in", "bk_ui.pgz").play(0);
    if (pmaMixerSnapshotManager* mixer = pmaMixerSnapshotManager::getInstance())
        mixer->activateState(kBookMixerState, "book");
    // The book stays out of the input walk (the root's book keys work while
    // it is open): its scene is shown directly.
    if (Zendel::zdiGuiService* service = guiGuiService())
    {
        service->showScene(m_scene, true);
        service->setVisible(m_scene, true);
    }
    if (puiStateTop* top = puiStateTop::getInstance())
        top->requestMenuPause(true, true, 0);
    // Read before the menu type is requested below, because onClosed restores this value.
    m_savedGameType = gameState ? gameState->getGameType() : 0;
    if (pmaGameStateManager* states = pmaGameStateManager::getInstance())
        states->requestGameType(kStateInGameBookMenusMenuGameType, 0);
    // The inventory's marks are brought up to date before refreshHighlights reads them through
    // hasNewItems.
    if (auto* inventory = gcoInstanceAs<puiStateInGameBookInventoryMain>(findDirectChildById(kInventoryPage)))
        inventory->updateNewMarks();
    refreshHighlights();
    puiState::onOpened();
}

void puiStateInGameBookMenus::updateOpen(const gcoFrameData* frame)
{
    // Each request is consumed once. Its id moves on to m_switchedPage, which keeps the panel's
    // part pending after the queue has been given the page.
    if (m_requestedPage != 0)
    {
        m_queue.switchTo(this, findDirectChildById(m_requestedPage));
        m_switchedPage = m_requestedPage;
        m_requestedPage = 0;
    }
    if (m_switchedPage != 0)
    {
        guiState* panel = findDirectChildById(kPlayerInfo);
        // The panel accompanies these two pages only. Going from inventory to skills and quickly
        // back finds it still closing; m_switchedPage then stays at 52 and this branch is tried
        // again on the next update.
        if (m_switchedPage == kCharacteristicsPage || m_switchedPage == kInventoryPage)
        {
            // The panel opens again once it has finished closing.
            if (!panel || !panel->isClosing())
            {
                if (panel)
                    panel->open();
                // Hands the current member to the panel just opened and to the inventory page. It
                // also runs when there is no panel, so the inventory still gets its member.
                setMember(m_member);
                m_switchedPage = 0;
            }
        }
        else
        {
            // The close is only requested here and may take several updates, which is why the
            // branch above checks isClosing.
            if (panel && panel->isOpen())
                panel->requestClose();
            m_switchedPage = 0;
        }
    }
    // Runs after the switch above, so a page requested this frame is already known to the queue.
    m_queue.update();
    puiState::updateOpen(frame);
}

void puiStateInGameBookMenus::onInput(const gcoFrameData* frame)
{
    int32_t command = 0;
    // Input the focus controller reports as handled activates the tab it ends on, with no separate
    // confirm step.
    if (m_focus.handleInput(frame, command))
        onControlActivated(m_focus.getFocusIndex());
    // The book does not close itself but asks the in-game state to go back to exploring. The
    // return keeps a cancel from also switching the member in the same frame.
    if (m_cancelAllowed && puiIsCommandPressed(kStateInGameBookMenusMenuCancel))
    {
        if (guiMessagesPool* pool = guiMessagesPool::getInstance())
            pool->postMessage(puiStateInGame::kId, puiStateInGame::kBackToExplore, 0, 0, 0);
        return;
    }
    if (puiIsCommandPressed(kStateInGameBookMenusMenuSwitchPlayer))
        showNextMember();
}

// Only the next member is tried: one that may not be shown keeps the
// current one.
void puiStateInGameBookMenus::showNextMember()
{
    const pgmGAcGameState* gameState = puiGetGameState();
    const int32_t count = gameState ? static_cast<int32_t>(gameState->getPlayerCharacterCount()) : 0;
    // With fewer than two members there is nobody to switch to. A missing game state counts as
    // zero members, so the code below can use gameState without a check.
    if (count < 2)
        return;
    // A member outside the party, kNoMember included, counts as index 0, so the first candidate is
    // then 1. With three members, index 2 leads back to 0, since (2 + 1) % 3 is 0.
    const int32_t from = m_member >= 0 && m_member < count ? m_member : 0;
    const int32_t candidate = (from + 1) % count;
    if (canShowMember(gameState->getPlayerCharacter(static_cast<uint32_t>(candidate))))
        setMember(candidate);
}

// Keeps the member and passes it on unchanged, so the panel and the inventory page can also
// receive kNoMember and must not take it for a party index.
void puiStateInGameBookMenus::setMember(int32_t member)
{
    m_member = member;
    if (auto* panel = gcoInstanceAs<puiStateInGameBookPlayerInfo>(findDirectChildById(kPlayerInfo)))
        panel->setCharacter(member);
    if (auto* inventory = gcoInstanceAs<puiStateInGameBookInventoryMain>(findDirectChildById(kInventoryPage)))
        inventory->setCharacterIndex(member);
}

void puiStateInGameBookMenus::refreshHighlights()
{
    Zendel::zdiGuiService* service = guiGuiService();
    if (!service)
        return;
    const pgmGAcGameState* gameState = puiGetGameState();
    const pgmGAcCharacter* controlled = gameState ? gameState->getControlledCharacter() : nullptr;
    const pgmCharacterState* state = controlled ? pgmGetCharacterState(controlled) : nullptr;
    const auto* inventory = gcoInstanceAs<puiStateInGameBookInventoryMain>(findDirectChildById(kInventoryPage));
    // The inventory page knows the marks of its list; when the page does not exist, the party
    // inventory's own flags decide instead.
    service->setHighlight(m_tabs[0].getHandle(), kStateInGameBookMenusHighlight,
                          inventory ? inventory->hasNewItems() : partyHasNewItems(gameState));
    // The characteristics and skills marks follow the character the player controls, which can
    // differ from the m_member being viewed in the book.
    service->setHighlight(m_tabs[1].getHandle(), kStateInGameBookMenusHighlight, state && state->hasNewPerksPoints());
    if (controlled)
        service->setHighlight(m_tabs[2].getHandle(), kStateInGameBookMenusHighlight,
                              state && state->hasNewSkillPoints());
}

void puiStateInGameBookMenus::startClose()
{
    puiState::startClose();
    // The mixer state ends as soon as closing starts, while the game type and the menu pause are
    // held until onClosed.
    if (pmaMixerSnapshotManager* mixer = pmaMixerSnapshotManager::getInstance())
        mixer->deactivateState(kBookMixerState);
    // The panel is opened directly and not through m_queue, so it has to be closed here by hand.
    if (guiState* panel = findDirectChildById(kPlayerInfo); panel && panel->isOpen())
        panel->requestClose();
    guiSoundCue("ui_ingame_book_out", "bk_ui.pgz").play(0);
}

// Closing has nothing to wait for, so the phase ends on its first update.
void puiStateInGameBookMenus::updateClosing(const gcoFrameData*) { nextTransitionPhase(); }

void puiStateInGameBookMenus::onClosed()
{
    // Puts back the type that onOpened saved before it requested the menu type.
    if (pmaGameStateManager* states = pmaGameStateManager::getInstance())
        states->requestGameType(m_savedGameType, 0);
    stateInGameBookMenusSetMenuActive(false);
    resetScreen();
    if (puiStateTop* top = puiStateTop::getInstance())
        top->requestMenuPause(false, true, 0);
    puiState::onClosed();
}

// Brings the book to its hidden state, both at the end of load and after closing. m_currentTab and
// m_member are left alone, so the next opening returns to the last tab unless a message picks
// another.
void puiStateInGameBookMenus::resetScreen()
{
    guiState::resetScreen();
    for (guiControlItem& tab : m_tabs)
        tab.setVisible(false);
    m_queue.clear(true);
    // A request that was never carried out must not survive into the next opening, where onOpened
    // makes a new one.
    m_requestedPage = 0;
    m_switchedPage = 0;
    if (Zendel::zdiGuiService* service = guiGuiService())
    {
        service->setVisible(m_scene, false);
        service->showScene(m_scene, false);
    }
}
} // namespace ZendelGame
