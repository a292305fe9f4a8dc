#include "Game/GameCinematic/gciKeyInterpolation.h"

#include "Common/CommonCore/zdString.h"
#include "Game/GameCinematic/gciTrack.h"
#include "Game/GameCore/gcoArchiveVersion.h"
#include "Interfaces/zdiArchive.h"

namespace ZendelGame
{
gcoGameObjectDefinition gciKeyInterpolation::s_classDefinition;

const char* gciKeyInterpolation::getRegisteredName() { return "KeyInterpolation"; }

[[maybe_unused]] static const bool s_registered = gciKeyInterpolation::s_classDefinition.initAbstract(
    &gciKey::s_classDefinition, sizeof(gciKeyInterpolation), &gciKeyInterpolation::getRegisteredName);

bool gciKeyInterpolation::copyInto(gcoGameObject* target) const
{
    if (!gciKey::copyInto(target))
        return false;
    if (gciKeyInterpolation* copy = gcoInstanceAs<gciKeyInterpolation>(target))
        copy->m_interpolation = m_interpolation;
    return true;
}

bool gciKeyInterpolation::serialize(Zendel::zdiArchive& archive)
{
    gcoArchiveVersion version(archive, 2, "KeyInterpolation");
    const bool reading = archive.isReading();
    if (!reading || version.getStoredVersion() >= 1)
        archive.serializeUInt("Interpolation", m_interpolation);
    if (!reading || version.getStoredVersion() > 1)
    {
        // No extra data kinds are kept by the base: an empty type name.
        CommonCore::zdString extraType;
        archive.serializeString("KeyExtraDataType", extraType);
    }
    return gciKey::serialize(archive);
}

void gciKeyInterpolation::findKeyPair(const gciTrack* track, gciKeyPair& pair, const float* time)
{
    pair = gciKeyPair();
    if (!track || !time)
        return;
    float bestAfter = 3.4028235e38f;
    float bestBefore = 0.0f;
    for (gciKey* key : track->getKeys())
    {
        gciKeyInterpolation* k = gcoInstanceAs<gciKeyInterpolation>(key);
        if (!k)
            continue;
        if (k->Time > *time && k->Time < bestAfter)
        {
            bestAfter = k->Time;
            pair.after = k;
        }
        if (k->Time <= *time && k->Time >= bestBefore)
        {
            bestBefore = k->Time;
            pair.before = k;
        }
    }
}

float gciKeyInterpolation::computeInterpolationFactor(const float* time, const gciKeyPair& pair)
{
    if (!pair.after)
        return 0.0f;
    if (!pair.before || pair.before->Time == pair.after->Time)
        return 1.0f;
    const float t = (*time - pair.before->Time) / (pair.after->Time - pair.before->Time);
    return t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
}
} // namespace ZendelGame
