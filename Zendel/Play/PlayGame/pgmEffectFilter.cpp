/*
 * Accepts whatever effect it is given, null included, without examining it.
 */
#include "Play/PlayGame/pgmEffectFilter.h"

namespace ZendelGame
{
bool pgmEffectFilter::accept(const pgmEffect*) const { return true; }
} // namespace ZendelGame
