#include "Game/GameCinematic/gciKeyInterpFloat4.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCinematic/gciArchiveHelper.h"
#include "Game/GameCore/gcoArchiveVersion.h"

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
} // namespace ZendelGame
