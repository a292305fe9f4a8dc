/*
 * Runs the trade screen from loading to closing and tells its item list whose goods to show.
 * setTrader turns a trader's name into tab flags, startOpen offers the matching tabs and activates
 * the first, and onControlActivated switches the list between buying and selling. Opening takes
 * hold of the menu flag, game type, menu pause and mixer state; startClose and onClosed give them
 * back. Closing also forgets the trader, so setTrader has to run before each opening. The
 * purchases and sales themselves are carried out by the list.
 */
#include "Play/PlayGUI/puiStateInGameTrade.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoGameActorManager.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameCore/gcoWorldHelpers.h"
#include "Game/GameGUI/guiGuiService.h"
#include "Game/GameGUI/guiMessagesPool.h"
#include "Game/GameGUI/guiSoundCue.h"
#include "Interfaces/zdiInputService.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGUI/puiCommandInput.h"
#include "Play/PlayGUI/puiLocalizeText.h"
#include "Play/PlayGUI/puiSessionEquipment.h"
#include "Play/PlayGUI/puiStateInGame.h"
#include "Play/PlayGUI/puiStateInGameBookPlayerInfo.h"
#include "Play/PlayGUI/puiStateInGameTradeInventory.h"
#include "Play/PlayGUI/puiStateTop.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/Items/pgmGCoInventory.h"
#include "Play/PlayLibrary/Characters/pliCharacter.h"
#include "Play/PlayLibrary/Items/pliTradeSettings.h"
#include "Play/PlayMain/pmaGameStateManager.h"
#include "Play/PlayMain/pmaMixerSnapshotManager.h"

