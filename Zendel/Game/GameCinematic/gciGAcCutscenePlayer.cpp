/*
 * Plays one cutscene for a level: binds the cutscene's handle table to scene objects, moves time
 * forward, and lets tracks and keys act on what is bound. loadCutscene links the player into its
 * cutscene's list, binds handles and sets up cameras; play, pause and requestStop mostly just set
 * m_state, and update then does the work once per frame. Most methods meet in m_boundObjects,
 * indexed like the handle table, and in m_cameras, whose entries lead back into it. Binding must
 * therefore come before anything that touches cameras or the master. Key contexts are owned here
 * until they finish or are cleared.
 */
#include "Game/GameCinematic/gciGAcCutscenePlayer.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Common/CommonCore/zdEnumDictionary.h"
#include "Game/GameCinematic/gciAnimatedObj.h"
#include "Game/GameCinematic/gciCutscene.h"
#include "Game/GameCinematic/gciGAcCutCamera.h"
#include "Game/GameCinematic/gciGacCutMaster.h"
#include "Game/GameCinematic/gciGacDialogPlayer.h"
#include "Game/GameCinematic/gciHandleInfo.h"
#include "Game/GameCinematic/gciKeyAction.h"
#include "Game/GameCinematic/gciKeyDynamicContext.h"
#include "Game/GameCinematic/gciKeySort.h"
#include "Game/GameCinematic/gciSkipInfo.h"
#include "Game/GameCinematic/gciTrack.h"
#include "Game/GameCinematic/gciTrackInterpolation.h"
#include "Game/GameCore/gcoFrameData.h"
#include "Game/GameCore/gcoGameActorManager.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Game/GameCore/gcoPropertyTable.h"
#include "Game/GameCore/gcoSynchronousLoadingProxy.h"
#include "Interfaces/zdiAnimationService.h"
#include "Interfaces/zdiCutsceneService.h"
#include "Interfaces/zdiEngineObject.h"
#include "Interfaces/zdiParameterService.h"
#include "Interfaces/zdiRenderService.h"
#include "Interfaces/zdiSceneService.h"
#include "Interfaces/zdiVideoService.h"
#include "Interfaces/zdiZendelInterface.h"

#include <cstring>

namespace ZendelGame
{
gcoGameObjectDefinition gciGAcCutscenePlayer::s_classDefinition;

const char* gciGAcCutscenePlayer::getRegisteredName() { return "CutscenePlayerBase"; }

gcoGameObject* gciGAcCutscenePlayer::createWithArg(uintptr_t handle)
{
    return createAroundHandle<gciGAcCutscenePlayer>(handle, "GameCinematic\\gciGAcCutscenePlayer.h", __LINE__);
}

// The variable exists for its initialiser, which registers the class and its factory during static
// initialisation; its value is not read, hence maybe_unused.
[[maybe_unused]] static const bool s_gAcCutscenePlayerRegistered =
    gciGAcCutscenePlayer::s_classDefinition.initWithArgFactory(
        &gcoGameActor::s_classDefinition, sizeof(gciGAcCutscenePlayer), &gciGAcCutscenePlayer::getRegisteredName,
        &gciGAcCutscenePlayer::createWithArg);

namespace
{
// Keys placed on the very end are moved this much before it, so that they
// fire before the end test stops the playback.
constexpr float kEndKeyMargin = 0.01f;
// The name buffer the scene fills with a unique name.
constexpr uint32_t kUniqueNameSize = 129;

Zendel::zdiSceneService* gAcCutscenePlayerSceneService()
{
    return Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService);
}

// strcmp must not be given a null pointer, so names pass through here before they are compared; a
// null name then compares like an empty one.
const char* gAcCutscenePlayerOrEmpty(const char* text) { return text ? text : ""; }

// The game object bound to the engine object of the handle.
gcoGameObject* gameObjectOf(Zendel::zdiHandle handle)
{
    Zendel::zdiSceneService* scene = gAcCutscenePlayerSceneService();
    // A zero handle is not looked up. A missing service, handle or link gives null, which callers
    // treat as no object.
    Zendel::zdiEngineObject* object = scene && handle ? scene->getObjectLink(handle) : nullptr;
    return object ? object->getGameObject() : nullptr;
}

// Disables the actor of the engine object and destroys the object.
void disableAndDestroy(Zendel::zdiHandle handle)
{
    Zendel::zdiSceneService* scene = gAcCutscenePlayerSceneService();
    Zendel::zdiEngineObject* object = scene && handle ? scene->getObjectLink(handle) : nullptr;
    if (!object)
        return;
    // The actor is disabled while its engine object still exists; the engine object need not carry
    // an actor at all.
    if (gcoGameActor* actor = gcoInstanceAs<gcoGameActor>(object->getGameObject()))
        actor->setEnabled(false);
    // The scene destroys by id, not by handle, so the id has to be read from the link first.
    scene->destroyObject(object->getId());
}
// As resize, but within the room the list has: no new block when it fits.
bool resizeWithinRoom(CommonCore::zdVector<gciBoundObject>& list, int32_t count)
{
    // A count beyond the capacity, or a negative one, is left to resize together with its result;
    // the loops below work strictly inside the present block.
    if (count < 0 || count > list.getCapacity())
        return list.resize(count);
    // At most one of the two loops runs. Going from 5 entries to 3 removes index 4 and then 3;
    // going from 3 to 5 appends two zeros, zero meaning that nothing is bound.
    while (list.getCount() > count)
        list.removeAt(list.getCount() - 1);
    while (list.getCount() < count)
        list.pushBack(0);
    return true;
}
} // namespace

gciGAcCutscenePlayer::gciGAcCutscenePlayer(const char* label) : gcoGameActor(label) {}

void gciGAcCutscenePlayer::setDialogPlayer(gciGacDialogPlayer* dialogPlayer)
{
    // Passing null just drops the link: nodes already lent stay in m_spareObservers until release
    // or the destructor hands them back. The emptiness test keeps a second dialogue player from
    // borrowing again.
    m_dialogPlayer = dialogPlayer;
    // A dialogue player observes the player of its line's cutscene: the node
    // is lent by the spares serving play and goes back when the player goes.
    if (dialogPlayer && m_spareObservers.isEmpty())
        gciPlayerSpares::lendActorObserverNode(m_spareObservers);
}

void gciGAcCutscenePlayer::release(bool destroying)
{
    gciPlayerSpares::keepActorObserverNodes(m_spareObservers);
    gcoGameActor::release(destroying);
}

gciGAcCutscenePlayer::~gciGAcCutscenePlayer()
{
    // The editor's mark has to be cleared while m_cutscene is still set, because unlinkCutscene
    // below resets the pointer.
    if (m_cutscene && m_editionMode == EDITION_CUTSCENE)
        m_cutscene->setEditedBy(false, 0);
    m_editionMode = EDITION_NONE;
    // The contexts are released without their stop being called; a player that should end them
    // properly goes through endPlayback beforehand.
    destroyKeyContexts();
    // The strings' room goes back to the lender one by one before the list is cleared, since
    // clearing would destroy the strings along with their buffers.
    if (m_bindingLender)
        for (InstanceName& entry : m_instanceNames)
        {
            m_bindingLender->keepNameRoom(entry.name);
            m_bindingLender->keepNameRoom(entry.uniqueName);
        }
    m_instanceNames.clear();
    m_cameras.clear();
    m_master = nullptr;
    // This list holds the cameras and masters that bindCreatedInstance made. Instances of other
    // classes are not entered there and so are not destroyed here.
    for (Zendel::zdiHandle handle : m_createdObjects)
        disableAndDestroy(handle);
    m_createdObjects.clear();
    releaseHostHandle();
    // Without this the cutscene's list of players would keep a pointer to a destroyed player.
    unlinkCutscene();
    // Last: nothing of this player reads its bindings after this.
    if (m_bindingLender)
    {
        m_boundObjects.clear();
        m_bindingLender->keepBindingRoom(m_boundObjects, m_instanceNames, m_createdObjects);
    }
    // Its label's room, when the spares lent it (the game's players), and
    // the nodes of observers that left since its release.
    gciPlayerSpares::keepActorNameRoom(m_label);
    gciPlayerSpares::keepActorObserverNodes(m_spareObservers);
}

