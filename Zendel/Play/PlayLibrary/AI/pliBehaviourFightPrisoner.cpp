/*
 * Registers the prisoner's fight and carries its two attack flags through archives, copies and
 * editor properties. The serialise and copy callbacks reach the type system through the callback
 * table, while the editor reaches the same two fields through a property table of its own. The
 * property objects rely on static initialisation running from top to bottom: descriptors first,
 * then their accessors, then the table.
 */
#include "Play/PlayLibrary/AI/pliBehaviourFightPrisoner.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoLibPropertyTable.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Interfaces/zdiArchive.h"
#include "Play/PlayLibrary/AI/pliBehaviourRuntimeClass.h"
#include "Play/PlayLibrary/General/pliLibPropertyAccessor.h"

namespace ZendelGame
{
namespace
{
using PliBehaviourFightPrisonerRecord = pliBehaviourFightPrisoner;

// Any stored non-zero word reads back as true.
void serializeFlag(Zendel::zdiArchive& archive, const char* key, CommonCore::zdLibBool& field)
{
    // The archive works on a plain bool, so the field passes through a local; one function thus
    // serves both loading and saving.
    bool value = field;
    archive.serializeBool(key, value);
    field = value;
}

bool pliBehaviourFightPrisonerSerializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    auto& record = *static_cast<PliBehaviourFightPrisonerRecord*>(element);
    // The section is opened before the flags so that they fall inside it. Both belong to version
    // 1, so no check of the stored version is needed.
    gcoArchiveVersion section(archive, 1,
                              gliLibInstanciableElt::getSerialTypeName(
                                  archive, PliBehaviourFightPrisonerRecord::getStaticMetadata(), element));
    serializeFlag(archive, "canAttackPlayer", record.canAttackPlayer);
    serializeFlag(archive, "canAttackCompanion", record.canAttackCompanion);
    return true;
}

void pliBehaviourFightPrisonerCopyKind(const gliLibInstanciableElt* sourceElement, gliLibInstanciableElt* targetElement)
{
    // The casts are unchecked: both elements must already be of this type. Only the two flags are
    // copied; the fields inherited from the fight are not touched here.
    const auto& source = *static_cast<const PliBehaviourFightPrisonerRecord*>(sourceElement);
    auto& target = *static_cast<PliBehaviourFightPrisonerRecord*>(targetElement);
    target.canAttackPlayer = source.canAttackPlayer;
    target.canAttackCompanion = source.canAttackCompanion;
}

gliLibInstanciableEltDef s_pliBehaviourFightPrisonerCallbacks(&pliBehaviourFightPrisonerCopyKind,
                                                              &pliBehaviourFightPrisonerSerializeKind, nullptr, nullptr,
                                                              &PliBehaviourFightPrisonerRecord::s_runtimeClass);
} // namespace

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliBehaviourFightPrisoner, "behaviourFightPrisoner",
                                  &s_pliBehaviourFightPrisonerCallbacks)

// --- editor properties
namespace
{
gcoPropertyDescriptor s_player("FIGHTPRISONER\\canAttackPlayer", nullptr, gcoPropertyType::BOOL, false);
gcoPropertyDescriptor s_companion("FIGHTPRISONER\\canAttackCompanion", nullptr, gcoPropertyType::BOOL, false);
gcoPropertyDescriptor* const s_pliBehaviourFightPrisonerProperties[] = {&s_player, &s_companion};
using PliBehaviourFightPrisonerAccess = pliLibPropertyAccessor;
// The bool exists only to run the init calls during static initialisation; the comma operator runs
// them in order and yields true. It must stay below the descriptors and above the table.
[[maybe_unused]] const bool s_pliBehaviourFightPrisonerPropertiesReady =
    (s_player.value.init(&PliBehaviourFightPrisonerAccess::getFlag<&PliBehaviourFightPrisonerRecord::canAttackPlayer>,
                         &PliBehaviourFightPrisonerAccess::setFlag<&PliBehaviourFightPrisonerRecord::canAttackPlayer>,
                         0, 0, 0, nullptr),
     s_companion.value.init(
         &PliBehaviourFightPrisonerAccess::getFlag<&PliBehaviourFightPrisonerRecord::canAttackCompanion>,
         &PliBehaviourFightPrisonerAccess::setFlag<&PliBehaviourFightPrisonerRecord::canAttackCompanion>, 0, 0, 0,
         nullptr),
     true);
// The 2 is the length of the property array and must change with it.
gcoLibPropertyTable s_pliBehaviourFightPrisonerPropertyTable("behaviourFightPrisoner",
                                                             &pliBehaviourFightPrisoner_Metadata::s_instance,
                                                             s_pliBehaviourFightPrisonerProperties, 2);
} // namespace
} // namespace ZendelGame
