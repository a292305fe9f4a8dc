/*
 * Blends three floats between two keys, moves the result through the cut master and writes it to
 * the bound parameter. writeValue hands the work to evaluateInWorld, which has one path for
 * segments with hand-set tangents and one for the other curve types. Changing a key's type also
 * updates the tangents of its track.
 */
#include "Game/GameCinematic/gciKeyInterpFloat3.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCinematic/gciArchiveHelper.h"
#include "Game/GameCinematic/gciCutMiscHelper.h"
#include "Game/GameCinematic/gciKeyExtraDataTangente3D.h"
#include "Game/GameCore/gcoDescriptorPointers.h"
#include "Game/GameCore/gcoPropertyTable.h"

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

[[maybe_unused]] static const bool s_keyInterpFloat3Registered = gciKeyInterpFloat3::s_classDefinition.initWithFactory(
    &gciKeyInterpolation::s_classDefinition, sizeof(gciKeyInterpFloat3), &gciKeyInterpFloat3::getRegisteredName,
    &gciKeyInterpFloat3::create);

void gciKeyInterpFloat3::setInterpolationType(uint32_t type)
{
    // The helper is given only the track, so the new type must already be in the key when it runs.
    // The base class's serialize and copyInto set the type directly and don't pass through here.
    gciKeyInterpolation::setInterpolationType(type);
    gciCutMiscHelper::updateTrackTangents(m_track);
}

void gciKeyInterpFloat3::serializeValue(Zendel::zdiArchive& archive)
{
    gciArchiveHelper::serializeFloats(archive, "Value", &Value.x, 3);
}

bool gciKeyInterpFloat3::evaluateInWorld(const gciGAcCutscenePlayer* player, const gciKeyPair& pair, float t,
                                         CommonCore::zdVec3& out)
{
    float v[3] = {};
    // The later key's type decides the curve of the whole segment. After the last key there is no
    // later one, so the ordinary path is taken.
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
            // An earlier key that is missing or of another class doesn't stop the curve; it then
            // starts from a default vector. The later key and its tangents are required.
            const CommonCore::zdVec3 y0 = before ? before->Value : CommonCore::zdVec3();
            gciInterpolationCurve::hermite(t, 1.0f, 3, &y0.x, &after->Value.x, &tangents->TangLowerOut.x,
                                           &tangents->TangUpperOut.x, v);
        }
    }
    else
        evaluatePair<gciKeyInterpFloat3>(pair, t, 3, false, v);
    out = CommonCore::zdVec3(v[0], v[1], v[2]);
    // The key is needed only to reach the track, which tells whether and how the value is relative
    // to the master. The earlier key stands in when the pair has no later one.
    const gciKey* key = pair.after ? static_cast<const gciKey*>(pair.after) : pair.before;
    if (placed && key)
        toMasterSpace(player, key, out);
    return placed;
}

bool gciKeyInterpFloat3::writeValue(const gciKeyValueTarget& target, const gciGAcCutscenePlayer* player,
                                    const gciKeyPair& pair, float t)
{
    CommonCore::zdVec3 value;
    evaluateInWorld(player, pair, t, value);
    return target.service->setVec3ById(target.object, target.parameter, &value.x);
}

// --- the property table: the key's value.
namespace
{
gcoPropertyDescriptor s_keyInterpFloat3ValueDescriptors[] = {
    gciKeyInterpFloat3::describeValue<CommonCore::zdVec3>("CUTSCENE\\ValueFloat3", gcoPropertyType::VECTOR3)};
gcoDescriptorPointers<1> s_keyInterpFloat3ValueDescriptorList(s_keyInterpFloat3ValueDescriptors);
gcoPropertyTable s_keyInterpFloat3ValuePropertyTable("KeyPropertyFloat3", &gciKeyInterpFloat3::s_classDefinition,
                                                     s_keyInterpFloat3ValueDescriptorList.items, 1);
} // namespace
} // namespace ZendelGame