void gciGAcCutscenePlayer::linkCutscene(gciCutscene* cutscene)
{
    // The player is itself the node of the cutscene's singly linked list, with one next pointer,
    // so it can be in one list at a time. Callers unlink first, as loadCutscene does.
    ZD_ASSERT(!m_cutscene);
    m_cutscene = cutscene;
    if (!cutscene)
        return;
    // Inserted at the head: the former first player becomes the next one. No allocation is needed.
    m_nextBoundPlayer = cutscene->m_firstPlayer;
    cutscene->m_firstPlayer = this;
}

void gciGAcCutscenePlayer::unlinkCutscene()
{
    if (!m_cutscene)
        return;
    // Walks the links rather than the players, so the head needs no special case. With A, B, C in
    // the list and B leaving, the loop stops at A's next pointer and makes it point to C.
    for (gciGAcCutscenePlayer** at = &m_cutscene->m_firstPlayer; *at; at = &(*at)->m_nextBoundPlayer)
        if (*at == this)
        {
            *at = m_nextBoundPlayer;
            break;
        }
    m_nextBoundPlayer = nullptr;
    m_cutscene = nullptr;
}

// Called when the cutscene goes away while the player stays. Everything that refers to the
// cutscene's objects, keys or handle indices is dropped here, and the link itself is cut last
// because the earlier steps still use m_cutscene.
void gciGAcCutscenePlayer::loseCutscene()
{
    if (!m_cutscene)
        return;
    // PAUSED counts as running, because a paused player still holds contexts that have to be
    // stopped and not merely released.
    const bool running = m_state == PLAYING || m_state == PAUSED || m_state == END_REACHED || m_state == STOP_REQUESTED;
    if (running)
        endPlayback();
    // A context's stop may have made new ones; none outlives its key.
    destroyKeyContexts();
    // Must run before the lists are cleared: it finds each camera's actor through m_cameras and
    // then through m_boundObjects.
    disableCamerasAndMaster();
    if (m_editionMode == EDITION_CUTSCENE)
        m_cutscene->setEditedBy(false, 0);
    m_cameras.clear();
    // These three are indices into m_cameras, which is now empty; -1 stands for no camera.
    m_activeCamera = -1;
    m_viewCamera = -1;
    m_requestedCamera = -1;
    m_boundObjects.clear();
    m_suspended = 0;
    // An edited player returns to IDLE, from which play can start it again. Outside edition
    // FINISHED is a resting state that play does not leave.
    m_state = isInEditionMode() ? IDLE : FINISHED;
    unlinkCutscene();
}

void gciGAcCutscenePlayer::setEnabled(bool enabled)
{
    gcoGameActor::setEnabled(enabled);
    // Runs for true as well as for false, so enabling the player does not bring its cameras or
    // master back on.
    disableCamerasAndMaster();
}

void gciGAcCutscenePlayer::disableCamerasAndMaster()
{
    for (gciAnimatedObj* camera : m_cameras)
    {
        if (!camera)
            continue;
        // The entry of a camera holds a game object pointer, put there by bindCreatedInstance,
        // which is what makes the cast valid. An entry of 0 becomes a null pointer and fails the
        // class test.
        if (gcoGameActor* actor =
                gcoInstanceAs<gcoGameActor>(reinterpret_cast<gcoGameObject*>(getBoundObject(camera->ResCutObjID))))
            actor->setEnabled(false);
    }
    if (m_master)
        m_master->setEnabled(false);
}

void gciGAcCutscenePlayer::activate()
{
    gcoGameActor::activate();
    if (Zendel::zdiEngineObject* object = getEngineObject())
    {
        object->setState(0);
        // Created just when absent, so activating a second time keeps the existing scene node.
        if (!object->getSceneNode())
            object->createSceneNode();
    }
}

bool gciGAcCutscenePlayer::drawDebugDetails(const float*, uint32_t*) { return true; }

void gciGAcCutscenePlayer::setCamerasEnabled(bool enabled)
{
    m_camerasEnabled = enabled ? 1 : 0;
    // The editor's view goes back to the editor's own camera.
    if (!enabled && isInEditionMode())
        if (gciGAcCutCamera* active = getActiveCameraObject())
            active->setFlag(gciGAcCutCamera::DRIVES_VIEW, false, false);
}

void gciGAcCutscenePlayer::onCinematicStart() {}

int32_t gciGAcCutscenePlayer::getGameObjectCount() const
{
    // Bound objects and dialogue speakers share one index range, bound objects first. With 5 bound
    // objects and 2 speakers the count is 7, and indices 5 and 6 are speakers 0 and 1 in
    // getGameObjectOfHandle.
    return m_boundObjects.getCount() + (m_dialogPlayer ? m_dialogPlayer->getSpeakerCount() : 0);
}

gcoGameObject* gciGAcCutscenePlayer::getGameObjectOfHandle(int32_t index) const
{
    if (index >= m_boundObjects.getCount())
        return m_dialogPlayer ? m_dialogPlayer->getSpeakerActor(index - m_boundObjects.getCount()) : nullptr;
    // After the speaker test above, this rejects negative indices.
    if (!m_boundObjects.isIndexValid(index))
        return nullptr;
    const gciBoundObject bound = m_boundObjects[index];
    // A bound value is an untyped number whose meaning comes from the handle's type: an engine
    // handle for an engine object, a pointer for a game actor. Parameter ids have no game object
    // and give null. Casting without this switch would turn a handle or an id into a wild pointer.
    switch (getHandleType(index))
    {
    case gciHandleInfo::ENGINE_OBJECT:
        return gameObjectOf(static_cast<Zendel::zdiHandle>(bound));
    case gciHandleInfo::GAME_ACTOR:
        return reinterpret_cast<gcoGameObject*>(bound);
    default:
        return nullptr;
    }
}

// --- launching and the states

void gciGAcCutscenePlayer::loadCutscene(gciCutscene* cutscene, const gciCutscenePlaySettings& settings)
{
    // Loading the same cutscene again keeps the link and the existing bindings; just the settings,
    // the times, the placement and the cameras are set anew.
    if (cutscene != m_cutscene)
    {
        // The editor's mark goes with the player to the cutscene it edits now.
        const bool editing = m_editionMode == EDITION_CUTSCENE;
        // The mark is taken from the old cutscene before the link is cut, as m_cutscene is the way
        // to reach it.
        if (editing && m_cutscene)
            m_cutscene->setEditedBy(false, 0);
        unlinkCutscene();
        linkCutscene(cutscene);
        if (editing && cutscene)
            cutscene->setEditedBy(true, getHandle());
    }
    // Stored even when the cutscene is null, so the call can unload a cutscene and still leave
    // defined settings.
    m_settings = settings;
    if (!cutscene)
        return;
    // Must precede the placement and initCameras: binding is what sets m_master and fills
    // m_cameras.
    bindHandles();
    m_editorStartTime = cutscene->GlobalStartTime;
    m_editorEndTime = cutscene->GlobalEndTime;
    m_currentTime = m_editorStartTime;
    // The master carries the placement; in a cutscene without one the requested placement has no
    // effect.
    if (settings.placement.kind != gciCutscenePlacement::NONE && m_master)
    {
        m_master->setPosition(settings.placement.getPosition());
        m_master->setRotation(settings.placement.getRotation());
        m_master->setAnchorFromActor(settings.placement.actor);
    }
    initCameras();
}

