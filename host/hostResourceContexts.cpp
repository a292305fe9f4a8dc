/*
 * Tracks named resource contexts and their file lists, and models loads and unloads as tasks that
 * change a state and count shared files without reading any. A load opened by beginLoad gives the
 * number through which addFile appends names, until endLoad closes it. Separately, requestLoad and
 * requestUnload queue a task through start, and runTask sets the final state. A released context
 * stays in the map under a flag, so searches by handle or name still find it while new work on it
 * is refused.
 */
#include "hostResourceContexts.h"

#include <algorithm>

namespace ZendelHost
{
uint32_t ResourceContexts::create(const char* name)
{
    const uint32_t handle = m_nextContext++;
    m_contexts[handle].name = name ? name : "";
    return handle;
}

ResourceContexts::Context* ResourceContexts::live(uint32_t context)
{
    auto found = m_contexts.find(context);
    return found == m_contexts.end() || found->second.released ? nullptr : &found->second;
}

const ResourceContexts::Context* ResourceContexts::find(uint32_t context) const
{
    auto found = m_contexts.find(context);
    return found == m_contexts.end() ? nullptr : &found->second;
}

// Contexts may share a name; the last match met in the map is returned, released or not.
const ResourceContexts::Context* ResourceContexts::findByName(const std::string& name) const
{
    const Context* last = nullptr;
    for (const auto& [handle, context] : m_contexts)
        if (context.name == name)
            last = &context;
    return last;
}

uint32_t ResourceContexts::handleOf(const std::string& name) const
{
    uint32_t last = 0;
    for (const auto& [handle, context] : m_contexts)
        if (context.name == name)
            last = handle;
    return last;
}

size_t ResourceContexts::liveCount() const
{
    return static_cast<size_t>(
        std::count_if(m_contexts.begin(), m_contexts.end(), [](const auto& entry) { return !entry.second.released; }));
}

std::vector<std::string> ResourceContexts::loadedFiles() const
{
    std::vector<std::string> files;
    for (const auto& entry : m_contexts)
        if (!entry.second.released && entry.second.state == State::Loaded)
            files.insert(files.end(), entry.second.files.begin(), entry.second.files.end());
    // std::unique drops only neighbouring duplicates, so sorting has to come first: a, b from one
    // context and b, c from another give a, b, c.
    std::sort(files.begin(), files.end());
    files.erase(std::unique(files.begin(), files.end()), files.end());
    return files;
}

bool ResourceContexts::beginLoad(uint32_t* load, uint32_t context)
{
    if (!load)
        return false;
    *load = 0;
    if (!live(context))
        return false;
    *load = m_nextLoad++;
    m_openLoads[*load] = context;
    return true;
}

void ResourceContexts::endLoad(uint32_t load)
{
    if (m_openLoads.erase(load) == 0)
        m_faults.push_back("endLoad of a load that is not open");
}

bool ResourceContexts::addFile(uint32_t load, const char* fileName)
{
    auto open = m_openLoads.find(load);
    if (open == m_openLoads.end())
        return false;
    // If the context was released while its load is open, the name is dropped, yet the call
    // succeeds because the load itself is still open.
    if (Context* context = live(open->second))
        context->files.emplace_back(fileName ? fileName : "");
    return true;
}

uint32_t ResourceContexts::start(Context* context, uint32_t handle, uint32_t other, bool load, const char* operation)
{
    if (!context || !m_async)
        return 0;
    if (m_refuseCount > 0)
    {
        // Each request refused here uses up one count: at 2, the next two give 0 and the third
        // reaches the service.
        --m_refuseCount;
        m_requests.push_back({operation, handle, other, 0});
        return 0;
    }
    auto* task = new Task{this, handle, other, load};
    Zendel::zdiAsyncHandle taskHandle = 0;
    if (!m_async->runOnWorker(&taskHandle, &runTask, &finishTask, task))
    {
        // The service did not take the task, so it is still owned here; an accepted one is freed
        // by finishTask.
        delete task;
        m_requests.push_back({operation, handle, other, 0});
        return 0;
    }
    context->state = load ? State::Loading : State::Unloading;
    m_requests.push_back({operation, handle, other, taskHandle});
    return taskHandle;
}

uint32_t ResourceContexts::requestLoad(uint32_t context, uint32_t other, const char* operation)
{
    return start(live(context), context, other, true, operation);
}

uint32_t ResourceContexts::requestUnload(uint32_t context, uint32_t kept, const char* operation)
{
    return start(live(context), context, kept, false, operation);
}

int32_t ResourceContexts::runTask(void* data)
{
    auto* task = static_cast<Task*>(data);
    ResourceContexts& self = *task->owner;
    Context* context = self.live(task->context);
    if (!context)
        return 1; // released while the task waited
    // Looked up with find, not live, so files shared with a released context still count.
    const Context* other = self.find(task->other);
    size_t shared = 0;
    if (other)
        for (const std::string& file : context->files)
            if (std::find(other->files.begin(), other->files.end(), file) != other->files.end())
                ++shared;
    if (task->load)
    {
        context->state = State::Loaded;
        // Shared files count as reused unless the other context is unloaded or still loading: with
        // b, c, d here and a, b, c there, the count is 2, or 0 while the other loads. An unload
        // records its count whatever the other's state.
        context->reusedFiles = other && other->state != State::Unloaded && other->state != State::Loading ? shared : 0;
    }
    else
    {
        context->state = State::Unloaded;
        context->keptFiles = shared;
    }
    return 0;
}

void ResourceContexts::finishTask(void* data) { delete static_cast<Task*>(data); }

void ResourceContexts::release(uint32_t context)
{
    Context* found = live(context);
    if (!found)
    {
        m_faults.push_back("release of an unknown or released context");
        return;
    }
    found->released = true;
}
} // namespace ZendelHost
