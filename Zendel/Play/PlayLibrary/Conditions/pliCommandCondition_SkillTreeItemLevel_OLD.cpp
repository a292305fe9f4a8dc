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
bool checkKind(pliConditionCache* cache, const pliCommandCondition* element, const pliConditionContext& context)
{
    const auto& condition = *static_cast<const pliCommandCondition_SkillTreeItemLevel_OLD*>(element);
    return pliCommandCondition::checkWithCache(cache, context, 0,
                                               [&]
                                               {
                                                   pgmGCoSkillTreeController* controller =
                                                       pgmGCoSkillTreeController::getCachedOf(context.getSubject());
                                                   if (!controller)
                                                       return false;
                                                   const pgmSkillTreeItem* state =
                                                       controller->findItemStateById(condition.idSkillTree.get());
                                                   if (!state)
                                                       return false;
                                                   const int32_t stored = state->getLevel();
                                                   const int32_t min = condition.min.m_value;
                                                   const int32_t max = condition.max.m_value;
                                                   return (min == -1 || stored >= min) && (max == -1 || stored <= max);
                                               });
}

bool serializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    auto& record = *static_cast<pliCommandCondition_SkillTreeItemLevel_OLD*>(element);
    gcoArchiveVersion version(archive, 1,
                              gliLibInstanciableElt::getSerialTypeName(
                                  archive, pliCommandCondition_SkillTreeItemLevel_OLD::getStaticMetadata(), element));
    pliCommandCondition::serializeText(archive, "SkillTreeItemLevelId", record.idSkillTree);
    pliCommandCondition::serializeInt(archive, "SkillTreeItemLevelMin", record.min.m_value);
    pliCommandCondition::serializeInt(archive, "SkillTreeItemLevelMax", record.max.m_value);
    return true;
}

void copyKind(const gliLibInstanciableElt* sourceElement, gliLibInstanciableElt* targetElement)
{
    const auto& source = *static_cast<const pliCommandCondition_SkillTreeItemLevel_OLD*>(sourceElement);
    auto& target = *static_cast<pliCommandCondition_SkillTreeItemLevel_OLD*>(targetElement);
    target.idSkillTree.assign(source.idSkillTree.get());
    target.min = source.min;
    target.max = source.max;
}

gliLibInstanciableEltDef s_callbacks(&copyKind, &serializeKind, nullptr, nullptr,
                                     &pliCommandCondition_SkillTreeItemLevel_OLD::s_definition);
} // namespace

constinit pliCommandConditionDefinition pliCommandCondition_SkillTreeItemLevel_OLD::s_definition(
    &pliCommandCondition_SkillTreeItemLevel_OLD_Metadata::s_instance, &checkKind);

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliCommandCondition_SkillTreeItemLevel_OLD, "SkillTreeItemLevel_OLD", &s_callbacks)

// --- editor properties
namespace
{
gcoPropertyDescriptor s_property0("SKILL_TREE_ITEM_LEVEL\\SkillTreeItemLevelId", nullptr, gcoPropertyType::TEXT, false);
gcoPropertyDescriptor s_property1("SKILL_TREE_ITEM_LEVEL\\SkillTreeItemLevelMin", nullptr, gcoPropertyType::INT, false);
gcoPropertyDescriptor s_property2("SKILL_TREE_ITEM_LEVEL\\SkillTreeItemLevelMax", nullptr, gcoPropertyType::INT, false);
gcoPropertyDescriptor* const s_properties[] = {&s_property0, &s_property1, &s_property2};
[[maybe_unused]] const bool s_propertiesReady =
    (s_property0.value.init(&pliLibPropertyAccessor::getText<&pliCommandCondition_SkillTreeItemLevel_OLD::idSkillTree>,
                            &pliLibPropertyAccessor::setText<&pliCommandCondition_SkillTreeItemLevel_OLD::idSkillTree>,
                            0, 0, 0, nullptr),
     s_property1.value.init(&pliLibPropertyAccessor::getInt<&pliCommandCondition_SkillTreeItemLevel_OLD::min>,
                            &pliLibPropertyAccessor::setInt<&pliCommandCondition_SkillTreeItemLevel_OLD::min>, 0, 0, 0,
                            nullptr),
     s_property2.value.init(&pliLibPropertyAccessor::getInt<&pliCommandCondition_SkillTreeItemLevel_OLD::max>,
                            &pliLibPropertyAccessor::setInt<&pliCommandCondition_SkillTreeItemLevel_OLD::max>, 0, 0, 0,
                            nullptr),
     true);
gcoLibPropertyTable s_propertyTable("pliCommandCondition_SkillTreeItemLevel_OLD",
                                    &pliCommandCondition_SkillTreeItemLevel_OLD_Metadata::s_instance, s_properties, 3);
} // namespace
} // namespace ZendelGame
