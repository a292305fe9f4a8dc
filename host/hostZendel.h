#pragma once
// The stand-in host engine: a small, deterministic implementation of the
// host interface for the tests, the benchmarks and the runner program. No
// threads, no wall clock, no randomness: time moves only when the caller
// advances it.

#include "Common/CommonCore/zdDate.h"
#include "Game/GameCore/gcoFrameData.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Interfaces/zdiZendelInterface.h"
#include "hostAchievements.h"
#include "hostAnimation.h"
#include "hostAsync.h"
#include "hostCamera.h"
#include "hostCursor.h"
#include "hostDebugDraw.h"
#include "hostGraphicSettings.h"
#include "hostGui.h"
#include "hostLeaderboard.h"
#include "hostInput.h"
#include "hostCutscene.h"
#include "hostVideo.h"
#include "hostLibraryService.h"
#include "hostLocalization.h"
#include "hostMemoryPool.h"
#include "hostMemoryWindow.h"
#include "hostParameters.h"
#include "hostPathService.h"
#include "hostPhysics.h"
#include "hostPlatform.h"
#include "hostRecord.h"
#include "hostResourceContexts.h"
#include "hostSaveService.h"
#include "hostScene.h"
#include "hostWorldService.h"
#include "hostSound.h"
#include "hostVibration.h"

#include <algorithm>
#include <array>
#include <deque>
#include <map>
#include <set>
#include <functional>
#include <string>
#include <vector>

namespace ZendelGame
{
class ginGameInterface;
struct gcoFrameData;
} // namespace ZendelGame

namespace ZendelHost
{
struct ErrorReport
{
    Zendel::zdEErrorType type = Zendel::zdErrorInfo;
    std::string sourcePath;
    uint32_t line = 0;
    std::string function;
    bool hasCondition = false;
    std::string condition;
    std::string message;
    bool answerIn = false;  // the caller's value before the call
    bool answerOut = false; // the value handed back
};

class ResourceService final : public Zendel::zdiResourceService
{
public:
    void addFile(const std::string& name) { m_files.insert(name); }
    bool fileExists(const char* fileName) override;
    bool loadByName(uint32_t context, const char* fileName) override;
    // A file is loaded once it was added, handed to loadByName or loaded by
    // loadNow (a failed loadNow excepted). Asked names are kept in order.
    bool isLoaded(const char* fileName) override;
    const std::vector<std::string>& loadedQueries() const { return m_loadedQueries; }
    // (context, file name) of each loadByName, in order.
    const std::vector<std::pair<uint32_t, std::string>>& loads() const { return m_loads; }
    const std::vector<std::string>& queries() const { return m_queries; }

    // --- resources. Handles count from 1 and are never reused; a request
    // for a null or empty name or a refused name answers 0.
    bool loadNow(const char* fileName) override;
    uint32_t requestResource(const char* fileName) override;
    void releaseHandle(uint32_t handle) override;
    void refuseRequest(const std::string& name) { m_refusedRequests.insert(name); }
    void failLoadNow(const std::string& name) { m_failedLoads.insert(name); }
    // File names of each loadNow, in order.
    const std::vector<std::string>& immediateLoads() const { return m_immediateLoads; }
    // (handle, file name) of each requestResource, in order.
    const std::vector<std::pair<uint32_t, std::string>>& requests() const { return m_requests; }
    // Handles given back, in order (bad ones too).
    const std::vector<uint32_t>& releases() const { return m_releases; }
    // Forgets the logs above (not the bad releases), so a process that plays
    // without end keeps them bounded.
    void clearLog()
    {
        m_queries.clear();
        m_loadedQueries.clear();
        m_loads.clear();
        m_immediateLoads.clear();
        m_requests.clear();
        m_releases.clear();
    }
    // Releases of 0, of an unknown handle or of one already given back.
    const std::vector<uint32_t>& badReleases() const { return m_badReleases; }
    size_t liveHandleCount() const { return m_liveHandles.size(); }

