/*
 * Runs one picture sequence through the phases of guiState, timed by the animations of its scene.
 * load() finds the scene and its control from the sequence's name, startOpen() turns the mix on
 * and shows the picture, and updateOpen() asks for the close once the control is idle. m_ended
 * tells startClose() that the timeline is already over or stopped, so "end" is left for a close
 * from outside. onClosed() switches the mix off and hides the scene.
 */
#include "Play/PlayGUI/puiStateSequence2d.h"

#include "Game/GameGUI/guiGuiService.h"
#include "Play/PlayLibrary/Dialogs/pliSequence2dLibrary.h"
#include "Play/PlayMain/pmaMixerSnapshotManager.h"

#include <cstdio>

namespace ZendelGame
{
gcoGameObjectDefinition puiStateSequence2d::s_classDefinition;
const char* puiStateSequence2d::getRegisteredName() { return "puiStateSequence2d"; }
[[maybe_unused]] static const bool s_registeredPuiStateSequence2d = puiStateSequence2d::s_classDefinition.initAbstract(
    &guiState::s_classDefinition, sizeof(puiStateSequence2d), &puiStateSequence2d::getRegisteredName);

namespace
{
// The display flags the sequence's control gets at load: drawn, animated and
// taking input, and never cached.
constexpr uint32_t kShownFlags[] = {1, 4, 64, 2, 8, 128};
constexpr uint32_t kUncachedFlag = 2048;

void setMixerState(bool on)
{
    pmaMixerSnapshotManager* mixer = pmaMixerSnapshotManager::getInstance();
    if (!mixer)
        return;
    if (on)
        mixer->activateState(pmaMixerSnapshotManager::kSequence2D);
    else
        mixer->deactivateState(pmaMixerSnapshotManager::kSequence2D);
}
} // namespace

puiStateSequence2d::puiStateSequence2d(const char* sequenceName)
    : guiState("puiStateSequence2d", kId), m_sequenceName(sequenceName)
{
}

// A sequence destroyed on screen (its library reloaded) leaves neither its
// picture nor its mix behind.
puiStateSequence2d::~puiStateSequence2d()
{
    // Destroying an open screen skips onClosed(), so its clean-up is done here.
    if (!isOpen())
        return;
    setMixerState(false);
    if (Zendel::zdiGuiService* service = guiGuiService(); service && m_scene)
        service->showScene(m_scene, false);
}

void puiStateSequence2d::play(const char* animation) const
{
    if (Zendel::zdiGuiService* service = guiGuiService(); service && m_sequenceControl)
        service->playAnimation(m_sequenceControl, animation, 1.0f);
}

bool puiStateSequence2d::isControlAnimating() const
{
    // A missing service or control counts as idle, so the screen closes instead of waiting for an
    // animation that can't end.
    Zendel::zdiGuiService* service = guiGuiService();
    return service && m_sequenceControl && service->isAnimationPlaying(m_sequenceControl);
}

// A name the library does not hold leaves the screen without a scene: asked
// for, it opens and closes at once.
void puiStateSequence2d::load()
{
    const pliSequence2d* sequence = pliSequence2dLibrary::findSequence(getSequenceName());
    Zendel::zdiGuiService* service = guiGuiService();
    if (!sequence || !service)
        return;
    m_ignoreSkip = sequence->ignoreSkip;
    CommonCore::zdString file;
    // A scene already held is kept, so a second load() does not load it again.
    if (!m_scene && pliSequence2d::getGuiFile(sequence, file))
        loadHeldOrOwnScene(file.c_str());
    if (m_scene)
    {
        service->showScene(m_scene, false);
        m_sequenceControl = service->findControl(kControlName, m_scene);
        service->setSceneInput(m_sequenceControl, 1);
        for (uint32_t flag : kShownFlags)
            service->setFlags(m_sequenceControl, flag, 1, 1);
        service->setFlags(m_sequenceControl, kUncachedFlag, 1, 0);
    }
    guiState::load();
}

void puiStateSequence2d::startOpen()
{
    guiState::startOpen();
    // The same screen is played many times; a flag left from the last run would suppress "end" in
    // this one.
    m_ended = false;
    setMixerState(true);
    play("start");
    if (Zendel::zdiGuiService* service = guiGuiService())
    {
        service->releaseControl(m_sequenceControl);
        if (m_scene)
            service->showScene(m_scene, true);
    }
}

void puiStateSequence2d::updateOpening(const gcoFrameData*)
{
    // Other mixes may come and go while the sequence opens; it keeps its own.
    setMixerState(true);
    Zendel::zdiGuiService* service = guiGuiService();
    // Opening waits for the scene's own animation, while the later phases watch the sequence
    // control.
    if (!service || !m_scene || !service->isAnimationPlaying(m_scene))
        nextTransitionPhase();
}

void puiStateSequence2d::onOpened()
{
    guiState::onOpened();
    // Played again so the timeline runs from its beginning once opening is over. If the first
    // "start" had run out meanwhile, updateOpen() would otherwise close the screen at once.
    play("start");
}

void puiStateSequence2d::updateOpen(const gcoFrameData* frame)
{
    guiState::updateOpen(frame);
    if (isControlAnimating())
        return;
    // Must be set before the close begins, or startClose() would play "end" after a finished
    // timeline.
    m_ended = true;
    requestClose();
}

void puiStateSequence2d::startClose()
{
    if (!m_ended)
        play("end");
}

void puiStateSequence2d::updateClosing(const gcoFrameData*)
{
    if (!isControlAnimating())
        nextTransitionPhase();
}

void puiStateSequence2d::onClosed()
{
    setMixerState(false);
    if (Zendel::zdiGuiService* service = guiGuiService(); service && m_scene)
        service->showScene(m_scene, false);
    guiState::onClosed();
}

void puiStateSequence2d::restart()
{
    // A "start" during the close would keep the control busy, and updateClosing() would wait for
    // all of it.
    if (!isClosing())
        play("start");
}

bool puiStateSequence2d::skipTo(int32_t page)
{
    if (m_ignoreSkip)
        return false;
    char name[32];
    // Page 3 gives "skip_3". Even the longest int32_t needs 17 bytes with its terminator, so 32
    // are enough.
    std::snprintf(name, sizeof(name), "skip_%d", page);
    Zendel::zdiGuiService* service = guiGuiService();
    if (service && m_sequenceControl && service->hasAnimation(m_sequenceControl, name))
    {
        play(name);
        return true;
    }
    // With m_ended set, startClose() does not replace "stop" with "end", and updateClosing() waits
    // for "stop" to finish.
    m_ended = true;
    play("stop");
    requestClose();
    return false;
}
} // namespace ZendelGame
