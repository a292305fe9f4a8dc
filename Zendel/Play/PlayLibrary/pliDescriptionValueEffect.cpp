/*
 * Computes one figure of an item's bonus effects for a description line. The type of the
 * definition picks a getter and a way to combine values, the context supplies the root effects,
 * and a recursive walk feeds each matching effect's value into an accumulator. Each root gets its
 * own accumulator, and the root values are then combined into the result. A figure that is not
 * supported, or a walk that finds no value, turns the result into one without value.
 */
#include "Play/PlayLibrary/pliDescriptionValueEffect.h"

#include "Play/PlayGame/pgmInventoryItemUserData.h"
#include "Play/PlayGame/pgmItemPartCursor.h"
#include "Play/PlayLibrary/pliCommandCondition.h"
#include "Play/PlayLibrary/pliConditionContext.h"
#include "Play/PlayLibrary/pliDescriptionAccumulator.h"
#include "Play/PlayLibrary/pliDescriptionValueResult.h"
#include "Play/PlayLibrary/pliEffectSet.h"
#include "Play/PlayLibrary/pliEquipmentItemDesc.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliDescriptionValueEffect, "effect")

namespace
{
// Pairs the type's metadata with compute; this file has no direct call of compute, only this
// pointer to it.
pliDescriptionValueKind s_kind(pliDescriptionValueEffect::getStaticMetadata(), &pliDescriptionValueEffect::compute);

// Frames of 1/30 s to seconds; an endless (negative) duration stays as it is.
int32_t getDuration(const pliEffect* effect, float& value)
{
    float frames = effect->duration;
    // The factor is 1/30: 45 frames give 1.5 s, while the field's default of -1 passes through as
    // -1.
    value = frames >= 0.0f ? frames * 0.033333335f : frames;
    return pliDescriptionValueEffect::kMatched;
}

// The bonus effects of an equipment item: its event effect sets.
void appendEquipmentRoots(const pliEquipmentItemDesc* item, CommonCore::zdVector<const pliEffect*>& roots)
{
    if (!item)
        return;
    // The roots point into the item's own records and own nothing, so the item must outlive the
    // walk.
    for (const pliEventEffectSet& set : item->eventEffectSets)
        roots.pushBack(&set);
}
} // namespace

// The outputs are written only when the answer is true; compute reads neither of them after a
// false.
bool pliDescriptionValueEffect::getFigure(int32_t type, Getter& getter, int32_t& rootMode)
{
    switch (type)
    {
    case pliLibEDecriptionEffectType_DURATION:
        getter = &getDuration;
        rootMode = pliDescriptionAccumulator::MAX;
        return true;
    default:
        // The area and direct-damage figures read effect kinds of the effect
        // library; they join here with those kinds.
        return false;
    }
}

void pliDescriptionValueEffect::compute(const pliDescriptionValueBase* definition, const pliConditionContext& context,
                                        pliDescriptionValueResult* result)
{
    // A null argument or a definition of another kind leaves the result exactly as the caller
    // passed it, without marking it as having no value.
    if (!definition || !result || !definition->isKindOf(getStaticMetadata()))
        return;
    const auto* value = static_cast<const pliDescriptionValueEffect*>(definition);
    Getter getter = nullptr;
    int32_t rootMode = 0;
    // The order matters: gather calls through the getter, which stays null when getFigure fails.
    if (!getFigure(value->type.m_value, getter, rootMode) || !gather(result, value, getter, context, rootMode))
        result->setNoValue();
}

// Appends to the roots and returns the mode in which gather combines the values of different
// roots.
int32_t pliDescriptionValueEffect::collectRoots(const pliConditionContext& context,
                                                CommonCore::zdVector<const pliEffect*>& roots)
{
    // The item of the context: every equipment part of its inventory row,
    // then an equipment definition handed as a parameter.
    if (const auto* row = static_cast<const pgmInventoryItemUserData*>(context.getInventoryItemUserData()))
    {
        pliItemId id(row->getEntry().id.c_str());
        for (pgmItemPartCursor cursor(id, false); cursor.isValid(); cursor.next())
            appendEquipmentRoots(cursor.getPart(), roots);
    }
    for (const gcoActionContext::ParamList::Node* node = context.getParams().getHead(); node; node = node->getNext())
    {
        const gcoActionParam& param = node->getValue();
        // The kind must be tested first, because only an element parameter's value may be read as
        // a pointer to a library element.
        if (param.getKind() != pliConditionContext::kElementParam || !param.getValue())
            continue;
        const auto* element = reinterpret_cast<const CommonCore::zdLibBaseElement*>(param.getValue());
        // The parameter's id has to be the element's own metadata as well, so an element passed
        // under a different type is skipped.
        if (param.getId() == element->getMetadata() && element->isKindOf(pliEquipmentItemDesc::getStaticMetadata()))
        {
            appendEquipmentRoots(static_cast<const pliEquipmentItemDesc*>(element), roots);
            // Only the first equipment definition among the parameters counts.
            break;
        }
    }
    return pliDescriptionAccumulator::SUM;
}