    // --- streaming items. loadItem moves an item that is not loaded to
    // loading; the test finishes or undoes the load, and the host then calls
    // the item's onLoaded / onUnloaded.
    struct ItemCall
    {
        enum Kind
        {
            SetActive,
            GetState,
            Load
        } kind;
        CommonCore::zdStreamingItem* item;
        uint32_t ownerHandle;
    };
    void setItemActive(CommonCore::zdStreamingItem* item, uint32_t ownerHandle) override;
    int32_t getItemState(CommonCore::zdStreamingItem* item, uint32_t ownerHandle) override;
    void loadItem(CommonCore::zdStreamingItem* item, uint32_t ownerHandle) override;
    const std::vector<ItemCall>& itemCalls() const { return m_itemCalls; }
    void clearItemCalls() { m_itemCalls.clear(); }
    // Loading -> loaded, then onLoaded; false (nothing done) unless loading.
    bool finishItemLoad(CommonCore::zdStreamingItem* item);
    // Loaded -> unloaded, then onUnloaded; false (nothing done) unless loaded.
    bool unloadItem(CommonCore::zdStreamingItem* item);
    int32_t itemState(CommonCore::zdStreamingItem* item) const;
    // A level's streaming: loadItem then finishItemLoad, the item kept as
    // one of the world's (the answer is finishItemLoad's).
    bool loadWorldItem(const Zendel::zdiWorld* world, CommonCore::zdStreamingItem* item);
    // Forgets the states of the world's items. The world's actors take their
    // items with them when it goes, and a later item may be made at the same
    // address: it must find no state, or it would never load.
    void forgetWorldItems(const Zendel::zdiWorld* world);

    // --- streaming schedulers. Handles count from 1 and are never reused; an
    // id named by refuseScheduler (or a null or empty id) starts nothing (0).
    struct Scheduler
    {
        uint32_t handle;
        Zendel::zdiHandle world;
        std::string id;
        bool released;
    };
    // --- resource contexts (see hostResourceContexts.h)
    ResourceContexts& contexts() { return m_contexts; }
    uint32_t createContext(const char* name) override { return m_contexts.create(name); }
    bool beginLoad(uint32_t* load, uint32_t context) override { return m_contexts.beginLoad(load, context); }
    void endLoad(uint32_t load) override { m_contexts.endLoad(load); }
    uint32_t requestLoad(uint32_t context, uint32_t) override { return m_contexts.requestLoad(context, 0, "load"); }
    uint32_t requestLoadReusing(uint32_t previous, uint32_t context) override
    {
        return m_contexts.requestLoad(context, previous, "loadReusing");
    }
    uint32_t requestUnload(uint32_t context) override { return m_contexts.requestUnload(context, 0, "unload"); }
    uint32_t requestUnloadKeeping(uint32_t context, uint32_t kept) override
    {
        return m_contexts.requestUnload(context, kept, "unloadKeeping");
    }
    void releaseResource(uint32_t context) override { m_contexts.release(context); }

    void startStreamingScheduler(uint32_t* handle, Zendel::zdiHandle world, const char* schedulerId) override;
    void releaseStreamingScheduler(uint32_t handle) override;
    void refuseScheduler(const std::string& id) { m_refusedSchedulers.insert(id); }
    // Every scheduler started, in order, with its released flag.
    const std::vector<Scheduler>& schedulers() const { return m_schedulers; }
    // Releases of 0, of an unknown handle or of one already released.
    const std::vector<uint32_t>& badSchedulerReleases() const { return m_badSchedulerReleases; }

private:
    ResourceContexts m_contexts;
    std::vector<Scheduler> m_schedulers;
    std::set<std::string> m_refusedSchedulers;
    std::vector<uint32_t> m_badSchedulerReleases;
    uint32_t m_nextScheduler = 1;
    std::set<std::string> m_files;
    std::vector<std::string> m_queries;
    std::set<std::string> m_loaded;
    std::vector<std::string> m_loadedQueries;
    std::vector<std::pair<uint32_t, std::string>> m_loads;
    std::set<std::string> m_refusedRequests;
    std::set<std::string> m_failedLoads;
    std::vector<std::string> m_immediateLoads;
    std::vector<std::pair<uint32_t, std::string>> m_requests;
    std::vector<uint32_t> m_releases;
    std::vector<uint32_t> m_badReleases;
    std::set<uint32_t> m_liveHandles;
    uint32_t m_nextHandle = 1;
    std::vector<ItemCall> m_itemCalls;
    std::map<CommonCore::zdStreamingItem*, int32_t> m_itemStates;
    std::map<const Zendel::zdiWorld*, std::vector<CommonCore::zdStreamingItem*>> m_worldItems;
};

class Host final : public Zendel::zdiZendelInterface
{
public:
    // Out of line, so that a file holding a Host does not build the code of
    // every service's containers again.
    Host();
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    // --- switches
    void setValid(bool valid) { m_valid = valid; }
    void setRunningAsGame(bool game) { m_runningAsGame = game; }
    void setEditorPlaying(bool playing) { m_editorPlaying = playing; }
    void setDebugEventsEnabled(bool enabled) { m_debugEvents = enabled; }
    void setPauseRequested(bool paused) { m_pauseRequested = paused; }

