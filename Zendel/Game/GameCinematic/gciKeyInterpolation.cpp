/*
 * Gives keys that blend what they share: choosing the keys around a time, the factor between them,
 * the parameter to write and the placing relative to the cut master. findKeyPair fills a pair,
 * computeInterpolationFactor turns it and the time into a factor, and resolvePropertyTarget finds
 * where a typed key writes its result. Each key also owns an optional extra data object, which is
 * copied, saved and destroyed along with it.
 */
#include "Game/GameCinematic/gciKeyInterpolation.h"

#include "Common/CommonCore/zdString.h"
#include "Game/GameCinematic/gciCutscene.h"
#include "Game/GameCinematic/gciGAcCutscenePlayer.h"
#include "Game/GameCinematic/gciGacCutMaster.h"
#include "Game/GameCinematic/gciHandleInfo.h"
#include "Game/GameCinematic/gciKeyExtraData.h"
#include "Game/GameCinematic/gciTrackInterpolation.h"
#include "Interfaces/zdiCutsceneService.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Common/CommonCore/zdEnumDictionary.h"
#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Game/GameCore/gcoPropertyTable.h"
#include "Interfaces/zdiArchive.h"

namespace ZendelGame
{
gcoGameObjectDefinition gciKeyInterpolation::s_classDefinition;

const char* gciKeyInterpolation::getRegisteredName() { return "KeyInterpolation"; }

[[maybe_unused]] static const bool s_keyInterpolationRegistered = gciKeyInterpolation::s_classDefinition.initAbstract(
    &gciKey::s_classDefinition, sizeof(gciKeyInterpolation), &gciKeyInterpolation::getRegisteredName);

gciKeyInterpolation::~gciKeyInterpolation() { setExtraData(nullptr); }

// Takes ownership of the object passed in and destroys the one held before. Passing the object
// already held changes nothing, and null just drops it.
void gciKeyInterpolation::setExtraData(gciKeyExtraData* extraData)
{
    if (m_extraData && m_extraData != extraData)
        m_extraData->destroy(gcoGameObject::kDestroyFree);
    m_extraData = extraData;
}

bool gciKeyInterpolation::copyInto(gcoGameObject* target) const
{
    if (!gciKey::copyInto(target))
        return false;
    gciKeyInterpolation* copy = gcoInstanceAs<gciKeyInterpolation>(target);
    // A target of another class isn't a failure: the part copied by gciKey stands and the rest is
    // skipped.
    if (!copy)
        return true;
    copy->m_interpolation = m_interpolation;
    // A copy gets its own extra data, of the same class.
    gciKeyExtraData* extra = nullptr;
    if (m_extraData)
    {
        gcoGameObject* made = gcoGameObjectDefinition::create(m_extraData->getClassDefinition());
        extra = gcoInstanceAs<gciKeyExtraData>(made);
        if (extra)
            m_extraData->copyInto(extra);
        else if (made)
            made->destroy(gcoGameObject::kDestroyFree);
    }
    // Called even with null, so that extra data the target had before doesn't outlive the copy.
    copy->setExtraData(extra);
    return true;
}

bool gciKeyInterpolation::serialize(Zendel::zdiArchive& archive)
{
    // Version 1 holds the interpolation type alone; version 2 adds the class name and fields of
    // the extra data. The order of fields must stay the same for reading and writing, with the
    // part of gciKey last.
    gcoArchiveVersion version(archive, 2, "KeyInterpolation");
    const bool reading = archive.isReading();
    if (!reading || version.getStoredVersion() >= 1)
        archive.serializeUInt("Interpolation", m_interpolation);
    if (!reading)
    {
        // The class name goes ahead of the fields because the reader must create the object before
        // it can read into it. An empty name stands for no extra data.
        const char* name = m_extraData ? m_extraData->getClassName() : nullptr;
        CommonCore::zdString extraType;
        extraType = name ? name : "";
        archive.serializeString("KeyExtraDataType", extraType);
        if (m_extraData)
            m_extraData->serialize(archive);
    }
    else if (version.getStoredVersion() > 1)
    {
        CommonCore::zdString extraType;
        archive.serializeString("KeyExtraDataType", extraType);
        setExtraData(nullptr);
        if (!extraType.isEmpty())
        {
            // Only extra data is kept; a class of another kind, or none, is
            // dropped (its fields are then not read).
            gcoGameObject* made = gcoGameObjectDefinition::createByName(extraType.c_str());
            gciKeyExtraData* extra = gcoInstanceAs<gciKeyExtraData>(made);
            if (extra)
            {
                extra->serialize(archive);
                setExtraData(extra);
            }
            else if (made)
                made->destroy(gcoGameObject::kDestroyFree);
        }
    }
    return gciKey::serialize(archive);
}

// Finds the nearest keys on both sides of the time, and for tangent splines their outer neighbours
// too. With such keys at 0, 2, 5 and 9 and time 3, before is 2, after is 5, previous is 0 and next
// is 9. The list needn't be sorted, as each pass scans all keys.
void gciKeyInterpolation::findKeyPair(const gciTrack* track, gciKeyPair& pair, const float* time)
{
    pair = gciKeyPair();
    if (!track || !time)
        return;
    float bestAfter = 3.4028235e38f;
    float bestBefore = 0.0f;
    for (gciKey* key : track->getKeys())
    {
        gciKeyInterpolation* k = gcoInstanceAs<gciKeyInterpolation>(key);
        if (!k)
            continue;
        // Strictly later, so a key exactly at the time counts as the earlier one. Among keys with
        // equal times the first in the list wins here, but the last wins for the earlier key
        // below.
        if (k->Time > *time && k->Time < bestAfter)
        {
            bestAfter = k->Time;
            pair.after = k;
        }
        // The search starts from 0, so a key with a negative time is never chosen as the earlier
        // one.
        if (k->Time <= *time && k->Time >= bestBefore)
        {
            bestBefore = k->Time;
            pair.before = k;
        }
    }
    // The outer neighbours only matter when the segment ends in a tangent spline; otherwise the
    // second pass is spared and both stay null.
    if (!pair.after || !isTangentSpline(pair.after))
        return;
    float bestNext = 3.4028235e38f;
    float bestPrevious = 0.0f;
    for (gciKey* key : track->getKeys())
    {
        gciKeyInterpolation* k = gcoInstanceAs<gciKeyInterpolation>(key);
        if (!k)
            continue;
        if (k->Time > *time && k->Time > pair.after->Time && k->Time < bestNext)
        {
            bestNext = k->Time;
            pair.next = k;
        }
        if (pair.before && k->Time < pair.before->Time && k->Time <= *time && k->Time >= bestPrevious)
        {
            bestPrevious = k->Time;
            pair.previous = k;
        }
    }
    // Each outer neighbour is kept only under its own condition: previous needs a tangent spline
    // at the earlier key, next must be one itself.
    if (!pair.before || !isTangentSpline(pair.before))
        pair.previous = nullptr;
    if (pair.next && !isTangentSpline(pair.next))
        pair.next = nullptr;
}

bool gciKeyInterpolation::isTangentSpline(const gciKeyInterpolation* key)
{
    const uint32_t type = key ? key->m_interpolation : 0;
    return type == gciInterpolationCurve::SPLINE_TANG_AUTO || type == gciInterpolationCurve::SPLINE_TANG_MANUAL;
}

// Returns how the key's track relates to the master, and fills the matrix only when the result
// isn't NONE. Callers must not use the matrix otherwise.
int32_t gciKeyInterpolation::getMasterRelativeMode(const gciGAcCutscenePlayer* player, const gciKey* key,
                                                   CommonCore::zdMatrix44& matrix)
{
    const gciTrackInterpolation* track =
        key ? gcoInstanceAs<gciTrackInterpolation>(static_cast<gcoGameObject*>(key->getTrack())) : nullptr;
    const gciGacCutMaster* master = player ? player->getMaster() : nullptr;
    if (!track || track->relativeToMaster == gciTrackInterpolation::NONE || !master)
        return gciTrackInterpolation::NONE;
    matrix = master->getWorldMatrix();
    return track->relativeToMaster;
}

namespace
{
constexpr float kKeyInterpolationToRadians = 0.017453292f;
constexpr float kKeyInterpolationToDegrees = 57.295776f;

// Puts the value into a matrix x, multiplies by m and reads the same kind of value back. For a
// master at (10, 0, 0) without rotation or scale, the position (1, 0, 0) becomes (11, 0, 0). Any
// other mode leaves the value alone and never touches m.
void transformValue(int32_t mode, const CommonCore::zdMatrix44& m, CommonCore::zdVec3& value)
{
    CommonCore::zdMatrix44 x;
    switch (mode)
    {
    case gciTrackInterpolation::TRANSLATION:
        x.makeTranslation(value);
        value = (x * m).getTranslation();
        break;
    case gciTrackInterpolation::ROTATION:
    {
        // Angles are in degrees in the keys but in radians in the matrix functions, hence the
        // conversion on the way in and out.
        x = CommonCore::zdMatrix44::fromAngles(value.x * kKeyInterpolationToRadians,
                                               value.y * kKeyInterpolationToRadians,
                                               value.z * kKeyInterpolationToRadians);
        CommonCore::zdMatrix44 rotation;
        (x * m).getRotation(rotation);
        value = rotation.toAngles() * kKeyInterpolationToDegrees;
        break;
    }
    case gciTrackInterpolation::SCALE:
        x.setRow(0, {value.x, 0.0f, 0.0f}, 0.0f);
        x.setRow(1, {0.0f, value.y, 0.0f}, 0.0f);
        x.setRow(2, {0.0f, 0.0f, value.z}, 0.0f);
        value = (x * m).getScale();
        break;
    default:
        break;
    }
}
} // namespace

void gciKeyInterpolation::toMasterSpace(const gciGAcCutscenePlayer* player, const gciKey* key,
                                        CommonCore::zdVec3& value)
{
    CommonCore::zdMatrix44 m;
    const int32_t mode = getMasterRelativeMode(player, key, m);
    transformValue(mode, m, value);
}

void gciKeyInterpolation::fromMasterSpace(const gciGAcCutscenePlayer* player, const gciKey* key,
                                          CommonCore::zdVec3& value)
{
    CommonCore::zdMatrix44 m;
    const int32_t mode = getMasterRelativeMode(player, key, m);
    // Without a mode the matrix was never filled, so it must not be inverted. Otherwise this
    // undoes toMasterSpace: with the master at (10, 0, 0), the position (11, 0, 0) goes back to
    // (1, 0, 0).
    if (mode != gciTrackInterpolation::NONE)
        transformValue(mode, m.inverse(), value);
}

Zendel::zdiParameterService* gciKeyInterpolation::getPropertyServiceForHandleType(int32_t handleType)
{
    Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface();
    if (!host)
        return nullptr;
    if (handleType == gciHandleInfo::ENGINE_PROPERTY)
        return host->getParameterService();
    if (handleType == gciHandleInfo::GAME_PROPERTY)
    {
        Zendel::zdiCutsceneService* cutscenes = host->getCutsceneService();
        return cutscenes ? cutscenes->getParameterService() : nullptr;
    }
    return nullptr;
}

bool gciKeyInterpolation::resolvePropertyTarget(const gciGAcCutscenePlayer* player, int32_t handleIndex,
                                                Zendel::zdiEngineId& object, Zendel::zdiParameterService*& service,
                                                Zendel::zdiParameterId& parameter)
{
    const gciCutscene* cutscene = player ? player->getCutscene() : nullptr;
    const gciHandleInfo* handle = cutscene && handleIndex != -1 ? cutscene->getHandleInfo(handleIndex) : nullptr;
    if (!handle ||
        (handle->HandleType != gciHandleInfo::ENGINE_PROPERTY && handle->HandleType != gciHandleInfo::GAME_PROPERTY))
        return false;
    // A valid handle implies a valid player, so it needs no second test. The parameter is bound to
    // the handle itself, while its owner is looked up through EngineResID. The outputs may be set
    // even when the result is false, so callers must go by the result.
    parameter = static_cast<Zendel::zdiParameterId>(player->getBoundObject(handleIndex));
    object = player->getBoundEngineId(handle->EngineResID);
    service = getPropertyServiceForHandleType(handle->HandleType);
    return parameter != 0 && object != 0 && service;
}

// Gives the position of the time between the two keys, from 0 to 1: with keys at 10 and 20, time
// 12.5 gives 0.25. With no later key it is 0, which holds the earlier value.
float gciKeyInterpolation::computeInterpolationFactor(const float* time, const gciKeyPair& pair)
{
    if (!pair.after)
        return 0.0f;
    // With no earlier key the later one applies in full. Equal times would divide by zero below,
    // so they jump to the later key as well.
    if (!pair.before || pair.before->Time == pair.after->Time)
        return 1.0f;
    const float t = (*time - pair.before->Time) / (pair.after->Time - pair.before->Time);
    return t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
}

// --- the property table "KeyInterpolation": the interpolation type, in the
// editor's order.
namespace
{
// Each type is a single bit, so getSupportedInterpolations can return a set of them; a key that
// returns 1 offers STEP alone. These numbers are also what the archive stores, so changing one
// would alter the meaning of saved keys. The null entry ends the list.
const CommonCore::zdEnumDictionaryEntry kInterpolationTypes[] = {
    {"STEP", 1},
    {"LINEAR", 2},
    {"EASE_IN_P1", 16},
    {"EASE_OUT_P1", 32},
    {"EASE_INOUT_P1", 64},
    {"EASE_IN_P2", 128},
    {"EASE_OUT_P2", 256},
    {"EASE_INOUT_P2", 512},
    {"EASE_IN_P3", 1024},
    {"EASE_OUT_P3", 2048},
    {"EASE_INOUT_P3", 4096},
    {"SPLINE_TANG_AUTO", 8192},
    {"SPLINE_TANG_MANUAL", 16384},
    {"SPLINE_OLD", 8},
    {"SPHERICAL", 4},
    {nullptr, 0},
};

bool getInterpolation(int32_t* out, gcoGameObject** object, int32_t)
{
    const gciKeyInterpolation* key = gcoInstanceAs<gciKeyInterpolation>(object);
    if (!key || !out)
        return false;
    *out = static_cast<int32_t>(key->getInterpolationType());
    return true;
}
bool setInterpolation(gcoGameObject** object, const int32_t* value, int32_t)
{
    gciKeyInterpolation* key = gcoInstanceAs<gciKeyInterpolation>(object);
    if (!key || !value)
        return false;
    // Goes through the virtual setter rather than the field, so that a three-float key also
    // updates its track's tangents.
    key->setInterpolationType(static_cast<uint32_t>(*value));
    return true;
}
gcoPropertyDescriptor makeInterpolationDescriptor()
{
    gcoPropertyDescriptor descriptor("CUTSCENE\\Interpolation", nullptr, gcoPropertyType::ENUM, false);
    descriptor.value.init(&getInterpolation, &setInterpolation, 0, 0, 0, kInterpolationTypes);
    return descriptor;
}
gcoPropertyDescriptor s_interpolationDescriptor = makeInterpolationDescriptor();
gcoPropertyDescriptor* const s_interpolationDescriptorList[] = {&s_interpolationDescriptor};
gcoPropertyTable s_interpolationPropertyTable("KeyInterpolation", &gciKeyInterpolation::s_classDefinition,
                                              s_interpolationDescriptorList, 1);
} // namespace
} // namespace ZendelGame