bool pliDescriptionValueEffect::gather(pliDescriptionValueResult* result, const pliDescriptionValueEffect* filter,
                                       Getter getter, const pliConditionContext& context, int32_t rootMode)
{
    CommonCore::zdVector<const pliEffect*> roots;
    int32_t combineMode = collectRoots(context, roots);
    pliDescriptionAccumulator total(combineMode);
    for (int32_t i = 0; i < roots.getCount(); ++i)
    {
        // A fresh accumulator for every root keeps the two modes apart. With durations of 30 and
        // 90 frames in one root and 60 in another, MAX gives 3 s and 2 s, and SUM then gives 5 s.
        pliDescriptionAccumulator rootValue(rootMode);
        Walk walk{filter, getter, &rootValue, &context};
        visitEffect(walk, roots[i]);
        if (rootValue.hasValue())
            total.add(rootValue.getValue());
    }
    if (!total.hasValue())
        return false;
    // Only the number is written; the unit stays as the caller set it.
    result->m_value = total.getValue();
    return true;
}

// The code is a set of bits: 1 lets the walk enter the children, 2 lets it go on to the next
// sibling, and 4 lets the effect's value count.
int32_t pliDescriptionValueEffect::visitEffect(const Walk& walk, const pliEffect* effect)
{
    if (!effect)
        return kMatched;
    int32_t code = matchEffect(walk, effect);
    if (!(code & 1))
        return code;
    if (effect->isKindOf(pliEffectSet::getStaticMetadata()))
    {
        // A child without bit 2 ends this loop only. Its code is not passed up, so the set still
        // reports its own code to its parent.
        for (const pliEffect* child : static_cast<const pliEffectSet*>(effect)->effects)
            if (!(visitEffect(walk, child) & 2))
                break;
    }
    return code;
}

int32_t pliDescriptionValueEffect::matchEffect(const Walk& walk, const pliEffect* effect)
{
    if (walk.filter)
    {
        uint32_t wanted = uint32_t(walk.filter->filterFlag.m_value);
        uint32_t flags = uint32_t(effect->filterFlag.m_value);
        int32_t mode = walk.filter->filterMode.m_value;
        // With wanted 6 and flags 2, ALL rejects the effect (2 & 6 is 2, not 6) and AT_LEAST_ONE
        // accepts it. With wanted 0, ALL accepts every effect and AT_LEAST_ONE none. Other modes
        // do not filter.
        if ((mode == pliLibEConditionValidationType_ALL && (flags & wanted) != wanted) ||
            (mode == pliLibEConditionValidationType_AT_LEAST_ONE && (flags & wanted) == 0))
            return kNoMatch;
    }
    float value = 0.0f;
    // A bit survives only if both the getter and the condition grant it, so a failed condition can
    // withhold a value that the getter did deliver.
    int32_t code = walk.getter(effect, value) & getConditionCode(effect, *walk.context);
    if (code & 4)
        walk.accumulator->add(value);
    return code;
}

int32_t pliDescriptionValueEffect::getConditionCode(const pliEffect* effect, const pliConditionContext& context)
{
    const CommonCore::zdLibBaseElement* set = effect->conditionSet.get();
    if (!set)
        return kMatched;
    const pliCommandCondition* condition =
        pliCommandCondition::fromElement(const_cast<CommonCore::zdLibBaseElement*>(set));
    // The check gets a copy of its own, since the walk hands the same const context to each
    // effect.
    pliConditionContext copy(context);
    // A condition set that does not convert to a command condition counts as failed, unlike an
    // absent one, which matches.
    return condition && pliCommandCondition::check(condition, copy, nullptr) ? kMatched : kConditionFailed;
}
} // namespace ZendelGame
