#pragma once
// The host engine's interface as the module sees it. The host implements it
// and hands it to ginInit; every engine service is reached through it. All
// calls happen on the host's calling thread.

#include "Common/CommonCore/zdTypes.h"
#include "Interfaces/zdiSceneTypes.h"

#include <cstddef>

namespace ZendelGame
{
struct gcoGameEvent;
}

namespace CommonCore
{
class zdStreamingItem;
class zdDate;
struct zdDateTimeFormat;
} // namespace CommonCore

namespace ZendelGame
{
struct gcoFrameData;
}

namespace Zendel
{
class zdiWorld;
class zdiResourceService;
class zdiMemoryPoolService;
class zdiSceneService;
class zdiParameterService;
class zdiDebugDrawService;
class zdiLocalizationService;
class zdiLibraryService;
class zdiPathService;
class zdiAnimationService;
class zdiPlatformService;
class zdiAchievementService;
class zdiAsyncService;
class zdiGraphicSettingsService;
class zdiDeviceService;
class zdiInputService;
class zdiGuiService;
class zdiPhysicsService;
class zdiWorldService;
class zdiSaveService;
class zdiLeaderboardService;
class zdiRigidBodyService;
class zdiRenderService;
class zdiCutsceneService;
class zdiCursorService;
class zdiVideoService;
class zdiDevice;

// A pad vibration: the low-frequency motor's strength, whether the
// high-frequency motor runs, and its envelope in seconds (an endless one
// holds its strength until it is stopped).
struct zdiVibration
{
    float lowFrequency;
    bool highFrequency;
    float fadeIn;
    bool endless;
    float sustain;
    float fadeOut;
};

// What the host's view is showing: kind 2 is the game's own camera.
struct zdiCameraInfo
{
    int32_t kind = 0;
};

// The span of address space from which the host serves every module block.
// Data-library records store 32-bit offsets from `base` in place of pointers.
struct zdiMemoryWindow
{
    void* base = nullptr;
    uint64_t size = 0;
};

// The host's time record, laid out as the frame record it hands the game
// each frame (40 bytes). `zdiZendelInterface::getTime` points at its first
// field, so a caller that wants only the time reads one double.
struct zdiHostTimeRecord
{
    // The host time the screens measure with (seconds).
    double firstTime = 0.0;
    // The current time (seconds).
    double currentTime = 0.0;
    // The elapsed times of the last frame (seconds).
    float gameStep = 0.0f;
    float secondStep = 0.0f;
    uint8_t hostBytes[8] = {};
    uint8_t flags = 0;
    // Non-zero while the host streams data in.
    uint8_t streaming = 0;
    uint8_t moreHostBytes[6] = {};
};
static_assert(sizeof(zdiHostTimeRecord) == 40, "the host's time record is 40 bytes");
static_assert(offsetof(zdiHostTimeRecord, streaming) == 33, "the streaming flag is byte 33");

class zdiZendelInterface
{
public:
    // --- validity and mode
    virtual bool isValid() = 0;
    virtual bool isRunningAsGame() = 0;
    virtual bool isEditorPlaying() = 0;
    // The debug menu's switch for debug events (test content, debug-only assets).
    virtual bool isDebugEventsEnabled() = 0;
    // Whether the engine has the game paused (the editor's pause): what the
    // game changes then must show at once, without blending.
    virtual bool isPauseRequested() = 0;

    // --- world, time and events
    virtual zdiWorld* getCurrentWorld() = 0;
    // Pointer to the current time in seconds: the first field of the host's
    // time record (`zdiHostTimeRecord`), which a caller may read whole.
    virtual const double* getTime() = 0;
    // The host takes a copy of the event.
    virtual void postEvent(const ZendelGame::gcoGameEvent* event) = 0;
    // The seed of the module's random draws, read when the host is attached.
    virtual uint32_t getRandomSeed() = 0;
    // The host's measure, for a value of its tools, of what the loaded
    // streaming resources show (the equipment tool of the editor keeps the
    // items that measure best); its meaning is the host's.
    virtual uint32_t releaseStreamingHandle(uint32_t value) = 0;
    // Today on the host's calendar, and the way the player's platform writes
    // dates and times (the interface writes save dates with it).
    virtual void getCurrentDate(CommonCore::zdDate& date, CommonCore::zdDateTimeFormat& format) = 0;

