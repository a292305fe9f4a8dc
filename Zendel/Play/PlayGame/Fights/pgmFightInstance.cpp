#include "Play/PlayGame/Fights/pgmFightInstance.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoFrameData.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Play/PlayGame/Actions/pgmAction.h"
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
#include "Play/PlayLibrary/Characters/pliCharacter.h"
#include "Play/PlayLibrary/Characters/pliECharacterStateType.h"
#include "Play/PlayLibrary/Skills/pliESkillLaunchFailure.h"
#include "Play/PlayLibrary/Skills/pliSkill.h"

#include <algorithm>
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
// The priority the dying action plays at.
constexpr int32_t kDeathPriority = pgmActionPriority_UNBREAKABLE;
// The skill controller state of a skill that is playing.
constexpr int32_t kSkillPlaying = 3;
// Skills launched by the artificial intelligence.
constexpr int32_t kLaunchedByAI = 4;
// Attacks further than this (edge distance and reach) take no turn.
constexpr float kAttackTurnReach = 650.0f;
// How fast a waiting fighter's claim to a turn grows, by its aggressivity.
constexpr float kAggressivityScale = 90.0f, kAggressivityBase = 10.0f;

pgmGCoSkillController* skillsOf(const pgmFightingCharacter& fighter)
{
    return pgmGCoSkillController::getFromActor(fighter.getActor());
}

bool isPlaying(const pgmGCoSkillController* skills) { return skills && skills->getState() == kSkillPlaying; }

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

bool isEnemyCharacter(const pgmFightingCharacter& fighter)
{
    return pgmGAcCharacter::fromActor(fighter.getActor()) && fighter.getSide() == pgmFightSide_ENEMY;
}
} // namespace

pgmFightInstance::~pgmFightInstance()
{
    for (pgmFightingCharacter* fighter : m_fighters)
        destroyFighter(fighter);
}

void pgmFightInstance::onActorDestroyed(gcoGameActor* actor)
{
    for (int32_t i = 0; i < m_fighters.getCount(); ++i)
    {
        if (m_fighters[i]->getActor() != actor)
            continue;
        pgmFightingCharacter* gone = m_fighters[i];
        m_fighters.removeAt(i);
        for (pgmFightingCharacter* fighter : m_fighters)
        {
            fighter->forgetOpponent(gone);
            if (pgmGCoSkillController* skills = skillsOf(*fighter))
                skills->cancelSkillsOnTarget(actor);
        }
        // The actor forgot its observers already; its fighter still holds a
        // pushed state value of a component that goes with it.
        CommonCore::destroy(gone, kFighterSource, __LINE__);
        renumber();
        return;
    }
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
    pgmFightingCharacter* fighter =
        CommonCore::create<pgmFightingCharacter>(kFighterSource, __LINE__, this, actor, side);
    if (!fighter)
        return nullptr;
    if (!m_fighters.pushBack(fighter) || !actor->addObserver(this))
    {
        m_fighters.removeValue(fighter);
        CommonCore::destroy(fighter, kFighterSource, __LINE__);
        return nullptr;
    }
    fighter->setRank(m_fighters.getCount() - 1);
    return fighter;
}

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
    renumber();
}

void pgmFightInstance::clear(bool destroyFighters)
{
    // The instance is the fighters' only owner: a fight that ends keeping
    // its fighters still lets them go, and a character that fights again
    // joins afresh. A living character that offers a fight stays listed, on
    // the side of its offer, out of the fight, as it was before it.
    (void)destroyFighters;
    CommonCore::zdVector<pgmGAcCharacter*> standing;
    for (pgmFightingCharacter* fighter : m_fighters)
    {
        pgmGAcCharacter* character = pgmGAcCharacter::fromActor(fighter->getActor());
        if (character && pgmFightManager::findFightInteraction(character, false) && !isDeadFighter(*fighter) &&
            pgmFightManager::canBeInFight(character))
            standing.pushBack(character);
        destroyFighter(fighter);
    }
    m_fighters.clear();
    m_opposition = false;
    m_engaged = false;
    m_sideFlags = 0;
    for (pgmGAcCharacter* character : standing)
        enlist(character, pgmFightManager::findFightInteraction(character, false)->getFightTeam());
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
    for (int32_t i = m_fighters.getCount() - 1; i >= 0; --i)
        if (!pgmFightManager::canBeInFight(m_fighters[i]->getActor()))
            removeActor(m_fighters[i]->getActor());
    computeOpposition();
    computeEngagement();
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
            if (pgmIsPlayerTypeCharacter(p->getActor()))
                m_sideFlags |= kSidePlayer;
            else if (gameState && gameState->isCompanion(p->getActor()))
                m_sideFlags |= kSideCompanion;
            else if (p->getSide() == pgmFightSide_ALLY)
                m_sideFlags |= kSideAlly;
            else if (p->getSide() == pgmFightSide_ENEMY)
                m_sideFlags |= kSideEnemy;
            break;
        }
    }
}

void pgmFightInstance::resetFighters(bool disengage)
{
    for (pgmFightingCharacter* fighter : m_fighters)
        fighter->reset(disengage);
}

bool pgmFightInstance::canPlayDeath(const pgmFightingCharacter& fighter)
{
    gcoGameActor* actor = fighter.getActor();
    if (!actor || !actor->isEnabled())
        return false;
    // An action the death may not cut short plays out first.
    pgmGCoActionController* actions = pgmGetActionController(actor);
    const pgmAction* current = actions ? actions->getCurrentAction() : nullptr;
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

void pgmFightInstance::updateFight(const gcoFrameData* frame)
{
    validate();
    countAttackers();
    grantAttackTurns(frame ? frame->durations[0] : 0.0f);
    playPendingDeaths();
}

void pgmFightInstance::countAttackers()
{
    for (pgmFightingCharacter* p : m_fighters)
    {
        int32_t attackers = 0, targetedBy = 0;
        for (pgmFightingCharacter* q : m_fighters)
        {
            if (q == p)
                continue;
            const pgmGCoSkillController* skills = skillsOf(*q);
            const pgmSkill* skill = skills ? skills->getCurrentSkill() : nullptr;
            const bool aimsAtP = skill && skill->getTarget() == p->getActor();
            if (aimsAtP && isPlaying(skills) && isAttackTurnCandidate(skill))
                ++attackers;
            if (aimsAtP && pgmFightManager::isFighterAlive(q) && q->isHostileTo(*p))
                ++targetedBy;
        }
        p->setAttackers(attackers);
        p->setTargetedBy(targetedBy);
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
        pgmGCoSkillController* skills = skillsOf(*fighter);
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
        if (fighter->getDisengageTimer() < 0.0f || !isPlaying(skillsOf(*fighter)))
            fighter->disengage();
    }
}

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
    return fits && pgmConditionChecker::checkSkill(skill, owner, target, false) == pliESkillLaunchFailure_NONE;
}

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
            actions->playActionById(chosen, true, 0.0f, kDeathPriority, pgmActionBlendMode_FROM_INFO);
        else if (actions->findActionData("death"))
        {
            actions->playActionByName("death", true, 0.0f, kDeathPriority, pgmActionBlendMode_FROM_INFO);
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
    pgmNotifySpawnAndSquad(actor, pgmNotifySpawnAndSquad_CHARACTER_DEAD);
}
} // namespace ZendelGame
