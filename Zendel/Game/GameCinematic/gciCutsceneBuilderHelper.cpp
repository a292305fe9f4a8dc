/*
 * Builds and edits the model of a cutscene: handle records, animated objects that refer to a
 * record by index, tracks on those objects and keys on the tracks. Each creation step makes the
 * handle first, then the object that uses its index, and then adds that object to its list; one
 * the list refuses is destroyed on the spot. Removal marks the handle, tells the curve editor,
 * detaches and then releases, and the re-insert methods walk that path backwards. The class holds
 * no data of its own: state lives in the cutscene and in the garbage and curve editor managers,
 * which may both be absent.
 */
#include "Game/GameCinematic/gciCutsceneBuilderHelper.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCinematic/gciAnimatedObj.h"
#include "Game/GameCinematic/gciCutCurveEditorManager.h"
#include "Game/GameCinematic/gciCutHandleInfoHelper.h"
#include "Game/GameCinematic/gciCutMiscHelper.h"
#include "Game/GameCinematic/gciCutscene.h"
#include "Game/GameCinematic/gciHandleInfo.h"
#include "Game/GameCinematic/gciPlayerSpares.h"
#include "Game/GameCinematic/gciKeyAction.h"
#include "Game/GameCinematic/gciKeyActCameraActive.h"
#include "Game/GameCinematic/gciKeyInterpolation.h"
#include "Game/GameCinematic/gciTrackAction.h"
#include "Game/GameCinematic/gciTrackInterpolation.h"
#include "Game/GameCore/gcoGarbageManager.h"
#include "Game/GameLibrary/gliTracksDefinitionLibrary.h"
#include "Interfaces/zdiSCinTrackDefinition.h"
#include "Interfaces/zdiSceneService.h"
#include "Interfaces/zdiZendelInterface.h"

#include <cstring>

