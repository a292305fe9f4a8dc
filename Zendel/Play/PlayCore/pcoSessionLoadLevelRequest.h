#pragma once
// pcoSessionLoadLevelRequest: a session request: a level to load (outside a game session: only the level; inside one:
// the party follows into it). The session manager's handler of its kind takes it through its steps, keeping its
// progress in the fields below.

#include "Common/CommonCore/zdFileName.h"
#include "Common/CommonCore/zdString.h"
#include "Interfaces/zdiAsyncService.h"
#include "Interfaces/zdiSceneTypes.h"
#include "Play/PlayMain/pmaSessionRequest.h"

namespace ZendelGame
{
class pcoSessionLoadLevelRequest : public pmaSessionRequest
{
public:
    explicit pcoSessionLoadLevelRequest(bool* done);
    ~pcoSessionLoadLevelRequest() override;

    int32_t getKind() const override { return kLoadLevel; }

    CommonCore::zdFileName levelName;
    CommonCore::zdString startPoint; // the actor the party is placed at; empty: the default start
    bool started = false;
    bool finished = false;
    Zendel::zdiAsyncHandle restoreOperation = Zendel::kNoAsyncHandle;
    Zendel::zdiHandle levelWorld = 0; // written by the follow-up level switch
    bool resourcesQueued = false;
};
} // namespace ZendelGame
