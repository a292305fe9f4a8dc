#include "Game/GameCinematic/gciKeyInterpString.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCinematic/gciArchiveHelper.h"
#include "Game/GameCore/gcoArchiveVersion.h"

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
} // namespace ZendelGame