namespace ZendelGame
{
namespace
{
constexpr const char* kCutsceneBuilderHelperSource = "GameCinematic\\gciCutsceneBuilderHelper";
// The line the track-definition array is allocated and freed with.
constexpr uint32_t kDefinitionArrayLine = 120;
// The track definitions of a class read without a block.
constexpr uint32_t kDefinitionsOnStack = 16;
// Names of created objects fit a host name of 128 characters.
constexpr uint32_t kNameSize = 129;
// Camera names compare on their first 64 characters.
constexpr size_t kCameraNameLength = 64;

// The comparison is exact and case-sensitive. A null handle or a null text matches nothing, so
// callers can pass the result of getHandleInfo without testing it.
bool hasClassName(const gciHandleInfo* handle, const char* name)
{
    return handle && handle->Str2.c_str() && std::strcmp(handle->Str2.c_str(), name) == 0;
}

// A null text and an empty one count the same.
bool cutsceneBuilderHelperIsBlank(const CommonCore::zdString& text) { return !text.c_str() || !*text.c_str(); }

// Accepts null because createDefaultTracks ends here without having tested its cutscene.
void attach(gciCutscene* cutscene)
{
    if (cutscene)
        cutscene->attachAnimatedObjects();
}

// Null without a host interface, in which case the manager is not asked for at all; each caller
// tests the result and skips the notice.
gciCutCurveEditorManager* cutsceneBuilderHelperCurveEditor()
{
    return Zendel::zdiGetZendelInterface() ? gciCutCurveEditorManager::getInstance() : nullptr;
}

// Without a garbage manager the object is destroyed right here, so a caller must be done with the
// pointer before calling this.
void release(gcoGameObject* object)
{
    if (gcoGarbageManager* garbage = gcoGarbageManager::getInstance())
        garbage->release(object);
    else if (object)
        object->destroy(gcoGameObject::kDestroyFree);
}

// Without a garbage manager there is no queue to take the object from, so nothing happens.
void reclaim(gcoGameObject* object)
{
    if (gcoGarbageManager* garbage = gcoGarbageManager::getInstance())
        garbage->reclaim(object);
}

// Clears the destroy mark of a handle and of its ancestors.
void unmark(gciCutscene& cutscene, int32_t index)
{
    // reinsertTrack passes a track's index without testing for -1, so an index that has no record
    // is skipped here.
    if (cutscene.getHandleInfo(index))
        gciCutHandleInfoHelper::setToDestroy(cutscene, index, false);
}
} // namespace

void gciCutsceneBuilderHelper::createCutscene(gciCutscene*& out, uintptr_t registration)
{
    // The old value of out is overwritten, not freed. It becomes null when creation fails, and the
    // registration is then left unused.
    out = gcoInstanceAs<gciCutscene>(gciCutscene::create());
    if (out)
        out->setHostRecord(registration);
}

gciAnimatedObj* gciCutsceneBuilderHelper::addCreatedObject(gciCutscene* cutscene, Zendel::zdiWorld* world,
                                                           const char* className)
{
    // The host's scene service supplies the name of the new object, so nothing can be added
    // without it. The world is only passed on to it.
    Zendel::zdiSceneService* scene = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService);
    if (!cutscene || !scene)
        return nullptr;
    char name[kNameSize] = {};
    // An empty name counts as a failure even when the service reports success, because both handle
    // records below are made with this name.
    if (!scene->createObject(className, name, sizeof(name), world) || !name[0])
        return nullptr;
    // One set of fields serves both records. The first describes the engine object and has no
    // parent, hence -1; the second keeps the name and the create flag and changes only what
    // differs.
    gciCutHandleInfoHelper::Fields info;
    info.handleType = gciHandleInfo::ENGINE_OBJECT;
    info.engineResId = -1;
    info.name = name;
    info.createInstance = true;
    const int32_t engine = gciCutHandleInfoHelper::addHandleInfo(*cutscene, info);
    if (engine < 0)
        return nullptr;
    // The actor record points to the engine record by index: if the engine object got index 4,
    // engineResId becomes 4, and the index returned for the actor is the one the animated object
    // uses.
    info.handleType = gciHandleInfo::GAME_ACTOR;
    info.engineResId = engine;
    info.className = className;
    const int32_t actor = gciCutHandleInfoHelper::addHandleInfo(*cutscene, info);
    if (actor < 0)
        return nullptr;
    gciAnimatedObj* object = gcoInstanceAs<gciAnimatedObj>(gciAnimatedObj::create());
    if (!object)
        return nullptr;
    // The animated object refers to the actor record and not to the engine record, since only the
    // actor carries the class name that findCutMaster and renameCameraInKeys search for.
    object->ResCutObjID = actor;
    // On false the cutscene has not taken the object, so it is still owned here and is destroyed
    // directly instead of going through the garbage manager.
    if (!cutscene->addAnimatedObject(object))
    {
        object->destroy(gcoGameObject::kDestroyFree);
        return nullptr;
    }
    return object;
}

gciAnimatedObj* gciCutsceneBuilderHelper::addCutMaster(gciCutscene* cutscene, Zendel::zdiWorld* world)
{
    return addCreatedObject(cutscene, world, "CutMaster");
}

gciAnimatedObj* gciCutsceneBuilderHelper::addCutCamera(gciCutscene* cutscene, Zendel::zdiWorld* world)
{
    return addCreatedObject(cutscene, world, "CutCamera");
}

gciAnimatedObj* gciCutsceneBuilderHelper::addMasterAndCamera(gciCutscene* cutscene, Zendel::zdiWorld* world)
{
    // The result is dropped on purpose of the return value alone: the camera is still tried when
    // no master could be made.
    addCutMaster(cutscene, world);
    return addCutCamera(cutscene, world);
}

