/*
 * The saved session's record is a member, so it goes with the request.
 */
#include "Play/PlayCore/pcoSessionLoadGameRequest.h"

namespace ZendelGame
{
pcoSessionLoadGameRequest::pcoSessionLoadGameRequest(bool* done) : pmaSessionRequest(done) {}

pcoSessionLoadGameRequest::~pcoSessionLoadGameRequest() = default;
} // namespace ZendelGame
