/*
 * Passes done to the base request; save and load both start as not begun.
 */
#include "Play/PlayCore/pcoSessionSaveLoadRequest.h"

namespace ZendelGame
{
pcoSessionSaveLoadRequest::pcoSessionSaveLoadRequest(bool* done) : pmaSessionRequest(done) {}

pcoSessionSaveLoadRequest::~pcoSessionSaveLoadRequest() = default;
} // namespace ZendelGame
