/*
 * Turns the definition's envelope into a host vibration and ties it to the effect's life.
 * getAttachNode, instead of finding a node, creates the vibration and hands out its handle;
 * onStart and onStop then work on the handle in m_object, where 0 means there is none. Both ask
 * isOneShot whether the vibration is to outlive the effect.
 */
#include "Play/PlayGame/EffectKinds/pgmEffectVibration.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayCore/pcoInputManager.h"
#include "Play/PlayGame/Effects/pgmEffectInstanceContext.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectVibration.h"

namespace ZendelGame
{
gcoGameObjectDefinition pgmEffectVibration::s_classDefinition;

const char* pgmEffectVibration::getRegisteredName() { return "EffectVibration"; }

gcoGameObject* pgmEffectVibration::create()
{
    return CommonCore::create<pgmEffectVibration>("PlayGame\\pgmEffectVibration.cpp", __LINE__);
}

[[maybe_unused]] static const bool s_effectVibrationRegistered = pgmEffectVibration::s_classDefinition.initWithFactory(
    &pgmEffectAttached::s_classDefinition, sizeof(pgmEffectVibration), &pgmEffectVibration::getRegisteredName,
    &pgmEffectVibration::create);

bool pgmEffectVibration::isOneShot() const
{
    const auto* definition = static_cast<const pliEffectVibration*>(m_definition);
    return definition && !definition->interruption && (m_flags & kFlagStopSelf) != 0;
}

// The zero handle is set before the checks, so a missing definition, subject or host gives the
// caller no vibration to activate or stop.
void pgmEffectVibration::getAttachNode(Zendel::zdiHandle* out)
{
    *out = 0;
    m_description.attachNode = nullptr;
    const auto* definition = static_cast<const pliEffectVibration*>(m_definition);
    const gcoGameActor* subject = m_context ? m_context->getSubject() : nullptr;
    Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface();
    if (!definition || !subject || !host)
        return;
    const pcoInputManager* inputs = pcoInputManager::getInstanceGuarded();
    const float duration = definition->duration;
    Zendel::zdiVibration vibration{};
    vibration.lowFrequency = definition->lowFreq;
    vibration.highFrequency = definition->hiFreqOn;
    // Frames divided by 30 give seconds. With duration 60, fadeInTime 15 and fadeOutTime 15 the
    // result is 0.5 s in, 1 s sustained and 0.5 s out: the fades are part of the duration, not
    // added to it.
    vibration.fadeIn = definition->fadeInTime / 30.0f;
    vibration.endless = duration < 0.0f;
    vibration.sustain = (duration - definition->fadeInTime - definition->fadeOutTime) / 30.0f;
    vibration.fadeOut = definition->fadeOutTime / 30.0f;
    uint32_t handle = 0;
    host->startVibration(&handle, subject->getHandle(), inputs ? inputs->getActiveDevice() : nullptr, &vibration);
    *out = handle;
}

void pgmEffectVibration::onStart()
{
    pgmEffectAttached::onStart();
    if (m_object != 0)
        if (Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface())
            host->activateVibration(m_object);
    if (isOneShot())
        requestStop(kStopOwnDuration);
}

void pgmEffectVibration::onStop()
{
    if (m_object != 0)
    {
        Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface();
        // A one-shot asked for its own stop back in onStart, so stopping the vibration here would
        // cut it off almost as soon as it began.
        if (host && !isOneShot())
            host->stopVibration(m_object);
        // The handle is the host's: nothing for the attached stop to destroy.
        m_object = 0;
    }
    pgmEffectAttached::onStop();
}

void pgmEffectVibration::getDebugText(CommonCore::zdString& out) const { out = "VIBRATION"; }
} // namespace ZendelGame
