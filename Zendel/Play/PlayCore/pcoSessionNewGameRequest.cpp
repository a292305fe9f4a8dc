/*
 * The new session's record is a member, so pointers to it end with the request.
 */
#include "Play/PlayCore/pcoSessionNewGameRequest.h"

namespace ZendelGame
{
pcoSessionNewGameRequest::pcoSessionNewGameRequest(bool* done) : pmaSessionRequest(done) {}

pcoSessionNewGameRequest::~pcoSessionNewGameRequest() = default;
} // namespace ZendelGame
