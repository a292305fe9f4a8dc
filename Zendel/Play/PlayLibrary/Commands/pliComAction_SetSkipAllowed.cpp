/*
 * Switches the skip lock of the dialogue player found on the context's subject, and only while
 * that player is playing. The stored flag says "allowed" while the player keeps "locked", so
 * execute inverts it. Copying, archiving and the editor property all work on that one flag, and
 * the lock itself lives in the dialogue player.
 */
#include "Play/PlayLibrary/Commands/pliComAction_SetSkipAllowed.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoLibPropertyTable.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Interfaces/zdiArchive.h"
#include "Play/PlayLibrary/Commands/pliCommandActionLibItemDefinition.h"
#include "Play/PlayLibrary/Commands/pliCommandContext.h"
#include "Play/PlayCinematic/pciGacDialogPlayer.h"
#include "Play/PlayLibrary/General/pliLibPropertyAccessor.h"

namespace ZendelGame
{
namespace
{
// The flag is stored under the key "Value", although the editor shows it as "SkipAllowed"; the two
// names are independent, and changing the key would cut off existing archives.
bool comAction_SetSkipAllowedSerializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    auto& record = *static_cast<pliComAction_SetSkipAllowed*>(element);
    gcoArchiveVersion version(
        archive, 1,
        gliLibInstanciableElt::getSerialTypeName(archive, pliComAction_SetSkipAllowed::getStaticMetadata(), element));
    pliCommandActionLibItem::serializeFlag(archive, "Value", record.value);
    return true;
}

void comAction_SetSkipAllowedCopyKind(const gliLibInstanciableElt* sourceElement, gliLibInstanciableElt* targetElement)
{
    const auto& source = *static_cast<const pliComAction_SetSkipAllowed*>(sourceElement);
    auto& target = *static_cast<pliComAction_SetSkipAllowed*>(targetElement);
    // A plain flag, so assignment is enough here; the text fields of the other commands go through
    // assign.
    target.value = source.value;
}

gliLibInstanciableEltDef s_comAction_SetSkipAllowedCallbacks(&comAction_SetSkipAllowedCopyKind,
                                                             &comAction_SetSkipAllowedSerializeKind, nullptr, nullptr,
                                                             &pliComAction_SetSkipAllowed::s_definition);
} // namespace

constinit pliCommandActionLibItemDefinition
    pliComAction_SetSkipAllowed::s_definition(&pliComAction_SetSkipAllowed_Metadata::s_instance,
                                              &pliComAction_SetSkipAllowed::execute, 0);

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliComAction_SetSkipAllowed, "SetSkipAllowed", &s_comAction_SetSkipAllowedCallbacks)

// --- editor properties
namespace
{
gcoPropertyDescriptor s_comAction_SetSkipAllowedProperty0("DIALOG\\SkipAllowed", nullptr, gcoPropertyType::BOOL, false);
gcoPropertyDescriptor* const s_comAction_SetSkipAllowedProperties[] = {&s_comAction_SetSkipAllowedProperty0};
// Fills the descriptor before the table below is constructed, relying on the order of statics
// within one source file.
[[maybe_unused]] const bool s_comAction_SetSkipAllowedPropertiesReady =
    (s_comAction_SetSkipAllowedProperty0.value.init(
         &pliLibPropertyAccessor::getFlag<&pliComAction_SetSkipAllowed::value>,
         &pliLibPropertyAccessor::setFlag<&pliComAction_SetSkipAllowed::value>, 0, 0, 0, nullptr),
     true);
gcoLibPropertyTable s_comAction_SetSkipAllowedPropertyTable("SetSkipAllowed",
                                                            &pliComAction_SetSkipAllowed_Metadata::s_instance,
                                                            s_comAction_SetSkipAllowedProperties, 1);
} // namespace

// The value is the permission, the player's setting the prohibition: true leads to
// setSkipLocked(false), false to setSkipLocked(true).
bool pliComAction_SetSkipAllowed::execute(const pliCommandActionLibItem* command, const pliCommandContext& context)
{
    const auto* self = static_cast<const pliComAction_SetSkipAllowed*>(command);
    pciGacDialogPlayer* player = pciGacDialogPlayer::fromObject(context.subject);
    // A subject without a dialogue player, or one whose player is idle, gives false and leaves the
    // lock untouched. The command can't prepare the setting for a dialogue that starts later, so
    // it has to run while the dialogue plays.
    if (!player || !player->isPlaying())
        return false;
    // Staged or not, a running dialogue keeps the player from skipping its
    // lines while the value is false.
    player->setSkipLocked(!self->value);
    // True also when the lock already had this state; the old value is not compared.
    return true;
}
} // namespace ZendelGame
