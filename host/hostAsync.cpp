/*
 * Keeps tasks in a map keyed by handle and runs them on the caller's thread, either at once or
 * when the queue is driven. A request first passes the refusal check, then gets a fresh handle
 * and, unless it is immediate, a place in the queue; runTask later takes it through work and
 * completion. An entry goes away only when its run is over and its handle is released, whichever
 * comes last. Polling, waiting on or releasing an unknown or already released handle records a
 * fault and changes no task.
 */
#include "hostAsync.h"

#include <algorithm>

namespace ZendelHost
{
// Unlike the polling calls, this also finds released tasks that have yet to finish, and records no
// fault. The pointer stays valid while other tasks come and go, until this task itself is erased.
const AsyncService::TaskInfo* AsyncService::find(Zendel::zdiAsyncHandle handle) const
{
    auto it = m_tasks.find(handle);
    return it == m_tasks.end() ? nullptr : &it->second;
}

Zendel::zdiAsyncHandle AsyncService::accept(Zendel::zdiAsyncHandle* outHandle, Zendel::zdiAsyncWorkFn work,
                                            Zendel::zdiAsyncCompletionFn completion, void* context, bool immediate)
{
    // Cleared first so that each refusal below leaves the caller with no handle instead of an old
    // one.
    if (outHandle)
        *outHandle = Zendel::kNoAsyncHandle;
    // Checked ahead of refuseThis, so a malformed request does not use up an injected refusal.
    if (!work)
    {
        fault("task without work callback");
        return Zendel::kNoAsyncHandle;
    }
    if (refuseThis())
        return Zendel::kNoAsyncHandle;
    Zendel::zdiAsyncHandle handle = m_nextHandle++;
    TaskInfo& task = m_tasks[handle];
    task.immediate = immediate;
    task.work = work;
    task.completion = completion;
    task.context = context;
    // Nobody will poll a task launched without an out handle.
    task.released = outHandle == nullptr;
    ++m_accepted;
    // Stored before runImmediate starts the task, so the work callback can already see its own
    // handle.
    if (outHandle)
        *outHandle = handle;
    return handle;
}

bool AsyncService::runOnWorker(Zendel::zdiAsyncHandle* outHandle, Zendel::zdiAsyncWorkFn work,
                               Zendel::zdiAsyncCompletionFn completion, void* context)
{
    Zendel::zdiAsyncHandle handle = accept(outHandle, work, completion, context, false);
    if (handle == Zendel::kNoAsyncHandle)
        return false;
    m_queue.push_back(handle);
    return true;
}

bool AsyncService::runImmediate(Zendel::zdiAsyncHandle* outHandle, Zendel::zdiAsyncWorkFn work,
                                Zendel::zdiAsyncCompletionFn completion, void* context)
{
    // The handle never enters the queue. Without an out handle the entry is already gone when this
    // returns; true says that the task ran, not that its work succeeded.
    Zendel::zdiAsyncHandle handle = accept(outHandle, work, completion, context, true);
    if (handle == Zendel::kNoAsyncHandle)
        return false;
    runTask(handle);
    return true;
}

void AsyncService::runTask(Zendel::zdiAsyncHandle handle)
{
    // The callbacks may call back into the service (queue, wait, release), so
    // the task is looked up again after each of them.
    TaskInfo* task = &m_tasks.at(handle);
    task->state = TaskState::Running;
    int32_t result = 0;
    if (task->hostWork)
    {
        // Moved out of the entry, so the closure and what it captured are destroyed right after
        // the work, not when the handle is released.
        std::function<int32_t()> work = std::move(task->hostWork);
        result = work();
    }
    else
        result = task->work(task->context);
    // The lookup cannot fail: a release during the callbacks only sets the flag, because the state
    // is not Completed yet.
    task = &m_tasks.at(handle);
    task->result = result;
    task->state = TaskState::Worked;
    if (task->completion)
        task->completion(task->context);
    task = &m_tasks.at(handle);
    task->state = TaskState::Completed;
    task->context = nullptr; // freed by the completion, as far as the host knows
    if (task->released)
        m_tasks.erase(handle);
}

bool AsyncService::refuseThis()
{
    // Both counters see each request. After refuseNth(3) two requests pass, the third is refused
    // and the counter rests at 0. A request that both counters hit is counted once in m_refused.
    bool refuse = false;
    if (m_refuseCount > 0)
    {
        --m_refuseCount;
        refuse = true;
    }
    if (m_refuseAt > 0 && --m_refuseAt == 0)
        refuse = true;
    if (refuse)
        ++m_refused;
    return refuse;
}

Zendel::zdiAsyncHandle AsyncService::queueHostTask(std::function<int32_t()> work, uint32_t passes)
{
    if (refuseThis())
        return Zendel::kNoAsyncHandle;
    Zendel::zdiAsyncHandle handle = m_nextHandle++;
    TaskInfo& task = m_tasks[handle];
    task.hostWork = std::move(work);
    task.passesLeft = passes;
    ++m_accepted;
    m_queue.push_back(handle);
    return handle;
}

int32_t AsyncService::getResult(Zendel::zdiAsyncHandle handle)
{
    auto it = m_tasks.find(handle);
    if (it == m_tasks.end() || it->second.released)
    {
        fault("getResult: unknown handle " + std::to_string(handle));
        return 0;
    }
    const TaskInfo& task = it->second;
    // 0 also stands for a task that is unfinished or cancelled, so only isDone tells a real 0
    // apart.
    return (task.state == TaskState::Worked || task.state == TaskState::Completed) ? task.result : 0;
}

bool AsyncService::runNext()
{
    if (m_queue.empty())
        return false;
    // Taken off the queue before it runs, so work that drives the queue itself cannot start the
    // same task twice.
    Zendel::zdiAsyncHandle handle = m_queue.front();
    m_queue.pop_front();
    // Every queued handle has an entry, since release erases only tasks that have left the queue.
    if (TaskInfo& task = m_tasks.at(handle); task.passesLeft > 0)
    {
        // Not yet: back at the end of the queue for a later pass.
        --task.passesLeft;
        m_queue.push_back(handle);
        return true;
    }
    runTask(handle);
    return true;
}

size_t AsyncService::runPending()
{
    // The size is fixed up front, so a task put back by runNext is met once per call: with passes
    // = 2 it is deferred by two calls and runs in the third. The queue can empty sooner when a
    // task waits on another.
    size_t count = m_queue.size();
    size_t ran = 0;
    while (ran < count && runNext())
        ++ran;
    return ran;
}

bool AsyncService::isDone(Zendel::zdiAsyncHandle handle)
{
    auto it = m_tasks.find(handle);
    if (it == m_tasks.end() || it->second.released)
    {
        fault("isDone: unknown handle " + std::to_string(handle));
        return false;
    }
    // Already true inside the completion callback; a cancelled task answers false.
    return it->second.state == TaskState::Worked || it->second.state == TaskState::Completed;
}

void AsyncService::wait(Zendel::zdiAsyncHandle handle)
{
    auto it = m_tasks.find(handle);
    if (it == m_tasks.end() || it->second.released)
    {
        fault("wait: unknown handle " + std::to_string(handle));
        return;
    }
    switch (it->second.state)
    {
    case TaskState::Queued:
        // No worker to wait for: the waiting caller runs the task itself.
        m_queue.erase(std::find(m_queue.begin(), m_queue.end(), handle));
        runTask(handle);
        break;
    case TaskState::Running:
        // Waiting on a task from inside its own work would never return.
        fault("wait: task " + std::to_string(handle) + " waits on itself");
        break;
    // In Worked the completion is still on the call stack, so the wait returns before it has
    // finished.
    case TaskState::Worked:
    case TaskState::Completed:
    case TaskState::Cancelled:
        break;
    }
}

int32_t AsyncService::cancelRequest(Zendel::zdiAsyncHandle handle)
{
    auto it = m_tasks.find(handle);
    if (it == m_tasks.end() || it->second.released)
    {
        fault("cancelRequest: unknown handle " + std::to_string(handle));
        return 0;
    }
    TaskInfo& task = it->second;
    // The Queued test also guarantees that the handle is in the queue, which the erase below
    // relies on.
    if (task.state != TaskState::Queued || !task.hostWork)
        return 0;
    m_queue.erase(std::find(m_queue.begin(), m_queue.end(), handle));
    // Frees what the closure captured now; the entry itself stays until the owner releases the
    // handle.
    task.hostWork = nullptr;
    task.state = TaskState::Cancelled;
    return 1;
}

void AsyncService::release(Zendel::zdiAsyncHandle handle)
{
    auto it = m_tasks.find(handle);
    if (it == m_tasks.end() || it->second.released)
    {
        fault("release: unknown handle " + std::to_string(handle));
        return;
    }
    // A released task still runs to its completion; only then is it dropped.
    if (it->second.state == TaskState::Completed || it->second.state == TaskState::Cancelled)
        m_tasks.erase(it);
    else
        it->second.released = true;
}
} // namespace ZendelHost
