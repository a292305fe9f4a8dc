/*
 * Edits the cutscene a player is showing and brings the player's side back in step after the
 * change. The cutscene holds handles addressed by index and the player keeps bound objects under
 * the same indices, so a removal has to touch both before the handles are bound again. For a
 * creation the builder adds the handle, binding makes the instance, and the tracks are built on
 * that instance. Other operations only look through the player's bindings, to find cameras, record
 * places for skipping or read an engine value into a key.
 */
#include "Game/GameCinematic/gciCutscenePlayerHelper.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCinematic/gciAnimatedObj.h"
#include "Game/GameCinematic/gciCutCurveEditorManager.h"
#include "Game/GameCinematic/gciCutHandleInfoHelper.h"
#include "Game/GameCinematic/gciCutscene.h"
#include "Game/GameCinematic/gciCutsceneBuilderHelper.h"
#include "Game/GameCinematic/gciGAcCutCamera.h"
#include "Game/GameCinematic/gciGAcCutscenePlayer.h"
#include "Game/GameCinematic/gciHandleInfo.h"
#include "Game/GameCinematic/gciKeyActPlaySentence.h"
#include "Game/GameCinematic/gciKeyActStartNode.h"
#include "Game/GameCinematic/gciKeyInterpBool.h"
#include "Game/GameCinematic/gciKeyInterpColor.h"
#include "Game/GameCinematic/gciKeyInterpEnum.h"
#include "Game/GameCinematic/gciKeyInterpFloat.h"
#include "Game/GameCinematic/gciKeyInterpFloat3.h"
#include "Game/GameCinematic/gciKeyInterpFloat4.h"
#include "Game/GameCinematic/gciKeyInterpInt.h"
#include "Game/GameCinematic/gciKeyInterpString.h"
#include "Game/GameCinematic/gciSkipInfo.h"
#include "Game/GameCinematic/gciTrack.h"
#include "Game/GameCore/gcoGameObjectDefinition.h"
#include "Interfaces/zdiParameterService.h"
#include "Interfaces/zdiSCinTrackDefinition.h"
#include "Interfaces/zdiSceneService.h"
#include "Interfaces/zdiZendelInterface.h"

#include <cstring>

namespace ZendelGame
{
namespace
{
// The kind of object whose default tracks a created master or camera gets.
constexpr int32_t kGameObjectTracks = 5;

Zendel::zdiSceneService* cutscenePlayerHelperSceneService()
{
    return Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService);
}

// The manager is asked for only while the host interface exists; without it captureKeyValue still
// changes the key but notifies nobody.
gciCutCurveEditorManager* cutscenePlayerHelperCurveEditor()
{
    return Zendel::zdiGetZendelInterface() ? gciCutCurveEditorManager::getInstance() : nullptr;
}

// The created master or camera gets its instance at once (the player makes
// it when it binds), then the tracks its kind adds by default.
gciAnimatedObj* addCreated(gciGAcCutscenePlayer* player, bool withTracks, bool camera)
{
    gciCutscene* cutscene = player ? player->getCutscene() : nullptr;
    if (!cutscene)
        return nullptr;
    gciAnimatedObj* object = camera ? gciCutsceneBuilderHelper::addCutCamera(cutscene, player->getWorld())
                                    : gciCutsceneBuilderHelper::addCutMaster(cutscene, player->getWorld());
    // Binding has to come between adding the object and building its tracks: createDefaultTracks
    // is given the bound object under the new ResCutObjID, which this call puts there.
    player->bindHandles();
    if (object && withTracks)
        gciCutsceneBuilderHelper::createDefaultTracks(cutscene, player->getWorld(), object,
                                                      player->getBoundObject(object->ResCutObjID), kGameObjectTracks);
    return object;
}

// Copies at most `chars` characters of the text; `out` holds chars + 1.
void copyCut(char* out, const char* text, size_t chars)
{
    // The scan stops at `chars`, so longer text is cut rather than overrun, and null text gives an
    // empty string. With chars 64, a name of 70 characters keeps its first 64 and the terminator
    // lands in out[64], hence the extra place in the buffers.
    const size_t length = text ? strnlen(text, chars) : 0;
    if (length)
        std::memcpy(out, text, length);
    out[length] = '\0';
}

// The handle of a game actor the player made for a design name.
bool isCreatedInstance(const gciCutscene& cutscene, int32_t index)
{
    const gciHandleInfo* handle = cutscene.getHandleInfo(index);
    return handle && handle->CreateInstance;
}
} // namespace

