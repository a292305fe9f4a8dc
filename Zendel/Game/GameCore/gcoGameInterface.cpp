/*
 * Saves and restores the run-time state of a world's objects as named chunks, and carries out the
 * host editor's edits on cutscenes. The archive's direction picks the writer or the reader; the
 * two agree on the chunk name, which the writer takes from the object and the reader looks up in
 * the scene. The editor operations hold no state of their own: they turn the host's raw objects
 * into typed ones, then hand the work to the player, the cutscene or a helper. Most edits go
 * through a player to reach its cutscene, and some refresh that player afterwards so that it
 * follows the changed model.
 */
#include "Game/GameCore/gcoGameInterface.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Common/CommonCore/zdString.h"
#include "Game/GameCinematic/gciAnimatedObj.h"
#include "Game/GameCinematic/gciCutMiscHelper.h"
#include "Game/GameCinematic/gciCutscene.h"
#include "Game/GameCinematic/gciCutsceneBuilderHelper.h"
#include "Game/GameCinematic/gciCutscenePlayerHelper.h"
#include "Game/GameCinematic/gciGAcCutscenePlayer.h"
#include "Game/GameCinematic/gciKey.h"
#include "Game/GameCinematic/gciTrack.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Game/GameCore/gcoGameActorClassIterator.h"
#include "Game/GameCore/gcoGameComponent.h"
#include "Game/GameCore/gcoUsedClassEntry.h"
#include "Game/GameLibrary/gliTracksDefinitionLibrary.h"
#include "Interfaces/zdiArchive.h"
#include "Interfaces/zdiCutsceneService.h"
#include "Interfaces/zdiEngineComponent.h"
#include "Interfaces/zdiEngineObject.h"
#include "Interfaces/zdiSceneService.h"
#include "Interfaces/zdiZendelInterface.h"

namespace ZendelGame
{
namespace
{
// The name a world object is saved under in the level state: an actor's
// engine object name, a component's engine component name; null for any
// other object.
const char* levelStateName(gcoGameLevelObject* object)
{
    // The class test comes first because the static_cast checks nothing itself.
    if (object->isKindOf(&gcoGameActor::s_classDefinition))
        return static_cast<gcoGameActor*>(object)->getName();
    if (object->isKindOf(&gcoGameComponent::s_classDefinition))
    {
        // A component is named through its engine record. Without a record there is no name, and
        // the writer treats that as a failure.
        Zendel::zdiEngineComponent* record = static_cast<gcoGameComponent*>(object)->getEngineRecord();
        return record ? record->getName() : nullptr;
    }
    return nullptr;
}

// Walks the used classes and, for each class of world objects, its instances in the world. The
// first object that fails ends the whole write with false; chunks written before it stay in the
// archive, so the caller must discard the output on false. A world without such objects gives true
// and no chunks.
bool writeWorldObjects(Zendel::zdiArchive& archive, Zendel::zdiHandle world)
{
    for (gcoUsedClassEntry* entry = gcoUsedClassEntry::getListHead(); entry; entry = entry->getNext())
    {
        // Entries with another flag are not part of the level state and are passed over.
        if (entry->getFlag() != gcoUsedClassEntry::kWorldObject)
            continue;
        // A class without a definition has nothing to iterate over, so it is skipped and does not
        // count as a failure.
        gcoGameObjectDefinition* definition = entry->findDefinition();
        if (!definition)
            continue;
        for (gcoGameActorClassIterator it(world, definition); it.get(); it.next())
        {
            gcoGameLevelObject* object = it.get();
            const char* name = levelStateName(object);
            // The name is the only link back to the object on reading, so an object with a null or
            // empty name cannot be saved.
            if (!name || !*name)
                return false;
            // The order is fixed: the state has to lie between the opening and the closing of its
            // chunk. Evaluation stops at the first false, so endChunk is not reached when the
            // state fails.
            if (!archive.beginChunk(name) || !object->serializeState(archive) || !archive.endChunk())
                return false;
        }
    }
    return true;
}

// The level object of the world that a chunk name stands for, or null.
gcoGameLevelObject* findLevelObject(Zendel::zdiHandle world, const char* name)
{
    // The scene service comes from the host and can be absent; then no name can be resolved and
    // the reader skips the chunks.
    Zendel::zdiSceneService* scene = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService);
    if (!scene)
        return nullptr;
    // The id lookup has precedence; the name lookup is tried only when it finds nothing.
    gcoGameObject* object = scene->getObjectById(world, name);
    if (!object)
        object = scene->findNamedObject(world, name);
    // The scene hands back a general game object. One that is not a level object is treated as not
    // found, since the cast below would be wrong for it.
    if (!object || !object->isKindOf(&gcoGameLevelObject::s_classDefinition))
        return nullptr;
    return static_cast<gcoGameLevelObject*>(object);
}

// Goes through the archive chunk by chunk in stored order, so the world's own order does not
// matter. With chunks A, B and C where B's object is gone, A is restored, B's content is stepped
// over and C is restored, and the result is still true. True therefore does not mean that every
// object got its state back.
bool readWorldObjects(Zendel::zdiArchive& archive, Zendel::zdiHandle world)
{
    while (!archive.isAtEnd())
    {
        // Declared inside the loop, so each chunk starts with an empty name and cannot inherit the
        // one before.
        CommonCore::zdString name;
        // When no named chunk can be opened here, the item is skipped whole. No endChunk follows,
        // because nothing was opened.
        if (!archive.beginChunk(name))
        {
            if (!archive.skipChunk())
                return false;
            continue;
        }
        // An empty name is not looked up and goes straight to the skipping below.
        gcoGameLevelObject* object = name.isEmpty() ? nullptr : findLevelObject(world, name.c_str());
        // Only when the object exists, its state reads and the chunk closes is the turn finished.
        // Any other outcome falls through to the recovery, which must leave the archive at the
        // next chunk.
        if (object && object->serializeState(archive) && archive.endChunk())
            continue;
        // No such object any more, or its state did not read: step over the
        // rest of the chunk and go on with the next one.
        if (!archive.skipChunkContent() || !archive.endChunk())
            return false;
    }
    return true;
}
} // namespace

