#pragma once
// pgmFightUtils: the questions an artificial fighter asks every frame, as
// free functions over the fight manager's running fight: who attacks or
// threatens whom, who stands near, how many allies already strike a target,
// which skill to use next (a weighted draw over the skills the character may
// use against the target) and how long to wait before striking.
//
// They hold no state: everything is read from the fight manager's list of
// fighting characters (walked in list order, the first match wins), the
// characters' skill and action controllers and the skill definitions. A
// missing argument, component or definition makes a test false, a search
// null and a chooser null.

#include "Common/CommonCore/zdVec3.h"
#include "Common/CommonCore/zdVector.h"

#include <cstdint>
#include <utility>

namespace ZendelGame
{
class gcoGameActor;
class pgmBehaviourFight;
class pgmBehaviourFightMob;
class pgmFightingCharacter;
class pgmGCoBehaviourController;
class pgmSkill;
class pliConditionContext;
struct pliSkill;

// One skill the artificial intelligence may draw: how far the owner stands
// outside its range (0 inside) and its two weights.
struct pgmAISkillCandidate
{
    const pliSkill* definition = nullptr;
    float gap = 0.0f;
    float rangeOkWeight = 0.0f;
    float rangeNotOkWeight = 0.0f;
};
using pgmAISkillCandidates = CommonCore::zdVector<pgmAISkillCandidate>;

// Fighters near each other: below this edge distance.
constexpr float kFightNearDistance = 200.0f;

// --- tests on fighters and actors (false for a null argument)
// Other is hostile to the fighter and aims its current skill at it.
bool pgmIsCurrentSkillTargetOf(const pgmFightingCharacter* fighter, const pgmFightingCharacter* other);
bool pgmIsTargetedBy(const gcoGameActor* actor, const gcoGameActor* other);
// Some fighter aims its current skill at the fighter.
bool pgmIsAttackedByAnyone(const pgmFightingCharacter* fighter);
// Other is alive, hostile and within the near distance; never while the
// fighter sneaks (stance STEALTH).
bool pgmIsNearHostile(const pgmFightingCharacter* fighter, const pgmFightingCharacter* other);
pgmFightingCharacter* pgmFindNearHostile(const pgmFightingCharacter* fighter);
bool pgmHasNearHostile(const pgmFightingCharacter* fighter);
// Other is a living near hostile that aims its current skill at the actor.
bool pgmIsThreatenedBy(const gcoGameActor* actor, const gcoGameActor* other);
bool pgmIsThreatenedByFighter(const pgmFightingCharacter* fighter, const pgmFightingCharacter* other);
// The preferred fighter when it threatens the fighter, else the first that does.
pgmFightingCharacter* pgmFindThreat(const pgmFightingCharacter* fighter, const pgmFightingCharacter* preferred);
// Other is an enabled, living, hostile fighter that allows being targeted.
bool pgmIsTargetableEnemy(const pgmFightingCharacter* fighter, const pgmFightingCharacter* other);
// Appends every targetable enemy of the fighter, in the fighters' order.
void pgmCollectTargetableEnemies(const pgmFightingCharacter* fighter,
                                 CommonCore::zdVector<pgmFightingCharacter*>& list);
// One place of an exchange sort on keys (items follow their keys): each
// later key, in order, that the place's key is not strictly below (a NaN on
// either side included) changes places with it. Places settled one after
// the other from the first give the order of the whole exchange sort. The
// later keys are looked at eight at a time and a block none of whose keys
// exchanges is passed over whole: once the nearest is in hand that is most
// of them.
template <class Item> void pgmSettleExchangePlace(float* keys, Item* items, int32_t place, int32_t count)
{
    constexpr int32_t kBlock = 8;
    float held = keys[place];
    for (int32_t j = place + 1; j < count;)
    {
        const int32_t end = count - j >= kBlock ? j + kBlock : count;
        if (end - j == kBlock)
        {
            // Counted rather than tested one by one: the count has no
            // branch, and compilers make it a few vector instructions.
            int32_t below = 0;
            for (int32_t k = 0; k < kBlock; ++k)
                below += held < keys[j + k];
            if (below == kBlock)
            {
                j = end;
                continue;
            }
        }
        for (; j < end; ++j)
            if (!(held < keys[j]))
            {
                std::swap(items[place], items[j]);
                std::swap(keys[place], keys[j]);
                held = keys[place];
            }
    }
}

// The fight's pushes (fighters pressed apart, walls pushing a fighter back)
// are speeds: the frame's share of one moves the character's body in this
// frame's movement step. Nothing for a zero push or without a movement
// controller.
void pgmPushCharacter(gcoGameActor* actor, const CommonCore::zdVec3& perSecond, float frameTime);
// The target's surrounding places admit the actor (it holds one or one is free).
bool pgmHasSurroundingSlotOf(const gcoGameActor* actor, gcoGameActor* target);
// The actor's skill controller plays a skill's steps.
bool pgmIsPlayingSkill(gcoGameActor* actor);
// The actor has a current or a queued skill.
bool pgmIsUsingSkill(gcoGameActor* actor);
bool pgmIsAttackPurpose(int32_t purpose);
// The actor's current skill has an attack purpose.
bool pgmHasAttackPurpose(gcoGameActor* actor);
// The actor plays an attack whose wait has run out, at the target (or at
// anyone for a null target).
bool pgmIsAttacking(gcoGameActor* actor, const gcoGameActor* target);
// Living fighters of the actor's side, the actor left out, attacking the target.
int32_t pgmCountAttackers(const gcoGameActor* actor, const gcoGameActor* target);
// The actor's current skill, its target and its definition; null without.
pgmSkill* pgmGetCurrentSkill(gcoGameActor* actor);
gcoGameActor* pgmGetCurrentSkillTarget(gcoGameActor* actor);
const pliSkill* pgmGetCurrentSkillDefinition(gcoGameActor* actor);

// --- actions
// The fighter bears the amount more aggression towards other.
void pgmAddAggroBetween(pgmFightingCharacter* fighter, pgmFightingCharacter* other, float amount);
// Ends a current skill that has given up (reason SKILL_GIVE_UP); whether it did.
bool pgmGiveUpCurrentSkill(gcoGameActor* actor);
// Keeps a stunned character in its stun pose; whether it is stunned (and so
// may not act).
bool pgmUpdateStunAction(gcoGameActor* actor);
// The act and ready delays of an artificial fighter's attack: the less
// aggressive the fighter and the more allies already strike the target, the
// longer it waits (with a little jitter). Other purposes strike at once.
void pgmRandomizeSkillDelays(const gcoGameActor* actor, const gcoGameActor* target, pgmSkill* skill);

// --- skill choice (context: owner as subject, target as target)
// The skills the owner may use now against the target, with their gaps.
void pgmCollectAISkillCandidates(pgmAISkillCandidates& candidates, const pliConditionContext& context, int32_t purpose,
                                 int32_t type);
// A weighted draw: in range a skill weighs its rangeOkWeight, out of range
// between one and two times its rangeNotOkWeight, more the nearer it is.
const pliSkill* pgmPickWeightedSkill(const pgmAISkillCandidates& candidates);
const pliSkill* pgmChooseSkillByPurpose(const pliConditionContext& context, int32_t purpose, int32_t type);
// A new skill of the purpose, only when the target's surrounding places admit the owner.
pgmSkill* pgmChooseSkillInSlot(const pliConditionContext& context, int32_t purpose);
// A new skill that moves the owner into stance OFFENSIVE (reason out:
// MUST_GO_TO_OFFENSIVE); null when it is there or on its way.
pgmSkill* pgmChooseToOffensiveSkill(const pliConditionContext& context, int32_t* stopReason);
// The skill manager's skill for the definition; null for none.
pgmSkill* pgmCreateSkill(const pliConditionContext& context, const pliSkill* definition);
// Whether the actor may strike the target in passing: it is free (not
// playing, not already countering), holds or may take a place around the
// target, stands within reach, is not the target's own target, and the
// target is busy with a skill and reacts to hits.
bool pgmCanOpportunityAttack(gcoGameActor* actor, gcoGameActor* target);
// A skill for an opportunity attack (reason out: SKILL_INTERRUPT_BY_OPPORTUNITY).
pgmSkill* pgmChooseOpportunitySkill(const pliConditionContext& context, int32_t* stopReason);
// An attack skill, only from a place around the target.
pgmSkill* pgmChooseSlotAttackSkill(const pliConditionContext& context);
// A parry against a target that attacks the owner while the owner is busy
// but not attacking (reason out: URGENT_PARRY unless already given).
pgmSkill* pgmChooseParrySkill(const pliConditionContext& context, int32_t* stopReason);
// Away from its target, an owner free of skills goes towards the first
// hostile near it (a go-to skill of purpose DISENGAGE); back near its
// target, a running DISENGAGE is to be interrupted (reason out:
// SKILL_INTERRUPT) and nothing is made.
pgmSkill* pgmMakeGoToNearHostile(const pliConditionContext& context, int32_t* stopReason);

// --- stances
bool pgmRequestNormalStance(gcoGameActor* actor);
bool pgmRequestLastDesiredStance(gcoGameActor* actor);
// Whether the actor sneaks; a free sneaking actor goes back to its last
// desired stance while an enemy fights.
bool pgmResumeStanceAfterStealth(gcoGameActor* actor);

// --- fight behaviours and sides
// The first fight (or mob fight) behaviour of the controller's tree; null without.
pgmBehaviourFight* pgmFindFightBehaviour(const pgmGCoBehaviourController* controller);
pgmBehaviourFightMob* pgmFindMobFightBehaviour(const pgmGCoBehaviourController* controller);
// Living fighters of the actor's side, the actor left out, whose fight
// behaviour holds the target.
int32_t pgmCountAlliesTargeting(const gcoGameActor* actor, const gcoGameActor* target);
// Appends the entries of the list on the fighter's side, in order.
void pgmCollectSameSide(const pgmFightingCharacter* fighter, const CommonCore::zdVector<pgmFightingCharacter*>& list,
                        CommonCore::zdVector<pgmFightingCharacter*>& out);
// The actor of pgmFindThreat on the two actors' fighters; null when none.
gcoGameActor* pgmFindThreatActor(const gcoGameActor* actor, const gcoGameActor* preferred);

// What a fighter is doing about a target, as the boss behaviours read it.
enum pgmFightSituation : int32_t
{
    pgmFightSituation_NONE = 0,           // no controllers, or a skill of another purpose
    pgmFightSituation_OTHER_TARGET = 1,   // the mob fight behaviour aims at someone else
    pgmFightSituation_SECONDARY = 2,      // a secondary action plays
    pgmFightSituation_NEAR_FREE = 3,      // near: no skill, strafing, waiting or closing in
    pgmFightSituation_NEAR_ATTACKING = 4, //
    pgmFightSituation_NEAR_PARRYING = 5,  //
    pgmFightSituation_NEAR_BACKING = 6,   // near and backing away
    pgmFightSituation_FAR_FREE = 7,       // far: no skill, strafing, waiting or backing away
    pgmFightSituation_FAR_ATTACKING = 8,  //
    pgmFightSituation_FAR_CLOSING = 9,    // far and closing in
};
// Near means below this edge distance.
constexpr float kFightSituationNear = 300.0f;
int32_t pgmClassifyFightSituation(gcoGameActor* actor, const gcoGameActor* target);
} // namespace ZendelGame