gciAnimatedObj* gciCutsceneBuilderHelper::addAnimatedObjectFor(gciCutscene* cutscene, Zendel::zdiWorld* world,
                                                               Zendel::zdiHandle engineObject)
{
    if (!cutscene)
        return nullptr;
    // A failed index needs no test of its own, because the record looked up with it is then null
    // and the next check returns.
    const int32_t index = gciCutHandleInfoHelper::addObjectHandle(*cutscene, engineObject);
    const gciHandleInfo* handle = cutscene->getHandleInfo(index);
    // isHandleUsed keeps a handle to one animated object, so calling this twice for the same
    // engine object gives null the second time.
    if (!handle || handle->CreateInstance || cutscene->isHandleUsed(index))
        return nullptr;
    gciAnimatedObj* object = gcoInstanceAs<gciAnimatedObj>(gciAnimatedObj::create());
    if (!object)
        return nullptr;
    object->ResCutObjID = index;
    if (!cutscene->addAnimatedObject(object))
    {
        object->destroy(gcoGameObject::kDestroyFree);
        return nullptr;
    }
    // The default tracks come last because they look up the handle through the object's
    // ResCutObjID, which must be set by then. Definitions that yield no track do not undo the
    // object.
    createDefaultTracks(cutscene, world, object, static_cast<gciBoundObject>(engineObject),
                        gciHandleInfo::ENGINE_OBJECT);
    return object;
}

void gciCutsceneBuilderHelper::createDefaultTracks(gciCutscene* cutscene, Zendel::zdiWorld* world,
                                                   gciAnimatedObj* animatedObject, gciBoundObject object, int32_t kind)
{
    using Query = void (*)(gciBoundObject, Zendel::zdiSCinTrackDefinition*, uint32_t&);
    // Both library queries share one signature, so the kind only selects the function and the
    // reading below is the same for both.
    Query query = nullptr;
    if (kind == gciHandleInfo::ENGINE_OBJECT)
        query = &gliTracksDefinitionLibrary::getTrackDefinitionsForEngineObject;
    else if (kind == gciHandleInfo::GAME_ACTOR)
        query = &gliTracksDefinitionLibrary::getTrackDefinitionsForGameObject;
    if (!query)
        return;
    // The query runs twice: with a null array it only reports the count, and with an array of that
    // size it fills the records.
    uint32_t count = 0;
    query(object, nullptr, count);
    const uint32_t size = count * static_cast<uint32_t>(sizeof(Zendel::zdiSCinTrackDefinition));
    // A class's few definitions are read on the stack (a dialogue line's
    // master gets its tracks during play); more take a block.
    Zendel::zdiSCinTrackDefinition onStack[kDefinitionsOnStack];
    // Up to 16 definitions use the stack array, so 16 stay on the stack and 17 take a block.
    void* block = onStack;
    if (count > kDefinitionsOnStack)
        block =
            CommonCore::memoryAlloc(size, kCutsceneBuilderHelperSource, kDefinitionArrayLine, "Cutscene_TrackDefArray");
    // With no definitions or a failed allocation no track is made, but the cutscene is still
    // attached at the end.
    if (count && block)
    {
        // Both storages are zeroed and get their records constructed in place, so the loop below
        // need not know which one it reads. No destructors run before the block is freed, so the
        // record type must not come to need one.
        std::memset(block, 0, size);
        auto* records = ::new (block) Zendel::zdiSCinTrackDefinition[count];
        query(object, records, count);
        // Only definitions marked as default become tracks. One that gives null is passed over and
        // the rest still go ahead.
        for (uint32_t i = 0; i < count; ++i)
            if (records[i].addByDefault)
                createTrackFromDefinition(cutscene, world, animatedObject, records[i]);
        // Only an allocated block may be freed, with the same source and line it was allocated
        // with; the stack array must not reach memoryFree.
        if (block != onStack)
            CommonCore::memoryFree(block, kCutsceneBuilderHelperSource, kDefinitionArrayLine);
    }
    attach(cutscene);
}

