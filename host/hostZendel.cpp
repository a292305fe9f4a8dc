/*
 * Answers the game's requests for files, streaming items, memory, projections and dates, and
 * drives the game through its frame. Many requests are also recorded, so that they can be
 * inspected afterwards. playGameFrame updates the game, steps the animation, hands the root motion
 * to the game and then runs the background queue, so what that queue completes is seen by the next
 * update. The memory calls time themselves through HostTiming, and the frame uses those counts to
 * divide its time between module and host.
 */
#include "hostZendel.h"
#include "hostTiming.h"

#include "Common/CommonCore/zdStreamingItem.h"
#include "Common/CommonCore/zdVec3.h"
#include "Game/GameCore/ginGameInterface.h"
#include "Interfaces/zdiPropertyInterface.h"

#include <chrono>

// The host calls a streaming item by its virtual-table slots, as an engine
// would, without the module's type information (hidden in the shared
// library): no vptr check on those calls.
#define HOST_ITEM_CALL __attribute__((no_sanitize("vptr")))

namespace ZendelHost
{
bool ResourceService::fileExists(const char* fileName)
{
    std::string name = fileName ? fileName : "";
    m_queries.push_back(name);
    return m_files.count(name) != 0;
}

bool ResourceService::loadByName(uint32_t context, const char* fileName)
{
    m_loads.emplace_back(context, fileName ? fileName : "");
    if (fileName && *fileName)
        m_loaded.insert(fileName);
    // A file handed to an open load of a resource context joins that context.
    m_contexts.addFile(context, fileName);
    // Reports success for any name, null included; unlike loadNow, this call does not consult
    // m_failedLoads.
    return true;
}

bool ResourceService::loadNow(const char* fileName)
{
    std::string name = fileName ? fileName : "";
    m_immediateLoads.push_back(name);
    if (m_failedLoads.count(name) != 0)
        return false;
    m_loaded.insert(name);
    return true;
}

bool ResourceService::isLoaded(const char* fileName)
{
    const std::string name = fileName ? fileName : "";
    m_loadedQueries.push_back(name);
    // loadNow can put an empty name into m_loaded, so an empty name is ruled out first. A file
    // that is merely known to exist counts as loaded.
    return !name.empty() && (m_loaded.count(name) != 0 || m_files.count(name) != 0);
}

uint32_t ResourceService::requestResource(const char* fileName)
{
    std::string name = fileName ? fileName : "";
    uint32_t handle = 0;
    // An empty or refused name is still recorded in m_requests, with handle 0, but no live handle
    // is made for it.
    if (!name.empty() && m_refusedRequests.count(name) == 0)
    {
        handle = m_nextHandle++;
        m_liveHandles.insert(handle);
    }
    m_requests.emplace_back(handle, name);
    return handle;
}

void ResourceService::releaseHandle(uint32_t handle)
{
    m_releases.push_back(handle);
    // A handle leaves the live set at its first release, so a second release is listed as bad as
    // well.
    if (m_liveHandles.erase(handle) == 0)
        m_badReleases.push_back(handle);
}

HOST_ITEM_CALL void ResourceService::setItemActive(CommonCore::zdStreamingItem* item, uint32_t ownerHandle)
{
    m_itemCalls.push_back({ItemCall::SetActive, item, ownerHandle});
}

HOST_ITEM_CALL int32_t ResourceService::getItemState(CommonCore::zdStreamingItem* item, uint32_t ownerHandle)
{
    m_itemCalls.push_back({ItemCall::GetState, item, ownerHandle});
    return itemState(item);
}

HOST_ITEM_CALL void ResourceService::loadItem(CommonCore::zdStreamingItem* item, uint32_t ownerHandle)
{
    m_itemCalls.push_back({ItemCall::Load, item, ownerHandle});
    // A loaded item keeps its state; setting it back to loading would let finishItemLoad call
    // onLoaded a second time.
    if (item && itemState(item) != Zendel::zdiItemLoaded)
        m_itemStates[item] = Zendel::zdiItemLoading;
}

HOST_ITEM_CALL bool ResourceService::finishItemLoad(CommonCore::zdStreamingItem* item)
{
    if (!item || itemState(item) != Zendel::zdiItemLoading)
        return false;
    // Set before the callback, so that a state query made from onLoaded already sees the item as
    // loaded.
    m_itemStates[item] = Zendel::zdiItemLoaded;
    item->onLoaded();
    return true;
}

HOST_ITEM_CALL bool ResourceService::unloadItem(CommonCore::zdStreamingItem* item)
{
    // An item that is still loading is refused: onUnloaded is called only for an item that
    // finished its load.
    if (!item || itemState(item) != Zendel::zdiItemLoaded)
        return false;
    m_itemStates[item] = Zendel::zdiItemUnloaded;
    item->onUnloaded();
    return true;
}

int32_t ResourceService::itemState(CommonCore::zdStreamingItem* item) const
{
    // An item without an entry reads as unloaded, so items need no registration.
    auto found = m_itemStates.find(item);
    return found == m_itemStates.end() ? Zendel::zdiItemUnloaded : found->second;
}

bool ResourceService::loadWorldItem(const Zendel::zdiWorld* world, CommonCore::zdStreamingItem* item)
{
    if (item)
        m_worldItems[world].push_back(item);
    // Starts and finishes the load at once. The result is false for a null item, and also for one
    // already loaded, since finishItemLoad accepts only the loading state.
    loadItem(item, 0);
    return finishItemLoad(item);
}

void ResourceService::forgetWorldItems(const Zendel::zdiWorld* world)
{
    auto found = m_worldItems.find(world);
    if (found == m_worldItems.end())
        return;
    // The pointers serve only as keys and onUnloaded is not called. Dropping the states matters
    // because a later item at the same address must start as unloaded.
    for (CommonCore::zdStreamingItem* item : found->second)
        m_itemStates.erase(item);
    m_worldItems.erase(found);
}

void ResourceService::startStreamingScheduler(uint32_t* handle, Zendel::zdiHandle world, const char* schedulerId)
{
    if (!handle)
        return;
    *handle = 0;
    // The handle is already 0 here, which is how the caller learns of a refusal.
    if (!schedulerId || !schedulerId[0] || m_refusedSchedulers.count(schedulerId))
        return;
    *handle = m_nextScheduler++;
    m_schedulers.push_back({*handle, world, schedulerId, false});
}

void ResourceService::releaseStreamingScheduler(uint32_t handle)
{
    for (Scheduler& scheduler : m_schedulers)
    {
        // Released entries stay in the list, marked. A second release therefore matches nothing
        // and ends among the bad ones.
        if (scheduler.handle == handle && !scheduler.released)
        {
            scheduler.released = true;
            return;
        }
    }
    m_badSchedulerReleases.push_back(handle);
}

Host::Host()
{
    // The services are given addresses of other members, and the view-ray callback captures this,
    // so a host has to stay where it was built.
    m_resources.contexts().setAsync(&m_async);
    m_gui.setClock(&m_time);
    m_gui.setLocalization(&m_localization);
    m_gui.setInput(&m_input);
    m_gui.setDisplay(&m_graphicSettings);
    m_platform.setAsync(&m_async);
    m_scene.setPhysics(&m_physics);
    m_animation.setSounds(&m_sound);
    // The pointer reports pixels of the screen at the display's resolution;
    // the view is laid out on the reference screen the interface uses.
    m_physics.setViewRay(
        [this](const float screen[2], float origin[3], float direction[3])
        {
            // Copied because screenToGui converts in place and the incoming point is const.
            float point[2] = {screen[0], screen[1]};
            screenToGui(point);
            return rayThroughCamera(m_parameters, m_activeCamera, point, kScreenWidth, kScreenHeight, origin,
                                    direction);
        });
}

Host::~Host() = default;

void Host::postEvent(const ZendelGame::gcoGameEvent* event)
{
    if (!event)
        return;
    keepLatest(m_events, kPostedEventLimit, *event);
    // Counts each event posted, so the total can exceed kPostedEventLimit.
    ++m_postedEventCount;
    if (m_relay)
        m_relay(*event);
}

void* Host::memoryAlloc(uint32_t size, const char* sourcePath, uint32_t line, const char* tag)
{
    // Lives until the return value has been computed, so the whole allocation falls inside the
    // counted span.
    HostTiming::Scope timing;
    return memory().allocate(size, BlockFamily::Plain, sourcePath, line, tag);
}

void* Host::memoryRealloc(void* block, uint32_t size, const char* sourcePath, uint32_t line, const char* tag)
{
    HostTiming::Scope timing;
    return memory().reallocate(block, size, sourcePath, line, tag);
}

void Host::memoryFree(void* block, const char* sourcePath, uint32_t line)
{
    HostTiming::Scope timing;
    memory().release(block, BlockFamily::Plain, sourcePath, line);
}

char* Host::memoryStringAlloc(uint32_t size, const char* sourcePath, uint32_t line, const char* tag)
{
    HostTiming::Scope timing;
    // Allocated under the String family, which memoryStringFree names again on release; memoryFree
    // names Plain.
    return static_cast<char*>(memory().allocate(size, BlockFamily::String, sourcePath, line, tag));
}

void Host::memoryStringFree(char* block, const char* sourcePath, uint32_t line)
{
    HostTiming::Scope timing;
    memory().release(block, BlockFamily::String, sourcePath, line);
}

// The module never calls the system pair; they serve plain blocks here.
void* Host::memorySystemAlloc(uint32_t a, uint32_t, uint32_t, uint32_t, void*)
{
    return memory().allocate(a, BlockFamily::Plain, "system", 0, "System");
}

void Host::memorySystemFree(void* block, uint32_t, uint32_t)
{
    memory().release(block, BlockFamily::Plain, "system", 0);
}

Zendel::zdiMemoryWindow Host::getMemoryWindow() { return {memory().base(), memory().size()}; }

void Host::errorMsg(Zendel::zdEErrorType type, const char* sourcePath, uint32_t line, const char* function,
                    const char* condition, const char* message, bool& answer)
{
    ErrorReport report;
    report.type = type;
    report.sourcePath = sourcePath ? sourcePath : "";
    report.line = line;
    report.function = function ? function : "";
    report.hasCondition = condition != nullptr;
    report.condition = condition ? condition : "";
    report.message = message ? message : "";
    report.answerIn = answer;
    // Each report uses up one queued answer. With none queued, the caller's own value stands, and
    // answerIn and answerOut are equal.
    if (!m_answers.empty())
    {
        answer = m_answers.front();
        m_answers.pop_front();
    }
    report.answerOut = answer;
    m_errors.push_back(std::move(report));
}

// The game is reached through its interface, as the runner does, without the
// module's type information.
HOST_ITEM_CALL void Host::deliverMovement(ZendelGame::ginGameInterface& game)
{
    World* world = m_scene.currentWorld();
    if (!world)
        return;
    // The walk over the world's objects is the host's own work, counted as
    // such; the game's calls that take the motions are the module's.
    m_pendingMotions.clear();
    {
        // Motions are gathered first and delivered after this scope has closed. The game's calls
        // are thus not counted as host time, and whatever they do to the world's objects cannot
        // disturb this walk.
        HostTiming::Scope timing;
        for (Zendel::zdiEngineId id : world->objects())
        {
            // The bound game objects by id: the objects themselves are not read.
            ZendelGame::gcoGameObject* bound = m_scene.gameObjectOf(id);
            if (!bound)
                continue;
            const AnimationService::RootMotion motion = m_animation.takeRootMotion(id);
            // Objects that neither moved nor turned are skipped, so the game is called only for
            // real motion.
            if (motion.world == std::array<float, 3>{} && motion.turn == 0.0f)
                continue;
            m_pendingMotions.push_back({bound, motion});
        }
    }
    for (const PendingMotion& pending : m_pendingMotions)
    {
        // The game checks that the object is an actor with a movement controller.
        auto* actor = reinterpret_cast<ZendelGame::gcoGameActor*>(pending.bound);
        const CommonCore::zdVec3 translation{pending.motion.world[0], pending.motion.world[1], pending.motion.world[2]};
        const CommonCore::zdVec3 turn{0.0f, 0.0f, pending.motion.turn};
        game.setActorMovementPosition(actor, &translation);
        game.setActorMovementVector(actor, &turn);
    }
    // Runs once, after all motions have been handed over, and also when there were none.
    game.updateMovementControllers(world, 0.0f);
}
HOST_ITEM_CALL void Host::deliverPreview(ZendelGame::ginGameInterface& game, const ZendelGame::gcoFrameData& frame)
{
    game.updateEditorPreview(m_scene.currentWorld(), &frame);
}
HOST_ITEM_CALL void Host::playGameFrame(ZendelGame::ginGameInterface& game, const ZendelGame::gcoFrameData& frame,
                                        FrameTimes* times, FrameAnimation animation)
{
    // The wall clock is the measurement's, not the host's: it is read only
    // for a caller that times the frame.
    using Clock = std::chrono::steady_clock;
    Clock::time_point start;
    auto begin = [&]
    {
        if (times)
            start = Clock::now();
    };
    auto since = [&] { return times ? std::chrono::duration<double, std::milli>(Clock::now() - start).count() : 0.0; };
    // The counters are cumulative, so the frame's share is the difference between these readings
    // and those taken at the end.
    const uint64_t countedBefore = times ? HostTiming::nanoseconds() : 0;
    const uint64_t gameCallsBefore = times ? HostTiming::gameNanoseconds() : 0;

    begin();
    game.update(&frame);
    game.processSessionRequests(0);
    double gameMs = since();
    begin();
    if (animation == FrameAnimation::Hold)
        m_animation.hold();
    else
        m_animation.update();
    double hostMs = since();
    // The characters' root motion, moves, bodies and the camera are the
    // module's work.
    begin();
    // Follows the animation step, so that it takes the root motion as that step left it.
    deliverMovement(game);
    deliverPreview(game, frame);
    gameMs += since();
    // The background work of this frame: the module polls it on the next.
    begin();
    m_async.runPending();
    endFrame();
    hostMs += since();

    if (!times)
        return;
    // What the host counted inside its services during the game's calls is
    // the host's; the actors' handling of the animation events, made inside
    // the host's animation step, is the module's.
    const double counted = static_cast<double>(HostTiming::nanoseconds() - countedBefore) / 1e6;
    const double gameCalls = static_cast<double>(HostTiming::gameNanoseconds() - gameCallsBefore) / 1e6;
    // With 10 ms measured for the module, 4 for the host, 1 of game calls inside the animation
    // step and 3 counted in services, the module gets 10 + 1 - 3 = 8 and the host 4 - 1 + 3 = 6.
    // The sum stays 14. With counting off, both corrections are 0.
    times->moduleMs = gameMs + gameCalls - counted;
    times->hostMs = hostMs - gameCalls + counted;
}
HOST_ITEM_CALL bool Host::applyDebugMenu(ZendelGame::ginGameInterface& game)
{
    bool good = true;
    Zendel::zdiPropertyInterface* properties = game.getPropertyInterface();
    World* world = m_scene.currentWorld();
    for (const DebugMenuWrite& write : m_debugMenu)
    {
        // Without a current world the name goes straight to the manager lookup. An object that is
        // found but has no game object does not: its write fails.
        EngineObject* object = world ? m_scene.find(*world, write.object) : nullptr;
        ZendelGame::gcoGameObject* target = object ? object->getGameObject() : nullptr;
        // The engine's debug menu also lists the game's managers by class name.
        if (!object)
        {
            ZendelGame::gcoManager* manager = nullptr;
            game.getManagerByName(&manager, write.object.c_str());
            target = reinterpret_cast<ZendelGame::gcoGameObject*>(manager);
        }
        if (target && !write.component.empty())
        {
            ZendelGame::gcoGameComponent* component = nullptr;
            game.findActorComponent(&component, reinterpret_cast<ZendelGame::gcoGameActor*>(target),
                                    write.component.c_str());
            target = reinterpret_cast<ZendelGame::gcoGameObject*>(component);
        }
        // The earlier result comes last in the chain, so a failure does not short-circuit the
        // writes after it: each one with a target is tried, and a single failure makes the result
        // false. The size passed includes the terminating zero.
        good = target && properties &&
               properties->setFromText(target, write.property.c_str(), write.text.c_str(),
                                       static_cast<uint32_t>(write.text.size() + 1)) &&
               good;
    }
    // Failed writes are dropped too and are not tried again on the next call.
    m_debugMenu.clear();
    return good;
}

uint32_t Host::releaseStreamingHandle(uint32_t value)
{
    // Summed in 64 bits: ratings of 3000000000 and 2000000000 would wrap in 32, but here they are
    // capped at 0xFFFFFFFF. Files without a rating add nothing.
    uint64_t sum = 0;
    for (const std::string& file : m_resources.contexts().loadedFiles())
    {
        auto rating = m_resourceRatings.find(file);
        if (rating != m_resourceRatings.end())
            sum += rating->second;
    }
    const uint32_t measure = static_cast<uint32_t>(std::min<uint64_t>(sum, 0xFFFFFFFFu));
    // The value passed in does not affect the measure; it is only recorded beside it.
    m_measures.emplace_back(value, measure);
    return measure;
}

void Host::fadeScreen(float fadeIn, float stay, float fadeOut, bool flag0, bool flag1, uint32_t color[3])
{
    const uint32_t shade[3] = {color ? color[0] : 0u, color ? color[1] : 0u, color ? color[2] : 0u};
    m_fades.push_back({fadeIn, stay, fadeOut, flag0, flag1, {shade[0], shade[1], shade[2]}});
    // Negative or not-a-number phases last nothing.
    double total = 0.0;
    for (float phase : {fadeIn, stay, fadeOut})
        if (phase > 0.0f)
            total += phase;
    // At time 10, phases of 0.5, -1 and 2 end at 12.5. A new fade replaces the end of the one
    // before, even with an earlier time.
    m_fadeEnd = m_time + total;
}

namespace
{
// The host's calendar starts on a fixed day, so that save dates are the same
// on every run.
const CommonCore::zdDate kCalendarStart(2026, 3, 14, 9, 0, 0);
} // namespace

CommonCore::zdDate Host::currentDate() const
{
    // A negative or not-a-number clock reads as the start of the calendar.
    const double clock = m_time > 0.0 ? m_time : 0.0;
    // The start at nine o'clock is 32400 seconds into its day. A clock of 60000 makes 92400, which
    // is one day and 6000 seconds: 01:40 on the next day.
    const uint64_t seconds = uint64_t(kCalendarStart.getSecondsOfDay()) + uint64_t(clock);
    CommonCore::zdDate date;
    const uint64_t day = uint64_t(kCalendarStart.getDayNumber()) + seconds / 86400;
    date.setFromDayNumber(uint32_t(std::min<uint64_t>(day, 0xFFFFFFFFu)), uint32_t(seconds % 86400));
    return date;
}

void Host::getCurrentDate(CommonCore::zdDate& date, CommonCore::zdDateTimeFormat& format)
{
    date = currentDate();
    format = m_dateFormat;
}

bool Host::getCameraRotationDegrees(float rotation[3])
{
    // With no active camera the parameter lookup is skipped and the caller gets zeros; the return
    // value tells this apart from a camera that really has zero rotation.
    float orientation[3] = {0.0f, 0.0f, 0.0f};
    const bool known =
        m_activeCamera != 0 && m_parameters.getVec3(m_activeCamera, "CAMERA\\CamOrientation", orientation);
    if (rotation)
        std::copy(orientation, orientation + 3, rotation);
    return known;
}

void Host::projectToHud(const float world[3], float hud[3], bool& offView)
{
    float screen[2] = {0.0f, 0.0f};
    float depth = 0.0f;
    // The interface's units are the pixels of the host's reference screen.
    const bool inFront =
        world && projectThroughCamera(m_parameters, m_activeCamera, world, kScreenWidth, kScreenHeight, screen, &depth);
    // A null point or one not in front of the camera is off view whatever its coordinates. Points
    // exactly on the screen's edges still count as in view.
    offView = !inFront || screen[0] < 0.0f || screen[0] > kScreenWidth || screen[1] < 0.0f || screen[1] > kScreenHeight;
    if (hud)
    {
        hud[0] = screen[0];
        hud[1] = screen[1];
        hud[2] = depth;
    }
}

void Host::screenToGui(float point[2])
{
    int32_t width = 0, height = 0;
    m_graphicSettings.getResolution(width, height);
    // The point stays as it is when there is no usable resolution, which also avoids dividing by
    // zero.
    if (!point || width <= 0 || height <= 0)
        return;
    // On a display twice as wide as the reference screen, 200 becomes 100.
    point[0] = point[0] * kScreenWidth / float(width);
    point[1] = point[1] * kScreenHeight / float(height);
}

void Host::renderCharacterPreview(Zendel::zdiWorld* level, const ZendelGame::gcoFrameData* frame)
{
    // The frame data is copied because it belongs to the caller; a null frame is stored as a
    // default one.
    m_previewRenders.push_back(
        {level, frame ? *frame : ZendelGame::gcoFrameData{}, m_time, m_scene.worldModelParts(level)});
}

bool Host::projectToScreen(const float world[3], float screen[2])
{
    // Adds no test against the screen's edges, unlike projectToHud.
    return projectThroughCamera(m_parameters, m_activeCamera, world, kScreenWidth, kScreenHeight, screen);
}
} // namespace ZendelHost
