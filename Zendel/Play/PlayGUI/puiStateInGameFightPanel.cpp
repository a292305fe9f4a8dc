/*
 * Builds the name of a fight panel's scene from a character tag and a suffix, loads that scene
 * hidden, and looks the character up by the same tag. The tag is fixed at construction, while the
 * character is searched for again at each call, so no pointer to it outlives a change of world.
 */
#include "Play/PlayGUI/puiStateInGameFightPanel.h"

#include "Play/PlayGUI/puiStateTop.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayLibrary/Characters/pliPlayerLibrary.h"

namespace ZendelGame
{
gcoGameObjectDefinition puiStateInGameFightPanel::s_classDefinition;
const char* puiStateInGameFightPanel::getRegisteredName() { return "puiStateInGameFightPanel"; }
[[maybe_unused]] static const bool s_registeredPuiStateInGameFightPanel =
    puiStateInGameFightPanel::s_classDefinition.initAbstract(
        &puiState::s_classDefinition, sizeof(puiStateInGameFightPanel), &puiStateInGameFightPanel::getRegisteredName);

const char* puiGetFightPanelTag()
{
    // An empty library and a first player with an empty tag both give "none", so the result is
    // neither null nor empty.
    const char* tag = pliPlayerLibrary::getPlayerCount() > 0 ? pliPlayerLibrary::getPlayerTag(0) : nullptr;
    return tag && *tag ? tag : "none";
}

puiStateInGameFightPanel::puiStateInGameFightPanel(const char* name, int32_t id, const char* tag, const char* suffix)
    : puiState(name, id)
{
    m_tag = tag ? tag : "none";
    m_suffix = suffix ? suffix : "";
}

pgmGAcCharacter* puiStateInGameFightPanel::findCharacter() const
{
    pgmGAcGameState* gameState = puiGetGameState();
    return gameState ? gameState->findPlayerCharacterByName(getTag()) : nullptr;
}

void puiStateInGameFightPanel::loadPanelScene()
{
    Zendel::zdiGuiService* service = guiGuiService();
    if (!service)
        return;
    CommonCore::zdString name;
    // With the tag "none" and the suffix "_a" this gives "scn_fight_none_a".
    name.format("scn_fight_%s%s", getTag(), m_suffix.c_str() ? m_suffix.c_str() : "");
    loadOwnSubScene(kSceneFile, name.c_str());
    // The state shows its scene when it opens; the panel's own rule decides
    // whether anything of it is visible.
    guiState::setVisible(true);
    // Comes after the load, since m_scene has to refer to the panel's own scene by then.
    service->setVisible(m_scene, false);
}

void puiStateInGameFightPanel::showScene(bool shown)
{
    if (Zendel::zdiGuiService* service = guiGuiService())
        service->setVisible(m_scene, shown);
}
} // namespace ZendelGame