// A property name in the record decides the path: with one, the result is a property track on a
// handle; without one, a key track that has no handle.
gciTrack* gciCutsceneBuilderHelper::createTrackFromDefinition(gciCutscene* cutscene, Zendel::zdiWorld* world,
                                                              gciAnimatedObj* animatedObject,
                                                              const Zendel::zdiSCinTrackDefinition& record)
{
    if (!cutscene || !animatedObject)
        return nullptr;
    gciTrack* track = nullptr;
    if (record.propertyName)
    {
        const gciHandleInfo* handle = cutscene->getHandleInfo(animatedObject->ResCutObjID);
        if (!handle)
            return nullptr;
        // The record's sub-object is looked up from the live object, so the handle index is
        // resolved to that object first.
        const gciBoundObject object =
            gciCutHandleInfoHelper::resolveHandleIndex(*cutscene, world, animatedObject->ResCutObjID);
        gciBoundObject subObject = 0;
        int32_t subKind = 0;
        // Gives the object that really holds the parameter and its kind. That kind, not the kind
        // of the animated object's own handle, selects the branch in createPropertyTrack.
        if (!gciCutHandleInfoHelper::resolveSubHandle(record.subObjectType, record.subObjectId, object,
                                                      handle->HandleType, subObject, subKind))
            return nullptr;
        track = createPropertyTrack(cutscene, animatedObject, subKind, subObject, record.propertyName,
                                    record.relativeTransform);
        attach(cutscene);
        return track;
    }
    // Stays null when the record is not specific, names no key class or names one that is not
    // found. createKeyTrack then makes a general action track.
    gcoGameObjectDefinition* keyClass =
        record.specific && record.keyTypeName ? gcoGameObjectDefinition::findByName(record.keyTypeName) : nullptr;
    // Counts the tracks with this exact key class. General tracks are counted too when the class
    // is null, but the limit below applies only to a specific class, so an object can have several
    // general ones.
    int32_t existing = 0;
    for (const gciTrack* present : animatedObject->getTracks())
        if (present && present->getKeyClass() == keyClass)
            ++existing;
    // A track of a specific key class is made once per object.
    if (keyClass && existing > 0)
        return nullptr;
    track = createKeyTrack(animatedObject, keyClass, record.relativeTransform);
    attach(cutscene);
    return track;
}

// Works in four steps: get a handle for the parameter, refuse one this object already uses, choose
// the key class that fits the parameter, then make and append the track. The kind tells what holds
// the parameter, while handleType tells what sort of property handle came out of it.
gciTrack* gciCutsceneBuilderHelper::createPropertyTrack(gciCutscene* cutscene, gciAnimatedObj* animatedObject,
                                                        int32_t kind, gciBoundObject object, const char* parameterName,
                                                        int32_t relative)
{
    const gciHandleInfo* owner =
        cutscene && animatedObject ? cutscene->getHandleInfo(animatedObject->ResCutObjID) : nullptr;
    if (!owner || !parameterName)
        return nullptr;
    int32_t index = -1;
    int32_t handleType = 0;
    switch (kind)
    {
    case gciHandleInfo::ENGINE_OBJECT:
    case gciHandleInfo::ENGINE_COMPONENT:
        // Engine objects and components are addressed by a live object, so an owner that is a
        // created instance is refused.
        if (owner->CreateInstance)
            return nullptr;
        index = gciCutHandleInfoHelper::addEnginePropertyHandle(*cutscene, static_cast<Zendel::zdiHandle>(object),
                                                                parameterName);
        handleType = gciHandleInfo::ENGINE_PROPERTY;
        break;
    case gciHandleInfo::GAME_ACTOR:
        // A created actor is addressed through its handle index and needs a class text on its
        // record; an actor that is not created by the cutscene is addressed through the object
        // pointer.
        if (owner->CreateInstance)
        {
            if (cutsceneBuilderHelperIsBlank(owner->Str2))
                return nullptr;
            index =
                gciCutHandleInfoHelper::addGamePropertyHandle(*cutscene, animatedObject->ResCutObjID, parameterName);
        }
        else
            index = gciCutHandleInfoHelper::addGamePropertyHandleFor(
                *cutscene, reinterpret_cast<gcoGameObject*>(object), parameterName);
        handleType = gciHandleInfo::GAME_PROPERTY;
        break;
    case gciHandleInfo::GAME_COMPONENT:
        if (owner->CreateInstance)
            return nullptr;
        index = gciCutHandleInfoHelper::addGamePropertyHandleFor(*cutscene, reinterpret_cast<gcoGameObject*>(object),
                                                                 parameterName);
        handleType = gciHandleInfo::GAME_PROPERTY;
        break;
    default:
        return nullptr;
    }
    // A negative index means no handle could be made. A handle already in use means this object
    // has a track on the parameter, and a second one would animate the same value.
    if (index < 0 || animatedObject->usesHandle(index))
        return nullptr;
    gcoGameObjectDefinition* keyClass = gciCutMiscHelper::keyClassForParameter(
        handleType, gciCutHandleInfoHelper::parameterOwnerOf(object, kind), parameterName);
    auto* track = gciPlayerSpares::makeServed<gciTrackInterpolation>(kCutsceneBuilderHelperSource, __LINE__, index,
                                                                     animatedObject, keyClass);
    if (!track)
        return nullptr;
    track->relativeToMaster = relative;
    // A refused track belongs to nobody yet, so it is destroyed here.
    if (!appendTrack(animatedObject, track))
    {
        track->destroy(gcoGameObject::kDestroyFree);
        return nullptr;
    }
    return track;
}

