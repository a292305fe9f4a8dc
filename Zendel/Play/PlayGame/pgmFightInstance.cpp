/*
 * Keeps the fighters of one fight, at most one per actor, and derives the state of the fight from
 * them. Fighters join through enlist and leave through removeActor, onActorDestroyed or clear; the
 * instance observes each actor in between. Each update first validates the list, which also
 * recomputes opposition and engagement, and then plays the deaths left pending. While the fight
 * stops, updateStopping also runs down the disengage timers that areAllSettled reads. The
 * remaining methods query the list by side, life and position, or kill the enemies in it.
 */
#include "Play/PlayGame/pgmFightInstance.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoFrameData.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Play/PlayGame/pgmCharacterState.h"
#include "Play/PlayGame/pgmCharacterUtils.h"
#include "Play/PlayGame/pgmFightManager.h"
#include "Play/PlayGame/pgmGAcCharacter.h"
#include "Play/PlayGame/pgmGAcGameState.h"
#include "Play/PlayGame/pgmGAcPlayer.h"
#include "Play/PlayGame/pgmGAcSquad.h"
#include "Play/PlayGame/pgmGCoActionController.h"
#include "Play/PlayGame/pgmGCoCharacterActionController.h"
#include "Play/PlayGame/pgmNotifySpawnAndSquad.h"
#include "Play/PlayGame/pgmTargetSelection.h"
#include "Play/PlayLibrary/pliECharacterStateType.h"

#include <cfloat>
#include <cmath>

namespace ZendelGame
{
namespace
{
constexpr const char* kFighterSource = "PlayGame\\pgmFightInstance";
// Action types of the dying actions, chosen by how the character fell.
constexpr int32_t kDyingFront = 67, kDyingFrontViolent = 68, kDyingBack = 69, kDyingBackViolent = 70, kDeath = 16;
// Height tolerance of the area queries.
constexpr float kQueryHalfHeight = 200.0f;

bool isDeadFighter(const pgmFightingCharacter& fighter) { return !pgmFightManager::isFighterAlive(&fighter); }

// The side alone is not enough: an actor on the enemy side that is not a character is refused.
bool isEnemyCharacter(const pgmFightingCharacter& fighter)
{
    return pgmGAcCharacter::fromActor(fighter.getActor()) && fighter.getSide() == pgmFightSide_ENEMY;
}
} // namespace

pgmFightInstance::~pgmFightInstance() { clear(true); }

void pgmFightInstance::onActorDestroyed(gcoGameActor* actor)
{
    for (int32_t i = 0; i < m_fighters.getCount(); ++i)
    {
        if (m_fighters[i]->getActor() != actor)
            continue;
        pgmFightingCharacter* gone = m_fighters[i];
        // The fighter leaves the list before the others forget it, so the loop below never reaches
        // it. Returning after the first match is enough because enlist keeps one fighter per
        // actor.
        m_fighters.removeAt(i);
        for (pgmFightingCharacter* fighter : m_fighters)
            fighter->forgetOpponent(gone);
        // The actor forgot its observers already; its fighter still holds a
        // pushed state value of a component that goes with it.
        CommonCore::destroy(gone, kFighterSource, __LINE__);
        renumber();
        return;
    }
}

// Checks that the actor may fight before enlisting it; enlist itself only refuses null.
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
        // An actor that is already enlisted keeps its fighter and rank, and only changes side.
        known->setSide(side);
        return known;
    }
    pgmFightingCharacter* fighter =
        CommonCore::create<pgmFightingCharacter>(kFighterSource, __LINE__, this, actor, side);
    if (!fighter)
        return nullptr;
    // A fighter stays only if it is both listed and observing its actor. When either step fails it
    // is taken out and destroyed, so the list never holds a fighter whose actor could vanish
    // unnoticed.
    if (!m_fighters.pushBack(fighter) || !actor->addObserver(this))
    {
        m_fighters.removeValue(fighter);
        CommonCore::destroy(fighter, kFighterSource, __LINE__);
        return nullptr;
    }
    // The rank equals the index in the list, as in renumber: the third fighter to join gets rank
    // 2.
    fighter->setRank(m_fighters.getCount() - 1);
    return fighter;
}

// Stops observing before destroying, so that the actor no longer refers to this instance. The list
// is left alone: removeActor takes the fighter out beforehand, and clear empties the list
// afterwards.
void pgmFightInstance::destroyFighter(pgmFightingCharacter* fighter)
{
    if (gcoGameActor* actor = fighter->getActor())
        actor->removeObserver(this);
    CommonCore::destroy(fighter, kFighterSource, __LINE__);
}

