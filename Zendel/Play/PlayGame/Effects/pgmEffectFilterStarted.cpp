/*
 * Accepts an effect only while its state is exactly kStarted; null is refused.
 */
#include "Play/PlayGame/Effects/pgmEffectFilterStarted.h"

#include "Play/PlayGame/Effects/pgmEffect.h"

namespace ZendelGame
{
bool pgmEffectFilterStarted::accept(const pgmEffect* effect) const
{
    return effect && effect->getState() == pgmEffect::kStarted;
}
} // namespace ZendelGame
