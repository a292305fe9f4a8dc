#pragma once
// pcoSessionSaveLoadRequest: a session request: a save to the default slot, read back at once.
// The session manager's handler of its kind takes it through its steps,
// keeping its progress in the fields below.

#include "Interfaces/zdiAsyncService.h"
#include "Interfaces/zdiSceneTypes.h"
#include "Play/PlayMain/pmaSessionRequest.h"

namespace ZendelGame
{
class pcoSessionSaveLoadRequest : public pmaSessionRequest
{
public:
    explicit pcoSessionSaveLoadRequest(bool* done);
    ~pcoSessionSaveLoadRequest() override;

    int32_t getKind() const override { return kSaveLoad; }

    bool saveQueued = false;
    bool loadStarted = false;
    bool loadFinished = false;
    Zendel::zdiAsyncHandle loadOperation = Zendel::kNoAsyncHandle;
};
} // namespace ZendelGame
