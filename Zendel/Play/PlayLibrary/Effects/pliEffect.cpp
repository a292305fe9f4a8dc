/*
 * Implements what effects share: a checked cast from library elements, resource collection,
 * condition filtering and the gathering of the effects a context brings along. The cast is the
 * gate for untyped elements, and both resource collection and the gathering of item effects go
 * through it. Collection and filtering answer with pliEffectVisitor masks, which tell a walk how
 * to go on. Gathering appends to the caller's list and reports whether a skill or an item was the
 * origin.
 */
#include "Play/PlayLibrary/Effects/pliEffect.h"

#include "Play/PlayGame/Items/pgmInventoryItemUserData.h"
#include "Play/PlayGame/Items/pgmItemPartCursor.h"
#include "Play/PlayLibrary/Conditions/pliConditionContext.h"
#include "Play/PlayLibrary/Effects/pliEffectResourceCollector.h"
#include "Play/PlayLibrary/Items/pliEquipmentItemDesc.h"
#include "Play/PlayLibrary/Skills/pliSkill.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliEffect, "pliEffect")

namespace
{
// The event effect sets of an equipment item, in order; an element whose
// type word is no effect's leaves a null slot.
void appendEventEffectSets(const pliEquipmentItemDesc* item, CommonCore::zdVector<pliEffect*>& effects)
{
    // Null adds nothing, which lets the part loop in collectContextEffects pass getPart() on
    // unchecked.
    if (!item)
        return;
    for (const pliEventEffectSet& set : item->eventEffectSets)
        effects.pushBack(pliEffect::cast(&set));
}
} // namespace

// Returns null for a null element or one of another type, so callers can test the result alone.
// The const is cast away: the result points to the same element, not to a copy.
pliEffect* pliEffect::cast(const CommonCore::zdLibBaseElement* element)
{
    if (!element || !element->isKindOf(getStaticMetadata()))
        return nullptr;
    return static_cast<pliEffect*>(const_cast<CommonCore::zdLibBaseElement*>(element));
}

uint32_t pliEffect::collectResourcesFrom(const pliEffect* effect, CommonCore::zdResourceHandler& handler)
{
    pliEffectResourceCollector collector(handler);
    return collector.walk(effect);
}

uint32_t pliEffect::collectResources(CommonCore::zdResourceHandler& handler,
                                     const CommonCore::zdLibBaseElement* element)
{
    const pliEffect* effect = cast(element);
    // An element that is no effect collects nothing and still answers kAll, so it does not cut a
    // walk short.
    return effect ? collectResourcesFrom(effect, handler) : pliEffectVisitor::kAll;
}

uint32_t pliEffect::getConditionMask(const pliEffect* effect, const pliConditionContext* context)
{
    // Without a context no condition can be evaluated, so the effect passes unfiltered.
    if (!context || !effect)
        return pliEffectVisitor::kAll;
    pliCommandCondition_Set* set = effect->conditionSet.get();
    if (!set)
        return pliEffectVisitor::kAll;
    // The file image decides what the pointer really holds: only a condition
    // can hold.
    const pliCommandCondition* condition = pliCommandCondition::fromElement(set);
    // A missing set passes, but a set that is not a valid condition counts as failed, just like a
    // condition that does not hold.
    return condition && pliCommandCondition::check(condition, *context, nullptr) ? pliEffectVisitor::kAll
                                                                                 : pliEffectVisitor::kNext;
}

void pliEffect::collectContextEffects(const pliConditionContext& context, CommonCore::zdVector<pliEffect*>& effects,
                                      int32_t& origin)
{
    // The skill record has no type word: the parameter's id tells its type.
    if (const auto* skill = reinterpret_cast<const pliSkill*>(context.findElementParam(pliSkill::getStaticMetadata())))
    {
        // A skill takes precedence: the return below keeps item effects out of the list even if
        // the context also carries an item.
        pliSkill::collectActionEffectSets(skill, effects);
        origin = kOriginSkill;
        return;
    }
    if (const auto* row = static_cast<const pgmInventoryItemUserData*>(context.getInventoryItemUserData()))
    {
        const pliItemId& id = row->getEntry().id;
        // One item can consist of several parts, and each part adds its own event effect sets in
        // cursor order.
        for (pgmItemPartCursor cursor(id, false); cursor.isValid(); cursor.next())
            appendEventEffectSets(cursor.getPart(), effects);
    }
    for (const gcoActionContext::ParamList::Node* node = context.getParams().getHead(); node; node = node->getNext())
    {
        const gcoActionParam& param = node->getValue();
        // The kind has to be checked first, because only for element parameters is the id read as
        // type metadata below.
        if (param.getKind() != pliConditionContext::kElementParam || !param.getValue())
            continue;
        // The parameter's id is the element's type metadata.
        const auto* type = static_cast<const CommonCore::zdLibElementMetadata*>(param.getId());
        if (type && type->isKindOf(pliEquipmentItemDesc::getStaticMetadata()))
        {
            // The type check above is what makes this cast valid. Only the first equipment item
            // parameter counts, and its sets follow those of the inventory item's parts.
            appendEventEffectSets(reinterpret_cast<const pliEquipmentItemDesc*>(param.getValue()), effects);
            break;
        }
    }
    // Also set when nothing was appended, so the origin alone does not show that an item was
    // found.
    origin = kOriginItem;
}
} // namespace ZendelGame
