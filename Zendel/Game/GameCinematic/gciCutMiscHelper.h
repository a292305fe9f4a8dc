#pragma once
// gciCutMiscHelper: stateless routines several parts of the cutscene code
// share: keys put in time order, the automatic tangents of three-float keys,
// and what reading older cutscenes needs (the handles that older files named
// by a suffix merged into the handle they were made for, the interpolation
// types moved to the key that ends their segment).

#include "Common/CommonCore/zdVec3.h"
#include "Common/CommonCore/zdVector.h"
#include "Interfaces/zdiSceneTypes.h"

namespace CommonCore
{
class zdResourceHandler;
}

namespace Zendel
{
class zdiWorld;
struct zdiSCinTrackDefinition;
} // namespace Zendel

namespace ZendelGame
{
class gciAnimatedObj;
class gciCutscene;
class gciKey;
class gciResCutObject;
class gciTrack;
class gcoGameObject;
class gcoGameObjectDefinition;

class gciCutMiscHelper
{
public:
    // --- listing and sorting
    // The track's keys in ascending time (equal times keep their order);
    // `out` is left as it is without a track. False when the host refuses
    // the memory (out is then empty).
    static bool getSortedKeys(const gciTrack* track, CommonCore::zdVector<gciKey*>& out);
    static void sortKeysByTime(CommonCore::zdVector<gciKey*>& keys);
    // Every track's keys in ascending time (equal times keep their order).
    static void sortAllKeys(gciCutscene& cutscene);
    // Removes one entry; an index out of range changes nothing.
    template <typename T> static void removeAt(CommonCore::zdVector<T>& list, int32_t index)
    {
        if (list.isIndexValid(index))
            list.removeAt(index);
    }
    // The editor's copy-outs: without an array *count receives the number of
    // entries; with one, the first min(*count, number) entries are copied
    // (the host's arrays hold game objects).
    static void copyAnimatedObjects(const gciCutscene* cutscene, int32_t* count, gcoGameObject** out);
    static void copyTracks(const gciAnimatedObj* object, int32_t* count, gcoGameObject** out);
    static void copyKeys(const gciTrack* track, int32_t* count, gcoGameObject** out);

    // --- the editor's tests
    // False only when the object's handle creates the cutscene's master.
    static bool isNotCutMaster(const gciCutscene* cutscene, const gciResCutObject* object);
    // Inside the cutscene's time range and where the track has no key yet.
    static bool canAddKeyAt(const gciCutscene* cutscene, const gciTrack* track, float time);
    // The interpolation key class that fits the value kind of the named
    // parameter of `object`, asked of the parameter service of the handle
    // type (3 engine, 7 game parameters); null when none fits.
    static gcoGameObjectDefinition* keyClassForParameter(int32_t handleType, Zendel::zdiEngineId object,
                                                         const char* parameterName);
    // The tracks of `object` that the definition describes: by the property
    // name of their handle, or, for an action or key track, by key class.
    // Without an array the matches are counted into *count; with one at
    // most *count are written, in track order.
    static void findTracksOfDefinition(const gciCutscene* cutscene, const gciAnimatedObj* object,
                                       const Zendel::zdiSCinTrackDefinition* definition, int32_t* count,
                                       gcoGameObject** out);

    // --- objects and resources
    // The first animated object on a created game-actor handle of that name
    // (case ignored).
    static gciAnimatedObj* findAnimatedObjectByName(const gciCutscene* cutscene, const char* name);
    // A copy of `object` appended to `target`, its handles (and its tracks')
    // copied with their parent chains. Null when the copy cannot be made.
    static gciAnimatedObj* copyAnimatedObject(const gciCutscene& source, const gciAnimatedObj* object,
                                              gciCutscene& target);
    // Points `targetObject` (and, for animated objects, each of its tracks)
    // at copies in `target` of the handles `sourceObject` uses in `source`.
    static void remapHandles(const gciCutscene& source, const gciResCutObject* sourceObject, gciCutscene& target,
                             gciResCutObject* targetObject);
    // Every key of the named cutscene of the world adds what it needs to
    // the handler (nothing when the world has no such cutscene).
    static void collectCutsceneResources(CommonCore::zdResourceHandler* handler, Zendel::zdiWorld* world,
                                         const char* cutsceneName);
    // Handles whose name ends with "(CutMaster)" or "(CutCamera)" and that
    // create nothing are removed; their references go to the last earlier
    // handle whose name starts their name (to nothing without one).
    static void mergeLegacyHandles(gciCutscene& cutscene);
    // Sorted, then in every interpolation track each key takes the type of
    // the key before it; the first key is a step.
    static void migrateInterpolationTypes(gciCutscene& cutscene);

    // Catmull-Rom tangents of the segment from `before` to `after`: lower =
    // (after - previous) / 2 and upper = (next - before) / 2, each zero when
    // its neighbour is missing.
    static void computeTangents(const CommonCore::zdVec3& before, const CommonCore::zdVec3& previous, bool noPrevious,
                                const CommonCore::zdVec3& after, const CommonCore::zdVec3& next, bool noNext,
                                CommonCore::zdVec3& lowerOut, CommonCore::zdVec3& upperOut);
    // On an interpolation track: every three-float key of type
    // SPLINE_TANG_MANUAL gets tangent data filled with the automatic tangents
    // of the segment it ends (zero where the segment has no earlier key);
    // every other three-float key loses its tangent data.
    static void updateTrackTangents(gciTrack* track);
};
} // namespace ZendelGame
