#include "Game/GameCinematic/gciKeyInterpFloat.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCinematic/gciArchiveHelper.h"
#include "Game/GameCore/gcoArchiveVersion.h"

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
} // namespace ZendelGame