// The virtual entry for the host; the work is in the static function so that it can also run
// without an interface object.
bool gcoGameInterface::serializeWorldObjects(Zendel::zdiArchive* archive, Zendel::zdiHandle world)
{
    return serializeLevelState(archive, world);
}

bool gcoGameInterface::serializeLevelState(Zendel::zdiArchive* archive, Zendel::zdiHandle world)
{
    if (!archive)
        return false;
    // One call serves both directions, so a caller chooses between saving and loading by the
    // archive it passes. Null is refused above because the direction is asked of the archive
    // itself.
    return archive->isReading() ? readWorldObjects(*archive, world) : writeWorldObjects(*archive, world);
}

// The game's level enters and leaves the editing mode of the cinematics.
void gcoGameInterface::enterCutsceneEditing(Zendel::zdiWorld*) {}

void gcoGameInterface::leaveCutsceneEditing(Zendel::zdiWorld*) {}

// --- the cutscene editor. Each operation first makes sure every object it
// was handed is of the class it works on: the host hands raw pointers, and
// a wrong one must change nothing.

namespace
{
// These four wrappers give a typed pointer or null, and the operations below rely on that null to
// turn a wrong object into no action.
gciGAcCutscenePlayer* asPlayer(gcoGameObject* object) { return gcoInstanceAs<gciGAcCutscenePlayer>(object); }

gciAnimatedObj* asAnimatedObject(gcoGameObject* object) { return gcoInstanceAs<gciAnimatedObj>(object); }

gciTrack* asTrack(gcoGameObject* object) { return gcoInstanceAs<gciTrack>(object); }

gciKey* asKey(gcoGameObject* object) { return gcoInstanceAs<gciKey>(object); }

// The cutscene a player shows, null for anything else.
gciCutscene* cutsceneOf(gcoGameObject* object)
{
    // Null has two causes here: the object is no player, or the player has no cutscene. Callers
    // treat both alike.
    const gciGAcCutscenePlayer* player = asPlayer(object);
    return player ? player->getCutscene() : nullptr;
}
} // namespace

void gcoGameInterface::setCutsceneCameraDisplayMode(gcoGameObject* player, int32_t mode)
{
    if (gciGAcCutscenePlayer* cutscenePlayer = asPlayer(player))
        cutscenePlayer->setDisplayMode(mode);
}

int32_t gcoGameInterface::getCutsceneCameraDisplayMode(gcoGameObject* player)
{
    // A wrong object reads as mode 0, which the caller cannot tell from a player whose mode is 0.
    const gciGAcCutscenePlayer* cutscenePlayer = asPlayer(player);
    return cutscenePlayer ? cutscenePlayer->getDisplayMode() : 0;
}

void gcoGameInterface::refreshCutscenePlayer(gcoGameObject* player)
{
    if (gciGAcCutscenePlayer* cutscenePlayer = asPlayer(player))
        gciCutscenePlayerHelper::refreshPlayer(cutscenePlayer);
}