bool gciGAcCutscenePlayer::play()
{
    // A preview restarts from the beginning whatever the present state: objects are stopped,
    // contexts ended, and the next update runs startPlayback.
    if (m_editorPreview && isInEditionMode())
    {
        rewind();
        clearKeyContexts(true);
        m_state = START_REQUESTED;
        return true;
    }
    // Just PAUSED and IDLE react. For instance a FINISHED or already PLAYING player keeps its
    // state, and the call still returns true.
    if (m_state == PAUSED)
        m_state = PLAYING;
    else if (m_state == IDLE)
        m_state = START_REQUESTED;
    return true;
}

bool gciGAcCutscenePlayer::pause()
{
    // Pausing belongs to edition; in the game the request is refused. In edition the result is
    // true even when nothing was playing and the state stays as it was.
    if (!isInEditionMode())
        return false;
    if (m_state == PLAYING)
        m_state = PAUSED;
    return true;
}

void gciGAcCutscenePlayer::setEditorPreview(bool on)
{
    if (isInEditionMode())
        m_editorPreview = on ? 1 : 0;
}

bool gciGAcCutscenePlayer::requestStop()
{
    // Nothing is stopped here. The next update sees the state, jumps to the end and runs the
    // closing steps.
    m_state = STOP_REQUESTED;
    return true;
}

bool gciGAcCutscenePlayer::reachEnd()
{
    // In the game the cameras and the master go off as soon as the end is crossed; in edition they
    // stay enabled so the editor can go on using them.
    if (m_editionMode == EDITION_NONE)
        disableCamerasAndMaster();
    // Just the state changes. When advance calls this, the evaluation of the last interval still
    // follows, and the closing steps run in the next update.
    m_state = END_REACHED;
    return true;
}

void gciGAcCutscenePlayer::rewind()
{
    if (!isInEditionMode() || !m_cutscene)
        return;
    for (gciAnimatedObj* object : m_cutscene->getAnimatedObjects())
        if (object)
            object->stop(this);
    if (Zendel::zdiRenderService* render = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getRenderService))
        render->resetPostEffects();
}

void gciGAcCutscenePlayer::update(const gcoFrameData* frame, int32_t filter)
{
    if (!m_cutscene)
        return;
    // While an editor works on the same cutscene, other players of it give up their bindings and
    // stand still. This player is exempt when it is the one editing.
    if (m_editionMode != EDITION_CUTSCENE)
    {
        if (m_cutscene->editedByEditor)
        {
            // m_suspended makes the unbinding happen once, although this branch runs every frame
            // until the editor lets go.
            if (!m_suspended)
            {
                m_suspended = 1;
                unbindHandles();
            }
            m_state = PAUSED;
        }
        else if (m_suspended)
        {
            m_suspended = 0;
            bindHandles();
            // The state is set to PAUSED first because play resumes from there, giving PLAYING at
            // the time reached before. An editor preview restarts instead.
            m_state = PAUSED;
            play();
        }
    }
    if (!CommonCore::isGameMode())
        refreshEditorMarkers();
    // IDLE, PAUSED and FINISHED fall to the default and do nothing. Starting and playing return
    // from their cases; just the two ending states can reach the closing steps below the switch.
    switch (m_state)
    {
    case START_REQUESTED:
        startPlayback(frame);
        m_state = PLAYING;
        return;
    case PLAYING:
        advance(frame, filter);
        return;
    case STOP_REQUESTED:
        // Jumping before ending lets skipped keys and the objects' skip information leave the
        // scene as the end of the cutscene would.
        jumpToEnd();
        if (m_editionMode == EDITION_CUTSCENE)
        {
            m_state = IDLE;
            return;
        }
        m_state = END_REACHED;
        // Leaves the switch rather than returning, so a stop outside cutscene edition is closed in
        // this same update.
        break;
    case END_REACHED:
        break;
    default:
        return;
    }
    // The end: a video a key started does not outlive its cutscene.
    endPlayback();
    if (Zendel::zdiVideoService* video = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getVideoService))
        video->stopVideo();
    switch (m_editionMode)
    {
    case EDITION_NONE:
        // A loop goes through START_REQUESTED, so the next update restarts at GlobalStartTime and
        // captures the view settings again.
        m_state = m_settings.Loop ? START_REQUESTED : FINISHED;
        break;
    case EDITION_CUTSCENE:
        // Stops the animated objects and resets the post effects before the editor either loops or
        // rests in IDLE.
        rewind();
        m_state = m_settings.Loop ? START_REQUESTED : IDLE;
        break;
    // Dialogue edition ends here and ignores the Loop setting.
    default:
        m_state = FINISHED;
        break;
    }
}

void gciGAcCutscenePlayer::startPlayback(const gcoFrameData* frame)
{
    // Each camera starts from the engine's view settings.
    for (int32_t i = 0; i < m_cameras.getCount(); ++i)
        if (gciGAcCutCamera* camera = getCamera(i))
            camera->captureViewSettings();

    m_currentTime = m_cutscene ? m_cutscene->GlobalStartTime : 0.0f;
    // The first interval begins 1 before the start so that a key lying exactly on the start falls
    // inside it. With a start of 0 the first pass covers -1 to 0.
    m_previousTime = m_currentTime - 1.0f;
    evaluate(m_previousTime, m_currentTime, -1);
    m_previousTime = m_currentTime;
    // The second pass already covers this frame's own time. With a start of 0, a time scale of 1
    // and a duration of 0.04 it runs from 0 to 0.04, and the next advance continues from 0.04.
    m_currentTime += m_settings.timeScale * (frame ? frame->durations[0] : 0.0f);
    evaluate(m_previousTime, m_currentTime, -1);
}

void gciGAcCutscenePlayer::advance(const gcoFrameData* frame, int32_t filter)
{
    m_previousTime = m_currentTime;
    // A null frame adds no time, so the interval is then empty. The time scale multiplies the
    // duration, so 0.5 plays at half speed.
    m_currentTime += m_settings.timeScale * (frame ? frame->durations[0] : 0.0f);
    // Edition stops at the editor's own end time, which loadCutscene first sets to the cutscene's
    // end.
    const float end = m_editionMode == EDITION_NONE ? (m_cutscene ? m_cutscene->GlobalEndTime : 0.0f) : m_editorEndTime;
    // Holds in the one frame that passes the end. With an end of 10, going from 9.98 to 10.02
    // reaches it; landing exactly on 10 does not, but the next step from 10 to 10.04 does.
    if (m_previousTime <= end && end < m_currentTime)
        reachEnd();
    // Evaluated after the end test as well, so keys between the last frame and the end still get
    // their turn.
    evaluate(m_previousTime, m_currentTime, filter);
    // A camera key may have switched cameras: the editor's overlay goes
    // with the camera last asked for.
    if (isInEditionMode())
        applyDisplayMode(m_requestedCamera);
}

void gciGAcCutscenePlayer::jumpToEnd()
{
    m_previousTime = m_currentTime;
    // Time is placed exactly on the end, not past it; without a cutscene it stays where it is.
    m_currentTime = m_cutscene ? m_cutscene->GlobalEndTime : m_currentTime;
    jump(m_previousTime, m_currentTime);
}

void gciGAcCutscenePlayer::endPlayback() { clearKeyContexts(true); }

// Evaluates the current interval a second time without moving time. While m_refreshing is set,
// addKeyContext releases new contexts instead of starting them, and evaluate leaves the
// post-processors alone.
void gciGAcCutscenePlayer::refreshCameras(int32_t filter)
{
    m_refreshing = 1;
    evaluate(m_previousTime, m_currentTime, filter);
    m_refreshing = 0;
}

