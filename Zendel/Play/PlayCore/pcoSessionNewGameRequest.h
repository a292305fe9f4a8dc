#pragma once
// pcoSessionNewGameRequest: a session request: a new game: a new session in a level.
// The session manager's handler of its kind takes it through its steps,
// keeping its progress in the fields below.

#include "Common/CommonCore/zdFileName.h"
#include "Common/CommonCore/zdString.h"
#include "Interfaces/zdiAsyncService.h"
#include "Interfaces/zdiSceneTypes.h"
#include "Play/PlayMain/pmaGameSessionRecord.h"
#include "Play/PlayMain/pmaSessionRequest.h"

namespace ZendelGame
{
class pcoSessionNewGameRequest : public pmaSessionRequest
{
public:
    explicit pcoSessionNewGameRequest(bool* done);
    ~pcoSessionNewGameRequest() override;

    int32_t getKind() const override { return kNewGame; }

    CommonCore::zdFileName levelName;
    CommonCore::zdString startPoint;
    pmaGameSessionRecord newSession;  // empty until the session switch builds it
    Zendel::zdiHandle levelWorld = 0; // written by the follow-up level switch
    bool levelSwitched = false;
    bool sessionSwitchQueued = false;
    Zendel::zdiAsyncHandle restoreOperation = Zendel::kNoAsyncHandle;
};
} // namespace ZendelGame
