/*
 * Accepts an effect that is of kind m_type; null is refused.
 */
#include "Play/PlayGame/pgmEffectFilterByType.h"

#include "Play/PlayGame/pgmEffect.h"

namespace ZendelGame
{
bool pgmEffectFilterByType::accept(const pgmEffect* effect) const { return effect && effect->isKindOf(m_type); }
} // namespace ZendelGame
