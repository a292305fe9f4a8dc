/*
 * Shows one dialogue line, with the speaker's name when asked, in a scene whose file name must be
 * set before load. startOpen hides the scene, lets fill compose the texts and stops there if the
 * line turned out to have nothing to show. applyVisibility alone decides whether the bottom group
 * is seen, from the active pause, the subtitles option, the scene's visibility and m_hasText. It
 * is run again on opening, on reset and when the active pause starts or stops.
 */
#include "Play/PlayGUI/puiStateDialogSubtitles.h"

#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameCore/gcoLocalizedText.h"
#include "Game/GameCore/gcoWorldHelpers.h"
#include "Play/PlayGUI/puiComposedText.h"
#include "Play/PlayGUI/puiLocalizeText.h"
#include "Play/PlayGUI/puiStateDialogBase.h"
#include "Play/PlayGUI/puiStateTop.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/GameState/pgmGameSettingsManager.h"
#include "Play/PlayLibrary/Dialogs/pliDialog.h"
#include "Play/PlayLibrary/Dialogs/pliDialogNodeText.h"

#include <strings.h>

namespace ZendelGame
{
gcoGameObjectDefinition puiStateDialogSubtitles::s_classDefinition;
const char* puiStateDialogSubtitles::getRegisteredName() { return "puiStateDialogSubtitles"; }
[[maybe_unused]] static const bool s_registeredPuiStateDialogSubtitles =
    puiStateDialogSubtitles::s_classDefinition.initAbstract(
        &puiState::s_classDefinition, sizeof(puiStateDialogSubtitles), &puiStateDialogSubtitles::getRegisteredName);

namespace
{
constexpr const char* kEmptyKey = "#EMPTY";

// Looks for the marker anywhere in the text, with exact case, trying each position in turn.
bool containsNull(const char16_t* text)
{
    static constexpr char16_t kNull[] = u"@NULL";
    for (const char16_t* at = text; at && *at; ++at)
    {
        uint32_t i = 0;
        // The comparison cannot run past the end: for "@NUL" the text's terminator differs from
        // the last "L" and ends the loop.
        while (kNull[i] && at[i] == kNull[i])
            ++i;
        if (!kNull[i])
            return true;
    }
    return false;
}
} // namespace

puiStateDialogSubtitles::puiStateDialogSubtitles() : puiState("puiStateDialogSubtitles", kId) {}

void puiStateDialogSubtitles::load()
{
    if (Zendel::zdiGuiService* service = guiGuiService())
    {
        loadOwnSubScene(m_guiFile.c_str(), "grp_subtitles");
        m_bottomGroup.setHandle(service->findControl("grp_dialog_bot", m_scene));
        // Without the bottom group the labels are searched for in the whole scene.
        const Zendel::zdiGuiHandle bottom = m_bottomGroup.getHandle() ? m_bottomGroup.getHandle() : m_scene;
        m_textLabel.setHandle(service->findControlDeep("lab_dialog_text_bot", bottom));
        m_nameLabel.setHandle(service->findControlDeep("lab_dialog_char_name", bottom));
        m_nameBack.setHandle(service->findControlDeep("scn_dialog_char_name_back", m_scene));
    }
    resetScreen();
    puiState::load();
}

void puiStateDialogSubtitles::onMessage(const guiMessage& message)
{
    if (message.kind == guiMessageKind::HOST_EVENT && message.param2)
    {
        const auto* event = reinterpret_cast<const gcoGameEvent*>(message.param2);
        // Start and stop are treated alike, because applyVisibility asks the game state itself
        // whether the pause is on.
        if (event->kind == gcoGameEventKind::GAMEPLAY &&
            (event->code == gcoGameplayEventCode::GAME_ACTIVE_PAUSE_START ||
             event->code == gcoGameplayEventCode::GAME_ACTIVE_PAUSE_STOP))
            applyVisibility();
    }
    puiState::onMessage(message);
}

void puiStateDialogSubtitles::startOpen()
{
    puiState::startOpen();
    // Hidden first so that the previous line does not show while the new one is composed.
    puiShowDialogScene(m_scene, false);
    fill();
    if (isClosing())
        return;
    puiShowDialogScene(m_scene, true);
    applyVisibility();
}

void puiStateDialogSubtitles::fill()
{
    const char* key = m_node ? m_node->text.get() : nullptr;
    // The marker key is matched in any case, so "#empty" counts too. A missing node or key is
    // treated the same way.
    const bool emptyKey = !key || strcasecmp(key, kEmptyKey) == 0;
    bool found = false;
    const char16_t* line = emptyKey ? nullptr : puiHostText(key, found);
    // Past this test the key is not null, hence m_node is not null either, which the speaker
    // lookup below relies on.
    if (emptyKey || !line || !*line || containsNull(line))
    {
        requestClose();
        return;
    }
    puiComposedText text;
    puiComposeLocalized(text, line, CommonCore::zdUniString::textLength(line));
    // The name is cleared for each line, since a line shown without one would otherwise keep the
    // last speaker's.
    m_nameLabel.setTextWide(u"");
    m_nameBack.setVisible(false);
    if (m_showName)
    {
        const char* speakerId = m_node->speaker.get() ? m_node->speaker.get() : "";
        const pliDialogDescSpeaker* speaker = pliDialog::findSpeaker(m_dialog, speakerId);
        const char* displayName = speaker ? speaker->displayName.get() : nullptr;
        // A known speaker is named only when its display field reads "True", in any case. An
        // unknown speaker is always named, so a wrong id becomes visible.
        if (!speaker || (displayName && strcasecmp(displayName, "True") == 0))
        {
            puiComposedText name;
            if (!puiComposeSpeakerDisplayName(name, gcoWorldHelpers::getCurrentWorld(), m_dialog, m_node))
            {
                // When no name can be composed, an id of "guard_2" appears as "<ERROR guard_2>".
                name.add(u"<ERROR ");
                name.addNarrow(speakerId);
                name.add(u">");
            }
            m_nameLabel.setTextWide(name.shown());
            m_nameBack.setVisible(true);
            // The backing takes the width of the label's first line, so the name must be set
            // before it is measured.
            if (Zendel::zdiGuiService* service = guiGuiService())
                m_nameBack.setSize(service->getTextLineWidth(m_nameLabel.getHandle(), 0), m_nameBack.getHeight());
        }
    }
    m_textLabel.setTextWide(text.shown());
    m_hasText = true;
    puiShowDialogScene(m_scene, true);
}

void puiStateDialogSubtitles::applyVisibility()
{
    const pgmGAcGameState* gameState = puiGetGameState();
    const pgmGameSettingsManager* settings = pgmGameSettingsManager::getInstanceGuarded();
    // The active pause hides the subtitles whatever the option says.
    if (gameState && gameState->isActivePause())
        m_enabled = false;
    else
    {
        // Without the settings manager the player's defaults hold.
        const pgmGameSettingsRecord defaults;
        const pgmGameSettingsRecord& record = settings ? settings->getSettings() : defaults;
        // Only the value 1 turns subtitles on.
        m_enabled = record.gameOptions[pgmGameOptionSubtitles] == 1;
    }
    // The scene's own visibility counts here, so startOpen has to show the scene before calling
    // this.
    m_bottomGroup.setVisible(m_enabled && isSceneVisible() && m_hasText);
}

void puiStateDialogSubtitles::updateOpening(const gcoFrameData*) { nextTransitionPhase(); }

void puiStateDialogSubtitles::onOpened() { puiState::onOpened(); }

void puiStateDialogSubtitles::updateOpen(const gcoFrameData* frame) { puiState::updateOpen(frame); }

void puiStateDialogSubtitles::startClose()
{
    // Resetting at the start of closing takes the text off at once instead of waiting for
    // onClosed.
    resetScreen();
    puiState::startClose();
}

void puiStateDialogSubtitles::updateClosing(const gcoFrameData*) { nextTransitionPhase(); }

void puiStateDialogSubtitles::onClosed()
{
    puiState::onClosed();
    puiShowDialogScene(m_scene, false);
}

void puiStateDialogSubtitles::resetScreen()
{
    puiShowDialogScene(m_scene, false);
    // Cleared before applyVisibility so that the bottom group is hidden too, and stays so until
    // fill has a new text.
    m_hasText = false;
    applyVisibility();
}
} // namespace ZendelGame
