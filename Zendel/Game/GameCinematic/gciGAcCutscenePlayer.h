#pragma once
// gciGAcCutscenePlayer: the actor that plays one cutscene in a world. It
// binds the cutscene's handles to objects of the world, keeps the
// cutscene's clock, runs every animated object's tracks over the interval
// the clock moved through, owns the contexts that action keys create, jumps
// to the end when the cutscene is skipped and reports when it has finished.
//
// States: 0 idle, 1 start requested, 2 playing, 3 paused or suspended, 4 end
// reached, 5 stop requested, 6 finished. play() moves 0 to 1 and 3 to 2;
// reachEnd() and requestStop() move any state to 4 and 5. The first update
// of a playback runs the keys in (start - 1, start] and then the frame's own
// interval, so keys at the start fire when playback starts.
//
// The same class serves the game (edition mode NONE), the host's cutscene
// editor (CUTSCENE: a stop returns to idle, the end rewinds) and the
// dialogue editor (DIALOG). While the editor's player edits the cutscene, a
// game player of it unbinds and waits; it rebinds and resumes afterwards.

#include "Common/CommonCore/zdString.h"
#include "Common/CommonCore/zdVector.h"
#include "Game/GameCinematic/gciCutscenePlaySettings.h"
#include "Game/GameCinematic/gciKey.h"
#include "Game/GameCinematic/gciPlayerSpares.h"
#include "Game/GameCinematic/gciTrackPostProcessorSet.h"
#include "Game/GameCore/gcoGameActor.h"

namespace ZendelGame
{
struct gcoFrameData;
class gciAnimatedObj;
class gciCutscene;
class gciGacCutMaster;
class gciGAcCutCamera;
class gciGacDialogPlayer;
class gciKeyAction;
class gciKeyDynamicContext;

class gciGAcCutscenePlayer : public gcoGameActor
{
    GCO_DECLARE_CLASS()

public:
    enum State : int32_t
    {
        IDLE = 0,
        START_REQUESTED = 1,
        PLAYING = 2,
        PAUSED = 3,
        END_REACHED = 4,
        STOP_REQUESTED = 5,
        FINISHED = 6,
    };
    enum EditionMode : int32_t
    {
        EDITION_NONE = 0,
        EDITION_CUTSCENE = 1,
        EDITION_DIALOG = 2,
    };
    // The type reported without a cutscene.
    static constexpr int32_t kNoCutsceneType = 5;

    explicit gciGAcCutscenePlayer(const char* label = nullptr);
    ~gciGAcCutscenePlayer() override;
    // The nodes of observers that left go back to the spares serving play
    // first; then the actor part.
    void release(bool destroying) override;
    static gcoGameObject* createWithArg(uintptr_t handle);

    // The actor part, then the cameras and the master are disabled.
    void setEnabled(bool enabled) override;
    // The actor part, then the engine object gets state 0 and a scene node.
    void activate() override;
    bool drawDebugDetails(const float* transform, uint32_t* debugFlags) override;

    virtual void setCamerasEnabled(bool enabled);
    // The game switched to its cinematic type for this player.
    virtual void onCinematicStart();
    // Bound handles, then the speakers of the dialogue player owning this
    // player (the index goes on past the handles).
    virtual int32_t getGameObjectCount() const;
    virtual gcoGameObject* getGameObjectOfHandle(int32_t index) const;
    virtual void startPlayback(const gcoFrameData* frame);
    virtual void advance(const gcoFrameData* frame, int32_t filter);
    virtual void jumpToEnd();
    // Stops and destroys every key context.
    virtual void endPlayback();

    // Binds the cutscene and takes the launch settings; the state stays.
    // The player joins the cutscene's list of bound players (and leaves the
    // list of the one it showed before, handing the editor's mark over).
    void loadCutscene(gciCutscene* cutscene, const gciCutscenePlaySettings& settings);
    // The cutscene is being destroyed: a playback that runs ends, the key
    // contexts, cameras and bindings go, and the player is left without a
    // cutscene (finished in the game, idle in an editor).
    void loseCutscene();
    // The next player bound to the same cutscene.
    gciGAcCutscenePlayer* getNextBoundPlayer() const { return m_nextBoundPlayer; }
    bool play();
    bool pause();
    void setEditorPreview(bool on);
    bool isEditorPreview() const { return m_editorPreview != 0; }
    bool requestStop();
    bool reachEnd();
    void rewind();
    // The frame step (filter -1 normally).
    void update(const gcoFrameData* frame, int32_t filter);
    // Re-evaluates the camera tracks (filter 1) without accepting contexts.
    void refreshCameras(int32_t filter);

