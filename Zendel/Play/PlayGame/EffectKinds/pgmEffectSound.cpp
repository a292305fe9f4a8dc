#include "Play/PlayGame/EffectKinds/pgmEffectSound.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGame/Effects/pgmEffectInstanceContext.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectSound.h"

namespace ZendelGame
{
gcoGameObjectDefinition pgmEffectSound::s_classDefinition;

const char* pgmEffectSound::getRegisteredName() { return "EffectSound"; }

gcoGameObject* pgmEffectSound::create()
{
    return CommonCore::create<pgmEffectSound>("PlayGame\\pgmEffectSound.cpp", __LINE__);
}

[[maybe_unused]] static const bool s_registered =
    pgmEffectSound::s_classDefinition.initWithFactory(&pgmEffectAttached::s_classDefinition, sizeof(pgmEffectSound),
                                                      &pgmEffectSound::getRegisteredName, &pgmEffectSound::create);

bool pgmEffectSound::isOneShot() const
{
    const auto* definition = static_cast<const pliEffectSound*>(m_definition);
    return definition && !definition->interruption && (m_flags & kFlagStopSelf) == 0;
}

void pgmEffectSound::getAttachNode(Zendel::zdiHandle* out)
{
    *out = 0;
    // The sound follows the subject's node on its own: nothing to place.
    m_description.attachNode.clear();
    const auto* definition = static_cast<const pliEffectSound*>(m_definition);
    const gcoGameActor* subject = m_context ? m_context->getSubject() : nullptr;
    Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface();
    if (!definition || !subject || !host)
        return;
    uint32_t handle = 0;
    host->playSoundOnNode(&handle, subject->getHandle(), definition->filename.c_str(), definition->soundname.c_str(),
                          subject->getSceneNode());
    if (handle != 0)
        host->releaseSound(handle);
    *out = handle;
}

void pgmEffectSound::onStart()
{
    pgmEffectAttached::onStart();
    if (m_object == 0)
        return;
    if (Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface())
        host->activateSound(m_object);
    if (isOneShot())
        requestStop(kStopOwnDuration);
}

void pgmEffectSound::onStop()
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

void pgmEffectSound::getDebugText(CommonCore::zdString& out) const
{
    const auto* definition = static_cast<const pliEffectSound*>(m_definition);
    out.format("SOUND : %s  IN  %s", definition ? definition->soundname.c_str() : "",
               definition ? definition->filename.c_str() : "");
}
} // namespace ZendelGame
