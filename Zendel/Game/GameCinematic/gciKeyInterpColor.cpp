#include "Game/GameCinematic/gciKeyInterpColor.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCinematic/gciArchiveHelper.h"
#include "Game/GameCore/gcoArchiveVersion.h"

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
} // namespace ZendelGame
