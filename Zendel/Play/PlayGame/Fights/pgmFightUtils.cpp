/*
 * Answers questions about the running fight (who aims at whom, who is near, who is attacking) and
 * turns the answers into a skill, a stance request or a situation code. The fighter scans go
 * through findFighter, which walks the fight manager's list. The skill choosers share one path:
 * check the situation, collect the owner's usable skills with weights, draw one at random, then
 * create it from its definition. A chooser hands the new skill back without starting it, and some
 * also write a reason for stopping the current one. No state is kept here; it lives in the
 * managers and in the controllers of the actors.
 */
#include "Play/PlayGame/Fights/pgmFightUtils.h"

#include "Common/CommonCore/zdCommonCore.h"

#include "Game/GameCore/gcoGameActor.h"
#include "Play/PlayGame/AI/pgmBehaviourFight.h"
#include "Play/PlayGame/AI/pgmBehaviourFightMob.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/Characters/pgmCharacterUtils.h"
#include "Play/PlayGame/Fights/pgmFightInstance.h"
#include "Play/PlayGame/Fights/pgmFightManager.h"
#include "Play/PlayGame/Fights/pgmFightingCharacter.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/Actions/pgmGCoActionController.h"
#include "Play/PlayGame/AI/pgmGCoBehaviourController.h"
#include "Play/PlayGame/Actions/pgmGCoCharacterActionController.h"
#include "Play/PlayGame/Skills/pgmGCoSkillController.h"
#include "Play/PlayGame/Skills/pgmGCoSkillTreeController.h"
#include "Play/PlayGame/Utils/pgmRandomFloat.h"
#include "Play/PlayGame/Actions/pgmRequestStanceChange.h"
#include "Play/PlayGame/Movement/pgmGCoMovementController.h"
#include "Play/PlayGame/Skills/pgmSkill.h"
#include "Play/PlayGame/Skills/pgmSkillInfoIteratorByStance.h"
#include "Play/PlayGame/Skills/pgmSkillInfoList.h"
#include "Play/PlayGame/Skills/pgmSkillGoTo.h"
#include "Play/PlayGame/Skills/pgmSkillManager.h"
#include "Play/PlayGame/Skills/pgmSkillTree.h"
#include "Play/PlayLibrary/Conditions/pliConditionContext.h"
#include "Play/PlayLibrary/Characters/pliECharacterStateType.h"
#include "Play/PlayLibrary/Actions/pliLibEActionStance.h"
#include "Play/PlayLibrary/Actions/pliLibEActionType.h"
#include "Play/PlayLibrary/Characters/pliLibECharacterAttribute.h"
#include "Play/PlayLibrary/Skills/pliLibESkillPurpose.h"
#include "Play/PlayLibrary/Skills/pliSkill.h"
#include "Play/PlayLibrary/Skills/pliSkillCharacter.h"

