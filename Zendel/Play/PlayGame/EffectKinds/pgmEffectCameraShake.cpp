/*
 * Turns the start of an effect into a single startShake call. The camera is reached by
 * null-checked steps from the context's subject through its world to that world's game state, so a
 * missing link means no shake and no error. The effect keeps no state of its own: the definition's
 * values are handed over in that one call, and no onStop here takes the shake back.
 */
#include "Play/PlayGame/EffectKinds/pgmEffectCameraShake.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Play/PlayGame/Effects/pgmEffectInstanceContext.h"
#include "Play/PlayGame/Camera/pgmGAcCamera.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectCameraShake.h"

namespace ZendelGame
{
gcoGameObjectDefinition pgmEffectCameraShake::s_classDefinition;

const char* pgmEffectCameraShake::getRegisteredName() { return "EffectCameraShake"; }

gcoGameObject* pgmEffectCameraShake::create()
{
    return CommonCore::create<pgmEffectCameraShake>("PlayGame\\pgmEffectCameraShake.cpp", __LINE__);
}

[[maybe_unused]] static const bool s_effectCameraShakeRegistered =
    pgmEffectCameraShake::s_classDefinition.initWithFactory(&pgmEffect::s_classDefinition, sizeof(pgmEffectCameraShake),
                                                            &pgmEffectCameraShake::getRegisteredName,
                                                            &pgmEffectCameraShake::create);

bool pgmEffectCameraShake::bindDefinition(const pliEffect* definition)
{
    const bool bound = pgmEffect::bindDefinition(definition);
    // Added with |= after the base call, so flags the base has set stay; it is set even when the
    // base refuses the definition.
    m_flags |= kFlagStopSelf;
    return bound;
}

void pgmEffectCameraShake::onStart()
{
    pgmEffect::onStart();
    const auto* definition = static_cast<const pliEffectCameraShake*>(m_definition);
    gcoGameActor* subject = m_context ? m_context->getSubject() : nullptr;
    pgmGAcGameState* gameState = subject ? pgmGAcGameState::findInWorld(subject->getWorld()) : nullptr;
    pgmGAcCamera* camera = gameState ? gameState->getCamera() : nullptr;
    if (definition && camera)
    {
        // A duration of -1 becomes 0.0 frames and 40 becomes 40.0, so the camera is not handed a
        // negative length.
        const float frames = definition->duration < 0.0f ? 0.0f : float(definition->duration);
        camera->startShake(frames, definition->speed, definition->amplitude, definition->amplitudeMax,
                           definition->frontNoise, definition->rightNoise, definition->upNoise, definition->startSmooth,
                           definition->endSmooth);
    }
    // Outside the test above, so an effect that found no camera ends as well.
    requestStop(kStopOwnDuration);
}

void pgmEffectCameraShake::getDebugText(CommonCore::zdString& out) const { out = "CameraShake"; }
} // namespace ZendelGame
