/*
 * Tests whether a character's engagement in a fight equals the value stored in the condition. A
 * check enters through the kind's record, goes to checkTargets with the per-actor test, and ends
 * in a comparison with what the fight manager reports. Beside that path, callbacks copy and
 * serialize the value, and a property table gives the editor access to the same field. The record,
 * the callbacks and the table are static objects that share no changing state with the test.
 */
#include "Play/PlayLibrary/TargetedConditions/pliCommandCondition_Targeted_FightingType.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoLibPropertyTable.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Interfaces/zdiArchive.h"
#include "Play/PlayGame/Fights/pgmFightManager.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayLibrary/Conditions/pliCommandConditionDefinition.h"
#include "Play/PlayLibrary/General/pliLibPropertyAccessor.h"

namespace ZendelGame
{
namespace
{
bool commandCondition_Targeted_FightingTypeSerializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    // The cast is unchecked, so this callback may only be given elements of this kind.
    auto& record = *static_cast<pliCommandCondition_Targeted_FightingType*>(element);
    // Built before the value is serialized so that version handling comes ahead of the payload. As
    // a named local it lives until the return, past the last field.
    gcoArchiveVersion version(archive, 1,
                              gliLibInstanciableElt::getSerialTypeName(
                                  archive, pliCommandCondition_Targeted_FightingType::getStaticMetadata(), element));
    pliCommandCondition::serializeEnum(archive, "value", record.value.m_value, pliLibEFightingTypeEnumDict);
    return true;
}

void commandCondition_Targeted_FightingTypeCopyKind(const gliLibInstanciableElt* sourceElement,
                                                    gliLibInstanciableElt* targetElement)
{
    const auto& source = *static_cast<const pliCommandCondition_Targeted_FightingType*>(sourceElement);
    auto& target = *static_cast<pliCommandCondition_Targeted_FightingType*>(targetElement);
    // Copies the one field this kind adds. Fields of the base classes are not touched here.
    target.value = source.value;
}

gliLibInstanciableEltDef s_commandCondition_Targeted_FightingTypeCallbacks(
    &commandCondition_Targeted_FightingTypeCopyKind, &commandCondition_Targeted_FightingTypeSerializeKind, nullptr,
    nullptr, &pliCommandCondition_Targeted_FightingType::s_definition);

// The cache parameter is left unnamed and unused, so this function works the answer out anew on
// each call.
bool commandCondition_Targeted_FightingTypeCheckKind(pliConditionCache*, const pliCommandCondition* condition,
                                                     const pliConditionContext& context)
{
    return pliCommandCondition_Targeted::checkTargets(condition, context,
                                                      &pliCommandCondition_Targeted_FightingType::testActor);
}
} // namespace

// constinit makes this a compile-time initialization, so the record is complete before dynamic
// initializers run in any source file.
constinit pliCommandConditionDefinition pliCommandCondition_Targeted_FightingType::s_definition(
    &pliCommandCondition_Targeted_FightingType_Metadata::s_instance, &commandCondition_Targeted_FightingTypeCheckKind,
    false, &pliCommandCondition_Targeted_FightingType::testActor);

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliCommandCondition_Targeted_FightingType, "fightingType",
                                  &s_commandCondition_Targeted_FightingTypeCallbacks)

// --- editor properties
namespace
{
gcoPropertyDescriptor s_commandCondition_Targeted_FightingTypeProperty0("TARGETEDFIGHTINGTYPE\\FightingType", nullptr,
                                                                        gcoPropertyType::ENUM, false);
gcoPropertyDescriptor* const s_commandCondition_Targeted_FightingTypeProperties[] = {
    &s_commandCondition_Targeted_FightingTypeProperty0};
// The comma expression exists to run init during static initialization; the bool is only a
// carrier. It has to follow the descriptor's definition, since initializers in one source file run
// from top to bottom.
[[maybe_unused]] const bool s_commandCondition_Targeted_FightingTypePropertiesReady =
    (s_commandCondition_Targeted_FightingTypeProperty0.value.init(
         &pliLibPropertyAccessor::getInt<&pliCommandCondition_Targeted_FightingType::value>,
         &pliLibPropertyAccessor::setInt<&pliCommandCondition_Targeted_FightingType::value>, 0, 0, 0,
         pliLibEFightingTypeEnumDict),
     true);
gcoLibPropertyTable s_commandCondition_Targeted_FightingTypePropertyTable(
    "pliCommandCondition_Targeted_FightingType", &pliCommandCondition_Targeted_FightingType_Metadata::s_instance,
    s_commandCondition_Targeted_FightingTypeProperties, 1);
} // namespace

bool pliCommandCondition_Targeted_FightingType::testActor(const pliCommandCondition_Targeted& targeted,
                                                          const pliConditionContext& context, gcoGameObject* actor)
{
    (void)context;
    const auto& condition = static_cast<const pliCommandCondition_Targeted_FightingType&>(targeted);
    pgmGAcCharacter* character = pgmGAcCharacter::fromActor(actor);
    // An actor that is no character fails even when the value is 0.
    if (!character)
        return false;
    // Without a fight manager there is no fight record: NONE.
    const pgmFightManager* fights = pgmFightManager::getInstance();
    // With no manager the engagement is 0, so a condition with value 0 holds for a character and
    // one with value 2 does not.
    const int32_t engagement = fights ? fights->getFightingType(character) : 0;
    return engagement == condition.value.m_value;
}
} // namespace ZendelGame