void gcoGameInterface::rebuildCutscenePlayer(gcoGameObject* player)
{
    // The work done here is the removal of the marked handles; no refresh is made by this call.
    if (gciGAcCutscenePlayer* cutscenePlayer = asPlayer(player))
        gciCutscenePlayerHelper::removeMarkedHandles(cutscenePlayer);
}

void gcoGameInterface::captureSkipPlacements(gcoGameObject* player)
{
    // The skip infos are rebuilt by the helper from the player, so this is to be called again when
    // the placements to be captured have changed.
    if (gciGAcCutscenePlayer* cutscenePlayer = asPlayer(player))
        gciCutscenePlayerHelper::rebuildSkipInfos(cutscenePlayer);
}

// Called without records the count is the number of definitions; with
// records, at most *count of them are written.
void gcoGameInterface::listEngineObjectTrackDefinitions(Zendel::zdiHandle engineObject, uint32_t* count,
                                                        Zendel::zdiSCinTrackDefinition* out)
{
    if (!count)
        return;
    // The count is passed on by reference and serves as both input and output. Without records the
    // caller's old value has no meaning as a capacity, so it is cleared first: a leftover 12
    // becomes 0 before the library sees it.
    if (!out)
        *count = 0;
    gliTracksDefinitionLibrary::getTrackDefinitionsForEngineObject(engineObject, out, *count);
}

void gcoGameInterface::listGameObjectTrackDefinitions(gcoGameObject* object, uint32_t* count,
                                                      Zendel::zdiSCinTrackDefinition* out)
{
    if (!count)
        return;
    if (!out)
        *count = 0;
    // The library takes the object as a bound-object value, so the pointer is passed as its bits.
    // Counting works as for engine objects.
    gliTracksDefinitionLibrary::getTrackDefinitionsForGameObject(reinterpret_cast<gciBoundObject>(object), out, *count);
}

// The host names the record of the cutscene resource; setting the record's
// name to its own lets the host refresh what shows the name.
void gcoGameInterface::bindCutsceneHostObject(gcoGameObject* cutscene, uintptr_t hostValue)
{
    gciCutscene* model = gcoInstanceAs<gciCutscene>(cutscene);
    if (!model)
        return;
    // The record has to be set before it is fetched, so that the rename below reaches the new one.
    model->setHostRecord(hostValue);
    if (Zendel::zdiCutsceneRecord* record = model->getHostRecord())
        record->setName(record->getName());
}

void gcoGameInterface::getCutsceneHostHandle(uint32_t* out, gcoGameObject* cutscene)
{
    if (!out)
        return;
    const gciCutscene* model = gcoInstanceAs<gciCutscene>(cutscene);
    // A wrong object and a cutscene without a record both end as identifier 0.
    Zendel::zdiCutsceneRecord* record = model ? model->getHostRecord() : nullptr;
    *out = record ? record->getIdentifier() : 0;
}

void gcoGameInterface::createCutscene(gcoGameObject** out, uintptr_t hostValue)
{
    if (!out)
        return;
    // Starts as null, so the caller reads null if the builder makes nothing.
    gciCutscene* made = nullptr;
    gciCutsceneBuilderHelper::createCutscene(made, hostValue);
    *out = made;
}

void gcoGameInterface::getPlayerCutscene(gcoGameObject** out, gcoGameObject* player)
{
    // Writes null for a wrong object or a player without a cutscene, so the caller's old pointer
    // does not survive.
    if (out)
        *out = cutsceneOf(player);
}

// Finds the player behind an engine object and loads the cutscene into it. The output is cleared
// first and set only after the load call, so null means that one of the links was missing: the
// scene service, the engine object, a player on it, or a real cutscene.
void gcoGameInterface::bindCutsceneToEngineObject(gcoGameObject** out, Zendel::zdiHandle engineObject,
                                                  gcoGameObject* cutscene)
{
    if (!out)
        return;
    *out = nullptr;
    Zendel::zdiSceneService* scene = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService);
    // A zero handle is not looked up at all.
    Zendel::zdiEngineObject* object = scene && engineObject ? scene->getObjectLink(engineObject) : nullptr;
    gciGAcCutscenePlayer* player = object ? asPlayer(object->getGameObject()) : nullptr;
    gciCutscene* model = gcoInstanceAs<gciCutscene>(cutscene);
    if (!player || !model)
        return;
    // Loaded with default play settings; the caller has no way to pass its own here.
    player->loadCutscene(model, gciCutscenePlaySettings());
    *out = player;
}

