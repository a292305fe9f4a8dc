/*
 * Registers the patrol behaviour, with its archive layout, field copy, setup at creation and five
 * editor properties. One serialise function handles section versions 1 to 4 and lets the stored
 * version decide which fields are present and how enumerations are written. The setup step calls
 * addNotFightingCondition, which edits the patrol's condition set so that the walk depends on
 * whether the character itself is fighting. That method can also be called on a patrol that
 * already has conditions, and it keeps those that are not OnFight guards.
 */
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
using PliBehaviourPatrolRecord = pliBehaviourPatrol;

// The section version from which a number-form archive (below format 22)
// stores the patrol's enumerations as numbers; versions 2 and 3 always hold
// names.
constexpr uint32_t kNumberedEnumVersion = 4;

bool pliBehaviourPatrolSerializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    auto& record = *static_cast<PliBehaviourPatrolRecord*>(element);
    gcoArchiveVersion section(
        archive, 4,
        gliLibInstanciableElt::getSerialTypeName(archive, PliBehaviourPatrolRecord::getStaticMetadata(), element));
    // Version 1 holds pathName alone, version 2 adds the speed pair and version 3 the waypoint
    // pair. Version 4 adds no field and only turns byName off: 3 gives true, 4 gives false.
    const uint32_t stored = section.getStoredVersion();
    const bool byName = stored < kNumberedEnumVersion;
    pliBehaviour::serializeLibString(archive, "pathName", record.pathName);
    // For a version 1 section this block is skipped and the speed fields keep the values the
    // record had on entry.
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

void pliBehaviourPatrolCopyKind(const gliLibInstanciableElt* sourceElement, gliLibInstanciableElt* targetElement)
{
    const auto& source = *static_cast<const PliBehaviourPatrolRecord*>(sourceElement);
    auto& target = *static_cast<PliBehaviourPatrolRecord*>(targetElement);
    // All five fields are copied one by one, so a field added to the type must be added here too.
    // Conditions are not part of this copy.
    target.pathName.assign(source.pathName);
    target.speedPreset = source.speedPreset;
    target.speed = source.speed;
    target.startWaypoint = source.startWaypoint;
    target.waypointChoice = source.waypointChoice;
}

// A patrol made at run time walks only while its character is not fighting.
void pliBehaviourPatrolInitKind(gliLibInstanciableElt* element)
{
    // The true goes into the condition's isFalse, which turns "is fighting" into "is not
    // fighting".
    PliBehaviourPatrolRecord::addNotFightingCondition(static_cast<PliBehaviourPatrolRecord*>(element), true);
}

gliLibInstanciableEltDef s_pliBehaviourPatrolCallbacks(&pliBehaviourPatrolCopyKind, &pliBehaviourPatrolSerializeKind,
                                                       &pliBehaviourPatrolInitKind, nullptr,
                                                       &PliBehaviourPatrolRecord::s_runtimeClass);
} // namespace

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliBehaviourPatrol, "behaviourPatrol", &s_pliBehaviourPatrolCallbacks)

