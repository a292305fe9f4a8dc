/*
 * Answers questions about a skill record from two sources: its condition list and the actions its
 * launchers name. The condition getters take the first condition of a kind and fall back to a
 * fixed default when the skill has none. The effect queries go from launcher to action, then
 * through the animations of its sequence to their effect sets, in stored order. The records found
 * are returned as pointers to the library's own elements, not as copies.
 */
#include "Play/PlayLibrary/Skills/pliSkill.h"

#include "Common/CommonCore/zdString.h"
#include "Common/CommonCore/zdVector.h"
#include "Play/PlayLibrary/Actions/pliActionLibrary.h"
#include "Play/PlayLibrary/Effects/pliEffectSet.h"
#include "Play/PlayLibrary/Effects/pliEffectVisitor.h"
#include "Play/PlayLibrary/CharacterStateEffects/pliSkillEffectStance.h"
#include "Play/PlayLibrary/Skills/pliSkillCondition_Range.h"
#include "Play/PlayLibrary/Skills/pliSkillCondition_Relative_position.h"
#include "Play/PlayLibrary/Skills/pliSkillCondition_Stance.h"

#include <cstring>

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliSkill, "skill")

namespace
{
// How deep effect sets may nest before a walk gives up: far beyond any
// authored tree, and a bound on the stack for a damaged file whose sets
// contain each other.
constexpr uint32_t kMaxEffectDepth = 32;

// Null also means "not a set", so callers can use this as the type test. The const is dropped
// because the collected effects are handed out as writable pointers.
pliEffectSet* asEffectSet(const pliEffect* effect)
{
    if (!effect || !effect->isKindOf(pliEffectSet::getStaticMetadata()))
        return nullptr;
    return static_cast<pliEffectSet*>(const_cast<pliEffect*>(effect));
}

// An animation's effect set as an effect record, or null.
pliEffect* animationEffect(const pliAnimationInfo& animation)
{
    CommonCore::zdLibBaseElement* set = animation.effectSet.get();
    if (!set || !set->isKindOf(pliEffect::getStaticMetadata()))
        return nullptr;
    return static_cast<pliEffect*>(set);
}

// Appends matches depth first: the matches inside a nested set come before the set itself, which
// is added too if it is of the kind. The outermost set is never added. It has depth 0, so sets at
// depths 0 to 31 are read and one at depth 32 is passed over.
void collectOfKind(const pliEffect* set, const CommonCore::zdLibElementMetadata* kind,
                   CommonCore::zdVector<pliEffect*>& out, uint32_t depth)
{
    const pliEffectSet* effects = asEffectSet(set);
    if (!effects || !kind || depth >= kMaxEffectDepth)
        return;
    for (pliEffect* effect : effects->effects)
    {
        if (!effect)
            continue;
        // This is no either-or: a nested set is both searched and tested against the kind, so
        // asking for effect sets finds the nested ones.
        if (asEffectSet(effect))
            collectOfKind(effect, kind, out, depth + 1);
        if (effect->isKindOf(kind))
            out.pushBack(effect);
    }
}

// Keeps the last stance effect of a tree in visiting order (parents before
// children, indirections followed), descending everywhere. Without a
// condition context every node's condition mask is 7, so the answers stand.
class PliSkillStanceEffectFinder final : public pliEffectVisitor
{
public:
    uint32_t visit(const pliEffect* effect) override
    {
        if (!effect->isKindOf(pliSkillEffectStance::getStaticMetadata()))
            return kDescend | kNext;
        m_found = static_cast<pliSkillEffectStance*>(const_cast<pliEffect*>(effect));
        return kAll;
    }
    pliSkillEffectStance* found() const { return m_found; }

private:
    pliSkillEffectStance* m_found = nullptr;
};

// The cast relies on findCondition returning either null or a record of exactly the kind asked for
// or one derived from it.
template <typename Kind> const Kind* firstOf(const pliSkill* skill)
{
    return static_cast<const Kind*>(pliSkill::findCondition(skill, Kind::getStaticMetadata()));
}
} // namespace

// Returns the first match in list order, so later conditions of the same kind have no effect on
// the getters built on this. Null entries are skipped.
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

// The answer -1 means the skill has no range condition, so callers must test for it before using
// the value as a distance.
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

// Without a positioning condition the answer is true, unlike getUseSlot, whose default is false.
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

// Leaves out untouched when it answers false, so the caller's earlier value stands.
bool pliSkill::getRelativePosition(const pliSkill* skill, CommonCore::zdVec3& out)
{
    const auto* relative = firstOf<pliSkillCondition_Relative_position>(skill);
    if (!relative)
        return false;
    out = CommonCore::zdVec3(relative->position.x, relative->position.y, relative->position.z);
    return true;
}