// The handle index -1 given to these tracks marks them as having no parameter, and addKey branches
// on it. The relative setting is used only for an interpolation track; an action track ignores it.
gciTrack* gciCutsceneBuilderHelper::createKeyTrack(gciAnimatedObj* animatedObject, gcoGameObjectDefinition* keyClass,
                                                   int32_t relative)
{
    if (!animatedObject)
        return nullptr;
    gciTrack* track = nullptr;
    // A null class must be caught by this first test, which sends it to an action track before the
    // second test looks at the class.
    if (!keyClass || gcoGameObjectDefinition::isKindOf(keyClass, &gciKeyAction::s_classDefinition))
        track = gciPlayerSpares::makeServed<gciTrackAction>(kCutsceneBuilderHelperSource, __LINE__, -1, animatedObject,
                                                            keyClass);
    else if (gcoGameObjectDefinition::isKindOf(keyClass, &gciKeyInterpolation::s_classDefinition))
    {
        auto* interpolation = gciPlayerSpares::makeServed<gciTrackInterpolation>(kCutsceneBuilderHelperSource, __LINE__,
                                                                                 -1, animatedObject, keyClass);
        if (interpolation)
            interpolation->relativeToMaster = relative;
        track = interpolation;
    }
    if (track && !appendTrack(animatedObject, track))
    {
        track->destroy(gcoGameObject::kDestroyFree);
        return nullptr;
    }
    return track;
}

gciTrack* gciCutsceneBuilderHelper::appendTrack(gciAnimatedObj* animatedObject, gciTrack* track)
{
    if (!animatedObject || !track || !animatedObject->addTrack(track))
        return nullptr;
    // The back link is set only once the list has taken the track. moveTrack, removeTrack and
    // reinsertTrack find the owner through it.
    track->setAnimatedObject(animatedObject);
    return track;
}

