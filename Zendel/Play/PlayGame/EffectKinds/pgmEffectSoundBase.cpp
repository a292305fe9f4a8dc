/*
 * Creates, starts and ends one host sound for the derived effects, which choose the bank and event
 * through virtual hooks. The attach step creates the sound and gives back its handle, onStart
 * activates it through m_object, and onStop cuts it or lets it play on. isOneShot is asked at both
 * ends, so its answer must not change while the effect runs.
 */
#include "Play/PlayGame/EffectKinds/pgmEffectSoundBase.h"

#include "Game/GameCore/gcoGameActor.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGame/Effects/pgmEffectInstanceContext.h"

namespace ZendelGame
{
bool pgmEffectSoundBase::isOneShot() const
{
    // An interruptible sound, or an effect with the self-stop flag, is not a one-shot, so its
    // sound is cut in onStop.
    return m_definition && !isInterruption() && (m_flags & kFlagStopSelf) == 0;
}

void pgmEffectSoundBase::getAttachNode(Zendel::zdiHandle* out)
{
    *out = 0;
    // The sound follows the subject's node on its own: nothing to place.
    m_description.attachNode = nullptr;
    const gcoGameActor* subject = m_context ? m_context->getSubject() : nullptr;
    Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface();
    const char* bank = nullptr;
    CommonCore::zdString event;
    // chooseEvent comes last because it needs a valid subject; a false answer leaves the handle at
    // 0, meaning no sound.
    if (!m_definition || !subject || !host || !chooseEvent(*subject, bank, event))
        return;
    uint32_t handle = 0;
    host->playSoundOnNode(&handle, subject->getHandle(), bank, event.c_str(), subject->getSceneNode());
    // Gives up the effect's claim at once, yet the handle is still passed on, as onStart and
    // onStop use it to address the sound.
    if (handle != 0)
        host->releaseSound(handle);
    *out = handle;
}

void pgmEffectSoundBase::onStart()
{
    pgmEffectAttached::onStart();
    if (m_object == 0)
        return;
    if (Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface())
        host->activateSound(m_object);
    // Requested after activation, so the sound is already under way; onStop then sees a one-shot
    // and does not cut it.
    if (isOneShot())
        requestStop(kStopOwnDuration);
}

void pgmEffectSoundBase::onStop()
{
    if (m_object != 0)
    {
        Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface();
        if (host && !isOneShot())
            host->stopSound(m_object);
        // The host owns the handle: nothing for the attached stop to destroy.
        m_object = 0;
    }
    pgmEffectAttached::onStop();
}

void pgmEffectSoundBase::getDebugText(CommonCore::zdString& out) const
{
    out.format("%s : %s  IN  %s", getDebugLabel(), getLineName(), getBankName());
}
} // namespace ZendelGame
