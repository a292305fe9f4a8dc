#pragma once
// pgmCharacterState: the character-state component ("CharacterState"): the
// life, concentration and rage points of a character and whether it may be
// controlled. A character is dead once its life points are spent.

#include "Game/GameCore/gcoGameComponent.h"

namespace ZendelGame
{
class pgmCharacterState : public gcoGameComponent
{
    GCO_DECLARE_CLASS()

public:
    using gcoGameComponent::gcoGameComponent;
    static gcoGameObject* createWithArg(uintptr_t id);

    float getLife() const { return m_life; }
    void setLife(float life) { m_life = life; }
    bool isDead() const { return m_life <= 0.0f; }

private:
    float m_life = 1.0f;
};
} // namespace ZendelGame