    // Takes the context: restarts the key's context (the old one is stopped
    // and destroyed); refused and destroyed while refreshing.
    void addKeyContext(gciKeyDynamicContext* context);
    void removeKeyContexts(const gciKeyAction* key, const gcoGameObjectDefinition* contextClass);
    // Destroys every context without stopping it.
    void destroyKeyContexts();
    int32_t getKeyContextCount() const { return m_keyContexts.getCount(); }
    // A key's new context, in a block the player's spares kept when they
    // hold one of its class.
    template <typename T, typename... Args> T* makeKeyContext(const char* sourcePath, uint32_t line, Args&&... args)
    {
        if (gciPlayerSpares* spares = getSpares())
            return spares->make<T>(sourcePath, line, std::forward<Args>(args)...);
        return CommonCore::create<T>(sourcePath, line, std::forward<Args>(args)...);
    }
    // Where the player's post-processors and key contexts come from and go
    // back to, with the room of its lists; the core player has none (they
    // are made and freed each time).
    virtual gciPlayerSpares* getSpares() const { return nullptr; }

    gciBoundObject getBoundObject(int32_t index) const;
    // The engine id of what a handle is bound to (an engine object, or a
    // game actor's engine object); 0 for other kinds or nothing bound.
    Zendel::zdiEngineId getBoundEngineId(int32_t index) const;
    int32_t getBoundCount() const { return m_boundObjects.getCount(); }
    const CommonCore::zdVector<gciBoundObject>& getBoundObjects() const { return m_boundObjects; }
    int32_t getHandleType(int32_t index) const;
    int32_t getCutsceneType() const;
    bool isFinished() const { return m_state == FINISHED; }
    bool isStopRequested() const { return m_state == STOP_REQUESTED; }

    bool allowsCutsceneAlongside(int32_t newType) const;
    bool allowsDialogAlongside(int32_t dialogType) const;
    bool matchesDialogType(int32_t dialogType) const;

    void preloadResources();
    void releaseHostHandle();
    void resetBindings();
    // Clears every bound entry that is the engine object.
    void forgetObject(Zendel::zdiHandle engineObject);
    // Binds every handle not bound yet (instances are created once); run
    // again whenever the cutscene's handles changed.
    void bindHandles();

    // --- the editor's changes of the handle table, kept in step with it.
    // Drops the bound entry of a handle that leaves the table (the later
    // entries move down with the handles).
    void removeBoundEntry(int32_t index);
    // The handle stays in the table but is bound to nothing.
    void clearBoundEntry(int32_t index)
    {
        if (m_boundObjects.isIndexValid(index))
            m_boundObjects[index] = 0;
    }
    // The camera leaves the list; when it was the active one the player is
    // left without an active camera and with its cameras off.
    bool removeCameraEntry(const gciAnimatedObj* object);
    // The animated object of camera `index` (null out of range).
    gciAnimatedObj* getCameraEntry(int32_t index) const
    {
        return m_cameras.isIndexValid(index) ? m_cameras[index] : nullptr;
    }
    // The unique engine name of the instance created for a design name;
    // null when the player made none.
    const char* findInstanceName(const char* name) const;
    bool removeInstanceName(const char* name);
    bool addInstanceName(const char* name, const char* uniqueName);
    // The created engine object no longer goes with the player.
    void forgetCreatedObject(Zendel::zdiHandle engineObject) { m_createdObjects.removeValue(engineObject); }

    void setEditionMode(int32_t mode);
    int32_t getEditionMode() const { return m_editionMode; }
    bool isInEditionMode() const { return m_editionMode != EDITION_NONE; }