void gcoGameInterface::completeCutsceneActors(gcoGameObject* player)
{
    gciGAcCutscenePlayer* cutscenePlayer = asPlayer(player);
    if (!cutscenePlayer)
        return;
    // The player is set up first, then its camera is put under the cutscene's control without
    // naming a camera. The mode goes through the virtual operation, so a derived interface's
    // override applies here too.
    gciCutscenePlayerHelper::setUpPlayer(cutscenePlayer);
    setCutsceneCameraMode(player, gciGAcCutscenePlayer::CAMERA_CONTROL_CUTSCENE, nullptr);
}

// 3 while the editor previews, else 0 playing, 1 paused, 2 any other state.
int32_t gcoGameInterface::getCutscenePlayState(gcoGameObject* player)
{
    // A wrong object gives 0, the same number as a playing cutscene, so the caller should know it
    // holds a player before trusting a 0.
    const gciGAcCutscenePlayer* cutscenePlayer = asPlayer(player);
    if (!cutscenePlayer)
        return 0;
    // Preview is tested before the state, so a previewing player reports 3 even while it is
    // playing or paused.
    if (cutscenePlayer->isEditorPreview())
        return 3;
    switch (cutscenePlayer->getState())
    {
    case gciGAcCutscenePlayer::PLAYING:
        return 0;
    case gciGAcCutscenePlayer::PAUSED:
        return 1;
    default:
        return 2;
    }
}

// 0 play looping, 1 pause, 2 end without loop, 3 preview, 4 leave the
// preview, 5 stop (jump to the end).
void gcoGameInterface::setCutscenePlayMode(gcoGameObject* player, int32_t mode)
{
    gciGAcCutscenePlayer* cutscenePlayer = asPlayer(player);
    // Out-of-range modes must be refused before the next step, which would otherwise clear the
    // preview flag for them.
    if (!cutscenePlayer || mode < 0 || mode > 5)
        return;
    // Runs for each valid mode, so any mode but 3 also ends a preview. For mode 4 this is the
    // whole effect, and the switch has no case for it.
    cutscenePlayer->setEditorPreview(mode == 3);
    switch (mode)
    {
    case 0:
        // The loop flag is set before play starts. Mode 3 also plays but leaves the flag as it
        // was.
        cutscenePlayer->setLoop(true);
        cutscenePlayer->play();
        break;
    case 1:
        cutscenePlayer->pause();
        break;
    case 2:
        // Looping is turned off before the end is reached, so that the end is handled with the
        // loop already off.
        cutscenePlayer->setLoop(false);
        cutscenePlayer->reachEnd();
        break;
    case 3:
        cutscenePlayer->play();
        break;
    case 5:
        cutscenePlayer->requestStop();
        break;
    default:
        break;
    }
}

void gcoGameInterface::getCutsceneCameraInfo(gcoGameObject* player, int32_t* mode, const char** cameraName)
{
    gciGAcCutscenePlayer* cutscenePlayer = asPlayer(player);
    if (!cutscenePlayer)
        return;
    if (mode)
        *mode = cutscenePlayer->getCameraControlMode();
    // The name is written only if there is a view camera object. Otherwise the caller's variable
    // keeps its value, so it should be initialised before the call.
    if (cameraName && cutscenePlayer->getViewCameraObject())
        *cameraName = cutscenePlayer->getViewCameraName();
}

void gcoGameInterface::setCutsceneCameraMode(gcoGameObject* player, int32_t mode, const char* cameraName)
{
    if (gciGAcCutscenePlayer* cutscenePlayer = asPlayer(player))
        cutscenePlayer->setCameraControlMode(mode, cameraName);
}

// The cutscene's own start time, stored in the model. The player's editor times further down are
// separate values.
float gcoGameInterface::getCutsceneStartTime(gcoGameObject* player)
{
    const gciCutscene* cutscene = cutsceneOf(player);
    return cutscene ? cutscene->getGlobalStartTime() : 0.0f;
}

void gcoGameInterface::setCutsceneStartTime(gcoGameObject* player, float time)
{
    // The new time is not compared with the end time here.
    if (gciCutscene* cutscene = cutsceneOf(player))
        cutscene->setGlobalStartTime(time);
}

float gcoGameInterface::getCutsceneEndTime(gcoGameObject* player)
{
    const gciCutscene* cutscene = cutsceneOf(player);
    return cutscene ? cutscene->getGlobalEndTime() : 0.0f;
}

