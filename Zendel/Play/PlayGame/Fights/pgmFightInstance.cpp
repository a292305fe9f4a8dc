#include "Play/PlayGame/Fights/pgmFightInstance.h"

#include "Common/CommonCore/zdAssert.h"
#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoFrameData.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Play/PlayGame/Actions/pgmAction.h"
#include "Play/PlayGame/AI/pgmGCoBehaviourController.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/Characters/pgmCharacterUtils.h"
#include "Play/PlayGame/Skills/pgmConditionChecker.h"
#include "Play/PlayGame/Fights/pgmFightManager.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/Characters/pgmGAcPlayer.h"
#include "Play/PlayGame/World/pgmGAcSquad.h"
#include "Play/PlayGame/Actions/pgmGCoActionController.h"
#include "Play/PlayGame/Actions/pgmGCoCharacterActionController.h"
#include "Play/PlayGame/Skills/pgmGCoSkillController.h"
#include "Play/PlayGame/World/pgmInteraction.h"
#include "Play/PlayGame/World/pgmNotifySpawnAndSquad.h"
#include "Play/PlayGame/Skills/pgmSkill.h"
#include "Play/PlayGame/Fights/pgmTargetSelection.h"
#include "Play/PlayGame/Fights/pgmFightUtils.h"
#include "Play/PlayLibrary/Actions/pliActionInfo.h"
#include "Play/PlayLibrary/Actions/pliAnimationInfo.h"
#include "Play/PlayLibrary/CharacterStateEffects/pliSkillEffectKill.h"
#include "Play/PlayLibrary/Characters/pliCharacter.h"
#include "Play/PlayLibrary/Effects/pliEffectVisitor.h"
#include "Play/PlayLibrary/World/pliCollision.h"
#include "Interfaces/zdiAnimationService.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayLibrary/Characters/pliECharacterStateType.h"
#include "Play/PlayLibrary/Skills/pliESkillLaunchFailure.h"
#include "Play/PlayLibrary/Skills/pliSkill.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>

