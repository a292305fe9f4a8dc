#pragma once
// The stand-in host's animation events handed on as an engine does: each
// start, end and marker goes to the game actor bound to its engine object,
// from which the action blender learns that an animation has played out.

#include "hostZendel.h"

namespace ZendelTest
{
// Sets the host's animation event sink; the host must outlive its use.
void sendAnimationEventsToActors(ZendelHost::Host& host);
} // namespace ZendelTest
