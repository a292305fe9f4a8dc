/*
 * Provides stateless operations on a cutscene's objects, tracks, keys and handles. Some answer the
 * editor with counts, copies and tests, some carry an object into another cutscene, and some
 * upgrade data read from older archives. Objects and tracks refer to handles by index in
 * ResCutObjID, so an object copied to another cutscene needs that index translated as well. When
 * an old cutscene is read, gciCutscene::serialize merges the legacy handles first and shifts the
 * interpolation types afterwards; the shift sorts the keys itself because it depends on their time
 * order.
 */
#include "Game/GameCinematic/gciCutMiscHelper.h"

#include "Game/GameCinematic/gciAnimatedObj.h"
#include "Game/GameCinematic/gciCutHandleInfoHelper.h"
#include "Game/GameCinematic/gciCutscene.h"
#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCinematic/gciHandleInfo.h"
#include "Game/GameCinematic/gciKeyExtraDataTangente3D.h"
#include "Game/GameCinematic/gciKeyInterpFloat3.h"
#include "Game/GameCinematic/gciKeyInterpolation.h"
#include "Game/GameCinematic/gciKeySort.h"
#include "Game/GameCinematic/gciTrackInterpolation.h"
#include "Interfaces/zdiParameterService.h"
#include "Interfaces/zdiSCinTrackDefinition.h"
#include "Interfaces/zdiSceneService.h"
#include "Interfaces/zdiWorld.h"
#include "Interfaces/zdiZendelInterface.h"

#include <strings.h>

#include <cstring>

