/*
 * Tests whether one of a character's point values compares with a configured number as asked, and
 * supplies what the library needs to archive, copy and edit that condition. A check enters through
 * the CheckKind function, which hands testActor to checkTargets; testActor resolves the character
 * and leaves the comparison to pgmConditionChecker. The callbacks object points at s_definition,
 * which holds the check function and testActor. The descriptors and table at the end expose the
 * same four fields as editor properties and depend on being initialised in the order written.
 */
#include "Play/PlayLibrary/TargetedConditions/pliCommandCondition_Targeted_CharacterPoint.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoLibPropertyTable.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Interfaces/zdiArchive.h"
#include "Play/PlayGame/Skills/pgmConditionChecker.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayLibrary/Conditions/pliCommandConditionDefinition.h"
#include "Play/PlayLibrary/General/pliLibPropertyAccessor.h"

namespace ZendelGame
{
namespace
{
// Picks no actor itself: condition and context go to checkTargets along with testActor, so
// testActor must keep the signature checkTargets expects. The cache parameter is unnamed because
// the answer does not use it.
bool commandCondition_Targeted_CharacterPointCheckKind(pliConditionCache*, const pliCommandCondition* condition,
                                                       const pliConditionContext& context)
{
    return pliCommandCondition_Targeted::checkTargets(condition, context,
                                                      &pliCommandCondition_Targeted_CharacterPoint::testActor);
}

// The element is cast to this type without a check, so the function may only be given elements of
// this kind. It returns true in every case.
bool commandCondition_Targeted_CharacterPointSerializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    auto& record = *static_cast<pliCommandCondition_Targeted_CharacterPoint*>(element);
    // Built before the fields and destroyed on return, so the four field calls below run within
    // its lifetime.
    gcoArchiveVersion version(archive, 1,
                              gliLibInstanciableElt::getSerialTypeName(
                                  archive, pliCommandCondition_Targeted_CharacterPoint::getStaticMetadata(), element));
    pliCommandCondition::serializeEnum(archive, "point", record.point.m_value, pliLibECharacterPointEnumDict);
    pliCommandCondition::serializeEnum(archive, "comp", record.comp.m_value, pliLibEComparatorTypeEnumDict);
    pliCommandCondition::serializeFloatBits(archive, "value", record.value.m_value);
    pliCommandCondition::serializeFlag(archive, "percent", record.percent);
    return true;
}

// Copies only the four fields this type adds; nothing inherited from pliCommandCondition_Targeted
// is touched here. A new field needs its own line both here and in the serializer above.
void commandCondition_Targeted_CharacterPointCopyKind(const gliLibInstanciableElt* sourceElement,
                                                      gliLibInstanciableElt* targetElement)
{
    const auto& source = *static_cast<const pliCommandCondition_Targeted_CharacterPoint*>(sourceElement);
    auto& target = *static_cast<pliCommandCondition_Targeted_CharacterPoint*>(targetElement);
    target.point = source.point;
    target.comp = source.comp;
    target.value = source.value;
    target.percent = source.percent;
}

gliLibInstanciableEltDef s_commandCondition_Targeted_CharacterPointCallbacks(
    &commandCondition_Targeted_CharacterPointCopyKind, &commandCondition_Targeted_CharacterPointSerializeKind, nullptr,
    nullptr, &pliCommandCondition_Targeted_CharacterPoint::s_definition);
} // namespace

// constinit rejects an initialiser that would need code at start-up, so the record is complete
// before dynamic initialisers run and its address can be used by them.
constinit pliCommandConditionDefinition pliCommandCondition_Targeted_CharacterPoint::s_definition(
    &pliCommandCondition_Targeted_CharacterPoint_Metadata::s_instance,
    &commandCondition_Targeted_CharacterPointCheckKind, false, &pliCommandCondition_Targeted_CharacterPoint::testActor);

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliCommandCondition_Targeted_CharacterPoint, "targetedCharacterPoint",
                                  &s_commandCondition_Targeted_CharacterPointCallbacks)

