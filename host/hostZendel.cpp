#include "hostZendel.h"

#include "Common/CommonCore/zdStreamingItem.h"
#include "Common/CommonCore/zdVec3.h"
#include "Game/GameCore/ginGameInterface.h"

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
    return !name.empty() && (m_loaded.count(name) != 0 || m_files.count(name) != 0);
}

uint32_t ResourceService::requestResource(const char* fileName)
{
    std::string name = fileName ? fileName : "";
    uint32_t handle = 0;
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
    if (item && itemState(item) != Zendel::zdiItemLoaded)
        m_itemStates[item] = Zendel::zdiItemLoading;
}

HOST_ITEM_CALL bool ResourceService::finishItemLoad(CommonCore::zdStreamingItem* item)
{
    if (!item || itemState(item) != Zendel::zdiItemLoading)
        return false;
    m_itemStates[item] = Zendel::zdiItemLoaded;
    item->onLoaded();
    return true;
}

HOST_ITEM_CALL bool ResourceService::unloadItem(CommonCore::zdStreamingItem* item)
{
    if (!item || itemState(item) != Zendel::zdiItemLoaded)
        return false;
    m_itemStates[item] = Zendel::zdiItemUnloaded;
    item->onUnloaded();
    return true;
}

int32_t ResourceService::itemState(CommonCore::zdStreamingItem* item) const
{
    auto found = m_itemStates.find(item);
    return found == m_itemStates.end() ? Zendel::zdiItemUnloaded : found->second;
}

void ResourceService::startStreamingScheduler(uint32_t* handle, Zendel::zdiHandle world, const char* schedulerId)
{
    if (!handle)
        return;
    *handle = 0;
    if (!schedulerId || !schedulerId[0] || m_refusedSchedulers.count(schedulerId))
        return;
    *handle = m_nextScheduler++;
    m_schedulers.push_back({*handle, world, schedulerId, false});
}

void ResourceService::releaseStreamingScheduler(uint32_t handle)
{
    for (Scheduler& scheduler : m_schedulers)
    {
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
    m_resources.contexts().setAsync(&m_async);
    m_gui.setClock(&m_time);
    m_gui.setLocalization(&m_localization);
    m_gui.setInput(&m_input);
    m_platform.setAsync(&m_async);
}

Host::~Host() = default;

void Host::postEvent(const ZendelGame::gcoGameEvent* event)
{
    if (!event)
        return;
    m_events.push_back(*event);
    if (m_relay)
        m_relay(*event);
}

void* Host::memoryAlloc(uint32_t size, const char* sourcePath, uint32_t line, const char* tag)
{
    return memory().allocate(size, BlockFamily::Plain, sourcePath, line, tag);
}

void* Host::memoryRealloc(void* block, uint32_t size, const char* sourcePath, uint32_t line, const char* tag)
{
    return memory().reallocate(block, size, sourcePath, line, tag);
}

void Host::memoryFree(void* block, const char* sourcePath, uint32_t line)
{
    memory().release(block, BlockFamily::Plain, sourcePath, line);
}

char* Host::memoryStringAlloc(uint32_t size, const char* sourcePath, uint32_t line, const char* tag)
{
    return static_cast<char*>(memory().allocate(size, BlockFamily::String, sourcePath, line, tag));
}

void Host::memoryStringFree(char* block, const char* sourcePath, uint32_t line)
{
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
    for (Zendel::zdiEngineId id : world->objects())
    {
        EngineObject* object = m_scene.object(id);
        ZendelGame::gcoGameObject* bound = object ? object->getGameObject() : nullptr;
        if (!bound)
            continue;
        const AnimationService::RootMotion motion = m_animation.takeRootMotion(id);
        if (motion.world == std::array<float, 3>{} && motion.turn == 0.0f)
            continue;
        // The game checks that the object is an actor with a movement controller.
        auto* actor = reinterpret_cast<ZendelGame::gcoGameActor*>(bound);
        const CommonCore::zdVec3 translation{motion.world[0], motion.world[1], motion.world[2]};
        const CommonCore::zdVec3 turn{0.0f, 0.0f, motion.turn};
        game.setActorMovementPosition(actor, &translation);
        game.setActorMovementVector(actor, &turn);
    }
    game.updateMovementControllers(world, 0.0f);
}
HOST_ITEM_CALL void Host::deliverPreview(ZendelGame::ginGameInterface& game, const ZendelGame::gcoFrameData& frame)
{
    game.updateEditorPreview(m_scene.currentWorld(), &frame);
}
bool Host::projectToScreen(const float world[3], float screen[2])
{
    return projectThroughCamera(m_parameters, m_activeCamera, world, kScreenWidth, kScreenHeight, screen);
}
} // namespace ZendelHost
