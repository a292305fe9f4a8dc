/*
 * Plays one footstep sound on the subject's scene node. The start drops steps whose animation is
 * barely blended in, then finds the sound from the character's race, the ground material and the
 * definition's step type. keepsRunning splits the effects in two: those that stay active and cut
 * their sound when stopped, and those that end at once and let it play out. m_sound carries the
 * handle from start to stop, with 0 for no sound.
 */
#include "Play/PlayGame/EffectKinds/pgmEffectFootstep.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Interfaces/zdiAnimationService.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGame/Actions/pgmGCoCharacterActionController.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/Effects/pgmActionEffectLifeController.h"
#include "Play/PlayGame/Effects/pgmEffectInstanceContext.h"
#include "Play/PlayGame/Effects/pgmEffectManager.h"
#include "Play/PlayLibrary/Bodies/pliFootstep.h"
#include "Play/PlayLibrary/Bodies/pliFootstepCharacter.h"
#include "Play/PlayLibrary/Bodies/pliFootstepLibrary.h"
#include "Play/PlayLibrary/Characters/pliCharacter.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectFootstep.h"

namespace ZendelGame
{
gcoGameObjectDefinition pgmEffectFootstep::s_classDefinition;

const char* pgmEffectFootstep::getRegisteredName() { return "EffectFootstep"; }

gcoGameObject* pgmEffectFootstep::create()
{
    return CommonCore::create<pgmEffectFootstep>("PlayGame\\pgmEffectFootstep.cpp", __LINE__);
}

[[maybe_unused]] static const bool s_effectFootstepRegistered = pgmEffectFootstep::s_classDefinition.initWithFactory(
    &pgmEffect::s_classDefinition, sizeof(pgmEffectFootstep), &pgmEffectFootstep::getRegisteredName,
    &pgmEffectFootstep::create);

bool pgmEffectFootstep::bindDefinition(const pliEffect* definition)
{
    const bool bound = pgmEffect::bindDefinition(definition);
    // The base is bound first either way; with decoration off the effect is still refused.
    return bound && pgmEffectManager::isDecorationEnabled();
}

// Used at both ends of the effect's life: it decides whether onStart asks for a stop and whether
// onStop silences the sound. The two must agree, or a one-shot step would be cut by its own stop.
bool pgmEffectFootstep::keepsRunning() const
{
    const auto* definition = static_cast<const pliEffectFootstep*>(m_definition);
    return (definition && definition->interruption) || (m_flags & kFlagStopSelf) != 0;
}

void pgmEffectFootstep::onStart()
{
    pgmEffect::onStart();
    // Cleared before the early returns, so a restarted effect that plays nothing has no old handle
    // for onStop to cut.
    m_sound = 0;
    auto* character = gcoInstanceAs<pgmGAcCharacter>(m_context ? m_context->getSubject() : nullptr);
    const auto* definition = static_cast<const pliEffectFootstep*>(m_definition);
    if (!character || !definition)
        return;
    // Full weight is the default, so a step not launched by an action is not filtered out.
    float weight = 1.0f;
    if (const pgmActionEffectLifeController* life = m_context->findActionLifeController())
    {
        Zendel::zdiAnimationService* animations =
            Zendel::zdiHostService(&Zendel::zdiZendelInterface::getAnimationService);
        // With an action but no animation service or engine object the weight is 0.0, not the
        // default 1.0. Reading m_context is covered, as character came from it.
        weight = animations && life->engineObject
                     ? animations->getAnimationWeight(life->engineObject, life->animationHandle)
                     : 0.0f;
    }
    // During a blend several animations can launch their own steps; the faintly weighted ones are
    // dropped here. The stop is asked for even when keepsRunning would hold.
    if (weight < kMinimumWeight)
    {
        requestStop(kStopOwnDuration);
        return;
    }
    const pgmGCoCharacterActionController* actions = character->getActionController();
    // 0 stands for "not forced": a value of 3 overrides whatever ground the character is on, while
    // 0 leaves the choice to the action controller. Material 0 can therefore come from the ground
    // but cannot be forced.
    const bool forced = definition->forceMaterial.m_value != 0;
    const int32_t material = forced    ? int32_t(definition->forceMaterial.m_value)
                             : actions ? actions->getFootstepMaterial()
                                       : 0;
    const pliCharacter* element = character->getCharacterElement();
    const pliFootstepCharacter* footsteps =
        element ? pliFootstepLibrary::findFootstepCharacter(element->race.c_str()) : nullptr;
    // The ground's material ids start at 0 (stone), so 0 is a material here;
    // without an action controller (and no forced material) the ground is
    // not known.
    const pliFootstep* footstep =
        footsteps && (forced || actions)
            ? pliFootstepCharacter::findFootstep(footsteps, material, definition->type.m_value)
            : nullptr;
    Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface();
    if (footstep && host)
    {
        host->playSoundOnNode(&m_sound, character->getHandle(), footstep->soundBank.c_str(), footstep->soundKey.c_str(),
                              character->getSceneNode());
        // Still 0 when the host made no sound, and there is then nothing to activate or release.
        if (m_sound != 0)
        {
            host->activateSound(m_sound);
            // The host frees it when it ends; the effect may still cut it.
            host->releaseSound(m_sound);
        }
    }
    if (!keepsRunning())
        requestStop(kStopOwnDuration);
}

void pgmEffectFootstep::onStop()
{
    pgmEffect::onStop();
    // For a one-shot step the stop follows right after the start, so cutting here would silence it
    // before it was heard.
    if (m_sound != 0 && keepsRunning())
        if (Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface())
            host->stopSound(m_sound);
    // Forgotten in both cases, so a repeated stop cannot act on a handle the host has already
    // freed.
    m_sound = 0;
}

void pgmEffectFootstep::getDebugText(CommonCore::zdString& out) const { out = "FOOTSTEP "; }
} // namespace ZendelGame