void pliBehaviourPatrol::addNotFightingCondition(pliBehaviourPatrol* patrol, bool isFalse)
{
    if (!patrol)
        return;
    // The list is brought up to date first, because the type value of the new condition is looked
    // up in it below.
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
            // Kind 0 removes the entry, and the smaller count confirms it. The next entry then
            // sits at the same i, so i stays put; in every other case i advances, which guarantees
            // that the loop ends. With OnFight, OnFight, X, two removals happen at i = 0 and X is
            // then passed over.
            const uint32_t before = set->conditions.getCount();
            if (condition && condition->isKindOf(pliCommandCondition_OnFight::getStaticMetadata()) &&
                pliCommandCondition_Set::setConditionKind(set, i, 0) && set->conditions.getCount() < before)
                continue;
            ++i;
        }
        // The range is taken only after the removals, so that it covers the set as it now stands.
        pliCommandCondition::Range range = pliCommandCondition::Range::of(set->conditions);
        // An existing condition of exactly this kind ends the work and keeps its own isFalse and
        // onSelf. This also stops a second call from adding a duplicate.
        if (pliCommandCondition::findFirstOfExactKind(range,
                                                      pliCommandCondition_Targeted_IsFighting::getStaticMetadata()))
            return;
        // One past the last entry, so the new condition is appended: with two conditions left,
        // index is 2. A newly created set uses 0.
        index = set->conditions.getCount();
    }
    else
    {
        // Without a "Set" definition no set is created, and the patrol is left as it was.
        if (pliCommandCondition::findDefinition("Set"))
            set = static_cast<pliCommandCondition_Set*>(
                gliLibInstanciableElt::create(pliCommandCondition_Set::getStaticMetadata()));
        if (!set)
            return;
        // The set is attached before it is filled, so if the step below fails the patrol keeps an
        // empty set.
        patrol->conditionSet.set(set);
    }
    bool found = false;
    const int32_t kind = pliCommandConditionDefinition::getList().getTypeValue("Targeted_IsFighting", &found);
    // The kind is used only if the lookup found it, and the entry at index is read only once
    // setConditionKind has succeeded.
    if (!found || !pliCommandCondition_Set::setConditionKind(set, index, kind))
        return;
    auto* added = static_cast<pliCommandCondition_Targeted*>(set->conditions.at(index));
    if (!added)
        return;
    // Both fields are set after creation because setConditionKind receives only the kind. With
    // onSelf true the question is put to the patrolling character, not to some other target.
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
gcoPropertyDescriptor* const s_pliBehaviourPatrolProperties[] = {&s_pathName, &s_speedPreset, &s_speed,
                                                                 &s_startWaypoint, &s_waypointChoice};
using PliBehaviourPatrolAccess = pliLibPropertyAccessor;
// The last argument is the name dictionary: the three enumeration properties need one to go with
// their integer accessors, while the text and float properties pass null. These calls must run
// after the descriptors are built and before the table below.
[[maybe_unused]] const bool s_pliBehaviourPatrolPropertiesReady =
    (s_pathName.value.init(&PliBehaviourPatrolAccess::getText<&PliBehaviourPatrolRecord::pathName>,
                           &PliBehaviourPatrolAccess::setText<&PliBehaviourPatrolRecord::pathName>, 0, 0, 0, nullptr),
     s_speedPreset.value.init(&PliBehaviourPatrolAccess::getInt<&PliBehaviourPatrolRecord::speedPreset>,
                              &PliBehaviourPatrolAccess::setInt<&PliBehaviourPatrolRecord::speedPreset>, 0, 0, 0,
                              pliLibEPathMoveSpeedEnumDict),
     s_speed.value.init(&PliBehaviourPatrolAccess::getFloat<&PliBehaviourPatrolRecord::speed>,
                        &PliBehaviourPatrolAccess::setFloat<&PliBehaviourPatrolRecord::speed>, 0, 0, 0, nullptr),
     s_startWaypoint.value.init(&PliBehaviourPatrolAccess::getInt<&PliBehaviourPatrolRecord::startWaypoint>,
                                &PliBehaviourPatrolAccess::setInt<&PliBehaviourPatrolRecord::startWaypoint>, 0, 0, 0,
                                pliLibEPatrolStartWaypointEnumDict),
     s_waypointChoice.value.init(&PliBehaviourPatrolAccess::getInt<&PliBehaviourPatrolRecord::waypointChoice>,
                                 &PliBehaviourPatrolAccess::setInt<&PliBehaviourPatrolRecord::waypointChoice>, 0, 0, 0,
                                 pliLibEPatrolWaypointChoiceEnumDict),
     true);
// The 5 must equal the number of entries in the property array above.
gcoLibPropertyTable s_pliBehaviourPatrolPropertyTable("behaviourPatrol", &pliBehaviourPatrol_Metadata::s_instance,
                                                      s_pliBehaviourPatrolProperties, 5);
} // namespace
} // namespace ZendelGame
