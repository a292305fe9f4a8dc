/*
 * Turns game events, gui messages and key presses into switches between the in-game screens.
 * Requests go through m_mainQueue for the main screens and m_overlayQueue for the map manager, and
 * updateOpen advances both. A trade spans several calls: TRADE_LAUNCHED stores the names and sets
 * m_tradeRequested, the end of the cutscene schedules the trade screen, and kTradeLeft starts the
 * named dialogue or returns to exploration. Loot that arrives at an unsuitable moment waits in
 * m_pendingLoot until updateOpen finds canShowLoot true.
 */
#include "Play/PlayGUI/puiStateInGame.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameCore/gcoWorldHelpers.h"
#include "Game/GameGUI/guiMessagesPool.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayCinematic/pciCinematicManager.h"
#include "Play/PlayCore/pcoInputManager.h"
#include "Play/PlayGame/Fights/pgmFightManager.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGUI/puiCommandInput.h"
#include "Play/PlayGUI/puiStateCinematic.h"
#include "Play/PlayGUI/puiStateInGameBookMenus.h"
#include "Play/PlayGUI/puiStateInGameExplore.h"
#include "Play/PlayGUI/puiStateInGameMapManager.h"
#include "Play/PlayGUI/puiStateInGameTrade.h"
#include "Play/PlayGUI/puiStateQuickInfos.h"
#include "Play/PlayGUI/puiStateTop.h"
#include "Play/PlayLibrary/Commands/pliComAction_LaunchTrade.h"
#include "Play/PlayLibrary/Dialogs/pliDialogLibrary.h"
#include "Play/PlayMain/pmaGameStateManager.h"

