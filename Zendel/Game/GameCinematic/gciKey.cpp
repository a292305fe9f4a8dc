/*
 * Holds what the cutscene keys share: a number and a time, how these are copied and stored, and
 * the path from a key through its track and animated object to the cutscene's handle record. A key
 * built on a track draws its number from it, while a key without one keeps the defaults. The class
 * is registered as abstract, so concrete kinds name it as their parent and call its copyInto and
 * serialize from their own.
 */
#include "Game/GameCinematic/gciKey.h"

#include "Game/GameCinematic/gciAnimatedObj.h"
#include "Game/GameCinematic/gciCutscene.h"
#include "Game/GameCinematic/gciTrack.h"
#include "Common/CommonCore/zdVec3.h"
#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Game/GameCore/gcoPropertyTable.h"
#include "Interfaces/zdiArchive.h"

namespace ZendelGame
{
gcoGameObjectDefinition gciKey::s_classDefinition;

const char* gciKey::getRegisteredName() { return "Key"; }

[[maybe_unused]] static const bool s_keyRegistered = gciKey::s_classDefinition.initAbstract(
    &gcoGameObject::s_classDefinition, sizeof(gciKey), &gciKey::getRegisteredName);

// Each link of the chain may be absent, as for a key not yet given a track; the result is then
// null.
gciHandleInfo* gciKey::getObjectHandleInfo() const
{
    const gciAnimatedObj* object = m_track ? m_track->getAnimatedObject() : nullptr;
    const gciCutscene* cutscene = object ? object->getCutscene() : nullptr;
    return cutscene ? cutscene->getHandleInfo(object->ResCutObjID) : nullptr;
}

// Only takes a number and remembers the track; adding the key to the track is left to the caller.
gciKey::gciKey(gciTrack* track, float time) : Time(time), m_track(track)
{
    if (track)
        Id = static_cast<int32_t>(track->nextKeyId());
}

bool gciKey::copyInto(gcoGameObject* target) const
{
    if (!gcoGameObject::copyInto(target))
        return false;
    // The track pointer is not copied, so the target keeps the one it had.
    if (gciKey* copy = gcoInstanceAs<gciKey>(target))
    {
        copy->Time = Time;
        copy->Id = 0;
    }
    return true;
}

bool gciKey::serialize(Zendel::zdiArchive& archive)
{
    // The same calls read and write, so their order is the stored order: Id, Time, then the base
    // class's section. A stored version below 1 leaves both fields as they were.
    gcoArchiveVersion version(archive, 2, "Key");
    const bool reading = archive.isReading();
    if (!reading || version.getStoredVersion() >= 1)
    {
        archive.serializeInt("Id", Id);
        archive.serializeFloat("Time", Time);
        // A version 1 time of 2500 becomes 2.5; when writing, the value is already in seconds.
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

// --- the property table "Key": the key's time and, read only, its colour in
// the editor (0-255).
namespace
{
bool getKeyTime(float* out, gcoGameObject** object, int32_t)
{
    const gciKey* key = gcoInstanceAs<gciKey>(object);
    if (!key || !out)
        return false;
    *out = key->Time;
    return true;
}
bool setKeyTime(gcoGameObject** object, const float* value, int32_t)
{
    gciKey* key = gcoInstanceAs<gciKey>(object);
    if (!key || !value)
        return false;
    key->Time = *value;
    return true;
}
// Asks the virtual getDisplayColor, so a derived kind shows its own colour. The default 0.6 comes
// out as 153, and alpha is dropped.
bool getKeyColor(CommonCore::zdVec3* out, gcoGameObject** object, int32_t)
{
    const gciKey* key = gcoInstanceAs<gciKey>(object);
    if (!key || !out)
        return false;
    float color[4] = {};
    key->getDisplayColor(color);
    constexpr float kScale = 255.0f;
    *out = CommonCore::zdVec3(color[0] * kScale, color[1] * kScale, color[2] * kScale);
    return true;
}
gcoPropertyDescriptor describeKeyTime()
{
    gcoPropertyDescriptor descriptor("CUTSCENE\\Time", nullptr, gcoPropertyType::FLOAT, false);
    descriptor.value.init(&getKeyTime, &setKeyTime, 0, 0, 0, nullptr);
    return descriptor;
}
gcoPropertyDescriptor describeKeyColor()
{
    gcoPropertyDescriptor descriptor("CUTSCENE\\KeyColor", nullptr, gcoPropertyType::COLOR, false);
    descriptor.value.init(&getKeyColor, nullptr, 0, 0, 0, nullptr);
    return descriptor;
}
// Statics of one source file are initialised in the order they are defined, so the descriptors are
// built before the table below receives them.
gcoPropertyDescriptor s_keyKeyDescriptors[] = {describeKeyTime(), describeKeyColor()};
gcoPropertyDescriptor* const s_keyKeyDescriptorList[] = {&s_keyKeyDescriptors[0], &s_keyKeyDescriptors[1]};
gcoPropertyTable s_keyKeyPropertyTable("Key", &gciKey::s_classDefinition, s_keyKeyDescriptorList, 2);
} // namespace
} // namespace ZendelGame
