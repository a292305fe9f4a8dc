#pragma once
// The fight manager: fights, their fighters and their resolution. Its three
// frame passes skip their work when the frame data asks it.
//
// A singleton of the game data object (registered name "FightManager").

#include "Common/CommonCore/zdVector.h"
#include "Game/GameCore/gcoSingleton.h"
#include "Play/PlayGame/pgmFightingCharacter.h"

namespace Zendel
{
class zdiWorld;
}

namespace ZendelGame
{
struct gcoFrameData;
class gcoGameActor;

class pgmFightManager : public gcoManager
{
    GCO_DECLARE_CLASS()
    GCO_DECLARE_SINGLETON(pgmFightManager)

public:
    pgmFightManager() = default;

    // --- fighters
    // False only for an actor whose character state reports it dead.
    static bool isActorAlive(const gcoGameActor* actor);
    // Add to a character's pools (nothing without a character state or for
    // an amount of 0). Life stays within [1, its maximum]: these never kill. Concentration and
    // rage go through the state's setters and are ignored while its
    // no-energy-cost or freeze-rage cheat is set.
    static void addLife(const gcoGameActor* actor, float amount);
    static void addConcentration(const gcoGameActor* actor, float amount);
    static void addRage(const gcoGameActor* actor, float amount);
    // Whether the actor is engaged in the running fight.
    bool isActorInFight(const gcoGameActor* actor) const;
    // Engages an actor (once); false when the host refuses memory. Actors
    // leave with disengageFighter, and all of them when the fight ends. The
    // engaged word of the actor's fighting character follows (1 / 0).
    bool engageFighter(const gcoGameActor* actor);
    void disengageFighter(const gcoGameActor* actor);
    void disengageAll();

    // --- the fighting characters: the characters that take part in fights,
    // in the order they joined. Target selection walks them.
    // The actor's record, made when it has none; null for null or when the
    // host refuses memory. A new record is engaged when the actor is.
    pgmFightingCharacter* addFightingCharacter(const gcoGameActor* actor);
    // Drops the actor's record (a character leaves the list when it goes).
    void removeFightingCharacter(const gcoGameActor* actor);
    // The actor's record, or null.
    pgmFightingCharacter* getFightingCharacter(const gcoGameActor* actor);
    int32_t getFightingCharacterCount() const { return m_fightingCharacters.getCount(); }
    pgmFightingCharacter& getFightingCharacterAt(int32_t index) { return m_fightingCharacters[index]; }
    // Whether both actors have fighting characters and share a fight faction.
    static bool isSameFaction(const gcoGameActor* actor, const gcoGameActor* other);

private:
    // Compared by identity only, never followed.
    CommonCore::zdVector<const gcoGameActor*> m_engagedFighters;
    // Their actors are followed: a character removes itself when it goes.
    CommonCore::zdVector<pgmFightingCharacter> m_fightingCharacters;

public:
    // The state of the current fight; nothing without a world.
    virtual void updateFightState(Zendel::zdiWorld* world, const gcoFrameData* frameData);

    // The behaviour controllers; nothing without a world.
    virtual void updateBehaviourControllers(Zendel::zdiWorld* world, const gcoFrameData* frameData);

    // The fighters; nothing without a world.
    virtual void updateFighters(Zendel::zdiWorld* world, const gcoFrameData* frameData);

    // --- the running fight
    // The fight state: kNoFight (5) while no fight runs.
    static constexpr int32_t kNoFight = 5;
    int32_t getFightState() const { return m_fightState; }
    // Starting a fight clears the engaged sides; ending one (kNoFight) too.
    void setFightState(int32_t state);
    bool isFightRunning() const { return m_fightState != kNoFight && m_fightState != 0; }

    // The sides engaged in the running fight (pliLibEFightTargets bits: 1 a
    // player-type character, 2 a companion, 8 faction 0, 16 faction 1), as
    // the fight system brings them up to date while the fight runs.
    void setEngagedSides(uint32_t mask) { m_engagedSides = mask; }
    uint32_t getEngagedSides() const { return m_engagedSides; }
    // Mode 0: every bit of sides is engaged; any other mode: at least one.
    bool areSidesFighting(uint32_t sides, int32_t mode) const;

    // Whether the first actor is hostile to the second: both are characters
    // that fight (a fight faction of 0 or more) in different factions. The
    // fight manager's own data is not read.
    static bool isHostile(const gcoGameActor* actor, const gcoGameActor* other);

    // The debug switch that shows the fight's debug events as floating infos
    // over the characters (off).
    static bool s_debugEvents;
    // The debug switch that shows the characters' states over them (off).
    static bool s_debugStates;

private:
    int32_t m_fightState = kNoFight;
    uint32_t m_engagedSides = 0;
};
} // namespace ZendelGame