    // --- clock
    void setTime(double seconds) { m_timeRecord.currentTime = m_time = seconds; }
    void advanceTime(double seconds) { m_timeRecord.currentTime = m_time += seconds; }
    // The streaming flag of the time record getTime answers (set while the
    // host streams data in).
    void setStreaming(bool streaming) { m_timeRecord.streaming = streaming ? 1 : 0; }

    // --- the seed the module's random draws start from (fixed unless set);
    // it is read when the host is attached to the module.
    static constexpr uint32_t kDefaultRandomSeed = 12345;
    void setRandomSeed(uint32_t seed) { m_randomSeed = seed; }

    // --- events posted by the module: the latest ones (at least
    // kPostedEventLimit), oldest first. postedEventCount counts every event
    // ever posted, so an observer that reads them by number keeps its place
    // as the oldest go (forEachPostedEvent).
    static constexpr size_t kPostedEventLimit = 1024;
    const std::vector<ZendelGame::gcoGameEvent>& postedEvents() const { return m_events; }
    uint64_t postedEventCount() const { return m_postedEventCount; }
    void clearPostedEvents() { m_events.clear(); }
    // Hands f a copy of each event posted from number `next` on, oldest
    // first, and moves `next` past it; events already dropped are passed
    // over. f may post events: they are handed over in turn.
    template <class F> void forEachPostedEvent(uint64_t& next, F&& f) const
    {
        for (;;)
        {
            const uint64_t first = m_postedEventCount - m_events.size();
            if (next < first)
                next = first;
            if (next >= m_postedEventCount)
                return;
            const ZendelGame::gcoGameEvent event = m_events[static_cast<size_t>(next - first)];
            ++next;
            f(event);
        }
    }
    // Hands every posted event, once recorded, back to the game (as an engine
    // dispatches the game's events to its managers); none by default.
    void setEventRelay(std::function<void(const ZendelGame::gcoGameEvent&)> relay) { m_relay = std::move(relay); }

    // --- error reports, in order; queued answers are handed back one per report
    const std::vector<ErrorReport>& errors() const { return m_errors; }
    void clearErrors() { m_errors.clear(); }
    void queueErrorAnswer(bool answer) { m_answers.push_back(answer); }