void gciCutscenePlayerHelper::refreshPlayer(gciGAcCutscenePlayer* player)
{
    if (player)
        player->bindHandles();
}

gciAnimatedObj* gciCutscenePlayerHelper::addMasterToPlayer(gciGAcCutscenePlayer* player, bool withTracks)
{
    return addCreated(player, withTracks, false);
}

gciAnimatedObj* gciCutscenePlayerHelper::addCameraToPlayer(gciGAcCutscenePlayer* player, bool withTracks)
{
    gciAnimatedObj* camera = addCreated(player, withTracks, true);
    // Default tracks may have added handles below the new camera.
    if (player)
        player->bindHandles();
    return camera;
}

void gciCutscenePlayerHelper::setUpPlayer(gciGAcCutscenePlayer* player)
{
    if (!player)
        return;
    // The master goes in before the camera, and initCameras comes last so that the new camera is
    // there to be picked. A failed creation does not stop the later steps.
    addMasterToPlayer(player, true);
    addCameraToPlayer(player, true);
    player->initCameras();
}

bool gciCutscenePlayerHelper::buildSentenceCutscene(gciGAcCutscenePlayer* player, float sentenceDuration,
                                                    int32_t cutsceneType)
{
    gciCutscene* cutscene = player ? player->getCutscene() : nullptr;
    if (!cutscene)
        return false;
    // A cutscene resource played again for the same line keeps its keys.
    if (holdsSentenceKeys(*cutscene))
        return true;
    // For a sentence of 2 seconds the end is 2 + 0.15 + 0.15 = 2.3. The sentence key then runs
    // from 0.15 to 2.15, leaving the second margin after it, while the start-node key covers 0 to
    // 2.3.
    const float end = sentenceDuration + kSentenceMargin + kSentenceMargin;
    cutscene->setGlobalEndTime(end);
    // The keys go on the master, whose play-layer keys (the camera going
    // behind the player) need it.
    gciAnimatedObj* master = addMasterToPlayer(player, true);
    if (!master)
        return false;
    const Zendel::zdiSCinTrackDefinition general; // every field zero: a general action track
    gciTrack* track =
        gciCutsceneBuilderHelper::createTrackFromDefinition(cutscene, player->getWorld(), master, general);
    if (!track)
        return false;
    // addKey picks the class by its text name, so the cast confirms the type before the duration
    // is set; without a match the building goes on.
    if (auto* start = gcoInstanceAs<gciKeyActStartNode>(
            gciCutsceneBuilderHelper::addKey(cutscene, track, "KeyActStartNode", 0.0f)))
        start->setDuration(end);
    if (auto* sentence = gcoInstanceAs<gciKeyActPlaySentence>(
            gciCutsceneBuilderHelper::addKey(cutscene, track, "KeyActPlaySentence", kSentenceMargin)))
        sentence->setDuration(sentenceDuration);
    // At 0.2 this key comes 0.05 of a second after the sentence key. Its result is not tested, so
    // the sentence is built even when no key was made.
    if (cutsceneType == 1)
        gciCutsceneBuilderHelper::addKey(cutscene, track, "KeyActCameraGoBehindPlayer", kCameraBehindTime);
    cutscene->setCutsceneType(cutsceneType);
    return true;
}

bool gciCutscenePlayerHelper::holdsSentenceKeys(const gciCutscene& cutscene)
{
    // One start-node key on any object is enough, whoever placed it, so a cutscene that got one in
    // another way also counts as built.
    for (const gciAnimatedObj* object : cutscene.getAnimatedObjects())
        if (object && object->hasKeyOfClass(&gciKeyActStartNode::s_classDefinition))
            return true;
    return false;
}

