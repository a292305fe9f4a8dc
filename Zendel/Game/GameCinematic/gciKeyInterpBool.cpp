#include "Game/GameCinematic/gciKeyInterpBool.h"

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
gcoGameObjectDefinition gciKeyInterpBool::s_classDefinition;

const char* gciKeyInterpBool::getRegisteredName() { return "KeyPropertyBool"; }

gcoGameObject* gciKeyInterpBool::create()
{
    return CommonCore::create<gciKeyInterpBool>("GameCinematic\\gciKeyInterpBool", 1);
}

[[maybe_unused]] static const bool s_registered = gciKeyInterpBool::s_classDefinition.initWithFactory(
    &gciKeyInterpolation::s_classDefinition, sizeof(gciKeyInterpBool), &gciKeyInterpBool::getRegisteredName,
    &gciKeyInterpBool::create);

bool gciKeyInterpBool::copyInto(gcoGameObject* target) const
{
    if (!gciKeyInterpolation::copyInto(target))
        return false;
    if (gciKeyInterpBool* copy = gcoInstanceAs<gciKeyInterpBool>(target))
    {
        copy->Value = Value;
    }
    return true;
}

bool gciKeyInterpBool::serialize(Zendel::zdiArchive& archive)
{
    gcoArchiveVersion version(archive, 1, "KeyPropertyBool");
    if (!archive.isReading() || version.getStoredVersion() >= 1)
    {
        archive.serializeBool("Value", Value);
    }
    return gciKeyInterpolation::serialize(archive);
}

bool gciKeyInterpBool::apply(gciGAcCutscenePlayer* player, int32_t handleIndex, gciBoundObject, gciKeyPair& pair,
                             const float*, const float* to)
{
    Zendel::zdiEngineId object = 0;
    Zendel::zdiParameterService* service = nullptr;
    Zendel::zdiParameterId parameter = 0;
    [[maybe_unused]] const float t = computeInterpolationFactor(to, pair);
    if (!resolvePropertyTarget(player, handleIndex, object, service, parameter))
        return false;
    const gciKeyInterpBool* before = gcoInstanceAs<gciKeyInterpBool>(pair.before);
    const bool value = before ? before->Value : false;
    return service->setBoolById(object, parameter, value);
}

// --- the property table: the key's value.
namespace
{
bool getValue(bool* out, gcoGameObject** object, int32_t)
{
    const gciKeyInterpBool* key = gcoInstanceAs<gciKeyInterpBool>(object);
    if (!key || !out)
        return false;
    *out = key->Value;
    return true;
}
bool setValue(gcoGameObject** object, const bool* value, int32_t)
{
    gciKeyInterpBool* key = gcoInstanceAs<gciKeyInterpBool>(object);
    if (!key || !value)
        return false;
    key->Value = *value;
    return true;
}
gcoPropertyDescriptor makeValueDescriptor()
{
    gcoPropertyDescriptor descriptor("CUTSCENE\\ValueBool", nullptr, gcoPropertyType::BOOL, false);
    descriptor.value.init(&getValue, &setValue, 0, 0, 0, nullptr);
    return descriptor;
}
gcoPropertyDescriptor s_valueDescriptor = makeValueDescriptor();
gcoPropertyDescriptor* const s_valueDescriptorList[] = {&s_valueDescriptor};
gcoPropertyTable s_valuePropertyTable("KeyPropertyBool", &gciKeyInterpBool::s_classDefinition, s_valueDescriptorList,
                                      1);
} // namespace
} // namespace ZendelGame