    MemoryWindow& memory() { return m_memory; }
    ResourceService& resources() { return m_resources; }
    MemoryPoolService& pools() { return m_pools; }
    Scene& scene() { return m_scene; }
    ParameterService& parameters() { return m_parameters; }
    DebugDrawService& debugDraw() { return m_debugDraw; }
    PhysicsService& physics() { return m_physics; }
    LocalizationService& localization() { return m_localization; }
    LibraryService& libraries() { return m_libraries; }
    PathService& paths() { return m_paths; }
    AnimationService& animation() { return m_animation; }
    PlatformService& platform() { return m_platform; }
    AchievementService& achievements() { return m_achievements; }
    AsyncService& async() { return m_async; }
    GraphicSettingsService& graphicSettings() { return m_graphicSettings; }
    DeviceService& devices() { return m_devices; }
    // Without a device service getDeviceService answers null.
    void setDeviceServicePresent(bool present) { m_devicesPresent = present; }
    GuiService& gui() { return m_gui; }
    CursorService& cursor() { return m_cursor; }
    WorldService& worlds() { return m_worlds; }
    SaveService& saves() { return m_saves; }
    LeaderboardService& leaderboards() { return m_leaderboards; }
    // Debug-menu refreshes asked for by the module.
    int debugMenuRefreshes() const { return m_debugMenuRefreshes; }
    // The lines the game wrote to the log, in order.
    const std::vector<std::string>& logRows() const { return m_logRows; }
    void clearLogRows() { m_logRows.clear(); }
    // The end of a frame, after the game's update: the asynchronous physics
    // and route queries asked during the frame are answered (the game reads them on the
    // next frame, as an engine delivers them), and the pointer's button is
    // latched (a press counts in one game frame).
    void endFrame()
    {
        m_physics.endFrame();
        m_paths.endFrame();
        m_devices.latchPointerButton();
    }
    // The host's part of a frame after its animation step, as an engine runs
    // its characters: the root motion each object of the current world
    // gathered goes to the game object bound to it (translation in the
    // world, then the turn in degrees), then the game is asked for the moves
    // of its movement controllers.
    void deliverMovement(ZendelGame::ginGameInterface& game);
    // The host's last part of a frame, after the moves: the game's preview
    // pass for the current world (or none), in which the characters' look
    // directions and bodies, the game camera and the interface are updated
    // with the frame's record.
    void deliverPreview(ZendelGame::ginGameInterface& game, const ZendelGame::gcoFrameData& frame);
    // The module's and the host's share of a frame played by playGameFrame,
    // in milliseconds of the wall clock. The module's is its calls (the
    // update, the session requests, the moves and the preview pass) and its
    // actors' handling of the events the animation step hands them
    // (HostTiming::gameNanoseconds), less the time the host counted inside
    // its own services meanwhile (HostTiming::nanoseconds); the host's is
    // its animation step and background work, less the game's handling
    // inside them, plus that count. While HostTiming is off neither count
    // moves and the split follows the steps alone.
    struct FrameTimes
    {
        double moduleMs = 0.0;
        double hostMs = 0.0;
    };
    // The frame's animation step: the world's animations advance, or stand
    // while the engine holds the game for a menu of its own
    // (AnimationService::hold).
    enum class FrameAnimation
    {
        Advance,
        Hold,
    };
    // A frame in the runner's order once the clock has moved and the frame's
    // record is filled: the game's update and session requests, the
    // animation step, the moves, the preview pass, the background work and
    // the frame's end. With times the frame is timed and split between the
    // module and the host; without, no clock is read.
    void playGameFrame(ZendelGame::ginGameInterface& game, const ZendelGame::gcoFrameData& frame,
                       FrameTimes* times = nullptr, FrameAnimation animation = FrameAnimation::Advance);
    // --- player inputs, the input configuration and the input contexts
    InputService& input() { return m_input; }
    // The start of a frame's input: the commands fed last frame are
    // released, then the script's steps of that frame (none without a
    // script) set the devices. False when a step names an unknown device.
    bool beginInputFrame(const InputScript* script, int64_t frame)
    {
        m_input.endFrame();
        m_devices.endFrame();
        m_debugMenu.clear();
        return script ? script->apply(frame, m_devices, &m_gui, &m_platform, &m_debugMenu) : true;
    }
    // The debug menu's writes of the frame's script steps, made through the
    // game's property interface (on the current world's engine object of
    // the name, else on the game's manager of that class name); false when
    // an object, component or property is not found or the game refuses
    // the text.
    bool applyDebugMenu(ZendelGame::ginGameInterface& game);
    // Without an input service getInputService answers null.
    void setInputServicePresent(bool present) { m_inputPresent = present; }
    // --- music and sounds on the host's clock
    SoundService& sound() { return m_sound; }
    // --- player settings handed over: (setter name, volume) in order, and the control options
    const std::vector<std::pair<std::string, float>>& volumeCalls() const { return m_volumeCalls; }
    const std::vector<bool>& controlOptionCalls() const { return m_controlOptionCalls; }
    void setActiveCamera(Zendel::zdiEngineId camera) { m_activeCamera = camera; }
    // --- the view: whose camera is shown (kind 2: the game's), the focus
    // points handed over, and the active camera's view taken per frame
    void setCameraInfoKind(int32_t kind) { m_cameraInfo.kind = kind; }
    RenderService& render() { return m_render; }
    // --- cutscene players made for the module, released resources, state changes
    CutsceneService& cutscenes() { return m_cutscenes; }
    // --- full-screen videos the module played and stopped
    VideoService& video() { return m_video; }
    CameraRecord& cameraRecord() { return m_cameraRecord; }
    // Takes the active camera's view into the record for the frame.
    void recordCamera(int64_t frame) { m_cameraRecord.capture(frame, m_parameters, m_activeCamera); }
    // --- mixer snapshots applied by the module, in order (name, fade seconds)
    const std::vector<std::pair<std::string, float>>& mixerSnapshots() const { return m_mixerSnapshots; }
    void clearMixerSnapshots() { m_mixerSnapshots.clear(); }
    // --- screen fades started by the module, in order
    struct Fade
    {
        float fadeIn;
        float stay;
        float fadeOut;
        bool flag0;
        bool flag1;
        uint32_t color[3];
    };
    const std::vector<Fade>& fades() const { return m_fades; }

