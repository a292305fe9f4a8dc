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
bool checkKind(pliConditionCache*, const pliCommandCondition* condition, const pliConditionContext& context)
{
    return pliCommandCondition_Targeted::checkTargets(condition, context,
                                                      &pliCommandCondition_Targeted_CharacterPoint::testActor);
}

bool serializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    auto& record = *static_cast<pliCommandCondition_Targeted_CharacterPoint*>(element);
    gcoArchiveVersion version(archive, 1,
                              gliLibInstanciableElt::getSerialTypeName(
                                  archive, pliCommandCondition_Targeted_CharacterPoint::getStaticMetadata(), element));
    pliCommandCondition::serializeEnum(archive, "point", record.point.m_value, pliLibECharacterPointEnumDict);
    pliCommandCondition::serializeEnum(archive, "comp", record.comp.m_value, pliLibEComparatorTypeEnumDict);
    pliCommandCondition::serializeFloatBits(archive, "value", record.value.m_value);
    pliCommandCondition::serializeFlag(archive, "percent", record.percent);
    return true;
}

void copyKind(const gliLibInstanciableElt* sourceElement, gliLibInstanciableElt* targetElement)
{
    const auto& source = *static_cast<const pliCommandCondition_Targeted_CharacterPoint*>(sourceElement);
    auto& target = *static_cast<pliCommandCondition_Targeted_CharacterPoint*>(targetElement);
    target.point = source.point;
    target.comp = source.comp;
    target.value = source.value;
    target.percent = source.percent;
}

gliLibInstanciableEltDef s_callbacks(&copyKind, &serializeKind, nullptr, nullptr,
                                     &pliCommandCondition_Targeted_CharacterPoint::s_definition);
} // namespace

constinit pliCommandConditionDefinition pliCommandCondition_Targeted_CharacterPoint::s_definition(
    &pliCommandCondition_Targeted_CharacterPoint_Metadata::s_instance, &checkKind);

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliCommandCondition_Targeted_CharacterPoint, "targetedCharacterPoint", &s_callbacks)

bool pliCommandCondition_Targeted_CharacterPoint::testActor(const pliCommandCondition_Targeted& targeted,
                                                            const pliConditionContext& context, gcoGameObject* actor)
{
    const auto& condition = static_cast<const pliCommandCondition_Targeted_CharacterPoint&>(targeted);
    (void)context;
    pgmGAcCharacter* character = pgmGAcCharacter::fromActor(actor);
    // A character without character state cannot be measured.
    if (!character || !character->getCharacterState())
        return false;
    return pgmConditionChecker::checkPoint(condition.point.m_value, condition.comp.m_value, condition.value,
                                           condition.percent, character);
}

// --- editor properties
namespace
{
gcoPropertyDescriptor s_property0("CHARACTERPOINT\\Point", nullptr, gcoPropertyType::ENUM, false);
gcoPropertyDescriptor s_property1("CHARACTERPOINT\\Comparator", nullptr, gcoPropertyType::ENUM, false);
gcoPropertyDescriptor s_property2("CHARACTERPOINT\\Value", nullptr, gcoPropertyType::FLOAT, false);
gcoPropertyDescriptor s_property3("CHARACTERPOINT\\Percent", nullptr, gcoPropertyType::BOOL, false);
gcoPropertyDescriptor* const s_properties[] = {&s_property0, &s_property1, &s_property2, &s_property3};
[[maybe_unused]] const bool s_propertiesReady =
    (s_property0.value.init(&pliLibPropertyAccessor::getInt<&pliCommandCondition_Targeted_CharacterPoint::point>,
                            &pliLibPropertyAccessor::setInt<&pliCommandCondition_Targeted_CharacterPoint::point>, 0, 0,
                            0, pliLibECharacterPointEnumDict),
     s_property1.value.init(&pliLibPropertyAccessor::getInt<&pliCommandCondition_Targeted_CharacterPoint::comp>,
                            &pliLibPropertyAccessor::setInt<&pliCommandCondition_Targeted_CharacterPoint::comp>, 0, 0,
                            0, pliLibEComparatorTypeEnumDict),
     s_property2.value.init(&pliLibPropertyAccessor::getFloat<&pliCommandCondition_Targeted_CharacterPoint::value>,
                            &pliLibPropertyAccessor::setFloat<&pliCommandCondition_Targeted_CharacterPoint::value>, 0,
                            0, 0, nullptr),
     s_property3.value.init(&pliLibPropertyAccessor::getFlag<&pliCommandCondition_Targeted_CharacterPoint::percent>,
                            &pliLibPropertyAccessor::setFlag<&pliCommandCondition_Targeted_CharacterPoint::percent>, 0,
                            0, 0, nullptr),
     true);
gcoLibPropertyTable s_propertyTable("pliCommandCondition_Targeted_CharacterPoint",
                                    &pliCommandCondition_Targeted_CharacterPoint_Metadata::s_instance, s_properties, 4);
} // namespace
} // namespace ZendelGame
