#include "Game/GameCinematic/gciKeyInterpFloat3.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCinematic/gciArchiveHelper.h"
#include "Game/GameCore/gcoArchiveVersion.h"

#include <cmath>
#include <cstring>

namespace ZendelGame
{
gcoGameObjectDefinition gciKeyInterpFloat3::s_classDefinition;

const char* gciKeyInterpFloat3::getRegisteredName() { return "KeyPropertyFloat3"; }

gcoGameObject* gciKeyInterpFloat3::create()
{
    return CommonCore::create<gciKeyInterpFloat3>("GameCinematic\\gciKeyInterpFloat3", 1);
}

[[maybe_unused]] static const bool s_registered = gciKeyInterpFloat3::s_classDefinition.initWithFactory(
    &gciKeyInterpolation::s_classDefinition, sizeof(gciKeyInterpFloat3), &gciKeyInterpFloat3::getRegisteredName,
    &gciKeyInterpFloat3::create);

bool gciKeyInterpFloat3::copyInto(gcoGameObject* target) const
{
    if (!gciKeyInterpolation::copyInto(target))
        return false;
    if (gciKeyInterpFloat3* copy = gcoInstanceAs<gciKeyInterpFloat3>(target))
    {
        copy->Value = Value;
    }
    return true;
}

bool gciKeyInterpFloat3::serialize(Zendel::zdiArchive& archive)
{
    gcoArchiveVersion version(archive, 1, "KeyPropertyFloat3");
    if (!archive.isReading() || version.getStoredVersion() >= 1)
    {
        gciArchiveHelper::serializeFloats(archive, "Value", &Value.x, 3);
    }
    return gciKeyInterpolation::serialize(archive);
}

bool gciKeyInterpFloat3::apply(gciGAcCutscenePlayer* player, int32_t handleIndex, gciBoundObject, gciKeyPair& pair,
                               const float*, const float* to)
{
    Zendel::zdiEngineId object = 0;
    Zendel::zdiParameterService* service = nullptr;
    Zendel::zdiParameterId parameter = 0;
    [[maybe_unused]] const float t = computeInterpolationFactor(to, pair);
    if (!resolvePropertyTarget(player, handleIndex, object, service, parameter))
        return false;
    float v[3] = {};
    evaluatePair<gciKeyInterpFloat3>(pair, t, 3, false, v);
    CommonCore::zdVec3 value(v[0], v[1], v[2]);
    // Without hand-set tangents a manual spline has no curve: its zero is
    // not placed through the master.
    const bool manual = pair.after && pair.after->getInterpolationType() == gciInterpolationCurve::SPLINE_TANG_MANUAL;
    if (!manual)
        toMasterSpace(player, this, value);
    return service->setVec3ById(object, parameter, &value.x);
}
} // namespace ZendelGame
