/*
 * Registers the common base of the post-processors as an abstract class and gives derived classes
 * their debug text support: a default that draws nothing, and a helper that draws one line and
 * moves the row on.
 */
#include "Game/GameCinematic/gciTrackPostProcessor.h"

#include "Interfaces/zdiDebugDrawService.h"
#include "Interfaces/zdiZendelInterface.h"

namespace ZendelGame
{
gcoGameObjectDefinition gciTrackPostProcessor::s_classDefinition;

const char* gciTrackPostProcessor::getRegisteredName() { return "TrackPostProcessor"; }

[[maybe_unused]] static const bool s_trackPostProcessorRegistered =
    gciTrackPostProcessor::s_classDefinition.initAbstract(
        &gcoGameObject::s_classDefinition, sizeof(gciTrackPostProcessor), &gciTrackPostProcessor::getRegisteredName);

void gciTrackPostProcessor::drawDebugText(gciGAcCutscenePlayer*, float, float*) {}

void gciTrackPostProcessor::drawLine(float x, float* y, const char* text)
{
    constexpr float kGrey = 220.0f / 255.0f;
    // The row advances even without a draw service, so the layout does not depend on it. The text
    // goes through "%s", so percent signs in it are printed as they are.
    if (Zendel::zdiDebugDrawService* draw = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getDebugDrawService))
        draw->drawScreenText(x, *y, kGrey, kGrey, kGrey, 1.0f, "%s", text ? text : "");
    *y += kDebugLineHeight;
}
} // namespace ZendelGame
