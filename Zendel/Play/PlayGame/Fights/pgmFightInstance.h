#pragma once
// pgmFightInstance: the one running fight, embedded in the fight manager.
// It keeps the fighters in fight order (a fighter's rank is its index),
// decides whether two sides oppose each other and whether they are engaged,
// plays the deaths of fighters that died and answers the target queries of
// skills and area effects. It watches its fighters' actors: an actor that is
// released leaves the fight. The fighters of characters belong to their
// behaviour controllers; the fight keeps (and frees) only the fighters of
// actors without one.

#include "Common/CommonCore/zdVec3.h"
#include "Common/CommonCore/zdVector.h"
#include "Game/GameCore/gcoGameActorObserver.h"
#include "Play/PlayGame/Fights/pgmFightingCharacter.h"
#include "Play/PlayGame/Fights/pgmPlaceGrid.h"

namespace ZendelGame
{
class gcoGameActor;
class pgmGAcSquad;
class pgmFightManager;
struct pliSkill;

struct gcoFrameData;

// What collectMatching asks of a candidate.
struct pgmFightQuery
{
    // Radius of the cylinder around the centre; 0 or less: no test.
    float range = 0.0f;
    // Full opening angle (radians) around the centre's facing.
    float angle = 6.2831855f;
    // 0 hostile to the source, 1 same side as the source, other: no test.
    int32_t sideMode = 2;
    // 0 alive, 1 dead, other: no test.
    int32_t lifeMode = 2;
    gcoGameActor* source = nullptr;
    gcoGameActor* centre = nullptr;
};

class pgmFightInstance : public gcoGameActorObserver
{
public:
    // sideFlags bits.
    static constexpr uint32_t kSidePlayer = 1, kSideCompanion = 2, kSideAlly = 8, kSideEnemy = 0x10;

    pgmFightInstance() = default;
    ~pgmFightInstance() override;
    pgmFightInstance(const pgmFightInstance&) = delete;
    pgmFightInstance& operator=(const pgmFightInstance&) = delete;

    void onActorDestroyed(gcoGameActor* actor) override;

    // The actor's fighter, made by its behaviour controller when missing
    // (null unless the fight manager lets the actor be in a fight, without
    // behaviour controller, or when the host refuses memory), enters the
    // list; a fighter already listed only takes the side.
    pgmFightingCharacter* addActor(gcoGameActor* actor, int32_t side);
    // Room for a fight of count fighters (the list, the look-up by actor
    // while no one fights, the separation's reads and cells), made before a
    // fight starts. False when the host refused part of it.
    bool reserveFighters(int32_t count);
    // addActor for a character that takes a side of its own (the team of
    // its fight offer) before it is switched on: only a null actor is refused, and
    // the fight's next validation drops it if it still cannot fight.
    pgmFightingCharacter* enlist(gcoGameActor* actor, int32_t side);
    // The fighter leaves the list, with every aggression felt towards it,
    // and its behaviour controller frees it.
    void removeActor(gcoGameActor* actor);
    // Every fighter leaves the list; with destroyFighters their behaviour
    // controllers free them, otherwise they keep them. Opposition,
    // engagement and sides are cleared.
    void clear(bool destroyFighters);
    // The fighter leaves the list (not freed): the aggression towards it
    // goes and its own table empties. A fighter calls it when released.
    void forgetFighter(pgmFightingCharacter* fighter);

    pgmFightingCharacter* find(const gcoGameActor* actor) const;
    // Builds the actor index of find afresh; the list calls it when its
    // fighters change, a listed fighter when it changes actor.
    void reindex();
    // Changes whenever a fighter joins or leaves the list or a listed fighter
    // changes actor (never 0): what was complete for one roster stays so
    // while it holds.
    uint64_t getRoster() const { return m_roster; }
    // A number no earlier call gave, to mark fighters with during a walk.
    uint64_t takeMark() { return ++m_marks; }
    int32_t getCount() const { return m_fighters.getCount(); }
    // Each fighter's actor (null for none), in the list's order; kept by
    // reindex and renumber. Shorter than the list when the host refused its
    // room.
    const CommonCore::zdVector<gcoGameActor*>& getActors() const { return m_actors; }
    pgmFightingCharacter* getAt(int32_t index) const
    {
        return m_fighters.isIndexValid(index) ? m_fighters[index] : nullptr;
    }

    bool hasOpposition() const { return m_opposition; }
    bool isEngaged() const { return m_engaged; }
    uint32_t getSideFlags() const { return m_sideFlags; }
    void setSideFlags(uint32_t flags) { m_sideFlags = flags; }
    // Fighters that can no longer be in a fight leave; then opposition and
    // engagement are computed afresh.
    void validate();
    void computeOpposition();
    void computeEngagement();
    void resetFighters(bool disengage);

    // One frame of a fight that is detecting or running.
    void updateFight(const gcoFrameData* frame);
    // One frame of a fight that is stopping.
    void updateStopping(const gcoFrameData* frame);

