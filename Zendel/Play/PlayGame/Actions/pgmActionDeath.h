#pragma once
// pgmActionDeath: the action of a character dying. The character counts as
// dead from the moment the first animation of it starts, not from when it
// is asked for, so that what happens in between still sees it alive.

#include "Play/PlayGame/Actions/pgmActionSimple.h"

namespace ZendelGame
{
class pgmActionDeath : public pgmActionSimple
{
public:
    void begin(int32_t handle) override;
};
} // namespace ZendelGame
