#pragma once
// gcoAsyncOperation: long game work (building or tearing down a game session,
// restoring the party into a new level) that runs through the host's
// asynchronous-task service instead of stalling the frame.
//
// Life of an operation:
// 1. The creator allocates it through CommonCore::memoryAlloc with its own
//    source path (CommonCore::create does this) and constructs it with the
//    objects it may work on.
// 2. The creator launches it and keeps only the handle; from then on the host
//    owns the object. The creator never frees an operation itself.
// 3. The host calls runWork once, then onCompleted once, which destroys and
//    frees the object.
// 4. The creator polls the handle (zdiAsyncService::isDone), reads what the
//    operation wrote into the creator's objects, and releases the handle.
//
// The operation touches only the objects its creator handed it, and not after
// the handle reports done; the creator leaves them alone until then.
//
// gcoAsyncOperation must be the first base of a subclass: the completion
// frees the block at the operation's address.

#include "Common/CommonCore/zdTypes.h"
#include "Interfaces/zdiAsyncService.h"

namespace ZendelGame
{
class gcoAsyncOperation
{
public:
    // Bit 0 of destroy's flags: free the storage after the destructor chain.
    static constexpr uint32_t kDestroyFree = 1;

    gcoAsyncOperation(const gcoAsyncOperation&) = delete;
    gcoAsyncOperation& operator=(const gcoAsyncOperation&) = delete;

    // --- virtual operations
    // Runs the destructor chain and, with kDestroyFree in flags, frees the
    // storage through the host ("No File specified", line 0). Answers the
    // object's address, which is dangling when freed.
    virtual gcoAsyncOperation* destroy(uint32_t flags);
    // The work itself; its answer is the task's result.
    virtual int32_t doWork() = 0;

    // --- launching: hands the operation to the host, which owns it from then on
    // Runs the operation through the host's worker (zdiAsyncService::runOnWorker).
    // Answers outHandle, now holding the task's handle. When the host cannot
    // take the operation (no valid host, no service, refused), the operation
    // is destroyed and freed here, *outHandle becomes kNoAsyncHandle and the
    // answer is null. A null outHandle launches a task nobody polls.
    Zendel::zdiAsyncHandle* launch(Zendel::zdiAsyncHandle* outHandle);
    // The same through zdiAsyncService::runImmediate, for a caller that waits
    // for the result at once.
    Zendel::zdiAsyncHandle* launchImmediate(Zendel::zdiAsyncHandle* outHandle);

    // --- the callbacks handed to the host; operation is a gcoAsyncOperation*
    // Calls the operation's doWork and answers its result; -1 for null.
    static int32_t runWork(void* operation);
    // Destroys and frees the operation ("GameCore\gcoAsyncOperation", line 41);
    // a null operation is ignored.
    static void onCompleted(void* operation);

protected:
    gcoAsyncOperation() = default;
    virtual ~gcoAsyncOperation() = default;

private:
    using RunFn = bool (Zendel::zdiAsyncService::*)(Zendel::zdiAsyncHandle*, Zendel::zdiAsyncWorkFn,
                                                    Zendel::zdiAsyncCompletionFn, void*);
    Zendel::zdiAsyncHandle* launchWith(RunFn run, Zendel::zdiAsyncHandle* outHandle);
};
} // namespace ZendelGame
