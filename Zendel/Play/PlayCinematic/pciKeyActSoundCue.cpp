/*
 * Starts a piece of level music when the cutscene reaches the key and clears the music when the
 * key is stopped. Trigger, stop and skip all go through the one music manager, and the key keeps
 * no record of what it started. The only data of its own is the cue name, which is copied,
 * serialized and edited as text.
 */
#include "Play/PlayCinematic/pciKeyActSoundCue.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCinematic/gciGAcCutscenePlayer.h"
#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Game/GameCore/gcoPropertyTable.h"
#include "Interfaces/zdiArchive.h"
#include "Play/PlayMain/pmaMusicManager.h"

namespace ZendelGame
{
gcoGameObjectDefinition pciKeyActSoundCue::s_classDefinition;

const char* pciKeyActSoundCue::getRegisteredName() { return "KeyActSoundCue"; }

gcoGameObject* pciKeyActSoundCue::create()
{
    return CommonCore::create<pciKeyActSoundCue>("PlayCinematic\\pciKeyActSoundCue", 1);
}

[[maybe_unused]] static const bool s_keyActSoundCueRegistered = pciKeyActSoundCue::s_classDefinition.initWithFactory(
    &gciKeyAction::s_classDefinition, sizeof(pciKeyActSoundCue), &pciKeyActSoundCue::getRegisteredName,
    &pciKeyActSoundCue::create);

bool pciKeyActSoundCue::copyInto(gcoGameObject* target) const
{
    if (!gciKeyAction::copyInto(target))
        return false;
    if (pciKeyActSoundCue* copy = gcoInstanceAs<pciKeyActSoundCue>(target))
        copy->Cue = Cue;
    return true;
}

bool pciKeyActSoundCue::serialize(Zendel::zdiArchive& archive)
{
    gcoArchiveVersion version(archive, 1, "KeyActSoundCue");
    // A stored version below 1 leaves Cue as it is; writing always stores it.
    if (!archive.isReading() || version.getStoredVersion() >= 1)
        archive.serializeString("Cue", Cue);
    return gciKeyAction::serialize(archive);
}

void pciKeyActSoundCue::getDisplayColor(float color[4]) const
{
    color[0] = 0.0f;
    color[1] = 0.25f;
    color[2] = 1.0f;
    color[3] = 0.9f;
}

bool pciKeyActSoundCue::trigger(gciGAcCutscenePlayer* player, gciBoundObject)
{
    pmaMusicManager* music = pmaMusicManager::getInstance();
    // Without a manager or a player nothing is played, yet the key still answers true. The cue
    // name is handed over as it stands, even if empty.
    if (music && player)
        music->playLevelMusic(player->getWorld(), Cue.c_str());
    return true;
}

bool pciKeyActSoundCue::onStop(gciGAcCutscenePlayer*, gciBoundObject)
{
    // The call names no cue, so it isn't limited to the music this key asked for.
    if (pmaMusicManager* music = pmaMusicManager::getInstance())
        music->clearCurrentMusic();
    return true;
}

bool pciKeyActSoundCue::onSkip(gciGAcCutscenePlayer* player, gciBoundObject bound, bool alreadyReached)
{
    // A key that was already reached has had its trigger, and repeating it would ask for its music
    // again during the jump.
    if (!alreadyReached)
        trigger(player, bound);
    return true;
}

// --- the property table: the key's field for the editor.
namespace
{
// Hands out a pointer into the key's own string, not a copy, so it holds only until Cue changes or
// the key is destroyed. A null string is shown as empty text.
bool getCue(const char** out, gcoGameObject** object, int32_t)
{
    const pciKeyActSoundCue* key = gcoInstanceAs<pciKeyActSoundCue>(object);
    if (!key || !out)
        return false;
    *out = key->Cue.c_str() ? key->Cue.c_str() : "";
    return true;
}
bool setCue(gcoGameObject** object, const char* value, int32_t)
{
    pciKeyActSoundCue* key = gcoInstanceAs<pciKeyActSoundCue>(object);
    // Null is refused, but empty text is accepted and clears the cue.
    if (!key || !value)
        return false;
    key->Cue = value;
    return true;
}
// A function is needed because the accessors are set on the descriptor after it is constructed,
// while the array below wants finished entries.
gcoPropertyDescriptor describeCue()
{
    gcoPropertyDescriptor descriptor("CUTSCENE\\Cue", nullptr, gcoPropertyType::TEXT, false);
    descriptor.value.init(&getCue, &setCue, 0, 0, 0, nullptr);
    return descriptor;
}
gcoPropertyDescriptor s_keyActSoundCueKeyDescriptors[] = {describeCue()};
// Written out by hand, as is the count of 1 given to the table. A second descriptor has to be
// added to this list and to that count.
gcoPropertyDescriptor* const s_keyActSoundCueKeyDescriptorList[] = {&s_keyActSoundCueKeyDescriptors[0]};
gcoPropertyTable s_keyActSoundCueKeyPropertyTable("KeyActSoundCue", &pciKeyActSoundCue::s_classDefinition,
                                                  s_keyActSoundCueKeyDescriptorList, 1);
} // namespace
} // namespace ZendelGame
