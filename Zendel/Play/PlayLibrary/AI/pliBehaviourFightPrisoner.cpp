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
using Record = pliBehaviourFightPrisoner;

// Any stored non-zero word reads back as true.
void serializeFlag(Zendel::zdiArchive& archive, const char* key, CommonCore::zdLibBool& field)
{
    bool value = field;
    archive.serializeBool(key, value);
    field = value;
}

bool serializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    auto& record = *static_cast<Record*>(element);
    gcoArchiveVersion section(archive, 1,
                              gliLibInstanciableElt::getSerialTypeName(archive, Record::getStaticMetadata(), element));
    serializeFlag(archive, "canAttackPlayer", record.canAttackPlayer);
    serializeFlag(archive, "canAttackCompanion", record.canAttackCompanion);
    return true;
}

void copyKind(const gliLibInstanciableElt* sourceElement, gliLibInstanciableElt* targetElement)
{
    const auto& source = *static_cast<const Record*>(sourceElement);
    auto& target = *static_cast<Record*>(targetElement);
    target.canAttackPlayer = source.canAttackPlayer;
    target.canAttackCompanion = source.canAttackCompanion;
}

gliLibInstanciableEltDef s_callbacks(&copyKind, &serializeKind, nullptr, nullptr, &Record::s_runtimeClass);
} // namespace

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliBehaviourFightPrisoner, "behaviourFightPrisoner", &s_callbacks)

// --- editor properties
namespace
{
gcoPropertyDescriptor s_player("FIGHTPRISONER\\canAttackPlayer", nullptr, gcoPropertyType::BOOL, false);
gcoPropertyDescriptor s_companion("FIGHTPRISONER\\canAttackCompanion", nullptr, gcoPropertyType::BOOL, false);
gcoPropertyDescriptor* const s_properties[] = {&s_player, &s_companion};
using Access = pliLibPropertyAccessor;
[[maybe_unused]] const bool s_propertiesReady =
    (s_player.value.init(&Access::getFlag<&Record::canAttackPlayer>, &Access::setFlag<&Record::canAttackPlayer>, 0, 0,
                         0, nullptr),
     s_companion.value.init(&Access::getFlag<&Record::canAttackCompanion>,
                            &Access::setFlag<&Record::canAttackCompanion>, 0, 0, 0, nullptr),
     true);
gcoLibPropertyTable s_propertyTable("behaviourFightPrisoner", &pliBehaviourFightPrisoner_Metadata::s_instance,
                                    s_properties, 2);
} // namespace
} // namespace ZendelGame
