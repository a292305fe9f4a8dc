/*
 * Passes the definition's capsule state type and active flag to the subject's movement controller
 * once, at the start, and then asks for its own stop. The controller is reached through the
 * instance context, and nothing is stored in the effect. There is no onStop() to reverse the
 * change, so undoing it takes another call with the opposite flag.
 */
#include "Play/PlayGame/EffectKinds/pgmEffectSetCapsuleState.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Play/PlayGame/Effects/pgmEffectInstanceContext.h"
#include "Play/PlayGame/Movement/pgmGCoMovementController.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectSetCapsuleState.h"

namespace ZendelGame
{
gcoGameObjectDefinition pgmEffectSetCapsuleState::s_classDefinition;

const char* pgmEffectSetCapsuleState::getRegisteredName() { return "EffectSetCapsuleState"; }

gcoGameObject* pgmEffectSetCapsuleState::create()
{
    return CommonCore::create<pgmEffectSetCapsuleState>("PlayGame\\pgmEffectSetCapsuleState.cpp", __LINE__);
}

[[maybe_unused]] static const bool s_effectSetCapsuleStateRegistered =
    pgmEffectSetCapsuleState::s_classDefinition.initWithFactory(
        &pgmEffect::s_classDefinition, sizeof(pgmEffectSetCapsuleState), &pgmEffectSetCapsuleState::getRegisteredName,
        &pgmEffectSetCapsuleState::create);

void pgmEffectSetCapsuleState::onStart()
{
    pgmEffect::onStart();
    const auto* definition = static_cast<const pliEffectSetCapsuleState*>(m_definition);
    // Without a controller or a definition no flags change, but the stop below is still requested.
    if (pgmGCoMovementController* movement = pgmGetMovementController(m_context ? m_context->getSubject() : nullptr))
        if (definition)
            movement->setCapsuleState(int32_t(definition->type), bool(definition->active));
    requestStop(kStopOwnDuration);
}

void pgmEffectSetCapsuleState::getDebugText(CommonCore::zdString& out) const
{
    const auto* definition = static_cast<const pliEffectSetCapsuleState*>(m_definition);
    // A missing definition reads as false, the same as an inactive one.
    out = definition && definition->active ? "CapsuleState : true" : "CapsuleState : false";
}
} // namespace ZendelGame
