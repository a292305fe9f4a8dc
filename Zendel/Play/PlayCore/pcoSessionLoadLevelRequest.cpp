/*
 * Passes done to the base request; the load's progress starts from member defaults.
 */
#include "Play/PlayCore/pcoSessionLoadLevelRequest.h"

namespace ZendelGame
{
pcoSessionLoadLevelRequest::pcoSessionLoadLevelRequest(bool* done) : pmaSessionRequest(done) {}

pcoSessionLoadLevelRequest::~pcoSessionLoadLevelRequest() = default;
} // namespace ZendelGame
