/*
 * Plays a sound event from a bank by giving the player a new gciPlaySoundContext each time the key
 * fires. Bank and Name drive everything: preload registers the bank, getLength asks the host how
 * long the event lasts, and trigger needs both names. An editor-preview player gets a length of 0
 * and no sound. The editor sets the two names through the property table, where changing the bank
 * also loads it.
 */
#include "Game/GameCinematic/gciKeyActPlaySound.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Common/CommonCore/zdResourceHandler.h"
#include "Game/GameCinematic/gciGAcCutscenePlayer.h"
#include "Game/GameCinematic/gciPlaySoundContext.h"
#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Game/GameCore/gcoPropertyTable.h"
#include "Game/GameCore/gcoSynchronousLoadingProxy.h"
#include "Interfaces/zdiArchive.h"
#include "Interfaces/zdiZendelInterface.h"

namespace ZendelGame
{
gcoGameObjectDefinition gciKeyActPlaySound::s_classDefinition;

const char* gciKeyActPlaySound::getRegisteredName() { return "KeyActPlaySound"; }

gcoGameObject* gciKeyActPlaySound::create()
{
    return CommonCore::create<gciKeyActPlaySound>("GameCinematic\\gciKeyActPlaySound", __LINE__);
}

[[maybe_unused]] static const bool s_keyActPlaySoundRegistered = gciKeyActPlaySound::s_classDefinition.initWithFactory(
    &gciKeyAction::s_classDefinition, sizeof(gciKeyActPlaySound), &gciKeyActPlaySound::getRegisteredName,
    &gciKeyActPlaySound::create);

namespace
{
// Blank means a null or zero-length string; a name made of spaces still counts as a name.
bool keyActPlaySoundIsBlank(const CommonCore::zdString& text) { return !text.c_str() || !*text.c_str(); }
const char* keyActPlaySoundOrEmpty(const CommonCore::zdString& text) { return text.c_str() ? text.c_str() : ""; }
} // namespace

bool gciKeyActPlaySound::copyInto(gcoGameObject* target) const
{
    if (!gciKeyAction::copyInto(target))
        return false;
    // A target of another class is passed over without an error: the result is still true once the
    // base copy has succeeded.
    if (gciKeyActPlaySound* copy = gcoInstanceAs<gciKeyActPlaySound>(target))
    {
        copy->Bank = keyActPlaySoundOrEmpty(Bank);
        copy->Name = keyActPlaySoundOrEmpty(Name);
    }
    return true;
}

bool gciKeyActPlaySound::serialize(Zendel::zdiArchive& archive)
{
    gcoArchiveVersion version(archive, 2, "KeyActPlaySound");
    archive.serializeString("Bank", Bank);
    archive.serializeString("Name", Name);
    if (archive.isReading() && version.getStoredVersion() < 2)
    {
        // The volume factor of version 1: the mixer sets volumes now.
        float volume = 1.0f;
        // The value is dropped, but it has to be read here, where version 1 holds it, before the
        // action key's sections follow.
        archive.serializeFloat("VolumeCoef", volume);
    }
    return gciKeyAction::serialize(archive);
}

float gciKeyActPlaySound::getLength(gciGAcCutscenePlayer* player) const
{
    if (!player || player->isEditorPreview() || keyActPlaySoundIsBlank(Bank))
        return 0.0f;
    // In game mode the first answer is kept, even if it is 0. In the editor the cache is written
    // but not used, so each call asks the host again.
    if (CommonCore::isGameMode() && m_lengthCached)
        return m_cachedLength;
    Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface();
    // Returning before the cache flag is set lets a later call ask again once there is a host.
    if (!host)
        return 0.0f;
    // An empty Name is still passed to the host here, while trigger refuses it; only a blank Bank
    // ends the query early.
    m_cachedLength = host->getSoundEventLength(Bank.c_str(), keyActPlaySoundOrEmpty(Name));
    m_lengthCached = true;
    return m_cachedLength;
}

void gciKeyActPlaySound::getDisplayColor(float color[4]) const
{
    color[0] = 0.0f;
    color[1] = 0.25f;
    color[2] = 1.0f;
    color[3] = 0.9f;
}

void gciKeyActPlaySound::preload(CommonCore::zdResourceHandler* handler, uintptr_t)
{
    if (handler && !keyActPlaySoundIsBlank(Bank))
        handler->addResource(Bank.c_str());
}

bool gciKeyActPlaySound::trigger(gciGAcCutscenePlayer* player, gciBoundObject bound)
{
    if (!player)
        return false;
    // Tested before the names and the binding, so in preview even an unfinished key answers true.
    if (player->isEditorPreview())
        return true;
    if (!bound || keyActPlaySoundIsBlank(Bank) || keyActPlaySoundIsBlank(Name))
        return false;
    player->addKeyContext(CommonCore::create<gciPlaySoundContext>("GameCinematic\\gciKeyActPlaySound", __LINE__, this));
    return true;
}

void gciKeyActPlaySound::setBankAndLoad(const char* bank)
{
    Bank = bank ? bank : "";
    // Loading goes through the same preload as in play, with a local proxy as the handler, so a
    // null or empty bank name clears Bank and requests nothing.
    gcoSynchronousLoadingProxy proxy;
    preload(&proxy, 0);
}

// --- the property table "KeyActPlaySound": the bank and the event.
namespace
{
// The text handed out is the key's own buffer, not a copy, so it should not be kept past a change
// of Bank.
bool getBank(const char** out, gcoGameObject** object, int32_t)
{
    const gciKeyActPlaySound* key = gcoInstanceAs<gciKeyActPlaySound>(object);
    if (!key || !out)
        return false;
    *out = keyActPlaySoundOrEmpty(key->Bank);
    return true;
}
bool setBank(gcoGameObject** object, const char* value, int32_t)
{
    gciKeyActPlaySound* key = gcoInstanceAs<gciKeyActPlaySound>(object);
    // A null value is refused and leaves the bank as it was, unlike setBankAndLoad, which takes
    // null as empty.
    if (!key || !value)
        return false;
    key->setBankAndLoad(value);
    return true;
}
bool getEvent(const char** out, gcoGameObject** object, int32_t)
{
    const gciKeyActPlaySound* key = gcoInstanceAs<gciKeyActPlaySound>(object);
    if (!key || !out)
        return false;
    *out = keyActPlaySoundOrEmpty(key->Name);
    return true;
}
bool setEvent(gcoGameObject** object, const char* value, int32_t)
{
    gciKeyActPlaySound* key = gcoInstanceAs<gciKeyActPlaySound>(object);
    if (!key || !value)
        return false;
    key->Name = value;
    return true;
}
template <typename Get, typename Set> gcoPropertyDescriptor describeSoundKey(const char* name, Get get, Set set)
{
    gcoPropertyDescriptor descriptor(name, nullptr, gcoPropertyType::TEXT, false);
    descriptor.value.init(get, set, 0, 0, 0, nullptr);
    return descriptor;
}
gcoPropertyDescriptor s_soundKeyDescriptors[] = {
    describeSoundKey("CUTSCENE\\Bank", &getBank, &setBank),
    describeSoundKey("CUTSCENE\\Name", &getEvent, &setEvent),
};
// A further property needs an entry in both arrays and a higher count in the table below.
gcoPropertyDescriptor* const s_soundKeyDescriptorList[] = {&s_soundKeyDescriptors[0], &s_soundKeyDescriptors[1]};
gcoPropertyTable s_soundKeyPropertyTable("KeyActPlaySound", &gciKeyActPlaySound::s_classDefinition,
                                         s_soundKeyDescriptorList, 2);
} // namespace
} // namespace ZendelGame