// Updates the animated objects first and the running contexts second, so a context that a key
// creates in this pass already receives its first update in it.
void gciGAcCutscenePlayer::evaluate(float from, float to, int32_t filter)
{
    if (m_cutscene)
    {
        const CommonCore::zdVector<gciAnimatedObj*>& objects = m_cutscene->getAnimatedObjects();
        for (int32_t i = 0; i < objects.getCount(); ++i)
            if (objects[i])
                objects[i]->update(this, from, to, filter);
    }
    // Newest first; a finished context leaves the list.
    for (int32_t i = m_keyContexts.getCount() - 1; i >= 0; --i)
    {
        // Stopping or updating a context may shorten the list. An index that now lies past its end
        // is skipped until i is back in range.
        if (i >= m_keyContexts.getCount())
            continue;
        gciKeyDynamicContext* context = m_keyContexts[i];
        // Asked with the start of the interval, not with its end.
        if (context->isFinished(this, from))
        {
            // Stopped while still complete, then taken out, then released, so the list does not
            // keep a pointer to a released context.
            context->stop(this);
            m_keyContexts.removeAt(i);
            releaseKeyContext(context);
        }
        else
            context->update(this, from, to);
    }
    // A refresh re-evaluates the frame's interval: its pass ran already, and
    // a cut must not be announced twice.
    if (!m_refreshing)
        m_postProcessors.endFrame(this);
}

// Replaces normal evaluation when time leaps. Interpolation tracks are simply sought to the new
// time, while action keys from every object are gathered and handled in order of time, so their
// effects build up as they would in playback and not object by object.
void gciGAcCutscenePlayer::jump(float from, float to)
{
    if (!m_cutscene)
        return;
    struct Collected
    {
        gciKeyAction* key;
        gciBoundObject bound;
    };
    CommonCore::zdVector<gciKey*> keys;
    // A starting size that avoids early growth; it is not a limit.
    keys.reserve(100);
    for (gciAnimatedObj* object : m_cutscene->getAnimatedObjects())
    {
        if (!object)
            continue;
        const gciBoundObject bound = object->getBound(this);
        for (gciTrack* track : object->getTracks())
        {
            if (!track)
                continue;
            if (track->isKindOf(&gciTrackInterpolation::s_classDefinition))
            {
                // An interpolation track depends on the time alone, so its keys need no individual
                // treatment.
                track->seek(this, bound, from, to);
                continue;
            }
            // Keys of other classes are left out. This filter is what makes the static_cast in the
            // loop below valid.
            for (gciKey* key : track->getKeys())
                if (gcoInstanceAs<gciKeyAction>(key))
                    keys.pushBack(key);
        }
    }
    gciKeySort::sortKeysByTime(keys);
    for (gciKey* key : keys)
    {
        gciKeyAction* action = static_cast<gciKeyAction*>(key);
        gciTrack* track = action->getTrack();
        gciAnimatedObj* owner = track ? track->getAnimatedObject() : nullptr;
        // A key without a track, or a track without an owner, is handled with 0, meaning no bound
        // object.
        const gciBoundObject bound = owner ? owner->getBound(this) : 0;
        const float length = action->getLength(this);
        // Measured against the time before the jump: true when playback had already come to the
        // key. Jumping from 4 to 10, a key at 3 counts as reached and a key at 7 does not; both
        // receive onSkip.
        const bool reached = action->Time <= from;
        action->onSkip(this, bound, reached);
        // Picks keys already reached whose span lasts to the jump's end. Jumping from 4 to 10, a
        // key at 3 with length 8 ends at 11 and qualifies; with length 5 it ends at 8 and does
        // not. The return value is not used.
        if (reached && to <= action->Time + length)
            action->canTrigger(this, bound, from, to);
    }
    // Applied after the keys, so an object's skip information has the last word over what onSkip
    // did to it.
    for (gciAnimatedObj* object : m_cutscene->getAnimatedObjects())
        if (object && object->getSkipInfo())
            object->getSkipInfo()->apply(static_cast<Zendel::zdiHandle>(object->getBound(this)));
    // The view the cutscene ends on: the camera tracks were sought to the
    // jump's end above, and the engine's view must show it at once.
    gciGAcCutCamera* active = areCamerasEnabled() ? getActiveCameraObject() : nullptr;
    if (active)
    {
        active->pushViewSettings();
        active->applyToEngineCamera(true);
    }
    m_postProcessors.endFrame(this);
}

// --- key contexts

void gciGAcCutscenePlayer::addKeyContext(gciKeyDynamicContext* context)
{
    // The player takes ownership of the context: on each path past this test it either enters the
    // list or is released, so the caller must not free it.
    if (!context)
        return;
    if (m_refreshing)
    {
        releaseKeyContext(context);
        return;
    }
    // A key has at most one context in the list, so an older one for the same key is stopped and
    // replaced. Going backwards keeps the indices still to be visited valid after a removal.
    for (int32_t i = m_keyContexts.getCount() - 1; i >= 0; --i)
    {
        gciKeyDynamicContext* old = m_keyContexts[i];
        if (old->getKey() != context->getKey())
            continue;
        old->stop(this);
        m_keyContexts.removeAt(i);
        releaseKeyContext(old);
    }
    // The capacity is 0 at first and again after clearKeyContexts has taken the list over; room is
    // then borrowed before anything is allocated.
    if (m_keyContexts.getCapacity() == 0)
        if (gciPlayerSpares* spares = getSpares())
            spares->lendContextRoom(m_keyContexts);
    // When the list cannot grow, the context is released unstarted, as nothing would be left to
    // update or stop it.
    if (!m_keyContexts.pushBack(context))
    {
        releaseKeyContext(context);
        return;
    }
    // Started once it is in the list, so that whatever start triggers can already find and remove
    // it.
    context->start(this);
}

void gciGAcCutscenePlayer::removeKeyContexts(const gciKeyAction* key, const gcoGameObjectDefinition* contextClass)
{
    for (int32_t i = m_keyContexts.getCount() - 1; i >= 0; --i)
    {
        gciKeyDynamicContext* context = m_keyContexts[i];
        // Both must match: contexts of another class made by the same key keep running.
        if (context->getKey() != key || !context->isKindOf(contextClass))
            continue;
        context->stop(this);
        m_keyContexts.removeAt(i);
        releaseKeyContext(context);
    }
}

void gciGAcCutscenePlayer::destroyKeyContexts() { clearKeyContexts(false); }

void gciGAcCutscenePlayer::clearKeyContexts(bool stopFirst)
{
    // A context's stop may add contexts: take the list over first.
    CommonCore::zdVector<gciKeyDynamicContext*> contexts(std::move(m_keyContexts));
    // A moved-from list is not relied on to be empty. Contexts that a stop adds go into this fresh
    // list and survive the call, which is why loseCutscene clears a second time.
    m_keyContexts = CommonCore::zdVector<gciKeyDynamicContext*>();
    if (stopFirst)
        for (gciKeyDynamicContext* context : contexts)
            context->stop(this);
    // Released in a loop of its own, so no stop runs after one of the other contexts has gone.
    for (gciKeyDynamicContext* context : contexts)
        releaseKeyContext(context);
    contexts.clear();
    // Just the emptied storage is handed over, for a later addKeyContext to borrow.
    if (gciPlayerSpares* spares = getSpares())
        spares->keepContextRoom(contexts);
}

void gciGAcCutscenePlayer::releaseKeyContext(gciKeyDynamicContext* context)
{
    // With spares the context is handed to them for keeping; otherwise the player frees it itself.
    // The pointer must not be used afterwards in either case.
    if (gciPlayerSpares* spares = getSpares())
        spares->keep(context);
    else
        context->destroy(kDestroyFree);
}

// --- queries

gciBoundObject gciGAcCutscenePlayer::getBoundObject(int32_t index) const
{
    // 0 stands both for an index outside the table and for an entry with nothing bound, so callers
    // need a single test.
    return m_boundObjects.isIndexValid(index) ? m_boundObjects[index] : 0;
}

int32_t gciGAcCutscenePlayer::getHandleType(int32_t index) const
{
    const gciHandleInfo* handle = m_cutscene ? m_cutscene->getHandleInfo(index) : nullptr;
    return handle ? handle->HandleType : 0;
}