void pgmFightInstance::removeActor(gcoGameActor* actor)
{
    pgmFightingCharacter* gone = find(actor);
    if (!gone)
        return;
    m_fighters.removeValue(gone);
    for (pgmFightingCharacter* fighter : m_fighters)
        fighter->forgetOpponent(gone);
    destroyFighter(gone);
    // Removal shifts list positions, so the ranks are written again to match the indices.
    renumber();
}

void pgmFightInstance::clear(bool destroyFighters)
{
    // The instance is the fighters' only owner: a fight that ends keeping
    // its fighters still lets them go, and a character that fights again
    // joins afresh.
    (void)destroyFighters;
    for (pgmFightingCharacter* fighter : m_fighters)
        destroyFighter(fighter);
    m_fighters.clear();
    m_opposition = false;
    m_engaged = false;
    m_sideFlags = 0;
}

pgmFightingCharacter* pgmFightInstance::find(const gcoGameActor* actor) const
{
    if (!actor)
        return nullptr;
    for (pgmFightingCharacter* fighter : m_fighters)
        if (fighter->getActor() == actor)
            return fighter;
    return nullptr;
}

void pgmFightInstance::renumber()
{
    for (int32_t i = 0; i < m_fighters.getCount(); ++i)
        m_fighters[i]->setRank(i);
}

void pgmFightInstance::validate()
{
    // Walks backwards because removeActor shrinks the list: only fighters already checked can
    // change place. With three fighters, removing index 1 leaves index 0 still to be visited.
    for (int32_t i = m_fighters.getCount() - 1; i >= 0; --i)
        if (!pgmFightManager::canBeInFight(m_fighters[i]->getActor()))
            removeActor(m_fighters[i]->getActor());
    computeOpposition();
    computeEngagement();
}

// True as soon as one hostile pair is found in which both actors can join a fight. This asks who
// could fight, whereas computeEngagement asks who is fighting. Without a fight manager it stays
// false.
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

// A fighter counts once it and at least one hostile fighter are both in the fight; it then adds
// one side flag. The flags accumulate over the fighters, so a player facing an enemy yields
// kSidePlayer and kSideEnemy when both see each other as hostile.
void pgmFightInstance::computeEngagement()
{
    m_engaged = false;
    m_sideFlags = 0;
    const pgmFightManager* fights = pgmFightManager::getInstance();
    if (!fights)
        return;
    for (pgmFightingCharacter* p : m_fighters)
    {
        if (!fights->isActorInFight(p->getActor()))
            continue;
        for (pgmFightingCharacter* s : m_fighters)
        {
            if (!p->isHostileTo(*s) || !fights->isActorInFight(s->getActor()))
                continue;
            m_engaged = true;
            const pgmGAcGameState* gameState = pgmGAcGameState::findInWorld(p->getActor()->getWorld());
            // The order decides the flag: a player or companion on the ally side is counted as
            // such, and not as kSideAlly.
            if (pgmIsPlayerTypeCharacter(p->getActor()))
                m_sideFlags |= kSidePlayer;
            else if (gameState && gameState->isCompanion(p->getActor()))
                m_sideFlags |= kSideCompanion;
            else if (p->getSide() == pgmFightSide_ALLY)
                m_sideFlags |= kSideAlly;
            else if (p->getSide() == pgmFightSide_ENEMY)
                m_sideFlags |= kSideEnemy;
            // One hostile opponent settles this fighter's flag, so the search moves on to the next
            // fighter.
            break;
        }
    }
}

void pgmFightInstance::resetFighters(bool disengage)
{
    for (pgmFightingCharacter* fighter : m_fighters)
        fighter->reset(disengage);
}

void pgmFightInstance::playPendingDeaths()
{
    for (int32_t i = 0; i < m_fighters.getCount(); ++i)
    {
        pgmFightingCharacter* fighter = m_fighters[i];
        if (!fighter->isDeathPending())
            continue;
        // Cleared before the death is played, so each pending request plays once.
        fighter->setDeathPending(false);
        playDeath(*fighter);
    }
}

void pgmFightInstance::updateFight(const gcoFrameData* frame)
{
    (void)frame;
    // Validation comes first, so a fighter that may no longer be in the fight is dropped before
    // its death would be played.
    validate();
    playPendingDeaths();
}

