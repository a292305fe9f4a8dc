#include "Game/GameCinematic/gciKeyInterpFloat3.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCinematic/gciArchiveHelper.h"
#include "Game/GameCinematic/gciCutMiscHelper.h"
#include "Game/GameCinematic/gciKeyExtraDataTangente3D.h"
#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Game/GameCore/gcoPropertyTable.h"
#include "Interfaces/zdiPropertyInterface.h"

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

void gciKeyInterpFloat3::setInterpolationType(uint32_t type)
{
    gciKeyInterpolation::setInterpolationType(type);
    gciCutMiscHelper::updateTrackTangents(m_track);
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

bool gciKeyInterpFloat3::evaluateInWorld(const gciGAcCutscenePlayer* player, const gciKeyPair& pair, float t,
                                         CommonCore::zdVec3& out)
{
    float v[3] = {};
    const bool manual = pair.after && pair.after->getInterpolationType() == gciInterpolationCurve::SPLINE_TANG_MANUAL;
    bool placed = true;
    if (manual)
    {
        // The segment's hand-set tangents, carried by its later key; without
        // them the segment has no curve and its zero is not placed.
        const gciKeyExtraDataTangente3D* tangents =
            gcoInstanceAs<gciKeyExtraDataTangente3D>(static_cast<gcoGameObject*>(pair.after->getExtraData()));
        const gciKeyInterpFloat3* before = gcoInstanceAs<gciKeyInterpFloat3>(pair.before);
        const gciKeyInterpFloat3* after = gcoInstanceAs<gciKeyInterpFloat3>(pair.after);
        placed = tangents && after;
        if (placed)
        {
            const CommonCore::zdVec3 y0 = before ? before->Value : CommonCore::zdVec3();
            gciInterpolationCurve::hermite(t, 1.0f, 3, &y0.x, &after->Value.x, &tangents->TangLowerOut.x,
                                           &tangents->TangUpperOut.x, v);
        }
    }
    else
        evaluatePair<gciKeyInterpFloat3>(pair, t, 3, false, v);
    out = CommonCore::zdVec3(v[0], v[1], v[2]);
    const gciKey* key = pair.after ? static_cast<const gciKey*>(pair.after) : pair.before;
    if (placed && key)
        toMasterSpace(player, key, out);
    return placed;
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
    CommonCore::zdVec3 value;
    evaluateInWorld(player, pair, t, value);
    return service->setVec3ById(object, parameter, &value.x);
}

// --- the property table: the key's value.
namespace
{
bool getValue(CommonCore::zdVec3* out, gcoGameObject** object, int32_t)
{
    const gciKeyInterpFloat3* key = gcoInstanceAs<gciKeyInterpFloat3>(object);
    if (!key || !out)
        return false;
    *out = key->Value;
    return true;
}
bool setValue(gcoGameObject** object, const CommonCore::zdVec3* value, int32_t)
{
    gciKeyInterpFloat3* key = gcoInstanceAs<gciKeyInterpFloat3>(object);
    if (!key || !value)
        return false;
    key->Value = *value;
    return true;
}
gcoPropertyDescriptor makeValueDescriptor()
{
    gcoPropertyDescriptor descriptor("CUTSCENE\\ValueFloat3", nullptr, gcoPropertyType::VECTOR3, false);
    descriptor.value.init(&getValue, &setValue, 0, 0, 0, nullptr);
    return descriptor;
}
gcoPropertyDescriptor s_valueDescriptor = makeValueDescriptor();
gcoPropertyDescriptor* const s_valueDescriptorList[] = {&s_valueDescriptor};
gcoPropertyTable s_valuePropertyTable("KeyPropertyFloat3", &gciKeyInterpFloat3::s_classDefinition,
                                      s_valueDescriptorList, 1);
} // namespace
} // namespace ZendelGame
