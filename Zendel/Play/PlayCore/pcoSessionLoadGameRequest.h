#pragma once
// pcoSessionLoadGameRequest: a session request: a saved game to continue: its session replaces the current one and its
// level is loaded. The session manager's handler of its kind takes it through its steps, keeping its progress in the
// fields below.

#include "Interfaces/zdiAsyncService.h"
#include "Interfaces/zdiSceneTypes.h"
#include "Play/PlayMain/pmaGameSessionRecord.h"
#include "Play/PlayMain/pmaSessionRequest.h"

namespace ZendelGame
{
class pcoSessionLoadGameRequest : public pmaSessionRequest
{
public:
    explicit pcoSessionLoadGameRequest(bool* done);
    ~pcoSessionLoadGameRequest() override;

    int32_t getKind() const override { return kLoadGame; }

    bool carryOver = false;
    Zendel::zdiHandle levelWorld = 0; // written by the follow-up level switch
    pmaGameSessionRecord saveSession; // its world is the loaded save's world
    Zendel::zdiAsyncHandle restoreOperation = Zendel::kNoAsyncHandle;
    bool started = false;
    bool restoreLaunched = false;
    bool switchQueued = false;
    bool finished = false;
};
} // namespace ZendelGame
