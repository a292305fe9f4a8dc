#pragma once
// The stand-in host's resource contexts: named sets of resource files that
// are loaded and unloaded as a whole. A context is filled through an open
// load (beginLoad, then loadByName with the load's handle, then endLoad).
// Load and unload requests run as tasks of the asynchronous service, so they
// complete when the caller drives its queue (AsyncService::runPending), and
// a context's state changes only then.
//
// Context handles count from 0x40000000 and load handles from 0x48000000,
// never reused, so neither is taken for a resource, task, world or object
// handle. A context not released is live: a test that leaks one sees it in
// liveCount(). Releasing an unknown or released context is a recorded fault.

#include "hostAsync.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ZendelHost
{
class ResourceContexts
{
public:
    enum class State
    {
        Unloaded,
        Loading,
        Loaded,
        Unloading,
    };
    struct Context
    {
        std::string name;
        std::vector<std::string> files;
        State state = State::Unloaded;
        bool released = false;
        // Files taken over from another context by the last load (reused).
        size_t reusedFiles = 0;
        // Files left loaded by the last unload because another context kept them.
        size_t keptFiles = 0;
    };
    // One request, in call order: the operation's name, its contexts and the task.
    struct Request
    {
        std::string operation;
        uint32_t context;
        uint32_t other;
        uint32_t task;
    };

    void setAsync(AsyncService* async) { m_async = async; }

    uint32_t create(const char* name);
    bool beginLoad(uint32_t* load, uint32_t context);
    void endLoad(uint32_t load);
    // True (and the file added) when the handle is an open load.
    bool addFile(uint32_t load, const char* fileName);
    uint32_t requestLoad(uint32_t context, uint32_t other, const char* operation);
    uint32_t requestUnload(uint32_t context, uint32_t kept, const char* operation);
    void release(uint32_t context);

    // The next count requests are refused (answer 0, no task).
    void refuseRequests(uint32_t count) { m_refuseCount = count; }

    // --- inspection
    const Context* find(uint32_t context) const;
    // The last context created with that name, or null.
    const Context* findByName(const std::string& name) const;
    uint32_t handleOf(const std::string& name) const;
    size_t liveCount() const;
    // The files of the contexts loaded now, each once, in name order.
    std::vector<std::string> loadedFiles() const;
    const std::vector<Request>& requests() const { return m_requests; }
    const std::vector<std::string>& faults() const { return m_faults; }

private:
    struct Task
    {
        ResourceContexts* owner;
        uint32_t context;
        uint32_t other;
        bool load;
    };
    static int32_t runTask(void* task);
    static void finishTask(void* task);
    Context* live(uint32_t context);
    uint32_t start(Context* context, uint32_t handle, uint32_t other, bool load, const char* operation);

    AsyncService* m_async = nullptr;
    std::map<uint32_t, Context> m_contexts;
    std::map<uint32_t, uint32_t> m_openLoads; // load handle -> context
    std::vector<Request> m_requests;
    std::vector<std::string> m_faults;
    uint32_t m_nextContext = 0x40000000u;
    uint32_t m_nextLoad = 0x48000000u;
    uint32_t m_refuseCount = 0;
};
} // namespace ZendelHost
