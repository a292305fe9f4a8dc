/*
 * Builds the container and its three child panels and opens them together. load() loads the
 * container's own scene, then creates the shortcut row, the bars and the status icons with the
 * container's tag and adds them as children. The class draws no game values of its own: it shows
 * or hides its scene, passes the opening on to the children, and leaves the rest to them and to
 * the base state.
 */
#include "Play/PlayGUI/puiStateInGameFightCharacter.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Play/PlayGUI/puiStateInGameFightCharacterActions.h"
#include "Play/PlayGUI/puiStateInGameFightCharacterBars.h"
#include "Play/PlayGUI/puiStateInGameFightCharacterEffects.h"

namespace ZendelGame
{
gcoGameObjectDefinition puiStateInGameFightCharacter::s_classDefinition;
const char* puiStateInGameFightCharacter::getRegisteredName() { return "puiStateInGameFightCharacter"; }
// The constant exists for its initializer, which ties the class definition to that of the panel
// base while the program's statics are set up.
[[maybe_unused]] static const bool s_registeredPuiStateInGameFightCharacter =
    puiStateInGameFightCharacter::s_classDefinition.initAbstract(&puiStateInGameFightPanel::s_classDefinition,
                                                                 sizeof(puiStateInGameFightCharacter),
                                                                 &puiStateInGameFightCharacter::getRegisteredName);

namespace
{
// The lines the panels' allocations report to the host allocator.
constexpr uint32_t kActionsLine = 20;
constexpr uint32_t kBarsLine = 21;
constexpr uint32_t kEffectsLine = 22;
constexpr const char* kStateInGameFightCharacterSource = "PlayGUI\\puiStateInGameFightCharacter";
} // namespace

puiStateInGameFightCharacter::puiStateInGameFightCharacter(const char* tag)
    : puiStateInGameFightPanel("puiStateInGameFightCharacter", kId, tag, "")
{
}

void puiStateInGameFightCharacter::load()
{
    loadPanelScene();
    // The first pointer stands for all three panels: they are made together, so a second load()
    // reloads the scene but adds no duplicate children.
    if (!m_actions)
    {
        m_actions = CommonCore::create<puiStateInGameFightCharacterActions>(kStateInGameFightCharacterSource,
                                                                            kActionsLine, getTag());
        addChild(m_actions);
        m_bars =
            CommonCore::create<puiStateInGameFightCharacterBars>(kStateInGameFightCharacterSource, kBarsLine, getTag());
        addChild(m_bars);
        m_effects = CommonCore::create<puiStateInGameFightCharacterEffects>(kStateInGameFightCharacterSource,
                                                                            kEffectsLine, getTag());
        addChild(m_effects);
    }
    guiState::load();
}

void puiStateInGameFightCharacter::startOpen()
{
    guiState::startOpen();
    showScene(true);
    // The casts give the braced list a single element type, and the null test covers an opening
    // before load() has made the panels.
    for (guiState* panel :
         {static_cast<guiState*>(m_actions), static_cast<guiState*>(m_bars), static_cast<guiState*>(m_effects)})
        if (panel)
            panel->open();
}

// No animation is waited for, so the first update already asks for the next phase.
void puiStateInGameFightCharacter::updateOpening(const gcoFrameData*) { nextTransitionPhase(); }

void puiStateInGameFightCharacter::updateOpen(const gcoFrameData* frame) { puiState::updateOpen(frame); }

void puiStateInGameFightCharacter::startClose() { puiState::startClose(); }

void puiStateInGameFightCharacter::updateClosing(const gcoFrameData*)
{
    showScene(false);
    nextTransitionPhase();
}

void puiStateInGameFightCharacter::onClosed() { puiState::onClosed(); }
} // namespace ZendelGame