    int32_t getState() const { return m_state; }
    gciCutscene* getCutscene() const { return m_cutscene; }
    float getCurrentTime() const { return m_currentTime; }
    float getPreviousTime() const { return m_previousTime; }
    // Moves the clock without running the keys in between (the editor places
    // it, a night-and-day seek jumps to an hour): the next update goes on
    // from there (tracks forced to interpolate show the new time).
    void setCurrentTime(float time) { m_currentTime = time; }
    float getTimeScale() const { return m_settings.timeScale; }
    void setTimeScale(float scale) { m_settings.timeScale = scale; }
    bool isForcingInterpolation() const { return m_forceInterpolation != 0; }
    void setForceInterpolation(bool on) { m_forceInterpolation = on ? 1 : 0; }
    bool isSuspended() const { return m_suspended != 0; }
    // Re-evaluating the camera tracks (refreshCameras).
    bool isRefreshing() const { return m_refreshing != 0; }
    void setHostHandle(uint32_t handle) { m_hostHandle = handle; }
    uint32_t getHostHandle() const { return m_hostHandle; }
    gciGacDialogPlayer* getDialogPlayer() const { return m_dialogPlayer; }
    // The dialogue player set observes this player: a node for it comes from
    // the spares serving play when none is spare.
    void setDialogPlayer(gciGacDialogPlayer* dialogPlayer);
    const gciCutscenePlaySettings& getSettings() const { return m_settings; }
    // The context of the effect that launched the cutscene (not owned; the
    // effect clears it when it stops).
    void setEffectContext(pgmEffectContext* context) { m_settings.effectContext = context; }
    bool isLooping() const { return m_settings.Loop; }
    void setLoop(bool loop) { m_settings.Loop = loop; }
    gciGacCutMaster* getMaster() const { return m_master; }
    // The post-processors: the tracks report to them, the frame ends with
    // their pass.
    gciTrackPostProcessorSet& getPostProcessors() { return m_postProcessors; }
    const gciTrackPostProcessorSet& getPostProcessors() const { return m_postProcessors; }

    // --- cameras: the cut cameras the cutscene created, in binding order.
    // The active one is the cutscene's current camera (flagged ACTIVE); the
    // view camera is the one an editor looks through. An index is valid
    // when it is in the list and its camera object exists; the operations
    // skip invalid ones.
    enum CameraControlMode : int32_t
    {
        CAMERA_CONTROL_FREE = 0,     // the editor's camera, the cutscene's off
        CAMERA_CONTROL_PILOT = 1,    // the active camera pushes its settings
        CAMERA_CONTROL_CUTSCENE = 2, // the cutscene's own cameras (the game's only mode)
        CAMERA_CONTROL_VIEW = 3,     // the editor looks through a named camera
    };
    enum DisplayMode : int32_t
    {
        DISPLAY_NONE = 0,
        DISPLAY_OVERLAY = 1,
        DISPLAY_DOF = 2,
    };
    int32_t getCameraCount() const { return m_cameras.getCount(); }
    gciGAcCutCamera* getCamera(int32_t index) const;
    // The index of the camera created for the instance of that design name
    // (its object bears the instance's unique name); -1 when none.
    int32_t findCamera(const char* name) const;
    // Flags the new active camera; an index out of the list leaves none
    // active. Without cameras enabled nor camera control only the request
    // is remembered.
    void setActiveCamera(int32_t index);
    void setActiveCameraByName(const char* name) { setActiveCamera(findCamera(name)); }
    int32_t getActiveCamera() const { return m_activeCamera; }
    int32_t getRequestedCamera() const { return m_requestedCamera; }
    gciGAcCutCamera* getActiveCameraObject() const { return getCamera(m_activeCamera); }
    void setViewCamera(int32_t index);
    int32_t getViewCamera() const { return m_viewCamera; }
    gciGAcCutCamera* getViewCameraObject() const { return getCamera(m_viewCamera); }
    // The view camera's animated-object name; null without a view camera.
    const char* getViewCameraName();
    bool areCamerasEnabled() const { return m_camerasEnabled != 0; }
    bool hasCameraControl() const { return m_cameraControl != 0; }
    int32_t getCameraControlMode() const { return m_cameraControlMode; }
    // Outside the edition modes only CAMERA_CONTROL_CUTSCENE is taken;
    // CAMERA_CONTROL_VIEW needs the camera's name.
    void setCameraControlMode(int32_t mode, const char* cameraName);
    int32_t getDisplayMode() const { return m_displayMode; }
    // Edition modes only: the view camera shows the overlay of the mode.
    void setDisplayMode(int32_t mode);
    void applyDisplayMode(int32_t index);
    // Story cutscenes show through their first camera; free cameras and
    // ambiances leave the game's camera.
    void initCameras();
    // The editor's markers: the camera the editor sees through follows
    // the engine's free camera while the cutscene does not play.
    void refreshEditorMarkers();
    bool hasCameraPostProcessing() const { return m_cameraPostProcessing != 0; }
    float getEditorStartTime() const { return m_editorStartTime; }
    float getEditorEndTime() const { return m_editorEndTime; }
    void setEditorTimes(float start, float end)
    {
        m_editorStartTime = start;
        m_editorEndTime = end;
    }

protected:
    // The cameras' actors and the master stop (the cutscene no longer drives them).
    void disableCamerasAndMaster();
    void evaluate(float from, float to, int32_t filter);
    void jump(float from, float to);
    void unbindHandles();
    // Joins or leaves the cutscene's list of bound players (m_cutscene is
    // set and cleared only here).
    void linkCutscene(gciCutscene* cutscene);
    void unlinkCutscene();
    // The context list emptied with or without a stop of each.
    void clearKeyContexts(bool stopFirst);
    // A context done with: destroyed, its block kept by the spares or freed.
    void releaseKeyContext(gciKeyDynamicContext* context);
    // What a handle resolves to in the player's world (0 when nothing).
    gciBoundObject resolveHandle(int32_t index) const;
    bool isHandleToDestroy(int32_t index) const;
    void bindCreatedInstance(int32_t index);
    // The engine object this player made for an instance of that design
    // name and still holds, or 0.
    Zendel::zdiHandle findCreatedInstance(const char* name) const;

