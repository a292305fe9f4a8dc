#include "Game/GameCinematic/gciKeyInterpBool.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCinematic/gciArchiveHelper.h"
#include "Game/GameCore/gcoArchiveVersion.h"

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
} // namespace ZendelGame
