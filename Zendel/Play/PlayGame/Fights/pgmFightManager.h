#pragma once
// The fight manager: the one fight of a level, who is in it and on which
// side, how attacks end and how damage reaches a character. Each frame it
// runs the fight's state machine (asking the game state for the FIGHT or
// EXPLORE game type, posting the start and end of a fight to the host,
// crediting the party's experience and telling spawns and squads how a
// fight ended), then the behaviour controllers and the character action
// controllers. The controller pass skips its work while the frame data says
// the game is paused.
//
// A singleton of the game data object (registered name "FightManager").

#include "Common/CommonCore/zdString.h"
#include "Common/CommonCore/zdVec3.h"
#include "Common/CommonCore/zdVector.h"
#include "Game/GameCore/gcoSingleton.h"
#include "Play/PlayGame/Fights/pgmFightInstance.h"
#include "Play/PlayGame/Fights/pgmFightUtils.h"

namespace Zendel
{
class zdiWorld;
}

namespace ZendelGame
{
struct gcoFrameData;
struct gcoGameEvent;
struct pgmAttackResult;
class gcoGameActor;
class pgmGAcCharacter;
class pgmGAcSquad;
class pgmInteraction;
class pgmSurroundingSlotBehaviour;
struct pliSkill;

struct pliEffectDirectDamage;

// The states of the fight.
enum pgmFightManagerState : int32_t
{
    pgmFightManagerState_IDLE = 0,
    pgmFightManagerState_DETECTING = 1,
    pgmFightManagerState_FIGHT = 2,
    pgmFightManagerState_STOPPING = 3,
    pgmFightManagerState_RESPAWN = 4,
    pgmFightManagerState_DEACTIVATED = 5,
};

// Damage on its way to a character: a negative amount heals.
struct pgmDamage
{
    float amount = 0.0f;
    gcoGameActor* attacker = nullptr;
    gcoGameActor* target = nullptr;
};

class pgmFightManager : public gcoManager
{
    GCO_DECLARE_CLASS()
    GCO_DECLARE_SINGLETON(pgmFightManager)

public:
    pgmFightManager() = default;

    // Level left or about to be saved: the fight goes and the manager waits
    // (DEACTIVATED); level entered: IDLE again. A FIGHT game type starts
    // detecting; a type outside EXPLORE, FIGHT and MENU stops the fight.
    void onGameEvent(const gcoGameEvent* event) override;

    // --- frame passes (nothing without a world)
    // The fight's state machine.
    virtual void updateFightState(Zendel::zdiWorld* world, const gcoFrameData* frameData);
    // The behaviour controllers of the world (those switched on).
    virtual void updateBehaviourControllers(Zendel::zdiWorld* world, const gcoFrameData* frameData);
    // The controller pass: the skills' displacement step, then, unless the
    // frame is paused and while a fight runs, the surrounding slots of every
    // engaged fighter that may fight (a party member, or one offering a
    // fight) are handed out and walls push it back; every other slot
    // behaviour of the world drops the requests of the frame.
    virtual void updateFighters(Zendel::zdiWorld* world, const gcoFrameData* frameData);

    // --- state control
    static constexpr int32_t kNoFight = pgmFightManagerState_DEACTIVATED;
    int32_t getFightState() const { return m_fightState; }
    // Sets the state as it is (debug menu, tests); a change of state drops
    // the engaged sides until the fight computes them again.
    void setFightState(int32_t state);
    bool isFightRunning() const { return m_fightState != kNoFight && m_fightState != pgmFightManagerState_IDLE; }
    // true: IDLE; false: the fight goes (fighters freed) and DEACTIVATED.
    void setActive(bool active);
    // IDLE becomes DETECTING.
    void startDetecting();
    // A detecting or running fight resets its fighters and stops; at once
    // (with its fighters freed) when asked and there is a fighter.
    void stopFight(bool immediately);
    // The fighters go; the state stays.
    void clearFight();
    // Ends the fight: outcomes to the enemies' spawns and squads, the
    // party's experience credited, FIGHT_END posted, then IDLE. With the
    // endless-fight switch dead fighters near the ground revive instead.
    void endFight(Zendel::zdiWorld* world, bool destroyFighters);
    // The whole pending experience of the party, and the spawns' rewards
    // counted as given.
    void creditPartyExperience(Zendel::zdiWorld* world);

