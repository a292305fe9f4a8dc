#pragma once
// The host's asynchronous-task service: runs long work (building a game
// session, restoring the party into a new level) without stalling the frame.
// The module hands over a work callback, a completion callback and a context;
// the host runs the work once, then the completion once, and keeps a handle
// that the caller polls. Where and when the work runs is the host's choice;
// isDone answers true only after the work callback has returned.

#include "Common/CommonCore/zdTypes.h"

namespace Zendel
{
// A task handle of the host's; kNoAsyncHandle is never a live task.
using zdiAsyncHandle = uint32_t;
constexpr zdiAsyncHandle kNoAsyncHandle = 0;

// Runs the task's work; the answer is the task's result.
using zdiAsyncWorkFn = int32_t (*)(void* context);
// Called once after the work has returned; the context may be freed here.
using zdiAsyncCompletionFn = void (*)(void* context);

class zdiAsyncService
{
public:
    // Takes a task to run away from the caller's frame. Writes the task's
    // handle into *outHandle and answers true. A null outHandle means nobody
    // will poll the task: the host drops its handle once the completion has
    // run. Answers false, writing kNoAsyncHandle, when the host cannot take
    // the task; then it calls neither callback and the context stays the
    // caller's.
    virtual bool runOnWorker(zdiAsyncHandle* outHandle, zdiAsyncWorkFn work, zdiAsyncCompletionFn completion,
                             void* context) = 0;
    // The same for a task whose caller waits for its result at once.
    virtual bool runImmediate(zdiAsyncHandle* outHandle, zdiAsyncWorkFn work, zdiAsyncCompletionFn completion,
                              void* context) = 0;
    // True once the task's work has returned; false for a task still to run
    // and for a handle the host does not know.
    virtual bool isDone(zdiAsyncHandle handle) = 0;
    // Returns once the task's work has returned; at once for an unknown handle.
    virtual void wait(zdiAsyncHandle handle) = 0;
    // The caller is finished with the handle. The task itself still runs to
    // its completion; the handle is invalid afterwards.
    virtual void release(zdiAsyncHandle handle) = 0;
    // The task's result once it is done (its work's answer); 0 for a task
    // not done or a handle the host does not know.
    virtual int32_t getResult(zdiAsyncHandle handle) = 0;
    // Asks the host to drop a request of its own (a leaderboard read, a save
    // list) that has not run yet: 1 when it was cancelled (it will never be
    // done; the handle still has to be released), 0 when it already ran,
    // cannot be cancelled (the module's own tasks) or is unknown.
    virtual int32_t cancelRequest(zdiAsyncHandle handle) = 0;

protected:
    ~zdiAsyncService() = default;
};
} // namespace Zendel
