/*
 * Answers questions about a skill by reading its list of conditions. Most getters look up the
 * first condition of one kind through findCondition and return one of its fields, or a fixed
 * default when the skill is null or has no such condition. The required stance differs: it weighs
 * all stance conditions against the current stance. The icon's file name comes from the skill's
 * own fields instead.
 */
#include "Play/PlayLibrary/pliSkill.h"

#include "Common/CommonCore/zdString.h"
#include "Play/PlayLibrary/pliSkillCondition_Range.h"
#include "Play/PlayLibrary/pliSkillCondition_Relative_position.h"
#include "Play/PlayLibrary/pliSkillCondition_Stance.h"

#include <cstring>

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliSkill, "skill")

namespace
{
// The downcast holds because findCondition returns only a condition that is of the kind asked for,
// or null.
template <typename Kind> const Kind* firstOf(const pliSkill* skill)
{
    return static_cast<const Kind*>(pliSkill::findCondition(skill, Kind::getStaticMetadata()));
}
} // namespace

// List order decides: with two conditions of one kind the later one is ignored. Null entries in
// the list are skipped.
pliSkillCondition* pliSkill::findCondition(const pliSkill* skill, const CommonCore::zdLibElementMetadata* kind)
{
    if (!skill || !kind)
        return nullptr;
    for (pliSkillCondition* condition : skill->conditions)
    {
        if (condition && condition->isKindOf(kind))
            return condition;
    }
    return nullptr;
}

// -1 means that the skill sets no range, so callers must test for it before comparing distances.
float pliSkill::getMinRange(const pliSkill* skill)
{
    const auto* range = firstOf<pliSkillCondition_Range>(skill);
    return range ? float(range->minDist) : -1.0f;
}

float pliSkill::getMaxRange(const pliSkill* skill)
{
    const auto* range = firstOf<pliSkillCondition_Range>(skill);
    return range ? float(range->maxDist) : -1.0f;
}

bool pliSkill::getUseSlot(const pliSkill* skill)
{
    const auto* range = firstOf<pliSkillCondition_Range>(skill);
    return range ? bool(range->useSlot) : false;
}

// Without a positioning condition the answer is true, unlike getUseSlot, which falls back to
// false.
bool pliSkill::getWhilePlaying(const pliSkill* skill)
{
    const auto* positioning = firstOf<pliSkillCondition_Positioning>(skill);
    return positioning ? bool(positioning->whilePlaying) : true;
}

float pliSkill::getOrientRatio(const pliSkill* skill)
{
    const auto* positioning = firstOf<pliSkillCondition_Positioning>(skill);
    return positioning ? float(positioning->orientRatio) : 0.9f;
}

pliLibERayCastType pliSkill::getTargetRayCast(const pliSkill* skill)
{
    const auto* positioning = firstOf<pliSkillCondition_Positioning>(skill);
    return positioning ? positioning->targetRayCast.get() : pliLibERayCastType_MOVABLE_WITHOUT_CHARACTERS;
}

// Without a relative position `out` keeps its old value, so the result must be tested before `out`
// is read.
bool pliSkill::getRelativePosition(const pliSkill* skill, CommonCore::zdVec3& out)
{
    const auto* relative = firstOf<pliSkillCondition_Relative_position>(skill);
    if (!relative)
        return false;
    out = CommonCore::zdVec3(relative->position.x, relative->position.y, relative->position.z);
    return true;
}

// Any condition that accepts the current stance settles it; otherwise the last one wins. With
// current NORMAL, the list STEALTH, OFFENSIVE gives OFFENSIVE, while STEALTH, NORMAL gives NORMAL.
// With no usable condition the current stance comes back.
pliLibEActionStance pliSkill::getRequiredStance(const pliSkill* skill, pliLibEActionStance current)
{
    if (!skill)
        return current;
    pliLibEActionStance result = current;
    const CommonCore::zdLibElementMetadata* kind = pliSkillCondition_Stance::getStaticMetadata();
    for (const pliSkillCondition* condition : skill->conditions)
    {
        if (!condition || !condition->isKindOf(kind))
            continue;
        const auto* stance = static_cast<const pliSkillCondition_Stance*>(condition);
        if (!stance->type)
            continue;
        result = stance->value.get();
        if (result == current)
            return current;
    }
    return result;
}

CommonCore::zdString& pliSkill::getIconFileName(CommonCore::zdString& out, const pliSkill* skill)
{
    if (!skill)
    {
        out = "";
        return out;
    }
    // The skill's id stands in for an icon that is not set.
    const char* name = !skill->icon.isEmpty() ? skill->icon.get() : skill->getId();
    if (!name)
        name = "";
    // Built aside and checked whole, so a refused block leaves `out` as it was.
    static constexpr const char kPrefix[] = "img_ico_skill_";
    CommonCore::zdString built(kPrefix);
    built += name;
    built += ".png";
    // The expected length is 14 for the prefix, the name, and 4 for ".png": "roll" must give 22
    // characters.
    if (built.len() == sizeof(kPrefix) - 1 + std::strlen(name) + 4)
        out = built;
    return out;
}
} // namespace ZendelGame
