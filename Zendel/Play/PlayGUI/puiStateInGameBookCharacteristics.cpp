/*
 * Runs the book page for attributes and feats. load() creates a tab bar and a list and hands both
 * the page's scene. A tab change arrives as a message that onMessage() turns into a list mode, and
 * the validate button is passed on to the list, which decides on purchases. Opening starts both
 * children and sets m_previewStep, which updateOpen() then works through to dress the character
 * preview. Closing starts in startClose(), while the scene is hidden only in onClosed().
 */
#include "Play/PlayGUI/puiStateInGameBookCharacteristics.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameGUI/guiGuiService.h"
#include "Game/GameGUI/guiMessagesPool.h"
#include "Play/PlayGUI/puiSessionEquipment.h"
#include "Play/PlayGUI/puiStateCharacterPreview.h"
#include "Play/PlayGUI/puiStateInGame.h"
#include "Play/PlayGUI/puiStateInGameBookCharacteristicsList.h"
#include "Play/PlayGUI/puiStateInGameBookCharacteristicsSlots.h"
#include "Play/PlayGUI/puiStateInGameBookMenus.h"
#include "Play/PlayGUI/puiStateTop.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/Characters/pgmCharacterUtils.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/Items/pgmGCoInventory.h"
#include "Play/PlayMain/pmaGameSessionScope.h"

