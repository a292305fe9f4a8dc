/*
 * Matches unfinished effects by the identity of their definition; the name form looks its entry up
 * once, at construction.
 */
#include "Play/PlayGame/Effects/pgmEffectFilterByInfo.h"

#include "Play/PlayGame/Effects/pgmEffect.h"
#include "Play/PlayLibrary/Effects/pliEffectLibrary.h"

namespace ZendelGame
{
pgmEffectFilterByInfo::pgmEffectFilterByInfo(const pliEffect* definition, const pgmEffect* excluded)
    : m_definition(definition), m_excluded(excluded)
{
}

pgmEffectFilterByInfo::pgmEffectFilterByInfo(const char* entryName, const pgmEffect* excluded)
    : m_definition(pliEffectLibrary::findEntry(entryName)), m_excluded(excluded)
{
}

bool pgmEffectFilterByInfo::accept(const pgmEffect* effect) const
{
    // Definitions are compared by address, so an equal copy does not match; a null exclusion
    // leaves nothing out.
    return effect && effect != m_excluded && effect->getDefinition() == m_definition &&
           effect->getState() != pgmEffect::kEnded;
}
} // namespace ZendelGame
