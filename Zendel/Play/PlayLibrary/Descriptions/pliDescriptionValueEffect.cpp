/*
 * Computes one figure of a description line from the effect trees of a skill or an item. compute()
 * turns the definition's type into a getter and a root mode through getFigure(), then hands both
 * to gather(). gather() takes the roots from collectRoots() and walks each one with visitEffect(),
 * whose visitor calls matchEffect() per effect. matchEffect() applies the filter, the getter and
 * the effect's conditions, and its code both steers the walk and decides whether the value reaches
 * the root's accumulator. Two levels of accumulators result: one per root in the figure's mode,
 * and one across the roots in the mode collectRoots() returns.
 */
#include "Play/PlayLibrary/Descriptions/pliDescriptionValueEffect.h"

#include "Play/PlayGame/Items/pgmInventoryItemUserData.h"
#include "Play/PlayGame/Items/pgmItemPartCursor.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition.h"
#include "Play/PlayLibrary/Conditions/pliConditionContext.h"
#include "Play/PlayLibrary/Descriptions/pliDescriptionAccumulator.h"
#include "Play/PlayLibrary/Descriptions/pliDescriptionValueResult.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectAOE.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectDirectDamage.h"
#include "Play/PlayLibrary/Effects/pliEffectVisitor.h"
#include "Play/PlayLibrary/Items/pliEquipmentItemDesc.h"
#include "Play/PlayLibrary/Skills/pliSkill.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliDescriptionValueEffect, "effect")

namespace
{
// Pairs the type's metadata with compute() during static initialisation; nothing else in these
// sources calls compute() directly.
pliDescriptionValueKind s_descriptionValueEffectKind(pliDescriptionValueEffect::getStaticMetadata(),
                                                     &pliDescriptionValueEffect::compute);

// Frames of 1/30 s to seconds; an endless (negative) duration stays as it is.
int32_t getDuration(const pliEffect* effect, int32_t, float& value)
{
    float frames = effect->duration;
    // 90 frames give about 3 seconds, while -1 stays -1 and does not become a small negative time.
    value = frames >= 0.0f ? frames * 0.033333335f : frames;
    return pliDescriptionValueEffect::kMatched;
}

const pliEffectAOE* asArea(const pliEffect* effect)
{
    // The cast is only valid after the kind check, so the area getters go through here and treat
    // null as "this effect has no such figure".
    return effect->isKindOf(pliEffectAOE::getStaticMetadata()) ? static_cast<const pliEffectAOE*>(effect) : nullptr;
}

int32_t getAreaRadius(const pliEffect* effect, int32_t, float& value)
{
    const pliEffectAOE* area = asArea(effect);
    if (!area)
        return pliDescriptionValueEffect::kNoMatch;
    value = area->aoeRadius;
    return pliDescriptionValueEffect::kMatched;
}

int32_t getAreaAngle(const pliEffect* effect, int32_t, float& value)
{
    const pliEffectAOE* area = asArea(effect);
    if (!area)
        return pliDescriptionValueEffect::kNoMatch;
    value = area->aoeAngle;
    return pliDescriptionValueEffect::kMatched;
}

int32_t getAreaMaxTargets(const pliEffect* effect, int32_t, float& value)
{
    const pliEffectAOE* area = asArea(effect);
    if (!area)
        return pliDescriptionValueEffect::kNoMatch;
    // The count goes through int32_t before it becomes the float that all getters share; whole
    // numbers up to 16777216 survive that exactly.
    value = float(int32_t(area->maxTargets));
    return pliDescriptionValueEffect::kMatched;
}

// A direct damage whose factor of the element (0 physical, 1 electric,
// 2 fire) is positive.
template <int Element> int32_t getDamage(const pliEffect* effect, int32_t, float& value)
{
    // Tested before the cast, since the walk hands over effects of all kinds. kNoMatch still lets
    // it descend, so damage effects below a set are found.
    if (!effect->isKindOf(pliEffectDirectDamage::getStaticMetadata()))
        return pliDescriptionValueEffect::kNoMatch;
    const auto* damage = static_cast<const pliEffectDirectDamage*>(effect);
    // Element is a template argument because a Getter has no parameter for it: getDamage<0>, <1>
    // and <2> become three plain function pointers with the same signature.
    float factor = Element == 0   ? damage->damagePhyMult
                   : Element == 1 ? damage->damageElecMult
                                  : damage->damageFireMult;
    // Written as a negated comparison so that a NaN factor is rejected along with zero and
    // negative ones. An effect with a physical factor of 1.5 and an electric factor of 0 matches
    // getDamage<0> but not getDamage<1>.
    if (!(factor > 0.0f))
        return pliDescriptionValueEffect::kNoMatch;
    value = factor;
    return pliDescriptionValueEffect::kMatched;
}
} // namespace

