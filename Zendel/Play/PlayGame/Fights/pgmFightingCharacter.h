#pragma once
// pgmFightingCharacter: a character's place in the running fight: its side,
// its engagement, the aggression it feels towards the other fighters, the
// counters that hand out attack turns, and the death the fight plays for it.
// The behaviour controller of its actor makes, owns and frees it
// (pgmGCoBehaviourController::createFightingCharacter and the others; the
// fight instance keeps the fighter of an actor without one); the fight
// instance lists it while the character takes part in the fight. It
// leaves that list whenever it is released, so the list never holds a freed
// fighter. The actor is never owned.
//
// Registered as "pgmFightingCharacter"; its property table shows the first
// five lines of its aggression table.

#include "Common/CommonCore/zdString.h"
#include "Common/CommonCore/zdVector.h"
#include "Game/GameCore/gcoGameObject.h"
#include "Play/PlayGame/Actions/pgmActionDeath.h"
#include "Play/PlayGame/Utils/pgmValueStack.h"

namespace ZendelGame
{
class gcoGameActor;
class pgmCharacterState;
class pgmFightInstance;
struct pgmTargetCandidate;
struct pliActionInfo;

// Fight sides (pliLibEFightingTeam); kNoSide for an actor that takes no side.
enum pgmFightSide : int32_t
{
    pgmFightSide_ALLY = 0,
    pgmFightSide_ENEMY = 1,
    pgmFightSide_NEUTRAL = 2,
    pgmFightSide_NONE = 3,
};

// How far a fighter is drawn into the fight.
enum pgmFightEngagement : int32_t
{
    pgmFightEngagement_NONE = 0,
    pgmFightEngagement_ENGAGING = 1,
    pgmFightEngagement_FIGHTING = 2,
};

class pgmFightingCharacter : public gcoGameObject
{
    GCO_DECLARE_CLASS()

public:
    // One line of the aggression table.
    struct AggroEntry
    {
        pgmFightingCharacter* opponent = nullptr;
        float aggro = 0.0f;
        float distanceFactor = 0.0f;
        // The opponent's side as the table last learnt it, so that a blow
        // spreads its aggression by reading the table rather than every
        // opponent of the fight. It holds while the table's count of side
        // changes equals the fighters' (refreshAggroSides).
        int32_t side = pgmFightSide_NEUTRAL;
    };
    // Aggression stays within these bounds once it has been spread.
    static constexpr float kAggroLimit = 300.0f;
    // Seconds a fighter may keep playing its attack once the fight stops.
    static constexpr float kDisengageDelay = 10.0f;

    pgmFightingCharacter() = default;
    pgmFightingCharacter(pgmFightInstance* instance, gcoGameActor* actor, int32_t side);
    ~pgmFightingCharacter() override;
    pgmFightingCharacter(const pgmFightingCharacter&) = delete;
    pgmFightingCharacter& operator=(const pgmFightingCharacter&) = delete;
    static gcoGameObject* create();

    // A fighter is never copied.
    bool copyInto(gcoGameObject* target) const override;
    // Leaves the fight's list; the "not pushable" value goes back to the
    // character state unless the actor is being destroyed with it.
    void release(bool destroying) override;
    // The owner is the fighting actor.
    void setOwner(gcoGameObject* owner) override;

    gcoGameActor* getActor() const { return m_actor; }
    pgmFightInstance* getInstance() const { return m_instance; }
    void setInstance(pgmFightInstance* instance)
    {
        if (instance != m_instance)
            m_aggroRoster = 0;
        m_instance = instance;
    }
    // The debug texts of the property table: the label of the Nth line's
    // opponent, its aggression, and the aggression weighed by distance.
    const char* describeAggroOpponent(int32_t index);
    float getAggroValueAt(int32_t index) const;
    float getAggroWithDistanceAt(int32_t index) const;
    pgmCharacterState* getCharacterState() const;

    int32_t getSide() const { return m_side; }
    // A new side is counted: every aggression table reads its opponents'
    // sides afresh before it next spreads aggression.
    void setSide(int32_t side)
    {
        if (side == m_side)
            return;
        m_side = side;
        ++s_sideChanges;
    }
    bool isSameSide(const pgmFightingCharacter& other) const { return m_side == other.m_side; }
    bool isHostileTo(const pgmFightingCharacter& other) const { return m_side != other.m_side; }
    // Mode bit 1 accepts another side, bit 2 the same side.
    bool acceptsSide(const pgmFightingCharacter& other, int32_t mode) const;

    int32_t getEngagement() const { return m_engagement; }
    void setEngagement(int32_t engagement) { m_engagement = engagement; }
    bool isEngaged() const { return m_engagement != pgmFightEngagement_NONE; }
    // NONE becomes ENGAGING; a character posts its definition's fight events.
    void engageTarget();
    // Both become FIGHTING (the second first) and are no longer pushed aside.
    static void engagePair(pgmFightingCharacter& a, pgmFightingCharacter& b);
    // Out of the fight: the engagement and the stay flag go, the targets the
    // player gave are forgotten and the character may be pushed again.
    void disengage();
    // A fresh wait before disengaging; with disengage, disengages at once.
    void reset(bool disengageNow);

