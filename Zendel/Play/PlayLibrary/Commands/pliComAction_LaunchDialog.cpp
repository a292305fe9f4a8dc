/*
 * Starts a dialogue from a command list, or queues it when the list is itself run by a dialogue.
 * The record names the dialogue by group and name and adds three options, which the serializer
 * reads according to the stored version. When the command runs, execute looks at the subject
 * first: a dialogue player gets the dialogue as its pending one, and otherwise the cinematic
 * manager, if there is one, is asked to play it. Both routes pass on the same five values and both
 * report success.
 */
#include "Play/PlayLibrary/Commands/pliComAction_LaunchDialog.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoLibPropertyTable.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Interfaces/zdiArchive.h"
#include "Play/PlayLibrary/Commands/pliCommandActionLibItemDefinition.h"
#include "Play/PlayLibrary/Commands/pliCommandContext.h"
#include "Play/PlayCinematic/pciCinematicManager.h"
#include "Play/PlayCinematic/pciGacDialogPlayer.h"
#include "Play/PlayLibrary/General/pliLibPropertyAccessor.h"

namespace ZendelGame
{
namespace
{
// The stored form grows by version: the two names from version 1, IsLeftOnFight from 2,
// MaxDistance from 3 and AllowChangeOrientation from 4. New fields go at the end behind a guard
// with the next number, so that older data still lines up with the reads.
bool comAction_LaunchDialogSerializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    auto& record = *static_cast<pliComAction_LaunchDialog*>(element);
    gcoArchiveVersion version(
        archive, 4,
        gliLibInstanciableElt::getSerialTypeName(archive, pliComAction_LaunchDialog::getStaticMetadata(), element));
    const bool reading = archive.isReading();
    const uint32_t stored = version.getStoredVersion();
    // The group is archived as DialogGroup but held in charName and shown to the editor as
    // CharName.
    pliCommandActionLibItem::serializeText(archive, "DialogGroup", record.charName);
    pliCommandActionLibItem::serializeText(archive, "DialogName", record.dialogName);
    // Reading a version 2 record passes this test, as 2 >= 2, but fails the next two, as 2 is
    // below 3 and 4; maxDistance and allowChangeOrientation then keep the values they already had.
    // Writing passes all three tests.
    if (!reading || stored >= 2)
        pliCommandActionLibItem::serializeFlag(archive, "IsLeftOnFight", record.isLeftOnFight);
    if (!reading || stored >= 3)
        pliCommandActionLibItem::serializeFloatBits(archive, "MaxDistance", record.maxDistance.m_value);
    if (!reading || stored >= 4)
        pliCommandActionLibItem::serializeFlag(archive, "AllowChangeOrientation", record.allowChangeOrientation);
    return true;
}

// This must cover the same five fields as the serializer; one left out would keep the target's
// earlier value after a copy. The order here does not matter, as no field depends on another.
void comAction_LaunchDialogCopyKind(const gliLibInstanciableElt* sourceElement, gliLibInstanciableElt* targetElement)
{
    const auto& source = *static_cast<const pliComAction_LaunchDialog*>(sourceElement);
    auto& target = *static_cast<pliComAction_LaunchDialog*>(targetElement);
    target.charName.assign(source.charName.get());
    target.dialogName.assign(source.dialogName.get());
    target.isLeftOnFight = source.isLeftOnFight;
    target.allowChangeOrientation = source.allowChangeOrientation;
    target.maxDistance = source.maxDistance;
}

gliLibInstanciableEltDef s_comAction_LaunchDialogCallbacks(&comAction_LaunchDialogCopyKind,
                                                           &comAction_LaunchDialogSerializeKind, nullptr, nullptr,
                                                           &pliComAction_LaunchDialog::s_definition);
} // namespace

constinit pliCommandActionLibItemDefinition
    pliComAction_LaunchDialog::s_definition(&pliComAction_LaunchDialog_Metadata::s_instance,
                                            &pliComAction_LaunchDialog::execute, 0);

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliComAction_LaunchDialog, "LaunchDialog", &s_comAction_LaunchDialogCallbacks)

