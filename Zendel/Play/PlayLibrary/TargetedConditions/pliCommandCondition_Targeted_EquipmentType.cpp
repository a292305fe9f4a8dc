/*
 * Tests whether an equipment item is of a configured type. The slot field decides where the item
 * comes from: a real slot reads the tested actor's own equipment, while the NONE slot takes the
 * item behind the effect found in the context. Both routes meet in testActor at one comparison
 * against the item's definition, and a missing link on either route gives false. The remaining
 * code connects that test to checkTargets, the archive, the copy callback and the editor
 * properties.
 */
#include "Play/PlayLibrary/TargetedConditions/pliCommandCondition_Targeted_EquipmentType.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoLibPropertyTable.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Interfaces/zdiArchive.h"
#include "Play/PlayGame/Effects/pgmEquipmentEffectLifeUserData.h"
#include "Play/PlayGame/Items/pgmEquipmentItem.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/Items/pgmGCoEquipment.h"
#include "Play/PlayLibrary/Items/pliEquipmentItemDesc.h"
#include "Play/PlayLibrary/Conditions/pliCommandConditionDefinition.h"
#include "Play/PlayLibrary/General/pliLibPropertyAccessor.h"

namespace ZendelGame
{
namespace
{
bool commandCondition_Targeted_EquipmentTypeCheckKind(pliConditionCache*, const pliCommandCondition* condition,
                                                      const pliConditionContext& context)
{
    return pliCommandCondition_Targeted::checkTargets(condition, context,
                                                      &pliCommandCondition_Targeted_EquipmentType::testActor);
}

// Expects an element of exactly this kind, since the cast below is not checked. Both enums are
// handled together with their dictionaries, the same ones the editor properties use, so a changed
// dictionary affects archive and editor alike.
bool commandCondition_Targeted_EquipmentTypeSerializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    auto& record = *static_cast<pliCommandCondition_Targeted_EquipmentType*>(element);
    gcoArchiveVersion version(archive, 1,
                              gliLibInstanciableElt::getSerialTypeName(
                                  archive, pliCommandCondition_Targeted_EquipmentType::getStaticMetadata(), element));
    pliCommandCondition::serializeEnum(archive, "value", record.value.m_value, pliLibEEquipmentTypeEnumDict);
    pliCommandCondition::serializeEnum(archive, "slot", record.slot.m_value, pliLibEEquipmentSlotEnumDict);
    return true;
}

// Both elements must already be of this type; the function assigns into an existing target and
// creates nothing.
void commandCondition_Targeted_EquipmentTypeCopyKind(const gliLibInstanciableElt* sourceElement,
                                                     gliLibInstanciableElt* targetElement)
{
    const auto& source = *static_cast<const pliCommandCondition_Targeted_EquipmentType*>(sourceElement);
    auto& target = *static_cast<pliCommandCondition_Targeted_EquipmentType*>(targetElement);
    target.value = source.value;
    target.slot = source.slot;
}

gliLibInstanciableEltDef s_commandCondition_Targeted_EquipmentTypeCallbacks(
    &commandCondition_Targeted_EquipmentTypeCopyKind, &commandCondition_Targeted_EquipmentTypeSerializeKind, nullptr,
    nullptr, &pliCommandCondition_Targeted_EquipmentType::s_definition);
} // namespace

// Constant-initialised, so the callbacks object above can refer to it regardless of the order in
// which dynamic initialisers run.
constinit pliCommandConditionDefinition pliCommandCondition_Targeted_EquipmentType::s_definition(
    &pliCommandCondition_Targeted_EquipmentType_Metadata::s_instance, &commandCondition_Targeted_EquipmentTypeCheckKind,
    false, &pliCommandCondition_Targeted_EquipmentType::testActor);

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliCommandCondition_Targeted_EquipmentType, "equipmentType",
                                  &s_commandCondition_Targeted_EquipmentTypeCallbacks)

