#include "Play/PlayLibrary/Conditions/pliCommandCondition_SecondaryEffectResult.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Game/GameCore/gcoLibPropertyTable.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Play/PlayLibrary/General/pliLibPropertyAccessor.h"
#include "Interfaces/zdiArchive.h"
#include "Play/PlayGame/Effects/pgmEffect.h"
#include "Play/PlayGame/Effects/pgmEffectContext.h"
#include "Play/PlayGame/Effects/pgmEffectInstanceContext.h"
#include "Play/PlayLibrary/Conditions/pliCommandConditionDefinition.h"

namespace ZendelGame
{
namespace
{
bool checkKind(pliConditionCache* cache, const pliCommandCondition* element, const pliConditionContext& context)
{
    const auto& condition = *static_cast<const pliCommandCondition_SecondaryEffectResult*>(element);
    return pliCommandCondition::checkWithCache(
        cache, context, pliCommandCondition_SecondaryEffectResult::kCacheKeyMode,
        [&] { return pliCommandCondition_SecondaryEffectResult::test(condition, context, cache); });
}

bool serializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    auto& record = *static_cast<pliCommandCondition_SecondaryEffectResult*>(element);
    gcoArchiveVersion version(archive, 1,
                              gliLibInstanciableElt::getSerialTypeName(
                                  archive, pliCommandCondition_SecondaryEffectResult::getStaticMetadata(), element));
    pliCommandCondition::serializeEnum(archive, "value", record.value.m_value,
                                       pliLibESecondaryEffectResultTypeEnumDict);
    return true;
}

void copyKind(const gliLibInstanciableElt* sourceElement, gliLibInstanciableElt* targetElement)
{
    const auto& source = *static_cast<const pliCommandCondition_SecondaryEffectResult*>(sourceElement);
    auto& target = *static_cast<pliCommandCondition_SecondaryEffectResult*>(targetElement);
    target.value = source.value;
}

gliLibInstanciableEltDef s_callbacks(&copyKind, &serializeKind, nullptr, nullptr,
                                     &pliCommandCondition_SecondaryEffectResult::s_definition);
} // namespace

constinit pliCommandConditionDefinition pliCommandCondition_SecondaryEffectResult::s_definition(
    &pliCommandCondition_SecondaryEffectResult_Metadata::s_instance, &checkKind);

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliCommandCondition_SecondaryEffectResult, "secondaryEffectResult", &s_callbacks)

bool pliCommandCondition_SecondaryEffectResult::test(const pliCommandCondition_SecondaryEffectResult& condition,
                                                     const pliConditionContext& context, pliConditionCache* cache)
{
    if (!context.getSubject())
        return false;
    pgmEffect* effect = pgmEffectContext::findEffect(context);
    if (!effect || !effect->getContext())
        return false;
    const pgmAttackResult& result = effect->getContext()->getAttackResult();
    switch (condition.value.m_value)
    {
    case pliLibESecondaryEffectResultType_TARGET_RESISTED:
        return result.targetResisted != 0;
    case pliLibESecondaryEffectResultType_IS_CRITIC:
        return result.critical != 0;
    case pliLibESecondaryEffectResultType_IS_EVADEABSORB:
        return result.evadeAbsorbed != 0;
    case pliLibESecondaryEffectResultType_IS_SHIELDABSORB:
        return result.shieldAbsorbed != 0;
    case pliLibESecondaryEffectResultType_IS_SHIELDABSORB_CRITIC:
        return result.fullyShieldAbsorbed != 0;
    default:
        return false;
    }
}

// --- editor properties
namespace
{
gcoPropertyDescriptor s_property0("SECONDARYEFFECTRESULT\\SecondaryValue", nullptr, gcoPropertyType::ENUM, false);
gcoPropertyDescriptor* const s_properties[] = {&s_property0};
[[maybe_unused]] const bool s_propertiesReady =
    (s_property0.value.init(&pliLibPropertyAccessor::getInt<&pliCommandCondition_SecondaryEffectResult::value>,
                            &pliLibPropertyAccessor::setInt<&pliCommandCondition_SecondaryEffectResult::value>, 0, 0, 0,
                            pliLibESecondaryEffectResultTypeEnumDict),
     true);
gcoLibPropertyTable s_propertyTable("pliCommandCondition_SecondaryEffectResult",
                                    &pliCommandCondition_SecondaryEffectResult_Metadata::s_instance, s_properties, 1);
} // namespace
} // namespace ZendelGame
