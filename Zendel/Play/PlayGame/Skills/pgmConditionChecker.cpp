/*
 * Decides whether a skill may be launched and gives the first reason against it as a
 * pliESkillLaunchFailure code. checkSkill tests the costs first, then the need of a target, then
 * the skill's conditions in list order, handing each to the check for its kind. The alive,
 * attribute, point and stance checks pass without an actor, while the range check fails. Script
 * condition sets are judged by a function installed through setConditionSetCheck, the one piece of
 * state kept here.
 */
#include "Play/PlayGame/Skills/pgmConditionChecker.h"

#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/Characters/pgmCharacterUtils.h"
#include "Play/PlayGame/Fights/pgmFightManager.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/Actions/pgmGCoActionController.h"
#include "Play/PlayGame/Items/pgmGCoInventory.h"
#include "Play/PlayLibrary/Skills/pliESkillLaunchFailure.h"
#include "Play/PlayLibrary/Skills/pliSkill.h"
#include "Play/PlayLibrary/Skills/pliSkillCondition_Alive.h"
#include "Play/PlayLibrary/Skills/pliSkillCondition_CharacterAttribute.h"
#include "Play/PlayLibrary/Skills/pliSkillCondition_CharacterPoint.h"
#include "Play/PlayLibrary/Skills/pliSkillCondition_Generic.h"
#include "Play/PlayLibrary/Skills/pliSkillCondition_IsFighting.h"
#include "Play/PlayLibrary/Skills/pliSkillCondition_Range.h"

#include <cstring>

