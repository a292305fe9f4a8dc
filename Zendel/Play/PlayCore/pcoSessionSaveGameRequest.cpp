/*
 * Passes done to the base request; the result pointer is not deleted here.
 */
#include "Play/PlayCore/pcoSessionSaveGameRequest.h"

namespace ZendelGame
{
pcoSessionSaveGameRequest::pcoSessionSaveGameRequest(bool* done) : pmaSessionRequest(done) {}

pcoSessionSaveGameRequest::~pcoSessionSaveGameRequest() = default;
} // namespace ZendelGame
