/*
 * Tells whether the subject's state for a named skill-tree item is unlocked. The check goes from
 * the context's subject to its skill-tree controller and then to the state found by name, and lets
 * the state itself answer, so no level is compared here. The name is the only field, and the
 * serialize, copy and editor parts each handle just that one.
 */
#include "Play/PlayLibrary/Conditions/pliCommandCondition_SkillTreeItemUnlocked.h"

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
bool commandCondition_SkillTreeItemUnlockedCheckKind(pliConditionCache* cache, const pliCommandCondition* element,
                                                     const pliConditionContext& context)
{
    // The cast relies on s_definition, which ties this function to the metadata of this kind;
    // nothing is verified at run time.
    const auto& condition = *static_cast<const pliCommandCondition_SkillTreeItemUnlocked*>(element);
    // Evaluation goes through the shared cache frame, so the lambda should depend only on the
    // condition and the context.
    return pliCommandCondition::checkWithCache(cache, context, 0,
                                               [&]
                                               {
                                                   pgmGCoSkillTreeController* controller =
                                                       pgmGCoSkillTreeController::getCachedOf(context.getSubject());
                                                   // No controller means not unlocked, so the condition
                                                   // is false and not an error.
                                                   if (!controller)
                                                       return false;
                                                   const pgmSkillTreeItem* state =
                                                       controller->findItemStateById(condition.idSkillTree.get());
                                                   // The null test comes first because the controller
                                                   // may have no state for the name. An item without a
                                                   // state and one that is still locked both give
                                                   // false, so the caller cannot tell them apart.
                                                   return state && state->isUnlocked();
                                               });
}

bool commandCondition_SkillTreeItemUnlockedSerializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    auto& record = *static_cast<pliCommandCondition_SkillTreeItemUnlocked*>(element);
    // Must precede the field below; it stays in scope until the function returns.
    gcoArchiveVersion version(archive, 1,
                              gliLibInstanciableElt::getSerialTypeName(
                                  archive, pliCommandCondition_SkillTreeItemUnlocked::getStaticMetadata(), element));
    pliCommandCondition::serializeText(archive, "SkillTreeItemId", record.idSkillTree);
    // The result is a constant and does not reflect how the field call above went.
    return true;
}

void commandCondition_SkillTreeItemUnlockedCopyKind(const gliLibInstanciableElt* sourceElement,
                                                    gliLibInstanciableElt* targetElement)
{
    const auto& source = *static_cast<const pliCommandCondition_SkillTreeItemUnlocked*>(sourceElement);
    auto& target = *static_cast<pliCommandCondition_SkillTreeItemUnlocked*>(targetElement);
    // Replaces the target's name with the source's text; this is the only data the kind adds.
    target.idSkillTree.assign(source.idSkillTree.get());
}

// Positional list of copy, serialize, two unused slots and the definition record.
gliLibInstanciableEltDef s_commandCondition_SkillTreeItemUnlockedCallbacks(
    &commandCondition_SkillTreeItemUnlockedCopyKind, &commandCondition_SkillTreeItemUnlockedSerializeKind, nullptr,
    nullptr, &pliCommandCondition_SkillTreeItemUnlocked::s_definition);
} // namespace

// Pairs the type's metadata with its check function, which is what justifies the downcast made
// there; constinit has the record ready before dynamic initialization.
constinit pliCommandConditionDefinition pliCommandCondition_SkillTreeItemUnlocked::s_definition(
    &pliCommandCondition_SkillTreeItemUnlocked_Metadata::s_instance, &commandCondition_SkillTreeItemUnlockedCheckKind);

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliCommandCondition_SkillTreeItemUnlocked, "SkillTreeItemUnlocked",
                                  &s_commandCondition_SkillTreeItemUnlockedCallbacks)

// --- editor properties
namespace
{
// The label shares its SKILL_TREE_ITEM_LEVEL prefix with the level conditions; only the part after
// the backslash is specific to this one.
gcoPropertyDescriptor s_commandCondition_SkillTreeItemUnlockedProperty0("SKILL_TREE_ITEM_LEVEL\\SkillTreeItemId",
                                                                        nullptr, gcoPropertyType::TEXT, false);
gcoPropertyDescriptor* const s_commandCondition_SkillTreeItemUnlockedProperties[] = {
    &s_commandCondition_SkillTreeItemUnlockedProperty0};
// Exists for the init call, which connects the descriptor to the getter and setter of idSkillTree;
// the value true itself carries no information.
[[maybe_unused]] const bool s_commandCondition_SkillTreeItemUnlockedPropertiesReady =
    (s_commandCondition_SkillTreeItemUnlockedProperty0.value.init(
         &pliLibPropertyAccessor::getText<&pliCommandCondition_SkillTreeItemUnlocked::idSkillTree>,
         &pliLibPropertyAccessor::setText<&pliCommandCondition_SkillTreeItemUnlocked::idSkillTree>, 0, 0, 0, nullptr),
     true);
// The final 1 is the number of entries in the array and must be raised when a property is added.
gcoLibPropertyTable s_commandCondition_SkillTreeItemUnlockedPropertyTable(
    "pliCommandCondition_SkillTreeItemUnlocked", &pliCommandCondition_SkillTreeItemUnlocked_Metadata::s_instance,
    s_commandCondition_SkillTreeItemUnlockedProperties, 1);
} // namespace
} // namespace ZendelGame