// Runs in three stages: make the key by one of two paths, ask the track whether it accepts it,
// then add it and tell the curve editor. Once the arguments are accepted, every way out attaches
// the animated objects again, including the failures.
gciKey* gciCutsceneBuilderHelper::addKey(gciCutscene* cutscene, gciTrack* track, const char* className, float time)
{
    if (!cutscene || !track)
        return nullptr;
    gciKey* key = nullptr;
    if (track->ResCutObjID == -1)
    {
        // The track's own key class wins; className matters only on a track that has none.
        const gcoGameObjectDefinition* keyClass = track->getKeyClass();
        if (!keyClass && className)
            keyClass = gcoGameObjectDefinition::findByName(className);
        gcoGameObject* made = keyClass ? keyClass->create() : nullptr;
        // A class found by name may not be a key class. The typed pointer is then null, so the
        // object is destroyed through the untyped one.
        key = gcoInstanceAs<gciKey>(made);
        if (!key)
        {
            if (made)
                made->destroy(gcoGameObject::kDestroyFree);
            attach(cutscene);
            return nullptr;
        }
        key->setTime(time);
        key->setTrack(track);
        key->Id = static_cast<int32_t>(track->nextKeyId());
    }
    else
    {
        // A parameter track takes its key class from the track, so className is not used here. The
        // handle kind must have a property service, or no key is made.
        const gciHandleInfo* handle = cutscene->getHandleInfo(track->ResCutObjID);
        if (!handle || !gciKeyInterpolation::getPropertyServiceForHandleType(handle->HandleType))
        {
            attach(cutscene);
            return nullptr;
        }
        key = createPropertyKey(cutscene, track, time);
    }
    // A key the track refuses is not kept (the track itself frees one
    // refused for its time).
    if (key && !track->acceptsKey(key))
    {
        key->destroy(gcoGameObject::kDestroyFree);
        key = nullptr;
    }
    // As acceptsKey has already passed, null here means the track refused the time and freed the
    // key, so key must not be touched after this line.
    gciKey* added = key ? addKeyToTrack(track, key) : nullptr;
    if (added)
        if (gciCutCurveEditorManager* curves = cutsceneBuilderHelperCurveEditor())
            curves->onKeyAdded(cutscene, added);
    attach(cutscene);
    return added;
}

// The key gets its time, track and id but is not yet in the track's list. The caller owns it until
// addKeyToTrack takes it, and must destroy it otherwise.
gciKey* gciCutsceneBuilderHelper::createPropertyKey(gciCutscene* cutscene, gciTrack* track, float time)
{
    const gciHandleInfo* handle = cutscene && track ? cutscene->getHandleInfo(track->ResCutObjID) : nullptr;
    const gcoGameObjectDefinition* keyClass = track ? track->getKeyClass() : nullptr;
    if (!handle || !gciKeyInterpolation::getPropertyServiceForHandleType(handle->HandleType) || !keyClass ||
        !keyClass->hasFactory())
        return nullptr;
    gcoGameObject* made = keyClass->create();
    gciKey* key = gcoInstanceAs<gciKey>(made);
    if (!key)
    {
        if (made)
            made->destroy(gcoGameObject::kDestroyFree);
        return nullptr;
    }
    key->setTime(time);
    key->setTrack(track);
    key->Id = static_cast<int32_t>(track->nextKeyId());
    return key;
}

gciKey* gciCutsceneBuilderHelper::addKeyToTrack(gciTrack* track, gciKey* key)
{
    // Null alone does not tell who owns the key. Calling acceptsKey first, as addKey does, settles
    // it: a null after that means the track has freed the key.
    return track && key && track->addKey(key) ? key : nullptr;
}

gciKey* gciCutsceneBuilderHelper::copyKeyInto(gciTrack* track, gciKey* key)
{
    if (!key)
        return nullptr;
    // Comes before all else so that the garbage queue cannot free a key that is back in use.
    reclaim(key);
    if (track)
    {
        // A key the track will not take goes back to the garbage manager;
        // one refused for its time the track frees. Either way the caller
        // is not handed a key that nobody holds.
        if (!track->acceptsKey(key))
        {
            release(key);
            return nullptr;
        }
        // The class was accepted above, so a refusal here is for the time and the key is already
        // freed; it must not be released again.
        if (!track->addKey(key))
            return nullptr;
    }
    // No cutscene is known here, so null is passed. The notice is also sent when no track was
    // given.
    if (gciCutCurveEditorManager* curves = cutsceneBuilderHelperCurveEditor())
        curves->onKeyAdded(nullptr, key);
    return key;
}

