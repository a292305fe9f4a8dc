#pragma once
// gciCutsceneBuilderHelper: the editing work of the host's cutscene editor
// and of the dialogue player on the cutscene model: creating a cutscene, its
// master and cameras, animated objects for engine objects with their default
// tracks from the track definitions, tracks and keys; removing, re-inserting
// and reordering them.
//
// Removal can be undone: what is removed goes to the garbage manager, which
// frees it at once in the game but only queues it in the editor, and the
// re-insert and copy operations take it off that queue. The curve editor is
// told when keys and tracks come and go.

#include "Common/CommonCore/zdTypes.h"
#include "Game/GameCinematic/gciKey.h"
#include "Interfaces/zdiSceneTypes.h"

namespace Zendel
{
class zdiWorld;
struct zdiSCinTrackDefinition;
} // namespace Zendel

namespace ZendelGame
{
class gciAnimatedObj;
class gciCutscene;
class gciTrack;
class gcoGameObjectDefinition;

class gciCutsceneBuilderHelper
{
public:
    virtual ~gciCutsceneBuilderHelper() = default;

    // A new cutscene, registered with the host's scene when `registration`
    // is not 0; null when the host refuses the memory.
    static void createCutscene(gciCutscene*& out, uintptr_t registration);
    // An animated object on a created game actor of the class "CutMaster"
    // (or "CutCamera") below a created engine object, named as the host's
    // scene names a new object of that class; the player makes both when it
    // binds. Null without a cutscene or a name.
    static gciAnimatedObj* addCutMaster(gciCutscene* cutscene, Zendel::zdiWorld* world);
    static gciAnimatedObj* addCutCamera(gciCutscene* cutscene, Zendel::zdiWorld* world);
    // Both; answers the camera.
    static gciAnimatedObj* addMasterAndCamera(gciCutscene* cutscene, Zendel::zdiWorld* world);
    // An animated object for an engine object (or a component object) with
    // its default tracks; null when no handle can be made for it, when the
    // handle is a created instance or when an object already uses it.
    static gciAnimatedObj* addAnimatedObjectFor(gciCutscene* cutscene, Zendel::zdiWorld* world,
                                                Zendel::zdiHandle engineObject);
    // The tracks the definitions mark to be added by default, for an engine
    // object (kind 1) or a game object (kind 5); other kinds add nothing.
    static void createDefaultTracks(gciCutscene* cutscene, Zendel::zdiWorld* world, gciAnimatedObj* animatedObject,
                                    gciBoundObject object, int32_t kind);
    // The track a definition describes: a property track on the parameter of
    // the object (or of its sub-object) the definition names, else an action
    // or key track; a track of a specific key class is made once per object.
    static gciTrack* createTrackFromDefinition(gciCutscene* cutscene, Zendel::zdiWorld* world,
                                               gciAnimatedObj* animatedObject,
                                               const Zendel::zdiSCinTrackDefinition& record);
    // An interpolation track on the named parameter of `object` (of the
    // handle kind `kind`), keyed by the class that fits the parameter's
    // value; null when the object has a track on that parameter already.
    static gciTrack* createPropertyTrack(gciCutscene* cutscene, gciAnimatedObj* animatedObject, int32_t kind,
                                         gciBoundObject object, const char* parameterName, int32_t relative);
    // A track without handle for keys of `keyClass`: an action track for
    // action keys (or no class), an interpolation track for interpolation
    // keys; null for any other class.
    static gciTrack* createKeyTrack(gciAnimatedObj* animatedObject, gcoGameObjectDefinition* keyClass,
                                    int32_t relative);
    static gciTrack* appendTrack(gciAnimatedObj* animatedObject, gciTrack* track);

    // A new key at `time`: of the track's key class (or the class named
    // `className` on a general track), or, on a parameter track, of the
    // class the track holds. Null when no key can be made or the track
    // refuses it (a refused key is freed).
    static gciKey* addKey(gciCutscene* cutscene, gciTrack* track, const char* className, float time);
    static gciKey* createPropertyKey(gciCutscene* cutscene, gciTrack* track, float time);
    // The key when the track takes it, else null (the caller keeps a key
    // refused by class; one refused for its time is freed by the track).
    static gciKey* addKeyToTrack(gciTrack* track, gciKey* key);
    // Takes a removed key back from the garbage queue, onto `track` when
    // one is given; null when that track does not take it (a key of another
    // class goes back to the garbage manager, one at a time the track holds
    // already is freed).
    static gciKey* copyKeyInto(gciTrack* track, gciKey* key);
    static void removeKey(gciKey* key);

    // -1 when the object is not in the cutscene; else 0, its handle marked
    // to be destroyed and the object released.
    static int32_t removeAnimatedObject(gciCutscene* cutscene, gciAnimatedObj* animatedObject);
    static void removeTrack(gciCutscene* cutscene, gciTrack* track);
    // Undo a removal: the handles lose their destroy marks and the object
    // (or track) goes back at the end of its list.
    static gciAnimatedObj* reinsertAnimatedObject(gciCutscene* cutscene, gciAnimatedObj* animatedObject);
    static gciTrack* reinsertTrack(gciCutscene* cutscene, gciTrack* track);

    // Swaps with the entry `offset` places away, clamped to the list.
    static void moveAnimatedObject(gciCutscene* cutscene, gciAnimatedObj* animatedObject, int32_t offset);
    static void moveTrack(gciCutscene* cutscene, gciTrack* track, int32_t offset);
    static gciAnimatedObj* findCutMaster(const gciCutscene* cutscene);
    // The master's first camera-switch track: every key naming `oldName`
    // names `newName`.
    static void renameCameraInKeys(gciCutscene* cutscene, const char* oldName, const char* newName);

private:
    static gciAnimatedObj* addCreatedObject(gciCutscene* cutscene, Zendel::zdiWorld* world, const char* className);
};
} // namespace ZendelGame
