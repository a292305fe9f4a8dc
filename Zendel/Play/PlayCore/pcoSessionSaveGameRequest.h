#pragma once
// pcoSessionSaveGameRequest: a session request: a snapshot to write to a save slot.
// The session manager's handler of its kind takes it through its steps,
// keeping its progress in the fields below.

#include "Interfaces/zdiAsyncService.h"
#include "Interfaces/zdiSaveService.h"
#include "Interfaces/zdiSceneTypes.h"
#include "Play/PlayMain/pmaSaveHeader.h"
#include "Play/PlayMain/pmaSessionRequest.h"

namespace ZendelGame
{
class pcoSessionSaveGameRequest : public pmaSessionRequest
{
public:
    explicit pcoSessionSaveGameRequest(bool* done);
    ~pcoSessionSaveGameRequest() override;

    int32_t getKind() const override { return kSaveGame; }

    int32_t slot = -1; // -1: the host's default slot
    Zendel::zdiSnapshotHandle snapshot = 0;
    pmaSaveHeader header;
    Zendel::zdiAsyncHandle saveOperation = Zendel::kNoAsyncHandle;
    int32_t* result = nullptr; // the issuer's: 0 saved, else the failure code
};
} // namespace ZendelGame