void gciCutsceneBuilderHelper::removeKey(gciKey* key)
{
    gciTrack* track = key ? key->getTrack() : nullptr;
    // A key that has no track, or that its track does not hold, is left alone and not released, so
    // a second removal does nothing.
    if (!track || !track->detachKey(key))
        return;
    // Told before the release, because in the game the release may free the key at once.
    if (gciCutCurveEditorManager* curves = cutsceneBuilderHelperCurveEditor())
        curves->onKeyRemoved(nullptr, key);
    release(key);
}

int32_t gciCutsceneBuilderHelper::removeAnimatedObject(gciCutscene* cutscene, gciAnimatedObj* animatedObject)
{
    if (!cutscene || cutscene->indexOfAnimatedObject(animatedObject) < 0)
        return -1;
    // The record is only marked, not taken out, so the indices held by other objects and tracks
    // stay right and reinsertAnimatedObject can clear the mark.
    if (cutscene->getHandleInfo(animatedObject->ResCutObjID))
        gciCutHandleInfoHelper::setToDestroy(*cutscene, animatedObject->ResCutObjID, true);
    // Sent while the object is still in the cutscene and alive, so the editor can still read its
    // tracks.
    if (gciCutCurveEditorManager* curves = cutsceneBuilderHelperCurveEditor())
        curves->onTracksRemoved(cutscene, animatedObject);
    // Detaching passes ownership to this method, and the release hands it on to the garbage
    // manager.
    cutscene->detachAnimatedObject(animatedObject);
    release(animatedObject);
    return 0;
}

void gciCutsceneBuilderHelper::removeTrack(gciCutscene* cutscene, gciTrack* track)
{
    if (!cutscene || !track)
        return;
    // A track without a parameter has the index -1 and thus no record to mark.
    if (cutscene->getHandleInfo(track->ResCutObjID))
        gciCutHandleInfoHelper::setToDestroy(*cutscene, track->ResCutObjID, true);
    gciAnimatedObj* owner = track->getAnimatedObject();
    if (!owner || owner->indexOfTrack(track) < 0)
        return;
    if (gciCutCurveEditorManager* curves = cutsceneBuilderHelperCurveEditor())
        curves->onTrackRemoved(cutscene, track);
    // reinsertTrack asks the track for its owner after this, so detaching must leave the track's
    // link to the animated object in place.
    owner->detachTrack(track);
    release(track);
}

gciAnimatedObj* gciCutsceneBuilderHelper::reinsertAnimatedObject(gciCutscene* cutscene, gciAnimatedObj* animatedObject)
{
    if (!cutscene || !animatedObject)
        return nullptr;
    // The object's handle and those of its tracks are all cleared, because a track whose handle
    // kept its mark would come back with a parameter due to be destroyed.
    if (animatedObject->ResCutObjID != -1)
    {
        unmark(*cutscene, animatedObject->ResCutObjID);
        for (const gciTrack* track : animatedObject->getTracks())
            if (track && track->ResCutObjID != -1)
                unmark(*cutscene, track->ResCutObjID);
    }
    reclaim(animatedObject);
    // An object that is still listed is not added twice and counts as a success.
    if (cutscene->indexOfAnimatedObject(animatedObject) < 0 && !cutscene->addAnimatedObject(animatedObject))
        return nullptr;
    return animatedObject;
}