int32_t gciGAcCutscenePlayer::getCutsceneType() const
{
    return m_cutscene ? m_cutscene->CutsceneType : kNoCutsceneType;
}

// An ambiance or test cutscene lets any new type run beside it. The remaining types up to TEST
// accept just an ambiance, and types past TEST accept nothing.
bool gciGAcCutscenePlayer::allowsCutsceneAlongside(int32_t newType) const
{
    if (!m_cutscene)
        return false;
    const int32_t t = m_cutscene->CutsceneType;
    if (t > gciCutscene::TEST)
        return false;
    if (t == gciCutscene::AMBIANCE || t == gciCutscene::TEST)
        return true;
    return newType == gciCutscene::AMBIANCE;
}

// Ambiance allows every dialogue type and other types up to GAME_PLAY allow just type 2. Types
// past GAME_PLAY, like a player without a cutscene, allow none.
bool gciGAcCutscenePlayer::allowsDialogAlongside(int32_t dialogType) const
{
    if (!m_cutscene)
        return false;
    const int32_t t = m_cutscene->CutsceneType;
    if (t > gciCutscene::GAME_PLAY)
        return false;
    if (t == gciCutscene::AMBIANCE)
        return true;
    return dialogType == 2;
}

bool gciGAcCutscenePlayer::matchesDialogType(int32_t dialogType) const
{
    if (!m_cutscene)
        return false;
    // Type 0 takes dialogue types 0 to 2, while types 1 and 2 take just their own number. A
    // dialogue of type 2 thus fits cutscene types 0 and 2 but not 1.
    switch (m_cutscene->CutsceneType)
    {
    case 0:
        return dialogType >= 0 && dialogType <= 2;
    case 1:
        return dialogType == 1;
    case 2:
        return dialogType == 2;
    default:
        return false;
    }
}

// --- resources and the host

void gciGAcCutscenePlayer::preloadResources()
{
    if (m_cutscene)
    {
        gcoSynchronousLoadingProxy proxy;
        m_cutscene->preload(&proxy, getHandle());
    }
    // Follows the preload, and runs even when no cutscene is linked.
    Zendel::zdiAnimationService* animation = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getAnimationService);
    if (animation && getEngineObject())
        animation->refreshObject(getEngineObject());
}

void gciGAcCutscenePlayer::releaseHostHandle()
{
    if (m_hostHandle == 0)
        return;
    if (Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface())
        host->releaseCutsceneResource(m_hostHandle);
    // Cleared even when there is no host to tell, so a second call does nothing; the destructor
    // can rely on that after an earlier release.
    m_hostHandle = 0;
}

void gciGAcCutscenePlayer::resetBindings()
{
    // Releases the contexts without stopping them; m_boundObjects itself is left as it is.
    destroyKeyContexts();
    m_cameras.clear();
    m_activeCamera = -1;
    m_master = nullptr;
}

gciGAcCutCamera* gciGAcCutscenePlayer::getCamera(int32_t index) const
{
    // The index counts cameras, not handles: the animated object found here gives the handle index
    // through ResCutObjID. The class test then gives null when the bound object is not a cut
    // camera.
    const gciAnimatedObj* object = m_cameras.isIndexValid(index) ? m_cameras[index] : nullptr;
    return object ? gcoInstanceAs<gciGAcCutCamera>(getGameObjectOfHandle(object->ResCutObjID)) : nullptr;
}

namespace
{
// Names as the engine keeps them: an instance's unique name in 64
// characters, an object's name in 63.
constexpr size_t kInstanceNameChars = 64;
constexpr size_t kObjectNameChars = 63;

// Reads no further than the two limits, so neither buffer needs a terminator within them. Lengths
// are compared first, so cam_1 and cam_12 differ as 5 and 6 characters, and memcmp stays inside
// both texts.
bool truncatedEqual(const char* a, size_t maxA, const char* b, size_t maxB)
{
    const size_t lengthA = strnlen(a, maxA);
    return lengthA == strnlen(b, maxB) && std::memcmp(a, b, lengthA) == 0;
}
} // namespace

int32_t gciGAcCutscenePlayer::findCamera(const char* name) const
{
    if (!name)
        return -1;
    // The design name gives the instance the player created for it; the
    // camera is the object bearing that instance's unique name.
    const InstanceName* instance = nullptr;
    for (const InstanceName& entry : m_instanceNames)
        if (std::strcmp(gAcCutscenePlayerOrEmpty(entry.name.c_str()), name) == 0)
        {
            instance = &entry;
            break;
        }
    if (!instance)
        return -1;
    const char* unique = gAcCutscenePlayerOrEmpty(instance->uniqueName.c_str());
    for (int32_t i = 0; i < m_cameras.getCount(); ++i)
    {
        const gciGAcCutCamera* camera = getCamera(i);
        const char* cameraName = camera ? camera->getName() : nullptr;
        if (cameraName && truncatedEqual(unique, kInstanceNameChars, cameraName, kObjectNameChars))
            return i;
    }
    return -1;
}

void gciGAcCutscenePlayer::setActiveCamera(int32_t index)
{
    // With cameras disabled and no camera control, no flag changes and just the request is
    // remembered at the end.
    if (m_camerasEnabled || m_cameraControl)
    {
        // The active camera may drive the editor's view while no other camera is being looked
        // through.
        const bool editorViewsActive = isInEditionMode() && m_viewCamera == -1;
        // The old camera loses its flags before m_activeCamera changes, since that index is how it
        // is found.
        if (gciGAcCutCamera* old = getActiveCameraObject())
        {
            old->setFlag(gciGAcCutCamera::ACTIVE, false, false);
            if (editorViewsActive)
                old->setFlag(gciGAcCutCamera::DRIVES_VIEW, false, false);
            old->setFlag(gciGAcCutCamera::PUSH_SETTINGS, false, false);
        }
        // Compared unsigned: -1 and every index past the list leave no
        // camera active and keep the last request.
        if (static_cast<uint32_t>(index) >= static_cast<uint32_t>(m_cameras.getCount()))
        {
            m_activeCamera = -1;
            return;
        }
        m_activeCamera = index;
        if (gciGAcCutCamera* camera = getActiveCameraObject())
        {
            camera->setFlag(gciGAcCutCamera::ACTIVE, true, false);
            if (m_camerasEnabled && editorViewsActive)
                camera->setFlag(gciGAcCutCamera::DRIVES_VIEW, true, false);
            // In pilot mode the active camera pushes its view settings each frame, although the
            // cameras as such are disabled.
            if (m_cameraControlMode == CAMERA_CONTROL_PILOT)
                camera->setFlag(gciGAcCutCamera::PUSH_SETTINGS, true, false);
        }
    }
    // Also reached when the block above was skipped. advance passes this index to
    // applyDisplayMode, so the overlay can follow the cuts of a cutscene whose cameras are off.
    m_requestedCamera = index;
}

void gciGAcCutscenePlayer::setViewCamera(int32_t index)
{
    // Does nothing while cameras are disabled, so callers that want a change must enable them
    // first and disable them afterwards.
    if (!m_camerasEnabled)
        return;
    if (gciGAcCutCamera* old = getViewCameraObject())
        old->setFlag(gciGAcCutCamera::DRIVES_VIEW, false, false);
    // Compared unsigned, so -1 becomes the largest value and fails too. An unknown name, for which
    // findCamera returns -1, ends here.
    if (static_cast<uint32_t>(index) >= static_cast<uint32_t>(m_cameras.getCount()))
    {
        m_viewCamera = -1;
        return;
    }
    m_viewCamera = index;
    if (gciGAcCutCamera* camera = getViewCameraObject())
    {
        // The last argument is true here, unlike in the other setFlag calls, because the view
        // changes at once and not with the next frame.
        camera->setFlag(gciGAcCutCamera::DRIVES_VIEW, true, true);
        if (isInEditionMode())
            camera->applyToEngineCamera(true);
    }
    // The active camera drives the editor's view unless another camera is
    // looked through.
    if (isInEditionMode())
        if (gciGAcCutCamera* active = getActiveCameraObject())
            active->setFlag(gciGAcCutCamera::DRIVES_VIEW, m_viewCamera == -1 || m_viewCamera == m_activeCamera, false);
}