namespace ZendelGame
{
namespace
{
// Passed to pgmGetCharacterTarget to select which of a character's targets is read. The threat and
// opportunity tests use this one, while the parry choice asks for kAutoTarget.
constexpr int32_t kCurrentSkillTarget = 1;
constexpr int32_t kAutoTarget = 5;
// An opportunity attack reaches this far (edge distance).
constexpr float kOpportunityReach = 100.0f;
// A disengaging fighter stops this far from the hostile it turns to.
constexpr float kDisengageMinDistance = 250.0f;
constexpr float kDisengageGap = 400.0f;
// Used both to ask whether the running action may be interrupted and to play the stun action, so
// the question and the request stay in step.
constexpr int32_t kStunPriority = 4;
// The one value of the ALLOW_TARGETABLE state that lets a fighter be aimed at;
// pgmIsTargetableEnemy refuses other values.
constexpr int32_t kAllowTargetable = 0;
// A minimum or maximum range with exactly this value switches that bound off in rangeGap.
constexpr float kNoRange = -1.0f;

pgmFightManager* fightUtilsFightManager() { return pgmFightManager::getInstance(); }

// Calls visit(fighter) for each fighter of the running fight in list order
// until it answers true; the fighter it stopped at, or null.
template <typename Visit> pgmFightingCharacter* findFighter(Visit&& visit)
{
    // No fight manager gives the same null as no match, so the tests built on this answer false
    // and the counts stay at 0.
    const pgmFightManager* manager = fightUtilsFightManager();
    if (!manager)
        return nullptr;
    for (int32_t i = 0; i < manager->getFightingCharacterCount(); ++i)
    {
        pgmFightingCharacter* fighter = manager->getFightingCharacterAt(i);
        if (fighter && visit(fighter))
            return fighter;
    }
    return nullptr;
}

// Accepts a null actor and gives null for it, so callers need to check the controller alone.
pgmGCoSkillController* fightUtilsSkillsOf(gcoGameActor* actor)
{
    return actor ? pgmGCoSkillController::getFromActor(actor) : nullptr;
}

bool isAlive(const pgmFightingCharacter* fighter) { return pgmFightManager::isFighterAlive(fighter); }

// The gap between the owner and a skill's range: 0 inside it.
float rangeGap(const pliSkill* definition, float distance)
{
    // With a range of 100 to 300, a distance of 350 gives a gap of 50, a distance of 60 gives 40,
    // and 200 gives 0. Both bounds count as inside.
    const float minimum = pliSkill::getMinRange(definition);
    const float maximum = pliSkill::getMaxRange(definition);
    if (maximum != kNoRange && distance > maximum)
        return distance - maximum;
    if (minimum != kNoRange && distance < minimum)
        return minimum - distance;
    return 0.0f;
}

bool fightUtilsHasCharacterElement(gcoGameActor* actor)
{
    const pgmGAcCharacter* character = pgmGAcCharacter::fromActor(actor);
    return character && character->getCharacterElement();
}
} // namespace

// --- tests

bool pgmIsCurrentSkillTargetOf(const pgmFightingCharacter* fighter, const pgmFightingCharacter* other)
{
    // Argument order matters: the question is whether `other` aims its current skill at `fighter`,
    // not the reverse. A fighter is refused against itself, so scans may pass the whole list.
    if (!fighter || !other || fighter == other || !fighter->isHostileTo(*other))
        return false;
    // The actor is checked first because a fighter without one would otherwise compare equal to a
    // null target.
    return fighter->getActor() && pgmGetCharacterTarget(other->getActor(), kCurrentSkillTarget) == fighter->getActor();
}

bool pgmIsTargetedBy(const gcoGameActor* actor, const gcoGameActor* other)
{
    return actor && other && pgmIsCurrentSkillTargetOf(pgmGetFightingCharacter(actor), pgmGetFightingCharacter(other));
}

bool pgmIsAttackedByAnyone(const pgmFightingCharacter* fighter)
{
    // The scan also meets the fighter itself, which pgmIsCurrentSkillTargetOf rejects.
    return fighter && findFighter([fighter](pgmFightingCharacter* it)
                                  { return pgmIsCurrentSkillTargetOf(fighter, it); }) != nullptr;
}

bool pgmIsNearHostile(const pgmFightingCharacter* fighter, const pgmFightingCharacter* other)
{
    if (!fighter || !other || other == fighter)
        return false;
    // A sneaking fighter sees no one coming.
    pgmGCoActionController* actions = pgmGetActionController(fighter->getActor());
    if (actions && actions->getStance() == pliLibEActionStance_STEALTH)
        return false;
    // Wider than isHostileTo: whoever is alive and not on the same side passes, so this can hold
    // for a fighter that pgmIsTargetableEnemy refuses.
    if (fighter->isSameSide(*other) || !isAlive(other))
        return false;
    // A negative distance is refused instead of being read as very close. The upper limit is
    // exclusive.
    const float distance = pgmGetCharacterEdgeDistance(fighter->getActor(), other->getActor());
    return distance >= 0.0f && distance < kFightNearDistance;
}

// Gives the first near hostile in list order, which need not be the closest one.
pgmFightingCharacter* pgmFindNearHostile(const pgmFightingCharacter* fighter)
{
    if (!fighter)
        return nullptr;
    return findFighter([fighter](pgmFightingCharacter* it) { return pgmIsNearHostile(fighter, it); });
}

bool pgmHasNearHostile(const pgmFightingCharacter* fighter) { return pgmFindNearHostile(fighter) != nullptr; }

// A threat is both near and aiming its current skill at the fighter. Because the nearness test
// fails for a stealthed fighter, nothing threatens one in that stance.
bool pgmIsThreatenedByFighter(const pgmFightingCharacter* fighter, const pgmFightingCharacter* other)
{
    return fighter && other && isAlive(other) && pgmIsNearHostile(fighter, other) &&
           pgmIsCurrentSkillTargetOf(fighter, other);
}

bool pgmIsThreatenedBy(const gcoGameActor* actor, const gcoGameActor* other)
{
    return actor && other && pgmIsThreatenedByFighter(pgmGetFightingCharacter(actor), pgmGetFightingCharacter(other));
}

pgmFightingCharacter* pgmFindThreat(const pgmFightingCharacter* fighter, const pgmFightingCharacter* preferred)
{
    if (!fighter)
        return nullptr;
    // The preferred fighter wins over list order as long as it is a threat itself. A null one
    // fails the test and falls through to the scan.
    if (pgmIsThreatenedByFighter(fighter, preferred))
        return const_cast<pgmFightingCharacter*>(preferred);
    return findFighter([fighter](pgmFightingCharacter* it) { return pgmIsThreatenedByFighter(fighter, it); });
}

bool pgmIsTargetableEnemy(const pgmFightingCharacter* fighter, const pgmFightingCharacter* other)
{
    // Distance and stance play no part here, so a far-off enemy still counts as targetable.
    if (!fighter || !other || other == fighter || !other->getActor() || !other->getActor()->isEnabled())
        return false;
    if (!isAlive(other) || !fighter->isHostileTo(*other))
        return false;
    // Without a character state nothing forbids aiming at it.
    return !pgmGetCharacterState(other->getActor()) ||
           pgmGetCharacterStateValue(other->getActor(), pliECharacterStateType_ALLOW_TARGETABLE) == kAllowTargetable;
}

void pgmCollectTargetableEnemies(const pgmFightingCharacter* fighter, CommonCore::zdVector<pgmFightingCharacter*>& list)
{
    // Answering false for each fighter turns findFighter into a plain loop over the whole list.
    // Matches are appended and the list is not cleared first, so the caller decides whether it
    // starts empty.
    findFighter(
        [fighter, &list](pgmFightingCharacter* it)
        {
            if (pgmIsTargetableEnemy(fighter, it))
                list.pushBack(it);
            return false;
        });
}

void pgmPushCharacter(gcoGameActor* actor, const CommonCore::zdVec3& perSecond, float frameTime)
{
    pgmGCoMovementController* movement = pgmGetMovementController(actor);
    if (!movement || frameTime <= 0.0f || (perSecond.x == 0.0f && perSecond.y == 0.0f && perSecond.z == 0.0f))
        return;
    // Scaling by the frame time makes the push independent of frame rate: 300 per second over a
    // frame of 0.02 s moves the actor by 6.
    movement->addDisplacement(perSecond * frameTime);
}

bool pgmHasSurroundingSlotOf(const gcoGameActor* actor, gcoGameActor* target)
{
    // The slots belong to the target, so its controller is the one asked. The answer is whether a
    // slot is free for this actor; nothing is reserved by asking.
    const pgmGCoCharacterActionController* actions = actor ? pgmGetCharacterActionController(target) : nullptr;
    return actions && actions->isSurroundingSlotFree(actor);
}

bool pgmIsPlayingSkill(gcoGameActor* actor)
{
    const pgmGCoSkillController* skills = fightUtilsSkillsOf(actor);
    return skills && skills->getState() == pgmSkillControllerState_SKILL_PLAYING;
}

// Broader than pgmIsPlayingSkill: a current skill that is not in the playing state counts, and so
// does one still waiting in the queue.
bool pgmIsUsingSkill(gcoGameActor* actor)
{
    const pgmGCoSkillController* skills = fightUtilsSkillsOf(actor);
    return skills && (skills->getCurrentSkill() || skills->getQueuedCount() > 0);
}

bool pgmIsAttackPurpose(int32_t purpose)
{
    // Counters count as attacks here, while a plain PARRY, TO_OFFENSIVE and ATTACK_OPPORTUNITY
    // fall to the default.
    switch (purpose)
    {
    case pliLibESkillPurpose_ATTACK_DAMAGE:
    case pliLibESkillPurpose_ATTACK_PUSH:
    case pliLibESkillPurpose_ATTACK_BLIND:
    case pliLibESkillPurpose_ATTACK_SPECIAL2:
    case pliLibESkillPurpose_ATTACK_SPECIAL3:
    case pliLibESkillPurpose_ATTACK_SPECIAL4:
    case pliLibESkillPurpose_PARRY_COUNTER:
    case pliLibESkillPurpose_DODGE_COUNTER:
    case pliLibESkillPurpose_DEFLECT_COUNTER:
        return true;
    default:
        return false;
    }
}

// Looks at the purpose alone, so it is already true while the skill has not begun to play.
// pgmIsAttacking adds the checks on delay and controller state.
bool pgmHasAttackPurpose(gcoGameActor* actor)
{
    const pgmSkill* skill = pgmGetCurrentSkill(actor);
    return skill && pgmIsAttackPurpose(skill->getPurpose());
}

bool pgmIsAttacking(gcoGameActor* actor, const gcoGameActor* target)
{
    const pgmGCoSkillController* skills = fightUtilsSkillsOf(actor);
    const pgmSkill* skill = skills ? skills->getCurrentSkill() : nullptr;
    // A null target means an attack on anyone counts; otherwise the skill must be aimed at exactly
    // this actor.
    if (!skill || (target && skill->getTarget() != target))
        return false;
    // The act delay must have gone below zero. A skill still sitting at zero or more is not yet
    // counted as an attack.
    return pgmHasAttackPurpose(actor) && skill->getActDelay() < 0.0f &&
           skills->getState() == pgmSkillControllerState_SKILL_PLAYING;
}

int32_t pgmCountAttackers(const gcoGameActor* actor, const gcoGameActor* target)
{
    if (!actor)
        return 0;
    // Remembered so that the actor is left out of its own count; the result is the number of other
    // living fighters of its faction attacking the target, or attacking anyone when the target is
    // null.
    const pgmFightingCharacter* own = pgmGetFightingCharacter(actor);
    int32_t count = 0;
    findFighter(
        [&](pgmFightingCharacter* it)
        {
            if (it != own && pgmFightManager::isSameFaction(actor, it->getActor()) && isAlive(it) &&
                pgmIsAttacking(it->getActor(), target))
                ++count;
            return false;
        });
    return count;
}

pgmSkill* pgmGetCurrentSkill(gcoGameActor* actor)
{
    const pgmGCoSkillController* skills = fightUtilsSkillsOf(actor);
    return skills ? skills->getCurrentSkill() : nullptr;
}

gcoGameActor* pgmGetCurrentSkillTarget(gcoGameActor* actor)
{
    const pgmSkill* skill = pgmGetCurrentSkill(actor);
    return skill ? skill->getTarget() : nullptr;
}

const pliSkill* pgmGetCurrentSkillDefinition(gcoGameActor* actor)
{
    const pgmSkill* skill = pgmGetCurrentSkill(actor);
    return skill ? skill->getDefinition() : nullptr;
}

// --- actions

void pgmAddAggroBetween(pgmFightingCharacter* fighter, pgmFightingCharacter* other, float amount)
{
    if (fighter && other)
        fighter->addAggro(other, amount);
}

bool pgmGiveUpCurrentSkill(gcoGameActor* actor)
{
    pgmGCoSkillController* skills = fightUtilsSkillsOf(actor);
    const pgmSkill* skill = skills ? skills->getCurrentSkill() : nullptr;
    // The skill has to report that it has given up; this function does not make that decision, it
    // just ends such a skill.
    if (!skill || !skill->hasGivenUp())
        return false;
    // True tells the caller that the stop was requested; the outcome of the request is not looked
    // at.
    skills->stopCurrentSkill(pgmSkillEndReason_SKILL_GIVE_UP, false, pgmGCoSkillController::kStopPriorityLimit);
    return true;
}

bool pgmUpdateStunAction(gcoGameActor* actor)
{
    const pgmCharacterState* state = pgmGetCharacterState(actor);
    pgmGCoCharacterActionController* actions = pgmGetCharacterActionController(actor);
    if (!state || !actions)
        return false;
    if (!state->isStunned())
    {
        // Runs on each call for a character that is not stunned, so a leftover stun action is
        // ended by the first update after the stun is over.
        actions->stopActionById(pliLibEActionType_IDLE_STUN, -1.0f);
        return false;
    }
    // The stun action is looked up for the current stance. If it is missing or the running action
    // cannot be interrupted, nothing is played, yet the result below is still true: it reports the
    // stun, not the animation.
    if (actions->canInterrupt(kStunPriority) && actions->hasAction(actions->getStance(), pliLibEActionType_IDLE_STUN))
        actions->playActionById(pliLibEActionType_IDLE_STUN, true, 0.0f, kStunPriority, 0);
    return true;
}

void pgmRandomizeSkillDelays(const gcoGameActor* actor, const gcoGameActor* target, pgmSkill* skill)
{
    if (!skill)
        return;
    float act = 0.0f;
    float ready = 0.0f;
    const int32_t purpose = skill->getPurpose();
    // This is a range test on the enum, so it depends on the order of the purposes: a value
    // inserted between ATTACK_DAMAGE and ATTACK_BLIND would get delays too.
    if (purpose >= pliLibESkillPurpose_ATTACK_DAMAGE && purpose <= pliLibESkillPurpose_ATTACK_BLIND)
    {
        const float attackers = float(pgmCountAttackers(actor, target));
        const float aggressivity = pgmGetCharacterAttribute(actor, pliLibECharacterAttribute_BEHAVIOUR_AGGRESSIVITY);
        // More attackers lengthen the wait and more aggressivity shortens it. With aggressivity
        // 0.5 and two others attacking, base is 0.5 * (0.5 * 2 + 1) = 1, so act is about 2 and
        // ready about 3, each shifted by up to 0.25.
        const float base = (1.0f - aggressivity) * (0.5f * attackers + 1.0f);
        act = 2.0f * base;
        // A delay of exactly zero gets no random shift, so a character with aggressivity 1 acts
        // without any wait.
        if (act != 0.0f)
            act += pgmRandomFloat(-0.25f, 0.25f);
        ready = 3.0f * base;
        if (ready != 0.0f)
            ready += pgmRandomFloat(-0.25f, 0.25f);
    }
    // Set for other purposes as well, which resets their delays to zero. Both arguments get the
    // same number because the randomness has already been added above.
    skill->setRandomDelayB(act, act);
    skill->setRandomDelayA(ready, ready);
}

// --- skill choice

void pgmCollectAISkillCandidates(pgmAISkillCandidates& candidates, const pliConditionContext& context, int32_t purpose,
                                 int32_t type)
{
    // Appends to the candidates without clearing them. Owner and target both need a character
    // element, otherwise nothing is added.
    gcoGameActor* owner = context.getSubject();
    gcoGameActor* target = context.getTarget();
    pgmGCoSkillController* skills = fightUtilsSkillsOf(owner);
    if (!skills || !fightUtilsHasCharacterElement(owner) || !fightUtilsHasCharacterElement(target))
        return;
    const float distance = pgmGetCharacterEdgeDistance(owner, target);
    const pgmFightManager* manager = fightUtilsFightManager();

    // The debug switch lets a player-type fighter use its whole skill tree.
    if (manager && manager->isAllSkillsAI() && pgmIsPlayerTypeCharacter(owner))
    {
        // This path ignores purpose, type, stance, the AI flag and the skill's conditions, and
        // gives both weights as 1. An owner without a skill tree falls through to the normal list
        // below.
        if (pgmGCoSkillTreeController* tree = pgmGCoSkillTreeController::getFromActor(owner))
        {
            for (int32_t page = 0; page < tree->getPageCount(); ++page)
            {
                const pgmSkillTree* skillTree = tree->getPageTree(page);
                if (!skillTree)
                    continue;
                for (const pgmSkillTreeItem* item : skillTree->getItems())
                {
                    const pliSkill* definition = tree->getSkillOfItem(item);
                    // A fresh copy for each item keeps `target` unchanged for the next one, should
                    // the validity check write to its argument.
                    gcoGameActor* aimed = target;
                    if (!definition || int32_t(definition->target.get()) == pliLibESkillTarget_SELF ||
                        !pgmFightInstance::isValidSkillTarget(definition, owner, aimed, 0, nullptr))
                        continue;
                    candidates.pushBack({definition, rangeGap(definition, distance), 1.0f, 1.0f});
                }
            }
            return;
        }
    }

    // Walks the skills of the owner's current stance, so a stance change alters what can be
    // chosen. Without an action controller the NORMAL stance is assumed.
    for (pgmSkillInfoIteratorByStance walk(skills->getSkillInfos(), pgmGetActionController(owner)
                                                                        ? pgmGetActionController(owner)->getStance()
                                                                        : int32_t(pliLibEActionStance_NORMAL));
         walk.isValid(); walk.next())
    {
        const pgmSkillInfo& info = walk.current();
        const pliSkill* definition = info.skill;
        if (!definition || !info.entry || !info.entry->usedByAI)
            continue;
        // Zero for purpose or type means no filter on it; two non-zero values must both match.
        if ((purpose != 0 && int32_t(definition->purpose.get()) != purpose) ||
            (type != 0 && int32_t(definition->type.get()) != type))
            continue;
        const float gap = rangeGap(definition, distance);
        const float rangeOk = info.entry->rangeOkWeight;
        const float rangeNotOk = info.entry->rangeNotOkWeight;
        // The weight that applies at the present distance must be positive. A skill with
        // rangeOkWeight 3 and rangeNotOkWeight 0 is therefore a candidate inside its range and
        // dropped outside it. This also keeps zero and negative weights out of the draw.
        if ((gap != 0.0f ? rangeNotOk : rangeOk) <= 0.0f)
            continue;
        gcoGameActor* aimed = target;
        if (!pgmFightInstance::isValidSkillTarget(definition, owner, aimed, 0, nullptr) ||
            !pgmSkillInfoList::passes(info, &context))
            continue;
        candidates.pushBack({definition, gap, rangeOk, rangeNotOk});
    }
}

const pliSkill* pgmPickWeightedSkill(const pgmAISkillCandidates& candidates)
{
    if (candidates.isEmpty())
        return nullptr;
    // Starting at 1 keeps the division below away from zero when all candidates are in range.
    float maxGap = 1.0f;
    for (const pgmAISkillCandidate& candidate : candidates)
        if (candidate.gap > maxGap)
            maxGap = candidate.gap;
    // Out of range, a smaller gap weighs more: the factor nears 2 for a tiny gap and is 1 for the
    // largest. With all weights 1 and gaps of 0, 50 and 200, the results are 1, 1.75 and 1, for a
    // total of 3.75.
    auto weightOf = [maxGap](const pgmAISkillCandidate& c)
    { return c.gap != 0.0f ? (2.0f - c.gap / maxGap) * c.rangeNotOkWeight : c.rangeOkWeight; };
    float total = 0.0f;
    for (const pgmAISkillCandidate& candidate : candidates)
        total += weightOf(candidate);
    // Each weight is taken off the random number until it reaches zero or less. With the weights
    // 1, 1.75 and 1 a draw of 2 becomes 1, then -0.75, so the second skill is picked.
    float r = pgmRandomFloat(0.0f, total);
    for (const pgmAISkillCandidate& candidate : candidates)
    {
        r = float(r - weightOf(candidate));
        if (r <= 0.0f)
            return candidate.definition;
    }
    // Rounding may leave a sliver above zero after the last subtraction, so null can come back
    // even for a filled list and means no choice.
    return nullptr;
}

const pliSkill* pgmChooseSkillByPurpose(const pliConditionContext& context, int32_t purpose, int32_t type)
{
    if (!context.getSubject() || !context.getTarget())
        return nullptr;
    pgmFightManager* manager = fightUtilsFightManager();
    // The manager may lend a candidate list; if it has none to lend, the local one is used. Since
    // collecting only appends, a lent list has to arrive empty or old entries would join the draw.
    pgmAISkillCandidates* kept = manager ? manager->takeSkillCandidates() : nullptr;
    pgmAISkillCandidates own;
    pgmAISkillCandidates& candidates = kept ? *kept : own;
    pgmCollectAISkillCandidates(candidates, context, purpose, type);
    const pliSkill* chosen = pgmPickWeightedSkill(candidates);
    // A borrowed list goes back even when nothing was chosen. The result points to a skill
    // definition and not into the list, so it stays usable afterwards.
    if (kept)
        manager->giveSkillCandidates(kept);
    return chosen;
}

pgmSkill* pgmCreateSkill(const pliConditionContext& context, const pliSkill* definition)
{
    pgmSkillManager* manager = pgmSkillManager::getInstanceDirect();
    // A null definition gives null, which lets the choosers pass on the result of
    // pgmChooseSkillByPurpose unchecked.
    return definition && manager ? manager->createSkill(definition, context) : nullptr;
}

pgmSkill* pgmChooseSkillInSlot(const pliConditionContext& context, int32_t purpose)
{
    gcoGameActor* owner = context.getSubject();
    // The slot test comes before the choice, so no skill is drawn for an owner that has no free
    // place around its target.
    if (!owner || !context.getTarget() || !pgmHasSurroundingSlotOf(owner, context.getTarget()))
        return nullptr;
    return pgmCreateSkill(context, pgmChooseSkillByPurpose(context, purpose, 0));
}

pgmSkill* pgmChooseToOffensiveSkill(const pliConditionContext& context, int32_t* stopReason)
{
    gcoGameActor* owner = context.getSubject();
    if (!owner || !context.getTarget())
        return nullptr;
    pgmGCoActionController* actions = pgmGetActionController(owner);
    int32_t stance = actions ? actions->getStance() : int32_t(pliLibEActionStance_NORMAL);
    if (actions && stance == pliLibEActionStance_CS_OFFENSIVE)
    {
        // CS_OFFENSIVE is turned into OFFENSIVE directly, with no skill in between. The local copy
        // is updated too, so the test below sees the new stance and returns null.
        actions->setStance(pliLibEActionStance_OFFENSIVE);
        stance = pliLibEActionStance_OFFENSIVE;
    }
    const pgmSkill* current = pgmGetCurrentSkill(owner);
    // Nothing to do when the stance is reached or a skill leading there is already current;
    // without the second test a repeated call would create another one.
    if (stance == pliLibEActionStance_OFFENSIVE ||
        (current && current->getPurpose() == pliLibESkillPurpose_TO_OFFENSIVE))
        return nullptr;
    pgmSkill* skill = pgmCreateSkill(context, pgmChooseSkillByPurpose(context, pliLibESkillPurpose_TO_OFFENSIVE, 0));
    // The reason is written only when a skill was really created, so the caller does not stop the
    // current one for nothing.
    if (skill && stopReason)
        *stopReason = pgmSkillEndReason_MUST_GO_TO_OFFENSIVE;
    return skill;
}

// --- opportunities and parries

bool pgmCanOpportunityAttack(gcoGameActor* actor, gcoGameActor* target)
{
    if (!actor || !target || pgmIsPlayingSkill(actor))
        return false;
    // An owner whose current skill is not playing yet still passes the check above; this one
    // refuses it if that skill lies between ATTACK_OPPORTUNITY and EVADE_COUNTER in enum order.
    if (const pgmSkill* current = pgmGetCurrentSkill(actor))
        if (current->getPurpose() >= pliLibESkillPurpose_ATTACK_OPPORTUNITY &&
            current->getPurpose() <= pliLibESkillPurpose_EVADE_COUNTER)
            return false;
    const float distance = pgmGetCharacterEdgeDistance(actor, target);
    // The opening exists while the target is busy with a skill aimed at someone else and is not in
    // an impact reaction. The attacker also needs a free slot and an edge distance from 0 to 100,
    // both included.
    return pgmGetCharacterTarget(target, kCurrentSkillTarget) != actor && pgmHasSurroundingSlotOf(actor, target) &&
           distance >= 0.0f && distance <= kOpportunityReach && pgmIsPlayingSkill(target) &&
           pgmGetCharacterStateValue(target, pliECharacterStateType_IMPACT_REACTION) == 0;
}

pgmSkill* pgmChooseOpportunitySkill(const pliConditionContext& context, int32_t* stopReason)
{
    if (!pgmCanOpportunityAttack(context.getSubject(), context.getTarget()))
        return nullptr;
    pgmSkill* skill =
        pgmCreateSkill(context, pgmChooseSkillByPurpose(context, pliLibESkillPurpose_ATTACK_OPPORTUNITY, 0));
    if (skill && stopReason)
        *stopReason = pgmSkillEndReason_SKILL_INTERRUPT_BY_OPPORTUNITY;
    return skill;
}

pgmSkill* pgmChooseSlotAttackSkill(const pliConditionContext& context)
{
    if (!context.getSubject() || !pgmHasSurroundingSlotOf(context.getSubject(), context.getTarget()))
        return nullptr;
    return pgmCreateSkill(context, pgmChooseSkillByPurpose(context, pliLibESkillPurpose_ATTACK_DAMAGE, 0));
}

pgmSkill* pgmChooseParrySkill(const pliConditionContext& context, int32_t* stopReason)
{
    gcoGameActor* owner = context.getSubject();
    gcoGameActor* target = context.getTarget();
    const pgmSkill* current = pgmGetCurrentSkill(owner);
    // The threat is read from the target's purpose, so a parry can be chosen before the blow
    // starts to play. An owner whose own attack is already under way does not break it off, and
    // one without a current skill gets no parry.
    if (!current || !target || pgmIsAttacking(owner, nullptr) || !pgmHasAttackPurpose(target) ||
        pgmGetCharacterTarget(target, kAutoTarget) != owner)
        return nullptr;
    switch (current->getPurpose())
    {
    // These purposes already answer the attack or lead to the offensive stance, so they are not
    // replaced by a new parry.
    case pliLibESkillPurpose_PARRY:
    case pliLibESkillPurpose_PARRY_COUNTER:
    case pliLibESkillPurpose_DODGE_COUNTER:
    case pliLibESkillPurpose_TO_OFFENSIVE:
        return nullptr;
    default:
        break;
    }
    pgmSkill* skill = pgmChooseSkillInSlot(context, pliLibESkillPurpose_PARRY);
    // A reason that is already set is kept, unlike in the other choosers, which overwrite it. The
    // order in which choosers share one stopReason therefore matters.
    if (skill && stopReason && *stopReason == 0)
        *stopReason = pgmSkillEndReason_URGENT_PARRY;
    return skill;
}

pgmSkill* pgmMakeGoToNearHostile(const pliConditionContext& context, int32_t* stopReason)
{
    gcoGameActor* owner = context.getSubject();
    const pgmFightingCharacter* fighter = pgmGetFightingCharacter(owner);
    if (!fighter || !context.getTarget())
        return nullptr;
    // Once the context's own target is near there is no need to turn to another hostile, and a
    // disengage move still under way is asked to stop.
    if (pgmIsNearHostile(fighter, pgmGetFightingCharacter(context.getTarget())))
    {
        const pgmSkill* current = pgmGetCurrentSkill(owner);
        if (current && current->getPurpose() == pliLibESkillPurpose_DISENGAGE && stopReason)
            *stopReason = pgmSkillEndReason_SKILL_INTERRUPT;
        return nullptr;
    }
    const pgmFightingCharacter* hostile = pgmFindNearHostile(fighter);
    // A current or queued skill blocks the move, so this never cuts into one.
    if (!hostile || pgmIsUsingSkill(owner))
        return nullptr;
    // Built directly instead of through the skill manager, since it has no chosen definition
    // behind it. It heads for the first near hostile, not for the target of the context.
    auto* skill = CommonCore::create<pgmSkillGoTo>("PlayGame\\pgmFightUtils", __LINE__, context, hostile->getActor(),
                                                   kDisengageMinDistance, kDisengageGap);
    if (skill)
        skill->setPurpose(pliLibESkillPurpose_DISENGAGE);
    return skill;
}

// --- stances

bool pgmRequestNormalStance(gcoGameActor* actor)
{
    return actor && pgmRequestStanceChange(actor, pliLibEActionStance_NORMAL);
}

bool pgmRequestLastDesiredStance(gcoGameActor* actor)
{
    const pgmGCoActionController* actions = pgmGetActionController(actor);
    return actions && pgmRequestStanceChange(actor, actions->getLastDesiredStance());
}

bool pgmResumeStanceAfterStealth(gcoGameActor* actor)
{
    pgmGCoActionController* actions = pgmGetActionController(actor);
    if (!actions || actions->getStance() != pliLibEActionStance_STEALTH)
        return false;
    const pgmFightManager* manager = fightUtilsFightManager();
    // While a skill is current or queued, or no enemy is in the fight, the request is held back.
    // The result is still true, as it says that the actor was in stealth and not that a change was
    // requested; a later call can make the request.
    if (!pgmIsUsingSkill(actor) && manager && manager->isEnemyInFight())
        pgmRequestStanceChange(actor, pliLibEActionStance_LAST_DESIRED);
    return true;
}

// --- fight behaviours and sides

pgmBehaviourFight* pgmFindFightBehaviour(const pgmGCoBehaviourController* controller)
{
    // Searches by class from the root of the behaviour tree; a null controller gives null, so
    // callers may pass a lookup result straight in.
    return controller ? gcoInstanceAs<pgmBehaviourFight>(
                            controller->getRoot().findChildOfClass(&pgmBehaviourFight::s_classDefinition))
                      : nullptr;
}

pgmBehaviourFightMob* pgmFindMobFightBehaviour(const pgmGCoBehaviourController* controller)
{
    return controller ? gcoInstanceAs<pgmBehaviourFightMob>(
                            controller->getRoot().findChildOfClass(&pgmBehaviourFightMob::s_classDefinition))
                      : nullptr;
}

int32_t pgmCountAlliesTargeting(const gcoGameActor* actor, const gcoGameActor* target)
{
    const pgmFightingCharacter* own = pgmGetFightingCharacter(actor);
    if (!own || !target)
        return 0;
    int32_t count = 0;
    findFighter(
        [&](pgmFightingCharacter* it)
        {
            // The fighter itself, the other side and the dead are skipped before the costlier
            // behaviour search.
            if (it == own || !it->isSameSide(*own) || !isAlive(it))
                return false;
            const pgmBehaviourFight* fight =
                pgmFindFightBehaviour(pgmGCoBehaviourController::fromActor(it->getActor()));
            // Counts what allies intend, not what they do: an ally still walking towards the
            // target is included here but not in pgmCountAttackers.
            if (fight && fight->getCurrentTarget() == target)
                ++count;
            return false;
        });
    return count;
}

void pgmCollectSameSide(const pgmFightingCharacter* fighter, const CommonCore::zdVector<pgmFightingCharacter*>& list,
                        CommonCore::zdVector<pgmFightingCharacter*>& out)
{
    if (!fighter)
        return;
    // Keeps the order of the input and appends to `out` without clearing it. The fighter itself
    // gets no special treatment, unlike in the counting functions.
    for (pgmFightingCharacter* entry : list)
        if (entry && entry->isSameSide(*fighter))
            out.pushBack(entry);
}

gcoGameActor* pgmFindThreatActor(const gcoGameActor* actor, const gcoGameActor* preferred)
{
    const pgmFightingCharacter* found =
        pgmFindThreat(pgmGetFightingCharacter(actor), preferred ? pgmGetFightingCharacter(preferred) : nullptr);
    return found ? found->getActor() : nullptr;
}

int32_t pgmClassifyFightSituation(gcoGameActor* actor, const gcoGameActor* target)
{
    pgmGCoCharacterActionController* actions = pgmGetCharacterActionController(actor);
    if (!fightUtilsSkillsOf(actor) || !actions)
        return pgmFightSituation_NONE;
    // The checks run from strongest to weakest: a secondary action hides everything after it, then
    // a differing target, and only then do distance and purpose decide.
    if (actions->getSecondaryAction())
        return pgmFightSituation_SECONDARY;
    const pgmBehaviourFightMob* mob = pgmFindMobFightBehaviour(pgmGCoBehaviourController::fromActor(actor));
    // Applies to actors with a mob fight behaviour; for others the target is taken as given.
    if (mob && mob->getCurrentTarget() != target)
        return pgmFightSituation_OTHER_TARGET;
    const pgmSkill* current = pgmGetCurrentSkill(actor);
    // -1 stands for no current skill, so that case can share the switches with the real purposes.
    const int32_t purpose = current ? current->getPurpose() : -1;
    const float distance = pgmGetCharacterEdgeDistance(actor, target);
    // The same purpose reads differently by distance: GO_CLOSE is free when near but closing when
    // far, and GO_FAR is backing when near but free when far. A distance of exactly
    // kFightSituationNear counts as far.
    if (distance < kFightSituationNear)
    {
        switch (purpose)
        {
        case -1:
        case pliLibESkillPurpose_STRAFE:
        case pliLibESkillPurpose_WAIT:
        case pliLibESkillPurpose_GO_CLOSE:
            return pgmFightSituation_NEAR_FREE;
        case pliLibESkillPurpose_ATTACK_DAMAGE:
        case pliLibESkillPurpose_ATTACK_PUSH:
            return pgmFightSituation_NEAR_ATTACKING;
        case pliLibESkillPurpose_PARRY:
            return pgmFightSituation_NEAR_PARRYING;
        case pliLibESkillPurpose_GO_FAR:
            return pgmFightSituation_NEAR_BACKING;
        default:
            return pgmFightSituation_NONE;
        }
    }
    // PARRY has no case at this distance, so a far parry gives NONE, as do the other purposes not
    // listed.
    switch (purpose)
    {
    case -1:
    case pliLibESkillPurpose_STRAFE:
    case pliLibESkillPurpose_WAIT:
    case pliLibESkillPurpose_GO_FAR:
        return pgmFightSituation_FAR_FREE;
    case pliLibESkillPurpose_ATTACK_DAMAGE:
    case pliLibESkillPurpose_ATTACK_PUSH:
        return pgmFightSituation_FAR_ATTACKING;
    case pliLibESkillPurpose_GO_CLOSE:
        return pgmFightSituation_FAR_CLOSING;
    default:
        return pgmFightSituation_NONE;
    }
}
} // namespace ZendelGame