namespace ZendelGame
{
gcoGameObjectDefinition puiStateInGameTrade::s_classDefinition;
const char* puiStateInGameTrade::getRegisteredName() { return "puiStateInGameTrade"; }
// The flag exists for its initialiser: evaluating it registers the class before any code asks for
// the definition by type.
[[maybe_unused]] static const bool s_registeredPuiStateInGameTrade =
    puiStateInGameTrade::s_classDefinition.initAbstract(&puiState::s_classDefinition, sizeof(puiStateInGameTrade),
                                                        &puiStateInGameTrade::getRegisteredName);

namespace
{
constexpr const char* kStateInGameTradeSource = "PlayGUI\\puiStateInGameTrade";
// The line the children's allocations report to the host allocator.
constexpr uint32_t kStateInGameTradeChildLine = 30;
constexpr int32_t kStateInGameTradeMenuCancel = 53;
constexpr int32_t kStateInGameTradeMenuSwitchPlayer = 80;
constexpr int32_t kStateInGameTradeMenuGameType = 5;
constexpr int32_t kMarketMixerState = 11;
constexpr int32_t kStateInGameTradeIngameBackground = 2;
constexpr int32_t kBodyDisplayOrder = 2;
constexpr int32_t kPadDevice = 1;
constexpr int32_t kStateInGameTradeInputEvent = 3;
constexpr int32_t kStateInGameTradeDeviceChanged = 9;
constexpr int32_t kStateInGameTradeDeviceLost = 10;
// The index is the tab id and also the bit number in m_tradeFlags: entry 0 is kBuyTab and shows
// for kTraderSells, entry 1 is kSellTab and shows for kTraderBuys.
constexpr const char* kTabNames[] = {"but_buy", "but_sell"};

void setTradeMenuActive(bool active)
{
    if (Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface())
        host->setMenuActive(active);
}
} // namespace

puiStateInGameTrade::puiStateInGameTrade() : puiState("puiStateInGameTrade", kId), m_tabFocus(this) {}

puiStateInGameTrade::~puiStateInGameTrade() = default;

// The scene has to come first, since the tabs are looked up in it and the player panel is
// constructed with its handle. If it cannot be loaded the method leaves before the children exist,
// which is why the other methods test m_tradeList and m_playerInfo for null.
void puiStateInGameTrade::load()
{
    m_traderName.reserve(puiStateInventory::kNameRoom);
    Zendel::zdiGuiService* service = loadOwnScene(kSceneFile);
    if (!service)
        return;
    // Stays hidden until startOpen shows it.
    service->setVisible(m_scene, false);
    setFocusController(&m_tabFocus);
    for (int32_t i = 0; i < 2; ++i)
    {
        m_tabButtons[i] = guiControlItem(service->findControlDeep(kTabNames[i], m_scene));
        registerControl(m_tabButtons[i].getHandle(), i);
        m_tabFocus.addItem(m_tabButtons[i], i);
    }
    // Children are created once; a further load finds them in place and adds no second pair.
    if (getChildren().isEmpty())
    {
        m_tradeList =
            CommonCore::create<puiStateInGameTradeInventory>(kStateInGameTradeSource, kStateInGameTradeChildLine);
        m_playerInfo = CommonCore::create<puiStateInGameBookPlayerInfo>(
            kStateInGameTradeSource, kStateInGameTradeChildLine, m_scene, puiStateInGameBookPlayerInfo::kTradeId);
        addChild(m_playerInfo);
        addChild(m_tradeList);
    }
    m_tabFocus.setWrap(true);
    m_tabFocus.setEnabledOnly(true);
    m_tabFocus.setActive(true, true);
    m_tabFocus.setFocusSound(guiSoundCue("ui_ingame_book_tab", "bk_ui.pgz"));
    m_tabFocus.setColumns(2);
    // The body is drawn above the list.
    if (const Zendel::zdiGuiHandle body = service->findControlDeep("scn_trade_body", m_scene))
        for (Zendel::zdiGuiHandle child = service->firstChild(body); child; child = service->nextChild(child))
            service->setDisplayOrder(child, kBodyDisplayOrder);
    registerControl(service->findControlDeep("btn_switch_player", m_scene), kSwitchPlayer);
    // Runs after the children exist, so the list's trader name is cleared along with the screen's
    // own.
    resetScreen();
    guiState::load();
}

// Clears name and flags before looking anything up, so each early return leaves a screen with no
// tabs. The name is kept once the actor proves to be a character with an inventory; one without
// trade settings keeps its name but has flags 0.
void puiStateInGameTrade::setTrader(const char* name)
{
    m_traderName.clear(); // keeps its room
    m_tradeFlags = 0;
    if (!name || !*name)
        return;
    gcoGameActorManager* actors = gcoGameActorManager::getInstance();
    Zendel::zdiWorld* world = gcoWorldHelpers::getCurrentWorld();
    gcoGameActor* actor = actors && world ? actors->findActorByName(world, name) : nullptr;
    const pgmGAcCharacter* character = gcoInstanceAs<pgmGAcCharacter>(actor);
    if (!character || !pgmGCoInventory::fromActor(character))
        return;
    const pliCharacter* definition = character->getCharacterElement();
    if (const pliTradeSettings* trade = definition ? definition->tradeSettings.get() : nullptr)
    {
        // The settings speak for the trader, the tabs for the player. A trader with canBuy alone
        // gets flags 2, and startOpen then shows tab 1, the sell tab.
        if (trade->canBuy)
            m_tradeFlags |= kTraderBuys;
        if (trade->canSell)
            m_tradeFlags |= kTraderSells;
        if (trade->canUpgrade)
            m_tradeFlags |= kTraderUpgrades;
    }
    m_traderName.assignKeepingRoom(name);
    // The list needs the name itself, because it looks up the trader's inventory by it for each
    // trade.
    if (m_tradeList)
        m_tradeList->setTraderName(name);
}

// With a pad the switch is the pad's button hint, else the clickable button.
void puiStateInGameTrade::hideSwitchPlayer()
{
    Zendel::zdiGuiService* service = guiGuiService();
    if (!service)
        return;
    const Zendel::zdiGuiHandle group = service->findControlDeep("grp_control_plat", m_scene);
    const bool pad = service->getInputDevice() == kPadDevice;
    // The two calls pick opposite names, so one control is hidden and the other shown whichever
    // device is active. Calling again after a device change is enough to swap them.
    service->setVisible(service->findControl(pad ? "ctrl_switch_player" : "btn_switch_player", group), false);
    service->setVisible(service->findControl(pad ? "btn_switch_player" : "ctrl_switch_player", group), true);
}

// Handles tab changes as well as clicks. Owner and mode are set before the refresh because the
// list prices a record by the mode in force when the record is built. kSwitchPlayer leaves both
// alone and just refreshes.
void puiStateInGameTrade::onControlActivated(int32_t id)
{
    if (m_tradeList)
    {
        if (id == kBuyTab)
        {
            m_tradeList->setOwnerName(m_traderName.c_str());
            m_tradeList->setOwnerMode(false);
            m_tradeList->setMode(puiStateInGameTradeInventory::kBuyMode);
        }
        else if (id == kSellTab)
        {
            m_tradeList->markOwnedByParty();
            m_tradeList->setMode(puiStateInGameTradeInventory::kSellMode);
        }
        else if (id != kSwitchPlayer)
        {
            m_tradeList->setOwnerName("");
            m_tradeList->setOwnerMode(false);
        }
        m_tradeList->refresh(true);
    }
}

void puiStateInGameTrade::activateFocusedTab(bool moveRight)
{
    // A move that reports false, such as one with no other tab to go to, does not activate the
    // current tab again.
    if (moveRight ? m_tabFocus.moveFocusRight() : m_tabFocus.moveFocusLeft())
        onControlActivated(m_tabFocus.getFocusIndex());
}

void puiStateInGameTrade::onMessage(const guiMessage& message)
{
    // For a host event param2 carries the address of the event, so it is tested before the cast.
    if (message.kind == guiMessageKind::HOST_EVENT && message.param2)
    {
        const auto* event = reinterpret_cast<const gcoGameEvent*>(message.param2);
        if (event->kind == kStateInGameTradeInputEvent &&
            (event->code == kStateInGameTradeDeviceChanged || event->code == kStateInGameTradeDeviceLost))
            hideSwitchPlayer();
    }
    else if (message.kind == kPreviousTab)
        activateFocusedTab(false);
    else if (message.kind == kNextTab)
        activateFocusedTab(true);
    // The base receives each message, including those already handled here.
    puiState::onMessage(message);
}

// Order matters here: the list gets its owner and character before a tab is activated, and the
// tabs get their visibility from the flags before one is focused. The scene is shown near the end,
// once its contents are set.
void puiStateInGameTrade::startOpen()
{
    guiState::startOpen();
    setTradeMenuActive(true);
    puiStateTop* top = puiStateTop::getInstance();
    // The background is set just when it is closed, so one that is already up is not started
    // again.
    if (top && top->isBackgroundClosed(kStateInGameTradeIngameBackground))
        top->setMenuBackground(kStateInGameTradeIngameBackground);
    if (m_tradeList)
        m_tradeList->setOwnerName(m_traderName.c_str());
    const pgmGAcGameState* gameState = puiGetGameState();
    const uint32_t index = gameState ? gameState->indexOfPlayerCharacter(gameState->getControlledCharacter()) : 0;
    // An index outside the party becomes kNoCharacter. With two player characters, 0 and 1 pass
    // and 2 does not; without a game state the index 0 is rejected too.
    m_characterIndex =
        gameState && index < gameState->getPlayerCharacterCount() ? static_cast<int32_t>(index) : kNoCharacter;
    if (m_playerInfo)
        m_playerInfo->setCharacter(m_characterIndex);
    if (m_tradeList)
        m_tradeList->setCharacterIndex(m_characterIndex);
    hideSwitchPlayer();
    m_tabFocus.resetFocus(false);
    Zendel::zdiGuiService* service = guiGuiService();
    // The left/right hint makes sense when there are two tabs to move between, so both flags are
    // required.
    const bool bothTabs = (m_tradeFlags & kTraderSells) && (m_tradeFlags & kTraderBuys);
    for (int32_t i = 0; i < 2; ++i)
        m_tabButtons[i].setVisible((m_tradeFlags & (1u << i)) != 0);
    if (service)
        service->setVisible(service->findControlDeep("grp_leftright_plat", m_scene), bothTabs);
    // Activates the first offered tab and stops. Flags 3 open on buying, flags 2 on selling; if
    // neither low bit is set no tab is activated.
    for (int32_t i = 0; i < 2; ++i)
        if (m_tradeFlags & (1u << i))
        {
            m_tabFocus.setFocus(i);
            onControlActivated(i);
            break;
        }
    if (m_playerInfo)
        m_playerInfo->open();
    if (m_tradeList)
        m_tradeList->open();
    if (service)
        service->playAnimation(m_scene, "Open", 1.0f);
    puiCopyEquipmentToSession(0);
    if (m_tradeList)
        m_tradeList->refresh(false);
    puiDistributeControls(m_tabButtons, 2);
    if (service)
    {
        service->showScene(m_scene, true);
        service->setVisible(m_scene, true);
    }
    if (pmaMixerSnapshotManager* mixer = pmaMixerSnapshotManager::getInstance())
        mixer->activateState(kMarketMixerState, "market");
}

// Moves on at the first update without waiting for the "Open" animation, whereas closing goes
// through advanceWhenSceneIdle.
void puiStateInGameTrade::updateOpening(const gcoFrameData*) { nextTransitionPhase(); }

void puiStateInGameTrade::onOpened()
{
    const pgmGAcGameState* gameState = puiGetGameState();
    // Has to be read before the request below, or the menu's own type would be saved and later
    // restored in place of the one in force before.
    m_savedGameType = gameState ? gameState->getGameType() : 0;
    if (pmaGameStateManager* states = pmaGameStateManager::getInstance())
        states->requestGameType(kStateInGameTradeMenuGameType, 0);
    puiState::onOpened();
    if (puiStateTop* top = puiStateTop::getInstance())
        top->requestMenuPause(true, true, 0);
}

void puiStateInGameTrade::updateOpen(const gcoFrameData* frame) { puiState::updateOpen(frame); }

// Gives back the game type and the mixer state at the start of closing. The host's menu flag and
// the menu pause are held until onClosed.
void puiStateInGameTrade::startClose()
{
    puiState::startClose();
    if (m_playerInfo && m_playerInfo->isOpen())
        m_playerInfo->requestClose();
    if (Zendel::zdiGuiService* service = guiGuiService())
        service->playAnimation(m_scene, "Close", 1.0f);
    // The counterpart of the request in onOpened, using the type saved there.
    if (pmaGameStateManager* states = pmaGameStateManager::getInstance())
        states->requestGameType(m_savedGameType, 0);
    if (pmaMixerSnapshotManager* mixer = pmaMixerSnapshotManager::getInstance())
        mixer->deactivateState(kMarketMixerState);
    guiSoundCue("ui_ingame_book_out", "bk_ui.pgz").play(0);
}

void puiStateInGameTrade::updateClosing(const gcoFrameData*) { advanceWhenSceneIdle(); }

// Ends what outlasts the closing animation. resetScreen also drops the trader and its flags, so
// the next opening depends on a new setTrader call.
void puiStateInGameTrade::onClosed()
{
    setTradeMenuActive(false);
    resetScreen();
    if (puiStateTop* top = puiStateTop::getInstance())
        top->requestMenuPause(false, true, 0);
    puiState::onClosed();
}

// The trader is forgotten with its offers, so that a later opening that
// names none trades with nobody rather than with the last one.
void puiStateInGameTrade::resetScreen()
{
    m_traderName.clear(); // keeps its room
    m_tradeFlags = 0;
    if (m_tradeList)
        m_tradeList->setTraderName("");
    if (Zendel::zdiGuiService* service = guiGuiService())
    {
        // Undoes the two calls at the end of startOpen.
        service->setVisible(m_scene, false);
        service->showScene(m_scene, false);
    }
}

void puiStateInGameTrade::onInput(const gcoFrameData* frame)
{
    int32_t command = 0;
    // The old focus is kept because handleInput can move the focus without returning true. Either
    // sign activates the tab now focused, so the list follows the highlighted tab.
    const int32_t focus = m_tabFocus.getFocusIndex();
    if (m_tabFocus.handleInput(frame, command) || m_tabFocus.getFocusIndex() != focus)
        onControlActivated(m_tabFocus.getFocusIndex());
    // Cancel does not close the screen directly: it posts a message to the in-game root, which
    // decides what follows. It is tested first, so pressing both commands in one frame leaves the
    // switch ignored.
    if (puiIsCommandPressed(kStateInGameTradeMenuCancel))
    {
        if (guiMessagesPool* pool = guiMessagesPool::getInstance())
            pool->postMessage(puiStateInGame::kId, puiStateInGame::kTradeLeft, 0, 0, 0);
    }
    else if (puiIsCommandPressed(kStateInGameTradeMenuSwitchPlayer))
        onControlActivated(kSwitchPlayer);
}
} // namespace ZendelGame
