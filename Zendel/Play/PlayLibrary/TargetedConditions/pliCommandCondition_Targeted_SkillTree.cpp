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
bool serializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    auto& record = *static_cast<pliCommandCondition_Targeted_SkillTree*>(element);
    gcoArchiveVersion version(archive, 1,
                              gliLibInstanciableElt::getSerialTypeName(
                                  archive, pliCommandCondition_Targeted_SkillTree::getStaticMetadata(), element));
    pliCommandCondition::serializeText(archive, "idSkillTree", record.idSkillTree);
    pliCommandCondition::serializeInt(archive, "countMin", record.min.m_value);
    pliCommandCondition::serializeInt(archive, "countMax", record.max.m_value);
    return true;
}

void copyKind(const gliLibInstanciableElt* sourceElement, gliLibInstanciableElt* targetElement)
{
    const auto& source = *static_cast<const pliCommandCondition_Targeted_SkillTree*>(sourceElement);
    auto& target = *static_cast<pliCommandCondition_Targeted_SkillTree*>(targetElement);
    target.idSkillTree.assign(source.idSkillTree.get());
    target.min = source.min;
    target.max = source.max;
}

gliLibInstanciableEltDef s_callbacks(&copyKind, &serializeKind, nullptr, nullptr,
                                     &pliCommandCondition_Targeted_SkillTree::s_definition);

bool checkKind(pliConditionCache*, const pliCommandCondition* condition, const pliConditionContext& context)
{
    return pliCommandCondition_Targeted::checkTargets(condition, context,
                                                      &pliCommandCondition_Targeted_SkillTree::testActor);
}
} // namespace

constinit pliCommandConditionDefinition
    pliCommandCondition_Targeted_SkillTree::s_definition(&pliCommandCondition_Targeted_SkillTree_Metadata::s_instance,
                                                         &checkKind);

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliCommandCondition_Targeted_SkillTree, "skillTree", &s_callbacks)

// --- editor properties
namespace
{
gcoPropertyDescriptor s_property0("TARGETEDSKILLTREE\\IdSkillTree", nullptr, gcoPropertyType::TEXT, false);
gcoPropertyDescriptor s_property1("TARGETEDSKILLTREE\\SkillTreeMin", nullptr, gcoPropertyType::INT, false);
gcoPropertyDescriptor s_property2("TARGETEDSKILLTREE\\SkillTreeMax", nullptr, gcoPropertyType::INT, false);
gcoPropertyDescriptor* const s_properties[] = {&s_property0, &s_property1, &s_property2};
[[maybe_unused]] const bool s_propertiesReady =
    (s_property0.value.init(&pliLibPropertyAccessor::getText<&pliCommandCondition_Targeted_SkillTree::idSkillTree>,
                            &pliLibPropertyAccessor::setText<&pliCommandCondition_Targeted_SkillTree::idSkillTree>, 0,
                            0, 0, nullptr),
     s_property1.value.init(&pliLibPropertyAccessor::getInt<&pliCommandCondition_Targeted_SkillTree::min>,
                            &pliLibPropertyAccessor::setInt<&pliCommandCondition_Targeted_SkillTree::min>, 0, 0, 0,
                            nullptr),
     s_property2.value.init(&pliLibPropertyAccessor::getInt<&pliCommandCondition_Targeted_SkillTree::max>,
                            &pliLibPropertyAccessor::setInt<&pliCommandCondition_Targeted_SkillTree::max>, 0, 0, 0,
                            nullptr),
     true);
gcoLibPropertyTable s_propertyTable("pliCommandCondition_Targeted_SkillTree",
                                    &pliCommandCondition_Targeted_SkillTree_Metadata::s_instance, s_properties, 3);
} // namespace

bool pliCommandCondition_Targeted_SkillTree::testActor(const pliCommandCondition_Targeted& targeted,
                                                       const pliConditionContext& context, gcoGameObject* actor)
{
    (void)context;
    const auto& self = static_cast<const pliCommandCondition_Targeted_SkillTree&>(targeted);
    pgmGAcCharacter* character = pgmGAcCharacter::fromActor(actor);
    pgmGCoSkillTreeController* controller = character ? pgmGCoSkillTreeController::getFromActor(character) : nullptr;
    const pgmSkillTreeItem* state = controller ? controller->findItemStateById(self.idSkillTree.get()) : nullptr;
    if (!state)
        return false;
    const int32_t level = state->getLevel();
    return (self.min.m_value == -1 || level >= self.min.m_value) &&
           (self.max.m_value == -1 || level <= self.max.m_value);
}
} // namespace ZendelGame