namespace ZendelGame
{
namespace
{
// Length of either suffix without the terminating zero: nine letters and two brackets. A suffix of
// another length would need its own offset in hasLegacySuffix.
constexpr uint32_t kSuffixLength = 11;

bool hasLegacySuffix(const char* name)
{
    const size_t length = name ? std::strlen(name) : 0;
    // A null name counts as length 0 and leaves here too. Without this test the pointer below
    // would start before the text.
    if (length < kSuffixLength)
        return false;
    const char* suffix = name + length - kSuffixLength;
    return std::strcmp(suffix, "(CutMaster)") == 0 || std::strcmp(suffix, "(CutCamera)") == 0;
}

// Turns a null text into an empty one, because the callers pass the result straight to strcmp,
// strlen, strncmp or strcasecmp, which need a real string.
const char* textOf(const gciHandleInfo& handle) { return handle.Str1.c_str() ? handle.Str1.c_str() : ""; }

// Meant to be called twice: first without an array to learn the size, then with one. In the second
// call *count is the room in the array and is not rewritten: for a list of 5, a *count of 3 copies
// 3 entries, and a *count of 8 copies 5 and stays 8.
template <typename T, typename Out> void copyOut(const CommonCore::zdVector<T*>& list, int32_t* count, Out** out)
{
    if (!count)
        return;
    if (!out)
    {
        *count = list.getCount();
        return;
    }
    const int32_t n = *count < list.getCount() ? *count : list.getCount();
    for (int32_t i = 0; i < n; ++i)
        out[i] = list[i];
}
// A property name in the definition takes precedence, and the key class is then not looked up at
// all. Otherwise the class is found once before the loop and compared by pointer with that of each
// track. With an array, *count is its room and stays as given, so the number of matches has to
// come from a call without one.
void findTracks(const gciCutscene* cutscene, const gciAnimatedObj* object,
                const Zendel::zdiSCinTrackDefinition* definition, int32_t* count, gcoGameObject** out)
{
    if (!cutscene || !object || !definition || !count)
        return;
    const char* property = definition->propertyName;
    const gcoGameObjectDefinition* keyClass =
        property ? nullptr
                 : (definition->keyTypeName ? gcoGameObjectDefinition::findByName(definition->keyTypeName) : nullptr);
    int32_t found = 0;
    for (gciTrack* track : object->getTracks())
    {
        if (!track)
            continue;
        bool matches = false;
        if (property)
        {
            // The name of a track is that of its handle. An index of -1 or out of range yields no
            // handle, and so no match. The comparison respects case.
            const gciHandleInfo* handle = cutscene->getHandleInfo(track->ResCutObjID);
            matches = handle && std::strcmp(textOf(*handle), property) == 0;
        }
        else
            matches = track->getKeyClass() == keyClass;
        if (!matches)
            continue;
        if (out)
        {
            // Tested before the write, so that a *count of 0 writes nothing and a full array ends
            // the search.
            if (found >= *count)
                return;
            out[found] = track;
        }
        ++found;
    }
    if (!out)
        *count = found;
}

} // namespace

bool gciCutMiscHelper::getSortedKeys(const gciTrack* track, CommonCore::zdVector<gciKey*>& out)
{
    return !track || gciKeySort::getSortedKeys(track->getKeys(), out);
}

void gciCutMiscHelper::sortKeysByTime(CommonCore::zdVector<gciKey*>& keys) { gciKeySort::sortKeysByTime(keys); }

// Without a cutscene *count is not touched, so the caller should give it a value beforehand. The
// same holds for copyTracks and copyKeys without their source.
void gciCutMiscHelper::copyAnimatedObjects(const gciCutscene* cutscene, int32_t* count, gcoGameObject** out)
{
    if (cutscene)
        copyOut(cutscene->getAnimatedObjects(), count, out);
}

void gciCutMiscHelper::copyTracks(const gciAnimatedObj* object, int32_t* count, gcoGameObject** out)
{
    if (object)
        copyOut(object->getTracks(), count, out);
}

void gciCutMiscHelper::copyKeys(const gciTrack* track, int32_t* count, gcoGameObject** out)
{
    if (track)
        copyOut(track->getKeys(), count, out);
}

bool gciCutMiscHelper::isNotCutMaster(const gciCutscene* cutscene, const gciResCutObject* object)
{
    // A missing cutscene, object, handle or Str2 all lead to true: the object counts as the master
    // only when its handle proves it.
    const gciHandleInfo* handle = cutscene && object ? cutscene->getHandleInfo(object->ResCutObjID) : nullptr;
    return !handle || !handle->Str2.c_str() || std::strcmp(handle->Str2.c_str(), "CutMaster") != 0;
}

bool gciCutMiscHelper::canAddKeyAt(const gciCutscene* cutscene, const gciTrack* track, float time)
{
    // Both ends belong to the range: from 0 to 10 seconds, a key at exactly 0 or 10 is accepted.
    if (!cutscene || time < cutscene->GlobalStartTime || time > cutscene->GlobalEndTime)
        return false;
    // Without a track only the time range decides.
    return !track || !track->hasKeyAt(time);
}

gcoGameObjectDefinition* gciCutMiscHelper::keyClassForParameter(int32_t handleType, Zendel::zdiEngineId object,
                                                                const char* parameterName)
{
    Zendel::zdiParameterService* service = gciKeyInterpolation::getPropertyServiceForHandleType(handleType);
    if (!service || !parameterName)
        return nullptr;
    const Zendel::zdiParameterId parameter = service->findParameter(object, parameterName);
    // Ids of zero or below are treated as no parameter found.
    if (parameter <= 0)
        return nullptr;
    const char* name = nullptr;
    // Picks the key class by its registered name, so these texts must agree with the names the key
    // classes register under. A value type without a case here has no key class and gives null.
    switch (service->getParameterType(object, parameter))
    {
    case Zendel::PARAMETER_STRING:
        name = "KeyPropertyString";
        break;
    case Zendel::PARAMETER_INT:
        name = "KeyPropertyInt";
        break;
    case Zendel::PARAMETER_FLOAT:
        name = "KeyPropertyFloat";
        break;
    case Zendel::PARAMETER_VEC3:
        name = "KeyPropertyFloat3";
        break;
    case Zendel::PARAMETER_VEC4:
        name = "KeyPropertyFloat4";
        break;
    case Zendel::PARAMETER_COLOR:
        name = "KeyPropertyColor";
        break;
    case Zendel::PARAMETER_BOOL:
        name = "KeyPropertyBool";
        break;
    case Zendel::PARAMETER_ENUM:
        name = "KeyPropertyEnum";
        break;
    default:
        return nullptr;
    }
    return gcoGameObjectDefinition::findByName(name);
}

void gciCutMiscHelper::findTracksOfDefinition(const gciCutscene* cutscene, const gciAnimatedObj* object,
                                              const Zendel::zdiSCinTrackDefinition* definition, int32_t* count,
                                              gcoGameObject** out)
{
    findTracks(cutscene, object, definition, count, out);
}

gciAnimatedObj* gciCutMiscHelper::findAnimatedObjectByName(const gciCutscene* cutscene, const char* name)
{
    if (!cutscene || !name)
        return nullptr;
    for (gciAnimatedObj* object : cutscene->getAnimatedObjects())
    {
        const gciHandleInfo* handle = object ? cutscene->getHandleInfo(object->ResCutObjID) : nullptr;
        // All three conditions must hold, so a game-actor handle that creates nothing is passed
        // over even when its name fits.
        if (handle && handle->HandleType == gciHandleInfo::GAME_ACTOR && handle->CreateInstance &&
            strcasecmp(textOf(*handle), name) == 0)
            return object;
    }
    return nullptr;
}

gciAnimatedObj* gciCutMiscHelper::copyAnimatedObject(const gciCutscene& source, const gciAnimatedObj* object,
                                                     gciCutscene& target)
{
    if (!object)
        return nullptr;
    gciAnimatedObj* copy = gcoInstanceAs<gciAnimatedObj>(gciAnimatedObj::create());
    if (!copy)
        return nullptr;
    // The copy is filled before the target sees it, and a failed copyInto skips the adding. Until
    // addAnimatedObject succeeds the copy belongs to this function, which has to destroy it;
    // afterwards the target cutscene owns it.
    if (!object->copyInto(copy) || !target.addAnimatedObject(copy))
    {
        copy->destroy(gcoGameObject::kDestroyFree);
        return nullptr;
    }
    // Up to here the copy is expected to carry handle indexes of the source, which mean nothing in
    // the target.
    remapHandles(source, object, target, copy);
    return copy;
}

void gciCutMiscHelper::remapHandles(const gciCutscene& source, const gciResCutObject* sourceObject, gciCutscene& target,
                                    gciResCutObject* targetObject)
{
    if (!sourceObject || !targetObject)
        return;
    // An object bound to no handle keeps -1, but its tracks still name
    // handles of the source: left as they are they would point at whatever
    // the target holds at those places.
    if (sourceObject->ResCutObjID != -1)
        targetObject->ResCutObjID =
            gciCutHandleInfoHelper::copyHandleInto(source, source.getHandleInfo(sourceObject->ResCutObjID), target);
    // The cast takes a non-const pointer, but the source is only read. For a track it gives null,
    // so the recursion below goes one level deep and ends.
    const gciAnimatedObj* sourceAnimated = gcoInstanceAs<gciAnimatedObj>(const_cast<gciResCutObject*>(sourceObject));
    gciAnimatedObj* targetAnimated = gcoInstanceAs<gciAnimatedObj>(targetObject);
    if (!sourceAnimated || !targetAnimated)
        return;
    const CommonCore::zdVector<gciTrack*>& tracks = sourceAnimated->getTracks();
    const CommonCore::zdVector<gciTrack*>& copies = targetAnimated->getTracks();
    // Tracks are paired by position, which relies on the copy holding them in the order of the
    // source. The shorter list sets the limit.
    for (int32_t i = 0; i < tracks.getCount() && i < copies.getCount(); ++i)
        remapHandles(source, tracks[i], target, copies[i]);
}

void gciCutMiscHelper::collectCutsceneResources(CommonCore::zdResourceHandler* handler, Zendel::zdiWorld* world,
                                                const char* cutsceneName)
{
    Zendel::zdiSceneService* scene = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService);
    if (!scene || !world || !cutsceneName)
        return;
    // The name may belong to an object of another class; the cast then gives null and nothing is
    // collected.
    gciCutscene* cutscene =
        gcoInstanceAs<gciCutscene>(scene->getObjectOfHandle(scene->findObjectByNameInWorld(world, cutsceneName)));
    if (cutscene)
        cutscene->preload(handler, world->getHandle());
}