namespace ZendelGame
{
gcoGameObjectDefinition puiStateInGameBookCharacteristics::s_classDefinition;
const char* puiStateInGameBookCharacteristics::getRegisteredName() { return "puiStateInGameBookCharacteristics"; }
// Runs during static initialisation. s_classDefinition has to stay defined above it, since objects
// of one source file are initialised in the order of their definitions.
[[maybe_unused]] static const bool s_registeredPuiStateInGameBookCharacteristics =
    puiStateInGameBookCharacteristics::s_classDefinition.initAbstract(
        &puiStateInGameBookPage::s_classDefinition, sizeof(puiStateInGameBookCharacteristics),
        &puiStateInGameBookCharacteristics::getRegisteredName);

namespace
{
constexpr const char* kCharacteristicsSource = "PlayGUI\\puiStateInGameBookCharacteristics";
constexpr uint32_t kTabBarLine = 20;
constexpr uint32_t kListLine = 21;
constexpr int32_t kBookPlayerInfo = 47;
// The player character whose equipment the preview shows.
constexpr int32_t kMainPlayer = 0;
} // namespace

bool puiHasNewFeatPoints()
{
    // A gap anywhere in the chain from game state to character state counts as no new points.
    const pgmGAcGameState* gameState = puiGetGameState();
    const pgmGAcCharacter* controlled = gameState ? gameState->getControlledCharacter() : nullptr;
    const pgmCharacterState* state = controlled ? pgmGetCharacterState(controlled) : nullptr;
    return state && state->hasNewPerksPoints();
}

puiStateInGameBookCharacteristics::puiStateInGameBookCharacteristics()
    : puiStateInGameBookPage("puiStateInGameBookCharacteristics", kId)
{
}

puiStateInGameBookCharacteristics::~puiStateInGameBookCharacteristics() = default;

void puiStateInGameBookCharacteristics::load()
{
    Zendel::zdiGuiService* service = guiGuiService();
    if (!service)
        return;
    loadOwnScene(kSceneFile, "scn_characteristics");
    const Zendel::zdiGuiHandle buttons = m_scene ? service->findControlDeep("grp_controls_pc", m_scene) : 0;
    // The validate button may sit in the group of the platform's hints
    // inside the PC controls, where the list shows and hides it.
    registerControlByName("but_choice_back", buttons, kBackButton);
    registerControl(buttons ? service->findControlDeep("but_choice_validate", buttons) : 0, kValidateButton);
    // The children are created by the first load only; a later load() keeps them and just gives
    // them the scene again.
    if (!m_tabBar)
    {
        m_tabBar =
            CommonCore::create<puiStateInGameBookCharacteristicsSlots>(kCharacteristicsSource, kTabBarLine, this);
        m_list = CommonCore::create<puiStateInGameBookCharacteristicsList>(kCharacteristicsSource, kListLine, this);
        addChild(m_tabBar);
        addChild(m_list);
    }
    // The list looks up its controls in its m_scene and finds none while that is null, so the
    // scene must be set before the list's own load().
    m_tabBar->setScene(m_scene);
    m_list->setScene(m_scene);
    // Stays hidden until startOpen() shows it.
    service->setVisible(m_scene, false);
    guiState::load();
}

void puiStateInGameBookCharacteristics::onMessage(const guiMessage& message)
{
    if (message.kind == kTabChanged && m_list)
        m_list->setMode(static_cast<int32_t>(message.param1));
    // The base class gets the message too, even a tab change already handled here.
    puiState::onMessage(message);
}

void puiStateInGameBookCharacteristics::onControlActivated(int32_t controlId)
{
    // Going back is only asked for here: the message goes to puiStateInGame, and this page does
    // not close itself.
    if (controlId == kBackButton)
    {
        if (guiMessagesPool* pool = guiMessagesPool::getInstance())
            pool->postMessage(puiStateInGame::kId, puiStateInGame::kBackToExplore, 0, 0, 0);
    }
    else if (controlId == kValidateButton && m_list)
        m_list->onControlActivated(puiStateInGameBookCharacteristicsList::kValidate);
}

void puiStateInGameBookCharacteristics::startOpen()
{
    guiState::startOpen();
    if (m_tabBar)
        m_tabBar->open();
    if (m_list)
        m_list->open();
    m_previewStep = 1;
    showOwnScene(true);
    setSceneInt(true);
}

// The book's preview shows the player character in what he wears now: the
// page dresses it once the preview has finished any closing.
void puiStateInGameBookCharacteristics::updateOpen(const gcoFrameData* frame)
{
    puiState::updateOpen(frame);
    // The step goes 1, 2, 0: equipment is applied once at 1, then 2 is held until the party
    // equipment reports loaded. Each opening starts again at 1.
    if (m_previewStep == 1)
    {
        const puiStateTop* top = puiStateTop::getInstance();
        const guiState* book = top ? top->findChildById(puiStateInGameBookMenus::kId) : nullptr;
        const guiState* panel = book ? book->findDirectChildById(kBookPlayerInfo) : nullptr;
        const guiState* preview = panel ? panel->findDirectChildById(puiStateCharacterPreview::kId) : nullptr;
        // The step is still 1 on this return, so the next update tries again. If the preview
        // cannot be found there is nothing to wait for and the dressing goes ahead.
        if (preview && preview->isClosing())
            return;
        {
            // The scope object covers both the reading and the applying of the equipment, and ends
            // with this block.
            const pmaGameSessionScope scope;
            pgmInventoryEntry entries[puiEquipmentSlotCount];
            puiReadCharacterEquipment(kMainPlayer, entries);
            puiApplySessionEquipment(kMainPlayer, entries);
        }
        m_previewStep = 2;
    }
    else if (m_previewStep == 2 && puiIsPartyEquipmentLoaded(kMainPlayer))
        m_previewStep = 0;
}

void puiStateInGameBookCharacteristics::startClose()
{
    // Closing the page on the feats tab has the player seen the new points.
    if (m_tabBar && m_tabBar->getCurrentTab() == puiStateInGameBookCharacteristicsSlots::kFeats)
    {
        const pgmGAcGameState* gameState = puiGetGameState();
        const pgmGAcCharacter* controlled = gameState ? gameState->getControlledCharacter() : nullptr;
        if (pgmCharacterState* state = controlled ? pgmGetCharacterState(controlled) : nullptr)
            state->setHasNewPerksPoints(false);
    }
    if (m_tabBar && m_tabBar->isOpen())
        m_tabBar->requestClose();
    puiState::startClose();
}

void puiStateInGameBookCharacteristics::onClosed()
{
    // Hidden here rather than in startClose(), so the scene stays up while the page is closing.
    showOwnScene(false);
    puiState::onClosed();
}

// The list calls this at each rebuild, so the marks also follow a purchase.
void puiStateInGameBookCharacteristics::refreshHighlights()
{
    if (m_tabBar)
        m_tabBar->refreshFeatsHighlight();
    if (guiMessagesPool* pool = guiMessagesPool::getInstance())
        pool->sendMessage(puiStateInGameBookMenus::kId, puiStateInGameBookMenus::kRefreshHighlights, 0, 0, 0);
}
} // namespace ZendelGame
