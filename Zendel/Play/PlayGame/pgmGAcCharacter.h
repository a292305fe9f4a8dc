#pragma once
// pgmGAcCharacter: the character actor (player characters, companions,
// enemies, traders, non-player characters). Only what the definitions and
// their callers rely on exists so far: the class record and the character
// definition the actor carries; the character's behaviour grows here.

#include "Game/GameCore/gcoGameActor.h"

namespace ZendelGame
{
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

    // The character definition this actor carries, or null when none was
    // set. The definition points into the loaded game-actor library: it is
    // valid until that library is reloaded.
    pliCharacter* getCharacterElement() const { return m_characterElement; }
    void setCharacterElement(pliCharacter* element) { m_characterElement = element; }

    // The fight faction (0 allies, 1 enemies); -1 for a character that does
    // not fight. Characters of different factions are hostile.
    int32_t getFightFaction() const { return m_fightFaction; }
    void setFightFaction(int32_t faction) { m_fightFaction = faction; }

private:
    pliCharacter* m_characterElement = nullptr;
    int32_t m_fightFaction = -1;
};
} // namespace ZendelGame
