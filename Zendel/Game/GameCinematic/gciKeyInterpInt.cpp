#include "Game/GameCinematic/gciKeyInterpInt.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCinematic/gciArchiveHelper.h"
#include "Game/GameCore/gcoArchiveVersion.h"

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
} // namespace ZendelGame