bool gciCutscenePlayerHelper::isCameraObject(const gciGAcCutscenePlayer* player, const gciAnimatedObj* animatedObject)
{
    if (!player || !animatedObject || player->getHandleType(animatedObject->ResCutObjID) != gciHandleInfo::GAME_ACTOR)
        return false;
    return gcoInstanceAs<gciGAcCutCamera>(player->getGameObjectOfHandle(animatedObject->ResCutObjID)) != nullptr;
}

// A true answer does not mean that every output was filled: for a track without a handle only
// `owner` is written and the other three keep what the caller put there. The parent is found
// through the EngineResID of the track's handle.
bool gciCutscenePlayerHelper::getTrackBinding(const gciGAcCutscenePlayer* player, const gciTrack* track,
                                              gciAnimatedObj*& owner, gciBoundObject& parentObject, int32_t& parentType,
                                              gciBoundObject& parameter)
{
    if (!player || !track)
        return false;
    owner = track->getAnimatedObject();
    const gciCutscene* cutscene = player->getCutscene();
    const gciHandleInfo* handle = cutscene ? cutscene->getHandleInfo(track->ResCutObjID) : nullptr;
    if (handle)
    {
        parameter = player->getBoundObject(track->ResCutObjID);
        parentObject = player->getBoundObject(handle->EngineResID);
        parentType = player->getHandleType(handle->EngineResID);
    }
    return true;
}

// Works in two calls: one with `names` null to learn the count, one with room for that many
// pointers. With a count of 5 and 3 cameras, names[0] to names[2] are written; the other two
// entries and the count stay as they were.
void gciCutscenePlayerHelper::getCameraNames(const gciGAcCutscenePlayer* player, int32_t& count, const char** names)
{
    if (!player)
    {
        count = 0;
        return;
    }
    if (!names)
    {
        count = player->getCameraCount();
        return;
    }
    const gciCutscene* cutscene = player->getCutscene();
    for (int32_t i = 0; i < count && i < player->getCameraCount(); ++i)
    {
        const gciAnimatedObj* camera = player->getCameraEntry(i);
        const gciHandleInfo* handle = camera && cutscene ? cutscene->getHandleInfo(camera->ResCutObjID) : nullptr;
        // The pointer comes from the handle's own string and is not a copy, so it must not be kept
        // past a rename or removal of the camera.
        names[i] = handle ? handle->Str1.c_str() : nullptr;
    }
}

void gciCutscenePlayerHelper::rebuildSkipInfos(gciGAcCutscenePlayer* player)
{
    gciCutscene* cutscene = player ? player->getCutscene() : nullptr;
    if (!cutscene)
        return;
    for (gciAnimatedObj* object : cutscene->getAnimatedObjects())
    {
        if (!object)
            continue;
        // Only objects that a key moves by itself need to be put in place
        // when the cutscene is skipped.
        const bool needed = object->isLocked();
        // The old record goes before the tests that can pass over the object, so an object whose
        // engine object is not found ends with no record rather than an outdated one.
        object->setSkipInfo(nullptr);
        if (!needed)
            continue;
        const gciBoundObject engine =
            gciCutHandleInfoHelper::resolveToEngineObject(*cutscene, object->ResCutObjID, player->getBoundObjects());
        if (!engine)
            continue;
        auto* skip = static_cast<gciSkipInfo*>(gciSkipInfo::create());
        if (!skip)
            continue;
        // The record is handed to the object only once it has been filled; otherwise nothing else
        // refers to it, so it is destroyed here.
        if (skip->createFromObject(static_cast<Zendel::zdiHandle>(engine)))
            object->setSkipInfo(skip);
        else
            skip->destroy(gcoGameObject::kDestroyFree);
    }
}

void gciCutscenePlayerHelper::removeMarkedHandles(gciGAcCutscenePlayer* player)
{
    gciCutscene* cutscene = player ? player->getCutscene() : nullptr;
    if (!cutscene)
        return;
    // The marks have to reach the handles below before the loop, which tests nothing but each
    // handle's own ToDestroy.
    gciCutHandleInfoHelper::propagateToDestroy(*cutscene);
    // Going down from the last index keeps the indices still to be visited valid while entries are
    // taken out: with 2 and 4 marked, removing 4 first leaves 2 where it was, whereas removing 2
    // first would move 4 to 3.
    for (int32_t i = cutscene->getHandleCount() - 1; i >= 0; --i)
    {
        const gciHandleInfo* handle = cutscene->getHandleInfo(i);
        if (!handle || !handle->ToDestroy)
            continue;
        player->removeBoundEntry(i);
        gciCutHandleInfoHelper::removeHandleInfo(*cutscene, i, -1);
    }
    player->bindHandles();
}

