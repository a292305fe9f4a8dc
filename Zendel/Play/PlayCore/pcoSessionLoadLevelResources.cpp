/*
 * Both session records are plain pointers, unset at construction and not deleted here.
 */
#include "Play/PlayCore/pcoSessionLoadLevelResources.h"

namespace ZendelGame
{
pcoSessionLoadLevelResources::pcoSessionLoadLevelResources(bool* done) : pmaSessionRequest(done) {}

pcoSessionLoadLevelResources::~pcoSessionLoadLevelResources() = default;
} // namespace ZendelGame
