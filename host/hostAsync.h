#pragma once
// The stand-in host's asynchronous-task service. No threads: a task taken by
// runOnWorker waits in a queue until the test or the runner drives the queue
// (runNext for one task, runPending for one "frame"), so a caller can poll
// its handle across frames. runImmediate and wait run the task at once.
// Running a task means: its work, then its completion, each exactly once.
// Handles are never reused, so a stale or twice-released handle is caught
// and recorded as a fault.

#include "Interfaces/zdiAsyncService.h"

#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace ZendelHost
{
class AsyncService final : public Zendel::zdiAsyncService
{
public:
    enum class TaskState
    {
        Queued,    // waiting for the queue to be driven
        Running,   // inside its work callback
        Worked,    // work returned; completion running
        Completed, // completion returned
        Cancelled, // a host request dropped before it ran (cancelRequest)
    };

    struct TaskInfo
    {
        bool immediate = false;
        TaskState state = TaskState::Queued;
        int32_t result = 0; // the work's answer, once it returned
        bool released = false;
        Zendel::zdiAsyncWorkFn work = nullptr;
        Zendel::zdiAsyncCompletionFn completion = nullptr;
        void* context = nullptr;
        // A task of the host's own services (a level load, a save): run in
        // place of the callbacks.
        std::function<int32_t()> hostWork;
        // Passes of the queue the task still waits before it runs (work the
        // host spreads over frames); a wait on it runs it at once.
        uint32_t passesLeft = 0;
    };

    AsyncService() = default;
    AsyncService(const AsyncService&) = delete;
    AsyncService& operator=(const AsyncService&) = delete;

    // --- driving the queue
    // Runs the oldest queued task; false when none is queued.
    bool runNext();
    // Runs the tasks queued at the time of the call, oldest first (tasks they
    // queue wait for the next call). Answers how many ran.
    size_t runPending();
    // The next count requests are refused, as a host out of resources would.
    void refuseNext(uint32_t count = 1) { m_refuseCount = count; }
    // Only the nth request from now on (1-based) is refused; 0 refuses none.
    void refuseNth(uint32_t n) { m_refuseAt = n; }

    // A task of another host service, queued like the module's tasks: it
    // runs when the queue is driven, and its answer is the task's result.
    // kNoAsyncHandle when refused (refuseNext).
    // With passes, the task runs only at that many later passes of the queue
    // (runNext reaching it), as work spread over frames.
    Zendel::zdiAsyncHandle queueHostTask(std::function<int32_t()> work, uint32_t passes = 0);

    // --- inspection
    size_t queuedCount() const { return m_queue.size(); }
    // Tasks the host still keeps: handles not released, or tasks not completed.
    size_t taskCount() const { return m_tasks.size(); }
    const TaskInfo* find(Zendel::zdiAsyncHandle handle) const;
    uint32_t acceptedCount() const { return m_accepted; }
    uint32_t refusedCount() const { return m_refused; }
    const std::vector<std::string>& faults() const { return m_faults; }
    void clearFaults() { m_faults.clear(); }

    // --- zdiAsyncService
    bool runOnWorker(Zendel::zdiAsyncHandle* outHandle, Zendel::zdiAsyncWorkFn work,
                     Zendel::zdiAsyncCompletionFn completion, void* context) override;
    bool runImmediate(Zendel::zdiAsyncHandle* outHandle, Zendel::zdiAsyncWorkFn work,
                      Zendel::zdiAsyncCompletionFn completion, void* context) override;
    bool isDone(Zendel::zdiAsyncHandle handle) override;
    void wait(Zendel::zdiAsyncHandle handle) override;
    void release(Zendel::zdiAsyncHandle handle) override;
    int32_t getResult(Zendel::zdiAsyncHandle handle) override;
    // Only the host's own requests still queued can be cancelled: the
    // module's tasks own a context that their completion frees.
    int32_t cancelRequest(Zendel::zdiAsyncHandle handle) override;

private:
    // Whether this request is one refusal injection turns down.
    bool refuseThis();
    Zendel::zdiAsyncHandle accept(Zendel::zdiAsyncHandle* outHandle, Zendel::zdiAsyncWorkFn work,
                                  Zendel::zdiAsyncCompletionFn completion, void* context, bool immediate);
    void runTask(Zendel::zdiAsyncHandle handle);
    void fault(const std::string& text) { m_faults.push_back(text); }

    std::map<Zendel::zdiAsyncHandle, TaskInfo> m_tasks;
    std::deque<Zendel::zdiAsyncHandle> m_queue;
    Zendel::zdiAsyncHandle m_nextHandle = 1;
    uint32_t m_refuseCount = 0;
    uint32_t m_refuseAt = 0;
    uint32_t m_accepted = 0;
    uint32_t m_refused = 0;
    std::vector<std::string> m_faults;
};
} // namespace ZendelHost
