/*
 * Supplies the sound base with the bank, event and interruption setting of a plain sound
 * definition. The base does the playing and stopping and calls these hooks when it needs them, so
 * no state is kept here. Each hook copes with a missing definition by giving an empty string or
 * false.
 */
#include "Play/PlayGame/EffectKinds/pgmEffectSound.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectSound.h"

namespace ZendelGame
{
gcoGameObjectDefinition pgmEffectSound::s_classDefinition;

const char* pgmEffectSound::getRegisteredName() { return "EffectSound"; }

gcoGameObject* pgmEffectSound::create()
{
    return CommonCore::create<pgmEffectSound>("PlayGame\\pgmEffectSound.cpp", __LINE__);
}

// The attached effect is named as the parent because the sound base has no class definition of its
// own to register under.
[[maybe_unused]] static const bool s_effectSoundRegistered =
    pgmEffectSound::s_classDefinition.initWithFactory(&pgmEffectAttached::s_classDefinition, sizeof(pgmEffectSound),
                                                      &pgmEffectSound::getRegisteredName, &pgmEffectSound::create);

const char* pgmEffectSound::getLineName() const
{
    const auto* definition = static_cast<const pliEffectSound*>(m_definition);
    return definition ? definition->soundname.c_str() : "";
}

bool pgmEffectSound::isInterruption() const
{
    const auto* definition = static_cast<const pliEffectSound*>(m_definition);
    return definition && definition->interruption;
}

bool pgmEffectSound::chooseEvent(const gcoGameActor&, const char*& bank, CommonCore::zdString& event) const
{
    const auto* definition = static_cast<const pliEffectSound*>(m_definition);
    if (!definition)
        return false;
    // The bank is a pointer into the definition's own string, so it is valid only as long as that
    // string is. The event goes into the caller's zdString.
    bank = definition->filename.c_str();
    event = definition->soundname.c_str();
    return true;
}

const char* pgmEffectSound::getBankName() const
{
    const auto* definition = static_cast<const pliEffectSound*>(m_definition);
    return definition ? definition->filename.c_str() : "";
}
} // namespace ZendelGame
