#pragma once
// pcoSessionEndGameRequest: a session request: the end of the game: no level, no session.
// The session manager's handler of its kind takes it through its steps,
// keeping its progress in the fields below.

#include "Interfaces/zdiAsyncService.h"
#include "Interfaces/zdiSceneTypes.h"
#include "Play/PlayMain/pmaSessionRequest.h"

namespace ZendelGame
{
class pcoSessionEndGameRequest : public pmaSessionRequest
{
public:
    explicit pcoSessionEndGameRequest(bool* done);
    ~pcoSessionEndGameRequest() override;

    int32_t getKind() const override { return kEndGame; }

    bool levelSwitchQueued = false;
    bool sessionSwitchQueued = false;
    bool spare = false;
};
} // namespace ZendelGame