bool pliCommandCondition_Targeted_EquipmentType::testActor(const pliCommandCondition_Targeted& targeted,
                                                           const pliConditionContext& context, gcoGameObject* actor)
{
    const auto& condition = static_cast<const pliCommandCondition_Targeted_EquipmentType&>(targeted);
    // Applies to both routes below: even when the item comes from the effect and the actor's
    // equipment is never read, the actor still has to be a character.
    if (!pgmGAcCharacter::fromActor(actor))
        return false;
    // Stays null when the chosen route finds nothing, which the shared test at the end turns into
    // false.
    const pgmEquipmentItem* item = nullptr;
    // NONE is a request to use the context, not a slot to look into, so it must be handled before
    // the slot is used as an index below.
    if (condition.slot.get() == pliLibEEquipmentSlot_NONE)
    {
        // No slot: the item whose effect asks.
        const pgmEquipmentEffectLifeUserData* userData = pgmEquipmentEffectLifeUserData::findInContext(context);
        item = userData ? userData->getItem() : nullptr;
    }
    else
    {
        // The static_cast to gcoGameActor has no check of its own and relies on the character test
        // above having passed.
        const pgmGCoEquipment* equipment = pgmGCoEquipment::fromActor(static_cast<gcoGameActor*>(actor));
        item = equipment ? equipment->getItem(int32_t(condition.slot.get())) : nullptr;
    }
    // Walks item, then definition, then type, stopping at the first null. An empty slot therefore
    // never matches, whatever type is configured.
    const pliEquipmentItemDesc* definition = item ? item->getDefinition() : nullptr;
    return definition && definition->type.get() == condition.value.get();
}

// --- editor properties
namespace
{
// Constructed with only a key and a kind; the accessors and the enum dictionary arrive through the
// init calls further down.
gcoPropertyDescriptor s_commandCondition_Targeted_EquipmentTypeProperty0("TARGETEDEQUIPMENTTYPE\\EquipmentType",
                                                                         nullptr, gcoPropertyType::ENUM, false);
gcoPropertyDescriptor s_commandCondition_Targeted_EquipmentTypeProperty1("TARGETEDEQUIPMENTTYPE\\EquipmentSlot",
                                                                         nullptr, gcoPropertyType::ENUM, false);
gcoPropertyDescriptor* const s_commandCondition_Targeted_EquipmentTypeProperties[] = {
    &s_commandCondition_Targeted_EquipmentTypeProperty0, &s_commandCondition_Targeted_EquipmentTypeProperty1};
// The value itself is not needed; its initialiser attaches the accessors to both descriptors. It
// has to stay between the descriptors and the table, because objects here are initialised from top
// to bottom.
[[maybe_unused]] const bool s_commandCondition_Targeted_EquipmentTypePropertiesReady =
    (s_commandCondition_Targeted_EquipmentTypeProperty0.value.init(
         &pliLibPropertyAccessor::getInt<&pliCommandCondition_Targeted_EquipmentType::value>,
         &pliLibPropertyAccessor::setInt<&pliCommandCondition_Targeted_EquipmentType::value>, 0, 0, 0,
         pliLibEEquipmentTypeEnumDict),
     s_commandCondition_Targeted_EquipmentTypeProperty1.value.init(
         &pliLibPropertyAccessor::getInt<&pliCommandCondition_Targeted_EquipmentType::slot>,
         &pliLibPropertyAccessor::setInt<&pliCommandCondition_Targeted_EquipmentType::slot>, 0, 0, 0,
         pliLibEEquipmentSlotEnumDict),
     true);
// The 2 is the number of entries in the pointer array and has to change along with it.
gcoLibPropertyTable s_commandCondition_Targeted_EquipmentTypePropertyTable(
    "pliCommandCondition_Targeted_EquipmentType", &pliCommandCondition_Targeted_EquipmentType_Metadata::s_instance,
    s_commandCondition_Targeted_EquipmentTypeProperties, 2);
} // namespace
} // namespace ZendelGame
