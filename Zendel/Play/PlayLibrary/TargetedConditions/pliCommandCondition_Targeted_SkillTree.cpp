/*
 * Tests whether a character has a given skill-tree item at a level between two optional bounds.
 * The definition record leads a check through checkTargets to testActor, which goes from actor to
 * character to skill-tree controller to the state of the item, and gives up with false at the
 * first missing link. The callbacks and the editor properties carry the item id and both bounds,
 * so the three fields have to be kept in step across serializing, copying and editing.
 */
#include "Play/PlayLibrary/TargetedConditions/pliCommandCondition_Targeted_SkillTree.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoLibPropertyTable.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Interfaces/zdiArchive.h"
#include "Play/PlayLibrary/Conditions/pliCommandConditionDefinition.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/Skills/pgmGCoSkillTreeController.h"
#include "Play/PlayGame/Skills/pgmSkillTreeItem.h"
#include "Play/PlayLibrary/General/pliLibPropertyAccessor.h"

namespace ZendelGame
{
namespace
{
bool commandCondition_Targeted_SkillTreeSerializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    auto& record = *static_cast<pliCommandCondition_Targeted_SkillTree*>(element);
    // The section is opened as version 1 and the stored number is not looked at. Adding or
    // removing a field therefore calls for a higher version and a branch for existing sections.
    gcoArchiveVersion version(archive, 1,
                              gliLibInstanciableElt::getSerialTypeName(
                                  archive, pliCommandCondition_Targeted_SkillTree::getStaticMetadata(), element));
    pliCommandCondition::serializeText(archive, "idSkillTree", record.idSkillTree);
    // The bounds are stored under countMin and countMax, not under the member names. Renaming the
    // members leaves stored data alone, while changing these keys changes the format.
    pliCommandCondition::serializeInt(archive, "countMin", record.min.m_value);
    pliCommandCondition::serializeInt(archive, "countMax", record.max.m_value);
    return true;
}

void commandCondition_Targeted_SkillTreeCopyKind(const gliLibInstanciableElt* sourceElement,
                                                 gliLibInstanciableElt* targetElement)
{
    const auto& source = *static_cast<const pliCommandCondition_Targeted_SkillTree*>(sourceElement);
    auto& target = *static_cast<pliCommandCondition_Targeted_SkillTree*>(targetElement);
    target.idSkillTree.assign(source.idSkillTree.get());
    // The bounds are copied as they are, so a -1 that leaves a bound out stays a -1 in the copy.
    target.min = source.min;
    target.max = source.max;
}

gliLibInstanciableEltDef
    s_commandCondition_Targeted_SkillTreeCallbacks(&commandCondition_Targeted_SkillTreeCopyKind,
                                                   &commandCondition_Targeted_SkillTreeSerializeKind, nullptr, nullptr,
                                                   &pliCommandCondition_Targeted_SkillTree::s_definition);

bool commandCondition_Targeted_SkillTreeCheckKind(pliConditionCache*, const pliCommandCondition* condition,
                                                  const pliConditionContext& context)
{
    // The base decides which actors are asked and what their answers add up to; testActor sees one
    // actor at a time.
    return pliCommandCondition_Targeted::checkTargets(condition, context,
                                                      &pliCommandCondition_Targeted_SkillTree::testActor);
}
} // namespace

// constinit forces the record to be initialized at compile time, so it is ready before any dynamic
// initializer of any source file runs.
constinit pliCommandConditionDefinition
    pliCommandCondition_Targeted_SkillTree::s_definition(&pliCommandCondition_Targeted_SkillTree_Metadata::s_instance,
                                                         &commandCondition_Targeted_SkillTreeCheckKind, false,
                                                         &pliCommandCondition_Targeted_SkillTree::testActor);

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliCommandCondition_Targeted_SkillTree, "skillTree",
                                  &s_commandCondition_Targeted_SkillTreeCallbacks)