void pgmFightInstance::updateStopping(const gcoFrameData* frame)
{
    validate();
    playPendingDeaths();
    const float dt = frame ? frame->durations[0] : 0.0f;
    const pgmFightManager* fights = pgmFightManager::getInstance();
    for (pgmFightingCharacter* fighter : m_fighters)
    {
        // The timer keeps falling below zero, which is what areAllSettled takes as settled. From
        // 0.1 with steps of 0.04 it reaches 0.06, 0.02 and then -0.02, so the third update settles
        // the fighter. Without a frame the step is 0.
        fighter->setDisengageTimer(fighter->getDisengageTimer() - dt);
        if (!fighter->getStayInFight() && !(fights && fights->isActorInFight(fighter->getActor())))
            continue;
        // Nothing is left playing for a character without a running skill.
        fighter->disengage();
    }
}

// Only an enabled, dead fighter whose timer has not run out and whose action still plays holds the
// fight open. Living fighters never do, and an empty list is settled.
bool pgmFightInstance::areAllSettled() const
{
    for (const pgmFightingCharacter* fighter : m_fighters)
    {
        if (fighter->getDisengageTimer() < 0.0f || !fighter->getActor()->isEnabled())
            continue;
        // A dying character is settled once the dying action no longer plays.
        const pgmGCoActionController* actions = pgmGetActionController(fighter->getActor());
        if (isDeadFighter(*fighter) && actions && actions->getCurrentAction())
            return false;
    }
    return true;
}

// With a squad, its living members alone decide and the side is ignored. Without one, a side that
// has no characters in the fight counts as standing, so an absent side is not taken for a beaten
// one.
bool pgmFightInstance::isSideStanding(int32_t side, const pgmGAcSquad* squad) const
{
    if (squad)
    {
        int32_t alive = 0, members = 0;
        squad->countMembers(alive, members);
        return alive > 0;
    }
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

// Unlike isSideStanding, an empty case does not count: without any player among the fighters the
// answer is false.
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

void pgmFightInstance::killAllEnemies()
{
    // A killed fighter may leave the list on the way: walk a copy.
    CommonCore::zdVector<gcoGameActor*> actors;
    // The copy holds actors rather than fighters, since a fighter may be destroyed during the
    // walk. killIfEnemy looks each one up again by comparing pointers, so an actor that has left
    // the fight is skipped.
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

// Every filter must pass. Side mode 0 wants hostile fighters and 1 the same side, and both fail if
// source or candidate is not enlisted; life mode 0 wants the living and 1 the dead. Other mode
// values switch that filter off. Without a centre, range and angle are ignored.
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
    // A range of zero or less sets no distance limit, but the angle still applies.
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

// Picks the dying action from the character's death states, then falls back to whatever the
// controller has for the current stance.
void pgmFightInstance::playDeath(pgmFightingCharacter& fighter)
{
    gcoGameActor* actor = fighter.getActor();
    pgmGCoActionController* actions = pgmGetActionController(actor);
    const bool behind = pgmGetCharacterStateValue(actor, pliECharacterStateType_IS_DEATH_BEHIND) > 0;
    const bool violent = pgmGetCharacterStateValue(actor, pliECharacterStateType_IS_DEATH_VIOLENT) > 0;
    int32_t chosen = behind ? (violent ? kDyingFront : kDyingFrontViolent) : (violent ? kDyingBack : kDyingBackViolent);
    if (actions)
    {
        const int32_t stance = actions->getStance();
        // Tried in order, and the first action available in this stance wins; 0 marks an entry to
        // skip. For a death from behind with only kDeath available, the second entry is skipped,
        // kDyingFront is missing and kDeath is played.
        const int32_t fallbacks[] = {chosen, behind ? 0 : kDyingBack, kDyingFront, kDeath};
        chosen = 0;
        for (int32_t type : fallbacks)
        {
            if (type != 0 && actions->hasAction(stance, type))
            {
                chosen = type;
                break;
            }
        }
        if (chosen != 0)
            actions->playActionById(chosen, true, 0.0f, pgmActionPriority_UNBREAKABLE, pgmActionBlendMode_FROM_INFO);
        else if (actions->findActionData("death"))
        {
            actions->playActionByName("death", true, 0.0f, pgmActionPriority_UNBREAKABLE, pgmActionBlendMode_FROM_INFO);
            // Set so that the check below sees that an action was started and does not mark the
            // character dead at once.
            chosen = kDeath;
        }
    }
    else
        chosen = 0;
    // Without a dying action the character is dead at once.
    if (chosen == 0)
    {
        if (pgmGAcCharacter* character = pgmGAcCharacter::fromActor(actor))
            character->setDead(true);
    }
    // Sent in every case, whether an action was started or the character was marked dead directly.
    pgmNotifySpawnAndSquad(actor, pgmNotifySpawnAndSquad_CHARACTER_DEAD);
}
} // namespace ZendelGame