    // --- the host's calendar: it starts on kCalendarStart and runs with the
    // virtual clock; dates are written in the platform's format set here.
    void setDateFormat(CommonCore::zdDateTimeFormat format) { m_dateFormat = format; }
    CommonCore::zdDate currentDate() const;
    // --- menus and the platform
    bool menuActive() const { return m_menuActive; }
    void setGameMode(int32_t mode) { m_gameMode = mode; }
    bool autosaveDisabled() const { return m_autosaveDisabled; }
    // Each character preview drawn, in order.
    struct PreviewRender
    {
        Zendel::zdiWorld* level;
        ZendelGame::gcoFrameData frame;
        double time;
        // The dressed model drawn: the part files of the level's models.
        std::vector<std::string> model;
    };
    const std::vector<PreviewRender>& previewRenders() const { return m_previewRenders; }

    // --- zdiZendelInterface
    bool isValid() override { return m_valid; }
    bool isRunningAsGame() override { return m_runningAsGame; }
    bool isEditorPlaying() override { return m_editorPlaying; }
    bool isDebugEventsEnabled() override { return m_debugEvents; }
    bool isPauseRequested() override { return m_pauseRequested; }
    Zendel::zdiWorld* getCurrentWorld() override { return m_scene.currentWorld(); }
    const double* getTime() override { return &m_time; }
    void postEvent(const ZendelGame::gcoGameEvent* event) override;
    uint32_t getRandomSeed() override { return m_randomSeed; }
    // The measure of the equipment tool: for the value, the sum of the
    // ratings of the files the loaded resource contexts hold (a file the
    // host has not rated counts 0). Each call is recorded with its answer.
    uint32_t releaseStreamingHandle(uint32_t value) override;
    void rateResource(const std::string& file, uint32_t rating) { m_resourceRatings[file] = rating; }
    const std::vector<std::pair<uint32_t, uint32_t>>& measures() const { return m_measures; }
    void* memoryAlloc(uint32_t size, const char* sourcePath, uint32_t line, const char* tag) override;
    void* memoryRealloc(void* block, uint32_t size, const char* sourcePath, uint32_t line, const char* tag) override;
    void memoryFree(void* block, const char* sourcePath, uint32_t line) override;
    char* memoryStringAlloc(uint32_t size, const char* sourcePath, uint32_t line, const char* tag) override;
    void memoryStringFree(char* block, const char* sourcePath, uint32_t line) override;
    void* memorySystemAlloc(uint32_t a, uint32_t b, uint32_t c, uint32_t d, void* p) override;
    void memorySystemFree(void* block, uint32_t a, uint32_t b) override;
    Zendel::zdiMemoryWindow getMemoryWindow() override;
    void errorMsg(Zendel::zdEErrorType type, const char* sourcePath, uint32_t line, const char* function,
                  const char* condition, const char* message, bool& answer) override;
    Zendel::zdiResourceService* getResourceService() override { return &m_resources; }
    Zendel::zdiMemoryPoolService* getMemoryPoolService() override { return &m_pools; }
    Zendel::zdiSceneService* getSceneService() override { return &m_scene; }
    Zendel::zdiParameterService* getParameterService() override { return &m_parameters; }
    Zendel::zdiDebugDrawService* getDebugDrawService() override { return &m_debugDraw; }
    Zendel::zdiPhysicsService* getPhysicsService() override { return &m_physics; }
    Zendel::zdiRigidBodyService* getRigidBodyService() override { return &m_physics; }
    Zendel::zdiLocalizationService* getLocalizationService() override { return &m_localization; }
    Zendel::zdiLibraryService* getLibraryService() override { return &m_libraries; }
    Zendel::zdiPathService* getPathService() override { return &m_paths; }
    Zendel::zdiAnimationService* getAnimationService() override { return &m_animation; }
    Zendel::zdiPlatformService* getPlatformService() override { return &m_platform; }
    Zendel::zdiAchievementService* getAchievementService() override { return &m_achievements; }
    Zendel::zdiAsyncService* getAsyncService() override { return &m_async; }
    uint32_t getActiveCamera() override { return m_activeCamera; }
    Zendel::zdiCameraInfo getCameraInfo() override { return m_cameraInfo; }
    void setListenerDistance(float distance) override { m_listenerDistance = distance; }
    float getListenerDistance() override { return m_listenerDistance; }
    // Through the active camera's position, look-at point and field of view
    // (vertical, degrees) onto a screen of kScreenWidth by kScreenHeight.
    bool projectToScreen(const float world[3], float screen[2]) override;
    // The editor's shooting camera: present or not (tests set it), what was
    // last set or captured, and how often the game made it the active view.
    struct ShootingCamera
    {
        bool present = false;
        Vec3 position{};
        float scalar = 0.0f;
        std::array<float, 4> rect{};
        int32_t useCount = 0;
        int32_t setCount = 0; // position, scalar and viewport writes
    };
    ShootingCamera& shootingCamera() { return m_shootingCamera; }
    bool hasShootingCamera() override { return m_shootingCamera.present; }
    void getShootingCameraPosition(float position[3]) override
    {
        std::copy(m_shootingCamera.position.begin(), m_shootingCamera.position.end(), position);
    }
    float getShootingCameraScalar() override { return m_shootingCamera.scalar; }
    void getShootingCameraRect(float rect[4]) override
    {
        std::copy(m_shootingCamera.rect.begin(), m_shootingCamera.rect.end(), rect);
    }
    void useShootingCamera() override { ++m_shootingCamera.useCount; }
    void setShootingCameraPosition(const float position[3]) override
    {
        std::copy(position, position + 3, m_shootingCamera.position.begin());
        ++m_shootingCamera.setCount;
    }
    void setShootingCameraScalar(float scalar) override
    {
        m_shootingCamera.scalar = scalar;
        ++m_shootingCamera.setCount;
    }
    void setShootingCameraRect(const float rect[4]) override
    {
        std::copy(rect, rect + 4, m_shootingCamera.rect.begin());
        ++m_shootingCamera.setCount;
    }
    static constexpr float kScreenWidth = 1280.0f;
    static constexpr float kScreenHeight = 720.0f;
    Zendel::zdiRenderService* getRenderService() override { return &m_render; }
    Zendel::zdiCutsceneService* getCutsceneService() override { return &m_cutscenes; }
    Zendel::zdiVideoService* getVideoService() override { return &m_video; }
    void releaseCutsceneResource(uint32_t handle) override { m_cutscenes.release(handle); }
    void updateCinematicState() override { m_cutscenes.noteStateChange(); }
    Zendel::zdiCursorService* getCursorService() override { return &m_cursor; }
    bool isCursorAllowed() override { return m_cursor.allowed(); }
    void quitApplication() override { ++m_quitRequests; }
    // How many times the game asked to end the program.
    int quitRequests() const { return m_quitRequests; }
    Zendel::zdiGraphicSettingsService* getGraphicSettingsService() override { return &m_graphicSettings; }
    Zendel::zdiDeviceService* getDeviceService() override { return m_devicesPresent ? &m_devices : nullptr; }
    Zendel::zdiGuiService* getGuiService() override { return &m_gui; }
    Zendel::zdiWorldService* getWorldService() override { return &m_worlds; }
    Zendel::zdiSaveService* getSaveService() override { return &m_saves; }
    void refreshDebugMenu(uint32_t /*flags*/) override { ++m_debugMenuRefreshes; }
    void writeLog(const char* line) override { m_logRows.emplace_back(line ? line : ""); }
    Zendel::zdiLeaderboardService* getLeaderboardService() override { return &m_leaderboards; }
    Zendel::zdiInputService* getInputService() override { return m_inputPresent ? &m_input : nullptr; }
    void loadInputConfig(const char* fileName) override
    {
        const std::string& folder = m_input.configFolder();
        m_input.loadInputConfig(
            fileName, !folder.empty() || m_libraries.folder().empty() ? folder : m_libraries.folder() + "/input");
    }
    void playMusic(const char* bank, const char* musicId, int32_t transition) override
    {
        m_sound.playMusic(bank, musicId, transition);
    }
    void stopMusic() override { m_sound.stopMusic(); }
    void playSound(uint32_t* handle, uint32_t emitter, const char* bank, const char* event, uint32_t flags) override
    {
        const uint32_t played = m_sound.playSound(emitter, bank, event, flags);
        if (handle)
            *handle = played;
    }
    bool hasSoundEvent(const char* bank, const char* event) override { return m_sound.askEvent(bank, event); }
    float getSoundEventLength(const char* bank, const char* event) override
    {
        return static_cast<float>(m_sound.eventLength(bank, event));
    }
    bool isSoundEventLooping(const char* bank, const char* event) override { return m_sound.isLooping(bank, event); }
    bool isSoundPlaying(uint32_t handle) override { return m_sound.isSoundPlaying(handle); }
    void stopSound(uint32_t handle) override { m_sound.stopSound(handle); }
    bool getSoundHandleInfo(uint32_t handle, uint32_t* info) override { return m_sound.soundInfo(handle, info); }
    void playSoundOnNode(uint32_t* handle, uint32_t emitter, const char* bank, const char* event,
                         Zendel::zdiSceneNode node) override
    {
        const uint32_t played = m_sound.playSoundOnNode(emitter, bank, event, node);
        if (handle)
            *handle = played;
    }
    void activateSound(uint32_t handle) override { m_sound.activateSound(handle); }
    void releaseSound(uint32_t handle) override { m_sound.releaseSound(handle); }
    // --- pad vibrations on the host's clock
    VibrationService& vibrations() { return m_vibrations; }
    void startVibration(uint32_t* handle, uint32_t emitter, Zendel::zdiDevice* device,
                        const Zendel::zdiVibration* vibration) override
    {
        const uint32_t made = m_vibrations.start(emitter, device, vibration);
        if (handle)
            *handle = made;
    }
    void activateVibration(uint32_t handle) override { m_vibrations.activate(handle); }
    void stopVibration(uint32_t handle) override { m_vibrations.stop(handle); }
    void setMasterVolume(float volume) override { m_volumeCalls.emplace_back("master", volume); }
    void setEffectsVolume(float volume) override { m_volumeCalls.emplace_back("effects", volume); }
    void setMusicVolume(float volume) override { m_volumeCalls.emplace_back("music", volume); }
    void setDialogVolume(float volume) override { m_volumeCalls.emplace_back("dialog", volume); }
    void applyControlOption(bool value) override { m_controlOptionCalls.push_back(value); }
    void applyMixerSnapshot(const char* snapshotName, float fadeSeconds) override
    {
        m_mixerSnapshots.emplace_back(snapshotName ? snapshotName : "", fadeSeconds);
    }
    void setTimeScale(float scale) override { m_timeScales.push_back(scale); }
    void setDebugTimeScale(float scale) override { m_debugTimeScales.push_back(scale); }
    // The debug time scales handed over, in order.
    const std::vector<float>& debugTimeScales() const { return m_debugTimeScales; }
    void setGameStateFlag(bool on) { m_gameStateFlag = on; }
    bool isGameStateFlagSet() override { return m_gameStateFlag; }
    // The time scales handed over, in order.
    const std::vector<float>& timeScales() const { return m_timeScales; }
    // Recorded with the colour.
    // A fade runs from the call for its three phases on the virtual clock; a
    // new fade replaces the one running.
    void fadeScreen(float fadeIn, float stay, float fadeOut, bool flag0, bool flag1, uint32_t color[3]) override;
    bool isFadeActive() override { return m_time < m_fadeEnd; }
    void getCurrentDate(CommonCore::zdDate& date, CommonCore::zdDateTimeFormat& format) override;
    const char16_t* getLocalizedText(const char* key, bool& found) override
    {
        return m_localization.getLocalizedText(key, found);
    }
    bool hasLocalizedText(const char* key) override { return m_localization.hasLocalizedText(key); }
    bool getCameraRotationDegrees(float rotation[3]) override;
    void projectToHud(const float world[3], float hud[3], bool& offView) override;
    void screenToGui(float point[2]) override;
    void renderCharacterPreview(Zendel::zdiWorld* level, const ZendelGame::gcoFrameData* frame) override;
    void setMenuActive(bool active) override { m_menuActive = active; }
    int32_t getGameMode() override { return m_gameMode; }
    bool isSystemOverlayActive() override { return m_platform.overlayActive(); }
    void disableAutosave() override { m_autosaveDisabled = true; }
    void retryAutosave() override { m_autosaveDisabled = false; }

private:
    MemoryWindow& m_memory = MemoryWindow::instance();
    bool m_valid = true;
    bool m_runningAsGame = true;
    bool m_editorPlaying = false;
    bool m_debugEvents = false;
    bool m_pauseRequested = false;
    // getTime answers the record's first field; the services keep the clock
    // by reference.
    Zendel::zdiHostTimeRecord m_timeRecord;
    double& m_time = m_timeRecord.firstTime;
    uint32_t m_randomSeed = kDefaultRandomSeed;
    std::vector<ZendelGame::gcoGameEvent> m_events;
    uint64_t m_postedEventCount = 0;
    // deliverMovement's root motions of the frame, gathered before any is
    // handed to the game (kept, so that a frame makes no new storage).
    struct PendingMotion
    {
        ZendelGame::gcoGameObject* bound;
        AnimationService::RootMotion motion;
    };
    std::vector<PendingMotion> m_pendingMotions;
    std::function<void(const ZendelGame::gcoGameEvent&)> m_relay;
    std::vector<ErrorReport> m_errors;
    std::deque<bool> m_answers;
    ResourceService m_resources;
    MemoryPoolService m_pools;
    Scene m_scene;
    ParameterService m_parameters{m_scene};
    DebugDrawService m_debugDraw;
    PhysicsService m_physics;
    LocalizationService m_localization;
    LibraryService m_libraries;
    PathService m_paths{m_scene, m_physics};
    AnimationService m_animation{m_scene, m_time};
    PlatformService m_platform;
    AchievementService m_achievements;
    AsyncService m_async;
    Zendel::zdiEngineId m_activeCamera = 0;
    Zendel::zdiCameraInfo m_cameraInfo{2};
    float m_listenerDistance = 0.0f;
    ShootingCamera m_shootingCamera;
    RenderService m_render;
    CameraRecord m_cameraRecord;
    GraphicSettingsService m_graphicSettings;
    DeviceService m_devices;
    bool m_devicesPresent = true;
    GuiService m_gui;
    CursorService m_cursor;
    int m_quitRequests = 0;
    WorldService m_worlds{*this};
    SaveService m_saves{*this};
    CutsceneService m_cutscenes{m_scene, m_worlds};
    VideoService m_video{m_time};
    int m_debugMenuRefreshes = 0;
    std::vector<std::string> m_logRows;
    std::vector<DebugMenuWrite> m_debugMenu;
    std::map<std::string, uint32_t> m_resourceRatings;
    std::vector<std::pair<uint32_t, uint32_t>> m_measures;
    std::vector<float> m_debugTimeScales;
    LeaderboardService m_leaderboards{m_async, m_platform};
    InputService m_input;
    bool m_inputPresent = true;
    SoundService m_sound{m_time};
    VibrationService m_vibrations{m_time};
    std::vector<std::pair<std::string, float>> m_volumeCalls;
    std::vector<bool> m_controlOptionCalls;
    std::vector<std::pair<std::string, float>> m_mixerSnapshots;
    std::vector<Fade> m_fades;
    double m_fadeEnd = 0.0;
    CommonCore::zdDateTimeFormat m_dateFormat{0, 1};
    bool m_menuActive = false;
    int32_t m_gameMode = 0;
    bool m_autosaveDisabled = false;
    std::vector<PreviewRender> m_previewRenders;
    std::vector<float> m_timeScales;
    bool m_gameStateFlag = false;
};
} // namespace ZendelHost
