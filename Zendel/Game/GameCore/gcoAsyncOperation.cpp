/*
 * Takes an operation from launch to its end. Both launch methods share launchWith and differ only
 * in the service method they name; the host receives two static callbacks with the object as their
 * context. onCompleted ends the object after a hosted run and after a failed launch alike.
 */
#include "Game/GameCore/gcoAsyncOperation.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Interfaces/zdiZendelInterface.h"

namespace ZendelGame
{
gcoAsyncOperation* gcoAsyncOperation::destroy(uint32_t flags)
{
    this->~gcoAsyncOperation();
    if (flags & kDestroyFree)
        CommonCore::classFree(this);
    return this;
}

Zendel::zdiAsyncHandle* gcoAsyncOperation::launchWith(RunFn run, Zendel::zdiAsyncHandle* outHandle)
{
    Zendel::zdiAsyncService* service = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getAsyncService);
    // Once the host accepts, no member may be touched here: the operation may already have
    // completed and been freed.
    if (service && (service->*run)(outHandle, &gcoAsyncOperation::runWork, &gcoAsyncOperation::onCompleted, this))
        return outHandle;
    // Nobody took the operation, and its creator never frees it: free it
    // here rather than leave it behind.
    if (outHandle)
        *outHandle = Zendel::kNoAsyncHandle;
    onCompleted(this);
    return nullptr;
}

Zendel::zdiAsyncHandle* gcoAsyncOperation::launch(Zendel::zdiAsyncHandle* outHandle)
{
    return launchWith(&Zendel::zdiAsyncService::runOnWorker, outHandle);
}

Zendel::zdiAsyncHandle* gcoAsyncOperation::launchImmediate(Zendel::zdiAsyncHandle* outHandle)
{
    return launchWith(&Zendel::zdiAsyncService::runImmediate, outHandle);
}

int32_t gcoAsyncOperation::runWork(void* operation)
{
    if (!operation)
        return -1;
    return static_cast<gcoAsyncOperation*>(operation)->doWork();
}

void gcoAsyncOperation::onCompleted(void* operation)
{
    if (!operation)
        return;
    constexpr uint32_t kCompletedFreeLine = 41;
    gcoAsyncOperation* self = static_cast<gcoAsyncOperation*>(operation);
    // Flags of 0 run the destructors only. The block is freed by the next call, so kDestroyFree
    // here would free it twice.
    self->destroy(0);
    CommonCore::memoryFree(self, "GameCore\\gcoAsyncOperation", kCompletedFreeLine);
}
} // namespace ZendelGame
