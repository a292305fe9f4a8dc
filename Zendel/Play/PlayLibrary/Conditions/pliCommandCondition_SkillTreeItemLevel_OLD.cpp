/*
 * Passes when the level stored in the subject's state for a skill-tree item lies between two
 * optional bounds. The check finds the state by name through the subject's controller and compares
 * its level as stored, whereas the SkillTreeItemLevel condition adds one to the level it obtains.
 * Serialization, copying and the editor table work on the same three fields, and the definition
 * and callback records connect these functions to the type.
 */
#include "Play/PlayLibrary/Conditions/pliCommandCondition_SkillTreeItemLevel_OLD.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Game/GameCore/gcoLibPropertyTable.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Interfaces/zdiArchive.h"
#include "Play/PlayLibrary/Conditions/pliCommandConditionDefinition.h"
#include "Play/PlayGame/Skills/pgmGCoSkillTreeController.h"
#include "Play/PlayGame/Skills/pgmSkillTreeItem.h"
#include "Play/PlayLibrary/General/pliLibPropertyAccessor.h"

namespace ZendelGame
{
namespace
{
bool commandCondition_SkillTreeItemLevel_OLDCheckKind(pliConditionCache* cache, const pliCommandCondition* element,
                                                      const pliConditionContext& context)
{
    // Unchecked downcast; the element must be of the kind whose metadata stands beside this
    // function in s_definition.
    const auto& condition = *static_cast<const pliCommandCondition_SkillTreeItemLevel_OLD*>(element);
    // The lambda refers to condition and context by reference, so it can only be run during this
    // call. The 0 is the same cache-key mode that the SkillName condition names kCacheKeyMode.
    return pliCommandCondition::checkWithCache(cache, context, 0,
                                               [&]
                                               {
                                                   // A subject without a controller fails the condition
                                                   // even when both bounds are unset.
                                                   pgmGCoSkillTreeController* controller =
                                                       pgmGCoSkillTreeController::getCachedOf(context.getSubject());
                                                   if (!controller)
                                                       return false;
                                                   const pgmSkillTreeItem* state =
                                                       controller->findItemStateById(condition.idSkillTree.get());
                                                   // The same holds for an item the controller has no
                                                   // state for: it is not treated as level 0.
                                                   if (!state)
                                                       return false;
                                                   const int32_t stored = state->getLevel();
                                                   const int32_t min = condition.min.m_value;
                                                   const int32_t max = condition.max.m_value;
                                                   // Each bound is inclusive and is skipped when it is
                                                   // -1. A stored level of 3 passes for min 2 and max
                                                   // -1, and fails for min 4 or for max 2. With both at
                                                   // -1, having a state is enough. A bound of 0 is a
                                                   // real limit, and a min above max, such as 5 and 3,
                                                   // can never pass.
                                                   return (min == -1 || stored >= min) && (max == -1 || stored <= max);
                                               });
}

bool commandCondition_SkillTreeItemLevel_OLDSerializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    auto& record = *static_cast<pliCommandCondition_SkillTreeItemLevel_OLD*>(element);
    // Built ahead of the fields with version number 1 and the type name under which the element is
    // serialized.
    gcoArchiveVersion version(archive, 1,
                              gliLibInstanciableElt::getSerialTypeName(
                                  archive, pliCommandCondition_SkillTreeItemLevel_OLD::getStaticMetadata(), element));
    // The three names used here also occur in the SkillTreeItemLevel condition, where the level is
    // counted differently. What tells the two kinds apart is therefore the type name, not the
    // field names.
    pliCommandCondition::serializeText(archive, "SkillTreeItemLevelId", record.idSkillTree);
    pliCommandCondition::serializeInt(archive, "SkillTreeItemLevelMin", record.min.m_value);
    pliCommandCondition::serializeInt(archive, "SkillTreeItemLevelMax", record.max.m_value);
    return true;
}

void commandCondition_SkillTreeItemLevel_OLDCopyKind(const gliLibInstanciableElt* sourceElement,
                                                     gliLibInstanciableElt* targetElement)
{
    const auto& source = *static_cast<const pliCommandCondition_SkillTreeItemLevel_OLD*>(sourceElement);
    auto& target = *static_cast<pliCommandCondition_SkillTreeItemLevel_OLD*>(targetElement);
    // The text is assigned through the target's own string, and the two bounds are copied as
    // wrappers, so an unset bound stays -1 in the copy.
    target.idSkillTree.assign(source.idSkillTree.get());
    target.min = source.min;
    target.max = source.max;
}

// Copy comes before serialize in this positional list, and the last argument links the type to its
// definition record.
gliLibInstanciableEltDef s_commandCondition_SkillTreeItemLevel_OLDCallbacks(
    &commandCondition_SkillTreeItemLevel_OLDCopyKind, &commandCondition_SkillTreeItemLevel_OLDSerializeKind, nullptr,
    nullptr, &pliCommandCondition_SkillTreeItemLevel_OLD::s_definition);
} // namespace