    // Every fighter's death played out (pgmFightingCharacter::isSettled).
    bool areAllSettled() const;
    // With a squad its own standing test for the side decides
    // (pgmGAcSquad::isNotWipedOut); else true when no fighter of the side
    // is a character, or when one of them is alive.
    bool isSideStanding(int32_t side, pgmGAcSquad* squad) const;
    // At least one player fighter, and every one of them dead.
    bool arePlayersAllDown() const;
    bool isEnemyInFight() const;
    // resume false: every fighter's death action keeps the time it reached
    // and waits; true: they go on.
    void setDeathActionsPaused(bool resume);
    // Dead companions lie in their dead pose.
    void settleDeadCompanions();
    // Enemy characters still alive take a killing blow.
    void killAllEnemies();
    void killIfEnemy(gcoGameActor* actor);

    void collectAll(CommonCore::zdVector<gcoGameActor*>& out) const;
    void collectMatching(const pgmFightQuery& query, CommonCore::zdVector<gcoGameActor*>& out) const;
    bool matchesQuery(const pgmFightQuery& query, gcoGameActor* candidate) const;

    // Whether the owner may use the skill on the target: a player's own
    // launch check (its failure code in failureOut; flags ask the range
    // test too); for others, a living owner and a target of the kind the
    // skill aims at (an ally, an enemy, another, itself, or the party's
    // other player character, which the target becomes), then the launch
    // check without the range, its failure code in failureOut (none when
    // the target rules refused).
    static bool isValidSkillTarget(const pliSkill* skill, gcoGameActor* owner, gcoGameActor*& target, int32_t flags,
                                   int32_t* failureOut);

    // Plays the death of a fighter that died: the dying action its fall
    // asks for (else the back fall, the front fall, DEATH, "death") when
    // that action kills (one of its effects holds a kill effect): it plays
    // as the fighter's death action, an explosion reaction stops, the
    // displacement is cancelled and the spawn and squad learn of the death.
    // Without any such action the character is dead at once (its action
    // controller no longer alive) and the spawn and squad learn of it; a
    // chosen action without a kill effect plays nothing.
    static void playDeath(pgmFightingCharacter& fighter);
    // A switched-on fighter whose current and secondary actions the dying
    // action may cut short.
    static bool canPlayDeath(const pgmFightingCharacter& fighter);

    // How many fighters play an attack on each fighter, and how many living
    // hostile fighters aim their skill at it.
    void countAttackers();
    // Every target takes one attack at a time: the longest waiting attacker
    // whose target is free keeps its turn, the others' skills are held back.
    void grantAttackTurns(float frameTime);

    // Fighters that overlap are pressed apart (each frame of a running,
    // unpaused fight): a living fighter pushes every other living pushable
    // one away.
    void separateFighters(float frameTime);

private:
    void renumber();
    // Whether the fighter's actor is in the fight (isActorInFight), asked of
    // the fighter itself when the index holds one fighter per actor.
    bool isFighterInFight(const pgmFightingCharacter& fighter, const pgmFightManager& fights) const;
    // Lists the fighters' actors afresh (m_actors).
    void keepActors();
    void destroyFighter(pgmFightingCharacter* fighter);
    // Frees a fighter that left the list: the fight's own, else through its
    // actor's behaviour controller.
    void freeFighter(pgmFightingCharacter* fighter, gcoGameActor* actor);
    // Gives the joined fighter's aggression table (and, when the fight
    // outgrew the room, every table) room for the whole fight.
    void reserveAggroRoom(pgmFightingCharacter* joined);
    // Gives the joined fighter's actor (and, when the fight outgrew the
    // room, every fighter's actor) observer room for its attackers.
    void reserveObserverRoom(pgmFightingCharacter* joined);
    void playPendingDeaths();

    bool m_opposition = false;
    bool m_engaged = false;
    uint32_t m_sideFlags = 0;
    uint64_t m_roster = 1;
    uint64_t m_marks = 0;
    // The room every fighter's aggression table was given.
    int32_t m_aggroRoom = 0;
    // The observer room every fighter's actor was given (kObserverRoom in
    // the source until the fight outgrows it).
    int32_t m_observerRoom = 0;
    CommonCore::zdVector<pgmFightingCharacter*> m_fighters;
    // The fighters by actor (open addressing, a power of two of slots, null
    // for free): find is asked for every character by every detector of a
    // frame. Empty (find walks the list) when the host refused the slots or
    // two fighters share an actor.
    CommonCore::zdVector<pgmFightingCharacter*> m_byActor;
    // Each fighter's actor in the list's order (getActors), so that a search
    // over the whole fight reads places without a look at each fighter;
    // rebuilt by reindex, moved along by renumber.
    CommonCore::zdVector<gcoGameActor*> m_actors;
    // What separateFighters reads of each fighter, read once a frame (the
    // pushes it gives only add to the next move); kept to spare the frames
    // an allocation.
    struct SeparationEntry
    {
        gcoGameActor* actor = nullptr;
        CommonCore::zdVec3 position;
        float meleeRange = 0.0f;
        bool alive = false;
        bool pushable = false;
    };
    CommonCore::zdVector<SeparationEntry> m_separation;
    // The pushable fighters of a separation pass by grid cell.
    pgmPlaceGrid m_separationGrid;
};
} // namespace ZendelGame
