/*
 * Sets the blend priority of one body part for the action behind this effect's container. The work
 * sits in update and not in onStart, because the condition on the displacement animation may take
 * many frames to come true. Each frame tests it again, and the first pass that gets through
 * requests the stop, which ends the polling.
 */
#include "Play/PlayGame/EffectKinds/pgmEffectAdjustBlendPriority.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Play/PlayGame/Effects/pgmActionEffectLifeController.h"
#include "Play/PlayGame/Characters/pgmCharacterUtils.h"
#include "Play/PlayGame/Effects/pgmEffectInstanceContext.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/Actions/pgmGCoCharacterActionController.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectAdjustBlendPriority.h"

namespace ZendelGame
{
gcoGameObjectDefinition pgmEffectAdjustBlendPriority::s_classDefinition;

const char* pgmEffectAdjustBlendPriority::getRegisteredName() { return "EffectAdjustBlendPriority"; }

gcoGameObject* pgmEffectAdjustBlendPriority::create()
{
    return CommonCore::create<pgmEffectAdjustBlendPriority>("PlayGame\\pgmEffectAdjustBlendPriority.cpp", __LINE__);
}

[[maybe_unused]] static const bool s_effectAdjustBlendPriorityRegistered =
    pgmEffectAdjustBlendPriority::s_classDefinition.initWithFactory(
        &pgmEffect::s_classDefinition, sizeof(pgmEffectAdjustBlendPriority),
        &pgmEffectAdjustBlendPriority::getRegisteredName, &pgmEffectAdjustBlendPriority::create);

void pgmEffectAdjustBlendPriority::update(const gcoFrameData* frame)
{
    // The base runs first, so an effect it starts in this frame can already act below.
    pgmEffect::update(frame);
    const auto* definition = static_cast<const pliEffectAdjustBlendPriority*>(m_definition);
    if (m_state != kStarted || !definition || !m_context)
        return;
    pgmGAcCharacter* character = pgmGAcCharacter::fromActor(m_context->getSubject());
    const float minimum = float(definition->minDisplacementSpeed);
    // A minimum of 0 or less means no waiting: the change is made on the first started update.
    if (minimum > 0.0f)
    {
        // Waits for the displacement to show enough.
        const pgmGCoCharacterActionController* actions = character ? character->getActionController() : nullptr;
        // A missing character or controller also counts as not yet, so the effect stays and tries
        // again next frame.
        if (!actions || !actions->isAnimationWeightAbove(minimum))
            return;
    }
    if (character)
        if (const pgmActionEffectLifeController* life = m_context->findActionLifeController())
            pgmSetAnimationBlendPriority(character, life->action, int32_t(definition->bodyPart),
                                         int32_t(definition->priority));
    // Also reached when there is no character or no action life controller; the effect then ends
    // without changing a priority.
    requestStop(kStopOwnDuration);
}
} // namespace ZendelGame