// --- editor properties
namespace
{
gcoPropertyDescriptor s_commandCondition_Targeted_SkillTreeProperty0("TARGETEDSKILLTREE\\IdSkillTree", nullptr,
                                                                     gcoPropertyType::TEXT, false);
gcoPropertyDescriptor s_commandCondition_Targeted_SkillTreeProperty1("TARGETEDSKILLTREE\\SkillTreeMin", nullptr,
                                                                     gcoPropertyType::INT, false);
gcoPropertyDescriptor s_commandCondition_Targeted_SkillTreeProperty2("TARGETEDSKILLTREE\\SkillTreeMax", nullptr,
                                                                     gcoPropertyType::INT, false);
gcoPropertyDescriptor* const s_commandCondition_Targeted_SkillTreeProperties[] = {
    &s_commandCondition_Targeted_SkillTreeProperty0, &s_commandCondition_Targeted_SkillTreeProperty1,
    &s_commandCondition_Targeted_SkillTreeProperty2};
// The comma operator runs the three init calls from left to right and the whole yields true. Each
// descriptor must be paired with its own member: exchanging the accessors of properties 1 and 2
// would make the editor write the minimum into max and the other way round.
[[maybe_unused]] const bool s_commandCondition_Targeted_SkillTreePropertiesReady =
    (s_commandCondition_Targeted_SkillTreeProperty0.value.init(
         &pliLibPropertyAccessor::getText<&pliCommandCondition_Targeted_SkillTree::idSkillTree>,
         &pliLibPropertyAccessor::setText<&pliCommandCondition_Targeted_SkillTree::idSkillTree>, 0, 0, 0, nullptr),
     s_commandCondition_Targeted_SkillTreeProperty1.value.init(
         &pliLibPropertyAccessor::getInt<&pliCommandCondition_Targeted_SkillTree::min>,
         &pliLibPropertyAccessor::setInt<&pliCommandCondition_Targeted_SkillTree::min>, 0, 0, 0, nullptr),
     s_commandCondition_Targeted_SkillTreeProperty2.value.init(
         &pliLibPropertyAccessor::getInt<&pliCommandCondition_Targeted_SkillTree::max>,
         &pliLibPropertyAccessor::setInt<&pliCommandCondition_Targeted_SkillTree::max>, 0, 0, 0, nullptr),
     true);
// The count of 3 must match the array above; a larger number would describe entries past its end.
gcoLibPropertyTable
    s_commandCondition_Targeted_SkillTreePropertyTable("pliCommandCondition_Targeted_SkillTree",
                                                       &pliCommandCondition_Targeted_SkillTree_Metadata::s_instance,
                                                       s_commandCondition_Targeted_SkillTreeProperties, 3);
} // namespace

bool pliCommandCondition_Targeted_SkillTree::testActor(const pliCommandCondition_Targeted& targeted,
                                                       const pliConditionContext& context, gcoGameObject* actor)
{
    (void)context;
    const auto& self = static_cast<const pliCommandCondition_Targeted_SkillTree&>(targeted);
    pgmGAcCharacter* character = pgmGAcCharacter::fromActor(actor);
    pgmGCoSkillTreeController* controller = character ? pgmGCoSkillTreeController::getFromActor(character) : nullptr;
    // The item is looked up by its id on every test, so nothing has to be refreshed here when the
    // id is edited or the character gains the item.
    const pgmSkillTreeItem* state = controller ? controller->findItemStateById(self.idSkillTree.get()) : nullptr;
    // Having no state is a failure even with both bounds at -1. Such a condition therefore asks
    // whether the controller has a state for the item, and is not simply true.
    if (!state)
        return false;
    const int32_t level = state->getLevel();
    // Both bounds are inclusive: with min 2 and max 4, level 4 passes and level 5 fails. With min
    // 3 and max -1, any level from 3 up passes. Only -1 switches a bound off, so a max of 0 is a
    // real limit that level 1 fails. A min above max, both being real bounds, lets no level
    // through.
    return (self.min.m_value == -1 || level >= self.min.m_value) &&
           (self.max.m_value == -1 || level <= self.max.m_value);
}
} // namespace ZendelGame
