#pragma once
// pgmEffectFilterByType: the effects of one running class or of a class
// derived from it.

#include "Play/PlayGame/Effects/pgmEffectFilter.h"

namespace ZendelGame
{
class gcoGameObjectDefinition;

class pgmEffectFilterByType : public pgmEffectFilter
{
public:
    explicit pgmEffectFilterByType(const gcoGameObjectDefinition* type) : m_type(type) {}

    bool accept(const pgmEffect* effect) const override;

private:
    const gcoGameObjectDefinition* m_type;
};
} // namespace ZendelGame
