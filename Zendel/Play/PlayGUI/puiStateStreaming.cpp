/*
 * Ties one looping point of the interface, a waiting animation, to the phases of its state. load
 * keeps the handle of the animated control, updateOpening shows the scene and starts the
 * animation, and updateClosing releases the control and hides the scene. Each transition finishes
 * in a single call.
 */
#include "Play/PlayGUI/puiStateStreaming.h"

#include "Game/GameGUI/guiGuiService.h"

namespace ZendelGame
{
gcoGameObjectDefinition puiStateStreaming::s_classDefinition;
const char* puiStateStreaming::getRegisteredName() { return "puiStateStreaming"; }
[[maybe_unused]] static const bool s_registeredPuiStateStreaming = puiStateStreaming::s_classDefinition.initAbstract(
    &puiState::s_classDefinition, sizeof(puiStateStreaming), &puiStateStreaming::getRegisteredName);

puiStateStreaming::puiStateStreaming() : puiState("puiStateStreaming", kId) {}

puiStateStreaming::~puiStateStreaming() = default;

void puiStateStreaming::load()
{
    Zendel::zdiGuiService* service = loadOwnScene(kSceneFile);
    // Without a service the base load is skipped as well and m_animation stays 0.
    if (!service)
        return;
    service->setVisible(m_scene, false);
    const Zendel::zdiGuiHandle group = service->findControlDeep("scn_streaming", m_scene);
    // If the group is not found, the search covers the whole scene.
    m_animation = service->findControlDeep("ctrl_loading_anim", group ? group : m_scene);
    guiState::load();
}

void puiStateStreaming::updateOpening(const gcoFrameData*)
{
    if (Zendel::zdiGuiService* service = guiGuiService())
    {
        service->setVisible(m_scene, true);
        service->playAnimation(m_animation, "Start_Loading", 1.0f);
    }
    // Outside the test, so the state moves on even without a GUI service.
    nextTransitionPhase();
}

void puiStateStreaming::updateOpen(const gcoFrameData* frame) { puiState::updateOpen(frame); }

void puiStateStreaming::updateClosing(const gcoFrameData*)
{
    if (Zendel::zdiGuiService* service = guiGuiService())
    {
        service->releaseControl(m_animation);
        service->setVisible(m_scene, false);
    }
    nextTransitionPhase();
}
} // namespace ZendelGame
