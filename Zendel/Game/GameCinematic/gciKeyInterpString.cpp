#include "Game/GameCinematic/gciKeyInterpString.h"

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
gcoGameObjectDefinition gciKeyInterpString::s_classDefinition;

const char* gciKeyInterpString::getRegisteredName() { return "KeyPropertyString"; }

gcoGameObject* gciKeyInterpString::create()
{
    return CommonCore::create<gciKeyInterpString>("GameCinematic\\gciKeyInterpString", 1);
}

[[maybe_unused]] static const bool s_registered = gciKeyInterpString::s_classDefinition.initWithFactory(
    &gciKeyInterpolation::s_classDefinition, sizeof(gciKeyInterpString), &gciKeyInterpString::getRegisteredName,
    &gciKeyInterpString::create);

bool gciKeyInterpString::copyInto(gcoGameObject* target) const
{
    if (!gciKeyInterpolation::copyInto(target))
        return false;
    if (gciKeyInterpString* copy = gcoInstanceAs<gciKeyInterpString>(target))
    {
        copy->Value = Value.c_str() ? Value.c_str() : "";
    }
    return true;
}

bool gciKeyInterpString::serialize(Zendel::zdiArchive& archive)
{
    gcoArchiveVersion version(archive, 1, "KeyPropertyString");
    if (!archive.isReading() || version.getStoredVersion() >= 1)
    {
        archive.serializeString("Value", Value);
    }
    return gciKeyInterpolation::serialize(archive);
}

bool gciKeyInterpString::apply(gciGAcCutscenePlayer* player, int32_t handleIndex, gciBoundObject, gciKeyPair& pair,
                               const float*, const float* to)
{
    Zendel::zdiEngineId object = 0;
    Zendel::zdiParameterService* service = nullptr;
    Zendel::zdiParameterId parameter = 0;
    [[maybe_unused]] const float t = computeInterpolationFactor(to, pair);
    if (!resolvePropertyTarget(player, handleIndex, object, service, parameter))
        return false;
    const gciKeyInterpString* before = gcoInstanceAs<gciKeyInterpString>(pair.before);
    if (!before)
        return false;
    const char* text = before->Value.c_str() ? before->Value.c_str() : "";
    return service->setStringById(object, parameter, text, static_cast<uint32_t>(std::strlen(text)));
}

// --- the property table: the key's value.
namespace
{
bool getValue(const char** out, gcoGameObject** object, int32_t)
{
    const gciKeyInterpString* key = gcoInstanceAs<gciKeyInterpString>(object);
    if (!key || !out)
        return false;
    *out = key->Value.c_str() ? key->Value.c_str() : "";
    return true;
}
bool setValue(gcoGameObject** object, const char* value, int32_t)
{
    gciKeyInterpString* key = gcoInstanceAs<gciKeyInterpString>(object);
    if (!key || !value)
        return false;
    key->Value = value;
    return true;
}
gcoPropertyDescriptor makeValueDescriptor()
{
    gcoPropertyDescriptor descriptor("CUTSCENE\\ValueString", nullptr, gcoPropertyType::TEXT, false);
    descriptor.value.init(&getValue, &setValue, 0, 0, 0, nullptr);
    return descriptor;
}
gcoPropertyDescriptor s_valueDescriptor = makeValueDescriptor();
gcoPropertyDescriptor* const s_valueDescriptorList[] = {&s_valueDescriptor};
gcoPropertyTable s_valuePropertyTable("KeyPropertyString", &gciKeyInterpString::s_classDefinition,
                                      s_valueDescriptorList, 1);
} // namespace
} // namespace ZendelGame
