#pragma once
// pgmConditionChecker: the launch check of a skill. Before a skill leaves
// the queue, and while it gets ready, the character must pay its costs, have
// a target when the skill needs one, and meet the skill's conditions; the
// check answers the code of the first test that fails (pliESkillLaunchFailure,
// 0 when the skill may be launched). Stance and positioning conditions are
// not tested here: the stance is asked of the action controller before the
// skill runs (getRequiredStance), the positioning is the running skill's.

#include "Play/PlayLibrary/EffectKinds/pliEffectAOE.h"
#include "Play/PlayLibrary/Actions/pliLibEActionStance.h"
#include "Play/PlayLibrary/Characters/pliLibECharacterPoint.h"
#include "Play/PlayLibrary/Conditions/pliLibEComparatorType.h"

namespace CommonCore
{
struct zdLibBaseElement;
}

namespace ZendelGame
{
class gcoGameActor;
struct pliSkill;
struct pliSkillCondition_Range;

class pgmConditionChecker
{
public:
    // The test of a script condition set (a "pliCommandCondition_Set") for a
    // condition context of the caster's world, the caster and the target.
    // The script conditions install it; without it a generic skill
    // condition cannot hold.
    using ConditionSetCheck = bool (*)(const CommonCore::zdLibBaseElement* set, const gcoGameActor* caster,
                                       const gcoGameActor* target);
    static void setConditionSetCheck(ConditionSetCheck check);
    static ConditionSetCheck getConditionSetCheck();

    // The launch check: costs (concentration 3, rage 4, life 2, from the
    // caster's character state; nothing to pay without one), then the item
    // cost (5, from the inventory of the game state of the caster's world;
    // with no inventory a skill that costs items fails), then a missing
    // target for a skill that needs one (6), then each condition in order:
    // range (7, only with checkRange and a target), alive (10), in a fight
    // (12 when it must be, 11 when it must not), attribute (13), point (14),
    // generic (15). 0 when everything passes or for a null skill.
    static int32_t checkSkill(const pliSkill* skill, const gcoGameActor* caster, const gcoGameActor* target,
                              bool checkRange);

    // The stance the skill's stance conditions ask of a character in stance
    // `current` (pliSkill::getRequiredStance).
    static pliLibEActionStance getRequiredStance(pliLibEActionStance current, const pliSkill* skill);

    // True without actor; ALIVE wants the actor alive, DEAD dead, ANY either.
    static bool checkAlive(pliEConditionAlive value, const gcoGameActor* actor);
    // True without actor; the actor's attribute compared with value (the
    // actor's value on the left). A comparator beyond GREATER holds.
    static bool checkAttribute(int32_t attribute, int32_t comparator, float value, const gcoGameActor* actor);
    // True without actor. The actor's life, rage, concentration or level
    // compared with value; with percent the gauges are read as ratios of
    // their maxima, value is divided by 100 and the level reads 0. A point
    // beyond LEVEL or a comparator beyond GREATER fails.
    static bool checkPoint(int32_t point, int32_t comparator, float value, bool percent, const gcoGameActor* actor);
    // The edge distance of caster and target within [minDist, maxDist];
    // false without either.
    static bool checkRange(const pliSkillCondition_Range& range, const gcoGameActor* caster,
                           const gcoGameActor* target);

    // The actor's stance (its action controller's; NORMAL without one)
    // equals `value` when `type` is set, differs from it when clear; true
    // without actor.
    static bool checkStance(int32_t value, bool type, gcoGameActor* actor);
    // Whether the fight manager has the actor in a fight equals `value`.
    static bool checkFighting(bool value, const gcoGameActor* actor);

    // The comparison of a value (left) with a reference; `beyond` for a
    // comparator outside LESS..GREATER.
    static bool compare(float left, int32_t comparator, float right, bool beyond);

private:
    static bool checkGeneric(const CommonCore::zdLibBaseElement* set, const gcoGameActor* caster,
                             const gcoGameActor* target);
};
} // namespace ZendelGame
