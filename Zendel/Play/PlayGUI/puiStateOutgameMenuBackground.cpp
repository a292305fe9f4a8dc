/*
 * Shows a background scene that loops one animation while its state is open. load() prepares the
 * scene and hides it, startOpen() shows it and starts the loop, and onClosed() hides it again.
 * Opening and closing both move on without waiting for the scene.
 */
#include "Play/PlayGUI/puiStateOutgameMenuBackground.h"

#include "Game/GameGUI/guiGuiService.h"
#include "Interfaces/zdiZendelInterface.h"

namespace ZendelGame
{
gcoGameObjectDefinition puiStateOutgameMenuBackground::s_classDefinition;
const char* puiStateOutgameMenuBackground::getRegisteredName() { return "puiStateOutgameMenuBackground"; }
[[maybe_unused]] static const bool s_registeredPuiStateOutgameMenuBackground =
    puiStateOutgameMenuBackground::s_classDefinition.initAbstract(&puiState::s_classDefinition,
                                                                  sizeof(puiStateOutgameMenuBackground),
                                                                  &puiStateOutgameMenuBackground::getRegisteredName);

namespace
{
// The picture is drawn to fill the screen; the scene takes no pointer input,
// so that the menus above it get every click.
constexpr uint32_t kStateOutgameMenuBackgroundFillScreenFlag = 0x800;
constexpr uint32_t kPointerInputFlag = 0x400;
} // namespace

puiStateOutgameMenuBackground::puiStateOutgameMenuBackground() : puiState("puiStateOutgameMenuBackground", kId) {}

void puiStateOutgameMenuBackground::load()
{
    Zendel::zdiGuiService* service = loadOwnScene(kSceneFile);
    // Without its scene the state skips the flags and guiState::load().
    if (!service)
        return;
    service->setFlags(service->findControlDeep("scn_main", m_scene), kStateOutgameMenuBackgroundFillScreenFlag, 1, 1);
    // Clears the pointer flag for the whole scene, whereas the fill flag above is set on the
    // "scn_main" control alone.
    service->setSceneFlags(m_scene, kPointerInputFlag, 0);
    resetScreen();
    setVisible(false);
    guiState::load();
}

void puiStateOutgameMenuBackground::startOpen()
{
    puiState::startOpen();
    setVisible(true);
    if (Zendel::zdiGuiService* service = guiGuiService())
        service->playAnimationLooped(m_scene, "Loop", 1.0f);
}

void puiStateOutgameMenuBackground::updateOpening(const gcoFrameData*) { nextTransitionPhase(); }

void puiStateOutgameMenuBackground::updateOpen(const gcoFrameData* frame) { puiState::updateOpen(frame); }

// No closing animation is started, and a loop has no end to wait for, so the phase advances at
// once.
void puiStateOutgameMenuBackground::updateClosing(const gcoFrameData*) { nextTransitionPhase(); }

void puiStateOutgameMenuBackground::onClosed()
{
    puiState::onClosed();
    // Hiding waits until here, so the picture stays up during the closing phase.
    setVisible(false);
    resetScreen();
}
} // namespace ZendelGame
