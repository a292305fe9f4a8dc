/*
 * Plays one video through the host and then hands over to the level choice. Both ways out, the
 * video ending in updateOpen() and a key in onInput(), go through finish(), and each checks first
 * that closing has not begun, so finish() does not run again during the close. With no scene to
 * animate, opening and closing each move on at their first update.
 */
#include "Play/PlayGUI/puiStateVideo.h"

#include "Game/GameGUI/guiMessagesPool.h"
#include "Interfaces/zdiInputService.h"
#include "Interfaces/zdiVideoService.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGUI/puiStateTop.h"

namespace ZendelGame
{
gcoGameObjectDefinition puiStateVideo::s_classDefinition;
const char* puiStateVideo::getRegisteredName() { return "puiStateVideo"; }
[[maybe_unused]] static const bool s_registeredPuiStateVideo = puiStateVideo::s_classDefinition.initAbstract(
    &puiState::s_classDefinition, sizeof(puiStateVideo), &puiStateVideo::getRegisteredName);

namespace
{
constexpr int32_t kStateVideoSwitchScreen = 9;
constexpr int32_t kMenuInputMode = 3;
constexpr int32_t kStateVideoMenuValidate = 52;
constexpr int32_t kStateVideoMenuCancel = 53;

Zendel::zdiInputService* stateVideoInput()
{
    return Zendel::zdiHostService(&Zendel::zdiZendelInterface::getInputService);
}

Zendel::zdiVideoService* video() { return Zendel::zdiHostService(&Zendel::zdiZendelInterface::getVideoService); }
} // namespace

puiStateVideo::puiStateVideo() : puiState("puiStateVideo", kId) {}

void puiStateVideo::startOpen()
{
    guiState::startOpen();
    if (Zendel::zdiInputService* service = stateVideoInput())
        service->setInputMode(kMenuInputMode, true, 0);
    if (Zendel::zdiVideoService* service = video())
        service->playVideo(kVideo, kVideo);
}

void puiStateVideo::updateOpening(const gcoFrameData*) { nextTransitionPhase(); }

void puiStateVideo::updateOpen(const gcoFrameData* frame)
{
    puiState::updateOpen(frame);
    Zendel::zdiVideoService* service = video();
    // A missing video service counts as an ended video; otherwise the screen would wait for an end
    // that cannot come.
    if (!isClosing() && !isClosingOrAfter() && (!service || service->hasVideoEnded()))
        finish();
}

void puiStateVideo::onInput(const gcoFrameData*)
{
    Zendel::zdiInputService* service = stateVideoInput();
    if (service && !isClosing() && !isClosingOrAfter() &&
        (service->isKeyPressed(kStateVideoMenuValidate) || service->isKeyPressed(kStateVideoMenuCancel)))
        finish();
}

void puiStateVideo::finish()
{
    // Needed when the player skips, as the video is then still running; after a normal end it is
    // called all the same.
    if (Zendel::zdiVideoService* service = video())
        service->stopVideo();
    if (guiMessagesPool* pool = guiMessagesPool::getInstance())
        pool->postMessage(puiStateTop::kId, kStateVideoSwitchScreen, kLevelChoice, 0, 0);
    requestClose();
}

void puiStateVideo::updateClosing(const gcoFrameData*) { nextTransitionPhase(); }
} // namespace ZendelGame