    // --- localised texts, as the localisation service answers them (see
    // zdiLocalizationService.h): never null, "@NULL" for a missing key
    virtual const char16_t* getLocalizedText(const char* key, bool& found) = 0;
    virtual bool hasLocalizedText(const char* key) = 0;

    // --- memory: every block of the module comes from here
    virtual void* memoryAlloc(uint32_t size, const char* sourcePath, uint32_t line, const char* tag) = 0;
    virtual void* memoryRealloc(void* block, uint32_t size, const char* sourcePath, uint32_t line, const char* tag) = 0;
    virtual void memoryFree(void* block, const char* sourcePath, uint32_t line) = 0;
    virtual char* memoryStringAlloc(uint32_t size, const char* sourcePath, uint32_t line, const char* tag) = 0;
    virtual void memoryStringFree(char* block, const char* sourcePath, uint32_t line) = 0;
    virtual void* memorySystemAlloc(uint32_t a, uint32_t b, uint32_t c, uint32_t d, void* p) = 0;
    virtual void memorySystemFree(void* block, uint32_t a, uint32_t b) = 0;
    // The window every block above lies in (see zdiMemoryWindow).
    virtual zdiMemoryWindow getMemoryWindow() = 0;

    // --- error reports
    virtual void errorMsg(zdEErrorType type, const char* sourcePath, uint32_t line, const char* function,
                          const char* condition, const char* message, bool& answer) = 0;

    // --- services
    virtual zdiResourceService* getResourceService() = 0;
    // Fixed-block pools (see zdiMemoryPoolService.h).
    virtual zdiMemoryPoolService* getMemoryPoolService() = 0;
    virtual zdiSceneService* getSceneService() = 0;
    virtual zdiParameterService* getParameterService() = 0;
    virtual zdiDebugDrawService* getDebugDrawService() = 0;
    // Ray and ground queries against a world's collisions (see zdiPhysicsService.h).
    virtual zdiPhysicsService* getPhysicsService() = 0;
    virtual zdiLocalizationService* getLocalizationService() = 0;
    // Reads compiled data-library files (see zdiLibraryService.h).
    virtual zdiLibraryService* getLibraryService() = 0;
    // Path group names for the editor (see zdiPathService.h).
    virtual zdiPathService* getPathService() = 0;
    // Plays the animations of engine objects (see zdiAnimationService.h).
    virtual zdiAnimationService* getAnimationService() = 0;
    // The signed-in user and their presence (see zdiPlatformService.h).
    virtual zdiPlatformService* getPlatformService() = 0;
    virtual zdiAchievementService* getAchievementService() = 0;
    // Runs long work off the frame (see zdiAsyncService.h).
    virtual zdiAsyncService* getAsyncService() = 0;
    // Engine id of the camera object the world is seen through; 0 when none.
    virtual uint32_t getActiveCamera() = 0;
    // Display mode, machine capability and renderer settings (see zdiGraphicSettingsService.h).
    virtual zdiGraphicSettingsService* getGraphicSettingsService() = 0;
    // Input devices (see zdiDeviceService.h); null when the platform has none.
    virtual zdiDeviceService* getDeviceService() = 0;
    // Player inputs, commands and input contexts (see zdiInputService.h).
    virtual zdiInputService* getInputService() = 0;
    // Loads the players' input configuration named by the file name (the
    // host finds and reads it; the player inputs then load configurations
    // from it by name).
    virtual void loadInputConfig(const char* fileName) = 0;
    // The game interface's display settings (see zdiGuiService.h).
    virtual zdiGuiService* getGuiService() = 0;

    // --- player settings: the mixer's volumes (0 to 1) and the vibration switch
    virtual void setMasterVolume(float volume) = 0;
    virtual void setEffectsVolume(float volume) = 0;
    virtual void setMusicVolume(float volume) = 0;
    virtual void setDialogVolume(float volume) = 0;
    // True turns the controllers' vibrations off.
    virtual void applyControlOption(bool value) = 0;

