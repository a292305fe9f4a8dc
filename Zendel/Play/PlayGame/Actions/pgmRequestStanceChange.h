#pragma once
// pgmRequestStanceChange: a character asks to change stance through the
// change action of its action set (the stance follows from that action),
// played beside its current action so that it does not cut an attack.

#include "Common/CommonCore/zdTypes.h"

namespace ZendelGame
{
class gcoGameActor;

// The change action towards the stance, as secondary action at priority
// VERY_HIGH, unless it already plays as such (true then too). False without
// character action controller or without such an action.
bool pgmRequestStanceChange(gcoGameActor* actor, int32_t stance);
} // namespace ZendelGame
