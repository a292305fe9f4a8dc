#pragma once
// pcoSessionSwitchRequest: a session request: one game session replaced by another (either may be none).
// The session manager's handler of its kind takes it through its steps,
// keeping its progress in the fields below.

#include "Interfaces/zdiAsyncService.h"
#include "Interfaces/zdiSceneTypes.h"
#include "Play/PlayMain/pmaGameSessionRecord.h"
#include "Play/PlayMain/pmaSessionRequest.h"

namespace ZendelGame
{
class pcoSessionSwitchRequest : public pmaSessionRequest
{
public:
    explicit pcoSessionSwitchRequest(bool* done);
    ~pcoSessionSwitchRequest() override;

    int32_t getKind() const override { return kSwitchGameSession; }

    pmaGameSessionRecord* from = nullptr; // null when no session is active
    pmaGameSessionRecord* to = nullptr;   // null when the game ends
    Zendel::zdiHandle levelWorld = 0;     // the level to restore into; 0 none
    bool carryOver = false;               // play time and difficulty carried over
    bool started = false;
    bool switched = false;
    Zendel::zdiAsyncHandle switchOperation = Zendel::kNoAsyncHandle;
};
} // namespace ZendelGame