// --- editor properties
namespace
{
gcoPropertyDescriptor s_comAction_LaunchDialogProperty0("DIALOG\\CharName", nullptr, gcoPropertyType::TEXT, false);
gcoPropertyDescriptor s_comAction_LaunchDialogProperty1("DIALOG\\DialogName", nullptr, gcoPropertyType::TEXT, false);
gcoPropertyDescriptor s_comAction_LaunchDialogProperty2("DIALOG\\IsLeftOnFight", nullptr, gcoPropertyType::BOOL, false);
gcoPropertyDescriptor s_comAction_LaunchDialogProperty3("DIALOG\\MaxDistance", nullptr, gcoPropertyType::FLOAT, false);
gcoPropertyDescriptor s_property4("DIALOG\\AllowChangeOrientation", nullptr, gcoPropertyType::BOOL, false);
// The entries follow the archive's order, with MaxDistance ahead of AllowChangeOrientation, while
// the record lays those two out the other way round. That works because each descriptor reaches
// its field by member pointer, not by position.
gcoPropertyDescriptor* const s_comAction_LaunchDialogProperties[] = {
    &s_comAction_LaunchDialogProperty0, &s_comAction_LaunchDialogProperty1, &s_comAction_LaunchDialogProperty2,
    &s_comAction_LaunchDialogProperty3, &s_property4};
// Each init call binds a descriptor to one field's getter and setter. A descriptor added to the
// array without a call here would be left without accessors.
[[maybe_unused]] const bool s_comAction_LaunchDialogPropertiesReady =
    (s_comAction_LaunchDialogProperty0.value.init(
         &pliLibPropertyAccessor::getText<&pliComAction_LaunchDialog::charName>,
         &pliLibPropertyAccessor::setText<&pliComAction_LaunchDialog::charName>, 0, 0, 0, nullptr),
     s_comAction_LaunchDialogProperty1.value.init(
         &pliLibPropertyAccessor::getText<&pliComAction_LaunchDialog::dialogName>,
         &pliLibPropertyAccessor::setText<&pliComAction_LaunchDialog::dialogName>, 0, 0, 0, nullptr),
     s_comAction_LaunchDialogProperty2.value.init(
         &pliLibPropertyAccessor::getFlag<&pliComAction_LaunchDialog::isLeftOnFight>,
         &pliLibPropertyAccessor::setFlag<&pliComAction_LaunchDialog::isLeftOnFight>, 0, 0, 0, nullptr),
     s_comAction_LaunchDialogProperty3.value.init(
         &pliLibPropertyAccessor::getFloat<&pliComAction_LaunchDialog::maxDistance>,
         &pliLibPropertyAccessor::setFloat<&pliComAction_LaunchDialog::maxDistance>, 0, 0, 0, nullptr),
     s_property4.value.init(&pliLibPropertyAccessor::getFlag<&pliComAction_LaunchDialog::allowChangeOrientation>,
                            &pliLibPropertyAccessor::setFlag<&pliComAction_LaunchDialog::allowChangeOrientation>, 0, 0,
                            0, nullptr),
     true);
gcoLibPropertyTable s_comAction_LaunchDialogPropertyTable("LaunchDialog",
                                                          &pliComAction_LaunchDialog_Metadata::s_instance,
                                                          s_comAction_LaunchDialogProperties, 5);
} // namespace

bool pliComAction_LaunchDialog::execute(const pliCommandActionLibItem* command, const pliCommandContext& context)
{
    const auto* self = static_cast<const pliComAction_LaunchDialog*>(command);
    // A dialogue running the list chains the new one after itself rather
    // than play both at once.
    if (pciGacDialogPlayer* player = pciGacDialogPlayer::fromObject(context.subject))
    {
        // The flags become plain bools through the comparison with 0. Returning right after this
        // call keeps the manager out of it, so the dialogue is not both queued and played.
        player->setPendingDialog(self->charName.get(), self->dialogName.get(), self->isLeftOnFight != 0,
                                 float(self->maxDistance), self->allowChangeOrientation != 0);
        return true;
    }
    // The cinematic manager may refuse it (cinematics disabled, a running
    // dialogue or cutscene that does not give way): the list is not told.
    if (pciCinematicManager* cinematics = pciCinematicManager::getInstanceGuarded())
        cinematics->playDialog(context.world, gcoInstanceAs<gcoGameActor>(context.subject), self->charName.get(),
                               self->dialogName.get(), self->isLeftOnFight != 0, float(self->maxDistance),
                               self->allowChangeOrientation != 0);
    return true;
}
} // namespace ZendelGame