namespace ZendelGame
{
namespace
{
// The type of the script condition sets, registered by the script conditions.
constexpr const char* kConditionSetType = "pliCommandCondition_Set";

pgmConditionChecker::ConditionSetCheck s_conditionSetCheck = nullptr;

bool isFighting(const gcoGameActor* actor)
{
    const pgmFightManager* fights = pgmFightManager::getInstance();
    // Without a fight manager nobody counts as fighting.
    return fights && fights->isActorInFight(actor);
}

// The item cost is paid from the inventory of the game state of the caster's
// world; without one there is nothing to pay with.
int32_t checkItemCost(const pliSkill* skill, const gcoGameActor* caster)
{
    const pgmGAcGameState* gameState = caster ? pgmGAcGameState::findInWorld(caster->getWorld()) : nullptr;
    if (const pgmGCoInventory* inventory = gameState ? gameState->getInventory() : nullptr)
        return inventory->checkItemCost(skill);
    return skill->getParameters().isItemCostPaid(0, false) ? pliESkillLaunchFailure_NONE
                                                           : pliESkillLaunchFailure_NOT_ENOUGH_ITEMS;
}

template <typename Kind> const Kind* as(const pliSkillCondition* condition)
{
    // The condition must not be null, and the kind test is what makes the static_cast valid; a
    // null result tells the caller to try the next kind.
    return condition->isKindOf(Kind::getStaticMetadata()) ? static_cast<const Kind*>(condition) : nullptr;
}
} // namespace

// One function serves all checks, and a later call replaces the earlier one. While it is null,
// each generic condition fails.
void pgmConditionChecker::setConditionSetCheck(ConditionSetCheck check) { s_conditionSetCheck = check; }

pgmConditionChecker::ConditionSetCheck pgmConditionChecker::getConditionSetCheck() { return s_conditionSetCheck; }

int32_t pgmConditionChecker::checkSkill(const pliSkill* skill, const gcoGameActor* caster, const gcoGameActor* target,
                                        bool checkRange)
{
    // A missing skill gives the same answer as one that may be launched, so a caller that needs a
    // skill must test for it first.
    if (!skill)
        return pliESkillLaunchFailure_NONE;
    const pliSkillParameters& parameters = skill->getParameters();
    if (const pgmCharacterState* state = pgmGetCharacterState(caster))
    {
        // The codes are tested as truth values here and below, which relies on NONE being zero. A
        // caster without a character state skips these costs.
        if (int32_t code = state->checkSkillCosts(&parameters))
            return code;
    }
    if (int32_t code = checkItemCost(skill, caster))
        return code;
    if (parameters.needTarget && !target)
        return pliESkillLaunchFailure_NEED_A_TARGET;

    // The first failing condition decides the code, so list order matters when several fail. Null
    // entries and kinds not handled below are passed over without stopping the launch.
    for (const pliSkillCondition* condition : skill->conditions)
    {
        if (!condition)
            continue;
        if (const auto* range = as<pliSkillCondition_Range>(condition))
        {
            // The parameter checkRange hides the method of that name, hence the qualified call.
            // Without a target, or when the caller asks for no range test, the condition counts as
            // met.
            if (checkRange && target && !pgmConditionChecker::checkRange(*range, caster, target))
                return pliESkillLaunchFailure_NOT_IN_RANGE;
        }
        else if (const auto* alive = as<pliSkillCondition_Alive>(condition))
        {
            if (!checkAlive(alive->value.get(), target))
                return pliESkillLaunchFailure_NOT_IN_ALIVE_VALUE;
        }
        else if (const auto* fighting = as<pliSkillCondition_IsFighting>(condition))
        {
            const bool wanted = fighting->value;
            // The code tells the caster's present situation: a skill that wants a fight fails with
            // IMPOSSIBLE_NOT_IN_FIGHT outside one.
            if (!checkFighting(wanted, caster))
                return wanted ? pliESkillLaunchFailure_IMPOSSIBLE_NOT_IN_FIGHT
                              : pliESkillLaunchFailure_IMPOSSIBLE_IN_FIGHT;
        }
        else if (const auto* attribute = as<pliSkillCondition_CharacterAttribute>(condition))
        {
            const gcoGameActor* tested = attribute->onTarget ? target : caster;
            // With onTarget set and no target, the tested actor is null and the condition passes;
            // needTarget is what makes a target compulsory.
            if (!checkAttribute(attribute->attribute.m_value, attribute->comp.m_value, attribute->value, tested))
                return pliESkillLaunchFailure_NOT_ATTRIBUTE_VALUE;
        }
        else if (const auto* point = as<pliSkillCondition_CharacterPoint>(condition))
        {
            const gcoGameActor* tested = point->onTarget ? target : caster;
            if (!checkPoint(point->point.m_value, point->comp.m_value, point->value, point->percent, tested))
                return pliESkillLaunchFailure_NOT_CHARACTER_POINT;
        }
        else if (const auto* generic = as<pliSkillCondition_Generic>(condition))
        {
            if (!checkGeneric(generic->conditionSet.get(), caster, target))
                return pliESkillLaunchFailure_GENERIC_CONDITION;
        }
    }
    return pliESkillLaunchFailure_NONE;
}

pliLibEActionStance pgmConditionChecker::getRequiredStance(pliLibEActionStance current, const pliSkill* skill)
{
    return pliSkill::getRequiredStance(skill, current);
}

bool pgmConditionChecker::checkAlive(pliEConditionAlive value, const gcoGameActor* actor)
{
    if (!actor)
        return true;
    switch (value)
    {
    case pliEConditionAlive_ALIVE:
        return pgmFightManager::isActorAlive(actor);
    case pliEConditionAlive_DEAD:
        return !pgmFightManager::isActorAlive(actor);
    default:
        return true;
    }
}

bool pgmConditionChecker::checkAttribute(int32_t attribute, int32_t comparator, float value, const gcoGameActor* actor)
{
    if (!actor)
        return true;
    // The last argument makes an unknown comparator pass for attributes; checkPoint hands over
    // false, so there it fails.
    return compare(pgmGetCharacterAttribute(actor, attribute), comparator, value, true);
}

bool pgmConditionChecker::checkPoint(int32_t point, int32_t comparator, float value, bool percent,
                                     const gcoGameActor* actor)
{
    if (!actor)
        return true;
    // Bounds the point so that the last branch below can take what is left as LEVEL.
    if (point < pliLibECharacterPoint_LIFE || point > pliLibECharacterPoint_LEVEL)
        return false;
    const pgmCharacterState* state = pgmGetCharacterState(actor);
    float current = 0.0f;
    if (percent)
    {
        // The condition holds a percentage and the state gives ratios: a value of 25 becomes 0.25,
        // so with LESS a life ratio of 0.2 passes and 0.3 fails. LEVEL has no ratio and is
        // compared as 0, as is each point of an actor without a character state.
        value /= 100.0f;
        if (state && point == pliLibECharacterPoint_LIFE)
            current = state->getLifeRatio();
        else if (state && point == pliLibECharacterPoint_RAGE)
            current = state->getRageRatio();
        else if (state && point == pliLibECharacterPoint_CONCENTRATION)
            current = state->getConcentrationRatio();
    }
    else if (state)
    {
        if (point == pliLibECharacterPoint_LIFE)
            current = state->getLife();
        else if (point == pliLibECharacterPoint_RAGE)
            current = state->getRage();
        else if (point == pliLibECharacterPoint_CONCENTRATION)
            current = state->getConcentration();
        else
            current = float(state->getLevel());
    }
    return compare(current, comparator, value, false);
}

bool pgmConditionChecker::checkRange(const pliSkillCondition_Range& range, const gcoGameActor* caster,
                                     const gcoGameActor* target)
{
    if (!caster || !target)
        return false;
    const float distance = pgmGetCharacterEdgeDistance(caster, target);
    // Both ends belong to the range: with 2 and 5, a distance of 5 passes and 5.5 fails.
    return distance >= float(range.minDist) && distance <= float(range.maxDist);
}

bool pgmConditionChecker::checkStance(int32_t value, bool type, gcoGameActor* actor)
{
    if (!actor)
        return true;
    // With type true the stance must equal value; with type false it must be a different one.
    return (pgmGetActorStance(actor) == value) == type;
}

bool pgmConditionChecker::checkFighting(bool value, const gcoGameActor* actor) { return isFighting(actor) == value; }

bool pgmConditionChecker::compare(float left, int32_t comparator, float right, bool beyond)
{
    // EQUAL compares the floats exactly, without tolerance; beyond is the answer for a comparator
    // outside the five handled.
    switch (comparator)
    {
    case pliLibEComparatorType_LESS:
        return left < right;
    case pliLibEComparatorType_LESS_OR_EQUAL:
        return left <= right;
    case pliLibEComparatorType_EQUAL:
        return left == right;
    case pliLibEComparatorType_GREATER_OR_EQUAL:
        return left >= right;
    case pliLibEComparatorType_GREATER:
        return left > right;
    default:
        return beyond;
    }
}

bool pgmConditionChecker::checkGeneric(const CommonCore::zdLibBaseElement* set, const gcoGameActor* caster,
                                       const gcoGameActor* target)
{
    // A missing set, or an element that is no condition set, cannot hold.
    if (!set)
        return false;
    // Looked up at each call, so the type may be registered after the first check; until then the
    // condition fails.
    const CommonCore::zdLibElementMetadata* setType = CommonCore::zdLibElementMetadata::findByName(kConditionSetType);
    if (!setType || std::strcmp(setType->getTypeName(), kConditionSetType) != 0 || !set->isKindOf(setType))
        return false;
    return s_conditionSetCheck && s_conditionSetCheck(set, caster, target);
}
} // namespace ZendelGame
