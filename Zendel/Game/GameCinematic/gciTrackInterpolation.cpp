/*
 * Writes the interpolated value of one handle as the cutscene's time moves. Updates and seeks
 * share one evaluation: it finds the keys around the new time, decides whether anything has to be
 * written, lets the earlier key apply the pair, and then reports the pair to the player's
 * post-processors. No last value is kept, so a held value is written on the crossing of its key
 * and otherwise relies on the target keeping it. The keys of a track share one class, and loading,
 * key acceptance and the display name draw on that class.
 */
#include "Game/GameCinematic/gciTrackInterpolation.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Common/CommonCore/zdEnumDictionary.h"
#include "Game/GameCinematic/gciGAcCutscenePlayer.h"
#include "Game/GameCinematic/gciKeyInterpolation.h"
#include "Game/GameCore/gcoArchiveVersion.h"
#include "Interfaces/zdiArchive.h"
#include "Interfaces/zdiParameterService.h"

namespace ZendelGame
{
gcoGameObjectDefinition gciTrackInterpolation::s_classDefinition;

const char* gciTrackInterpolation::getRegisteredName() { return "TrackInterpolation"; }

gcoGameObject* gciTrackInterpolation::create()
{
    return CommonCore::create<gciTrackInterpolation>("GameCinematic\\gciTrackInterpolation", 1);
}

[[maybe_unused]] static const bool s_trackInterpolationRegistered =
    gciTrackInterpolation::s_classDefinition.initWithFactory(
        &gciTrack::s_classDefinition, sizeof(gciTrackInterpolation), &gciTrackInterpolation::getRegisteredName,
        &gciTrackInterpolation::create);

namespace
{
// The names are what the archive exchanges and the numbers match RelativeToMaster, so both must
// stay in step with the enum. The null name ends the table.
const CommonCore::zdEnumDictionaryEntry kRelativeToMaster[] = {
    {"None", 0}, {"Translation", 1}, {"Rotation", 2}, {"Scale", 3}, {nullptr, 0}};
} // namespace

bool gciTrackInterpolation::copyInto(gcoGameObject* target) const
{
    if (!gciTrack::copyInto(target))
        return false;
    if (gciTrackInterpolation* copy = gcoInstanceAs<gciTrackInterpolation>(target))
        copy->relativeToMaster = relativeToMaster;
    return true;
}

bool gciTrackInterpolation::serialize(Zendel::zdiArchive& archive)
{
    gcoArchiveVersion version(archive, 3, "TrackInterpolation");
    const bool reading = archive.isReading();
    // Sections of version 1 hold no such field, so reading one leaves relativeToMaster at the
    // value it had. Writing always includes it.
    if (!reading || version.getStoredVersion() > 1)
        archive.serializeEnum("relativeToMaster", relativeToMaster, kRelativeToMaster);
    // The keys and key class have to be loaded before the correction below, which looks at both.
    const bool ok = serializeTrack(archive);
    // Older tracks named only the base key class: the first key tells the real one.
    if (reading && version.getStoredVersion() < 3 && m_keyClass == &gciKeyInterpolation::s_classDefinition &&
        !m_keys.isEmpty() && m_keys[0])
        m_keyClass = m_keys[0]->getClassDefinition();
    return ok;
}

// Applies the track at time `to`. Returns true also when nothing was written, so the result does
// not tell whether the target changed.
bool gciTrackInterpolation::evaluate(gciGAcCutscenePlayer* player, gciBoundObject bound, const float& from,
                                     const float& to, bool force)
{
    gciKeyPair pair;
    gciKeyInterpolation::findKeyPair(this, pair, &to);
    // Before the first key there is no value to start from: the target is left as it is, even when
    // forced.
    if (!pair.before)
        return true;
    // The later key's type decides how the segment leading to it behaves. After the last key there
    // is no such segment, so the value is merely held.
    const bool smooth = pair.after && pair.after->getInterpolationType() != gciKeyInterpolation::kStep;
    // Take a smooth segment from 1 to 3 with no key after it. The update (2.9, 3.1] finds key 3 as
    // the earlier one, and only this test writes its final value; without it the target would stay
    // at the value of 2.9. The next update (3.1, 3.3] writes nothing.
    const bool crossed = from < pair.before->Time && pair.before->Time <= to;
    if (smooth || crossed || force)
    {
        pair.before->apply(player, ResCutObjID, bound, pair, &from, &to);
        // Comes after apply, so post-processors follow up on a value already written. During a
        // refresh the value is written but not reported.
        if (player && !player->isRefreshing())
            player->getPostProcessors().dispatchTrack(player, this, ResCutObjID, bound, pair, &from, &to);
    }
    return true;
}

bool gciTrackInterpolation::update(gciGAcCutscenePlayer* player, gciBoundObject bound, const float& from,
                                   const float& to)
{
    // Forcing makes held values be written on every update too. A null player counts as not
    // forcing.
    return evaluate(player, bound, from, to, player && player->isForcingInterpolation());
}

// Nothing runs between updates, so there is nothing to stop.
bool gciTrackInterpolation::stopKeys(gciGAcCutscenePlayer*, gciBoundObject) { return true; }

bool gciTrackInterpolation::seek(gciGAcCutscenePlayer* player, gciBoundObject bound, const float& from, const float& to)
{
    // A seek ignores the player's forcing: a held value is written only if the interval crosses
    // its key.
    return evaluate(player, bound, from, to, false);
}

bool gciTrackInterpolation::acceptsKey(const gciKey* key) const
{
    if (!key || !key->isKindOf(&gciKeyInterpolation::s_classDefinition))
        return false;
    // The first key fixes the class for all later ones. The comparison is exact, so a key of a
    // derived class is refused too.
    if (m_keys.isEmpty() || !m_keys[0])
        return true;
    return key->getClassDefinition() == m_keys[0]->getClassDefinition();
}

const char* gciTrackInterpolation::getDisplayName(gciGAcCutscenePlayer* player) const
{
    // A handle index of -1 means no handle is set, which leaves only the key class to name the
    // track. The result can be null here and below, so callers must allow for it.
    if (ResCutObjID == -1)
        return m_keyClass ? m_keyClass->getName() : nullptr;
    // A track bound to a parameter is named after it: the engine's parameter
    // of an object, or the game's parameter of an actor.
    Zendel::zdiEngineId object = 0;
    Zendel::zdiParameterService* service = nullptr;
    Zendel::zdiParameterId parameter = 0;
    if (!gciKeyInterpolation::resolvePropertyTarget(player, ResCutObjID, object, service, parameter))
        return nullptr;
    return service->getParameterName(object, parameter);
}
} // namespace ZendelGame
