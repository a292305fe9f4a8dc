#include "Game/GameCinematic/gciKeyInterpFloat.h"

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
gcoGameObjectDefinition gciKeyInterpFloat::s_classDefinition;

const char* gciKeyInterpFloat::getRegisteredName() { return "KeyPropertyFloat"; }

gcoGameObject* gciKeyInterpFloat::create()
{
    return CommonCore::create<gciKeyInterpFloat>("GameCinematic\\gciKeyInterpFloat", 1);
}

[[maybe_unused]] static const bool s_registered = gciKeyInterpFloat::s_classDefinition.initWithFactory(
    &gciKeyInterpolation::s_classDefinition, sizeof(gciKeyInterpFloat), &gciKeyInterpFloat::getRegisteredName,
    &gciKeyInterpFloat::create);

bool gciKeyInterpFloat::copyInto(gcoGameObject* target) const
{
    if (!gciKeyInterpolation::copyInto(target))
        return false;
    if (gciKeyInterpFloat* copy = gcoInstanceAs<gciKeyInterpFloat>(target))
    {
        copy->Value = Value;
    }
    return true;
}

bool gciKeyInterpFloat::serialize(Zendel::zdiArchive& archive)
{
    gcoArchiveVersion version(archive, 1, "KeyPropertyFloat");
    if (!archive.isReading() || version.getStoredVersion() >= 1)
    {
        archive.serializeFloat("Value", Value);
    }
    return gciKeyInterpolation::serialize(archive);
}

bool gciKeyInterpFloat::apply(gciGAcCutscenePlayer* player, int32_t handleIndex, gciBoundObject, gciKeyPair& pair,
                              const float*, const float* to)
{
    Zendel::zdiEngineId object = 0;
    Zendel::zdiParameterService* service = nullptr;
    Zendel::zdiParameterId parameter = 0;
    [[maybe_unused]] const float t = computeInterpolationFactor(to, pair);
    if (!resolvePropertyTarget(player, handleIndex, object, service, parameter))
        return false;
    float value = 0.0f;
    evaluatePair<gciKeyInterpFloat>(pair, t, 1, false, &value);
    return service->setFloatById(object, parameter, value);
}

// --- the property table: the key's value.
namespace
{
bool getValue(float* out, gcoGameObject** object, int32_t)
{
    const gciKeyInterpFloat* key = gcoInstanceAs<gciKeyInterpFloat>(object);
    if (!key || !out)
        return false;
    *out = key->Value;
    return true;
}
bool setValue(gcoGameObject** object, const float* value, int32_t)
{
    gciKeyInterpFloat* key = gcoInstanceAs<gciKeyInterpFloat>(object);
    if (!key || !value)
        return false;
    key->Value = *value;
    return true;
}
gcoPropertyDescriptor makeValueDescriptor()
{
    gcoPropertyDescriptor descriptor("CUTSCENE\\ValueFloat", nullptr, gcoPropertyType::FLOAT, false);
    descriptor.value.init(&getValue, &setValue, 0, 0, 0, nullptr);
    return descriptor;
}
gcoPropertyDescriptor s_valueDescriptor = makeValueDescriptor();
gcoPropertyDescriptor* const s_valueDescriptorList[] = {&s_valueDescriptor};
gcoPropertyTable s_valuePropertyTable("KeyPropertyFloat", &gciKeyInterpFloat::s_classDefinition, s_valueDescriptorList,
                                      1);
} // namespace
} // namespace ZendelGame
