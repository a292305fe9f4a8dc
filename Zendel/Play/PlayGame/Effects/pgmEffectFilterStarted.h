#pragma once
// pgmEffectFilterStarted: the effects that are running (STARTED).

#include "Play/PlayGame/Effects/pgmEffectFilter.h"

namespace ZendelGame
{
class pgmEffectFilterStarted : public pgmEffectFilter
{
public:
    bool accept(const pgmEffect* effect) const override;
};
} // namespace ZendelGame