// Chooses how values within one root combine. Two durations of 2 s and 5 s in the same tree show
// as 5, whereas two physical factors of 0.5 and 0.7 show as 1.2. For an unknown type both outputs
// are left as they were, so they may only be used after true. A new figure needs a case here as
// well as its enum value.
bool pliDescriptionValueEffect::getFigure(int32_t type, Getter& getter, int32_t& rootMode)
{
    switch (type)
    {
    case pliLibEDecriptionEffectType_DURATION:
        getter = &getDuration;
        rootMode = pliDescriptionAccumulator::MAX;
        return true;
    case pliLibEDecriptionEffectType_AOE_RADIUS:
        getter = &getAreaRadius;
        rootMode = pliDescriptionAccumulator::MAX;
        return true;
    case pliLibEDecriptionEffectType_AOE_ANGLE:
        getter = &getAreaAngle;
        rootMode = pliDescriptionAccumulator::MAX;
        return true;
    case pliLibEDecriptionEffectType_AOE_MAXTARGETS:
        getter = &getAreaMaxTargets;
        rootMode = pliDescriptionAccumulator::MAX;
        return true;
    case pliLibEDecriptionEffectType_DIRECT_DAMAGE_PHY:
        getter = &getDamage<0>;
        rootMode = pliDescriptionAccumulator::SUM;
        return true;
    case pliLibEDecriptionEffectType_DIRECT_DAMAGE_ELEC:
        getter = &getDamage<1>;
        rootMode = pliDescriptionAccumulator::SUM;
        return true;
    case pliLibEDecriptionEffectType_DIRECT_DAMAGE_FIRE:
        getter = &getDamage<2>;
        rootMode = pliDescriptionAccumulator::SUM;
        return true;
    default:
        return false;
    }
}

void pliDescriptionValueEffect::compute(const pliDescriptionValueBase* definition, const pliConditionContext& context,
                                        pliDescriptionValueResult* result)
{
    if (!definition || !result || !definition->isKindOf(getStaticMetadata()))
        return;
    const auto* value = static_cast<const pliDescriptionValueEffect*>(definition);
    Getter getter = nullptr;
    int32_t rootMode = 0;
    // The order matters: gather() must not run with the null getter that an unknown type leaves
    // behind. An unknown type and a context without a matching effect both end as "no value". On
    // success only the number is written, so the unit has to be in the result before the call.
    if (!getFigure(value->type.m_value, getter, rootMode) || !gather(result, value, getter, 0, context, rootMode))
        result->setNoValue();
}

int32_t pliDescriptionValueEffect::collectRoots(const pliConditionContext& context,
                                                CommonCore::zdVector<const pliEffect*>& roots)
{
    // A skill's action effect sets count by their largest, an item's bonus
    // effects add up.
    CommonCore::zdVector<pliEffect*> effects;
    // Preset to the item origin, so the roots add up unless the collection reports a skill.
    int32_t origin = pliEffect::kOriginItem;
    pliEffect::collectContextEffects(context, effects, origin);
    // Null entries are dropped here, so gather() gets only real roots.
    for (int32_t i = 0; i < effects.getCount(); ++i)
        if (effects[i])
            roots.pushBack(effects[i]);
    return origin == pliEffect::kOriginSkill ? pliDescriptionAccumulator::MAX : pliDescriptionAccumulator::SUM;
}