void gcoGameInterface::setCutsceneEndTime(gcoGameObject* player, float time)
{
    if (gciCutscene* cutscene = cutsceneOf(player))
        cutscene->setGlobalEndTime(time);
}

float gcoGameInterface::getPlayerStartTime(gcoGameObject* player)
{
    const gciGAcCutscenePlayer* cutscenePlayer = asPlayer(player);
    return cutscenePlayer ? cutscenePlayer->getEditorStartTime() : 0.0f;
}

void gcoGameInterface::setPlayerStartTime(gcoGameObject* player, float time)
{
    // The player takes both times together, so the end is read back and passed unchanged. With
    // times 1.0 and 8.0, setting the start to 2.0 passes 2.0 and 8.0.
    if (gciGAcCutscenePlayer* cutscenePlayer = asPlayer(player))
        cutscenePlayer->setEditorTimes(time, cutscenePlayer->getEditorEndTime());
}

float gcoGameInterface::getPlayerEndTime(gcoGameObject* player)
{
    const gciGAcCutscenePlayer* cutscenePlayer = asPlayer(player);
    return cutscenePlayer ? cutscenePlayer->getEditorEndTime() : 0.0f;
}

void gcoGameInterface::setPlayerEndTime(gcoGameObject* player, float time)
{
    // The mirror case: the present start is kept and only the end is replaced.
    if (gciGAcCutscenePlayer* cutscenePlayer = asPlayer(player))
        cutscenePlayer->setEditorTimes(cutscenePlayer->getEditorStartTime(), time);
}

float gcoGameInterface::getPlayerCurrentTime(gcoGameObject* player)
{
    const gciGAcCutscenePlayer* cutscenePlayer = asPlayer(player);
    return cutscenePlayer ? cutscenePlayer->getCurrentTime() : 0.0f;
}

void gcoGameInterface::setPlayerCurrentTime(gcoGameObject* player, float time)
{
    if (gciGAcCutscenePlayer* cutscenePlayer = asPlayer(player))
        cutscenePlayer->setCurrentTime(time);
}

// The editor finds the new camera in the cutscene's list; nothing is handed back.
void gcoGameInterface::addCutCamera(gcoGameObject** out, gcoGameObject* player)
{
    // A wrong player leaves the output untouched; with a right one it becomes null even though a
    // camera is added.
    gciGAcCutscenePlayer* cutscenePlayer = asPlayer(player);
    if (!cutscenePlayer)
        return;
    if (out)
        *out = nullptr;
    gciCutscenePlayerHelper::addCameraToPlayer(cutscenePlayer, true);
}

void gcoGameInterface::addAnimatedObject(gcoGameObject** out, gcoGameObject* player, Zendel::zdiHandle engineObject)
{
    gciGAcCutscenePlayer* cutscenePlayer = asPlayer(player);
    // Without a place for the result nothing is added, so the caller cannot leave out the output
    // to add an object silently.
    if (!out || !cutscenePlayer)
        return;
    gciAnimatedObj* object = gciCutsceneBuilderHelper::addAnimatedObjectFor(cutscenePlayer->getCutscene(),
                                                                            cutscenePlayer->getWorld(), engineObject);
    // The player is refreshed after the model has changed, so that it takes in the new object.
    // This also happens when the builder returned null.
    gciCutscenePlayerHelper::refreshPlayer(cutscenePlayer);
    *out = object;
}

// Puts an animated object that the editor still holds back into the player's cutscene. The output
// is what the builder returns, which the caller should use from then on in place of the pointer it
// passed.
void gcoGameInterface::addExistingAnimatedObject(gcoGameObject** out, gcoGameObject* player, gcoGameObject* object)
{
    gciGAcCutscenePlayer* cutscenePlayer = asPlayer(player);
    gciAnimatedObj* animated = asAnimatedObject(object);
    if (!out || !cutscenePlayer || !animated)
        return;
    gciAnimatedObj* back = gciCutsceneBuilderHelper::reinsertAnimatedObject(cutscenePlayer->getCutscene(), animated);
    gciCutscenePlayerHelper::refreshPlayer(cutscenePlayer);
    *out = back;
}

void gcoGameInterface::removeAnimatedObject(gcoGameObject* player, gcoGameObject* object)
{
    gciGAcCutscenePlayer* cutscenePlayer = asPlayer(player);
    gciAnimatedObj* animated = asAnimatedObject(object);
    // Goes through the player helper and not straight to the builder, since the player is involved
    // as well as the model.
    if (cutscenePlayer && animated)
        gciCutscenePlayerHelper::removeAnimatedObjectFromPlayer(cutscenePlayer, animated);
}