    // --- membership
    // Enabled and, with a character state, allowed to be controlled.
    static bool canBeInFight(const gcoGameActor* actor);
    // Whether the actor may take part: a living player-type character, or
    // an actor that offers a fight (with checkConditions, one available now).
    // The offer, null for a player without one, goes to `interaction`.
    bool canJoinFight(const gcoGameActor* actor, bool checkConditions, pgmInteraction** interaction = nullptr) const;
    // The actor's first FIGHT interaction (with checkConditions, the first
    // available now); its fight team is the actor's side in fights. Null
    // without an interaction controller or such an interaction.
    static pgmInteraction* findFightInteraction(const gcoGameActor* actor, bool checkConditions);
    static bool hasFightInteraction(const gcoGameActor* actor) { return findFightInteraction(actor, true) != nullptr; }
    // Whether the actor's available fight offer is on that side.
    static bool isFightInteractionSide(const gcoGameActor* actor, int32_t side);
    static bool isFightTeamMember(const gcoGameActor* actor, int32_t side)
    {
        return isFightInteractionSide(actor, side);
    }
    // Whether the actor is engaged in a running fight it may be in.
    bool isActorInFight(const gcoGameActor* actor) const;
    // The same for an actor already known as a character: its kind is not
    // tested again.
    bool isCharacterInFight(const pgmGAcCharacter* character) const;
    // The same for the fighter its actor's fighter is known to be (the
    // first of the fight's list with that actor): it is not looked for.
    bool isFighterInFight(const pgmFightingCharacter& fighter) const;
    // False only for an actor whose character state reports it dead.
    static bool isActorAlive(const gcoGameActor* actor);
    static bool isFighterAlive(const pgmFightingCharacter* fighter);
    pgmFightingCharacter* getFightingCharacter(const gcoGameActor* actor) const { return m_instance.find(actor); }
    // Room for a fight of count fighters in the fight, in the frame's lists
    // of combatants and slots and in the lists the behaviours' choices
    // share, made while a level loads. False when
    // the host refused part of it.
    bool reserveFighters(int32_t count);
    int32_t getEngagement(const gcoGameActor* actor) const;
    int32_t getFightingType(const gcoGameActor* actor) const { return getEngagement(actor); }
    void setEngagement(const gcoGameActor* actor, int32_t engagement);
    bool isEnemyInFight() const { return m_instance.isEnemyInFight(); }
    int32_t getCharactersCount() const { return m_instance.getCount(); }
    // Living fighters of a side (characters only when the AI may attack them).
    int32_t countSide(int32_t side) const;
    // The first enemy character whose spawn point belongs to a squad starts
    // that squad's fight music (unless a squad fight already plays).
    void startFightMusic();

    // --- sides
    // The fight team of the actor's available fight offer; else ALLY for a
    // party member or companion; pgmFightSide_NONE otherwise.
    int32_t getSideOf(const gcoGameActor* actor) const;
    static bool isSameFaction(const gcoGameActor* actor, const gcoGameActor* other);
    static bool isHostile(const gcoGameActor* actor, const gcoGameActor* other);
    // Brings a free actor (and its opponent) into the fight against each
    // other; true unless either is null or the manager is DEACTIVATED.
    bool areOpponents(gcoGameActor* actor, gcoGameActor* other);
    void markStayInFight(const gcoGameActor* actor, const gcoGameActor* other);
    // Both fighters (when they exist) are FIGHTING.
    void engage(const gcoGameActor* attacker, const gcoGameActor* target);
    // A fight trigger's actor joins with its source bits; IDLE starts detecting.
    pgmFightingCharacter* addActorWithSources(gcoGameActor* actor, int32_t side, uint32_t sources);
    void removeActorSources(gcoGameActor* actor, uint32_t sources);
    static bool isFightGameType(int32_t gameType);

