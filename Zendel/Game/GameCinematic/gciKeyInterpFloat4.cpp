#include "Game/GameCinematic/gciKeyInterpFloat4.h"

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
gcoGameObjectDefinition gciKeyInterpFloat4::s_classDefinition;

const char* gciKeyInterpFloat4::getRegisteredName() { return "KeyPropertyFloat4"; }

gcoGameObject* gciKeyInterpFloat4::create()
{
    return CommonCore::create<gciKeyInterpFloat4>("GameCinematic\\gciKeyInterpFloat4", 1);
}

[[maybe_unused]] static const bool s_registered = gciKeyInterpFloat4::s_classDefinition.initWithFactory(
    &gciKeyInterpolation::s_classDefinition, sizeof(gciKeyInterpFloat4), &gciKeyInterpFloat4::getRegisteredName,
    &gciKeyInterpFloat4::create);

bool gciKeyInterpFloat4::copyInto(gcoGameObject* target) const
{
    if (!gciKeyInterpolation::copyInto(target))
        return false;
    if (gciKeyInterpFloat4* copy = gcoInstanceAs<gciKeyInterpFloat4>(target))
    {
        for (int32_t i = 0; i < 4; ++i)
            copy->Value[i] = Value[i];
    }
    return true;
}

bool gciKeyInterpFloat4::serialize(Zendel::zdiArchive& archive)
{
    gcoArchiveVersion version(archive, 1, "KeyPropertyFloat4");
    if (!archive.isReading() || version.getStoredVersion() >= 1)
    {
        gciArchiveHelper::serializeFloats(archive, "Value", Value, 4);
    }
    return gciKeyInterpolation::serialize(archive);
}

bool gciKeyInterpFloat4::apply(gciGAcCutscenePlayer* player, int32_t handleIndex, gciBoundObject, gciKeyPair& pair,
                               const float*, const float* to)
{
    Zendel::zdiEngineId object = 0;
    Zendel::zdiParameterService* service = nullptr;
    Zendel::zdiParameterId parameter = 0;
    [[maybe_unused]] const float t = computeInterpolationFactor(to, pair);
    if (!resolvePropertyTarget(player, handleIndex, object, service, parameter))
        return false;
    float value[4] = {};
    evaluatePair<gciKeyInterpFloat4>(pair, t, 4, false, value);
    return service->setVec4ById(object, parameter, value);
}

// --- the property table: the key's value.
namespace
{
bool getValue(Zendel::zdiPropertyVector4* out, gcoGameObject** object, int32_t)
{
    const gciKeyInterpFloat4* key = gcoInstanceAs<gciKeyInterpFloat4>(object);
    if (!key || !out)
        return false;
    *out = {key->Value[0], key->Value[1], key->Value[2], key->Value[3]};
    return true;
}
bool setValue(gcoGameObject** object, const Zendel::zdiPropertyVector4* value, int32_t)
{
    gciKeyInterpFloat4* key = gcoInstanceAs<gciKeyInterpFloat4>(object);
    if (!key || !value)
        return false;
    key->Value[0] = value->x;
    key->Value[1] = value->y;
    key->Value[2] = value->z;
    key->Value[3] = value->w;
    return true;
}
gcoPropertyDescriptor makeValueDescriptor()
{
    gcoPropertyDescriptor descriptor("CUTSCENE\\ValueFloat4", nullptr, gcoPropertyType::VECTOR4, false);
    descriptor.value.init(&getValue, &setValue, 0, 0, 0, nullptr);
    return descriptor;
}
gcoPropertyDescriptor s_valueDescriptor = makeValueDescriptor();
gcoPropertyDescriptor* const s_valueDescriptorList[] = {&s_valueDescriptor};
gcoPropertyTable s_valuePropertyTable("KeyPropertyFloat4", &gciKeyInterpFloat4::s_classDefinition,
                                      s_valueDescriptorList, 1);
} // namespace
} // namespace ZendelGame
