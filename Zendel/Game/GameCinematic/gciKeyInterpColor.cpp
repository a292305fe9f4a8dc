#include "Game/GameCinematic/gciKeyInterpColor.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCinematic/gciArchiveHelper.h"
#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Game/GameCore/gcoPropertyTable.h"
#include "Interfaces/zdiPropertyInterface.h"

#include <cmath>
#include <cstring>

namespace ZendelGame
{
gcoGameObjectDefinition gciKeyInterpColor::s_classDefinition;

const char* gciKeyInterpColor::getRegisteredName() { return "KeyPropertyColor"; }

gcoGameObject* gciKeyInterpColor::create()
{
    return CommonCore::create<gciKeyInterpColor>("GameCinematic\\gciKeyInterpColor", 1);
}

[[maybe_unused]] static const bool s_registered = gciKeyInterpColor::s_classDefinition.initWithFactory(
    &gciKeyInterpolation::s_classDefinition, sizeof(gciKeyInterpColor), &gciKeyInterpColor::getRegisteredName,
    &gciKeyInterpColor::create);

bool gciKeyInterpColor::copyInto(gcoGameObject* target) const
{
    if (!gciKeyInterpolation::copyInto(target))
        return false;
    if (gciKeyInterpColor* copy = gcoInstanceAs<gciKeyInterpColor>(target))
    {
        for (int32_t i = 0; i < 3; ++i)
            copy->Value[i] = Value[i];
    }
    return true;
}

bool gciKeyInterpColor::serialize(Zendel::zdiArchive& archive)
{
    gcoArchiveVersion version(archive, 1, "KeyPropertyColor");
    if (!archive.isReading() || version.getStoredVersion() >= 1)
    {
        gciArchiveHelper::serializeFloats(archive, "Value", Value, 3);
    }
    return gciKeyInterpolation::serialize(archive);
}

bool gciKeyInterpColor::apply(gciGAcCutscenePlayer* player, int32_t handleIndex, gciBoundObject, gciKeyPair& pair,
                              const float*, const float* to)
{
    Zendel::zdiEngineId object = 0;
    Zendel::zdiParameterService* service = nullptr;
    Zendel::zdiParameterId parameter = 0;
    [[maybe_unused]] const float t = computeInterpolationFactor(to, pair);
    if (!resolvePropertyTarget(player, handleIndex, object, service, parameter))
        return false;
    float value[3] = {};
    evaluatePair<gciKeyInterpColor>(pair, t, 3, false, value);
    for (float& channel : value)
        channel = std::trunc(channel * 255.0f);
    return service->setColorById(object, parameter, value);
}

// --- the property table: the key's value.
namespace
{
bool getValue(CommonCore::zdVec3* out, gcoGameObject** object, int32_t)
{
    const gciKeyInterpColor* key = gcoInstanceAs<gciKeyInterpColor>(object);
    if (!key || !out)
        return false;
    *out = {key->Value[0], key->Value[1], key->Value[2]};
    return true;
}
bool setValue(gcoGameObject** object, const CommonCore::zdVec3* value, int32_t)
{
    gciKeyInterpColor* key = gcoInstanceAs<gciKeyInterpColor>(object);
    if (!key || !value)
        return false;
    key->Value[0] = value->x;
    key->Value[1] = value->y;
    key->Value[2] = value->z;
    return true;
}
gcoPropertyDescriptor makeValueDescriptor()
{
    gcoPropertyDescriptor descriptor("CUTSCENE\\ValueColor", nullptr, gcoPropertyType::COLOR, false);
    descriptor.value.init(&getValue, &setValue, 0, 0, 0, nullptr);
    return descriptor;
}
gcoPropertyDescriptor s_valueDescriptor = makeValueDescriptor();
gcoPropertyDescriptor* const s_valueDescriptorList[] = {&s_valueDescriptor};
gcoPropertyTable s_valuePropertyTable("KeyPropertyColor", &gciKeyInterpColor::s_classDefinition, s_valueDescriptorList,
                                      1);
} // namespace
} // namespace ZendelGame
