/*
 * Starts a camera shake by handing the player a new context built from this key, and makes the
 * shake's settings copyable, storable and editable. After trigger the running shake belongs to
 * that context and the player; the key keeps no state about it. The second half is the editor's
 * side: a getter and setter pair for each value, wrapped in descriptors, listed by pointer and
 * gathered in one property table. Those tables are built at start-up in the order they are
 * defined, so descriptors must come before the table that uses them.
 */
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
[[maybe_unused]] static const bool s_keyActShakeCameraRegistered =
    gciKeyActShakeCamera::s_classDefinition.initWithFactory(
        &gciKeyAction::s_classDefinition, sizeof(gciKeyActShakeCamera), &gciKeyActShakeCamera::getRegisteredName,
        &gciKeyActShakeCamera::create);

// Base fields go first, and a failure there stops the copy before any shake setting is touched.
// The duration travels with that base call, since gciKeyActionDuration adds no copyInto of its own
// and gciKeyAction's runs.
bool gciKeyActShakeCamera::copyInto(gcoGameObject* target) const
{
    if (!gciKeyActionDuration::copyInto(target))
        return false;
    // A target that is not a shake key gets just the base fields, and the answer is still true.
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

// The same calls serve reading and writing, so both directions pass the fields in one order.
// Duration is not among them: the base call at the end stores it in the "KeyAction" section.
bool gciKeyActShakeCamera::serialize(Zendel::zdiArchive& archive)
{
    gcoArchiveVersion version(archive, 1, "KeyActShakeCamera");
    // Writing always passes this test. When reading, a stored version of 0 skips the block and the
    // fields keep what they held, for example Amplitude 1 and AmplitudeMax 300 in a newly made
    // key.
    if (!archive.isReading() || version.getStoredVersion() >= 1)
    {
        archive.serializeFloat("Amplitude", Amplitude);
        archive.serializeFloat("AmplitudeMax", AmplitudeMax);
        archive.serializeFloat("Speed", Speed);
        // Three floats are passed starting at x, so this relies on x, y and z lying next to each
        // other in zdVec3, in that order.
        gciArchiveHelper::serializeFloats(archive, "NoiseOrientation", &NoiseOrientation.x, 3);
        archive.serializeFloat("StartSmooth", StartSmooth);
        archive.serializeFloat("EndSmooth", EndSmooth);
    }
    return gciKeyActionDuration::serialize(archive);
}

// The bound object is not used here. Each call creates another context, so firing the key twice
// hands the player two of them.
bool gciKeyActShakeCamera::trigger(gciGAcCutscenePlayer* player, gciBoundObject)
{
    if (!player)
        return false;
    // The context is given the key itself, not a copy of its settings, and the player is given the
    // context; nothing here keeps a pointer to it.
    player->addKeyContext(CommonCore::create<gciShakeCameraContext>("GameCinematic\\gciKeyActShakeCamera", 1, this));
    return true;
}

// --- the property table: the key's fields for the editor.
namespace
{
// The getters below share this pattern: the object is cast to a shake key, and a failed cast or a
// null output answers false with nothing written. The last argument is ignored because each
// property holds a single value.
bool keyActShakeCameraGet0(float* out, gcoGameObject** object, int32_t)
{
    const gciKeyActShakeCamera* key = gcoInstanceAs<gciKeyActShakeCamera>(object);
    if (!key || !out)
        return false;
    *out = key->getDuration();
    return true;
}
// Goes through setDuration instead of writing the field, so a value of 0 or less is dropped. With
// Duration at 1, setting -2 leaves 1 and still answers true; false means only a wrong object or a
// null value.
bool keyActShakeCameraSet0(gcoGameObject** object, const float* value, int32_t)
{
    gciKeyActShakeCamera* key = gcoInstanceAs<gciKeyActShakeCamera>(object);
    if (!key || !value)
        return false;
    key->setDuration(*value);
    return true;
}
bool keyActShakeCameraGet1(float* out, gcoGameObject** object, int32_t)
{
    const gciKeyActShakeCamera* key = gcoInstanceAs<gciKeyActShakeCamera>(object);
    if (!key || !out)
        return false;
    *out = key->Amplitude;
    return true;
}
// Unlike the duration, this value is stored as given, with no range check; the setters after it do
// the same.
bool keyActShakeCameraSet1(gcoGameObject** object, const float* value, int32_t)
{
    gciKeyActShakeCamera* key = gcoInstanceAs<gciKeyActShakeCamera>(object);
    if (!key || !value)
        return false;
    key->Amplitude = *value;
    return true;
}
bool keyActShakeCameraGet2(float* out, gcoGameObject** object, int32_t)
{
    const gciKeyActShakeCamera* key = gcoInstanceAs<gciKeyActShakeCamera>(object);
    if (!key || !out)
        return false;
    *out = key->AmplitudeMax;
    return true;
}
bool keyActShakeCameraSet2(gcoGameObject** object, const float* value, int32_t)
{
    gciKeyActShakeCamera* key = gcoInstanceAs<gciKeyActShakeCamera>(object);
    if (!key || !value)
        return false;
    key->AmplitudeMax = *value;
    return true;
}
bool keyActShakeCameraGet3(float* out, gcoGameObject** object, int32_t)
{
    const gciKeyActShakeCamera* key = gcoInstanceAs<gciKeyActShakeCamera>(object);
    if (!key || !out)
        return false;
    *out = key->Speed;
    return true;
}
bool keyActShakeCameraSet3(gcoGameObject** object, const float* value, int32_t)
{
    gciKeyActShakeCamera* key = gcoInstanceAs<gciKeyActShakeCamera>(object);
    if (!key || !value)
        return false;
    key->Speed = *value;
    return true;
}
// The three noise weights are edited as separate floats: this pair reaches x, the next two pairs y
// and z.
bool keyActShakeCameraGet4(float* out, gcoGameObject** object, int32_t)
{
    const gciKeyActShakeCamera* key = gcoInstanceAs<gciKeyActShakeCamera>(object);
    if (!key || !out)
        return false;
    *out = key->NoiseOrientation.x;
    return true;
}
bool keyActShakeCameraSet4(gcoGameObject** object, const float* value, int32_t)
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
// Makes one editable property from a name and an accessor pair. Get and Set are template
// parameters, so the accessors' exact types reach init unchanged.
template <typename Get, typename Set>
gcoPropertyDescriptor keyActShakeCameraDescribeKey(const char* name, int32_t type, Get get, Set set)
{
    gcoPropertyDescriptor descriptor(name, nullptr, type, false);
    descriptor.value.init(get, set, 0, 0, 0, nullptr);
    return descriptor;
}
// The order here is the order of the numbered accessors, 0 to 8. FrontNoise, RightNoise and
// UpNoise map to x, y and z of NoiseOrientation, so swapping a pair would edit the wrong axis.
gcoPropertyDescriptor s_keyActShakeCameraKeyDescriptors[] = {
    keyActShakeCameraDescribeKey("CUTSCENE\\Duration", gcoPropertyType::FLOAT, &keyActShakeCameraGet0,
                                 &keyActShakeCameraSet0),
    keyActShakeCameraDescribeKey("CUTSCENE\\Amplitude", gcoPropertyType::FLOAT, &keyActShakeCameraGet1,
                                 &keyActShakeCameraSet1),
    keyActShakeCameraDescribeKey("CUTSCENE\\AmplitudeMax", gcoPropertyType::FLOAT, &keyActShakeCameraGet2,
                                 &keyActShakeCameraSet2),
    keyActShakeCameraDescribeKey("CUTSCENE\\Speed", gcoPropertyType::FLOAT, &keyActShakeCameraGet3,
                                 &keyActShakeCameraSet3),
    keyActShakeCameraDescribeKey("CUTSCENE\\FrontNoise", gcoPropertyType::FLOAT, &keyActShakeCameraGet4,
                                 &keyActShakeCameraSet4),
    keyActShakeCameraDescribeKey("CUTSCENE\\RightNoise", gcoPropertyType::FLOAT, &get5, &set5),
    keyActShakeCameraDescribeKey("CUTSCENE\\UpNoise", gcoPropertyType::FLOAT, &get6, &set6),
    keyActShakeCameraDescribeKey("CUTSCENE\\StartSmooth", gcoPropertyType::FLOAT, &get7, &set7),
    keyActShakeCameraDescribeKey("CUTSCENE\\EndSmooth", gcoPropertyType::FLOAT, &get8, &set8),
};
// The table takes pointers, not the descriptors themselves, so each entry of the array above needs
// its own line here.
gcoPropertyDescriptor* const s_keyActShakeCameraKeyDescriptorList[] = {
    &s_keyActShakeCameraKeyDescriptors[0], &s_keyActShakeCameraKeyDescriptors[1], &s_keyActShakeCameraKeyDescriptors[2],
    &s_keyActShakeCameraKeyDescriptors[3], &s_keyActShakeCameraKeyDescriptors[4], &s_keyActShakeCameraKeyDescriptors[5],
    &s_keyActShakeCameraKeyDescriptors[6], &s_keyActShakeCameraKeyDescriptors[7], &s_keyActShakeCameraKeyDescriptors[8],
};
// The count 9 must match the list above: a new property needs a descriptor, a pointer and a higher
// count. Duration has its own entry here although KeyActionDuration's table has one too, as this
// class is recorded under KeyAction.
gcoPropertyTable s_keyActShakeCameraKeyPropertyTable("KeyActShakeCamera", &gciKeyActShakeCamera::s_classDefinition,
                                                     s_keyActShakeCameraKeyDescriptorList, 9);
} // namespace
} // namespace ZendelGame