// Takes one index out of both the player and the cutscene. It neither spreads destroy marks nor
// binds again; both are left to the caller.
void gciCutscenePlayerHelper::removeResolvedHandle(gciGAcCutscenePlayer* player, int32_t index)
{
    gciCutscene* cutscene = player ? player->getCutscene() : nullptr;
    if (!cutscene || !cutscene->getHandleInfo(index))
        return;
    player->removeBoundEntry(index);
    gciCutHandleInfoHelper::removeHandleInfo(*cutscene, index, -1);
}

void gciCutscenePlayerHelper::removeAnimatedObjectFromPlayer(gciGAcCutscenePlayer* player,
                                                             gciAnimatedObj* animatedObject)
{
    if (!player)
        return;
    // Binding first brings the player's entries up to date, because the actor and engine object
    // looked up below are read from them.
    player->bindHandles();
    gciCutscene* cutscene = player->getCutscene();
    if (!cutscene || !animatedObject)
        return;
    const int32_t index = animatedObject->ResCutObjID;
    const gciHandleInfo* handle = cutscene->getHandleInfo(index);
    if (handle && handle->EngineResID != -1)
    {
        auto* actor = gcoInstanceAs<gcoGameActor>(player->getGameObjectOfHandle(index));
        if (gcoInstanceAs<gciGAcCutCamera>(actor))
        {
            actor->setEnabled(false);
            player->removeCameraEntry(animatedObject);
        }
        if (isCreatedInstance(*cutscene, index))
        {
            player->removeInstanceName(animatedObject->getDisplayName(player));
            // Read before the entries are cleared, because forgetCreatedObject needs the engine
            // object and the lookup would no longer find it.
            const auto engine = static_cast<Zendel::zdiHandle>(player->getBoundObject(handle->EngineResID));
            player->clearBoundEntry(index);
            if (actor)
            {
                // The engine object goes with the actor; the player holds
                // neither any more.
                player->forgetCreatedObject(engine);
                player->clearBoundEntry(handle->EngineResID);
                actor->despawn();
            }
        }
    }
    // The object leaves the cutscene only now, since the steps above still read its handle and
    // display name. Marks are then spread and the handles bound for what remains.
    gciCutsceneBuilderHelper::removeAnimatedObject(cutscene, animatedObject);
    gciCutHandleInfoHelper::propagateToDestroy(*cutscene);
    player->bindHandles();
}

