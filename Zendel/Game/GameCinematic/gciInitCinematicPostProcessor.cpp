/*
 * Turns a request to begin the cinematic into a single activation at the end of a frame.
 * setActivation only records the request and its key, and at once asks the camera post-processor
 * of the same player for a cut or withdraws it. endFrame compares the request with the state
 * applied at the previous call and activates when it has turned on, so of several requests within
 * one frame the last one counts. The debug text shows the applied state, which follows the request
 * only at endFrame.
 */
#include "Game/GameCinematic/gciInitCinematicPostProcessor.h"

#include "Common/CommonCore/zdString.h"
#include "Game/GameCinematic/gciAnimatedObj.h"
#include "Game/GameCinematic/gciCamPostProcessor.h"
#include "Game/GameCinematic/gciGAcCutscenePlayer.h"
#include "Game/GameCinematic/gciKeyAction.h"
#include "Game/GameCinematic/gciTrack.h"
#include "Game/GameCore/gcoGameActor.h"

namespace ZendelGame
{
gcoGameObjectDefinition gciInitCinematicPostProcessor::s_classDefinition;

const char* gciInitCinematicPostProcessor::getRegisteredName() { return "GameInitCinematicPostProcessor"; }

[[maybe_unused]] static const bool s_initCinematicPostProcessorRegistered =
    gciInitCinematicPostProcessor::s_classDefinition.initAbstract(&gciTrackPostProcessor::s_classDefinition,
                                                                  sizeof(gciInitCinematicPostProcessor),
                                                                  &gciInitCinematicPostProcessor::getRegisteredName);

// Evaluating the track changes nothing here; state moves only through setActivation and endFrame.
void gciInitCinematicPostProcessor::processTrack(gciGAcCutscenePlayer*, gciTrack*, int32_t, gciBoundObject,
                                                 const gciKeyPair&, const float*, const float*)
{
}

void gciInitCinematicPostProcessor::setActivation(gciGAcCutscenePlayer* player, gciKey* key, bool activate)
{
    requested = activate;
    // Kept as a plain pointer that drawDebugText reads later, so the key must live until another
    // call replaces it.
    activator = key;
    gciTrack* track = key ? key->getTrack() : nullptr;
    auto* camera = player ? static_cast<gciCamPostProcessor*>(
                                player->getPostProcessors().findByClass(&gciCamPostProcessor::s_classDefinition))
                          : nullptr;
    // The request is already stored at this point, so the activation still comes about without a
    // camera post-processor.
    if (!camera)
        return;
    if (activate)
        camera->requestCut(track, true);
    else
        camera->cancelCut(track);
}

void gciInitCinematicPostProcessor::endFrame(gciGAcCutscenePlayer* player)
{
    // Runs once each time the request turns on.
    if (requested != applied && requested)
        activate(player);
    // Copied when the request turns off as well, so on, on, off, on over four frames activates
    // twice: in the first and the fourth.
    applied = requested;
}

void gciInitCinematicPostProcessor::activate(gciGAcCutscenePlayer*) { ++activationCount; }

void gciInitCinematicPostProcessor::drawDebugText(gciGAcCutscenePlayer* player, float x, float* y)
{
    CommonCore::zdString line;
    line.format("InitCinematic : %d", activationCount);
    drawLine(x, y, line.c_str());
    if (!activator)
    {
        line.format(" - %s by No Activator", applied ? "ACTIVATED" : "BLOCKED");
        drawLine(x, y, line.c_str());
        return;
    }
    gciTrack* track = activator->getTrack();
    const gciAnimatedObj* object = track ? track->getAnimatedObject() : nullptr;
    // The object found for the track's handle may be missing or not an actor; the label then reads
    // NULL.
    const auto* actor =
        gcoInstanceAs<gcoGameActor>(object && player ? player->getGameObjectOfHandle(object->ResCutObjID) : nullptr);
    const char* label = actor && actor->getLabel().c_str() ? actor->getLabel().c_str() : "NULL";
    const char* name = track ? track->getDisplayName(player) : nullptr;
    const auto* action = gcoInstanceAs<gciKeyAction>(activator);
    const float end = action ? action->Duration : activator->Time;
    const float now = player ? player->getCurrentTime() : 0.0f;
    if (applied)
        line.format(" - ACTIVATED by %s [%s] @ %0.2f (%0.2f old)", label, name ? name : "", activator->Time, now - end);
    else
        line.format(" - BLOCKED by %s [%s] @ %0.2f (%0.2f remaining)", label, name ? name : "", activator->Time,
                    end - now);
    drawLine(x, y, line.c_str());
}
} // namespace ZendelGame
