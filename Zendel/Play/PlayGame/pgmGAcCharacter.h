#pragma once
// pgmGAcCharacter: the character actor (player characters, companions,
// enemies, traders, non-player characters). Only what the definitions and
// their callers rely on exists so far: the class record and the character
// definition the actor carries; the character's behaviour grows here.

#include "Game/GameCore/gcoGameActor.h"

namespace ZendelGame
{
class pgmCharacterState;
struct pliCharacter;

class pgmGAcCharacter : public gcoGameActor
{
    GCO_DECLARE_CLASS()

public:
    using gcoGameActor::gcoGameActor;

    // The class record's factory: a character actor around an engine object.
    static gcoGameObject* createWithArg(uintptr_t handle);

    // The object when it is a character actor (or of a derived class), else
    // null; null for null.
    static pgmGAcCharacter* fromActor(gcoGameObject* object);

    // The character's state component, cached when its components are made
    // (null before). The actor does not own it: the component goes with the
    // engine object it is bound to.
    pgmCharacterState* getCharacterState() const { return m_characterState; }
    void setCharacterState(pgmCharacterState* state) { m_characterState = state; }

    // The character definition this actor carries, or null when none was
    // set. The definition points into the loaded game-actor library: it is
    // valid until that library is reloaded.
    pliCharacter* getCharacterElement() const { return m_characterElement; }
    void setCharacterElement(pliCharacter* element) { m_characterElement = element; }

private:
    pgmCharacterState* m_characterState = nullptr;
    pliCharacter* m_characterElement = nullptr;
};
} // namespace ZendelGame
