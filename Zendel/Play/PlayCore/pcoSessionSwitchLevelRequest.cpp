/*
 * The world field it may write through is the issuer's and must stay valid meanwhile.
 */
#include "Play/PlayCore/pcoSessionSwitchLevelRequest.h"

namespace ZendelGame
{
pcoSessionSwitchLevelRequest::pcoSessionSwitchLevelRequest(bool* done) : pmaSessionRequest(done) {}

pcoSessionSwitchLevelRequest::~pcoSessionSwitchLevelRequest() = default;
} // namespace ZendelGame
