#pragma once
// pgmGAcCharacter: the character actor (player characters, companions,
// enemies, traders, non-player characters). Only what the definitions and
// their callers rely on exists so far: the class record and the character
// definition the actor carries; the character's behaviour grows here.

#include "Common/CommonCore/zdString.h"
#include "Game/GameCore/gcoGameActor.h"

namespace ZendelGame
{
class pgmCharacterState;
struct pliCharacter;
class pgmGAcSpawnCharacter;
class pgmGAcSquad;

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

    // Binds the character-state component the engine object carries.
    void initComponents() override;

    // The name of the spawn point that brought the character in.
    bool setSpawnName(const char* name);
    // The spawn point ("SpawnCharacter") of the character's world named by
    // the spawn name, or null.
    pgmGAcSpawnCharacter* getSpawnCharacter() const;
    // Whether the actor is a character whose spawn point's squad is squad.
    static bool isInSquad(gcoGameObject* actor, const pgmGAcSquad* squad);

    // The fight faction (0 allies, 1 enemies); -1 for a character that does
    // not fight. Characters of different factions are hostile.
    int32_t getFightFaction() const { return m_fightFaction; }
    void setFightFaction(int32_t faction) { m_fightFaction = faction; }

private:
    pgmCharacterState* m_characterState = nullptr;
    pliCharacter* m_characterElement = nullptr;
    int32_t m_fightFaction = -1;
    CommonCore::zdString m_spawnName;
};
} // namespace ZendelGame