    // --- aggression
    // Aggression moves towards the opponent by half the amount, taken evenly
    // from the other opponents of that side; a first entry starts at that half.
    void addAggro(pgmFightingCharacter* opponent, float amount);
    float getAggroFor(const pgmFightingCharacter* opponent) const;
    bool hasAggroEntries() const { return !m_aggroTable.isEmpty(); }
    const CommonCore::zdVector<AggroEntry>& getAggroTable() const { return m_aggroTable; }
    // An entry at 0 for every other fighter of the instance not yet listed.
    void refreshAggroTable();
    // Room in the aggression table for count opponents (nothing when it
    // has it); false when the host refused it.
    bool reserveAggroRoom(int32_t count) { return m_aggroTable.reserve(count); }
    // The edge distance to each candidate, held within [200, 1000], is
    // written into it; an entry whose opponent is a candidate takes the
    // distance factor (distance - 200) / 800, the others 0.
    void updateDistanceFactors(CommonCore::zdVector<pgmTargetCandidate>& candidates);
    // The entries of an opponent leave the table.
    void forgetOpponent(const pgmFightingCharacter* opponent);
    // Every entry leaves the table (the fighter leaves the fight's list).
    void clearAggroTable()
    {
        m_aggroTable.clear();
        m_aggroRoster = 0;
    }

    // --- the death the fight plays
    pgmActionDeath& getDeathAction() { return m_deathAction; }
    const pgmActionDeath& getDeathAction() const { return m_deathAction; }
    // The action chosen for the death (null until one was chosen).
    const pliActionInfo* getDeathActionEntry() const { return m_deathActionEntry; }
    void setDeathActionEntry(const pliActionInfo* entry) { m_deathActionEntry = entry; }
    // Pausing keeps the host time the death animation had reached; the
    // death waits (it neither starts nor counts as played) until resumed.
    void pauseDeathAction();
    void resumeDeathAction();
    bool isDeathActionPaused() const { return m_deathPaused; }
    // Made by the fight itself for an actor without behaviour controller.
    bool isKeptByFight() const { return m_keptByFight; }
    void setKeptByFight(bool kept) { m_keptByFight = kept; }
    float getDeathPausedAt() const { return m_deathPausedAt; }
    // Whether the death played out: disengaged long enough, switched off,
    // another action in its place, or the death action ended.
    bool isSettled() const;

    // --- fight bookkeeping
    int32_t getRank() const { return m_rank; }
    void setRank(int32_t rank) { m_rank = rank; }
    bool isDeathPending() const { return m_deathPending; }
    void setDeathPending(bool pending) { m_deathPending = pending; }
    bool getStayInFight() const { return m_stayInFight; }
    void setStayInFight(bool stay) { m_stayInFight = stay; }
    float getDisengageTimer() const { return m_disengageTimer; }
    void setDisengageTimer(float seconds) { m_disengageTimer = seconds; }
    uint32_t getSources() const { return m_sources; }
    void setSources(uint32_t sources) { m_sources = sources; }
    bool isPushableHeld() const { return m_pushableHeld; }
    int32_t getAttackers() const { return m_attackers; }
    void setAttackers(int32_t count) { m_attackers = count; }
    int32_t getTargetedBy() const { return m_targetedBy; }
    void setTargetedBy(int32_t count) { m_targetedBy = count; }
    float getAggressivityWait() const { return m_aggressivityWait; }
    void setAggressivityWait(float wait) { m_aggressivityWait = wait; }

private:
    // The side kept in each entry is read from its opponent when some
    // fighter changed side since the table last did so.
    void refreshAggroSides()
    {
        if (m_aggroSides != s_sideChanges)
            readAggroSides();
    }
    void readAggroSides();
    // Whether every entry keeps its opponent's side (checked by assertion).
    bool aggroSidesHold() const;
    // Holds an ALLOW_IS_PUSHED value of 0 on the state (one at a time).
    void holdPushable();
    void releasePushable();

    // Side changes of any fighter so far: sides change as fighters join or
    // switch sides, never in a steady fight, so a table reads its
    // opponents' sides once per change instead of at every blow.
    static uint64_t s_sideChanges;

    CommonCore::zdVector<AggroEntry> m_aggroTable;
    // The instance's roster (pgmFightInstance::getRoster) at which the table
    // last listed every fighter of it; 0 when it may miss some. Every blow
    // asks for the table to be complete, and a steady fight keeps its roster.
    uint64_t m_aggroRoster = 0;
    // Scratch of refreshAggroTable: the mark of the refresh that found this
    // fighter listed in the table being refreshed.
    uint64_t m_aggroMark = 0;
    gcoGameActor* m_actor = nullptr;
    int32_t m_side = pgmFightSide_NEUTRAL;
    int32_t m_engagement = pgmFightEngagement_NONE;
    int32_t m_rank = -1;
    bool m_deathPending = false;
    bool m_stayInFight = false;
    float m_disengageTimer = kDisengageDelay;
    uint32_t m_sources = 0;
    bool m_pushableHeld = false;
    pgmValueStackHandle<int32_t> m_pushableHandle;
    // The side changes (s_sideChanges) counted when the table last read its
    // opponents' sides; entries written since keep the side of their time.
    uint64_t m_aggroSides = 0;
    pgmFightInstance* m_instance = nullptr;
    pgmActionDeath m_deathAction;
    const pliActionInfo* m_deathActionEntry = nullptr;
    bool m_deathPaused = false;
    bool m_keptByFight = false;
    float m_deathPausedAt = -1.0f;
    CommonCore::zdString m_debugText;
    int32_t m_attackers = 0;
    int32_t m_targetedBy = 0;
    float m_aggressivityWait = 0.0f;
};

// The fighting character of an actor (held by its behaviour controller), or
// null (no controller, no fighter, null actor).
pgmFightingCharacter* pgmGetFightingCharacter(const gcoGameActor* actor);
} // namespace ZendelGame