void gcoGameInterface::listAnimatedObjects(gcoGameObject* player, int32_t* count, gcoGameObject** objects)
{
    // A null cutscene is passed on as it is; copyAnimatedObjects receives it together with the
    // caller's count and array.
    gciCutMiscHelper::copyAnimatedObjects(cutsceneOf(player), count, objects);
}

void gcoGameInterface::getAnimatedObjectBinding(gcoGameObject* player, gcoGameObject* object, uintptr_t* boundObject,
                                                int32_t* handleType)
{
    const gciGAcCutscenePlayer* cutscenePlayer = asPlayer(player);
    const gciAnimatedObj* animated = asAnimatedObject(object);
    if (!cutscenePlayer || !animated)
        return;
    // The object's ResCutObjID is the key for both lookups in the player. Each output is optional
    // and is filled on its own.
    if (boundObject)
        *boundObject = cutscenePlayer->getBoundObject(animated->ResCutObjID);
    if (handleType)
        *handleType = cutscenePlayer->getHandleType(animated->ResCutObjID);
}

const char* gcoGameInterface::getAnimatedObjectName(gcoGameObject* player, gcoGameObject* object)
{
    gciGAcCutscenePlayer* cutscenePlayer = asPlayer(player);
    const gciAnimatedObj* animated = asAnimatedObject(object);
    // The name is worked out against a player, so the same animated object needs the player it is
    // shown in. Null means that one of the two was of the wrong class.
    return cutscenePlayer && animated ? animated->getDisplayName(cutscenePlayer) : nullptr;
}

void gcoGameInterface::getCutsceneMaster(gcoGameObject** out, gcoGameObject* cutscene)
{
    // Takes the cutscene itself, not a player.
    if (out)
        *out = gciCutsceneBuilderHelper::findCutMaster(gcoInstanceAs<gciCutscene>(cutscene));
}

bool gcoGameInterface::isNotCutMasterObject(gcoGameObject* player, gcoGameObject* object)
{
    const gciCutscene* cutscene = cutsceneOf(player);
    const gciAnimatedObj* animated = asAnimatedObject(object);
    // False also comes back for a wrong player or object, so it does not prove that the object is
    // the cut master.
    return cutscene && animated && gciCutMiscHelper::isNotCutMaster(cutscene, animated);
}

void gcoGameInterface::listCutsceneCameraNames(gcoGameObject* player, int32_t* count, const char** names)
{
    const gciGAcCutscenePlayer* cutscenePlayer = asPlayer(player);
    if (cutscenePlayer && count)
        gciCutscenePlayerHelper::getCameraNames(cutscenePlayer, *count, names);
}

// Makes a track for one animated object from a definition record of the kind the listing
// operations return. All four pointers are needed; the definition is handed on by reference, so it
// must be checked before that.
void gcoGameInterface::addTrackInterpolation(gcoGameObject** out, gcoGameObject* player, gcoGameObject* object,
                                             const Zendel::zdiSCinTrackDefinition* definition)
{
    gciGAcCutscenePlayer* cutscenePlayer = asPlayer(player);
    gciAnimatedObj* animated = asAnimatedObject(object);
    if (!out || !cutscenePlayer || !animated || !definition)
        return;
    gciTrack* track = gciCutsceneBuilderHelper::createTrackFromDefinition(
        cutscenePlayer->getCutscene(), cutscenePlayer->getWorld(), animated, *definition);
    // Without this the player would still be set up for the cutscene as it was before the track.
    gciCutscenePlayerHelper::refreshPlayer(cutscenePlayer);
    *out = track;
}

void gcoGameInterface::addExistingTrack(gcoGameObject** out, gcoGameObject* player, gcoGameObject* track)
{
    gciCutscene* cutscene = cutsceneOf(player);
    gciTrack* edited = asTrack(track);
    // Only the cutscene is changed; unlike adding a track from a definition, no refresh follows
    // here, so a caller that needs one asks for it. A missing output pointer means that nothing is
    // inserted.
    if (out && cutscene && edited)
        *out = gciCutsceneBuilderHelper::reinsertTrack(cutscene, edited);
}

void gcoGameInterface::removeTrack(gcoGameObject* player, gcoGameObject* track)
{
    gciCutscene* cutscene = cutsceneOf(player);
    gciTrack* edited = asTrack(track);
    // The track is removed from the model alone, again without a refresh.
    if (cutscene && edited)
        gciCutsceneBuilderHelper::removeTrack(cutscene, edited);
}