    // --- audio mixer
    // Blends the mixer to the named snapshot over fadeSeconds.
    virtual void applyMixerSnapshot(const char* snapshotName, float fadeSeconds) = 0;
    // The debug menu's switch for the game-state debug keys and switches.
    virtual bool isGameStateFlagSet() = 0;

    // --- game time: the factor the engine's clock runs at (1 normal; the
    // tactical pause slows the game down with a small one)
    virtual void setTimeScale(float scale) = 0;
    // The debug menu's game speed: a factor on top of the game's own scale.
    virtual void setDebugTimeScale(float scale) = 0;

    // --- music and sounds
    // Starts the music event musicId of the sound bank file bank in place of
    // the one playing; the transition value is the host's (how the two meet).
    virtual void playMusic(const char* bank, const char* musicId, int32_t transition) = 0;
    virtual void stopMusic() = 0;
    // Plays the sound event of the bank file from the emitter (0: none) and
    // writes a handle to it (0 when nothing plays). The flags are the host's.
    virtual void playSound(uint32_t* handle, uint32_t emitter, const char* bank, const char* event, uint32_t flags) = 0;
    // Whether the bank file has the sound event, its length in seconds (0
    // when unknown) and whether it loops.
    virtual bool hasSoundEvent(const char* bank, const char* event) = 0;
    virtual float getSoundEventLength(const char* bank, const char* event) = 0;
    virtual bool isSoundEventLooping(const char* bank, const char* event) = 0;
    // A sound started by playSound: whether it is still heard, and stopping it.
    virtual bool isSoundPlaying(uint32_t handle) = 0;
    virtual void stopSound(uint32_t handle) = 0;
    // The host's word about a playing sound that an animation request follows
    // (lip sync); false while the host knows nothing of it yet.
    virtual bool getSoundHandleInfo(uint32_t handle, uint32_t* info) = 0;
    // A sound made to follow a scene node (0: none): like playSound, but the
    // sound waits for activateSound before it is heard. releaseSound hands
    // the handle to the host, which frees it once the sound ended; the game
    // may still activate or stop it until then.
    virtual void playSoundOnNode(uint32_t* handle, uint32_t emitter, const char* bank, const char* event,
                                 zdiSceneNode node) = 0;
    virtual void activateSound(uint32_t handle) = 0;
    virtual void releaseSound(uint32_t handle) = 0;

    // --- pad vibrations
    // Prepares a vibration of the device for the emitter (an engine handle)
    // and writes its handle (0 when the host makes none); it is felt from
    // activateVibration on, until its record's time runs out or stopVibration.
    virtual void startVibration(uint32_t* handle, uint32_t emitter, zdiDevice* device,
                                const zdiVibration* vibration) = 0;
    virtual void activateVibration(uint32_t handle) = 0;
    virtual void stopVibration(uint32_t handle) = 0;

    // --- screen fades
    // Fades the screen out over fadeIn seconds, keeps it for stay seconds and
    // fades back over fadeOut seconds. The two flags are the host's own
    // matter (the first: start from the colour shown now); the record of
    // three words is the colour faded to (red, green, blue, 0-255; zero:
    // black).
    virtual void fadeScreen(float fadeIn, float stay, float fadeOut, bool flag0, bool flag1, uint32_t color[3]) = 0;
    // Whether a fade started by fadeScreen still runs (its three phases have
    // not all passed on the host's clock).
    virtual bool isFadeActive() = 0;

    // --- sessions
    // Level worlds and the game session's hidden worlds (see zdiWorldService.h).
    virtual zdiWorldService* getWorldService() = 0;
    // World states, snapshots and save slots (see zdiSaveService.h).
    virtual zdiSaveService* getSaveService() = 0;
    // Asks the host's debug menu to read its entries again.
    virtual void refreshDebugMenu(uint32_t flags) = 0;
    // Writes one line to the host's log (the debug menu's state dumps).
    virtual void writeLog(const char* line) = 0;
    // The session's user for the leaderboards (see zdiLeaderboardService.h).
    virtual zdiLeaderboardService* getLeaderboardService() = 0;