void gciCutscenePlayerHelper::captureKeyValue(gciGAcCutscenePlayer* player, gciTrack* track, gciKey* key)
{
    const gciCutscene* cutscene = player ? player->getCutscene() : nullptr;
    if (!cutscene || !track || !key || track->ResCutObjID == -1 || !cutscene->getHandleInfo(track->ResCutObjID))
        return;
    Zendel::zdiEngineId object = 0;
    Zendel::zdiParameterService* service = nullptr;
    Zendel::zdiParameterId id = 0;
    if (!gciKeyInterpolation::resolvePropertyTarget(player, track->ResCutObjID, object, service, id))
        return;
    // The engine's parameter type decides which key class is expected. A key of another class
    // keeps its value, yet the break still leads to the curve editor's notification; only a type
    // without a case returns before it.
    switch (service->getParameterType(object, id))
    {
    case Zendel::PARAMETER_STRING:
    {
        char text[kCapturedTextSize] = {};
        if (auto* typed = gcoInstanceAs<gciKeyInterpString>(key))
            if (service->getStringById(object, id, text, kCapturedTextSize))
                typed->Value = text;
        break;
    }
    case Zendel::PARAMETER_INT:
        if (auto* typed = gcoInstanceAs<gciKeyInterpInt>(key))
            service->getIntById(object, id, &typed->Value);
        break;
    case Zendel::PARAMETER_FLOAT:
        if (auto* typed = gcoInstanceAs<gciKeyInterpFloat>(key))
            service->getFloatById(object, id, &typed->Value);
        break;
    case Zendel::PARAMETER_VEC3:
    {
        // Read into a local first: the key changes only after the read has succeeded and
        // fromMasterSpace has brought the point into the master's frame.
        float value[3] = {};
        auto* typed = gcoInstanceAs<gciKeyInterpFloat3>(key);
        if (typed && service->getVec3ById(object, id, value))
        {
            CommonCore::zdVec3 point(value[0], value[1], value[2]);
            gciKeyInterpolation::fromMasterSpace(player, key, point);
            typed->Value = point;
        }
        break;
    }
    case Zendel::PARAMETER_VEC4:
        if (auto* typed = gcoInstanceAs<gciKeyInterpFloat4>(key))
            service->getVec4ById(object, id, typed->Value);
        break;
    case Zendel::PARAMETER_COLOR:
        if (auto* typed = gcoInstanceAs<gciKeyInterpColor>(key))
            service->getColorById(object, id, typed->Value);
        break;
    case Zendel::PARAMETER_BOOL:
        if (auto* typed = gcoInstanceAs<gciKeyInterpBool>(key))
            service->getBoolById(object, id, &typed->Value);
        break;
    case Zendel::PARAMETER_ENUM:
    {
        int32_t value = 0;
        auto* typed = gcoInstanceAs<gciKeyInterpEnum>(key);
        if (typed && service->getEnumById(object, id, &value))
            typed->Value = value;
        break;
    }
    default:
        return;
    }
    if (gciCutCurveEditorManager* curves = cutscenePlayerHelperCurveEditor())
        curves->onKeyChanged(nullptr, key);
}

void gciCutscenePlayerHelper::renameCameraObject(gciGAcCutscenePlayer* player, gciAnimatedObj* animatedObject,
                                                 const char* newName)
{
    gciCutscene* cutscene = player ? player->getCutscene() : nullptr;
    Zendel::zdiSceneService* scene = cutscenePlayerHelperSceneService();
    // A name the scene already knows is refused before anything changes; the later
    // findInstanceName test does the same for the player's own names.
    if (!cutscene || !animatedObject || !newName || !scene || scene->getHandleObject(player->getHandle(), newName))
        return;
    auto* camera = gcoInstanceAs<gciGAcCutCamera>(player->getGameObjectOfHandle(animatedObject->ResCutObjID));
    gciHandleInfo* handle = cutscene->getHandleInfo(animatedObject->ResCutObjID);
    // The design name stands on two handles, the camera's own and its parent's under EngineResID.
    // The old name is read from the parent and the new one is written to both.
    gciHandleInfo* parent = handle ? cutscene->getHandleInfo(handle->EngineResID) : nullptr;
    if (!camera || !parent)
        return;
    char oldName[kCameraNameChars + 1] = {};
    // A copy is needed because parent->Str1 is overwritten below while renameCameraInKeys still
    // has to be given the old name.
    copyCut(oldName, parent->Str1.c_str(), kCameraNameChars);
    const char* oldInstance = player->findInstanceName(oldName);
    if (std::strcmp(oldName, newName) == 0 || player->findInstanceName(newName) || !oldInstance)
        return;
    char instance[kInstanceNameSize] = {};
    // Copied out of the player's entry because removeInstanceName takes that entry away; the copy
    // is also the buffer createObject is given for the new instance name.
    copyCut(instance, oldInstance, kInstanceNameSize - 1);
    if (scene->createObject(newName, instance, kInstanceNameSize, player->getWorld()))
        camera->setEngineName(instance);
    player->removeInstanceName(oldName);
    handle->Str1 = newName;
    parent->Str1 = newName;
    if (player->addInstanceName(newName, instance))
        gciCutsceneBuilderHelper::renameCameraInKeys(cutscene, oldName, newName);
}

bool gciCutscenePlayerHelper::isCreatable(const gcoGameObjectDefinition* classRecord)
{
    // Either kind of factory is enough; a null record answers false.
    return classRecord && (classRecord->hasFactory() || classRecord->hasArgFactory());
}
} // namespace ZendelGame
