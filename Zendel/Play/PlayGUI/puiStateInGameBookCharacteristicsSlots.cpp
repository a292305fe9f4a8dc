/*
 * Drives the two tabs that choose between attributes and feats. Activated control ids and the
 * focus controller's own input first move the focus of m_tabFocus; onTabChanged then compares that
 * focus with m_currentTab and announces a real change to the page and to the book. The controls
 * must be bound by load before the first opening, because the tab to show is chosen by moving the
 * focus. The feats mark is worked out apart from this path, from the flag of party member 0.
 */
#include "Play/PlayGUI/puiStateInGameBookCharacteristicsSlots.h"

#include "Game/GameGUI/guiGuiService.h"
#include "Game/GameGUI/guiMessagesPool.h"
#include "Game/GameGUI/guiSoundCue.h"
#include "Play/PlayGUI/puiStateInGameBookCharacteristics.h"
#include "Play/PlayGUI/puiStateInGameBookMenus.h"
#include "Play/PlayGUI/puiStateTop.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/Characters/pgmCharacterUtils.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"

namespace ZendelGame
{
gcoGameObjectDefinition puiStateInGameBookCharacteristicsSlots::s_classDefinition;
const char* puiStateInGameBookCharacteristicsSlots::getRegisteredName()
{
    return "puiStateInGameBookCharacteristicsSlots";
}
[[maybe_unused]] static const bool s_registeredPuiStateInGameBookCharacteristicsSlots =
    puiStateInGameBookCharacteristicsSlots::s_classDefinition.initAbstract(
        &puiStateInGameBookPage::s_classDefinition, sizeof(puiStateInGameBookCharacteristicsSlots),
        &puiStateInGameBookCharacteristicsSlots::getRegisteredName);

namespace
{
// These ids share one range with the tab ids 0 and 1, and kMoveRight has the same value as kNoTab,
// 2.
constexpr int32_t kMoveRight = 2;
constexpr int32_t kMoveLeft = 3;

// Passes a null character on as a null state, so a caller needs a single test for either one
// missing.
pgmCharacterState* characteristicsStateOf(const pgmGAcCharacter* character)
{
    return character ? pgmGetCharacterState(character) : nullptr;
}

pgmCharacterState* controlledCharacterState()
{
    const pgmGAcGameState* gameState = puiGetGameState();
    return characteristicsStateOf(gameState ? gameState->getControlledCharacter() : nullptr);
}
} // namespace

puiStateInGameBookCharacteristicsSlots::puiStateInGameBookCharacteristicsSlots(puiStateInGameBookCharacteristics* page)
    : puiStateInGameBookPage("puiStateInGameBookCharacteristicsSlots", kId), m_page(page)
{
}

void puiStateInGameBookCharacteristicsSlots::load()
{
    setFocusController(&m_tabFocus);
    Zendel::zdiGuiService* service = guiGuiService();
    const char* names[2] = {"btn_submenu_attributes", "btn_submenu_feats"};
    // The index is both the place in m_tabs and the focus id, so it must match kAttributes (0) and
    // kFeats (1). Without a service or a scene the tab holds handle 0.
    for (int32_t i = 0; i < 2; ++i)
    {
        m_tabs[i] = guiControlItem(service && m_scene ? service->findControlDeep(names[i], m_scene) : 0);
        m_tabFocus.addItem(m_tabs[i], i);
    }
    m_tabFocus.setWrap(true);
    m_tabFocus.setVerticalMoves(false);
    m_tabFocus.setActive(true, true);
    m_tabFocus.setColumns(2);
    m_tabFocus.setFocusSound(guiSoundCue("ui_ingame_book_focus", "bk_ui.pgz"));
    guiState::load();
}

void puiStateInGameBookCharacteristicsSlots::startOpen()
{
    guiState::startOpen();
    // kNoTab must not reach onControlActivated, where its value 2 would be read as kMoveRight. On
    // a later opening the kept tab gets the focus back, and onTabChanged sees no change and posts
    // nothing.
    onControlActivated(m_currentTab == kNoTab ? kFeats : m_currentTab);
    setSceneInt(true);
    refreshFeatsHighlight();
}

void puiStateInGameBookCharacteristicsSlots::updateClosing(const gcoFrameData*)
{
    // The phase advances on the first update, so the tab bar does not hold up the closing.
    setSceneInt(false);
    nextTransitionPhase();
}

void puiStateInGameBookCharacteristicsSlots::onControlActivated(int32_t controlId)
{
    if (controlId < 0)
        return;
    if (controlId == kMoveRight)
        m_tabFocus.moveFocusRight();
    else if (controlId == kMoveLeft)
        m_tabFocus.moveFocusLeft();
    else if (controlId == kAttributes || controlId == kFeats)
        m_tabFocus.setFocus(controlId);
    onTabChanged();
}

void puiStateInGameBookCharacteristicsSlots::onTabChanged()
{
    const int32_t tab = m_tabFocus.getFocusIndex();
    if (tab == m_currentTab || tab < 0)
        return;
    // Leaving the feats tab: the player has seen the new points.
    if (m_currentTab == kFeats)
        if (pgmCharacterState* state = controlledCharacterState())
            state->setHasNewPerksPoints(false);
    // Stored before the messages go out, so that a receiver calling getCurrentTab gets the new
    // tab.
    m_currentTab = tab;
    if (guiMessagesPool* pool = guiMessagesPool::getInstance())
    {
        pool->postMessage(puiStateInGameBookCharacteristics::kId, puiStateInGameBookCharacteristics::kTabChanged, tab,
                          0, 0);
        pool->sendMessage(puiStateInGameBookMenus::kId, puiStateInGameBookMenus::kRefreshHighlights, 0, 0, 0);
    }
}

void puiStateInGameBookCharacteristicsSlots::onInput(const gcoFrameData* frame)
{
    int32_t command = 0;
    if (m_tabFocus.handleInput(frame, command))
    {
        onTabChanged();
        if (m_page)
            m_page->refreshHighlights();
    }
}

// The mark follows the main player character's flag (party member 0), the
// one whose feats the list shows.
void puiStateInGameBookCharacteristicsSlots::refreshFeatsHighlight()
{
    const pgmGAcGameState* gameState = puiGetGameState();
    const pgmCharacterState* state = characteristicsStateOf(gameState ? gameState->getPlayerCharacter(0) : nullptr);
    if (Zendel::zdiGuiService* service = guiGuiService())
        service->setHighlight(m_tabs[kFeats].getHandle(), "XuiVisual_highlight", state && state->hasNewPerksPoints());
}
} // namespace ZendelGame
