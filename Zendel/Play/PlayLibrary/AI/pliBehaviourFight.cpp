#include "Play/PlayLibrary/AI/pliBehaviourFight.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoLibPropertyTable.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Play/PlayLibrary/AI/pliBehaviourRuntimeClass.h"
#include "Play/PlayLibrary/General/pliLibPropertyAccessor.h"

namespace ZendelGame
{
namespace
{
using Record = pliBehaviourFight;

bool serializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    auto& record = *static_cast<Record*>(element);
    gcoArchiveVersion section(archive, 2,
                              gliLibInstanciableElt::getSerialTypeName(archive, Record::getStaticMetadata(), element));
    if (section.getStoredVersion() < 2)
        return true;
    pliBehaviour::serializeEnum(archive, "changeStanceAtStop", record.changeStanceAtStop.m_value,
                                pliLibEBooleanEnumDict);
    pliBehaviour::serializeEnum(archive, "stanceAtStop", record.stanceAtStop.m_value, pliLibEActionStanceEnumDict);
    return true;
}

void copyKind(const gliLibInstanciableElt* sourceElement, gliLibInstanciableElt* targetElement)
{
    const auto& source = *static_cast<const Record*>(sourceElement);
    auto& target = *static_cast<Record*>(targetElement);
    target.changeStanceAtStop = source.changeStanceAtStop;
    target.stanceAtStop = source.stanceAtStop;
}

gliLibInstanciableEltDef s_callbacks(&copyKind, &serializeKind, nullptr, nullptr, &Record::s_runtimeClass);
} // namespace

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliBehaviourFight, "behaviourFight", &s_callbacks)

// --- editor properties (named after the enemies' fight, which uses them most)
namespace
{
gcoPropertyDescriptor s_change("FIGHTMOB\\changeStanceAtStop", nullptr, gcoPropertyType::ENUM, false);
gcoPropertyDescriptor s_stance("FIGHTMOB\\stanceAtStop", nullptr, gcoPropertyType::ENUM, false);
gcoPropertyDescriptor* const s_properties[] = {&s_change, &s_stance};
using Access = pliLibPropertyAccessor;
[[maybe_unused]] const bool s_propertiesReady =
    (s_change.value.init(&Access::getInt<&Record::changeStanceAtStop>, &Access::setInt<&Record::changeStanceAtStop>, 0,
                         0, 0, pliLibEBooleanEnumDict),
     s_stance.value.init(&Access::getInt<&Record::stanceAtStop>, &Access::setInt<&Record::stanceAtStop>, 0, 0, 0,
                         pliLibEActionStanceEnumDict),
     true);
gcoLibPropertyTable s_propertyTable("behaviourFight", &pliBehaviourFight_Metadata::s_instance, s_properties, 2);
} // namespace
} // namespace ZendelGame
