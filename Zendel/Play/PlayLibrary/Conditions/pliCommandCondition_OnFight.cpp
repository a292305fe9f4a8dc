/*
 * Implements a condition that asks the fight manager whether chosen sides are fighting. A check
 * runs from the definition record through the cache frame to the test, which passes both fields on
 * to the manager. Serialising handles two layouts, the current pair of enums and an older single
 * flag that is translated into that pair on reading. The tail of the file describes the same two
 * fields to the editor, built up during static initialisation in the order written.
 */
#include "Play/PlayLibrary/Conditions/pliCommandCondition_OnFight.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Game/GameCore/gcoLibPropertyTable.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Play/PlayLibrary/General/pliLibPropertyAccessor.h"
#include "Interfaces/zdiArchive.h"
#include "Play/PlayGame/Fights/pgmFightManager.h"
#include "Play/PlayLibrary/Conditions/pliCommandConditionDefinition.h"

namespace ZendelGame
{
namespace
{
bool commandCondition_OnFightCheckKind(pliConditionCache* cache, const pliCommandCondition* element,
                                       const pliConditionContext& context)
{
    const auto& condition = *static_cast<const pliCommandCondition_OnFight*>(element);
    return pliCommandCondition::checkWithCache(
        cache, context, pliCommandCondition_OnFight::kCacheKeyMode,
        [&] { return pliCommandCondition_OnFight::test(condition, context, cache); });
}

// Writing always uses the current layout of version 2, whatever the data was loaded from, so an
// element read in the old form is converted once it is saved again.
bool commandCondition_OnFightSerializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    auto& record = *static_cast<pliCommandCondition_OnFight*>(element);
    gcoArchiveVersion version(
        archive, 2,
        gliLibInstanciableElt::getSerialTypeName(archive, pliCommandCondition_OnFight::getStaticMetadata(), element));
    // The stored version only matters when reading: version 2 takes this branch, version 1 falls
    // through to the single flag below.
    if (version.getStoredVersion() >= 2 || !archive.isReading())
    {
        pliCommandCondition::serializeEnum(archive, "Targets", record.targets.m_value, pliLibEFightTargetsEnumDict);
        pliCommandCondition::serializeEnum(archive, "ValidationType", record.validationType.m_value,
                                           pliLibEConditionValidationTypeEnumDict);
        return true;
    }
    // Older data had one flag: the player's side and the companions, any of them.
    int32_t onFight = 0;
    // A flag of 1 becomes PLAYER_AND_COMPANIONS and 0 becomes NONE, each with AT_LEAST_ONE. If the
    // call returns false, neither field is touched and the element keeps the values it had.
    if (archive.serializeInt("OnFight", onFight))
    {
        record.targets = onFight ? pliLibEFightTargets_PLAYER_AND_COMPANIONS : pliLibEFightTargets_NONE;
        record.validationType = pliLibEConditionValidationType_AT_LEAST_ONE;
    }
    return true;
}

void commandCondition_OnFightCopyKind(const gliLibInstanciableElt* sourceElement, gliLibInstanciableElt* targetElement)
{
    const auto& source = *static_cast<const pliCommandCondition_OnFight*>(sourceElement);
    auto& target = *static_cast<pliCommandCondition_OnFight*>(targetElement);
    // Only the kind's own fields are copied here, so a field added to the type needs a line here
    // as well as in the serialiser and the editor properties.
    target.targets = source.targets;
    target.validationType = source.validationType;
}

gliLibInstanciableEltDef s_commandCondition_OnFightCallbacks(&commandCondition_OnFightCopyKind,
                                                             &commandCondition_OnFightSerializeKind, nullptr, nullptr,
                                                             &pliCommandCondition_OnFight::s_definition);
} // namespace

// With constinit the record must be constant-initialised, so it is complete before any dynamic
// initialiser in the program can look at it.
constinit pliCommandConditionDefinition
    pliCommandCondition_OnFight::s_definition(&pliCommandCondition_OnFight_Metadata::s_instance,
                                              &commandCondition_OnFightCheckKind);

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliCommandCondition_OnFight, "OnFight", &s_commandCondition_OnFightCallbacks)

bool pliCommandCondition_OnFight::test(const pliCommandCondition_OnFight& condition, const pliConditionContext& context,
                                       pliConditionCache* cache)
{
    pgmFightManager* fights = pgmFightManager::getInstance();
    // The null test comes first, so without a fight manager the condition is false and the manager
    // is never called. The targets travel as an unsigned value holding the sides, and the
    // validation type decides how they are combined.
    return fights &&
           fights->areSidesFighting(static_cast<uint32_t>(condition.targets.m_value), condition.validationType.m_value);
}

// --- editor properties
namespace
{
gcoPropertyDescriptor s_commandCondition_OnFightProperty0("FIGHT\\Targets", nullptr, gcoPropertyType::ENUM, false);
gcoPropertyDescriptor s_commandCondition_OnFightProperty1("FIGHT\\ValidationType", nullptr, gcoPropertyType::ENUM,
                                                          false);
gcoPropertyDescriptor* const s_commandCondition_OnFightProperties[] = {&s_commandCondition_OnFightProperty0,
                                                                       &s_commandCondition_OnFightProperty1};
// The variable exists for its initialiser: the comma expression runs both init calls and ends in
// true to give the bool a value. Each enum goes through the integer accessors, with its dictionary
// as the last argument.
[[maybe_unused]] const bool s_commandCondition_OnFightPropertiesReady =
    (s_commandCondition_OnFightProperty0.value.init(
         &pliLibPropertyAccessor::getInt<&pliCommandCondition_OnFight::targets>,
         &pliLibPropertyAccessor::setInt<&pliCommandCondition_OnFight::targets>, 0, 0, 0, pliLibEFightTargetsEnumDict),
     s_commandCondition_OnFightProperty1.value.init(
         &pliLibPropertyAccessor::getInt<&pliCommandCondition_OnFight::validationType>,
         &pliLibPropertyAccessor::setInt<&pliCommandCondition_OnFight::validationType>, 0, 0, 0,
         pliLibEConditionValidationTypeEnumDict),
     true);
// Defined last, so both descriptors are filled by the time the table is constructed. The count 2
// must match the array above.
gcoLibPropertyTable s_commandCondition_OnFightPropertyTable("pliCommandCondition_OnFight",
                                                            &pliCommandCondition_OnFight_Metadata::s_instance,
                                                            s_commandCondition_OnFightProperties, 2);
} // namespace
} // namespace ZendelGame
