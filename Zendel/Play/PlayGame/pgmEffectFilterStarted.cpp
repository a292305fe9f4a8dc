/*
 * Accepts an effect only while its state is kStarted; null is refused.
 */
#include "Play/PlayGame/pgmEffectFilterStarted.h"

#include "Play/PlayGame/pgmEffect.h"

namespace ZendelGame
{
bool pgmEffectFilterStarted::accept(const pgmEffect* effect) const
{
    return effect && effect->getState() == pgmEffect::kStarted;
}
} // namespace ZendelGame