const char* gciGAcCutscenePlayer::getViewCameraName()
{
    if (!getViewCameraObject())
        return nullptr;
    return m_cameras[m_viewCamera]->getDisplayName(this);
}

void gciGAcCutscenePlayer::setDisplayMode(int32_t mode)
{
    if (!isInEditionMode())
        return;
    m_displayMode = mode;
    // Uses the camera looked through. During playback advance applies the same mode to the camera
    // last requested.
    applyDisplayMode(m_viewCamera);
}

void gciGAcCutscenePlayer::applyDisplayMode(int32_t index)
{
    if (!isInEditionMode())
        return;
    // Both flags are cleared on every camera first, so at most one camera shows a view volume and
    // switching from one mode to the other leaves nothing behind.
    for (int32_t i = 0; i < m_cameras.getCount(); ++i)
        if (gciGAcCutCamera* camera = getCamera(i))
        {
            camera->setFlag(gciGAcCutCamera::SHOW_OVERLAY, false, false);
            camera->setFlag(gciGAcCutCamera::SHOW_DOF, false, false);
        }
    // An index of -1 gives a null camera, and then nothing is shown.
    gciGAcCutCamera* camera = m_displayMode != DISPLAY_NONE ? getCamera(index) : nullptr;
    if (camera && m_displayMode == DISPLAY_OVERLAY)
        camera->setFlag(gciGAcCutCamera::SHOW_OVERLAY, true, false);
    else if (camera && m_displayMode == DISPLAY_DOF)
        camera->setFlag(gciGAcCutCamera::SHOW_DOF, true, false);
}

void gciGAcCutscenePlayer::setCameraControlMode(int32_t mode, const char* cameraName)
{
    // Outside edition just the cutscene's own control is accepted; the other modes need an editor.
    if (!isInEditionMode() && mode != CAMERA_CONTROL_CUTSCENE)
        return;
    m_cameraControlMode = mode;
    switch (mode)
    {
    case CAMERA_CONTROL_FREE:
    case CAMERA_CONTROL_PILOT:
        // The view camera is dropped before the cameras are disabled, because setViewCamera
        // returns early once they are.
        setViewCamera(-1);
        setCamerasEnabled(false);
        // In pilot mode this keeps setActiveCamera working although the cameras are disabled; in
        // free mode it stops that as well.
        m_cameraControl = mode == CAMERA_CONTROL_PILOT ? 1 : 0;
        break;
    case CAMERA_CONTROL_CUTSCENE:
        // Enabled first, for otherwise the following setViewCamera would be ignored.
        setCamerasEnabled(true);
        setViewCamera(-1);
        m_cameraControl = 1;
        break;
    case CAMERA_CONTROL_VIEW:
        // Without a name the mode has been stored, but cameras and control stay as they were.
        if (!cameraName)
            break;
        setCamerasEnabled(true);
        setViewCamera(findCamera(cameraName));
        m_cameraControl = 1;
        break;
    default:
        break;
    }
}

void gciGAcCutscenePlayer::initCameras()
{
    if (m_cameras.isEmpty())
        return;
    const int32_t type = m_cutscene ? m_cutscene->CutsceneType : kNoCutsceneType;
    // Free-camera and ambiance cutscenes leave the view to the game, so they start with cameras
    // off and none active; the others start on camera 0.
    const bool story = type != gciCutscene::FREE_CAM && type != gciCutscene::AMBIANCE;
    // Comes before the two calls below because both consult m_camerasEnabled.
    setCamerasEnabled(story);
    setViewCamera(-1);
    setActiveCamera(story ? 0 : -1);
    m_cameraControl = story ? 1 : 0;
}

void gciGAcCutscenePlayer::refreshEditorMarkers()
{
    if (!isInEditionMode())
        return;
    // The mark is taken from every camera before one receives it, so no two cameras follow the
    // engine's free camera at the same time.
    for (int32_t i = 0; i < m_cameras.getCount(); ++i)
        if (gciGAcCutCamera* camera = getCamera(i))
            camera->setFlag(gciGAcCutCamera::FOLLOWS_VIEW, false, false);
    // PAUSED and IDLE are absent on purpose of the test: while playback runs, the tracks place the
    // camera, and following the free camera would work against them.
    const bool running =
        m_state == START_REQUESTED || m_state == PLAYING || m_state == END_REACHED || m_state == STOP_REQUESTED;
    if (running || !m_camerasEnabled)
        return;
    // The camera looked through takes precedence over the active one.
    gciGAcCutCamera* marked = m_viewCamera != -1 ? getViewCameraObject() : getActiveCameraObject();
    if (marked)
        marked->setFlag(gciGAcCutCamera::FOLLOWS_VIEW, true, false);
}

void gciGAcCutscenePlayer::forgetObject(Zendel::zdiHandle engineObject)
{
    if (!m_cutscene || engineObject == 0)
        return;
    // Works through the animated objects' own entries. Setting an entry to 0 marks it as free, so
    // a later bindHandles tries to resolve it again.
    for (gciAnimatedObj* object : m_cutscene->getAnimatedObjects())
        if (object && m_boundObjects.isIndexValid(object->ResCutObjID) &&
            m_boundObjects[object->ResCutObjID] == engineObject)
            m_boundObjects[object->ResCutObjID] = 0;
}

void gciGAcCutscenePlayer::removeBoundEntry(int32_t index)
{
    if (m_boundObjects.isIndexValid(index))
        m_boundObjects.removeAt(index);
}

bool gciGAcCutscenePlayer::removeCameraEntry(const gciAnimatedObj* object)
{
    int32_t index = -1;
    for (int32_t i = 0; i < m_cameras.getCount(); ++i)
        if (m_cameras[i] == object)
            index = i;
    if (index == -1)
        return false;
    // The flags are taken off while the camera is still in the list, as its index is needed to
    // find it.
    if (index == m_activeCamera)
    {
        setActiveCamera(-1);
        setCamerasEnabled(false);
        m_camerasEnabled = 0;
    }
    if (index == m_viewCamera)
    {
        if (gciGAcCutCamera* view = getViewCameraObject())
            view->setFlag(gciGAcCutCamera::DRIVES_VIEW, false, false);
        m_viewCamera = -1;
    }
    m_cameras.removeAt(index);
    // The later cameras moved down one place.
    if (m_activeCamera > index)
        --m_activeCamera;
    // With cameras 0 to 3, view camera 3 and camera 1 removed, the index becomes 2 and still means
    // the same camera. An index of -1 is not greater than any index and stays.
    if (m_viewCamera > index)
        --m_viewCamera;
    return true;
}

const char* gciGAcCutscenePlayer::findInstanceName(const char* name) const
{
    // The result points into the list entry, so it must not be kept across a change to the list.
    for (const InstanceName& entry : m_instanceNames)
        if (std::strcmp(gAcCutscenePlayerOrEmpty(entry.name.c_str()), gAcCutscenePlayerOrEmpty(name)) == 0)
            return gAcCutscenePlayerOrEmpty(entry.uniqueName.c_str());
    return nullptr;
}

bool gciGAcCutscenePlayer::removeInstanceName(const char* name)
{
    for (int32_t i = 0; i < m_instanceNames.getCount(); ++i)
        if (std::strcmp(gAcCutscenePlayerOrEmpty(m_instanceNames[i].name.c_str()), gAcCutscenePlayerOrEmpty(name)) == 0)
        {
            m_instanceNames.removeAt(i);
            return true;
        }
    return false;
}