void gcoGameInterface::listAnimatedObjectTracks(gcoGameObject* object, int32_t* count, gcoGameObject** tracks)
{
    gciCutMiscHelper::copyTracks(asAnimatedObject(object), count, tracks);
}

void gcoGameInterface::findAnimatedObjectTracks(gcoGameObject* player, gcoGameObject* object,
                                                const Zendel::zdiSCinTrackDefinition* definition, int32_t* count,
                                                gcoGameObject** tracks)
{
    const gciCutscene* cutscene = cutsceneOf(player);
    const gciAnimatedObj* animated = asAnimatedObject(object);
    // The count and the array are passed on unchecked; on a wrong input neither is written, so the
    // caller should set the count beforehand.
    if (cutscene && animated && definition)
        gciCutMiscHelper::findTracksOfDefinition(cutscene, animated, definition, count, tracks);
}

// Reports the animated object that owns a track and, for a track with a handle, what that handle
// is bound to. The results are collected in locals first, so a failure in the helper leaves the
// caller's variables as they were.
void gcoGameInterface::getTrackBinding(gcoGameObject* player, gcoGameObject* track, gcoGameObject** object,
                                       uintptr_t* parentObject, uintptr_t* boundObject, int32_t* parentType)
{
    const gciGAcCutscenePlayer* cutscenePlayer = asPlayer(player);
    const gciTrack* edited = asTrack(track);
    if (!cutscenePlayer || !edited)
        return;
    gciAnimatedObj* owner = nullptr;
    gciBoundObject parent = 0;
    gciBoundObject bound = 0;
    int32_t type = 0;
    if (!gciCutscenePlayerHelper::getTrackBinding(cutscenePlayer, edited, owner, parent, type, bound))
        return;
    // Written before the handle test, so a track without a handle still reports its owner while
    // the other three outputs keep their old values.
    if (object)
        *object = owner;
    // What the handle is bound to only for a track with a handle.
    const gciCutscene* cutscene = cutscenePlayer->getCutscene();
    if (!cutscene || !cutscene->getHandleInfo(edited->ResCutObjID))
        return;
    if (parentObject)
        *parentObject = parent;
    if (boundObject)
        *boundObject = bound;
    if (parentType)
        *parentType = type;
}

const char* gcoGameInterface::getTrackName(gcoGameObject* player, gcoGameObject* track)
{
    gciGAcCutscenePlayer* cutscenePlayer = asPlayer(player);
    const gciTrack* edited = asTrack(track);
    // As with animated objects, the player is needed to work out the name.
    return cutscenePlayer && edited ? edited->getDisplayName(cutscenePlayer) : nullptr;
}

// Any track: an interpolation track makes a key of its class, a general
// action track one of the class the editor names.
void gcoGameInterface::addKey(gcoGameObject** out, gcoGameObject* player, gcoGameObject* track,
                              const char* keyClassName, float time)
{
    gciGAcCutscenePlayer* cutscenePlayer = asPlayer(player);
    gciTrack* edited = asTrack(track);
    if (!out || !cutscenePlayer || !edited)
        return;
    // The class name goes to the builder unchecked, since not every track uses it.
    gciKey* key = gciCutsceneBuilderHelper::addKey(cutscenePlayer->getCutscene(), edited, keyClassName, time);
    // A new key is given its value from the player right away, which is why the player is required
    // and not just its cutscene. A null key skips this and is still reported as null.
    if (key)
        gciCutscenePlayerHelper::captureKeyValue(cutscenePlayer, edited, key);
    *out = key;
}

void gcoGameInterface::addExistingKey(gcoGameObject** out, gcoGameObject* track, gcoGameObject* key)
{
    gciTrack* edited = asTrack(track);
    gciKey* existing = asKey(key);
    // The key goes onto the track by copying, so the caller must go on with the returned key and
    // not the one it passed.
    if (out && edited && existing)
        *out = gciCutsceneBuilderHelper::copyKeyInto(edited, existing);
}

void gcoGameInterface::removeKey(gcoGameObject* key)
{
    // The key alone is enough; neither its track nor the player has to be named.
    if (gciKey* existing = asKey(key))
        gciCutsceneBuilderHelper::removeKey(existing);
}

// The key stays on its track under its own number: only the values and the
// time are the source's.
bool gcoGameInterface::copyKeyValues(gcoGameObject* key, gcoGameObject* source, float time)
{
    gciKey* target = asKey(key);
    const gciKey* from = asKey(source);
    if (!target || !from)
        return false;
    // The number is saved because the copy overwrites it. With target number 7, source number 3
    // and time 5.0, the target ends with the source's values, number 7 and time 5.0.
    const int32_t id = target->Id;
    from->copyInto(target);
    target->Id = id;
    // Set after the copy, so that the requested time wins over whatever the copy brought along.
    target->setTime(time);
    return true;
}

