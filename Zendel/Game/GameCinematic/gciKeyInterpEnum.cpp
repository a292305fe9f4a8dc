#include "Game/GameCinematic/gciKeyInterpEnum.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCinematic/gciArchiveHelper.h"
#include "Game/GameCore/gcoArchiveVersion.h"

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
} // namespace ZendelGame
