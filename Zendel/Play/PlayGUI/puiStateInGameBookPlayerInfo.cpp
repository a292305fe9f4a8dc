/*
 * Fills the character panel from the game state and hosts the preview as a child state. load binds
 * the controls inside the owner's scene; setCharacter stores the party index, and everything else
 * reads the character through that index. refreshValues rewrites only the figures, while
 * setCharacter also rewrites the name and passes the index to the preview. Opening applies the
 * stored index again and queues the preview, which updateOpen advances; closing empties that
 * queue.
 */
#include "Play/PlayGUI/puiStateInGameBookPlayerInfo.h"

#include "Play/PlayGUI/puiLocalizeText.h"
#include "Play/PlayGUI/puiComposedText.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Common/CommonCore/zdString.h"
#include "Common/CommonCore/zdUniString.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameCore/gcoLocalizedText.h"
#include "Game/GameGUI/guiGuiService.h"
#include "Play/PlayGUI/puiStateCharacterPreview.h"
#include "Play/PlayGUI/puiStateTop.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/Characters/pgmLevelTable.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/Quests/pgmGCoReputationController.h"
#include "Play/PlayLibrary/Characters/pliCharacter.h"
#include "Play/PlayLibrary/Characters/pliLibECharacterAttribute.h"
#include "Play/PlayLibrary/Descriptions/pliDescriptionTagLibrary.h"

