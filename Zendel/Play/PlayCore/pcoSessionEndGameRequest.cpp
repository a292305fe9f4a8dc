/*
 * Passes the issuer's done pointer to the base request; nothing is queued yet.
 */
#include "Play/PlayCore/pcoSessionEndGameRequest.h"

namespace ZendelGame
{
pcoSessionEndGameRequest::pcoSessionEndGameRequest(bool* done) : pmaSessionRequest(done) {}

pcoSessionEndGameRequest::~pcoSessionEndGameRequest() = default;
} // namespace ZendelGame
