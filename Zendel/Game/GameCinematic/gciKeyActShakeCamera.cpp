#include "Game/GameCinematic/gciKeyActShakeCamera.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCinematic/gciArchiveHelper.h"
#include "Game/GameCinematic/gciGAcCutscenePlayer.h"
#include "Game/GameCinematic/gciShakeCameraContext.h"
#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Game/GameCore/gcoPropertyTable.h"

namespace ZendelGame
{
gcoGameObjectDefinition gciKeyActShakeCamera::s_classDefinition;

const char* gciKeyActShakeCamera::getRegisteredName() { return "KeyActShakeCamera"; }

gcoGameObject* gciKeyActShakeCamera::create()
{
    return CommonCore::create<gciKeyActShakeCamera>("GameCinematic\\gciKeyActShakeCamera", 1);
}

// Recorded under "KeyAction": kind tests by record see an action key, not a
// duration key.
[[maybe_unused]] static const bool s_registered = gciKeyActShakeCamera::s_classDefinition.initWithFactory(
    &gciKeyAction::s_classDefinition, sizeof(gciKeyActShakeCamera), &gciKeyActShakeCamera::getRegisteredName,
    &gciKeyActShakeCamera::create);

bool gciKeyActShakeCamera::copyInto(gcoGameObject* target) const
{
    if (!gciKeyActionDuration::copyInto(target))
        return false;
    if (gciKeyActShakeCamera* copy = gcoInstanceAs<gciKeyActShakeCamera>(target))
    {
        copy->Amplitude = Amplitude;
        copy->AmplitudeMax = AmplitudeMax;
        copy->Speed = Speed;
        copy->NoiseOrientation = NoiseOrientation;
        copy->StartSmooth = StartSmooth;
        copy->EndSmooth = EndSmooth;
    }
    return true;
}

bool gciKeyActShakeCamera::serialize(Zendel::zdiArchive& archive)
{
    gcoArchiveVersion version(archive, 1, "KeyActShakeCamera");
    if (!archive.isReading() || version.getStoredVersion() >= 1)
    {
        archive.serializeFloat("Amplitude", Amplitude);
        archive.serializeFloat("AmplitudeMax", AmplitudeMax);
        archive.serializeFloat("Speed", Speed);
        gciArchiveHelper::serializeFloats(archive, "NoiseOrientation", &NoiseOrientation.x, 3);
        archive.serializeFloat("StartSmooth", StartSmooth);
        archive.serializeFloat("EndSmooth", EndSmooth);
    }
    return gciKeyActionDuration::serialize(archive);
}

bool gciKeyActShakeCamera::trigger(gciGAcCutscenePlayer* player, gciBoundObject)
{
    if (!player)
        return false;
    player->addKeyContext(CommonCore::create<gciShakeCameraContext>("GameCinematic\\gciKeyActShakeCamera", 1, this));
    return true;
}

// --- the property table: the key's fields for the editor.
namespace
{
bool get0(float* out, gcoGameObject** object, int32_t)
{
    const gciKeyActShakeCamera* key = gcoInstanceAs<gciKeyActShakeCamera>(object);
    if (!key || !out)
        return false;
    *out = key->getDuration();
    return true;
}
bool set0(gcoGameObject** object, const float* value, int32_t)
{
    gciKeyActShakeCamera* key = gcoInstanceAs<gciKeyActShakeCamera>(object);
    if (!key || !value)
        return false;
    key->setDuration(*value);
    return true;
}
bool get1(float* out, gcoGameObject** object, int32_t)
{
    const gciKeyActShakeCamera* key = gcoInstanceAs<gciKeyActShakeCamera>(object);
    if (!key || !out)
        return false;
    *out = key->Amplitude;
    return true;
}
bool set1(gcoGameObject** object, const float* value, int32_t)
{
    gciKeyActShakeCamera* key = gcoInstanceAs<gciKeyActShakeCamera>(object);
    if (!key || !value)
        return false;
    key->Amplitude = *value;
    return true;
}
bool get2(float* out, gcoGameObject** object, int32_t)
{
    const gciKeyActShakeCamera* key = gcoInstanceAs<gciKeyActShakeCamera>(object);
    if (!key || !out)
        return false;
    *out = key->AmplitudeMax;
    return true;
}
bool set2(gcoGameObject** object, const float* value, int32_t)
{
    gciKeyActShakeCamera* key = gcoInstanceAs<gciKeyActShakeCamera>(object);
    if (!key || !value)
        return false;
    key->AmplitudeMax = *value;
    return true;
}
bool get3(float* out, gcoGameObject** object, int32_t)
{
    const gciKeyActShakeCamera* key = gcoInstanceAs<gciKeyActShakeCamera>(object);
    if (!key || !out)
        return false;
    *out = key->Speed;
    return true;
}
bool set3(gcoGameObject** object, const float* value, int32_t)
{
    gciKeyActShakeCamera* key = gcoInstanceAs<gciKeyActShakeCamera>(object);
    if (!key || !value)
        return false;
    key->Speed = *value;
    return true;
}
bool get4(float* out, gcoGameObject** object, int32_t)
{
    const gciKeyActShakeCamera* key = gcoInstanceAs<gciKeyActShakeCamera>(object);
    if (!key || !out)
        return false;
    *out = key->NoiseOrientation.x;
    return true;
}
bool set4(gcoGameObject** object, const float* value, int32_t)
{
    gciKeyActShakeCamera* key = gcoInstanceAs<gciKeyActShakeCamera>(object);
    if (!key || !value)
        return false;
    key->NoiseOrientation.x = *value;
    return true;
}
bool get5(float* out, gcoGameObject** object, int32_t)
{
    const gciKeyActShakeCamera* key = gcoInstanceAs<gciKeyActShakeCamera>(object);
    if (!key || !out)
        return false;
    *out = key->NoiseOrientation.y;
    return true;
}
bool set5(gcoGameObject** object, const float* value, int32_t)
{
    gciKeyActShakeCamera* key = gcoInstanceAs<gciKeyActShakeCamera>(object);
    if (!key || !value)
        return false;
    key->NoiseOrientation.y = *value;
    return true;
}
bool get6(float* out, gcoGameObject** object, int32_t)
{
    const gciKeyActShakeCamera* key = gcoInstanceAs<gciKeyActShakeCamera>(object);
    if (!key || !out)
        return false;
    *out = key->NoiseOrientation.z;
    return true;
}
bool set6(gcoGameObject** object, const float* value, int32_t)
{
    gciKeyActShakeCamera* key = gcoInstanceAs<gciKeyActShakeCamera>(object);
    if (!key || !value)
        return false;
    key->NoiseOrientation.z = *value;
    return true;
}
bool get7(float* out, gcoGameObject** object, int32_t)
{
    const gciKeyActShakeCamera* key = gcoInstanceAs<gciKeyActShakeCamera>(object);
    if (!key || !out)
        return false;
    *out = key->StartSmooth;
    return true;
}
bool set7(gcoGameObject** object, const float* value, int32_t)
{
    gciKeyActShakeCamera* key = gcoInstanceAs<gciKeyActShakeCamera>(object);
    if (!key || !value)
        return false;
    key->StartSmooth = *value;
    return true;
}
bool get8(float* out, gcoGameObject** object, int32_t)
{
    const gciKeyActShakeCamera* key = gcoInstanceAs<gciKeyActShakeCamera>(object);
    if (!key || !out)
        return false;
    *out = key->EndSmooth;
    return true;
}
bool set8(gcoGameObject** object, const float* value, int32_t)
{
    gciKeyActShakeCamera* key = gcoInstanceAs<gciKeyActShakeCamera>(object);
    if (!key || !value)
        return false;
    key->EndSmooth = *value;
    return true;
}
template <typename Get, typename Set>
gcoPropertyDescriptor describeKey(const char* name, int32_t type, Get get, Set set)
{
    gcoPropertyDescriptor descriptor(name, nullptr, type, false);
    descriptor.value.init(get, set, 0, 0, 0, nullptr);
    return descriptor;
}
gcoPropertyDescriptor s_keyDescriptors[] = {
    describeKey("CUTSCENE\\Duration", gcoPropertyType::FLOAT, &get0, &set0),
    describeKey("CUTSCENE\\Amplitude", gcoPropertyType::FLOAT, &get1, &set1),
    describeKey("CUTSCENE\\AmplitudeMax", gcoPropertyType::FLOAT, &get2, &set2),
    describeKey("CUTSCENE\\Speed", gcoPropertyType::FLOAT, &get3, &set3),
    describeKey("CUTSCENE\\FrontNoise", gcoPropertyType::FLOAT, &get4, &set4),
    describeKey("CUTSCENE\\RightNoise", gcoPropertyType::FLOAT, &get5, &set5),
    describeKey("CUTSCENE\\UpNoise", gcoPropertyType::FLOAT, &get6, &set6),
    describeKey("CUTSCENE\\StartSmooth", gcoPropertyType::FLOAT, &get7, &set7),
    describeKey("CUTSCENE\\EndSmooth", gcoPropertyType::FLOAT, &get8, &set8),
};
gcoPropertyDescriptor* const s_keyDescriptorList[] = {
    &s_keyDescriptors[0], &s_keyDescriptors[1], &s_keyDescriptors[2], &s_keyDescriptors[3], &s_keyDescriptors[4],
    &s_keyDescriptors[5], &s_keyDescriptors[6], &s_keyDescriptors[7], &s_keyDescriptors[8],
};
gcoPropertyTable s_keyPropertyTable("KeyActShakeCamera", &gciKeyActShakeCamera::s_classDefinition, s_keyDescriptorList,
                                    9);
} // namespace
} // namespace ZendelGame
