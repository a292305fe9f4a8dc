#pragma once
// The end of a game as a host closing it runs it, up to the game data's
// destruction: the requests still pending run (their worlds go with the
// game data), a running session ends as the host would end it (its party
// goes back into the session world, which then goes with its GUI world), and
// every world goes. Shared by the fixtures and the fuzz targets' session.

#include "hostZendel.h"

namespace ZendelTest
{
void endSessionAndWorlds(ZendelHost::Host& host);
} // namespace ZendelTest
