#pragma once
// pcoSessionSwitchLevelRequest: a session request: the host's world replaced by a level (or by none).
// The session manager's handler of its kind takes it through its steps,
// keeping its progress in the fields below.

#include "Common/CommonCore/zdFileName.h"
#include "Common/CommonCore/zdString.h"
#include "Common/CommonCore/zdVector.h"
#include "Interfaces/zdiAsyncService.h"
#include "Interfaces/zdiSceneTypes.h"
#include "Play/PlayMain/pmaSessionRequest.h"

namespace ZendelGame
{
class pcoSessionSwitchLevelRequest : public pmaSessionRequest
{
public:
    explicit pcoSessionSwitchLevelRequest(bool* done);
    ~pcoSessionSwitchLevelRequest() override;

    int32_t getKind() const override { return kSwitchLevel; }

    CommonCore::zdFileName levelName; // empty: no level
    // The start data handed to the world service: the start point, and the
    // character tags the level should prepare for.
    CommonCore::zdString startPoint;
    CommonCore::zdVector<CommonCore::zdString> startTags;
    Zendel::zdiHandle* levelWorldOut = nullptr; // the issuer's world field
    Zendel::zdiAsyncHandle switchOperation = Zendel::kNoAsyncHandle;
};
} // namespace ZendelGame