namespace ZendelGame
{
gcoGameObjectDefinition puiStateInGame::s_classDefinition;
const char* puiStateInGame::getRegisteredName() { return "puiStateInGame"; }
[[maybe_unused]] static const bool s_registeredPuiStateInGame = puiStateInGame::s_classDefinition.initAbstract(
    &puiState::s_classDefinition, sizeof(puiStateInGame), &puiStateInGame::getRegisteredName);

namespace
{
// The lines the children's allocations report to the host allocator.
constexpr uint32_t kExploreLine = 20;
constexpr uint32_t kCinematicLine = 22;
constexpr uint32_t kQuickInfosLine = 21;
constexpr uint32_t kBookLine = 23;
constexpr uint32_t kMapManagerLine = 24;
constexpr uint32_t kTradeLine = 25;
// Input commands read by the root.
constexpr int32_t kOpenCloseBook = 68;
constexpr int32_t kStateInGameOpenBookInventory = 69;
constexpr int32_t kOpenBookSkills = 70;
constexpr int32_t kOpenBookMap = 72;
constexpr int32_t kOpenBookCharac = 75;
constexpr int32_t kOpenBookQuestlog = 76;
constexpr int32_t kOpenPauseMenu = 78;
// The book's tab messages, in the order the book keys are tested.
struct BookKey
{
    int32_t command;
    int32_t tabMessage;
};
// The first pressed key in this order wins: if the quest log and map keys are pressed in the same
// frame, only message 37 is posted.
constexpr BookKey kBookKeys[] = {
    {kOpenBookQuestlog, 37}, {kOpenBookMap, 32}, {kOpenBookSkills, 33}, {kStateInGameOpenBookInventory, 34},
    {kOpenBookCharac, 36},
};
// Story cutscenes (type 0) hold back loot and the automatic pause.
constexpr int32_t kStoryCutscene = 0;
// Fight states of a fight under way or finishing.
constexpr int32_t kStateInGameFightRunning = 2;
constexpr int32_t kStateInGameFightEnding = 3;
// A dialogue played over the exploration display.
constexpr int32_t kAmbianceDialog = 2;
constexpr int32_t kStateInGameNavigateFrom = 48;
constexpr int32_t kLevelUnloadCode = 8;

void stateInGamePost(int32_t target, int32_t kind, intptr_t param1)
{
    // Without a message pool the message is silently dropped.
    if (guiMessagesPool* pool = guiMessagesPool::getInstance())
        pool->postMessage(target, kind, param1, 0, 0);
}

bool isStoryCutscenePlaying()
{
    pciCinematicManager* cinematics = pciCinematicManager::getInstanceGuarded();
    return cinematics && cinematics->isCinematicTypePlaying(kStoryCutscene);
}

int32_t currentGameType() { return pmaGameStateManager::getGameType(gcoWorldHelpers::getCurrentWorld()); }

// The full-screen children, while which the quick infos and tutorial boxes
// are parked.
bool isFullScreen(const guiState* child)
{
    // A null child gets id 0, which matches none of the three ids (40, 46 and 89), so callers may
    // pass null.
    const int32_t id = child ? child->getId() : 0;
    return id == puiStateInGame::kTrade || id == puiStateInGame::kBook || id == puiStateInGame::kCinematic;
}
} // namespace

puiStateInGame::puiStateInGame() : puiState("puiStateInGame", kId) {}

puiStateInGame::~puiStateInGame() = default;

// The root has no scene of its own. Its children are created in the order in
// which messages reach them (cinematic, map manager, exploration, book, quick
// infos, trade).
void puiStateInGame::load()
{
    // The names a trade leaves for after it keep this room.
    m_nextCharName.reserve(kNameRoom);
    m_nextDialogName.reserve(kNameRoom);
    // A repeated load keeps the existing children instead of adding a second set.
    if (getChildren().isEmpty())
    {
        addChild(CommonCore::create<puiStateCinematic>("PlayGUI\\puiStateInGame", kCinematicLine));
        addChild(CommonCore::create<puiStateInGameMapManager>("PlayGUI\\puiStateInGame", kMapManagerLine));
        addChild(CommonCore::create<puiStateInGameExplore>("PlayGUI\\puiStateInGame", kExploreLine));
        addChild(CommonCore::create<puiStateInGameBookMenus>("PlayGUI\\puiStateInGame", kBookLine));
        addChild(CommonCore::create<puiStateQuickInfos>("PlayGUI\\puiStateInGame", kQuickInfosLine));
        addChild(CommonCore::create<puiStateInGameTrade>("PlayGUI\\puiStateInGame", kTradeLine));
    }
    guiState::load();
}

bool puiStateInGame::canShowLoot()
{
    // The cutscene is tested twice on purpose: the cinematic manager knows whether a story
    // cutscene is playing, while the game state below knows the current game type. Either one is
    // enough to hold loot back.
    if (isStoryCutscenePlaying())
        return false;
    pgmGAcGameState* gameState = puiGetGameState();
    // A missing game state holds loot back, whereas a missing fight manager further down counts as
    // fight state 0 and lets it through.
    if (!gameState || gameState->getGameType() == pgmGAcGameState::CUTSCENE)
        return false;
    const pgmFightManager* fights = pgmFightManager::getInstance();
    const int32_t fightState = fights ? fights->getFightState() : 0;
    return fightState != kStateInGameFightRunning && fightState != kStateInGameFightEnding;
}

void puiStateInGame::schedule(int32_t id, int32_t alternativeId) { m_mainQueue.scheduleChild(this, id, alternativeId); }

void puiStateInGame::onMessage(const guiMessage& message)
{
    switch (message.kind)
    {
    case guiMessageKind::HOST_EVENT:
        if (message.param2)
            onGameEvent(*reinterpret_cast<const gcoGameEvent*>(message.param2));
        break;
    case kSwitchMain:
        // A switch request that arrives while the root is closing is ignored, so no new screen is
        // brought up under it.
        if (!isClosing())
            m_mainQueue.navigateTo(this, static_cast<int32_t>(message.param1));
        break;
    case kLootReceived:
        // The loot component hands its list as the second parameter, the
        // reward command and the level script's item gifts as the third.
        onLootReceived(reinterpret_cast<const CommonCore::zdVector<pgmInventoryEntry>*>(
            message.param2 ? message.param2 : message.param3));
        break;
    case kOpenMap:
        // The map manager takes param1 as its mode (book or quick map); the
        // overlay queue switches to it.
        if (isClosing())
            break;
        // The mode is set before the switch, so the map manager already has it when the queue
        // brings it up.
        if (auto* map = static_cast<puiStateInGameMapManager*>(findDirectChildById(kMapManager)))
            map->setMode(message.param1 != 0);
        m_overlayQueue.navigateTo(this, kMapManager);
        break;
    case kCloseMap:
        if (guiState* map = findDirectChildById(kMapManager))
            map->requestClose();
        break;
    case kBackToExplore:
        m_mainQueue.navigateTo(this, kExplore);
        break;
    case kTradeLeft:
        onTradeLeft();
        break;
    default:
        break;
    }
    // The base class receives the message in every case, including those handled or ignored above.
    puiState::onMessage(message);
}

void puiStateInGame::onGameEvent(const gcoGameEvent& event)
{
    // Tested before the isClosing check below, so loot held from the unloaded level is discarded
    // even while the root closes.
    if (event.kind == gcoGameEventKind::LEVEL && event.code == kLevelUnloadCode)
    {
        m_pendingLoot.clear();
        return;
    }
    if (event.kind != gcoGameEventKind::GAMEPLAY || isClosing())
        return;
    if (event.code == gcoGameplayEventCode::GAME_TYPE_START && event.param1 == pgmGAcGameState::CUTSCENE)
        schedule(kCinematic);
    else if (event.code == gcoGameplayEventCode::GAME_TYPE_STOP && event.param1 == pgmGAcGameState::CUTSCENE)
    {
        // The request is used up here. For example, a trade launched during a cutscene sets the
        // flag, the cutscene's stop event clears it and schedules kTrade, and the next cutscene to
        // stop without a new trade schedules kExplore.
        if (m_tradeRequested)
        {
            m_tradeRequested = false;
            schedule(kTrade);
        }
        else
            schedule(kExplore);
    }
    else if (event.code == gcoGameplayEventCode::TRADE_LAUNCHED && event.param0)
    {
        const auto* trade = reinterpret_cast<const pliComAction_LaunchTrade*>(event.param0);
        const char* character = trade->nextCharName.get();
        const char* dialog = trade->nextDialogName.get();
        // The trader is passed on at launch, ahead of the switch to the trade screen, which comes
        // only when the cutscene stops.
        if (auto* screen = gcoInstanceAs<puiStateInGameTrade>(findDirectChildById(kTrade)))
            screen->setTrader(trade->traderName.get());
        m_nextCharName.assignKeepingRoom(character);
        m_nextDialogName.assignKeepingRoom(dialog);
        m_tradeRequested = true;
        // Both names are needed to start a dialogue. A trade with only one of them, or none, also
        // resets a flag left by an earlier trade.
        m_nextDialogPending = !m_nextCharName.isEmpty() && !m_nextDialogName.isEmpty();
    }
}

void puiStateInGame::onLootReceived(const CommonCore::zdVector<pgmInventoryEntry>* loot)
{
    pgmGAcGameState* gameState = puiGetGameState();
    if (!loot || !gameState)
        return;
    const int32_t gameType = gameState->getGameType();
    // In these two game types the loot is neither shown nor kept for later.
    if (gameType == pgmGAcGameState::NOT_INITIALIZED || gameType == pgmGAcGameState::WALKOVER)
        return;
    if (canShowLoot())
    {
        // Passes the caller's list by address, without going through m_pendingLoot.
        if (guiMessagesPool* pool = guiMessagesPool::getInstance())
            pool->sendMessage(kLootWindow, kShowLoot, 0, reinterpret_cast<intptr_t>(loot), 0);
        return;
    }
    // Room for the whole list first, so that it is kept whole or not at all.
    if (!m_pendingLoot.reserve(m_pendingLoot.getCount() + loot->getCount()))
        return;
    for (int32_t i = 0; i < loot->getCount(); ++i)
        m_pendingLoot.pushBack((*loot)[i]);
}

void puiStateInGame::onTradeLeft()
{
    if (m_nextDialogPending)
    {
        // Cleared before the dialogue starts, so a second kTradeLeft message goes straight back to
        // exploration.
        m_nextDialogPending = false;
        if (pciCinematicManager* cinematics = pciCinematicManager::getInstanceGuarded())
            cinematics->playDialog(gcoWorldHelpers::getCurrentWorld(), nullptr, m_nextCharName.c_str(),
                                   m_nextDialogName.c_str(), false, -1.0f, false);
        // The cinematic screen comes up with the dialogue's cutscene; only an
        // ambiance dialogue plays over the exploration display.
        if (pliDialogLibrary::getDialogType(m_nextCharName.c_str(), m_nextDialogName.c_str()) != kAmbianceDialog)
            return;
    }
    m_mainQueue.navigateTo(this, kExplore);
}

void puiStateInGame::startOpen()
{
    // Forgets a trade or dialogue still pending from an earlier opening of the root.
    resetScreen();
    if (puiStateTop* top = puiStateTop::getInstance())
        top->setInGameMenu(false);
    if (pmaGameStateManager* states = pmaGameStateManager::getInstance())
        states->setActivePause(false, gcoWorldHelpers::getCurrentWorld());
    if (Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface())
        host->setMenuActive(false);
    pgmGAcGameState* gameState = puiGetGameState();
    // The root can open in the middle of a cutscene, whose start event it may have missed, so the
    // game type is asked directly.
    if (gameState && gameState->getGameType() == pgmGAcGameState::CUTSCENE)
        schedule(kCinematic);
    else if (guiState* explore = findDirectChildById(kExplore))
    {
        explore->open();
        // The exploration screen is opened directly above, so the queue has to be told about it
        // for later switches to start from it.
        m_mainQueue.push(explore, false);
    }
    // Opened whichever main screen was chosen, and outside both queues.
    if (guiState* quickInfos = findDirectChildById(kQuickInfos))
        quickInfos->open();
    guiState::startOpen();
}

void puiStateInGame::updateOpening(const gcoFrameData*) { nextTransitionPhase(); }

void puiStateInGame::updateOpen(const gcoFrameData* frame)
{
    m_mainQueue.update();
    // The game pauses itself when the player's device is gone or the system
    // shows its overlay, unless a menu is already up or a story cutscene
    // plays; asked every frame until the pause menu is up.
    pcoInputManager* input = pcoInputManager::getInstanceGuarded();
    Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface();
    // Without an input manager the device is not considered gone, so its absence alone never
    // triggers the pause.
    const bool deviceGone = input && !input->isSelectedPlayerInputActive();
    const bool overlay = host && host->isSystemOverlayActive();
    const puiStateTop* top = puiStateTop::getInstance();
    const guiState* explore = findDirectChildById(kExplore);
    // Exploration must be open, so the automatic pause does not cut into the book or a trade.
    if ((deviceGone || overlay) && top && !top->isInGameMenu() && explore && explore->isOpen() &&
        !isStoryCutscenePlaying())
        stateInGamePost(puiStateTop::kId, kSwitchMain, kPauseMenu);
    // Checked each frame, so held loot appears as soon as the fight or cutscene that delayed it is
    // over.
    if (!m_pendingLoot.isEmpty() && canShowLoot())
    {
        // Sent rather than posted, because the list is emptied right after: the receiver must have
        // finished with the pointer by then.
        if (guiMessagesPool* pool = guiMessagesPool::getInstance())
            pool->sendMessage(kLootWindow, kShowLoot, 0, reinterpret_cast<intptr_t>(&m_pendingLoot), 0);
        m_pendingLoot.clear();
    }
    m_overlayQueue.update();
    puiState::updateOpen(frame);
}

void puiStateInGame::startClose()
{
    m_pendingLoot.clear();
    // Reverses the setMenuActive(false) made in startOpen.
    if (Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface())
        host->setMenuActive(true);
    postNavigationEvent(kStateInGameNavigateFrom);
}

void puiStateInGame::updateClosing(const gcoFrameData*) { nextTransitionPhase(); }

void puiStateInGame::onClosed()
{
    puiState::onClosed();
    // Drops what the main queue still holds, since startOpen pushes or schedules the first screen
    // anew.
    m_mainQueue.clear(false);
}

void puiStateInGame::onFrameHook(const gcoFrameData*) {}

void puiStateInGame::onInput(const gcoFrameData*)
{
    const guiState* trade = findDirectChildById(kTrade);
    // While a trade is open the book keys do nothing; the pause key below still works.
    if (!trade || !trade->isOpen())
    {
        bool bookKey = false;
        for (const BookKey& key : kBookKeys)
            if (puiIsCommandPressed(key.command))
            {
                // Scheduled without an alternative, so a tab key does not toggle the book closed.
                // The tab message is posted to the book even when it is already open.
                schedule(kBook);
                stateInGamePost(kBook, key.tabMessage, 0);
                bookKey = true;
                break;
            }
        // The book key toggles: with the book open the overlay comes back.
        if (!bookKey && puiIsCommandPressed(kOpenCloseBook))
            schedule(kBook, kExplore);
    }
    const puiStateTop* top = puiStateTop::getInstance();
    // The quick load screen belongs to puiStateTop, not to this root, so it is looked up there;
    // while it is open the pause key is ignored.
    const guiState* quickLoad = top ? top->findDirectChildById(kQuickLoad) : nullptr;
    if (puiIsCommandPressed(kOpenPauseMenu) && !(quickLoad && quickLoad->isOpen()))
        stateInGamePost(puiStateTop::kId, kSwitchMain, kPauseMenu);
}

void puiStateInGame::resetScreen()
{
    m_tradeRequested = false;
    m_nextDialogPending = false;
    // Emptied in place: the names keep their room for the next trade.
    m_nextCharName.clear();
    m_nextDialogName.clear();
}

void puiStateInGame::clearChildrenIdle(guiState* child)
{
    // For the book (id 46), for instance, this posts 92 to the tutorial manager and 94 to the
    // quick infos. advanceTransition posts the matching 95 and 93, so a new full-screen child
    // belongs in isFullScreen, which serves both methods.
    if (isFullScreen(child))
    {
        stateInGamePost(kTutorialManager, kHideTutorials, 0);
        stateInGamePost(kQuickInfos, kHideQuickInfos, 0);
    }
    else if (child && child->getId() == kExplore && currentGameType() == pgmGAcGameState::CUTSCENE)
        schedule(kCinematic);
    puiState::clearChildrenIdle(child);
}

void puiStateInGame::advanceTransition(guiState* child)
{
    // Undoes the hiding done in clearChildrenIdle, for the same three children.
    if (isFullScreen(child))
    {
        stateInGamePost(kQuickInfos, kShowQuickInfos, 0);
        stateInGamePost(kTutorialManager, kShowTutorials, 0);
    }
    puiState::advanceTransition(child);
}
} // namespace ZendelGame
