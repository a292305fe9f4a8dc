/*
 * Implements the depth of field key for cut cameras. On apply, the five values are interpolated
 * one by one over the key pair, then the object behind the player's handle is looked up and, if it
 * is a cut camera, receives them in a single call. Reading accepts three stored layouts, which
 * differ in how the strength is held and in which parent section follows. The editor accessors
 * change the same five fields directly, so an edit shows at the next apply that uses the key.
 */
#include "Game/GameCinematic/gciKeyDepthOfField.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCinematic/gciGAcCutCamera.h"
#include "Game/GameCinematic/gciGAcCutscenePlayer.h"
#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Game/GameCore/gcoPropertyTable.h"
#include "Interfaces/zdiArchive.h"

namespace ZendelGame
{
gcoGameObjectDefinition gciKeyDepthOfField::s_classDefinition;

const char* gciKeyDepthOfField::getRegisteredName() { return "KeyDepthOfField"; }

gcoGameObject* gciKeyDepthOfField::create()
{
    return CommonCore::create<gciKeyDepthOfField>("GameCinematic\\gciKeyDepthOfField", 1);
}

[[maybe_unused]] static const bool s_keyDepthOfFieldRegistered = gciKeyDepthOfField::s_classDefinition.initWithFactory(
    &gciKeyInterpolation::s_classDefinition, sizeof(gciKeyDepthOfField), &gciKeyDepthOfField::getRegisteredName,
    &gciKeyDepthOfField::create);

bool gciKeyDepthOfField::copyInto(gcoGameObject* target) const
{
    // The base copy must succeed before the five values are taken over; on failure they are left
    // alone in the target.
    if (!gciKeyInterpolation::copyInto(target))
        return false;
    // If the target is not a depth of field key, only the base part is copied and the call still
    // returns true.
    if (gciKeyDepthOfField* copy = gcoInstanceAs<gciKeyDepthOfField>(target))
    {
        copy->DofFocusStart = DofFocusStart;
        copy->DofFocusEnd = DofFocusEnd;
        copy->DofFocusOut = DofFocusOut;
        copy->DofRadius = DofRadius;
        copy->DofCoeff = DofCoeff;
    }
    return true;
}

bool gciKeyDepthOfField::serialize(Zendel::zdiArchive& archive)
{
    gcoArchiveVersion version(archive, 3, "KeyDepthOfField");
    const bool reading = archive.isReading();
    // Kept in a local because it decides two separate things below: the form of the strength and
    // the parent section.
    const uint32_t stored = version.getStoredVersion();
    if (!reading || stored >= 1)
    {
        archive.serializeFloat("DofFocusStart", DofFocusStart);
        archive.serializeFloat("DofFocusEnd", DofFocusEnd);
        archive.serializeFloat("DofFocusOut", DofFocusOut);
        archive.serializeFloat("DofRadius", DofRadius);
        // Version 1 holds a bool in this place, versions 2 and 3 a float. Reading the wrong type
        // would misplace everything that follows in the archive.
        if (!reading || stored > 1)
            archive.serializeFloat("DofCoeff", DofCoeff);
        else
        {
            bool enabled = false;
            archive.serializeBool("DofEnable", enabled);
            // The old flag becomes full or no strength: true gives 1.0, false gives 0.0, so later
            // code needs to know only DofCoeff.
            DofCoeff = enabled ? 1.0f : 0.0f;
        }
    }
    // The first two versions were plain keys.
    if (reading && (stored == 1 || stored == 2))
        return gciKey::serialize(archive);
    // Reached when writing and for stored versions other than 1 and 2. For those two, the branch
    // above goes straight to the gciKey section and the interpolation members keep their current
    // values, as that data has no such section. Version 2 is therefore mixed: float strength, but
    // plain key parent.
    return gciKeyInterpolation::serialize(archive);
}

bool gciKeyDepthOfField::apply(gciGAcCutscenePlayer* player, int32_t handleIndex, gciBoundObject bound,
                               gciKeyPair& pair, const float*, const float* to)
{
    // One factor is shared by all five values, so they move in step.
    const float t = computeInterpolationFactor(to, pair);
    float values[5] = {};
    // The order of this table sets the meaning of values[0] to values[4] and must match the
    // argument order of setDepthOfField below. Swapping two entries would compile but send, for
    // example, the radius as a focus distance.
    float gciKeyDepthOfField::*const fields[5] = {&gciKeyDepthOfField::DofFocusStart, &gciKeyDepthOfField::DofFocusEnd,
                                                  &gciKeyDepthOfField::DofFocusOut, &gciKeyDepthOfField::DofRadius,
                                                  &gciKeyDepthOfField::DofCoeff};
    for (int32_t i = 0; i < 5; ++i)
    {
        float gciKeyDepthOfField::*field = fields[i];
        // Evaluates a single float per pass. The lambda tells the evaluation which member to read
        // from a key; it captures the member pointer by value, so each pass uses its own field.
        evaluatePairBy<gciKeyDepthOfField>(pair, t, 1, false, &values[i],
                                           [field](const gciKeyDepthOfField* key, float* value)
                                           { value[0] = key->*field; });
    }
    if (!bound)
        return false;
    // The camera is looked up through the handle, not through bound, which serves only as a test.
    // A null player or an object of another class gives null here.
    gciGAcCutCamera* camera =
        player ? gcoInstanceAs<gciGAcCutCamera>(player->getGameObjectOfHandle(handleIndex)) : nullptr;
    if (camera)
        camera->setDepthOfField(values[0], values[1], values[2], values[3], values[4]);
    // A bound object that is not a cut camera still counts as success; only a missing binding
    // returns false.
    return true;
}

// --- the property table: the key's fields for the editor.
namespace
{
// The accessor pairs below are numbered as in the descriptor table: 0 focus start, 1 focus end, 2
// focus out, 3 radius, 4 strength. Each getter fails without writing if the key or the output is
// missing.
bool keyDepthOfFieldGet0(float* out, gcoGameObject** object, int32_t)
{
    const gciKeyDepthOfField* key = gcoInstanceAs<gciKeyDepthOfField>(object);
    if (!key || !out)
        return false;
    *out = key->DofFocusStart;
    return true;
}
// Setters store the number unchecked, so nothing here keeps the focus start below the focus end.
bool keyDepthOfFieldSet0(gcoGameObject** object, const float* value, int32_t)
{
    gciKeyDepthOfField* key = gcoInstanceAs<gciKeyDepthOfField>(object);
    if (!key || !value)
        return false;
    key->DofFocusStart = *value;
    return true;
}
bool keyDepthOfFieldGet1(float* out, gcoGameObject** object, int32_t)
{
    const gciKeyDepthOfField* key = gcoInstanceAs<gciKeyDepthOfField>(object);
    if (!key || !out)
        return false;
    *out = key->DofFocusEnd;
    return true;
}
bool keyDepthOfFieldSet1(gcoGameObject** object, const float* value, int32_t)
{
    gciKeyDepthOfField* key = gcoInstanceAs<gciKeyDepthOfField>(object);
    if (!key || !value)
        return false;
    key->DofFocusEnd = *value;
    return true;
}
bool keyDepthOfFieldGet2(float* out, gcoGameObject** object, int32_t)
{
    const gciKeyDepthOfField* key = gcoInstanceAs<gciKeyDepthOfField>(object);
    if (!key || !out)
        return false;
    *out = key->DofFocusOut;
    return true;
}
bool keyDepthOfFieldSet2(gcoGameObject** object, const float* value, int32_t)
{
    gciKeyDepthOfField* key = gcoInstanceAs<gciKeyDepthOfField>(object);
    if (!key || !value)
        return false;
    key->DofFocusOut = *value;
    return true;
}
bool keyDepthOfFieldGet3(float* out, gcoGameObject** object, int32_t)
{
    const gciKeyDepthOfField* key = gcoInstanceAs<gciKeyDepthOfField>(object);
    if (!key || !out)
        return false;
    *out = key->DofRadius;
    return true;
}
bool keyDepthOfFieldSet3(gcoGameObject** object, const float* value, int32_t)
{
    gciKeyDepthOfField* key = gcoInstanceAs<gciKeyDepthOfField>(object);
    if (!key || !value)
        return false;
    key->DofRadius = *value;
    return true;
}
bool keyDepthOfFieldGet4(float* out, gcoGameObject** object, int32_t)
{
    const gciKeyDepthOfField* key = gcoInstanceAs<gciKeyDepthOfField>(object);
    if (!key || !out)
        return false;
    *out = key->DofCoeff;
    return true;
}
bool keyDepthOfFieldSet4(gcoGameObject** object, const float* value, int32_t)
{
    gciKeyDepthOfField* key = gcoInstanceAs<gciKeyDepthOfField>(object);
    if (!key || !value)
        return false;
    key->DofCoeff = *value;
    return true;
}
// Builds a descriptor by value and binds its accessors, so the array below can be filled in its
// initialiser.
template <typename Get, typename Set>
gcoPropertyDescriptor keyDepthOfFieldDescribeKey(const char* name, int32_t type, Get get, Set set)
{
    gcoPropertyDescriptor descriptor(name, nullptr, type, false);
    descriptor.value.init(get, set, 0, 0, 0, nullptr);
    return descriptor;
}
// A getter and setter of different numbers would also compile, since all share the same
// signatures; keep each pair matched to its name.
gcoPropertyDescriptor s_keyDepthOfFieldKeyDescriptors[] = {
    keyDepthOfFieldDescribeKey("CUTSCENE\\DofFocusStart", gcoPropertyType::FLOAT, &keyDepthOfFieldGet0,
                               &keyDepthOfFieldSet0),
    keyDepthOfFieldDescribeKey("CUTSCENE\\DofFocusEnd", gcoPropertyType::FLOAT, &keyDepthOfFieldGet1,
                               &keyDepthOfFieldSet1),
    keyDepthOfFieldDescribeKey("CUTSCENE\\DofFocusOut", gcoPropertyType::FLOAT, &keyDepthOfFieldGet2,
                               &keyDepthOfFieldSet2),
    keyDepthOfFieldDescribeKey("CUTSCENE\\DofRadius", gcoPropertyType::FLOAT, &keyDepthOfFieldGet3,
                               &keyDepthOfFieldSet3),
    keyDepthOfFieldDescribeKey("CUTSCENE\\DofCoeff", gcoPropertyType::FLOAT, &keyDepthOfFieldGet4,
                               &keyDepthOfFieldSet4),
};
gcoPropertyDescriptor* const s_keyDepthOfFieldKeyDescriptorList[] = {
    &s_keyDepthOfFieldKeyDescriptors[0], &s_keyDepthOfFieldKeyDescriptors[1], &s_keyDepthOfFieldKeyDescriptors[2],
    &s_keyDepthOfFieldKeyDescriptors[3], &s_keyDepthOfFieldKeyDescriptors[4],
};
// The 5 must equal the number of pointers in the list above. A new field needs an accessor pair, a
// descriptor, a list entry and a higher count.
gcoPropertyTable s_keyDepthOfFieldKeyPropertyTable("KeyDepthOfField", &gciKeyDepthOfField::s_classDefinition,
                                                   s_keyDepthOfFieldKeyDescriptorList, 5);
} // namespace
} // namespace ZendelGame
