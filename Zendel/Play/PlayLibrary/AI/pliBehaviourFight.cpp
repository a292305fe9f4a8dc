/*
 * Copies, stores and shows in the editor the two settings that govern a fighter's stance when the
 * fight stops. Both are enumeration values held in the record, so the callbacks assign and
 * serialize them directly and nothing has to be created or released. The same name dictionaries
 * serve the archive and the editor properties.
 */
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
using PliBehaviourFightRecord = pliBehaviourFight;

bool pliBehaviourFightSerializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    auto& record = *static_cast<PliBehaviourFightRecord*>(element);
    gcoArchiveVersion section(
        archive, 2,
        gliLibInstanciableElt::getSerialTypeName(archive, PliBehaviourFightRecord::getStaticMetadata(), element));
    // A version 1 section has neither setting, so the record keeps the values it came with.
    // Version 2 reads both.
    if (section.getStoredVersion() < 2)
        return true;
    // This yes-or-no setting is an enumeration, not a flag, so it goes through serializeEnum: by
    // name from archive format 22 on, as a 32-bit number before that. Renaming a dictionary entry
    // therefore affects stored data.
    pliBehaviour::serializeEnum(archive, "changeStanceAtStop", record.changeStanceAtStop.m_value,
                                pliLibEBooleanEnumDict);
    pliBehaviour::serializeEnum(archive, "stanceAtStop", record.stanceAtStop.m_value, pliLibEActionStanceEnumDict);
    return true;
}

void pliBehaviourFightCopyKind(const gliLibInstanciableElt* sourceElement, gliLibInstanciableElt* targetElement)
{
    const auto& source = *static_cast<const PliBehaviourFightRecord*>(sourceElement);
    auto& target = *static_cast<PliBehaviourFightRecord*>(targetElement);
    target.changeStanceAtStop = source.changeStanceAtStop;
    target.stanceAtStop = source.stanceAtStop;
}

gliLibInstanciableEltDef s_pliBehaviourFightCallbacks(&pliBehaviourFightCopyKind, &pliBehaviourFightSerializeKind,
                                                      nullptr, nullptr, &PliBehaviourFightRecord::s_runtimeClass);
} // namespace

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliBehaviourFight, "behaviourFight", &s_pliBehaviourFightCallbacks)

// --- editor properties (named after the enemies' fight, which uses them most)
namespace
{
gcoPropertyDescriptor s_change("FIGHTMOB\\changeStanceAtStop", nullptr, gcoPropertyType::ENUM, false);
gcoPropertyDescriptor s_stance("FIGHTMOB\\stanceAtStop", nullptr, gcoPropertyType::ENUM, false);
gcoPropertyDescriptor* const s_pliBehaviourFightProperties[] = {&s_change, &s_stance};
using PliBehaviourFightAccess = pliLibPropertyAccessor;
// Each descriptor needs the dictionary of its own enumeration, the one used in the serializer.
// Both fields go through the same integer accessors, so swapped dictionaries would still compile.
[[maybe_unused]] const bool s_pliBehaviourFightPropertiesReady =
    (s_change.value.init(&PliBehaviourFightAccess::getInt<&PliBehaviourFightRecord::changeStanceAtStop>,
                         &PliBehaviourFightAccess::setInt<&PliBehaviourFightRecord::changeStanceAtStop>, 0, 0, 0,
                         pliLibEBooleanEnumDict),
     s_stance.value.init(&PliBehaviourFightAccess::getInt<&PliBehaviourFightRecord::stanceAtStop>,
                         &PliBehaviourFightAccess::setInt<&PliBehaviourFightRecord::stanceAtStop>, 0, 0, 0,
                         pliLibEActionStanceEnumDict),
     true);
// The count 2 must match the property array above.
gcoLibPropertyTable s_pliBehaviourFightPropertyTable("behaviourFight", &pliBehaviourFight_Metadata::s_instance,
                                                     s_pliBehaviourFightProperties, 2);
} // namespace
} // namespace ZendelGame
