#include "Play/PlayLibrary/TargetedConditions/pliCommandCondition_Targeted_LastStanceInStack.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoLibPropertyTable.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Interfaces/zdiArchive.h"
#include "Play/PlayLibrary/Conditions/pliCommandConditionDefinition.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Play/PlayGame/Actions/pgmGCoActionController.h"
#include "Play/PlayLibrary/General/pliLibPropertyAccessor.h"

namespace ZendelGame
{
namespace
{
void serializeWord(Zendel::zdiArchive& archive, const char* key, int32_t& field)
{
    uint32_t word = static_cast<uint32_t>(field);
    if (archive.serializeUInt(key, word) && archive.isReading())
        field = static_cast<int32_t>(word);
}

bool serializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    auto& record = *static_cast<pliCommandCondition_Targeted_LastStanceInStack*>(element);
    gcoArchiveVersion version(
        archive, 3,
        gliLibInstanciableElt::getSerialTypeName(
            archive, pliCommandCondition_Targeted_LastStanceInStack::getStaticMetadata(), element));
    const bool reading = archive.isReading();
    const uint32_t stored = version.getStoredVersion();
    if (archive.getFormatVersion() < pliCommandCondition::kEnumByNameFormat && (!reading || stored >= 2))
        serializeWord(archive, "value", record.value.m_value);
    else
        pliCommandCondition::serializeEnum(archive, "value", record.value.m_value, pliLibEActionStanceEnumDict, true);
    if (reading && stored < 3)
    {
        bool dropped = false;
        archive.serializeBool("operandType", dropped);
    }
    return true;
}

void copyKind(const gliLibInstanciableElt* sourceElement, gliLibInstanciableElt* targetElement)
{
    const auto& source = *static_cast<const pliCommandCondition_Targeted_LastStanceInStack*>(sourceElement);
    auto& target = *static_cast<pliCommandCondition_Targeted_LastStanceInStack*>(targetElement);
    target.value = source.value;
}

gliLibInstanciableEltDef s_callbacks(&copyKind, &serializeKind, nullptr, nullptr,
                                     &pliCommandCondition_Targeted_LastStanceInStack::s_definition);

bool checkKind(pliConditionCache*, const pliCommandCondition* condition, const pliConditionContext& context)
{
    return pliCommandCondition_Targeted::checkTargets(condition, context,
                                                      &pliCommandCondition_Targeted_LastStanceInStack::testActor);
}
} // namespace

constinit pliCommandConditionDefinition pliCommandCondition_Targeted_LastStanceInStack::s_definition(
    &pliCommandCondition_Targeted_LastStanceInStack_Metadata::s_instance, &checkKind);

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliCommandCondition_Targeted_LastStanceInStack, "lastStanceInStack", &s_callbacks)

// --- editor properties
namespace
{
gcoPropertyDescriptor s_property0("TARGSTANCESTACK\\LastStanceInStack", nullptr, gcoPropertyType::ENUM, false);
gcoPropertyDescriptor* const s_properties[] = {&s_property0};
[[maybe_unused]] const bool s_propertiesReady =
    (s_property0.value.init(&pliLibPropertyAccessor::getInt<&pliCommandCondition_Targeted_LastStanceInStack::value>,
                            &pliLibPropertyAccessor::setInt<&pliCommandCondition_Targeted_LastStanceInStack::value>, 0,
                            0, 0, pliLibEActionStanceEnumDict),
     true);
gcoLibPropertyTable s_propertyTable("pliCommandCondition_Targeted_LastStanceInStack",
                                    &pliCommandCondition_Targeted_LastStanceInStack_Metadata::s_instance, s_properties,
                                    1);
} // namespace

bool pliCommandCondition_Targeted_LastStanceInStack::testActor(const pliCommandCondition_Targeted& targeted,
                                                               const pliConditionContext& context, gcoGameObject* actor)
{
    (void)context;
    const auto& self = static_cast<const pliCommandCondition_Targeted_LastStanceInStack&>(targeted);
    // What the actor reports: a playing animation's declared stance first, NORMAL without controller.
    return pgmGetActorStance(gcoInstanceAs<gcoGameActor>(actor)) == self.value.m_value;
}
} // namespace ZendelGame