// The conditions act as alternatives: if one of them asks for the current stance, no change is
// needed and the current stance is returned. Otherwise the last one wins. With current stance A,
// conditions for B then C give C, while B, A, C give A as soon as the second is read.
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
        // A stance condition whose type is false or zero does not count as a requirement here.
        if (!stance->type)
            continue;
        result = stance->value.get();
        if (result == current)
            return current;
    }
    return result;
}

// Uses the icon name if one is set, else the skill's id, between a fixed prefix and ".png". A null
// skill gives an empty string.
CommonCore::zdString& pliSkill::getIconFileName(CommonCore::zdString& out, const pliSkill* skill)
{
    if (!skill)
    {
        out = "";
        return out;
    }
    const char* name = !skill->icon.isEmpty() ? skill->icon.get() : skill->getId();
    if (!name)
        name = "";
    // Built aside and checked whole, so a refused block leaves `out` as it was.
    static constexpr const char kPrefix[] = "img_ico_skill_";
    CommonCore::zdString built(kPrefix);
    built += name;
    built += ".png";
    // The prefix has 14 characters, its terminating zero left out, and ".png" has 4. For the name
    // "fire" the full length is 14 + 4 + 4 = 22; a shorter result means an append did not go
    // through.
    if (built.len() == sizeof(kPrefix) - 1 + std::strlen(name) + 4)
        out = built;
    return out;
}

pliActionInfo* pliSkill::findLauncherAction(const pliActionSkillSet& launcher)
{
    return pliActionLibrary::findAction(launcher.id_action);
}

// Appends to out without clearing it. Launchers that name the same action each add its sets, so
// duplicates can occur.
void pliSkill::collectActionEffectSets(const pliSkill* skill, CommonCore::zdVector<pliEffect*>& out)
{
    if (!skill)
        return;
    for (const pliActionSkillSet& launcher : skill->actionLaunchers)
    {
        const pliActionInfo* action = findLauncherAction(launcher);
        if (!action)
            continue;
        for (const pliAnimationInfo& animation : action->sequence)
        {
            // A reference that is set but does not lead to an effect record is pushed as null, so
            // callers must test the entries. A refused push ends the whole walk and keeps what was
            // gathered so far.
            if (!animation.effectSet.isNull() && !out.pushBack(animationEffect(animation)))
                return;
        }
    }
}

// Searches inside each animation's set rather than listing the sets, so the outermost sets
// themselves are not among the results.
void pliSkill::collectActionEffectsOfKind(const pliGameActor* /*actor*/, const pliSkill* skill,
                                          const CommonCore::zdLibElementMetadata* kind,
                                          CommonCore::zdVector<pliEffect*>& out)
{
    if (!skill)
        return;
    for (const pliActionSkillSet& launcher : skill->actionLaunchers)
    {
        const pliActionInfo* action = findLauncherAction(launcher);
        if (!action)
            continue;
        for (const pliAnimationInfo& animation : action->sequence)
            pliCollectEffectsOfKind(animationEffect(animation), kind, out);
    }
}

// The first launcher whose action holds any stance effect decides, and later launchers are not
// looked at. Within that action the last stance effect of the sequence is returned.
pliSkillEffectStance* pliSkill::findStanceEffect(const pliSkill* skill)
{
    if (!skill)
        return nullptr;
    for (const pliActionSkillSet& launcher : skill->actionLaunchers)
    {
        const pliActionInfo* action = findLauncherAction(launcher);
        if (!action)
            continue;
        pliSkillEffectStance* found = nullptr;
        for (const pliAnimationInfo& animation : action->sequence)
        {
            // Each animation gets its own finder, so one without a stance effect does not wipe the
            // result of an earlier one.
            PliSkillStanceEffectFinder finder;
            finder.walk(animationEffect(animation));
            if (finder.found())
                found = finder.found();
        }
        if (found)
            return found;
    }
    return nullptr;
}

// The first animation with a set reference decides. If that reference is not an effect record the
// answer is null, and the later animations are not tried.
pliEffect* pliSkill::getFirstActionEffectSet(const pliSkill* skill)
{
    if (!skill)
        return nullptr;
    for (const pliActionSkillSet& launcher : skill->actionLaunchers)
    {
        const pliActionInfo* action = findLauncherAction(launcher);
        if (!action)
            continue;
        for (const pliAnimationInfo& animation : action->sequence)
        {
            if (!animation.effectSet.isNull())
                return animationEffect(animation);
        }
    }
    return nullptr;
}

// Starts the recursive walk at depth 0. A null set, a null kind or an effect that is not a set
// adds nothing, and earlier contents of out are kept.
void pliCollectEffectsOfKind(const pliEffect* set, const CommonCore::zdLibElementMetadata* kind,
                             CommonCore::zdVector<pliEffect*>& out)
{
    collectOfKind(set, kind, out, 0);
}
} // namespace ZendelGame