    // Brings an actor straight into the fight on its side (NEUTRAL when it
    // has none) as FIGHTING; an idle manager starts detecting. False for a
    // null actor or one that cannot be in a fight.
    bool engageFighter(gcoGameActor* actor);
    void disengageFighter(const gcoGameActor* actor);
    void disengageAll() { m_instance.resetFighters(true); }
    void removeFightingCharacter(gcoGameActor* actor) { m_instance.removeActor(actor); }
    int32_t getFightingCharacterCount() const { return m_instance.getCount(); }
    pgmFightingCharacter* getFightingCharacterAt(int32_t index) const { return m_instance.getAt(index); }
    pgmFightInstance& getInstanceData() { return m_instance; }
    const pgmFightInstance& getInstanceData() const { return m_instance; }

    // The sides engaged in the running fight (pliLibEFightTargets bits: 1 a
    // player-type character, 2 a companion, 8 side ALLY, 16 side ENEMY).
    uint32_t getEngagedSides() const { return m_instance.getSideFlags(); }
    void setEngagedSides(uint32_t sides) { m_instance.setSideFlags(sides); }
    // Mode 0: every bit of sides is engaged; any other mode: at least one.
    bool areSidesFighting(uint32_t sides, int32_t mode) const;

    // The character that a sphere of `radius` swept from `from` to `to` comes
    // closest to, measured as the clearance: the distance between the segment
    // and the character's body axis (ground to capsule top), minus the
    // capsule radius and `radius` (below 0: they overlap). The aimed actor is
    // weighed first and keeps a tie; then every fighter of the running fight
    // but the launcher whose side the team flags let through (the launcher's
    // side: LAUNCHER 1; the aimed actor's side: TARGET 2; any other:
    // COLLATERAL 4). Null when the launcher has no place in the fight.
    pgmGAcCharacter* findClosestFighterOnSweep(const gcoGameActor* launcher, const CommonCore::zdVec3& from,
                                               const CommonCore::zdVec3& to, float radius, uint32_t teamFlags,
                                               gcoGameActor* aimed, float* clearanceOut) const;
    // The clearance between the swept sphere and one character's body.
    static float computeSweepClearance(const pgmGAcCharacter* character, const CommonCore::zdVec3& from,
                                       const CommonCore::zdVec3& to, float radius);

    // --- attacks and resources
    // A uniform draw in [0, 1] below min(chance, cap).
    static bool rollChance(float chance, float cap);
    // Decides one attack into result. On entry result is a preset: with
    // forceAvoidance its avoidance code is kept; without roll its critical
    // and deflected outcomes are taken instead of rolled.
    static void resolveAttack(gcoGameActor* attacker, gcoGameActor* target, bool fromBehind, bool forceAvoidance,
                              const pliSkill* skill, pgmAttackResult& result, bool roll);
    // The damage part alone (no resistance, avoidance, absorption or critical).
    static void computeDamage(gcoGameActor* attacker, gcoGameActor* target, const pliEffectDirectDamage* definition,
                              pgmAttackResult& result);
    // Brings both characters into the fight, records aggression and
    // changes the target's life; nothing to the dead, and nothing but healing
    // to a character that may not take damage.
    void applyDamage(const pgmDamage& damage);
    // Add to a character's pools within their bounds; life never drops
    // below 1 here. The bound reached launches its effect event.
    static void addLife(const gcoGameActor* actor, float amount);
    static void addConcentration(const gcoGameActor* actor, float amount);
    static void addRage(const gcoGameActor* actor, float amount);