    // --- characters' bodies (see zdiRigidBodyService.h)
    virtual zdiRigidBodyService* getRigidBodyService() = 0;
    // --- the view
    // What the host's view shows now (see zdiCameraInfo).
    virtual zdiCameraInfo getCameraInfo() = 0;
    // The audio listener's distance in front of the view (0: at the view).
    virtual void setListenerDistance(float distance) = 0;
    virtual float getListenerDistance() = 0;
    // The renderer's settings that follow the game (see zdiRenderService.h).
    virtual zdiRenderService* getRenderService() = 0;
    // The screen pixel (x right, y down from the top left) at which the
    // active view shows a world point; false when the point is not in front
    // of the view or there is no view.
    virtual bool projectToScreen(const float world[3], float screen[2]) = 0;
    // The editor's shooting camera (the view the level designer frames
    // shots with). The scalar and the viewport (four floats) mean what the
    // host makes of them; the game only stores and gives them back.
    virtual bool hasShootingCamera() = 0;
    virtual void getShootingCameraPosition(float position[3]) = 0;
    virtual float getShootingCameraScalar() = 0;
    virtual void getShootingCameraRect(float rect[4]) = 0;
    // Makes the shooting camera the editor's active view.
    virtual void useShootingCamera() = 0;
    virtual void setShootingCameraPosition(const float position[3]) = 0;
    virtual void setShootingCameraScalar(float scalar) = 0;
    virtual void setShootingCameraRect(const float rect[4]) = 0;

    // --- cutscenes (see zdiCutsceneService.h)
    virtual zdiCutsceneService* getCutsceneService() = 0;
    // Gives back a cutscene resource handle that a player held.
    virtual void releaseCutsceneResource(uint32_t handle) = 0;
    // The set of running cutscene and dialogue players changed.
    virtual void updateCinematicState() = 0;
    // The full-screen video player (see zdiVideoService.h).
    virtual zdiVideoService* getVideoService() = 0;

    // --- the interface's pointer cursor (see zdiCursorService.h)
    virtual zdiCursorService* getCursorService() = 0;
    // Whether the platform lets the game show a pointer cursor at all.
    virtual bool isCursorAllowed() = 0;

    // --- the view, seen from the interface
    // The active camera's rotation in degrees as the engine keeps it for a
    // camera object: x the pitch + 90, y the roll, z the heading - 90 (a
    // camera at rest looks down -z; the heading turns counter-clockwise from
    // the world's x axis). False, with zeros, without a camera.
    virtual bool getCameraRotationDegrees(float rotation[3]) = 0;
    // Where the active view shows a world point in the interface's units
    // (x right, y down, 1280 x 720 for the whole screen) and its depth in
    // front of the view (z). offView is set for a point behind the view, off
    // the screen's edges, or when there is no view; the position written is
    // then the point's place along the screen's plane where there is one.
    virtual void projectToHud(const float world[3], float hud[3], bool& offView) = 0;
    // Converts a point or a size in screen pixels to the interface's units,
    // in place.
    virtual void screenToGui(float point[2]) = 0;
    // The interface's 3D preview of a character: the host draws the preview
    // world for this frame (the frame record is the game's, copied).
    virtual void renderCharacterPreview(zdiWorld* level, const ZendelGame::gcoFrameData* frame) = 0;

    // --- the game's menus and the platform around it
    // A game menu is shown (the host's own overlays and pause follow it).
    virtual void setMenuActive(bool active) = 0;
    // The mode the application was started in (a demo or a restricted
    // build); 0 for the ordinary game.
    virtual int32_t getGameMode() = 0;
    // Whether the platform shows its own overlay over the game (the system
    // menu, a store, a message); the game pauses meanwhile.
    virtual bool isSystemOverlayActive() = 0;
    // The autosave failure screen opens (disable) and closes (retry): the
    // host stops retrying a failed autosave meanwhile.
    virtual void disableAutosave() = 0;
    virtual void retryAutosave() = 0;

    // --- the application
    // Asks the host to end the program once the current frame is over.
    virtual void quitApplication() = 0;

protected:
    ~zdiZendelInterface() = default;
};

// Load states of a streaming item as the host reports them.
enum zdiResourceItemState : int32_t
{
    zdiItemUnloaded = 0, // not requested, or its resources were released
    zdiItemLoading = 1,  // requested, not all resources in yet
    zdiItemLoaded = 2,   // every resource in
};

class zdiResourceService
{
public:
    virtual bool fileExists(const char* fileName) = 0;
    // Loads the named resource file into a resource context (a handle of the
    // host's). False when the host cannot load it.
    virtual bool loadByName(uint32_t context, const char* fileName) = 0;
    // Whether the named resource file is loaded now.
    virtual bool isLoaded(const char* fileName) = 0;

