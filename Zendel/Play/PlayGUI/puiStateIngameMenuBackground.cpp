/*
 * Shows one full-screen picture for as long as the state is open. load prepares the scene and
 * leaves it hidden, startOpen shows it and sets the image, and the opening phase lasts until the
 * scene is idle. Closing posts a navigation event and then moves on at the next closing update,
 * after which onClosed hides the scene.
 */
#include "Play/PlayGUI/puiStateIngameMenuBackground.h"

#include "Game/GameGUI/guiGuiService.h"
#include "Interfaces/zdiZendelInterface.h"

namespace ZendelGame
{
// Registered during static initialization with puiState's definition as parent, under the same
// name that the constructor passes on.
gcoGameObjectDefinition puiStateIngameMenuBackground::s_classDefinition;
const char* puiStateIngameMenuBackground::getRegisteredName() { return "puiStateIngameMenuBackground"; }
[[maybe_unused]] static const bool s_registeredPuiStateIngameMenuBackground =
    puiStateIngameMenuBackground::s_classDefinition.initAbstract(&puiState::s_classDefinition,
                                                                 sizeof(puiStateIngameMenuBackground),
                                                                 &puiStateIngameMenuBackground::getRegisteredName);

namespace
{
// The picture is stretched over the whole screen.
constexpr uint32_t kStateIngameMenuBackgroundFillScreenFlag = 0x800;
// Passed to postNavigationEvent when the close starts; it differs from the state's own id, 39.
constexpr int32_t kStateIngameMenuBackgroundNavigateFrom = 48;
} // namespace

puiStateIngameMenuBackground::puiStateIngameMenuBackground() : puiState("puiStateIngameMenuBackground", kId) {}

void puiStateIngameMenuBackground::load()
{
    Zendel::zdiGuiService* service = guiGuiService();
    if (!service)
        return;
    // The flag and the control lookup need the scene handle, so they are done only after the scene
    // has loaded. The base load runs even when the scene could not be loaded.
    if (loadOwnScene(kSceneFile))
    {
        service->setFlags(m_scene, kStateIngameMenuBackgroundFillScreenFlag, 1, 1);
        m_background.setHandle(service->findControl("ctrl_ingame_background", m_scene));
        resetScreen();
        setVisible(false);
    }
    guiState::load();
}

void puiStateIngameMenuBackground::startOpen()
{
    puiState::startOpen();
    // Only the scene is shown: the state stays out of the input walk, so the
    // in-game screens in front of it (the book) keep the player's keys.
    if (Zendel::zdiGuiService* service = guiGuiService())
    {
        service->showScene(m_scene, true);
        service->setVisible(m_scene, true);
        service->setImage(m_background.getHandle(), kImage);
    }
}

// Open once the scene has played its opening.
void puiStateIngameMenuBackground::updateOpening(const gcoFrameData*) { advanceWhenSceneIdle(); }

void puiStateIngameMenuBackground::updateOpen(const gcoFrameData* frame) { puiState::updateOpen(frame); }

// Closing plays nothing of its own: the event goes out here and updateClosing advances the phase
// without waiting for the scene.
void puiStateIngameMenuBackground::startClose() { postNavigationEvent(kStateIngameMenuBackgroundNavigateFrom); }

void puiStateIngameMenuBackground::updateClosing(const gcoFrameData*) { nextTransitionPhase(); }

void puiStateIngameMenuBackground::onClosed()
{
    puiState::onClosed();
    if (Zendel::zdiGuiService* service = guiGuiService())
    {
        // Undoes startOpen in reverse order, hiding the scene before it is withdrawn.
        service->setVisible(m_scene, false);
        service->showScene(m_scene, false);
    }
    resetScreen();
}
} // namespace ZendelGame
