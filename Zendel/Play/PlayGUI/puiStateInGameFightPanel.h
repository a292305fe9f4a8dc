#pragma once
// puiStateInGameFightPanel: the common part of the fight display's character
// panels. Each panel is named after the character it shows (its tag, the
// first player of the players library) and takes its scene from the fight
// display's file: "scn_fight_" + tag followed by its own suffix. Panels are
// hidden after load; what shows them is the panel's own rule.

#include "Common/CommonCore/zdString.h"
#include "Play/PlayGUI/puiState.h"

namespace ZendelGame
{
class pgmGAcCharacter;

class puiStateInGameFightPanel : public puiState
{
    GCO_DECLARE_CLASS()

public:
    static constexpr const char* kSceneFile = "gui_ingame_fight.gui";

    puiStateInGameFightPanel(const char* name, int32_t id, const char* tag, const char* suffix);

    const char* getTag() const { return m_tag.c_str() ? m_tag.c_str() : ""; }
    // The player character of the panel's tag in the current world's game
    // state, or null.
    pgmGAcCharacter* findCharacter() const;

protected:
    // Loads and prepares the panel's sub-scene and hides it.
    void loadPanelScene();
    // Shows or hides the panel's scene.
    void showScene(bool shown);

    CommonCore::zdString m_tag;
    CommonCore::zdString m_suffix;
};

// The tag of the fight display's character panel: the first player of the
// loaded players library, "none" without one.
const char* puiGetFightPanelTag();
} // namespace ZendelGame
