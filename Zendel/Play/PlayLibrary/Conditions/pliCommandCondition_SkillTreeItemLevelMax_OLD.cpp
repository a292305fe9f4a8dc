/*
 * Passes when the level stored in the subject's state for a skill-tree item does not exceed a
 * limit. Unlike the SkillTreeItemLevel condition, it asks the controller for the state directly by
 * name, without a library lookup or a "_1" fallback, and compares the stored level without adding
 * one. The definition record exposes the check, the callback table exposes copying and
 * serialization, and the property table exposes the two fields to the editor.
 */
#include "Play/PlayLibrary/Conditions/pliCommandCondition_SkillTreeItemLevelMax_OLD.h"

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
bool commandCondition_SkillTreeItemLevelMax_OLDCheckKind(pliConditionCache* cache, const pliCommandCondition* element,
                                                         const pliConditionContext& context)
{
    // Valid only for elements of this kind, which the pairing of metadata and check function in
    // s_definition is there to ensure.
    const auto& condition = *static_cast<const pliCommandCondition_SkillTreeItemLevelMax_OLD*>(element);
    return pliCommandCondition::checkWithCache(cache, context, 0,
                                               [&]
                                               {
                                                   // Without a controller the result is false, so a
                                                   // subject that has no skill tree does not count as
                                                   // being under the limit.
                                                   pgmGCoSkillTreeController* controller =
                                                       pgmGCoSkillTreeController::getCachedOf(context.getSubject());
                                                   if (!controller)
                                                       return false;
                                                   // The configured name is handed over as it is, and
                                                   // only the name as configured is tried.
                                                   const pgmSkillTreeItem* state =
                                                       controller->findItemStateById(condition.idSkillTree.get());
                                                   // The limit is inclusive: with value 3, stored
                                                   // levels 2 and 3 pass and 4 fails. A missing state
                                                   // fails instead of counting as level 0. No value is
                                                   // reserved for "no limit", so -1 is compared like
                                                   // any other number.
                                                   return state && state->getLevel() <= condition.value.m_value;
                                               });
}

bool commandCondition_SkillTreeItemLevelMax_OLDSerializeKind(Zendel::zdiArchive& archive,
                                                             gliLibInstanciableElt* element)
{
    auto& record = *static_cast<pliCommandCondition_SkillTreeItemLevelMax_OLD*>(element);
    // The version object comes first and remains in scope while both fields are serialized.
    gcoArchiveVersion version(
        archive, 1,
        gliLibInstanciableElt::getSerialTypeName(
            archive, pliCommandCondition_SkillTreeItemLevelMax_OLD::getStaticMetadata(), element));
    // These names identify the fields in the archive and are separate from the member names, so
    // renaming a member does not require changing them.
    pliCommandCondition::serializeText(archive, "SkillTreeItemLevelMaxId", record.idSkillTree);
    pliCommandCondition::serializeInt(archive, "SkillTreeItemLevelMaxValue", record.value.m_value);
    return true;
}

void commandCondition_SkillTreeItemLevelMax_OLDCopyKind(const gliLibInstanciableElt* sourceElement,
                                                        gliLibInstanciableElt* targetElement)
{
    const auto& source = *static_cast<const pliCommandCondition_SkillTreeItemLevelMax_OLD*>(sourceElement);
    auto& target = *static_cast<pliCommandCondition_SkillTreeItemLevelMax_OLD*>(targetElement);
    // Only this kind's two fields are copied; a field added to the type needs its own line here.
    target.idSkillTree.assign(source.idSkillTree.get());
    target.value = source.value;
}

// The arguments are positional, with copy before serialize; two slots stay null because this kind
// passes no function for them. Taking the address of s_definition here is fine ahead of its
// definition below, since the class already declares it.
gliLibInstanciableEltDef s_commandCondition_SkillTreeItemLevelMax_OLDCallbacks(
    &commandCondition_SkillTreeItemLevelMax_OLDCopyKind, &commandCondition_SkillTreeItemLevelMax_OLDSerializeKind,
    nullptr, nullptr, &pliCommandCondition_SkillTreeItemLevelMax_OLD::s_definition);
} // namespace

// Being constinit, the record needs no run-time constructor call and does not depend on
// initialization order.
constinit pliCommandConditionDefinition pliCommandCondition_SkillTreeItemLevelMax_OLD::s_definition(
    &pliCommandCondition_SkillTreeItemLevelMax_OLD_Metadata::s_instance,
    &commandCondition_SkillTreeItemLevelMax_OLDCheckKind);

// The registered name has no _OLD suffix, unlike the C++ type and the name given to the editor
// table below. The two strings are not interchangeable.
ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliCommandCondition_SkillTreeItemLevelMax_OLD, "SkillTreeItemLevelMax",
                                  &s_commandCondition_SkillTreeItemLevelMax_OLDCallbacks)

// --- editor properties
namespace
{
gcoPropertyDescriptor
    s_commandCondition_SkillTreeItemLevelMax_OLDProperty0("SKILL_TREE_ITEM_LEVEL_MAX\\SkillTreeItemLevelMaxId", nullptr,
                                                          gcoPropertyType::TEXT, false);
gcoPropertyDescriptor
    s_commandCondition_SkillTreeItemLevelMax_OLDProperty1("SKILL_TREE_ITEM_LEVEL_MAX\\SkillTreeItemLevelMaxValue",
                                                          nullptr, gcoPropertyType::INT, false);
gcoPropertyDescriptor* const s_commandCondition_SkillTreeItemLevelMax_OLDProperties[] = {
    &s_commandCondition_SkillTreeItemLevelMax_OLDProperty0, &s_commandCondition_SkillTreeItemLevelMax_OLDProperty1};
// Evaluated once during static initialization: both init calls run from left to right for their
// effect, after the descriptors above, and the variable itself just receives true.
[[maybe_unused]] const bool s_commandCondition_SkillTreeItemLevelMax_OLDPropertiesReady =
    (s_commandCondition_SkillTreeItemLevelMax_OLDProperty0.value.init(
         &pliLibPropertyAccessor::getText<&pliCommandCondition_SkillTreeItemLevelMax_OLD::idSkillTree>,
         &pliLibPropertyAccessor::setText<&pliCommandCondition_SkillTreeItemLevelMax_OLD::idSkillTree>, 0, 0, 0,
         nullptr),
     s_commandCondition_SkillTreeItemLevelMax_OLDProperty1.value.init(
         &pliLibPropertyAccessor::getInt<&pliCommandCondition_SkillTreeItemLevelMax_OLD::value>,
         &pliLibPropertyAccessor::setInt<&pliCommandCondition_SkillTreeItemLevelMax_OLD::value>, 0, 0, 0, nullptr),
     true);
// The count of 2 must follow the length of the property array.
gcoLibPropertyTable s_commandCondition_SkillTreeItemLevelMax_OLDPropertyTable(
    "pliCommandCondition_SkillTreeItemLevelMax_OLD",
    &pliCommandCondition_SkillTreeItemLevelMax_OLD_Metadata::s_instance,
    s_commandCondition_SkillTreeItemLevelMax_OLDProperties, 2);
} // namespace
} // namespace ZendelGame