void gciCutMiscHelper::sortAllKeys(gciCutscene& cutscene)
{
    for (gciAnimatedObj* object : cutscene.getAnimatedObjects())
        if (object)
            for (gciTrack* track : object->getTracks())
                if (track)
                    track->sortKeys();
}

// Walks the handle list once, deciding for each legacy handle which earlier one takes over its
// references. With "Hero" at 0 and "Hero(CutCamera)" at 1, the second has the suffix, "Hero"
// starts its name, and so it is removed with 0 as replacement. The index advances only past
// handles that stay, since a removal moves the next one into place.
void gciCutMiscHelper::mergeLegacyHandles(gciCutscene& cutscene)
{
    int32_t i = 0;
    while (i < cutscene.getHandleCount())
    {
        const gciHandleInfo* handle = cutscene.getHandleInfo(i);
        if (!handle || handle->CreateInstance || !hasLegacySuffix(textOf(*handle)))
        {
            ++i;
            continue;
        }
        const char* name = textOf(*handle);
        int32_t replacement = -1;
        // There is no break, so the last match wins. Searching only below i also keeps the
        // replacement index valid, because removing entry i does not move the entries before it.
        for (int32_t j = 0; j < i; ++j)
        {
            const gciHandleInfo* earlier = cutscene.getHandleInfo(j);
            const char* prefix = earlier ? textOf(*earlier) : nullptr;
            if (prefix && std::strncmp(name, prefix, std::strlen(prefix)) == 0)
                replacement = j;
        }
        // The record now at i is examined next.
        gciCutHandleInfoHelper::removeHandleInfo(cutscene, i, replacement);
    }
}