bool gcoGameInterface::canPlaceKey(gcoGameObject* player, gcoGameObject* track, float time)
{
    const gciCutscene* cutscene = cutsceneOf(player);
    const gciTrack* edited = asTrack(track);
    // A question only: nothing is changed, and a wrong object answers that no key can be placed.
    return cutscene && edited && gciCutMiscHelper::canAddKeyAt(cutscene, edited, time);
}

const char* gcoGameInterface::getKeyClassName(gcoGameObject* key)
{
    const gciKey* existing = asKey(key);
    return existing ? existing->getClassName() : nullptr;
}

void gcoGameInterface::listTrackKeys(gcoGameObject* track, int32_t* count, gcoGameObject** keys)
{
    gciCutMiscHelper::copyKeys(asTrack(track), count, keys);
}

// The player is needed because a key's length is worked out against it. Each output may be null
// and is then left out; on a wrong player or key none is written.
void gcoGameInterface::getKeyTiming(gcoGameObject* player, gcoGameObject* key, int32_t* kind, float* time, float* end)
{
    gciGAcCutscenePlayer* cutscenePlayer = asPlayer(player);
    const gciKey* existing = asKey(key);
    if (!cutscenePlayer || !existing)
        return;
    if (kind)
        *kind = existing->getActionKind();
    if (time)
        *time = existing->Time;
    // The end is the key's time plus its length: a key at 2.0 with length 1.5 ends at 3.5.
    if (end)
        *end = existing->Time + existing->getLength(cutscenePlayer);
}

void gcoGameInterface::captureKeyValue(gcoGameObject* player, gcoGameObject* track, gcoGameObject* key)
{
    gciGAcCutscenePlayer* cutscenePlayer = asPlayer(player);
    gciTrack* edited = asTrack(track);
    gciKey* existing = asKey(key);
    // The same capture that addKey makes for a new key, here for a key already on its track, whose
    // value is to be taken again from the player.
    if (cutscenePlayer && edited && existing)
        gciCutscenePlayerHelper::captureKeyValue(cutscenePlayer, edited, existing);
}

bool gcoGameInterface::isCutCameraObject(gcoGameObject* player, gcoGameObject* object)
{
    const gciGAcCutscenePlayer* cutscenePlayer = asPlayer(player);
    const gciAnimatedObj* animated = asAnimatedObject(object);
    // Wrong objects answer false, as an ordinary animated object would.
    return cutscenePlayer && animated && gciCutscenePlayerHelper::isCameraObject(cutscenePlayer, animated);
}

void gcoGameInterface::setAnimatedObjectName(gcoGameObject* player, gcoGameObject* object, const char* name)
{
    gciGAcCutscenePlayer* cutscenePlayer = asPlayer(player);
    gciAnimatedObj* animated = asAnimatedObject(object);
    // The work goes to the helper's rename for camera objects. A null name is refused here and
    // changes nothing.
    if (cutscenePlayer && animated && name)
        gciCutscenePlayerHelper::renameCameraObject(cutscenePlayer, animated, name);
}

void gcoGameInterface::moveAnimatedObjectInList(gcoGameObject* player, gcoGameObject* object, int32_t offset)
{
    gciCutscene* cutscene = cutsceneOf(player);
    gciAnimatedObj* animated = asAnimatedObject(object);
    // The offset is relative to the present place and is passed on without a range check, so the
    // limits of the list are the builder's concern.
    if (cutscene && animated)
        gciCutsceneBuilderHelper::moveAnimatedObject(cutscene, animated, offset);
}

void gcoGameInterface::moveTrackInList(gcoGameObject* player, gcoGameObject* track, int32_t offset)
{
    gciCutscene* cutscene = cutsceneOf(player);
    gciTrack* edited = asTrack(track);
    if (cutscene && edited)
        gciCutsceneBuilderHelper::moveTrack(cutscene, edited, offset);
}

void gcoGameInterface::destroy(uint32_t flags)
{
    // Every level that derives overrides destroy, so this ends exactly this
    // class; the qualified call says so.
    this->gcoGameInterface::~gcoGameInterface();
    // Comes after the destructor, since the storage may be gone once this returns; the flags
    // decide whether it is freed. Nothing may touch the object after this line.
    freeDestroyed(this, flags);
}
} // namespace ZendelGame
