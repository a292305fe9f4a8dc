/*
 * Gathers camera cuts during a frame and passes them to the characters at its end. A step key that
 * processTrack meets leads to requestCut, which only sets flags; endFrame reads them, tells each
 * chosen actor once through the animation service and clears the request. Until then cancelCut can
 * still withdraw it. Two actor lists adjust who is told: one removes actors found through the
 * player's handles, the other adds some.
 */
#include "Game/GameCinematic/gciCamPostProcessor.h"

#include "Common/CommonCore/zdString.h"
#include "Game/GameCinematic/gciAnimatedObj.h"
#include "Game/GameCinematic/gciGAcCutCamera.h"
#include "Game/GameCinematic/gciGAcCutscenePlayer.h"
#include "Game/GameCinematic/gciKeyInterpolation.h"
#include "Game/GameCinematic/gciTrack.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Interfaces/zdiAnimationService.h"
#include "Interfaces/zdiZendelInterface.h"

namespace ZendelGame
{
gcoGameObjectDefinition gciCamPostProcessor::s_classDefinition;

const char* gciCamPostProcessor::getRegisteredName() { return "GameCamPostProcessor"; }

[[maybe_unused]] static const bool s_camPostProcessorRegistered = gciCamPostProcessor::s_classDefinition.initAbstract(
    &gciTrackPostProcessor::s_classDefinition, sizeof(gciCamPostProcessor), &gciCamPostProcessor::getRegisteredName);

namespace
{
// The engine's character sub-object that hears of camera cuts.
constexpr int32_t kCutListener = 4;

void notifyCut(Zendel::zdiAnimationService* animation, const gcoGameActor* actor)
{
    // No actor or no listener gives 0 and nothing is sent; animation must not be null, which
    // endFrame checks first.
    const Zendel::zdiHandle listener = actor ? actor->getEngineComponent(kCutListener) : 0;
    if (listener)
        animation->notifyCameraCut(listener);
}
} // namespace

void gciCamPostProcessor::processTrack(gciGAcCutscenePlayer* player, gciTrack* track, int32_t, gciBoundObject,
                                       const gciKeyPair& pair, const float*, const float*)
{
    if (!player || (!pair.before && !pair.after))
        return;
    // Only a step makes the camera jump.
    const gciKeyInterpolation* deciding = pair.after ? pair.after : pair.before;
    // The key ahead decides when there is one: a step key after one of another type cuts, a step
    // key before one of another type does not.
    if (deciding->getInterpolationType() != gciKeyInterpolation::kStep)
        return;
    const bool atStart = pair.before && pair.before->Time == 0.0f;
    const gciAnimatedObj* object = track ? track->getAnimatedObject() : nullptr;
    // When the owner is not found or is no cut camera, the test below is passed over and the cut
    // is requested.
    gcoGameObject* owner = object ? player->getGameObjectOfHandle(object->ResCutObjID) : nullptr;
    // A camera that is not shown cuts nothing.
    if (gciGAcCutCamera* camera = gcoInstanceAs<gciGAcCutCamera>(owner))
        if (camera != player->getActiveCameraObject())
            return;
    requestCut(track, atStart);
}

// Several requests in one frame merge into one cut, with the last track and atStart kept.
bool gciCamPostProcessor::requestCut(gciTrack* track, bool atStart)
{
    cutAtStart = atStart;
    active = true;
    lastTrack = track;
    cutEnabled = true;
    return true;
}

bool gciCamPostProcessor::cancelCut(gciTrack* track)
{
    active = false;
    cutAtStart = false;
    lastTrack = track;
    cutEnabled = false;
    return false;
}

void gciCamPostProcessor::excludeActor(gcoGameActor* actor)
{
    if (actor && !excludedActors.contains(actor))
        excludedActors.pushBack(actor);
}

// Repeats may be stored, as endFrame skips them; an actor that is also in excludedActors is still
// told through this list.
void gciCamPostProcessor::includeActor(gcoGameActor* actor)
{
    if (actor)
        extraActors.pushBack(actor);
}

void gciCamPostProcessor::endFrame(gciGAcCutscenePlayer* player)
{
    if (!active)
        return;
    ++cutCount;
    Zendel::zdiAnimationService* animation = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getAnimationService);
    if (animation && player)
    {
        // An actor bound through its engine object and its own handle is
        // told once: it is told where it comes first, found by looking
        // back over those before it (a cut is rare and the lists are
        // short, so no list of the told is made).
        const int32_t handles = cutEnabled ? player->getGameObjectCount() : 0;
        auto toldActor = [&](int32_t handle) -> const gcoGameActor*
        {
            auto* actor = gcoInstanceAs<gcoGameActor>(player->getGameObjectOfHandle(handle));
            return actor && !excludedActors.contains(actor) ? actor : nullptr;
        };
        // Take an actor on handles 0 and 3 that is also first in extraActors: i = 0 tells it, i =
        // 3 finds it at j = 0, and k = 0 finds it among the handles. The actor must not be null,
        // or it would match a handle for which toldActor gives null.
        auto toldBefore = [&](const gcoGameActor* actor, int32_t handleEnd, int32_t extraEnd)
        {
            for (int32_t j = 0; j < handleEnd; ++j)
                if (toldActor(j) == actor)
                    return true;
            for (int32_t j = 0; j < extraEnd; ++j)
                if (extraActors[j] == actor)
                    return true;
            return false;
        };
        for (int32_t i = 0; i < handles; ++i)
            if (const gcoGameActor* actor = toldActor(i); actor && !toldBefore(actor, i, 0))
                notifyCut(animation, actor);
        for (int32_t k = 0; k < extraActors.getCount(); ++k)
            if (const gcoGameActor* actor = extraActors[k]; actor && !toldBefore(actor, handles, k))
                notifyCut(animation, actor);
    }
    // Cleared even if nobody could be told, so the request does not carry over to the next frame;
    // the actor lists are left as they are.
    active = false;
}

void gciCamPostProcessor::drawDebugText(gciGAcCutscenePlayer* player, float x, float* y)
{
    CommonCore::zdString line;
    drawLine(x, y, "CamPostProcessor");
    line.format(" - PostProc Count : %d", cutCount);
    drawLine(x, y, line.c_str());
    // lastTrack outlasts endFrame and is set by cancelCut too, so the track shown may be one whose
    // cut was withdrawn; it must still exist here.
    if (!lastTrack)
    {
        drawLine(x, y, " - No Track");
        return;
    }
    const gciAnimatedObj* object = lastTrack->getAnimatedObject();
    const auto* actor =
        gcoInstanceAs<gcoGameActor>(object && player ? player->getGameObjectOfHandle(object->ResCutObjID) : nullptr);
    const char* name = lastTrack->getDisplayName(player);
    line.format(" - Last Track %s [%s] ", actor && actor->getLabel().c_str() ? actor->getLabel().c_str() : "NULL",
                name ? name : "");
    drawLine(x, y, line.c_str());
}
} // namespace ZendelGame