bool gciGAcCutscenePlayer::addInstanceName(const char* name, const char* uniqueName)
{
    // A name may be present once: lookups return the first match, so a second entry would be
    // unreachable by findInstanceName.
    if (!name || !uniqueName || findInstanceName(name))
        return false;
    InstanceName entry;
    entry.name = name;
    entry.uniqueName = uniqueName;
    return m_instanceNames.pushBack(std::move(entry));
}

void gciGAcCutscenePlayer::setEditionMode(int32_t mode)
{
    // Remembered so that the mark is cleared just when the player leaves cutscene edition;
    // otherwise another player's mark on the same cutscene would be lost.
    const int32_t old = m_editionMode;
    m_editionMode = mode;
    if (!m_cutscene)
        return;
    if (mode == EDITION_CUTSCENE)
    {
        m_cutscene->setEditedBy(true, getHandle());
        preloadResources();
    }
    else if (old == EDITION_CUTSCENE)
        m_cutscene->setEditedBy(false, 0);
    // The camera flags depend on the mode.
    if (isInEditionMode())
        setActiveCamera(m_activeCamera);
}

// --- binding

bool gciGAcCutscenePlayer::isHandleToDestroy(int32_t index) const
{
    // Walks the parent chain; a chain longer than the table is a loop.
    const int32_t limit = m_cutscene ? m_cutscene->getHandleCount() : 0;
    for (int32_t steps = 0; steps <= limit; ++steps)
    {
        const gciHandleInfo* handle = m_cutscene ? m_cutscene->getHandleInfo(index) : nullptr;
        if (!handle)
            return false;
        // Tested at each step, so a handle is also skipped when any parent up to its engine object
        // is to be destroyed.
        if (handle->ToDestroy)
            return true;
        // An engine object is the root of its chain, so its own EngineResID is not followed.
        if (handle->HandleType == gciHandleInfo::ENGINE_OBJECT)
            return false;
        index = handle->EngineResID;
    }
    return false;
}

Zendel::zdiEngineId gciGAcCutscenePlayer::getBoundEngineId(int32_t index) const
{
    const gciBoundObject bound = getBoundObject(index);
    if (!bound)
        return 0;
    // Brings the two kinds of bound value to the engine's id, which the parameter service needs.
    // Parameters themselves have no id of this kind and give 0.
    switch (getHandleType(index))
    {
    case gciHandleInfo::ENGINE_OBJECT:
    {
        Zendel::zdiSceneService* scene = gAcCutscenePlayerSceneService();
        Zendel::zdiEngineObject* object = scene ? scene->getObjectLink(static_cast<Zendel::zdiHandle>(bound)) : nullptr;
        return object ? object->getId() : 0;
    }
    case gciHandleInfo::GAME_ACTOR:
    {
        const gcoGameActor* actor = gcoInstanceAs<gcoGameActor>(reinterpret_cast<gcoGameObject*>(bound));
        return actor ? actor->getEngineId() : 0;
    }
    default:
        return 0;
    }
}

// Finds what already exists for one handle. Child handles read their parent's entry in
// m_boundObjects, and bindHandles goes upwards from index 0, so a parent has to stand before its
// children in the table: handle 5 below handle 2 finds entry 2 filled.
gciBoundObject gciGAcCutscenePlayer::resolveHandle(int32_t index) const
{
    const gciHandleInfo* handle = m_cutscene ? m_cutscene->getHandleInfo(index) : nullptr;
    Zendel::zdiSceneService* scene = gAcCutscenePlayerSceneService();
    if (!handle || !scene)
        return 0;
    switch (handle->HandleType)
    {
    case gciHandleInfo::ENGINE_OBJECT:
    {
        Zendel::zdiEngineObject* object =
            scene->findObjectByName(getWorld(), gAcCutscenePlayerOrEmpty(handle->Str1.c_str()));
        return object ? object->getHandle() : 0;
    }
    case gciHandleInfo::SELF:
        return getBoundObject(handle->EngineResID);
    case gciHandleInfo::ENGINE_PROPERTY:
    case gciHandleInfo::GAME_PROPERTY:
    {
        // The parameter named Str1 of the parent's object (its id; ids
        // start at 1): engine parameters below an engine object, game
        // parameters below a game actor.
        const bool engine = handle->HandleType == gciHandleInfo::ENGINE_PROPERTY;
        if (getHandleType(handle->EngineResID) != (engine ? gciHandleInfo::ENGINE_OBJECT : gciHandleInfo::GAME_ACTOR))
            return 0;
        Zendel::zdiParameterService* parameters = nullptr;
        if (engine)
            parameters = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getParameterService);
        else if (Zendel::zdiCutsceneService* cutscenes =
                     Zendel::zdiHostService(&Zendel::zdiZendelInterface::getCutsceneService))
            parameters = cutscenes->getParameterService();
        const Zendel::zdiEngineId owner = getBoundEngineId(handle->EngineResID);
        // A missing service or owner gives -1, which the test below turns into 0 together with
        // every other id that is not positive.
        const Zendel::zdiParameterId id =
            parameters && owner ? parameters->findParameter(owner, gAcCutscenePlayerOrEmpty(handle->Str1.c_str())) : -1;
        return id > 0 ? static_cast<gciBoundObject>(id) : 0;
    }
    case gciHandleInfo::GAME_ACTOR:
    {
        // The game object of the parent's engine object.
        if (getHandleType(handle->EngineResID) != gciHandleInfo::ENGINE_OBJECT)
            return 0;
        gcoGameObject* object = gameObjectOf(static_cast<Zendel::zdiHandle>(getBoundObject(handle->EngineResID)));
        return reinterpret_cast<gciBoundObject>(object);
    }
    default:
        return 0;
    }
}

// Expects a linked cutscene and an index with a handle record, both checked by bindHandles. Fills
// two entries: the parent's with the engine handle and its own with the game object pointer.
void gciGAcCutscenePlayer::bindCreatedInstance(int32_t index)
{
    const gciHandleInfo* handle = m_cutscene->getHandleInfo(index);
    Zendel::zdiSceneService* scene = gAcCutscenePlayerSceneService();
    gcoGameActorManager* actors = gcoGameActorManager::getInstanceDirect();
    if (!scene || !actors)
        return;
    // An instance this player made before (a suspended player binds again)
    // is bound again rather than made a second time.
    Zendel::zdiHandle engineObject = findCreatedInstance(handle->Str1.c_str());
    gcoGameActor* actor = nullptr;
    const bool reused = engineObject != 0;
    if (reused)
    {
        Zendel::zdiEngineObject* link = scene->getObjectLink(engineObject);
        actor = link ? gcoInstanceAs<gcoGameActor>(link->getGameObject()) : nullptr;
    }
    else
    {
        // The scene fills this buffer with the name it chose, and that name, not the design name,
        // creates the game object below.
        char unique[kUniqueNameSize] = {};
        if (!scene->createObject(gAcCutscenePlayerOrEmpty(handle->Str1.c_str()), unique, kUniqueNameSize, getWorld()))
            return;
        InstanceName entry;
        if (m_bindingLender)
        {
            // The room is lent before the texts are assigned, so that they can be written into it;
            // the destructor hands it back.
            m_bindingLender->lendNameRoom(entry.name);
            m_bindingLender->lendNameRoom(entry.uniqueName);
        }
        entry.name = gAcCutscenePlayerOrEmpty(handle->Str1.c_str());
        entry.uniqueName = unique;
        m_instanceNames.pushBack(std::move(entry));
        engineObject = scene->createGameObject(getWorld(), nullptr, unique);
        actor = engineObject ? actors->createActorByName(handle->Str2.c_str(), engineObject) : nullptr;
        if (actor)
        {
            // Just a newly made actor is initialised and enabled; a reused one has been through
            // this already.
            actor->initComponents();
            actor->setEnabled(true);
        }
    }
    // The parent entry is now non-zero, so bindHandles does not look it up by name when it comes
    // to it later.
    if (m_boundObjects.isIndexValid(handle->EngineResID))
        m_boundObjects[handle->EngineResID] = engineObject;
    // Converted to the base class before it becomes a number, because readers cast it back to
    // gcoGameObject. If no actor could be made, the entry is 0.
    m_boundObjects[index] = reinterpret_cast<gciBoundObject>(static_cast<gcoGameObject*>(actor));
    const char* className = handle->Str2.c_str();
    const bool camera = std::strcmp(className, "CutCamera") == 0;
    // Cameras and masters are noted for destruction with the player. A reused instance is already
    // in the list, and a second entry would have it destroyed twice.
    if ((camera || std::strcmp(className, "CutMaster") == 0) && engineObject && !reused)
        m_createdObjects.pushBack(engineObject);
    if (camera)
    {
        for (gciAnimatedObj* object : m_cutscene->getAnimatedObjects())
            if (object && object->ResCutObjID == index)
            {
                // unbindHandles leaves m_cameras alone, so binding again meets the same objects
                // and must not add them twice.
                if (!m_cameras.contains(object))
                    m_cameras.pushBack(object);
                break;
            }
    }
    else if (std::strcmp(className, "CutMaster") == 0)
        m_master = gcoInstanceAs<gciGacCutMaster>(static_cast<gcoGameObject*>(actor));
}

