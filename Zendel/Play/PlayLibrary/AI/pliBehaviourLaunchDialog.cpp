/*
 * Registers the behaviour that starts a dialogue and handles its two strings, the character's name
 * and the dialogue's name. The callback table gives the type system the functions for archives and
 * copying, and the property table gives the editor a text property for each string. Neither path
 * checks here that a name belongs to an existing character or dialogue, so a wrong name passes
 * through unnoticed at this stage.
 */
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
using PliBehaviourLaunchDialogRecord = pliBehaviourLaunchDialog;

bool pliBehaviourLaunchDialogSerializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    auto& record = *static_cast<PliBehaviourLaunchDialogRecord*>(element);
    // Opened before the strings, and kept alive as a local until the function returns, so both
    // strings are handled while the section is open.
    gcoArchiveVersion section(archive, 1,
                              gliLibInstanciableElt::getSerialTypeName(
                                  archive, PliBehaviourLaunchDialogRecord::getStaticMetadata(), element));
    // The two keys are part of the stored format: renaming one here changes what is written and
    // what is looked for on loading.
    pliBehaviour::serializeLibString(archive, "charName", record.charName);
    pliBehaviour::serializeLibString(archive, "dialogName", record.dialogName);
    return true;
}

void pliBehaviourLaunchDialogCopyKind(const gliLibInstanciableElt* sourceElement, gliLibInstanciableElt* targetElement)
{
    // Source and target must both be of this type, as the casts do not check it. Only the two
    // names are copied, not the fields of the conditional base.
    const auto& source = *static_cast<const PliBehaviourLaunchDialogRecord*>(sourceElement);
    auto& target = *static_cast<PliBehaviourLaunchDialogRecord*>(targetElement);
    target.charName.assign(source.charName);
    target.dialogName.assign(source.dialogName);
}

gliLibInstanciableEltDef s_pliBehaviourLaunchDialogCallbacks(&pliBehaviourLaunchDialogCopyKind,
                                                             &pliBehaviourLaunchDialogSerializeKind, nullptr, nullptr,
                                                             &PliBehaviourLaunchDialogRecord::s_runtimeClass);
} // namespace

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliBehaviourLaunchDialog, "behaviourLaunchDialog",
                                  &s_pliBehaviourLaunchDialogCallbacks)

namespace
{
gcoPropertyDescriptor s_charName("BehaviourLaunchDialog\\CharName", nullptr, gcoPropertyType::TEXT, false);
gcoPropertyDescriptor s_dialogName("BehaviourLaunchDialog\\DialogName", nullptr, gcoPropertyType::TEXT, false);
gcoPropertyDescriptor* const s_pliBehaviourLaunchDialogProperties[] = {&s_charName, &s_dialogName};
using PliBehaviourLaunchDialogAccess = pliLibPropertyAccessor;
// Runs once during static initialisation, after the descriptors above and before the table below,
// because objects in one source file are initialised in the order they are defined.
[[maybe_unused]] const bool s_pliBehaviourLaunchDialogPropertiesReady =
    (s_charName.value.init(&PliBehaviourLaunchDialogAccess::getText<&PliBehaviourLaunchDialogRecord::charName>,
                           &PliBehaviourLaunchDialogAccess::setText<&PliBehaviourLaunchDialogRecord::charName>, 0, 0, 0,
                           nullptr),
     s_dialogName.value.init(&PliBehaviourLaunchDialogAccess::getText<&PliBehaviourLaunchDialogRecord::dialogName>,
                             &PliBehaviourLaunchDialogAccess::setText<&PliBehaviourLaunchDialogRecord::dialogName>, 0,
                             0, 0, nullptr),
     true);
// The count of 2 must match the number of entries in the property array.
gcoLibPropertyTable s_pliBehaviourLaunchDialogPropertyTable("behaviourLaunchDialog",
                                                            &pliBehaviourLaunchDialog_Metadata::s_instance,
                                                            s_pliBehaviourLaunchDialogProperties, 2);
} // namespace
} // namespace ZendelGame