    using InstanceName = gciInstanceName;

    int32_t m_state = IDLE;
    uint8_t m_editorPreview = 0;
    uint8_t m_refreshing = 0;
    uint8_t m_forceInterpolation = 0;
    uint8_t m_suspended = 0;
    uint8_t m_camerasEnabled = 0;
    uint8_t m_cameraPostProcessing = 1;
    gciCutscene* m_cutscene = nullptr;
    gciGAcCutscenePlayer* m_nextBoundPlayer = nullptr;
    uint32_t m_hostHandle = 0;
    CommonCore::zdVector<gciBoundObject> m_boundObjects;
    CommonCore::zdVector<InstanceName> m_instanceNames;
    float m_currentTime = 0.0f;
    float m_previousTime = 0.0f;
    float m_editorStartTime = 0.0f;
    float m_editorEndTime = 0.0f;
    CommonCore::zdVector<gciAnimatedObj*> m_cameras;
    gciGacCutMaster* m_master = nullptr;
    uint8_t m_cameraControl = 0;
    int32_t m_activeCamera = -1;
    int32_t m_viewCamera = -1;
    int32_t m_requestedCamera = -1;
    int32_t m_cameraControlMode = CAMERA_CONTROL_CUTSCENE;
    int32_t m_displayMode = DISPLAY_NONE;
    // The engine objects of the cameras and the master the player created,
    // by handle: they go with the player (found again then, in case the
    // world took them first).
    CommonCore::zdVector<Zendel::zdiHandle> m_createdObjects;
    int32_t m_editionMode = EDITION_NONE;
    CommonCore::zdVector<gciKeyDynamicContext*> m_keyContexts;
    gciGacDialogPlayer* m_dialogPlayer = nullptr;
    gciCutscenePlaySettings m_settings;
    gciTrackPostProcessorSet m_postProcessors;
    // The spares that lent the room of the bindings, which take it back
    // when the player goes (null when it has its own room).
    gciPlayerSpares* m_bindingLender = nullptr;
};
} // namespace ZendelGame
