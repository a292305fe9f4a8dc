#include "Game/GameCinematic/gciKey.h"

#include "Game/GameCinematic/gciTrack.h"
#include "Game/GameCore/gcoArchiveVersion.h"
#include "Interfaces/zdiArchive.h"

namespace ZendelGame
{
gcoGameObjectDefinition gciKey::s_classDefinition;

const char* gciKey::getRegisteredName() { return "Key"; }

[[maybe_unused]] static const bool s_registered = gciKey::s_classDefinition.initAbstract(
    &gcoGameObject::s_classDefinition, sizeof(gciKey), &gciKey::getRegisteredName);

gciKey::gciKey(gciTrack* track, float time) : Time(time), m_track(track)
{
    if (track)
        Id = static_cast<int32_t>(track->nextKeyId());
}

bool gciKey::copyInto(gcoGameObject* target) const
{
    if (!gcoGameObject::copyInto(target))
        return false;
    if (gciKey* copy = gcoInstanceAs<gciKey>(target))
    {
        copy->Time = Time;
        copy->Id = 0;
    }
    return true;
}

bool gciKey::serialize(Zendel::zdiArchive& archive)
{
    gcoArchiveVersion version(archive, 2, "Key");
    const bool reading = archive.isReading();
    if (!reading || version.getStoredVersion() >= 1)
    {
        archive.serializeInt("Id", Id);
        archive.serializeFloat("Time", Time);
        if (reading && version.getStoredVersion() < 2)
            Time /= 1000.0f;
    }
    return gcoGameObject::serialize(archive);
}

void gciKey::getDisplayColor(float color[4]) const
{
    color[0] = 0.6f;
    color[1] = 0.6f;
    color[2] = 0.6f;
    color[3] = 0.9f;
}

bool gciKey::isLocked() const { return false; }

void gciKey::preload(CommonCore::zdResourceHandler*, uintptr_t) {}
} // namespace ZendelGame