void gciGAcCutscenePlayer::bindHandles()
{
    if (!m_cutscene)
        return;
    const float end = m_cutscene->GlobalEndTime;
    // Changes the keys of the cutscene itself. With an end of 10, keys at 10 or 10.005 move to
    // 9.99 while one at 10.02 stays. Repeating this on a later binding changes nothing more, as
    // 9.99 lies before the end.
    for (gciAnimatedObj* object : m_cutscene->getAnimatedObjects())
        if (object)
            for (gciTrack* track : object->getTracks())
                if (track)
                    for (gciKey* key : track->getKeys())
                        if (key && end <= key->Time && key->Time < end + kEndKeyMargin)
                            key->Time = end - kEndKeyMargin;
    const int32_t count = m_cutscene->getHandleCount();
    const int32_t old = m_boundObjects.getCount();
    if (!m_bindingLender && m_boundObjects.getCapacity() == 0)
        if (gciPlayerSpares* spares = getSpares())
        {
            spares->lendBindingRoom(m_boundObjects, m_instanceNames, m_createdObjects);
            // The lender is remembered just when it really gave room, because the destructor
            // returns room to whoever is recorded here.
            if (m_boundObjects.getCapacity() != 0)
                m_bindingLender = spares;
        }
    if (!resizeWithinRoom(m_boundObjects, count))
        return;
    // Entries that existed before keep their value; just the added ones are set to 0, the value
    // that the next loop takes as still to be bound.
    for (int32_t i = old; i < count; ++i)
        m_boundObjects[i] = 0;
    for (int32_t i = 0; i < count; ++i)
    {
        const gciHandleInfo* handle = m_cutscene->getHandleInfo(i);
        if (!handle || m_boundObjects[i] != 0 || isHandleToDestroy(i))
            continue;
        if (handle->CreateInstance)
        {
            // A handle that asks for an instance but names no class stays unbound, and is not
            // looked up as an existing object either.
            if (!handle->Str2.isEmpty())
                bindCreatedInstance(i);
            continue;
        }
        m_boundObjects[i] = resolveHandle(i);
    }
    // A second pass is needed because bindCreatedInstance also writes its parent's entry, which
    // may belong to a handle the first pass had skipped.
    for (int32_t i = 0; i < count; ++i)
        if (isHandleToDestroy(i))
            m_boundObjects[i] = 0;
}

void gciGAcCutscenePlayer::unbindHandles()
{
    // The instances stay with the player (it destroys them when it goes),
    // and so do their names, so that binding again finds them.
    destroyKeyContexts();
    m_boundObjects.clear();
}

Zendel::zdiHandle gciGAcCutscenePlayer::findCreatedInstance(const char* name) const
{
    Zendel::zdiSceneService* scene = gAcCutscenePlayerSceneService();
    if (!scene)
        return 0;
    for (const InstanceName& entry : m_instanceNames)
    {
        if (std::strcmp(gAcCutscenePlayerOrEmpty(entry.name.c_str()), gAcCutscenePlayerOrEmpty(name)) != 0)
            continue;
        Zendel::zdiEngineObject* object =
            scene->findObjectByName(getWorld(), gAcCutscenePlayerOrEmpty(entry.uniqueName.c_str()));
        const Zendel::zdiHandle handle = object ? object->getHandle() : 0;
        // The object must also be one this player made, so another object that bears the recorded
        // name is not taken over. If an entry fails, the search goes on to the next one of that
        // name.
        if (handle && m_createdObjects.contains(handle))
            return handle;
    }
    return 0;
}

// --- the property table "CutscenePlayerBase": the edition mode and the loop.
namespace
{
// The entry with a null name ends the list.
const CommonCore::zdEnumDictionaryEntry kEditionModes[] = {{"NONE", 0}, {"CUTSCENE", 1}, {"DIALOG", 2}, {nullptr, 0}};

bool getEditionMode(int32_t* out, gcoGameObject** object, int32_t)
{
    const gciGAcCutscenePlayer* player = gcoInstanceAs<gciGAcCutscenePlayer>(object);
    if (!player || !out)
        return false;
    *out = player->getEditionMode();
    return true;
}
bool setEditionMode(gcoGameObject** object, const int32_t* value, int32_t)
{
    gciGAcCutscenePlayer* player = gcoInstanceAs<gciGAcCutscenePlayer>(object);
    if (!player || !value)
        return false;
    // Goes through the player's method and not straight to the field, so that the cutscene's mark
    // and the camera flags follow the change.
    player->setEditionMode(*value);
    return true;
}
bool getLoop(bool* out, gcoGameObject** object, int32_t)
{
    const gciGAcCutscenePlayer* player = gcoInstanceAs<gciGAcCutscenePlayer>(object);
    if (!player || !out)
        return false;
    *out = player->isLooping();
    return true;
}
bool setLoop(gcoGameObject** object, const bool* value, int32_t)
{
    gciGAcCutscenePlayer* player = gcoInstanceAs<gciGAcCutscenePlayer>(object);
    if (!player || !value)
        return false;
    player->setLoop(*value);
    return true;
}
// A template because the enum accessors work on int32_t and the loop's on bool.
template <typename Get, typename Set>
gcoPropertyDescriptor describePlayer(const char* name, int32_t type, Get get, Set set,
                                     const CommonCore::zdEnumDictionaryEntry* dictionary)
{
    gcoPropertyDescriptor descriptor(name, nullptr, type, false);
    descriptor.value.init(get, set, 0, 0, 0, dictionary);
    return descriptor;
}
gcoPropertyDescriptor s_playerDescriptors[] = {
    describePlayer("CUTPLAYER\\EditionMode", gcoPropertyType::ENUM, &getEditionMode, &setEditionMode, kEditionModes),
    describePlayer("CUTPLAYER\\Loop", gcoPropertyType::BOOL, &getLoop, &setLoop, nullptr),
};
// Points into the array above; within one source file these objects are initialised in the order
// written, so the descriptors must stay ahead of the table that uses them.
gcoPropertyDescriptor* const s_playerDescriptorList[] = {&s_playerDescriptors[0], &s_playerDescriptors[1]};
// The last argument of this table is the number of descriptors in the list and has to grow with
// it.
gcoPropertyTable s_playerPropertyTable("CutscenePlayerBase", &gciGAcCutscenePlayer::s_classDefinition,
                                       s_playerDescriptorList, 2);
} // namespace
} // namespace ZendelGame
