/*
 * Runs the action keys of one track as the player's time moves. An update compares each key's
 * start and end with the interval just played, a stop reaches every action key, and a seek tells
 * each one, in time order, where it lies relative to the time left behind. Nothing is remembered
 * between updates: what fires depends on the interval alone, so successive intervals must join end
 * to end for a key to be neither missed nor fired twice.
 */
#include "Game/GameCinematic/gciTrackAction.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCinematic/gciKeyAction.h"
#include "Game/GameCinematic/gciKeySort.h"
#include "Game/GameCore/gcoArchiveVersion.h"

namespace ZendelGame
{
gcoGameObjectDefinition gciTrackAction::s_classDefinition;

const char* gciTrackAction::getRegisteredName() { return "TrackAction"; }

gcoGameObject* gciTrackAction::create()
{
    return CommonCore::create<gciTrackAction>("GameCinematic\\gciTrackAction", 1);
}

// Must stay below the definition of s_classDefinition: statics of one file are initialized in the
// order they are written.
[[maybe_unused]] static const bool s_trackActionRegistered = gciTrackAction::s_classDefinition.initWithFactory(
    &gciTrack::s_classDefinition, sizeof(gciTrackAction), &gciTrackAction::getRegisteredName, &gciTrackAction::create);

bool gciTrackAction::serialize(Zendel::zdiArchive& archive)
{
    gcoArchiveVersion version(archive, 1, "TrackAction");
    return serializeTrack(archive);
}

bool gciTrackAction::update(gciGAcCutscenePlayer* player, gciBoundObject bound, const float& from, const float& to)
{
    // A key may add or remove keys of its own track while it runs: walk by
    // index against the live count.
    for (int32_t i = 0; i < m_keys.getCount(); ++i)
    {
        gciKeyAction* key = gcoInstanceAs<gciKeyAction>(m_keys[i]);
        if (!key)
            continue;
        // Start and length are read before the trigger, so an action that changes its own key's
        // Time does not move the end tested below.
        const float t = key->Time;
        const float d = key->getLength(player);
        if (from < t && t <= to)
            key->trigger(player, bound);
        // A key at 2.0 with length 0.5 triggers in (1.9, 2.1] and gets its end event in (2.4,
        // 2.6]. With length 0 both come in the same update, trigger first.
        const float end = t + d;
        if (from < end && end <= to)
            key->onPlayerEvent(player, bound, from, to);
    }
    return true;
}

bool gciTrackAction::stopKeys(gciGAcCutscenePlayer* player, gciBoundObject bound)
{
    for (int32_t i = 0; i < m_keys.getCount(); ++i)
        if (gciKeyAction* key = gcoInstanceAs<gciKeyAction>(m_keys[i]))
            key->onStop(player, bound);
    return true;
}

bool gciTrackAction::seek(gciGAcCutscenePlayer* player, gciBoundObject bound, const float& from, const float&)
{
    // A local list, so a key that changes the track while handling its skip does not disturb the
    // walk. When it cannot be built, no key is told of the jump.
    CommonCore::zdVector<gciKey*> sorted;
    if (!gciKeySort::getSortedKeys(m_keys, sorted))
        return false;
    // With `from` at 5, keys at 3 and 5 are told true and a key at 7 false. The destination plays
    // no part here, so a key that needs it must ask the player.
    for (gciKey* key : sorted)
        if (gciKeyAction* action = gcoInstanceAs<gciKeyAction>(key))
            action->onSkip(player, bound, action->Time <= from);
    return true;
}

bool gciTrackAction::acceptsKey(const gciKey* key) const
{
    return key && key->isKindOf(&gciKeyAction::s_classDefinition);
}

const char* gciTrackAction::getDisplayName(gciGAcCutscenePlayer*) const
{
    return m_keyClass ? m_keyClass->getName() : getClassName();
}
} // namespace ZendelGame
