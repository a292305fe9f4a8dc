#include "Game/GameCinematic/gciKeyInterpInt.h"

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
gcoGameObjectDefinition gciKeyInterpInt::s_classDefinition;

const char* gciKeyInterpInt::getRegisteredName() { return "KeyPropertyInt"; }

gcoGameObject* gciKeyInterpInt::create()
{
    return CommonCore::create<gciKeyInterpInt>("GameCinematic\\gciKeyInterpInt", 1);
}

[[maybe_unused]] static const bool s_registered =
    gciKeyInterpInt::s_classDefinition.initWithFactory(&gciKeyInterpolation::s_classDefinition, sizeof(gciKeyInterpInt),
                                                       &gciKeyInterpInt::getRegisteredName, &gciKeyInterpInt::create);

bool gciKeyInterpInt::copyInto(gcoGameObject* target) const
{
    if (!gciKeyInterpolation::copyInto(target))
        return false;
    if (gciKeyInterpInt* copy = gcoInstanceAs<gciKeyInterpInt>(target))
    {
        copy->Value = Value;
    }
    return true;
}

bool gciKeyInterpInt::serialize(Zendel::zdiArchive& archive)
{
    gcoArchiveVersion version(archive, 1, "KeyPropertyInt");
    if (!archive.isReading() || version.getStoredVersion() >= 1)
    {
        archive.serializeInt("Value", Value);
    }
    return gciKeyInterpolation::serialize(archive);
}

bool gciKeyInterpInt::apply(gciGAcCutscenePlayer* player, int32_t handleIndex, gciBoundObject, gciKeyPair& pair,
                            const float*, const float* to)
{
    Zendel::zdiEngineId object = 0;
    Zendel::zdiParameterService* service = nullptr;
    Zendel::zdiParameterId parameter = 0;
    [[maybe_unused]] const float t = computeInterpolationFactor(to, pair);
    if (!resolvePropertyTarget(player, handleIndex, object, service, parameter))
        return false;
    float value = 0.0f;
    evaluatePair<gciKeyInterpInt>(pair, t, 1, true, &value);
    return service->setIntById(object, parameter, static_cast<int32_t>(value));
}

// --- the property table: the key's value.
namespace
{
bool getValue(int32_t* out, gcoGameObject** object, int32_t)
{
    const gciKeyInterpInt* key = gcoInstanceAs<gciKeyInterpInt>(object);
    if (!key || !out)
        return false;
    *out = key->Value;
    return true;
}
bool setValue(gcoGameObject** object, const int32_t* value, int32_t)
{
    gciKeyInterpInt* key = gcoInstanceAs<gciKeyInterpInt>(object);
    if (!key || !value)
        return false;
    key->Value = *value;
    return true;
}
gcoPropertyDescriptor makeValueDescriptor()
{
    gcoPropertyDescriptor descriptor("CUTSCENE\\ValueInt", nullptr, gcoPropertyType::INT, false);
    descriptor.value.init(&getValue, &setValue, 0, 0, 0, nullptr);
    return descriptor;
}
gcoPropertyDescriptor s_valueDescriptor = makeValueDescriptor();
gcoPropertyDescriptor* const s_valueDescriptorList[] = {&s_valueDescriptor};
gcoPropertyTable s_valuePropertyTable("KeyPropertyInt", &gciKeyInterpInt::s_classDefinition, s_valueDescriptorList, 1);
} // namespace
} // namespace ZendelGame
