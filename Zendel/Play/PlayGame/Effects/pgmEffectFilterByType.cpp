/*
 * Matches effects by class kinship, refusing null before the class test.
 */
#include "Play/PlayGame/Effects/pgmEffectFilterByType.h"

#include "Play/PlayGame/Effects/pgmEffect.h"

namespace ZendelGame
{
bool pgmEffectFilterByType::accept(const pgmEffect* effect) const { return effect && effect->isKindOf(m_type); }
} // namespace ZendelGame
