/*
 * Tests whether an item is upgraded, looking in up to three places. A configured slot reads the
 * tested actor's equipment; with no slot, the item behind the effect in the context is used, and
 * only if there is no such effect data does the inventory line in the context answer. The
 * equipment and effect routes end in the item key's upgraded flag, while the inventory route
 * returns its entry's flag directly. Everything else links testActor to the check, archive, copy
 * and editor code of the library.
 */
#include "Play/PlayLibrary/TargetedConditions/pliCommandCondition_Targeted_EquipmentUpgraded.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoLibPropertyTable.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Interfaces/zdiArchive.h"
#include "Play/PlayGame/Effects/pgmEquipmentEffectLifeUserData.h"
#include "Play/PlayGame/Items/pgmEquipmentItem.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/Items/pgmGCoEquipment.h"
#include "Play/PlayGame/Items/pgmInventoryItemUserData.h"
#include "Play/PlayLibrary/Conditions/pliConditionContext.h"
#include "Play/PlayLibrary/Conditions/pliCommandConditionDefinition.h"
#include "Play/PlayLibrary/General/pliLibPropertyAccessor.h"

namespace ZendelGame
{
namespace
{
// The actor to test is supplied through checkTargets, and the context is passed along because
// testActor needs it whenever no slot is configured.
bool commandCondition_Targeted_EquipmentUpgradedCheckKind(pliConditionCache*, const pliCommandCondition* condition,
                                                          const pliConditionContext& context)
{
    return pliCommandCondition_Targeted::checkTargets(condition, context,
                                                      &pliCommandCondition_Targeted_EquipmentUpgraded::testActor);
}

// slot is the one field this type adds, so it is the only one handled after the version object.
// The cast requires an element of this kind.
bool commandCondition_Targeted_EquipmentUpgradedSerializeKind(Zendel::zdiArchive& archive,
                                                              gliLibInstanciableElt* element)
{
    auto& record = *static_cast<pliCommandCondition_Targeted_EquipmentUpgraded*>(element);
    gcoArchiveVersion version(
        archive, 1,
        gliLibInstanciableElt::getSerialTypeName(
            archive, pliCommandCondition_Targeted_EquipmentUpgraded::getStaticMetadata(), element));
    pliCommandCondition::serializeEnum(archive, "slot", record.slot.m_value, pliLibEEquipmentSlotEnumDict);
    return true;
}

// Assigns the slot alone; fields inherited from the base condition are not copied by this
// function.
void commandCondition_Targeted_EquipmentUpgradedCopyKind(const gliLibInstanciableElt* sourceElement,
                                                         gliLibInstanciableElt* targetElement)
{
    const auto& source = *static_cast<const pliCommandCondition_Targeted_EquipmentUpgraded*>(sourceElement);
    auto& target = *static_cast<pliCommandCondition_Targeted_EquipmentUpgraded*>(targetElement);
    target.slot = source.slot;
}

gliLibInstanciableEltDef s_commandCondition_Targeted_EquipmentUpgradedCallbacks(
    &commandCondition_Targeted_EquipmentUpgradedCopyKind, &commandCondition_Targeted_EquipmentUpgradedSerializeKind,
    nullptr, nullptr, &pliCommandCondition_Targeted_EquipmentUpgraded::s_definition);
} // namespace

// Holds testActor next to the check function, so the test on a single actor can be reached without
// going through checkTargets.
constinit pliCommandConditionDefinition pliCommandCondition_Targeted_EquipmentUpgraded::s_definition(
    &pliCommandCondition_Targeted_EquipmentUpgraded_Metadata::s_instance,
    &commandCondition_Targeted_EquipmentUpgradedCheckKind, false,
    &pliCommandCondition_Targeted_EquipmentUpgraded::testActor);

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliCommandCondition_Targeted_EquipmentUpgraded, "equipmentUpgraded",
                                  &s_commandCondition_Targeted_EquipmentUpgradedCallbacks)

bool pliCommandCondition_Targeted_EquipmentUpgraded::testActor(const pliCommandCondition_Targeted& targeted,
                                                               const pliConditionContext& context, gcoGameObject* actor)
{
    const auto& condition = static_cast<const pliCommandCondition_Targeted_EquipmentUpgraded&>(targeted);
    // Required on all three routes, including the two that take their answer from the context and
    // not from this actor.
    if (!pgmGAcCharacter::fromActor(actor))
        return false;
    const pgmEquipmentItem* item = nullptr;
    if (condition.slot.get() == pliLibEEquipmentSlot_NONE)
    {
        // No slot: the item whose effect asks, else the inventory line the
        // condition is asked about.
        const pgmEquipmentEffectLifeUserData* userData = pgmEquipmentEffectLifeUserData::findInContext(context);
        // The inventory line is consulted only when the effect data is absent. If the data exists
        // but its item is null, the result is false and the line is not tried.
        if (!userData)
        {
            // Converted with gcoInstanceAs and tested for null before use, so a context whose item
            // data is absent or of another type answers false.
            const pgmInventoryItemUserData* line =
                gcoInstanceAs<pgmInventoryItemUserData>(context.getInventoryItemUserData());
            // Returns straight away because this route has an entry and no pgmEquipmentItem, so it
            // cannot go through the shared test at the end.
            return line && line->getEntry().upgraded;
        }
        item = userData->getItem();
    }
    else
    {
        // The cast relies on the character test above. A character without an equipment component
        // leaves item null.
        const pgmGCoEquipment* equipment = pgmGCoEquipment::fromActor(static_cast<gcoGameActor*>(actor));
        item = equipment ? equipment->getItem(int32_t(condition.slot.get())) : nullptr;
    }
    // Reached by the slot and effect routes; an empty slot counts as not upgraded.
    return item && item->getItemKey().upgraded;
}

// --- editor properties
namespace
{
gcoPropertyDescriptor
    s_commandCondition_Targeted_EquipmentUpgradedProperty0("TARGETEDEQUIPMENTUPGRADED\\EquipmentUpgradedSlot", nullptr,
                                                           gcoPropertyType::ENUM, false);
gcoPropertyDescriptor* const s_commandCondition_Targeted_EquipmentUpgradedProperties[] = {
    &s_commandCondition_Targeted_EquipmentUpgradedProperty0};
// Attaches the accessors while static objects are being initialised. The trailing true only gives
// the constant a value, and the comma makes sure init has run first.
[[maybe_unused]] const bool s_commandCondition_Targeted_EquipmentUpgradedPropertiesReady =
    (s_commandCondition_Targeted_EquipmentUpgradedProperty0.value.init(
         &pliLibPropertyAccessor::getInt<&pliCommandCondition_Targeted_EquipmentUpgraded::slot>,
         &pliLibPropertyAccessor::setInt<&pliCommandCondition_Targeted_EquipmentUpgraded::slot>, 0, 0, 0,
         pliLibEEquipmentSlotEnumDict),
     true);
// Must follow the init call above, and its count of 1 must match the pointer array.
gcoLibPropertyTable s_commandCondition_Targeted_EquipmentUpgradedPropertyTable(
    "pliCommandCondition_Targeted_EquipmentUpgraded",
    &pliCommandCondition_Targeted_EquipmentUpgraded_Metadata::s_instance,
    s_commandCondition_Targeted_EquipmentUpgradedProperties, 1);
} // namespace
} // namespace ZendelGame