bool pliCommandCondition_Targeted_CharacterPoint::testActor(const pliCommandCondition_Targeted& targeted,
                                                            const pliConditionContext& context, gcoGameObject* actor)
{
    // Unchecked downcast: it holds because this function is paired with this condition type in the
    // check function and in s_definition.
    const auto& condition = static_cast<const pliCommandCondition_Targeted_CharacterPoint&>(targeted);
    (void)context;
    // An actor that yields no character fails here before comp is looked at, so no choice of
    // comparator can turn it into a match.
    pgmGAcCharacter* character = pgmGAcCharacter::fromActor(actor);
    // A character without character state cannot be measured.
    if (!character || !character->getCharacterState())
        return false;
    // The percent flag is passed on, so the choice between points and a percentage of the maximum
    // is made in the checker.
    return pgmConditionChecker::checkPoint(condition.point.m_value, condition.comp.m_value, condition.value,
                                           condition.percent, character);
}

// --- editor properties
namespace
{
gcoPropertyDescriptor s_commandCondition_Targeted_CharacterPointProperty0("CHARACTERPOINT\\Point", nullptr,
                                                                          gcoPropertyType::ENUM, false);
gcoPropertyDescriptor s_commandCondition_Targeted_CharacterPointProperty1("CHARACTERPOINT\\Comparator", nullptr,
                                                                          gcoPropertyType::ENUM, false);
gcoPropertyDescriptor s_commandCondition_Targeted_CharacterPointProperty2("CHARACTERPOINT\\Value", nullptr,
                                                                          gcoPropertyType::FLOAT, false);
gcoPropertyDescriptor s_commandCondition_Targeted_CharacterPointProperty3("CHARACTERPOINT\\Percent", nullptr,
                                                                          gcoPropertyType::BOOL, false);
gcoPropertyDescriptor* const s_commandCondition_Targeted_CharacterPointProperties[] = {
    &s_commandCondition_Targeted_CharacterPointProperty0, &s_commandCondition_Targeted_CharacterPointProperty1,
    &s_commandCondition_Targeted_CharacterPointProperty2, &s_commandCondition_Targeted_CharacterPointProperty3};
// Evaluated for its side effects: the comma operator runs the init calls left to right and the
// final true becomes the value. Initialisation follows definition order within a source file, so
// the descriptors above are constructed first and the table below comes after their accessors are
// set.
[[maybe_unused]] const bool s_commandCondition_Targeted_CharacterPointPropertiesReady =
    (s_commandCondition_Targeted_CharacterPointProperty0.value.init(
         &pliLibPropertyAccessor::getInt<&pliCommandCondition_Targeted_CharacterPoint::point>,
         &pliLibPropertyAccessor::setInt<&pliCommandCondition_Targeted_CharacterPoint::point>, 0, 0, 0,
         pliLibECharacterPointEnumDict),
     s_commandCondition_Targeted_CharacterPointProperty1.value.init(
         &pliLibPropertyAccessor::getInt<&pliCommandCondition_Targeted_CharacterPoint::comp>,
         &pliLibPropertyAccessor::setInt<&pliCommandCondition_Targeted_CharacterPoint::comp>, 0, 0, 0,
         pliLibEComparatorTypeEnumDict),
     s_commandCondition_Targeted_CharacterPointProperty2.value.init(
         &pliLibPropertyAccessor::getFloat<&pliCommandCondition_Targeted_CharacterPoint::value>,
         &pliLibPropertyAccessor::setFloat<&pliCommandCondition_Targeted_CharacterPoint::value>, 0, 0, 0, nullptr),
     s_commandCondition_Targeted_CharacterPointProperty3.value.init(
         &pliLibPropertyAccessor::getFlag<&pliCommandCondition_Targeted_CharacterPoint::percent>,
         &pliLibPropertyAccessor::setFlag<&pliCommandCondition_Targeted_CharacterPoint::percent>, 0, 0, 0, nullptr),
     true);
// The count must equal the length of the pointer array. A fifth property would need a descriptor,
// an array entry, an init call and a 5 here.
gcoLibPropertyTable s_commandCondition_Targeted_CharacterPointPropertyTable(
    "pliCommandCondition_Targeted_CharacterPoint", &pliCommandCondition_Targeted_CharacterPoint_Metadata::s_instance,
    s_commandCondition_Targeted_CharacterPointProperties, 4);
} // namespace
} // namespace ZendelGame
