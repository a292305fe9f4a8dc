/*
 * Animates the renderer's bloom between two keys of a track. On apply, the multiplier and the
 * threshold multiplier are each interpolated over the key pair and sent to the render service. The
 * rest copies and stores the two values and offers them to the editor through a property table
 * built at start-up.
 */
#include "Game/GameCinematic/gciKeyBloom.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Game/GameCore/gcoPropertyTable.h"
#include "Interfaces/zdiArchive.h"
#include "Interfaces/zdiRenderService.h"
#include "Interfaces/zdiZendelInterface.h"

namespace ZendelGame
{
gcoGameObjectDefinition gciKeyBloom::s_classDefinition;

const char* gciKeyBloom::getRegisteredName() { return "KeyBloom"; }

gcoGameObject* gciKeyBloom::create() { return CommonCore::create<gciKeyBloom>("GameCinematic\\gciKeyBloom", 1); }

[[maybe_unused]] static const bool s_keyBloomRegistered =
    gciKeyBloom::s_classDefinition.initWithFactory(&gciKeyInterpolation::s_classDefinition, sizeof(gciKeyBloom),
                                                   &gciKeyBloom::getRegisteredName, &gciKeyBloom::create);

// The base part must succeed before the two bloom values are copied. A target that is not a bloom
// key keeps just the base part, and the answer is true.
bool gciKeyBloom::copyInto(gcoGameObject* target) const
{
    if (!gciKeyInterpolation::copyInto(target))
        return false;
    if (gciKeyBloom* copy = gcoInstanceAs<gciKeyBloom>(target))
    {
        copy->BloomMultiplier = BloomMultiplier;
        copy->BloomThresholdMultiplier = BloomThresholdMultiplier;
    }
    return true;
}

// Both values are passed whatever the stored version, with no check as in the shake key. A field
// added under a higher version would need a test of the stored version here, or older archives
// would be asked for it too.
bool gciKeyBloom::serialize(Zendel::zdiArchive& archive)
{
    gcoArchiveVersion version(archive, 1, "KeyBloom");
    archive.serializeFloat("BloomMultiplier", BloomMultiplier);
    archive.serializeFloat("BloomThresholdMultiplier", BloomThresholdMultiplier);
    return gciKeyInterpolation::serialize(archive);
}

// Works from the pair and the end time alone; the player, the bound object and the start time are
// not used, as bloom is set for the renderer and not for an object.
bool gciKeyBloom::apply(gciGAcCutscenePlayer*, int32_t, gciBoundObject, gciKeyPair& pair, const float*, const float* to)
{
    // Computed once and used for both values, so the multiplier and the threshold stay at the same
    // point between the keys.
    const float t = computeInterpolationFactor(to, pair);
    float multiplier = 0.0f;
    float threshold = 0.0f;
    // The count 1 matches the single float behind the pointer, and the lambda fills just value[0].
    // A key with more components would need a larger buffer and a higher count.
    evaluatePairBy<gciKeyBloom>(pair, t, 1, false, &multiplier,
                                [](const gciKeyBloom* key, float* value) { value[0] = key->BloomMultiplier; });
    evaluatePairBy<gciKeyBloom>(pair, t, 1, false, &threshold,
                                [](const gciKeyBloom* key, float* value) { value[0] = key->BloomThresholdMultiplier; });
    // Without a render service the computed values are dropped, and the key still answers true.
    if (Zendel::zdiRenderService* render = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getRenderService))
    {
        render->setBloomMultiplier(multiplier);
        render->setBloomThresholdMultiplier(threshold);
    }
    return true;
}

// --- the property table: the key's fields for the editor.
namespace
{
// The cast rejects an object of another class, and a null output is refused before anything is
// written.
bool keyBloomGet0(float* out, gcoGameObject** object, int32_t)
{
    const gciKeyBloom* key = gcoInstanceAs<gciKeyBloom>(object);
    if (!key || !out)
        return false;
    *out = key->BloomMultiplier;
    return true;
}
// Stores the number as given: no range is enforced, so 0 and negative multipliers are kept and
// reach the renderer at the next apply.
bool keyBloomSet0(gcoGameObject** object, const float* value, int32_t)
{
    gciKeyBloom* key = gcoInstanceAs<gciKeyBloom>(object);
    if (!key || !value)
        return false;
    key->BloomMultiplier = *value;
    return true;
}
bool keyBloomGet1(float* out, gcoGameObject** object, int32_t)
{
    const gciKeyBloom* key = gcoInstanceAs<gciKeyBloom>(object);
    if (!key || !out)
        return false;
    *out = key->BloomThresholdMultiplier;
    return true;
}
bool keyBloomSet1(gcoGameObject** object, const float* value, int32_t)
{
    gciKeyBloom* key = gcoInstanceAs<gciKeyBloom>(object);
    if (!key || !value)
        return false;
    key->BloomThresholdMultiplier = *value;
    return true;
}
// Wraps an accessor pair as one named property, ready for the array below.
template <typename Get, typename Set>
gcoPropertyDescriptor keyBloomDescribeKey(const char* name, int32_t type, Get get, Set set)
{
    gcoPropertyDescriptor descriptor(name, nullptr, type, false);
    descriptor.value.init(get, set, 0, 0, 0, nullptr);
    return descriptor;
}
gcoPropertyDescriptor s_keyBloomKeyDescriptors[] = {
    keyBloomDescribeKey("CUTSCENE\\BloomMultiplier", gcoPropertyType::FLOAT, &keyBloomGet0, &keyBloomSet0),
    keyBloomDescribeKey("CUTSCENE\\BloomThresholdMultiplier", gcoPropertyType::FLOAT, &keyBloomGet1, &keyBloomSet1),
};
// Pointers into the array above, in the same order; the table is built from this list and the
// count 2, so all three must grow together.
gcoPropertyDescriptor* const s_keyBloomKeyDescriptorList[] = {
    &s_keyBloomKeyDescriptors[0],
    &s_keyBloomKeyDescriptors[1],
};
gcoPropertyTable s_keyBloomKeyPropertyTable("KeyBloom", &gciKeyBloom::s_classDefinition, s_keyBloomKeyDescriptorList,
                                            2);
} // namespace
} // namespace ZendelGame
