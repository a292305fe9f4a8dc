#include "Play/PlayLibrary/AI/pliBehaviourPatrol.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoLibPropertyTable.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Interfaces/zdiArchive.h"
#include "Play/PlayLibrary/AI/pliBehaviourRuntimeClass.h"
#include "Play/PlayLibrary/Conditions/pliCommandConditionDefinition.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition_OnFight.h"
#include "Play/PlayLibrary/TargetedConditions/pliCommandCondition_Targeted_IsFighting.h"
#include "Play/PlayLibrary/General/pliLibPropertyAccessor.h"

namespace ZendelGame
{
namespace
{
using Record = pliBehaviourPatrol;

// The section version from which a number-form archive (below format 22)
// stores the patrol's enumerations as numbers; versions 2 and 3 always hold
// names.
constexpr uint32_t kNumberedEnumVersion = 4;

bool serializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    auto& record = *static_cast<Record*>(element);
    gcoArchiveVersion section(archive, 4,
                              gliLibInstanciableElt::getSerialTypeName(archive, Record::getStaticMetadata(), element));
    const uint32_t stored = section.getStoredVersion();
    const bool byName = stored < kNumberedEnumVersion;
    pliBehaviour::serializeLibString(archive, "pathName", record.pathName);
    if (stored >= 2)
    {
        pliBehaviour::serializeEnum(archive, "speedPreset", record.speedPreset.m_value, pliLibEPathMoveSpeedEnumDict,
                                    byName);
        pliBehaviour::serializeWord(archive, "speed", record.speed);
    }
    if (stored >= 3)
    {
        pliBehaviour::serializeEnum(archive, "startWaypoint", record.startWaypoint.m_value,
                                    pliLibEPatrolStartWaypointEnumDict, byName);
        pliBehaviour::serializeEnum(archive, "waypointChoice", record.waypointChoice.m_value,
                                    pliLibEPatrolWaypointChoiceEnumDict, byName);
    }
    return true;
}

void copyKind(const gliLibInstanciableElt* sourceElement, gliLibInstanciableElt* targetElement)
{
    const auto& source = *static_cast<const Record*>(sourceElement);
    auto& target = *static_cast<Record*>(targetElement);
    target.pathName.assign(source.pathName);
    target.speedPreset = source.speedPreset;
    target.speed = source.speed;
    target.startWaypoint = source.startWaypoint;
    target.waypointChoice = source.waypointChoice;
}

// A patrol made at run time walks only while its character is not fighting.
void initKind(gliLibInstanciableElt* element) { Record::addNotFightingCondition(static_cast<Record*>(element), true); }

gliLibInstanciableEltDef s_callbacks(&copyKind, &serializeKind, &initKind, nullptr, &Record::s_runtimeClass);
} // namespace

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliBehaviourPatrol, "behaviourPatrol", &s_callbacks)

void pliBehaviourPatrol::addNotFightingCondition(pliBehaviourPatrol* patrol, bool isFalse)
{
    if (!patrol)
        return;
    pliCommandConditionDefinition::getList().refresh(false);
    pliCommandCondition_Set* set = patrol->conditionSet.get();
    uint32_t index = 0;
    if (set)
    {
        // Whether the character fights is asked of the character itself, not
        // of the fight manager: every OnFight guard goes.
        for (uint32_t i = 0; i < set->conditions.getCount();)
        {
            const pliCommandCondition* condition = set->conditions.at(i);
            const uint32_t before = set->conditions.getCount();
            if (condition && condition->isKindOf(pliCommandCondition_OnFight::getStaticMetadata()) &&
                pliCommandCondition_Set::setConditionKind(set, i, 0) && set->conditions.getCount() < before)
                continue;
            ++i;
        }
        pliCommandCondition::Range range = pliCommandCondition::Range::of(set->conditions);
        if (pliCommandCondition::findFirstOfExactKind(range,
                                                      pliCommandCondition_Targeted_IsFighting::getStaticMetadata()))
            return;
        index = set->conditions.getCount();
    }
    else
    {
        if (pliCommandCondition::findDefinition("Set"))
            set = static_cast<pliCommandCondition_Set*>(
                gliLibInstanciableElt::create(pliCommandCondition_Set::getStaticMetadata()));
        if (!set)
            return;
        patrol->conditionSet.set(set);
    }
    bool found = false;
    const int32_t kind = pliCommandConditionDefinition::getList().getTypeValue("Targeted_IsFighting", &found);
    if (!found || !pliCommandCondition_Set::setConditionKind(set, index, kind))
        return;
    auto* added = static_cast<pliCommandCondition_Targeted*>(set->conditions.at(index));
    if (!added)
        return;
    added->isFalse = isFalse;
    added->onSelf = true;
}

// --- editor properties
namespace
{
gcoPropertyDescriptor s_pathName("BEHAVIOURPATROL\\PathName", nullptr, gcoPropertyType::TEXT, false);
gcoPropertyDescriptor s_speedPreset("BEHAVIOURPATROL\\SpeedPreset", nullptr, gcoPropertyType::ENUM, false);
gcoPropertyDescriptor s_speed("BEHAVIOURPATROL\\Speed", nullptr, gcoPropertyType::FLOAT, false);
gcoPropertyDescriptor s_startWaypoint("BEHAVIOURPATROL\\StartWaypoint", nullptr, gcoPropertyType::ENUM, false);
gcoPropertyDescriptor s_waypointChoice("BEHAVIOURPATROL\\WaypointChoice", nullptr, gcoPropertyType::ENUM, false);
gcoPropertyDescriptor* const s_properties[] = {&s_pathName, &s_speedPreset, &s_speed, &s_startWaypoint,
                                               &s_waypointChoice};
using Access = pliLibPropertyAccessor;
[[maybe_unused]] const bool s_propertiesReady =
    (s_pathName.value.init(&Access::getText<&Record::pathName>, &Access::setText<&Record::pathName>, 0, 0, 0, nullptr),
     s_speedPreset.value.init(&Access::getInt<&Record::speedPreset>, &Access::setInt<&Record::speedPreset>, 0, 0, 0,
                              pliLibEPathMoveSpeedEnumDict),
     s_speed.value.init(&Access::getFloat<&Record::speed>, &Access::setFloat<&Record::speed>, 0, 0, 0, nullptr),
     s_startWaypoint.value.init(&Access::getInt<&Record::startWaypoint>, &Access::setInt<&Record::startWaypoint>, 0, 0,
                                0, pliLibEPatrolStartWaypointEnumDict),
     s_waypointChoice.value.init(&Access::getInt<&Record::waypointChoice>, &Access::setInt<&Record::waypointChoice>, 0,
                                 0, 0, pliLibEPatrolWaypointChoiceEnumDict),
     true);
gcoLibPropertyTable s_propertyTable("behaviourPatrol", &pliBehaviourPatrol_Metadata::s_instance, s_properties, 5);
} // namespace
} // namespace ZendelGame
