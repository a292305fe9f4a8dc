/*
 * Accepts every effect, null included, so the base filter excludes nothing.
 */
#include "Play/PlayGame/Effects/pgmEffectFilter.h"

namespace ZendelGame
{
bool pgmEffectFilter::accept(const pgmEffect*) const { return true; }
} // namespace ZendelGame
