#pragma once
// pgmEffectFilterByInfo: the unfinished effects made from one definition,
// leaving out one effect (the one that asks, so that an effect testing a
// condition never counts itself). Built from a definition or from the name
// of an effects-library entry; a name without entry leaves the definition
// null, which matches no effect that has a definition.

#include "Play/PlayGame/Effects/pgmEffectFilter.h"

namespace ZendelGame
{
struct pliEffect;

class pgmEffectFilterByInfo : public pgmEffectFilter
{
public:
    pgmEffectFilterByInfo(const pliEffect* definition, const pgmEffect* excluded);
    pgmEffectFilterByInfo(const char* entryName, const pgmEffect* excluded);

    bool accept(const pgmEffect* effect) const override;
    const pliEffect* getDefinition() const { return m_definition; }

private:
    const pliEffect* m_definition;
    const pgmEffect* m_excluded;
};
} // namespace ZendelGame