// Moves each type one key later, from the key that starts a segment to the key that ends it. Keys
// of types A, B, C come out as step, A, B, and the type of the last key is dropped, as no segment
// follows it. Running it twice would shift the types twice, so it must run once per loaded
// cutscene.
void gciCutMiscHelper::migrateInterpolationTypes(gciCutscene& cutscene)
{
    // The shift follows list order, so unsorted keys would receive the type of the wrong
    // neighbour.
    sortAllKeys(cutscene);
    for (gciAnimatedObj* object : cutscene.getAnimatedObjects())
    {
        if (!object)
            continue;
        for (gciTrack* track : object->getTracks())
        {
            if (!track || !track->isKindOf(&gciTrackInterpolation::s_classDefinition))
                continue;
            uint32_t previous = gciKeyInterpolation::kStep;
            for (gciKey* key : track->getKeys())
                if (gciKeyInterpolation* value = gcoInstanceAs<gciKeyInterpolation>(key))
                {
                    // Read before it is overwritten, since the next key needs the old type and not
                    // the new one.
                    const uint32_t own = value->getInterpolationType();
                    value->setInterpolationType(previous);
                    previous = own;
                }
        }
    }
}

// The flags decide, not the vectors: a caller without a neighbour may pass a dummy. On one axis,
// with previous 0, before 1, after 3 and next 7, lower is (3 - 0) / 2 = 1.5 and upper is (7 - 1) /
// 2 = 3.
void gciCutMiscHelper::computeTangents(const CommonCore::zdVec3& before, const CommonCore::zdVec3& previous,
                                       bool noPrevious, const CommonCore::zdVec3& after, const CommonCore::zdVec3& next,
                                       bool noNext, CommonCore::zdVec3& lowerOut, CommonCore::zdVec3& upperOut)
{
    lowerOut = noPrevious ? CommonCore::zdVec3() : (after - previous) * 0.5f;
    upperOut = noNext ? CommonCore::zdVec3() : (next - before) * 0.5f;
}

// For each manual three-float key, looks up the segment that ends there, computes its two tangents
// from up to four surrounding keys and stores them in the extra data of the ending key. Calling it
// again refills existing tangent data, so it can be run after any change to the keys.
void gciCutMiscHelper::updateTrackTangents(gciTrack* track)
{
    if (!track || !track->isKindOf(&gciTrackInterpolation::s_classDefinition))
        return;
    for (gciKey* key : track->getKeys())
    {
        gciKeyInterpFloat3* value = gcoInstanceAs<gciKeyInterpFloat3>(key);
        if (!value)
            continue;
        if (value->getInterpolationType() != gciInterpolationCurve::SPLINE_TANG_MANUAL)
        {
            // Only tangent data is dropped; extra data of another kind stays on the key.
            if (gcoInstanceAs<gciKeyExtraDataTangente3D>(static_cast<gcoGameObject*>(value->getExtraData())))
                value->setExtraData(nullptr);
            continue;
        }
        // Just before the key, the segment it ends: normally `after` is the
        // key itself and `before` the key before it.
        const float time = value->Time - 0.01f;
        gciKeyPair pair;
        // With keys at 1 s and 2 s, the key at 2 s is looked up at 1.99 s, which lies in the
        // segment from 1 s to 2 s. Asking at exactly 2 s could give the segment that begins there.
        gciKeyInterpolation::findKeyPair(track, pair, &time);
        gciKeyInterpFloat3* after = gcoInstanceAs<gciKeyInterpFloat3>(pair.after);
        if (!after)
            continue;
        CommonCore::zdVec3 lower;
        CommonCore::zdVec3 upper;
        // Without an earlier key the two vectors keep their initial value and are stored that way.
        if (const gciKeyInterpFloat3* before = gcoInstanceAs<gciKeyInterpFloat3>(pair.before))
        {
            const gciKeyInterpFloat3* previous = gcoInstanceAs<gciKeyInterpFloat3>(pair.previous);
            const gciKeyInterpFloat3* next = gcoInstanceAs<gciKeyInterpFloat3>(pair.next);
            computeTangents(before->Value, previous ? previous->Value : CommonCore::zdVec3(), previous == nullptr,
                            after->Value, next ? next->Value : CommonCore::zdVec3(), next == nullptr, lower, upper);
        }
        // Tangent data already on the key is reused, so a new object is created only the first
        // time.
        gciKeyExtraDataTangente3D* tangents =
            gcoInstanceAs<gciKeyExtraDataTangente3D>(static_cast<gcoGameObject*>(after->getExtraData()));
        if (!tangents)
        {
            tangents = gcoInstanceAs<gciKeyExtraDataTangente3D>(gciKeyExtraDataTangente3D::create());
            if (!tangents)
                continue;
            after->setExtraData(tangents);
        }
        tangents->TangLowerOut = lower;
        tangents->TangUpperOut = upper;
    }
}
} // namespace ZendelGame