namespace ZendelGame
{
namespace
{
// The source the fighters the fight keeps itself are reported with.
constexpr const char* kKeptFighterSource = "PlayGame\\pgmFightInstance";
// Action types of the dying actions, chosen by how the character fell.
constexpr int32_t kDyingFront = 67, kDyingFrontViolent = 68, kDyingBack = 69, kDyingBackViolent = 70, kDeath = 16;
// Height tolerance of the area queries.
constexpr float kQueryHalfHeight = 200.0f;
// The priority the dying action plays at.
constexpr int32_t kDeathPriority = pgmActionPriority_UNBREAKABLE;
// The skill controller state of a skill that is playing.
constexpr int32_t kFightInstanceSkillPlaying = 3;
// Skills launched by the artificial intelligence.
constexpr int32_t kLaunchedByAI = 4;
// Attacks further than this (edge distance and reach) take no turn.
constexpr float kAttackTurnReach = 650.0f;
// Observer nodes a fighter's actor keeps for its attackers: a few of them,
// each looking at it, walking to it and holding it as a target.
constexpr int32_t kObserverRoom = 32;
// In a large fight a crowd's favourite target draws more of them (some 80 on
// one fighter of 512): the room grows to this share of the fight's fighters.
constexpr int32_t kFightersPerObserverNode = 4;
// How fast a waiting fighter's claim to a turn grows, by its aggressivity.
constexpr float kAggressivityScale = 90.0f, kAggressivityBase = 10.0f;

pgmGCoSkillController* fightInstanceSkillsOf(const pgmFightingCharacter& fighter)
{
    return pgmGCoSkillController::getFromActor(fighter.getActor());
}

bool isPlaying(const pgmGCoSkillController* skills)
{
    return skills && skills->getState() == kFightInstanceSkillPlaying;
}

// An attack of the artificial intelligence close enough to its target to
// need a turn.
bool isAttackTurnCandidate(const pgmSkill* skill)
{
    if (!skill || skill->getFightFlag() || !skill->hasLaunchFlags(kLaunchedByAI))
        return false;
    const int32_t purpose = skill->getPurpose();
    gcoGameActor* target = skill->getTarget();
    if (purpose < 1 || purpose > 12 || !target)
        return false;
    return pgmGetCharacterEdgeDistance(skill->getOwnerActor(), target) <= kAttackTurnReach &&
           skill->getMaxDistance() <= kAttackTurnReach && skill->getPositioningMode() != 1;
}

bool isDeadFighter(const pgmFightingCharacter& fighter) { return !pgmFightManager::isFighterAlive(&fighter); }

// What the engagement gathers from the fighters in the fight. A fighter in
// the fight faces a hostile one in it exactly when the fighters in it hold
// two sides or more: the tally finds out and gathers the sides' flags,
// rather than a search for a hostile one per fighter. Neither answer
// depends on the order the fighters are added in.
class EngagementTally
{
public:
    void add(const pgmFightingCharacter& fighter)
    {
        gcoGameActor* actor = fighter.getActor();
        if (!m_sided)
        {
            m_sided = true;
            m_firstSide = fighter.getSide();
        }
        else if (fighter.getSide() != m_firstSide)
            m_opposed = true;
        // The game state is asked of the host by name: once per world the
        // fighters stand in (one, as a rule), not once per fighter.
        Zendel::zdiWorld* world = actor->getWorld();
        if (!m_stateFound || world != m_stateWorld)
        {
            m_stateWorld = world;
            m_worldState = pgmGAcGameState::findInWorld(world);
            m_stateFound = true;
        }
        if (pgmIsPlayerTypeCharacter(actor))
            m_flags |= pgmFightInstance::kSidePlayer;
        else if (m_worldState && m_worldState->isCompanion(actor))
            m_flags |= pgmFightInstance::kSideCompanion;
        else if (fighter.getSide() == pgmFightSide_ALLY)
            m_flags |= pgmFightInstance::kSideAlly;
        else if (fighter.getSide() == pgmFightSide_ENEMY)
            m_flags |= pgmFightInstance::kSideEnemy;
    }
    bool isOpposed() const { return m_opposed; }
    uint32_t getFlags() const { return m_flags; }

private:
    bool m_sided = false;
    bool m_opposed = false;
    bool m_stateFound = false;
    int32_t m_firstSide = pgmFightSide_NONE;
    uint32_t m_flags = 0;
    Zendel::zdiWorld* m_stateWorld = nullptr;
    const pgmGAcGameState* m_worldState = nullptr;
};

// Whether an effect tree holds a kill effect.
class KillEffectFinder final : public pliEffectVisitor
{
public:
    uint32_t visit(const pliEffect* effect) override
    {
        if (effect->isKindOf(pliSkillEffectKill::getStaticMetadata()))
            m_found = true;
        return m_found ? 0u : kAll;
    }
    bool found() const { return m_found; }

private:
    bool m_found = false;
};

bool killsWithIt(const pliActionInfo* definition)
{
    if (!definition)
        return false;
    for (const pliAnimationInfo& entry : definition->sequence)
    {
        const CommonCore::zdLibBaseElement* set = entry.effectSet.get();
        if (!set || !set->isKindOf(pliEffect::getStaticMetadata()))
            continue;
        KillEffectFinder finder;
        finder.walk(static_cast<const pliEffect*>(set));
        if (finder.found())
            return true;
    }
    return false;
}

// Fighters closer than this (past both melee ranges) are pressed apart.
constexpr float kSeparationStart = 20.0f;
// From this overlap on the push is at its strongest.
constexpr float kSeparationFullOverlap = -50.0f;
constexpr float kSeparationStrength = 100.0f;
// A fighter that is using a skill pushes harder.
constexpr float kSeparationSkillFactor = 4.0f;

bool isPushable(gcoGameActor* actor)
{
    const pgmGAcCharacter* character = pgmGAcCharacter::fromActor(actor);
    const pliCharacter* definition = character ? character->getCharacterElement() : nullptr;
    return !definition || definition->collision->pushable;
}

bool isEnemyCharacter(const pgmFightingCharacter& fighter)
{
    return pgmGAcCharacter::fromActor(fighter.getActor()) && fighter.getSide() == pgmFightSide_ENEMY;
}
} // namespace

pgmFightInstance::~pgmFightInstance()
{
    // The fighters of behaviour controllers, which may outlive the fight,
    // only leave it; those the fight keeps go with it.
    while (m_fighters.getCount() > 0)
    {
        pgmFightingCharacter* fighter = m_fighters[m_fighters.getCount() - 1];
        forgetFighter(fighter);
        if (fighter->isKeptByFight())
        {
            fighter->release(false);
            CommonCore::destroy(fighter, kKeptFighterSource, __LINE__);
        }
    }
}

void pgmFightInstance::forgetFighter(pgmFightingCharacter* fighter)
{
    const int32_t index = fighter ? m_fighters.findIndex(fighter) : -1;
    if (fighter && fighter->getInstance() == this)
        fighter->setInstance(nullptr);
    if (index < 0)
        return;
    m_fighters.removeAt(index);
    // The aggression felt towards it goes, and the aggression it felt
    // (towards fighters of this list) goes with it.
    fighter->clearAggroTable();
    for (pgmFightingCharacter* other : m_fighters)
        other->forgetOpponent(fighter);
    if (gcoGameActor* actor = fighter->getActor())
        actor->removeObserver(this);
    renumber();
    reindex();
}

void pgmFightInstance::onActorDestroyed(gcoGameActor* actor)
{
    // A character's fighter goes with its behaviour controller; here it only
    // leaves the list (one the fight kept is freed), and no one aims at the
    // actor any more.
    if (pgmFightingCharacter* gone = find(actor))
    {
        forgetFighter(gone);
        if (gone->isKeptByFight())
        {
            // Its actor's state goes with the actor: nothing is handed back.
            gone->release(true);
            CommonCore::destroy(gone, kKeptFighterSource, __LINE__);
        }
    }
    for (pgmFightingCharacter* fighter : m_fighters)
        if (pgmGCoSkillController* skills = fightInstanceSkillsOf(*fighter))
            skills->cancelSkillsOnTarget(actor);
}

pgmFightingCharacter* pgmFightInstance::addActor(gcoGameActor* actor, int32_t side)
{
    return pgmFightManager::canBeInFight(actor) ? enlist(actor, side) : nullptr;
}

pgmFightingCharacter* pgmFightInstance::enlist(gcoGameActor* actor, int32_t side)
{
    if (!actor)
        return nullptr;
    if (pgmFightingCharacter* known = find(actor))
    {
        known->setSide(side);
        return known;
    }
    // A character's fighter is its behaviour controller's; an actor without
    // one (a prop drawn into the fight) has its fighter kept by the fight.
    const bool kept = pgmGCoBehaviourController::fromActor(actor) == nullptr;
    pgmFightingCharacter* fighter =
        kept ? CommonCore::create<pgmFightingCharacter>(kKeptFighterSource, __LINE__, this, actor, side)
             : pgmGCoBehaviourController::getOrCreateFightingCharacter(this, actor, side);
    if (!fighter)
        return nullptr;
    fighter->setKeptByFight(kept);
    if (!m_fighters.pushBack(fighter) || !actor->addObserver(this))
    {
        m_fighters.removeValue(fighter);
        freeFighter(fighter, actor);
        return nullptr;
    }
    // Its attackers register with its actor as they aim, walk and look at
    // it: their nodes are made now, not in the frames of the fight.
    reserveObserverRoom(fighter);
    reserveAggroRoom(fighter);
    reindex();
    fighter->setInstance(this);
    fighter->setSide(side);
    fighter->setRank(m_fighters.getCount() - 1);
    return fighter;
}

bool pgmFightInstance::reserveFighters(int32_t count)
{
    int32_t size = 16;
    while (size < 2 * count)
        size *= 2;
    // A look-up holding fighters is rebuilt by reindex; an empty one only
    // gets its free slots.
    bool index = true;
    if (m_fighters.isEmpty() && m_byActor.getCount() < size)
    {
        index = m_byActor.resize(size);
        for (pgmFightingCharacter*& slot : m_byActor)
            slot = nullptr;
    }
    // The kept actors are listed with the room the fighters have (keepActors).
    return m_fighters.reserve(count) && m_actors.reserve(m_fighters.getCapacity()) && index &&
           m_separation.reserve(count) && m_separationGrid.reserve(count);
}

void pgmFightInstance::reserveObserverRoom(pgmFightingCharacter* joined)
{
    // As the aggression tables: past the usual room, every fighter's actor
    // gets room for the share of the fight, made half as large again so that
    // fighters joining one by one do not make it at each join. Past the
    // usual room, as many attackers may ask its surrounding slots for a
    // place in one frame.
    const auto reserve = [this](const pgmFightingCharacter* fighter)
    {
        gcoGameActor* actor = fighter->getActor();
        if (!actor)
            return;
        actor->reserveObservers(m_observerRoom);
        pgmGAcCharacter* character = m_observerRoom > kObserverRoom ? pgmGAcCharacter::fromActor(actor) : nullptr;
        if (pgmGCoCharacterActionController* actions = character ? character->getActionController() : nullptr)
            actions->getSurroundingSlots().reserveRequests(m_observerRoom);
    };
    const int32_t wanted = std::max(kObserverRoom, m_fighters.getCount() / kFightersPerObserverNode);
    if (wanted <= m_observerRoom)
    {
        reserve(joined);
        return;
    }
    m_observerRoom = wanted == kObserverRoom ? wanted : wanted + wanted / 2;
    for (const pgmFightingCharacter* fighter : m_fighters)
        reserve(fighter);
}

void pgmFightInstance::reserveAggroRoom(pgmFightingCharacter* joined)
{
    // A table fills with the fight's fighters as blows land: each has room
    // for the whole fight, made as the fight grows (by half again, so that
    // fighters joining one by one do not make it at each join), rather than
    // at a fighter's first blows in the middle of the fight.
    const int32_t count = m_fighters.getCount();
    if (count <= m_aggroRoom)
    {
        joined->reserveAggroRoom(m_aggroRoom);
        return;
    }
    m_aggroRoom = count + count / 2;
    for (pgmFightingCharacter* fighter : m_fighters)
        fighter->reserveAggroRoom(m_aggroRoom);
}

void pgmFightInstance::freeFighter(pgmFightingCharacter* fighter, gcoGameActor* actor)
{
    if (fighter->isKeptByFight())
    {
        fighter->release(false);
        CommonCore::destroy(fighter, kKeptFighterSource, __LINE__);
    }
    else if (pgmGCoBehaviourController::getFightingCharacter(actor) == fighter)
        pgmGCoBehaviourController::destroyFightingCharacter(actor);
}

void pgmFightInstance::destroyFighter(pgmFightingCharacter* fighter)
{
    gcoGameActor* actor = fighter->getActor();
    forgetFighter(fighter);
    freeFighter(fighter, actor);
}

void pgmFightInstance::removeActor(gcoGameActor* actor)
{
    if (pgmFightingCharacter* gone = find(actor))
        destroyFighter(gone);
}

void pgmFightInstance::clear(bool destroyFighters)
{
    // Asked to, the fighters are freed; otherwise they stay with their
    // behaviour controllers (sides and hostility outlast the fight) and
    // only leave the list.
    while (m_fighters.getCount() > 0)
    {
        pgmFightingCharacter* fighter = m_fighters[m_fighters.getCount() - 1];
        if (destroyFighters)
            destroyFighter(fighter);
        else if (fighter->isKeptByFight())
            destroyFighter(fighter);
        else
            forgetFighter(fighter);
    }
    m_opposition = false;
    m_engaged = false;
    m_sideFlags = 0;
    m_aggroRoom = 0;
    m_observerRoom = 0;
}

namespace
{
// The first slot of an actor in a table of mask + 1 slots (Fibonacci hashing
// of the address; the low bits of an aligned address carry nothing).
uint32_t actorSlot(const gcoGameActor* actor, uint32_t mask)
{
    const uint64_t mixed = uint64_t(reinterpret_cast<uintptr_t>(actor)) * 0x9E3779B97F4A7C15ull;
    return uint32_t(mixed >> 40) & mask;
}
} // namespace

pgmFightingCharacter* pgmFightInstance::find(const gcoGameActor* actor) const
{
    if (!actor)
        return nullptr;
    if (!m_byActor.isEmpty())
    {
        const uint32_t mask = uint32_t(m_byActor.getCount() - 1);
        for (uint32_t slot = actorSlot(actor, mask);; slot = (slot + 1) & mask)
        {
            pgmFightingCharacter* fighter = m_byActor[int32_t(slot)];
            if (!fighter || fighter->getActor() == actor)
                return fighter;
        }
    }
    for (pgmFightingCharacter* fighter : m_fighters)
        if (fighter->getActor() == actor)
            return fighter;
    return nullptr;
}

void pgmFightInstance::reindex()
{
    ++m_roster;
    keepActors();
    // At most half full, so that a probe ends soon on a free slot; the
    // table only grows, so a steady fight does not allocate.
    int32_t size = 16;
    while (size < 2 * m_fighters.getCount())
        size *= 2;
    if (size > m_byActor.getCount() && !m_byActor.resize(size))
    {
        m_byActor.clear();
        return;
    }
    for (pgmFightingCharacter*& slot : m_byActor)
        slot = nullptr;
    const uint32_t mask = uint32_t(m_byActor.getCount() - 1);
    for (pgmFightingCharacter* fighter : m_fighters)
    {
        const gcoGameActor* actor = fighter->getActor();
        if (!actor)
            continue;
        uint32_t slot = actorSlot(actor, mask);
        for (; m_byActor[int32_t(slot)]; slot = (slot + 1) & mask)
            if (m_byActor[int32_t(slot)]->getActor() == actor)
            {
                // Two fighters of one actor: find answers the first of the
                // list, which the walk keeps doing.
                m_byActor.clear();
                return;
            }
        m_byActor[int32_t(slot)] = fighter;
    }
}

void pgmFightInstance::renumber()
{
    // The re-sort only moves fighters: the kept actors follow them in the
    // same walk (each fighter's line is read for its rank anyway).
    const bool kept = m_actors.getCount() == m_fighters.getCount();
    for (int32_t i = 0; i < m_fighters.getCount(); ++i)
    {
        m_fighters[i]->setRank(i);
        if (kept)
            m_actors[i] = m_fighters[i]->getActor();
    }
}

void pgmFightInstance::keepActors()
{
    m_actors.clear();
    if (m_actors.reserve(m_fighters.getCapacity()))
        for (pgmFightingCharacter* fighter : m_fighters)
            m_actors.pushBack(fighter->getActor());
}

bool pgmFightInstance::isFighterInFight(const pgmFightingCharacter& fighter, const pgmFightManager& fights) const
{
    gcoGameActor* actor = fighter.getActor();
    if (m_byActor.isEmpty() || !actor)
        return fights.isActorInFight(actor);
    // With one fighter per actor the actor's fighter is this one: its state
    // is read here rather than found again through the index.
    const bool inFight = fights.isFighterInFight(fighter);
    ZD_ASSERT(inFight == fights.isActorInFight(actor));
    return inFight;
}

void pgmFightInstance::validate()
{
    // The walk that drops the fighters who may no longer be in a fight also
    // gathers the engagement while each fighter's lines are at hand, rather
    // than a second walk reading them all again. Nothing it does changes an
    // answer another fighter gave (the opposition search between them only
    // reads), except a drop: after one the engagement is gathered afresh.
    const pgmFightManager* fights = pgmFightManager::getInstance();
    EngagementTally tally;
    bool dropped = false;
    for (int32_t i = m_fighters.getCount() - 1; i >= 0; --i)
    {
        const pgmFightingCharacter* fighter = m_fighters[i];
        if (!pgmFightManager::canBeInFight(fighter->getActor()))
        {
            removeActor(fighter->getActor());
            dropped = true;
        }
        else if (!dropped && fights && isFighterInFight(*fighter, *fights))
            tally.add(*fighter);
    }
    computeOpposition();
    if (dropped || !fights)
    {
        computeEngagement();
        return;
    }
    m_engaged = tally.isOpposed();
    m_sideFlags = m_engaged ? tally.getFlags() : 0;
}

void pgmFightInstance::computeOpposition()
{
    m_opposition = false;
    const pgmFightManager* fights = pgmFightManager::getInstance();
    if (!fights)
        return;
    for (int32_t p = 0; p < m_fighters.getCount() && !m_opposition; ++p)
    {
        if (!fights->canJoinFight(m_fighters[p]->getActor(), false))
            continue;
        for (int32_t s = 0; s < m_fighters.getCount() && !m_opposition; ++s)
            m_opposition =
                m_fighters[p]->isHostileTo(*m_fighters[s]) && fights->canJoinFight(m_fighters[s]->getActor(), false);
    }
}

void pgmFightInstance::computeEngagement()
{
    m_engaged = false;
    m_sideFlags = 0;
    const pgmFightManager* fights = pgmFightManager::getInstance();
    if (!fights)
        return;
    EngagementTally tally;
    for (const pgmFightingCharacter* p : m_fighters)
        if (isFighterInFight(*p, *fights))
            tally.add(*p);
    m_engaged = tally.isOpposed();
    m_sideFlags = m_engaged ? tally.getFlags() : 0;
}

void pgmFightInstance::resetFighters(bool disengage)
{
    for (pgmFightingCharacter* fighter : m_fighters)
        fighter->reset(disengage);
}

bool pgmFightInstance::canPlayDeath(const pgmFightingCharacter& fighter)
{
    gcoGameActor* actor = fighter.getActor();
    if (!actor || !actor->isEnabled() || fighter.isDeathActionPaused())
        return false;
    pgmGCoActionController* actions = pgmGetActionController(actor);
    const pgmAction* current = actions ? actions->getCurrentAction() : nullptr;
    if (current == &fighter.getDeathAction())
        return false;
    // An action the death may not cut short plays out first.
    if (current && current->getPriority() >= kDeathPriority)
        return false;
    auto* characterActions = gcoInstanceAs<pgmGCoCharacterActionController>(actions);
    const pgmAction* secondary = characterActions ? characterActions->getSecondaryAction() : nullptr;
    return !secondary || secondary->getPriority() < kDeathPriority;
}

void pgmFightInstance::playPendingDeaths()
{
    for (int32_t i = 0; i < m_fighters.getCount(); ++i)
    {
        pgmFightingCharacter* fighter = m_fighters[i];
        if (!fighter->isDeathPending() || !canPlayDeath(*fighter))
            continue;
        fighter->setDeathPending(false);
        playDeath(*fighter);
    }
}

void pgmFightInstance::setDeathActionsPaused(bool resume)
{
    for (pgmFightingCharacter* fighter : m_fighters)
    {
        if (resume)
            fighter->resumeDeathAction();
        else
            fighter->pauseDeathAction();
    }
}

void pgmFightInstance::separateFighters(float frameTime)
{
    // Each fighter's state, position and reach are read once, not once per
    // pair: a push only adds to the pushed one's next move, so they hold
    // through the frame.
    const int32_t count = m_fighters.getCount();
    // Grown within the room held (a resize would take an exact block).
    while (m_separation.getCount() < count)
        if (!m_separation.pushBack(SeparationEntry()))
        {
            m_separation.clear();
            return;
        }
    float widestReach = 0.0f;
    bool measurable = true;
    for (int32_t i = 0; i < count; ++i)
    {
        pgmFightingCharacter* fighter = m_fighters[i];
        SeparationEntry& entry = m_separation[i];
        const pgmCharacterState* state = fighter->getCharacterState();
        entry.actor = fighter->getActor();
        entry.alive = state && !pgmIsActorDead(entry.actor);
        if (!entry.alive)
            continue;
        entry.pushable = isPushable(entry.actor);
        entry.position = entry.actor->getPosition();
        entry.meleeRange = pgmGetMeleeRange(entry.actor);
        widestReach = std::max(widestReach, entry.meleeRange);
        measurable = measurable && std::isfinite(entry.position.x) && std::isfinite(entry.position.y) &&
                     std::isfinite(entry.meleeRange);
    }
    const auto push = [&](int32_t i, int32_t j, float factor)
    {
        const SeparationEntry& p = m_separation[i];
        const SeparationEntry& r = m_separation[j];
        if (j == i || !r.alive || !r.pushable)
            return;
        const float gap = pgmDistance2D(p.position, r.position) - r.meleeRange - p.meleeRange;
        if (gap >= kSeparationStart)
            return;
        const float strength =
            gap <= kSeparationFullOverlap ? kSeparationStrength : (1.0f - (gap + 50.0f) / 70.0f) * kSeparationStrength;
        CommonCore::zdVec3 away = r.position - p.position;
        away.z = 0.0f;
        const float length = away.length();
        if (length > 0.01f)
            away /= length;
        pgmPushCharacter(r.actor, away * (strength * factor), frameTime);
    };
    // Only fighters closer than the separation start plus two reaches push
    // each other: the pushable ones are sorted into square cells of a bit
    // more than that, and each fighter meets those of the nine cells around
    // its own. A fighter's pushes go to as many others, each once, so the
    // order they are met in changes nothing: the pushes each one receives
    // still add up in list order of the pushers, as a walk of every pair.
    const float cellSize = (kSeparationStart + 2.0f * widestReach) * 1.01f + 1.0f;
    bool gridded = measurable && m_separationGrid.begin(cellSize, count);
    if (gridded)
    {
        for (int32_t j = 0; j < count; ++j)
        {
            const SeparationEntry& r = m_separation[j];
            if (r.alive && r.pushable)
                m_separationGrid.add(r.position, j);
        }
        gridded = m_separationGrid.finish();
    }
    for (int32_t i = 0; i < count; ++i)
    {
        const SeparationEntry& p = m_separation[i];
        if (!p.alive)
            continue;
        const pgmGCoSkillController* pSkills = fightInstanceSkillsOf(*m_fighters[i]);
        const pgmSkill* pSkill = pSkills ? pSkills->getCurrentSkill() : nullptr;
        const float factor = pSkill && !pSkill->isHeldBack() ? kSeparationSkillFactor : 1.0f;
        if (!gridded)
        {
            for (int32_t j = 0; j < count; ++j)
                push(i, j, factor);
            continue;
        }
        m_separationGrid.visitAround(p.position, 1,
                                     [&](int32_t j)
                                     {
                                         push(i, j, factor);
                                         return true;
                                     });
    }
}

void pgmFightInstance::updateFight(const gcoFrameData* frame)
{
    validate();
    countAttackers();
    const float frameTime = frame ? frame->durations[0] : 0.0f;
    grantAttackTurns(frameTime);
    playPendingDeaths();
    // A paused frame moves no one.
    if (frame && frame->skipWork)
        return;
    separateFighters(frameTime);
}

void pgmFightInstance::countAttackers()
{
    // Each fighter's skill is read once, and counts for the fighters it aims
    // at: through the actor index when actors are unique, else by a walk.
    for (pgmFightingCharacter* p : m_fighters)
    {
        p->setAttackers(0);
        p->setTargetedBy(0);
    }
    for (pgmFightingCharacter* q : m_fighters)
    {
        const pgmGCoSkillController* skills = fightInstanceSkillsOf(*q);
        const pgmSkill* skill = skills ? skills->getCurrentSkill() : nullptr;
        if (!skill)
            continue;
        const gcoGameActor* target = skill->getTarget();
        const bool attacks = isPlaying(skills) && isAttackTurnCandidate(skill);
        const bool alive = pgmFightManager::isFighterAlive(q);
        const auto count = [&](pgmFightingCharacter* p)
        {
            if (p == q)
                return;
            if (attacks)
                p->setAttackers(p->getAttackers() + 1);
            if (alive && q->isHostileTo(*p))
                p->setTargetedBy(p->getTargetedBy() + 1);
        };
        if (target && !m_byActor.isEmpty())
        {
            if (pgmFightingCharacter* p = find(target))
                count(p);
            continue;
        }
        for (pgmFightingCharacter* p : m_fighters)
            if (p->getActor() == target)
                count(p);
    }
}

void pgmFightInstance::grantAttackTurns(float frameTime)
{
    for (pgmFightingCharacter* fighter : m_fighters)
    {
        const pgmCharacterState* state = fighter->getCharacterState();
        const float aggressivity = state ? state->getAttribute(pliLibECharacterAttribute_BEHAVIOUR_AGGRESSIVITY) : 0.0f;
        fighter->setAggressivityWait(fighter->getAggressivityWait() +
                                     (aggressivity * kAggressivityScale + kAggressivityBase) * frameTime);
    }
    // The longest waiting first; ties keep their order (an insertion sort:
    // the list is short and nearly sorted from the last frame).
    for (int32_t i = 1; i < m_fighters.getCount(); ++i)
    {
        pgmFightingCharacter* moving = m_fighters[i];
        int32_t j = i;
        for (; j > 0 && m_fighters[j - 1]->getAggressivityWait() < moving->getAggressivityWait(); --j)
            m_fighters[j] = m_fighters[j - 1];
        m_fighters[j] = moving;
    }
    renumber();
    for (pgmFightingCharacter* fighter : m_fighters)
    {
        pgmGCoSkillController* skills = fightInstanceSkillsOf(*fighter);
        if (!skills)
            continue;
        if (isPlaying(skills))
        {
            fighter->setAggressivityWait(0.0f);
            continue;
        }
        pgmSkill* skill = skills->getCurrentSkill();
        if (!skill)
            continue;
        skill->setHeldBack(false);
        pgmFightingCharacter* target = isAttackTurnCandidate(skill) ? find(skill->getTarget()) : nullptr;
        if (!target)
            continue;
        if (target->getAttackers() < 1)
            target->setAttackers(target->getAttackers() + 1);
        else
            skill->setHeldBack(true);
    }
}

void pgmFightInstance::updateStopping(const gcoFrameData* frame)
{
    validate();
    playPendingDeaths();
    const float dt = frame ? frame->durations[0] : 0.0f;
    const pgmFightManager* fights = pgmFightManager::getInstance();
    for (pgmFightingCharacter* fighter : m_fighters)
    {
        fighter->setDisengageTimer(fighter->getDisengageTimer() - dt);
        if (!fighter->getStayInFight() && !(fights && fights->isActorInFight(fighter->getActor())))
            continue;
        // A fighter finishes the attack it plays, within its delay.
        if (fighter->getDisengageTimer() < 0.0f || !isPlaying(fightInstanceSkillsOf(*fighter)))
            fighter->disengage();
    }
}

bool pgmFightInstance::areAllSettled() const
{
    for (const pgmFightingCharacter* fighter : m_fighters)
        if (!fighter->isSettled())
            return false;
    return true;
}

bool pgmFightInstance::isSideStanding(int32_t side, pgmGAcSquad* squad) const
{
    if (squad)
        return squad->isNotWipedOut(side);
    bool anyCharacter = false;
    for (const pgmFightingCharacter* fighter : m_fighters)
    {
        if (fighter->getSide() != side || !pgmGAcCharacter::fromActor(fighter->getActor()))
            continue;
        anyCharacter = true;
        if (!isDeadFighter(*fighter))
            return true;
    }
    return !anyCharacter;
}

bool pgmFightInstance::arePlayersAllDown() const
{
    bool anyPlayer = false;
    for (const pgmFightingCharacter* fighter : m_fighters)
    {
        if (!gcoInstanceAs<pgmGAcPlayer>(fighter->getActor()))
            continue;
        anyPlayer = true;
        if (!isDeadFighter(*fighter))
            return false;
    }
    return anyPlayer;
}

bool pgmFightInstance::isEnemyInFight() const
{
    const pgmFightManager* fights = pgmFightManager::getInstance();
    for (const pgmFightingCharacter* fighter : m_fighters)
        if (fighter->getSide() == pgmFightSide_ENEMY && fights && fights->isActorInFight(fighter->getActor()))
            return true;
    return false;
}

void pgmFightInstance::settleDeadCompanions()
{
    for (const pgmFightingCharacter* fighter : m_fighters)
    {
        pgmGAcCharacter* character = pgmGAcCharacter::fromActor(fighter->getActor());
        const pgmGAcGameState* gameState = character ? pgmGAcGameState::findInWorld(character->getWorld()) : nullptr;
        if (gameState && gameState->isCompanion(character) && isDeadFighter(*fighter))
            character->playDeathIfDead();
    }
}

void pgmFightInstance::killAllEnemies()
{
    // A killed fighter may leave the list on the way: walk a copy.
    CommonCore::zdVector<gcoGameActor*> actors;
    collectAll(actors);
    for (gcoGameActor* actor : actors)
        killIfEnemy(actor);
}

void pgmFightInstance::killIfEnemy(gcoGameActor* actor)
{
    pgmFightingCharacter* fighter = find(actor);
    pgmFightManager* fights = pgmFightManager::getInstance();
    if (!fighter || !fights || !isEnemyCharacter(*fighter) || isDeadFighter(*fighter))
        return;
    fights->applyDamage(pgmDamage{FLT_MAX, actor, actor});
}

void pgmFightInstance::collectAll(CommonCore::zdVector<gcoGameActor*>& out) const
{
    for (const pgmFightingCharacter* fighter : m_fighters)
        out.pushBack(fighter->getActor());
}

bool pgmFightInstance::matchesQuery(const pgmFightQuery& query, gcoGameActor* candidate) const
{
    const pgmFightingCharacter* source = find(query.source);
    const pgmFightingCharacter* other = find(candidate);
    if (query.sideMode == 0 && !(source && other && source->isHostileTo(*other)))
        return false;
    if (query.sideMode == 1 && !(source && other && source->isSameSide(*other)))
        return false;
    if (query.lifeMode == 0 && !pgmFightManager::isActorAlive(candidate))
        return false;
    if (query.lifeMode == 1 && pgmFightManager::isActorAlive(candidate))
        return false;
    if (pgmIsBurrowed(candidate))
        return false;
    if (!query.centre)
        return true;
    if (query.range > 0.0f &&
        !pgmIsWithinCylinder(query.centre->getPosition(), candidate->getPosition(), query.range, kQueryHalfHeight))
        return false;
    // Within half the opening on either side of the centre's facing.
    return query.angle >= 6.2831855f || pgmFacingCosine(query.centre, candidate) >= std::cos(0.5f * query.angle);
}

void pgmFightInstance::collectMatching(const pgmFightQuery& query, CommonCore::zdVector<gcoGameActor*>& out) const
{
    for (const pgmFightingCharacter* fighter : m_fighters)
        if (matchesQuery(query, fighter->getActor()))
            out.pushBack(fighter->getActor());
}

bool pgmFightInstance::isValidSkillTarget(const pliSkill* skill, gcoGameActor* owner, gcoGameActor*& target,
                                          int32_t flags, int32_t* failureOut)
{
    const pgmGAcCharacter* character = pgmGAcCharacter::fromActor(owner);
    const pliCharacter* definition = character ? character->getCharacterElement() : nullptr;
    if (definition && definition->isPlayer())
    {
        const int32_t failure = pgmConditionChecker::checkSkill(skill, owner, target, flags != 0);
        if (failureOut)
            *failureOut = failure;
        return failure == pliESkillLaunchFailure_NONE;
    }
    // A refusal by the target rules has no checker code.
    if (failureOut)
        *failureOut = pliESkillLaunchFailure_NONE;
    if (!skill || !owner || !pgmFightManager::isActorAlive(owner))
        return false;
    const bool targetOn = target && target->isApplied();
    bool fits = false;
    switch (skill->target.m_value)
    {
    case pliLibESkillTarget_ALLY:
        fits = targetOn && pgmFightManager::isSameFaction(owner, target);
        break;
    case pliLibESkillTarget_UNIQUE:
        fits = targetOn && pgmFightManager::isHostile(owner, target);
        break;
    case pliLibESkillTarget_AOE:
        fits = owner->isApplied() && target != owner;
        break;
    case pliLibESkillTarget_SELF:
        fits = owner->isApplied();
        break;
    case pliLibESkillTarget_OTHER_PLAYER:
    {
        const pgmGAcGameState* gameState = pgmGAcGameState::findInWorld(owner->getWorld());
        target = gameState ? gameState->getOtherPlayerCharacterOf(owner) : nullptr;
        fits = pgmFightManager::canBeInFight(target);
        break;
    }
    default:
        break;
    }
    if (!fits)
        return false;
    // The launch check's failure names the refusal (a skill too costly),
    // as it does for a player.
    const int32_t failure = pgmConditionChecker::checkSkill(skill, owner, target, false);
    if (failureOut)
        *failureOut = failure;
    return failure == pliESkillLaunchFailure_NONE;
}

void pgmFightInstance::playDeath(pgmFightingCharacter& fighter)
{
    gcoGameActor* actor = fighter.getActor();
    pgmActionDeath& death = fighter.getDeathAction();
    death.setRequested(true);
    const bool behind = pgmGetCharacterStateValue(actor, pliECharacterStateType_IS_DEATH_BEHIND) != 0;
    const bool violent = pgmGetCharacterStateValue(actor, pliECharacterStateType_IS_DEATH_VIOLENT) != 0;
    const int32_t chosen =
        behind ? (violent ? kDyingFront : kDyingFrontViolent) : (violent ? kDyingBack : kDyingBackViolent);
    pgmGCoActionController* actions = pgmGetActionController(actor);
    const pliActionInfo* entry = nullptr;
    if (actions)
    {
        const int32_t stance = actions->getStance();
        const int32_t fallbacks[] = {chosen, behind ? 0 : kDyingBack, kDyingFront, kDeath};
        for (int32_t type : fallbacks)
            if (!entry && type != 0)
                entry = actions->getActionSet().findAction(stance, type, actor);
        if (!entry)
            entry = actions->findActionData("death");
    }
    if (!entry)
    {
        // Nothing to play: the character is dead at once.
        if (pgmGAcCharacter* character = pgmGAcCharacter::fromActor(actor))
            character->setDead(true);
        if (actions)
            actions->setAlive(false);
        pgmNotifySpawnAndSquad(actor, pgmNotifySpawnAndSquad_CHARACTER_DEAD);
        return;
    }
    fighter.setDeathActionEntry(entry);
    // Only a death that kills is the fight's to play.
    if (!killsWithIt(entry))
        return;
    death.cancel();
    death.owner = actor;
    death.actionData = entry;
    death.setPriority(kDeathPriority);
    death.setRequested(true);
    actions->setCurrentAction(&death, true);
    // Until the blender starts it, the death waits to play.
    if (actions->getCurrentAction() == &death)
        death.phase = pgmActionPhase_WAITING;
    if (auto* characterActions = gcoInstanceAs<pgmGCoCharacterActionController>(actions))
    {
        // A reaction to an explosion gives way to the fall.
        const pgmActionSimple* secondary = characterActions->getSecondaryAction();
        const pliActionInfo* reaction = secondary ? secondary->getActionData() : nullptr;
        const char* name = reaction ? reaction->getId() : nullptr;
        if (name && std::strstr(name, "hurt_explosion"))
            characterActions->stopSecondaryUpTo(pgmActionPriority_UNBREAKABLE);
        characterActions->cancelDisplacement(nullptr);
    }
    pgmNotifySpawnAndSquad(actor, pgmNotifySpawnAndSquad_CHARACTER_DEAD);
}
} // namespace ZendelGame
