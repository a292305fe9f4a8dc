#include "Game/GameCinematic/gciKeyInterpEnum.h"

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
gcoGameObjectDefinition gciKeyInterpEnum::s_classDefinition;

const char* gciKeyInterpEnum::getRegisteredName() { return "KeyPropertyEnum"; }

gcoGameObject* gciKeyInterpEnum::create()
{
    return CommonCore::create<gciKeyInterpEnum>("GameCinematic\\gciKeyInterpEnum", 1);
}

[[maybe_unused]] static const bool s_registered = gciKeyInterpEnum::s_classDefinition.initWithFactory(
    &gciKeyInterpolation::s_classDefinition, sizeof(gciKeyInterpEnum), &gciKeyInterpEnum::getRegisteredName,
    &gciKeyInterpEnum::create);

bool gciKeyInterpEnum::copyInto(gcoGameObject* target) const
{
    if (!gciKeyInterpolation::copyInto(target))
        return false;
    if (gciKeyInterpEnum* copy = gcoInstanceAs<gciKeyInterpEnum>(target))
    {
        copy->Value = Value;
    }
    return true;
}

bool gciKeyInterpEnum::serialize(Zendel::zdiArchive& archive)
{
    gcoArchiveVersion version(archive, 1, "KeyPropertyEnum");
    if (!archive.isReading() || version.getStoredVersion() >= 1)
    {
        archive.serializeInt("Value", Value);
    }
    return gciKeyInterpolation::serialize(archive);
}

bool gciKeyInterpEnum::apply(gciGAcCutscenePlayer* player, int32_t handleIndex, gciBoundObject, gciKeyPair& pair,
                             const float*, const float* to)
{
    Zendel::zdiEngineId object = 0;
    Zendel::zdiParameterService* service = nullptr;
    Zendel::zdiParameterId parameter = 0;
    [[maybe_unused]] const float t = computeInterpolationFactor(to, pair);
    if (!resolvePropertyTarget(player, handleIndex, object, service, parameter))
        return false;
    const gciKeyInterpEnum* before = gcoInstanceAs<gciKeyInterpEnum>(pair.before);
    return service->setEnumById(object, parameter, before ? before->Value : 0);
}

// --- the property table: the key's value.
namespace
{
bool getValue(int32_t* out, gcoGameObject** object, int32_t)
{
    const gciKeyInterpEnum* key = gcoInstanceAs<gciKeyInterpEnum>(object);
    if (!key || !out)
        return false;
    *out = key->Value;
    return true;
}
bool setValue(gcoGameObject** object, const int32_t* value, int32_t)
{
    gciKeyInterpEnum* key = gcoInstanceAs<gciKeyInterpEnum>(object);
    if (!key || !value)
        return false;
    key->Value = *value;
    return true;
}
gcoPropertyDescriptor makeValueDescriptor()
{
    gcoPropertyDescriptor descriptor("CUTSCENE\\ValueEnum", nullptr, gcoPropertyType::INT, false);
    descriptor.value.init(&getValue, &setValue, 0, 0, 0, nullptr);
    return descriptor;
}
gcoPropertyDescriptor s_valueDescriptor = makeValueDescriptor();
gcoPropertyDescriptor* const s_valueDescriptorList[] = {&s_valueDescriptor};
gcoPropertyTable s_valuePropertyTable("KeyPropertyEnum", &gciKeyInterpEnum::s_classDefinition, s_valueDescriptorList,
                                      1);
} // namespace
} // namespace ZendelGame
