#include "Play/PlayLibrary/AI/pliBehaviourLaunchDialog.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoLibPropertyTable.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Play/PlayLibrary/AI/pliBehaviourRuntimeClass.h"
#include "Play/PlayLibrary/General/pliLibPropertyAccessor.h"

namespace ZendelGame
{
namespace
{
using Record = pliBehaviourLaunchDialog;

bool serializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    auto& record = *static_cast<Record*>(element);
    gcoArchiveVersion section(archive, 1,
                              gliLibInstanciableElt::getSerialTypeName(archive, Record::getStaticMetadata(), element));
    pliBehaviour::serializeLibString(archive, "charName", record.charName);
    pliBehaviour::serializeLibString(archive, "dialogName", record.dialogName);
    return true;
}

void copyKind(const gliLibInstanciableElt* sourceElement, gliLibInstanciableElt* targetElement)
{
    const auto& source = *static_cast<const Record*>(sourceElement);
    auto& target = *static_cast<Record*>(targetElement);
    target.charName.assign(source.charName);
    target.dialogName.assign(source.dialogName);
}

gliLibInstanciableEltDef s_callbacks(&copyKind, &serializeKind, nullptr, nullptr, &Record::s_runtimeClass);
} // namespace

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliBehaviourLaunchDialog, "behaviourLaunchDialog", &s_callbacks)

namespace
{
gcoPropertyDescriptor s_charName("BehaviourLaunchDialog\\CharName", nullptr, gcoPropertyType::TEXT, false);
gcoPropertyDescriptor s_dialogName("BehaviourLaunchDialog\\DialogName", nullptr, gcoPropertyType::TEXT, false);
gcoPropertyDescriptor* const s_properties[] = {&s_charName, &s_dialogName};
using Access = pliLibPropertyAccessor;
[[maybe_unused]] const bool s_propertiesReady =
    (s_charName.value.init(&Access::getText<&Record::charName>, &Access::setText<&Record::charName>, 0, 0, 0, nullptr),
     s_dialogName.value.init(&Access::getText<&Record::dialogName>, &Access::setText<&Record::dialogName>, 0, 0, 0,
                             nullptr),
     true);
gcoLibPropertyTable s_propertyTable("behaviourLaunchDialog", &pliBehaviourLaunchDialog_Metadata::s_instance,
                                    s_properties, 2);
} // namespace
} // namespace ZendelGame
