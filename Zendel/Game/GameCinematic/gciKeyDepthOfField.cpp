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

[[maybe_unused]] static const bool s_registered = gciKeyDepthOfField::s_classDefinition.initWithFactory(
    &gciKeyInterpolation::s_classDefinition, sizeof(gciKeyDepthOfField), &gciKeyDepthOfField::getRegisteredName,
    &gciKeyDepthOfField::create);

bool gciKeyDepthOfField::copyInto(gcoGameObject* target) const
{
    if (!gciKeyInterpolation::copyInto(target))
        return false;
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
    const uint32_t stored = version.getStoredVersion();
    if (!reading || stored >= 1)
    {
        archive.serializeFloat("DofFocusStart", DofFocusStart);
        archive.serializeFloat("DofFocusEnd", DofFocusEnd);
        archive.serializeFloat("DofFocusOut", DofFocusOut);
        archive.serializeFloat("DofRadius", DofRadius);
        if (!reading || stored > 1)
            archive.serializeFloat("DofCoeff", DofCoeff);
        else
        {
            bool enabled = false;
            archive.serializeBool("DofEnable", enabled);
            DofCoeff = enabled ? 1.0f : 0.0f;
        }
    }
    // The first two versions were plain keys.
    if (reading && (stored == 1 || stored == 2))
        return gciKey::serialize(archive);
    return gciKeyInterpolation::serialize(archive);
}

bool gciKeyDepthOfField::apply(gciGAcCutscenePlayer* player, int32_t handleIndex, gciBoundObject bound,
                               gciKeyPair& pair, const float*, const float* to)
{
    const float t = computeInterpolationFactor(to, pair);
    float values[5] = {};
    float gciKeyDepthOfField::*const fields[5] = {&gciKeyDepthOfField::DofFocusStart, &gciKeyDepthOfField::DofFocusEnd,
                                                  &gciKeyDepthOfField::DofFocusOut, &gciKeyDepthOfField::DofRadius,
                                                  &gciKeyDepthOfField::DofCoeff};
    for (int32_t i = 0; i < 5; ++i)
    {
        float gciKeyDepthOfField::*field = fields[i];
        evaluatePairBy<gciKeyDepthOfField>(pair, t, 1, false, &values[i],
                                           [field](const gciKeyDepthOfField* key, float* value)
                                           { value[0] = key->*field; });
    }
    if (!bound)
        return false;
    gciGAcCutCamera* camera =
        player ? gcoInstanceAs<gciGAcCutCamera>(player->getGameObjectOfHandle(handleIndex)) : nullptr;
    if (camera)
        camera->setDepthOfField(values[0], values[1], values[2], values[3], values[4]);
    return true;
}

// --- the property table: the key's fields for the editor.
namespace
{
bool get0(float* out, gcoGameObject** object, int32_t)
{
    const gciKeyDepthOfField* key = gcoInstanceAs<gciKeyDepthOfField>(object);
    if (!key || !out)
        return false;
    *out = key->DofFocusStart;
    return true;
}
bool set0(gcoGameObject** object, const float* value, int32_t)
{
    gciKeyDepthOfField* key = gcoInstanceAs<gciKeyDepthOfField>(object);
    if (!key || !value)
        return false;
    key->DofFocusStart = *value;
    return true;
}
bool get1(float* out, gcoGameObject** object, int32_t)
{
    const gciKeyDepthOfField* key = gcoInstanceAs<gciKeyDepthOfField>(object);
    if (!key || !out)
        return false;
    *out = key->DofFocusEnd;
    return true;
}
bool set1(gcoGameObject** object, const float* value, int32_t)
{
    gciKeyDepthOfField* key = gcoInstanceAs<gciKeyDepthOfField>(object);
    if (!key || !value)
        return false;
    key->DofFocusEnd = *value;
    return true;
}
bool get2(float* out, gcoGameObject** object, int32_t)
{
    const gciKeyDepthOfField* key = gcoInstanceAs<gciKeyDepthOfField>(object);
    if (!key || !out)
        return false;
    *out = key->DofFocusOut;
    return true;
}
bool set2(gcoGameObject** object, const float* value, int32_t)
{
    gciKeyDepthOfField* key = gcoInstanceAs<gciKeyDepthOfField>(object);
    if (!key || !value)
        return false;
    key->DofFocusOut = *value;
    return true;
}
bool get3(float* out, gcoGameObject** object, int32_t)
{
    const gciKeyDepthOfField* key = gcoInstanceAs<gciKeyDepthOfField>(object);
    if (!key || !out)
        return false;
    *out = key->DofRadius;
    return true;
}
bool set3(gcoGameObject** object, const float* value, int32_t)
{
    gciKeyDepthOfField* key = gcoInstanceAs<gciKeyDepthOfField>(object);
    if (!key || !value)
        return false;
    key->DofRadius = *value;
    return true;
}
bool get4(float* out, gcoGameObject** object, int32_t)
{
    const gciKeyDepthOfField* key = gcoInstanceAs<gciKeyDepthOfField>(object);
    if (!key || !out)
        return false;
    *out = key->DofCoeff;
    return true;
}
bool set4(gcoGameObject** object, const float* value, int32_t)
{
    gciKeyDepthOfField* key = gcoInstanceAs<gciKeyDepthOfField>(object);
    if (!key || !value)
        return false;
    key->DofCoeff = *value;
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
    describeKey("CUTSCENE\\DofFocusStart", gcoPropertyType::FLOAT, &get0, &set0),
    describeKey("CUTSCENE\\DofFocusEnd", gcoPropertyType::FLOAT, &get1, &set1),
    describeKey("CUTSCENE\\DofFocusOut", gcoPropertyType::FLOAT, &get2, &set2),
    describeKey("CUTSCENE\\DofRadius", gcoPropertyType::FLOAT, &get3, &set3),
    describeKey("CUTSCENE\\DofCoeff", gcoPropertyType::FLOAT, &get4, &set4),
};
gcoPropertyDescriptor* const s_keyDescriptorList[] = {
    &s_keyDescriptors[0], &s_keyDescriptors[1], &s_keyDescriptors[2], &s_keyDescriptors[3], &s_keyDescriptors[4],
};
gcoPropertyTable s_keyPropertyTable("KeyDepthOfField", &gciKeyDepthOfField::s_classDefinition, s_keyDescriptorList, 5);
} // namespace
} // namespace ZendelGame