namespace ZendelGame
{
gcoGameObjectDefinition puiStateInGameBookPlayerInfo::s_classDefinition;
const char* puiStateInGameBookPlayerInfo::getRegisteredName() { return "puiStateInGameBookPlayerInfo"; }
[[maybe_unused]] static const bool s_registeredPuiStateInGameBookPlayerInfo =
    puiStateInGameBookPlayerInfo::s_classDefinition.initAbstract(&puiStateInGameBookPage::s_classDefinition,
                                                                 sizeof(puiStateInGameBookPlayerInfo),
                                                                 &puiStateInGameBookPlayerInfo::getRegisteredName);

namespace
{
constexpr uint32_t kPreviewLine = 20;
constexpr int32_t kPanelDisplayOrder = 3;

// The host's text of a key, then a space.
void localisedThenSpace(puiComposedText& text, const char* key)
{
    text.addHostText(key);
    text.add(u' ');
}

// The name of a party index in the player table.
const char* playerIndexName(int32_t index)
{
    static constexpr const char* kNames[] = {"PLA1", "PLA2", "PLA3", "PLA4"};
    // The marker for no character is a large positive number, so it is tested before the range
    // check, which would otherwise report it as "UNKNOWN".
    if (index == puiStateInGameBookPlayerInfo::kNoCharacter)
        return "NONE";
    return index >= 0 && index < 4 ? kNames[index] : "UNKNOWN";
}

// Gives null for a missing game state, a negative index or kNoCharacter. The marker needs its own
// test because it is positive and would otherwise be passed on as a real index. No upper bound is
// checked here; that is left to getPlayerCharacter.
pgmGAcCharacter* stateInGameBookPlayerInfoPartyCharacter(int32_t index)
{
    const pgmGAcGameState* gameState = puiGetGameState();
    if (!gameState || index < 0 || index == puiStateInGameBookPlayerInfo::kNoCharacter)
        return nullptr;
    return gameState->getPlayerCharacter(static_cast<uint32_t>(index));
}
} // namespace

puiStateInGameBookPlayerInfo::puiStateInGameBookPlayerInfo(Zendel::zdiGuiHandle ownerScene, int32_t id)
    : puiStateInGameBookPage("puiStateInGameBookPlayerInfo", id), m_ownerScene(ownerScene)
{
}

puiStateInGameBookPlayerInfo::~puiStateInGameBookPlayerInfo() = default;

void puiStateInGameBookPlayerInfo::load()
{
    Zendel::zdiGuiService* service = guiGuiService();
    if (!service)
        return;
    m_scene = service->findControl("scn_ingame_book_page_left", m_ownerScene);
    service->prepareScene(m_scene);
    if (const Zendel::zdiGuiHandle menu = service->findControl("scn_leftmenu", m_ownerScene))
        service->setDisplayOrder(menu, kPanelDisplayOrder);
    // Yields handle 0 when the owner's scene has no left page, so the labels and bars below are
    // then bound to 0 instead of being searched for.
    auto find = [&](const char* name) { return m_scene ? service->findControlDeep(name, m_scene) : 0; };
    m_nameLabel = guiControlItem(find("lab_book_selected_player"));
    m_levelLabel = guiControlItem(find("lab_book_selected_level"));
    m_goldLabel = guiControlItem(find("lab_book_selected_serum"));
    m_karmaLabel = guiControlItem(find("lab_book_selected_reput"));
    m_lifeBar.bind(find("prg_book_selected_hp"), find("lab_book_selected_hp"));
    m_concentrationBar.bind(find("prg_book_selected_mp"), find("lab_book_selected_mp"));
    m_experienceBar.bind(find("prg_book_selected_xp"), find("lab_book_selected_xp"));
    // A repeated load keeps the existing preview, so it is added as a child only once.
    if (!m_preview)
    {
        m_preview = CommonCore::create<puiStateCharacterPreview>("PlayGUI\\puiStateInGameBookPlayerInfo", kPreviewLine,
                                                                 m_scene);
        addChild(m_preview);
    }
    Zendel::zdiGuiHandle turnButtons[2] = {};
    const char* turnNames[2] = {"btn_preview_left", "btn_preview_right"};
    for (int32_t i = 0; i < 2; ++i)
        if (m_scene && service->hasControl(turnNames[i], m_scene))
        {
            turnButtons[i] = service->findControl(turnNames[i], m_scene);
            service->setDisplayOrder(turnButtons[i], kPanelDisplayOrder);
        }
    // The preview gets its buttons only as a pair; with one missing, neither is handed over.
    if (m_preview && turnButtons[0] && turnButtons[1])
        m_preview->setTurnButtons(turnButtons[0], turnButtons[1]);
    // The owner may choose a character before the panel is loaded. The labels were not bound then,
    // so the choice is applied again now.
    if (m_characterIndex != kNoCharacter)
        setCharacter(m_characterIndex);
    resetScreen();
    setSceneInt(false);
    guiState::load();
}

// The index is stored first because refreshValues reads it from the member. The name comes from
// the character definition's description tag. Without a usable tag the label shows an error with
// the slot name: index 2 gives "<ERROR>: PLA3", and kNoCharacter gives "<ERROR>: NONE".
void puiStateInGameBookPlayerInfo::setCharacter(int32_t index)
{
    m_characterIndex = index;
    refreshValues();
    const pgmGAcCharacter* character = stateInGameBookPlayerInfoPartyCharacter(index);
    const pliCharacter* definition = character ? character->getCharacterElement() : nullptr;
    const char* tag = definition ? definition->idDescTag.get() : nullptr;
    if (tag && *tag)
    {
        const puiNameKey key(tag);
        m_nameLabel.setText(key.get() ? key.get() : "", 0);
    }
    else
    {
        CommonCore::zdUniString name(u"<ERROR>: ");
        puiAppendNarrow(name, playerIndexName(index));
        m_nameLabel.setTextWide(name.c_str());
    }
    if (m_previewEnabled && m_preview)
        m_preview->setCharacter(index);
}

void puiStateInGameBookPlayerInfo::refreshValues()
{
    const pgmGAcGameState* gameState = puiGetGameState();
    const pgmGAcCharacter* character = stateInGameBookPlayerInfoPartyCharacter(m_characterIndex);
    const pgmCharacterState* state = character ? character->getCharacterState() : nullptr;
    // With no game state or character state nothing is written, so the figures and bars keep what
    // they last showed, even if setCharacter goes on to write an error name.
    if (!gameState || !state)
        return;
    const int32_t level = state->getLevel();
    puiComposedText text;
    localisedThenSpace(text, "#GUI_LEVEL");
    text.addInt(level);
    text.showOn(m_levelLabel);

    text.clear();
    localisedThenSpace(text, "#ITEM_GOLD");
    text.addInt(gameState->getGold());
    text.add(u"@ICONE(img_icon_fluid)");
    text.showOn(m_goldLabel);

    text.clear();
    localisedThenSpace(text, "#GUI_KARMA");
    const pgmGCoReputationController* reputation = gameState->getReputationController();
    // Without a karma key the label still shows its localised heading, with nothing after it.
    if (const char* karmaKey = reputation ? reputation->getKarmaText() : nullptr)
        text.addHostText(karmaKey);
    text.showOn(m_karmaLabel);

    // The experience bar covers the current level only. If the level starts at 1000 with a span of
    // 500, a total of 1200 sets the bar to 200 out of 500.
    const pgmLevelTable table = state->getLevelTable();
    const float start = table.getExperienceForLevel(level);
    const float span = table.getRecord(level).span;
    m_experienceBar.setValues(state->getExperience() - start, span, 0.0f);
    // Life is kept as a ratio, so it is scaled by the maximum to give the bar an amount: a ratio
    // of 0.5 with a maximum of 80 gives 40 out of 80. Concentration works the same way.
    const float lifeMax = state->getAttribute(pliLibECharacterAttribute_LIFE_MAX);
    m_lifeBar.setValues(state->getLifeRatio() * lifeMax, lifeMax, 0.0f);
    const float concentrationMax = state->getAttribute(pliLibECharacterAttribute_CONCENTRATION_MAX);
    m_concentrationBar.setValues(state->getConcentrationRatio() * concentrationMax, concentrationMax, 0.0f);
}

// The page hears only its refresh and the input device's change; it is
// opened and closed by its owner through the tree.
void puiStateInGameBookPlayerInfo::onMessage(const guiMessage& message)
{
    if (message.kind == kRefresh)
    {
        refreshValues();
        return;
    }
    if (message.kind != guiMessageKind::HOST_EVENT || !message.param2)
        return;
    // For a host event param2 carries the event's address, which is why a zero was turned away
    // above, before this cast.
    const auto* event = reinterpret_cast<const gcoGameEvent*>(message.param2);
    // The whole character is set again, not just the figures, so the name and the preview are
    // renewed too.
    if (event->kind == 3 && (event->code == 9 || event->code == 10) && m_characterIndex != kNoCharacter)
        setCharacter(m_characterIndex);
}

void puiStateInGameBookPlayerInfo::onMessageWhileClosed(const guiMessage& message)
{
    // A refresh is applied while closed as well; other messages are ignored in that state.
    if (message.kind == kRefresh)
        refreshValues();
}

void puiStateInGameBookPlayerInfo::startOpen()
{
    guiState::startOpen();
    // The character may have changed while the panel was closed, so name, figures and preview are
    // all set again before the scene is switched on.
    if (m_characterIndex != kNoCharacter)
        setCharacter(m_characterIndex);
    if (m_previewEnabled && m_preview)
        navigate(m_childQueue, puiStateCharacterPreview::kId);
    setSceneInt(true);
    for (puiProgressBar* bar : {&m_lifeBar, &m_concentrationBar, &m_experienceBar})
    {
        bar->setVisible(true);
        bar->label.setVisible(true);
    }
}

void puiStateInGameBookPlayerInfo::onOpened() { puiState::onOpened(); }

void puiStateInGameBookPlayerInfo::updateOpen(const gcoFrameData* frame)
{
    puiState::updateOpen(frame);
    // Advances the queue that startOpen gave the preview to; it runs only while the panel is open.
    m_childQueue.update();
}

void puiStateInGameBookPlayerInfo::startClose() { puiState::startClose(); }

void puiStateInGameBookPlayerInfo::updateClosing(const gcoFrameData*)
{
    // This override replaces the base's instant close, so it has to ask for the next phase itself
    // after switching the scene off.
    setSceneInt(false);
    nextTransitionPhase();
}

void puiStateInGameBookPlayerInfo::onClosed()
{
    puiState::onClosed();
    // Emptied once closed, so that nothing queued in this opening carries over into the next,
    // where startOpen queues the preview again.
    m_childQueue.clear(true);
}

void puiStateInGameBookPlayerInfo::resetScreen()
{
    m_childQueue.clear(true);
    guiState::resetScreen();
    setSceneInt(false);
}
} // namespace ZendelGame
