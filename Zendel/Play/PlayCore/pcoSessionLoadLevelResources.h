#pragma once
// pcoSessionLoadLevelResources: a session request: the resources the session's characters need in a level, swapped for
// those of the previous level. The session manager's handler of its kind takes it through its steps, keeping its
// progress in the fields below.

#include "Interfaces/zdiAsyncService.h"
#include "Interfaces/zdiSceneTypes.h"
#include "Play/PlayMain/pmaGameSessionRecord.h"
#include "Play/PlayMain/pmaSessionRequest.h"

namespace ZendelGame
{
class pcoSessionLoadLevelResources : public pmaSessionRequest
{
public:
    explicit pcoSessionLoadLevelResources(bool* done);
    ~pcoSessionLoadLevelResources() override;

    int32_t getKind() const override { return kLoadLevelResources; }

    pmaGameSessionRecord* from = nullptr;
    pmaGameSessionRecord* to = nullptr;
    Zendel::zdiHandle levelWorld = 0;
    uint32_t oldContext = 0;
    uint32_t newContext = 0;
    Zendel::zdiAsyncHandle loadOperation = Zendel::kNoAsyncHandle;
    int32_t step = 0; // 0 start, 1 old context unloading, 2 new context loading
};
} // namespace ZendelGame
