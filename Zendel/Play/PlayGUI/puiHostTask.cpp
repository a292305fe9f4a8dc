/*
 * Polls or waits for host tasks through the async service and leaves the caller's handle none once
 * a task is over, so that a second call cannot release it again.
 */
#include "Play/PlayGUI/puiHostTask.h"

#include "Interfaces/zdiZendelInterface.h"

namespace ZendelGame
{
bool puiHostTaskEnded(Zendel::zdiAsyncHandle& task, int32_t& result)
{
    Zendel::zdiAsyncService* async = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getAsyncService);
    if (task == Zendel::kNoAsyncHandle || !async)
    {
        task = Zendel::kNoAsyncHandle;
        result = -1;
        return true;
    }
    if (!async->isDone(task))
        return false;
    // The result is read before the release, as the handle is given up with it.
    result = async->getResult(task);
    async->release(task);
    task = Zendel::kNoAsyncHandle;
    return true;
}

void puiHostTaskWaited(Zendel::zdiAsyncHandle& task)
{
    if (task == Zendel::kNoAsyncHandle)
        return;
    if (Zendel::zdiAsyncService* async = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getAsyncService))
    {
        async->wait(task);
        async->release(task);
    }
    task = Zendel::kNoAsyncHandle;
}
} // namespace ZendelGame
