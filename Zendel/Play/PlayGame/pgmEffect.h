#pragma once
// pgmEffect: an effect at run time (damage, impacts, state changes and their
// visual and sound parts). So far it carries what conditions read: its
// effect context (pgmEffectContext), with the result of the attack that
// launched it.

#include "Game/GameCore/gcoGameObject.h"

namespace ZendelGame
{
class pgmEffectContext;

class pgmEffect : public gcoGameObject
{
    GCO_DECLARE_CLASS()

public:
    pgmEffect() = default;
    static gcoGameObject* create();

    pgmEffectContext* getContext() const { return m_context; }
    void setContext(pgmEffectContext* context) { m_context = context; }

private:
    pgmEffectContext* m_context = nullptr;
};
} // namespace ZendelGame