    // --- debug switches (the host's debug menu shows them through the
    // manager's property table)
    struct Switches
    {
        bool noFight = false;            // while the game type is WALKOVER: no fight starts
        bool drawPV = false;             // characters draw their life
        bool drawFightInfo = false;      // skill controllers draw fight information
        bool drawSlots = false;          // surrounding slots are drawn
        bool drawTarget = false;         // characters draw their targets
        bool endlessFight = false;       // a fight never ends: the dead revive
        bool allSkillsAI = false;        // the AI may use every skill
        bool allowBehaviours = true;     // behaviours may run
        bool debugDrawDetection = false; // detection behaviours draw
        bool simpleDebugDrawDetection = false;
        bool allowRaycasts = true; // surrounding slots cast their rays
        bool debugDraw = false;
    };
    Switches& getSwitches() { return m_switches; }
    const Switches& getSwitches() const { return m_switches; }
    bool isEndlessFight() const { return m_switches.endlessFight; }
    void setEndlessFight(bool on) { m_switches.endlessFight = on; }
    bool isNoFight() const { return m_switches.noFight; }
    void setNoFight(bool on) { m_switches.noFight = on; }
    bool isAllSkillsAI() const { return m_switches.allSkillsAI; }
    bool areBehavioursAllowed() const { return m_switches.allowBehaviours; }
    // Stores the switch and passes it to the detection drawing of every
    // behaviour controller of the current world.
    void setDebugDrawDetection(bool on);
    bool isGameOverPlayed() const { return m_gameOverPlayed; }
    // A one-shot request for a dump of the fight; the next update takes it.
    void requestDump() { m_dumpRequest = true; }
    bool isDumpRequested() const { return m_dumpRequest; }
    // "label [SIDE] - ENGAGEMENT - sources" of the fighter at the index;
    // null past the last fighter.
    const char* getFighterDebugText(int32_t index);
    // The debug switch that shows the fight's debug events as floating infos
    // over the characters (off).
    static bool s_debugEvents;
    // The debug switch that shows the characters' states over them (off).
    static bool s_debugStates;
    // The debug switch that shows, for a character with a skill target, the
    // place the target's surrounding slots give it (off).
    static bool s_debugPositioning;

    // The list a skill choice gathers its candidates in, kept from choice to
    // choice so that a choice allocates nothing once warm; null while a
    // choice holds it (the caller then uses a list of its own). Given back
    // empty with giveSkillCandidates.
    pgmAISkillCandidates* takeSkillCandidates();
    void giveSkillCandidates(pgmAISkillCandidates* candidates);
    // The lists a nearest-first search over the fighters (a random skill's)
    // orders them in, kept for every search of the fight so that no
    // behaviour keeps lists the size of the fight; false while a search
    // holds them (the caller then uses lists of its own). Given back with
    // giveNearestScratch.
    bool takeNearestScratch(CommonCore::zdVector<pgmFightingCharacter*>*& fighters,
                            CommonCore::zdVector<float>*& distances);
    void giveNearestScratch();

private:
    // canJoinFight with the actor's character part already resolved, null
    // for an actor that is no character.
    bool canJoinAs(const gcoGameActor* actor, const pgmGAcCharacter* character, bool checkConditions,
                   pgmInteraction** interaction) const;
    // Hands out the slots of the engaged fighters; their behaviours go to handedOut.
    void updateSurroundingSlots(float frameTime, CommonCore::zdVector<pgmSurroundingSlotBehaviour*>& handedOut);

    pgmFightInstance m_instance;
    int32_t m_fightState = pgmFightManagerState_IDLE;
    Switches m_switches;
    // Scratch of the surrounding slots' pass, kept from frame to frame so
    // that a steady fight allocates nothing for it: the fighters' actors and
    // the slots handed out.
    CommonCore::zdVector<gcoGameActor*> m_combatants;
    // Beside it, each combatant's position in the slots' pass, and the
    // positions by cell (a cell a little wider than a fighter's reach and
    // the room a slot keeps around it, so a crowding test looks at a few).
    CommonCore::zdVector<CommonCore::zdVec3> m_combatantPositions;
    // And whether each takes part (canBeInFight), a byte each, found once a
    // frame, so that crowding tests do not read a fighter's actor and state
    // again.
    CommonCore::zdVector<uint8_t> m_combatantsInFight;
    pgmPlaceGrid m_combatantGrid;
    static constexpr float kCrowdingCellSize = 256.0f;
    CommonCore::zdVector<pgmSurroundingSlotBehaviour*> m_handedOut;
    // The squads a fight's end tells, gathered in this list's room (at most
    // one a fighter).
    CommonCore::zdVector<pgmGAcSquad*> m_endingSquads;
    pgmAISkillCandidates m_skillCandidates;
    bool m_skillCandidatesTaken = false;
    CommonCore::zdVector<pgmFightingCharacter*> m_nearestFighters;
    CommonCore::zdVector<float> m_nearestDistances;
    bool m_nearestScratchTaken = false;
    bool m_dumpRequest = false;
    CommonCore::zdString m_debugText;
    bool m_fightActive = false;
    bool m_gameOverPlayed = false;
};
} // namespace ZendelGame
