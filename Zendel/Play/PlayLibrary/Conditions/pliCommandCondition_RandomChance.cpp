#include "Play/PlayLibrary/Conditions/pliCommandCondition_RandomChance.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Game/GameCore/gcoLibPropertyTable.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Play/PlayLibrary/General/pliLibPropertyAccessor.h"
#include "Interfaces/zdiArchive.h"
#include "Play/PlayGame/Utils/pgmRandomFloat.h"
#include "Play/PlayLibrary/Conditions/pliCommandConditionDefinition.h"

namespace ZendelGame
{
namespace
{
bool checkKind(pliConditionCache* cache, const pliCommandCondition* element, const pliConditionContext& context)
{
    const auto& condition = *static_cast<const pliCommandCondition_RandomChance*>(element);
    return pliCommandCondition::checkWithCache(
        cache, context, pliCommandCondition_RandomChance::kCacheKeyMode,
        [&] { return pliCommandCondition_RandomChance::test(condition, context, cache); });
}

bool serializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    auto& record = *static_cast<pliCommandCondition_RandomChance*>(element);
    gcoArchiveVersion version(archive, 1,
                              gliLibInstanciableElt::getSerialTypeName(
                                  archive, pliCommandCondition_RandomChance::getStaticMetadata(), element));
    pliCommandCondition::serializeFloatBits(archive, "value", record.value.m_value);
    return true;
}

void copyKind(const gliLibInstanciableElt* sourceElement, gliLibInstanciableElt* targetElement)
{
    const auto& source = *static_cast<const pliCommandCondition_RandomChance*>(sourceElement);
    auto& target = *static_cast<pliCommandCondition_RandomChance*>(targetElement);
    target.value = source.value;
}

gliLibInstanciableEltDef s_callbacks(&copyKind, &serializeKind, nullptr, nullptr,
                                     &pliCommandCondition_RandomChance::s_definition);
} // namespace

constinit pliCommandConditionDefinition
    pliCommandCondition_RandomChance::s_definition(&pliCommandCondition_RandomChance_Metadata::s_instance, &checkKind);

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliCommandCondition_RandomChance, "randomChance", &s_callbacks)

bool pliCommandCondition_RandomChance::test(const pliCommandCondition_RandomChance& condition,
                                            const pliConditionContext& context, pliConditionCache* cache)
{
    if (!context.getSubject())
        return false;
    return pgmRandomFloat(0.0f, 1.0f) <= static_cast<float>(condition.value);
}

// --- editor properties
namespace
{
gcoPropertyDescriptor s_property0("RANDOMCHANCE\\RandomChanceValue", nullptr, gcoPropertyType::FLOAT, false);
gcoPropertyDescriptor* const s_properties[] = {&s_property0};
[[maybe_unused]] const bool s_propertiesReady =
    (s_property0.value.init(&pliLibPropertyAccessor::getFloat<&pliCommandCondition_RandomChance::value>,
                            &pliLibPropertyAccessor::setFloat<&pliCommandCondition_RandomChance::value>, 0, 0, 0,
                            nullptr),
     true);
gcoLibPropertyTable s_propertyTable("pliCommandCondition_RandomChance",
                                    &pliCommandCondition_RandomChance_Metadata::s_instance, s_properties, 1);
} // namespace
} // namespace ZendelGame