gciTrack* gciCutsceneBuilderHelper::reinsertTrack(gciCutscene* cutscene, gciTrack* track)
{
    if (!cutscene || !track)
        return nullptr;
    unmark(*cutscene, track->ResCutObjID);
    // The track must still know its animated object; with none there is no list to return it to,
    // and it stays on the queue.
    gciAnimatedObj* owner = track->getAnimatedObject();
    if (!owner)
        return nullptr;
    reclaim(track);
    // The owner itself need not be in the cutscene; only its own track list is looked at.
    if (owner->indexOfTrack(track) < 0 && !appendTrack(owner, track))
        return nullptr;
    return track;
}

// The two entries trade places and those between them do not move. With five objects, index 1 and
// offset 10 give 11, clamped to 4, so entries 1 and 4 swap; offset -3 gives -2, clamped to 0.
void gciCutsceneBuilderHelper::moveAnimatedObject(gciCutscene* cutscene, gciAnimatedObj* animatedObject, int32_t offset)
{
    const int32_t index = cutscene ? cutscene->indexOfAnimatedObject(animatedObject) : -1;
    if (index < 0)
        return;
    const int32_t last = cutscene->getAnimatedObjects().getCount() - 1;
    int32_t other = index + offset;
    other = other < 0 ? 0 : (other > last ? last : other);
    cutscene->swapAnimatedObjects(index, other);
}

void gciCutsceneBuilderHelper::moveTrack(gciCutscene* cutscene, gciTrack* track, int32_t offset)
{
    gciAnimatedObj* owner = cutscene && track ? track->getAnimatedObject() : nullptr;
    const int32_t index = owner ? owner->indexOfTrack(track) : -1;
    if (index < 0)
        return;
    // A track found in the list means the list is not empty, so last is at least 0. With three
    // tracks, index 2 and offset -1 swap entries 2 and 1.
    const int32_t last = owner->getTracks().getCount() - 1;
    int32_t other = index + offset;
    other = other < 0 ? 0 : (other > last ? last : other);
    owner->swapTracks(index, other);
}

// Returns the first match in list order and looks only at the class name; renameCameraInKeys also
// requires the handle to be a game actor.
gciAnimatedObj* gciCutsceneBuilderHelper::findCutMaster(const gciCutscene* cutscene)
{
    if (!cutscene)
        return nullptr;
    for (gciAnimatedObj* object : cutscene->getAnimatedObjects())
        if (object && hasClassName(cutscene->getHandleInfo(object->ResCutObjID), "CutMaster"))
            return object;
    return nullptr;
}

void gciCutsceneBuilderHelper::renameCameraInKeys(gciCutscene* cutscene, const char* oldName, const char* newName)
{
    if (!cutscene || !oldName || !newName)
        return;
    gciAnimatedObj* master = nullptr;
    for (gciAnimatedObj* object : cutscene->getAnimatedObjects())
    {
        const gciHandleInfo* handle = object ? cutscene->getHandleInfo(object->ResCutObjID) : nullptr;
        if (handle && handle->HandleType == gciHandleInfo::GAME_ACTOR && hasClassName(handle, "CutMaster"))
        {
            master = object;
            break;
        }
    }
    if (!master)
        return;
    // The buffer is zeroed and one longer than the copy, so the text stays terminated even when
    // strncpy fills all 64 places. A name of 70 characters is cut to 64 and then matches only a
    // CameraID of exactly those 64.
    char oldText[kCameraNameLength + 1] = {};
    std::strncpy(oldText, oldName, kCameraNameLength);
    for (gciTrack* track : master->getTracks())
    {
        // The key class must be this very one; a track of a derived class is passed over.
        if (!track || track->getKeyClass() != &gciKeyActCameraActive::s_classDefinition)
            continue;
        for (gciKey* key : track->getKeys())
            if (gciKeyActCameraActive* camera = gcoInstanceAs<gciKeyActCameraActive>(key))
                if (camera->CameraID.c_str() && std::strcmp(camera->CameraID.c_str(), oldText) == 0)
                    camera->CameraID = newName;
        // Ends after the first camera-switch track even when none of its keys matched, so later
        // tracks of that class keep their names.
        return;
    }
}
} // namespace ZendelGame
