/*
 * Either record pointer may stay null, and the destructor deletes neither of them.
 */
#include "Play/PlayCore/pcoSessionSwitchRequest.h"

namespace ZendelGame
{
pcoSessionSwitchRequest::pcoSessionSwitchRequest(bool* done) : pmaSessionRequest(done) {}

pcoSessionSwitchRequest::~pcoSessionSwitchRequest() = default;
} // namespace ZendelGame