// Constant-initialized, so static initializers elsewhere can use the record before this file's own
// dynamic initialization has run.
constinit pliCommandConditionDefinition pliCommandCondition_SkillTreeItemLevel_OLD::s_definition(
    &pliCommandCondition_SkillTreeItemLevel_OLD_Metadata::s_instance,
    &commandCondition_SkillTreeItemLevel_OLDCheckKind);

// This string is the registered type name and keeps the _OLD suffix, which separates it from
// "skillTreeItemLevel".
ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliCommandCondition_SkillTreeItemLevel_OLD, "SkillTreeItemLevel_OLD",
                                  &s_commandCondition_SkillTreeItemLevel_OLDCallbacks)

// --- editor properties
namespace
{
gcoPropertyDescriptor s_commandCondition_SkillTreeItemLevel_OLDProperty0("SKILL_TREE_ITEM_LEVEL\\SkillTreeItemLevelId",
                                                                         nullptr, gcoPropertyType::TEXT, false);
gcoPropertyDescriptor s_commandCondition_SkillTreeItemLevel_OLDProperty1("SKILL_TREE_ITEM_LEVEL\\SkillTreeItemLevelMin",
                                                                         nullptr, gcoPropertyType::INT, false);
gcoPropertyDescriptor s_commandCondition_SkillTreeItemLevel_OLDProperty2("SKILL_TREE_ITEM_LEVEL\\SkillTreeItemLevelMax",
                                                                         nullptr, gcoPropertyType::INT, false);
// Entries follow the order id, min, max; the descriptors are held by address, so they need static
// lifetime.
gcoPropertyDescriptor* const s_commandCondition_SkillTreeItemLevel_OLDProperties[] = {
    &s_commandCondition_SkillTreeItemLevel_OLDProperty0, &s_commandCondition_SkillTreeItemLevel_OLDProperty1,
    &s_commandCondition_SkillTreeItemLevel_OLDProperty2};
// The commas force the three init calls to run in sequence before the variable becomes true. The
// accessors are chosen by field type: text for the name, integer for the bounds.
[[maybe_unused]] const bool s_commandCondition_SkillTreeItemLevel_OLDPropertiesReady =
    (s_commandCondition_SkillTreeItemLevel_OLDProperty0.value.init(
         &pliLibPropertyAccessor::getText<&pliCommandCondition_SkillTreeItemLevel_OLD::idSkillTree>,
         &pliLibPropertyAccessor::setText<&pliCommandCondition_SkillTreeItemLevel_OLD::idSkillTree>, 0, 0, 0, nullptr),
     s_commandCondition_SkillTreeItemLevel_OLDProperty1.value.init(
         &pliLibPropertyAccessor::getInt<&pliCommandCondition_SkillTreeItemLevel_OLD::min>,
         &pliLibPropertyAccessor::setInt<&pliCommandCondition_SkillTreeItemLevel_OLD::min>, 0, 0, 0, nullptr),
     s_commandCondition_SkillTreeItemLevel_OLDProperty2.value.init(
         &pliLibPropertyAccessor::getInt<&pliCommandCondition_SkillTreeItemLevel_OLD::max>,
         &pliLibPropertyAccessor::setInt<&pliCommandCondition_SkillTreeItemLevel_OLD::max>, 0, 0, 0, nullptr),
     true);
// The count of 3 has to match the array above.
gcoLibPropertyTable s_commandCondition_SkillTreeItemLevel_OLDPropertyTable(
    "pliCommandCondition_SkillTreeItemLevel_OLD", &pliCommandCondition_SkillTreeItemLevel_OLD_Metadata::s_instance,
    s_commandCondition_SkillTreeItemLevel_OLDProperties, 3);
} // namespace
} // namespace ZendelGame