    // --- resources and streaming items
    // Loads the named resource at once; false when the host cannot load it.
    virtual bool loadNow(const char* fileName) = 0;
    // Requests the named resource; the answer is the handle to give back
    // with releaseHandle, 0 when nothing was requested.
    virtual uint32_t requestResource(const char* fileName) = 0;
    virtual void releaseHandle(uint32_t handle) = 0;
    // A streaming item is identified by itself and its owner's streaming
    // handle (0 without owner). setItemActive tells the host that the item's
    // wanted state (zdStreamingItem::isActive) changed; loadItem asks for its
    // resources, and the host calls onLoaded / onUnloaded as they come and go.
    virtual void setItemActive(CommonCore::zdStreamingItem* item, uint32_t ownerHandle) = 0;
    // One of zdiResourceItemState.
    virtual int32_t getItemState(CommonCore::zdStreamingItem* item, uint32_t ownerHandle) = 0;
    virtual void loadItem(CommonCore::zdStreamingItem* item, uint32_t ownerHandle) = 0;

    // --- streaming schedulers of a world
    // Starts the world's scheduler of that id and writes its handle (0 when
    // it could not start).
    virtual void startStreamingScheduler(uint32_t* handle, zdiHandle world, const char* schedulerId) = 0;
    virtual void releaseStreamingScheduler(uint32_t handle) = 0;

    // --- resource contexts: named sets of resource files that the host loads
    // and unloads as a whole (the resources of a game session's characters).
    // A context is filled between beginLoad and endLoad: loadByName with the
    // load's handle adds a file to it. The request operations answer the
    // handle of an asynchronous task of the host's asynchronous service (see
    // zdiAsyncService.h), 0 when the host takes no task; the caller polls or
    // waits on it and releases it.
    // A new empty context; 0 when the host refuses.
    virtual uint32_t createContext(const char* name) = 0;
    // Opens a load on the context; false (0 in *load) for an unknown context.
    virtual bool beginLoad(uint32_t* load, uint32_t context) = 0;
    virtual void endLoad(uint32_t load) = 0;
    virtual uint32_t requestLoad(uint32_t context, uint32_t flags) = 0;
    // Loads the context, taking over what `previous` already holds.
    virtual uint32_t requestLoadReusing(uint32_t previous, uint32_t context) = 0;
    virtual uint32_t requestUnload(uint32_t context) = 0;
    // Unloads the context but keeps what `kept` holds too.
    virtual uint32_t requestUnloadKeeping(uint32_t context, uint32_t kept) = 0;
    // The caller is finished with the context; the handle is invalid afterwards.
    virtual void releaseResource(uint32_t context) = 0;

protected:
    ~zdiResourceService() = default;
};

// The host interface kept by the module: null unless the host answers valid.
ZD_EXPORT zdiZendelInterface* zdiGetZendelInterface();
// The same pointer without the validity test (null only when no host is attached).
ZD_EXPORT zdiZendelInterface* zdiGetZendelInterface_Unchecked();
// Attaches (or, with null, detaches) the host. Called by the game interface
// when it takes or drops the host; caches the host's memory window.
void zdiSetZendelInterface(zdiZendelInterface* host);

// The host's service X, through the host's getter for it:
//   Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService)
// null unless the host answers valid. zdiHostServiceUnchecked skips the
// validity test (null only while no host is attached); the few callers that
// must reach a service of a host that answers not valid name it so.
template <typename Service> Service* zdiHostService(Service* (zdiZendelInterface::*getter)())
{
    zdiZendelInterface* host = zdiGetZendelInterface();
    return host ? (host->*getter)() : nullptr;
}
template <typename Service> Service* zdiHostServiceUnchecked(Service* (zdiZendelInterface::*getter)())
{
    zdiZendelInterface* host = zdiGetZendelInterface_Unchecked();
    return host ? (host->*getter)() : nullptr;
}

} // namespace Zendel
