#include "Play/PlayLibrary/Conditions/pliCommandCondition_PlayerLevelMin.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoLibPropertyTable.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Interfaces/zdiArchive.h"
#include "Play/PlayLibrary/Conditions/pliCommandConditionDefinition.h"
#include "Play/PlayLibrary/General/pliLibPropertyAccessor.h"

namespace ZendelGame
{
namespace
{
bool checkKind(pliConditionCache* cache, const pliCommandCondition*, const pliConditionContext& context)
{
    return pliCommandCondition::checkWithCache(cache, context, 0, [] { return true; });
}

bool serializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    auto& record = *static_cast<pliCommandCondition_PlayerLevelMin*>(element);
    gcoArchiveVersion version(archive, 1,
                              gliLibInstanciableElt::getSerialTypeName(
                                  archive, pliCommandCondition_PlayerLevelMin::getStaticMetadata(), element));
    pliCommandCondition::serializeInt(archive, "PlayerLevelMinValue", record.value.m_value);
    return true;
}

void copyKind(const gliLibInstanciableElt* sourceElement, gliLibInstanciableElt* targetElement)
{
    const auto& source = *static_cast<const pliCommandCondition_PlayerLevelMin*>(sourceElement);
    auto& target = *static_cast<pliCommandCondition_PlayerLevelMin*>(targetElement);
    target.value = source.value;
}

gliLibInstanciableEltDef s_callbacks(&copyKind, &serializeKind, nullptr, nullptr,
                                     &pliCommandCondition_PlayerLevelMin::s_definition);
} // namespace

constinit pliCommandConditionDefinition
    pliCommandCondition_PlayerLevelMin::s_definition(&pliCommandCondition_PlayerLevelMin_Metadata::s_instance,
                                                     &checkKind);

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliCommandCondition_PlayerLevelMin, "PlayerLevelMin", &s_callbacks)

// --- editor properties
namespace
{
gcoPropertyDescriptor s_property0("PLAYER_LEVEL_MIN\\PlayerLevelMinValue", nullptr, gcoPropertyType::INT, false);
gcoPropertyDescriptor* const s_properties[] = {&s_property0};
[[maybe_unused]] const bool s_propertiesReady =
    (s_property0.value.init(&pliLibPropertyAccessor::getInt<&pliCommandCondition_PlayerLevelMin::value>,
                            &pliLibPropertyAccessor::setInt<&pliCommandCondition_PlayerLevelMin::value>, 0, 0, 0,
                            nullptr),
     true);
gcoLibPropertyTable s_propertyTable("pliCommandCondition_PlayerLevelMin",
                                    &pliCommandCondition_PlayerLevelMin_Metadata::s_instance, s_properties, 1);
} // namespace
} // namespace ZendelGame