// Folds in two stages. With root values 1.2 and 0.8, a skill (MAX) shows 1.2 and an item (SUM)
// shows 2.0. The filter may be null, in which case matchEffect() lets all effects through to the
// getter.
bool pliDescriptionValueEffect::gather(pliDescriptionValueResult* result, const pliDescriptionValueEffect* filter,
                                       Getter getter, int32_t key, const pliConditionContext& context, int32_t rootMode)
{
    CommonCore::zdVector<const pliEffect*> roots;
    int32_t combineMode = collectRoots(context, roots);
    pliDescriptionAccumulator total(combineMode);
    for (int32_t i = 0; i < roots.getCount(); ++i)
    {
        // A fresh accumulator per root keeps the two modes apart: with a shared one, the damage of
        // separate action sets would add up although only the largest set should count.
        pliDescriptionAccumulator rootValue(rootMode);
        // The walk points at this iteration's accumulator, so it must not be kept beyond the loop
        // body.
        Walk walk{filter, getter, key, &rootValue, &context};
        // The returned code is not needed here; the outcome of the walk is in rootValue.
        visitEffect(walk, roots[i]);
        // A root without a match is left out and not added as 0, so "nothing found" stays distinct
        // from a found value of 0.
        if (rootValue.hasValue())
            total.add(rootValue.getValue());
    }
    // The result is untouched on failure; the caller decides what that means, and compute() marks
    // it as having no value.
    if (!total.hasValue())
        return false;
    result->m_value = total.getValue();
    return true;
}

namespace
{
// The codes of matchEffect are the visitor's flags (descend, next, mark); the
// loop-safe walk keeps a self-linked tree from being walked without end.
class pliDescriptionEffectWalk final : public pliEffectVisitor
{
public:
    explicit pliDescriptionEffectWalk(const pliDescriptionValueEffect::Walk& walk) : m_walk(walk) {}
    uint32_t visit(const pliEffect* effect) override
    {
        return uint32_t(pliDescriptionValueEffect::matchEffect(m_walk, effect));
    }

private:
    // Held by reference: the Walk has to outlive the visitor, which it does because visitEffect()
    // creates the visitor as a local.
    const pliDescriptionValueEffect::Walk& m_walk;
};
} // namespace

int32_t pliDescriptionValueEffect::visitEffect(const Walk& walk, const pliEffect* effect)
{
    // A null effect adds nothing to the accumulator, and its code does not stop a walk.
    if (!effect)
        return kMatched;
    pliDescriptionEffectWalk visitor(walk);
    return int32_t(visitor.walk(effect));
}

// Handles a single effect; the children are the visitor's work. The effect must not be null, as
// its flags are read without a check.
int32_t pliDescriptionValueEffect::matchEffect(const Walk& walk, const pliEffect* effect)
{
    if (walk.filter)
    {
        uint32_t wanted = uint32_t(walk.filter->filterFlag.m_value);
        uint32_t flags = uint32_t(effect->filterFlag.m_value);
        int32_t mode = walk.filter->filterMode.m_value;
        // With wanted bits 6 and effect flags 2, ALL rejects the effect (2 & 6 is 2, not 6) and
        // AT_LEAST_ONE keeps it. With no wanted bits, ALL keeps all effects and AT_LEAST_ONE
        // rejects them all. A rejected effect returns kNoMatch, so its children are still visited
        // and tested against the filter themselves.
        if ((mode == pliLibEConditionValidationType_ALL && (flags & wanted) != wanted) ||
            (mode == pliLibEConditionValidationType_AT_LEAST_ONE && (flags & wanted) == 0))
            return kNoMatch;
    }
    float value = 0.0f;
    // The AND lets either side veto. A match with holding conditions is 7 & 7 = 7: count it and
    // descend. No match is 3 & 7 = 3: descend without counting. Failed conditions give 7 & 2 or 3
    // & 2, both 2: go on with the next sibling only.
    int32_t code = walk.getter(effect, walk.key, value) & getConditionCode(effect, *walk.context);
    // The getter may have set the value although the conditions failed, so bit 2 of the combined
    // code decides and not the getter's own answer.
    if (code & 4)
        walk.accumulator->add(value);
    return code;
}

int32_t pliDescriptionValueEffect::getConditionCode(const pliEffect* effect, const pliConditionContext& context)
{
    return int32_t(pliEffect::getConditionMask(effect, &context));
}
} // namespace ZendelGame
