/*
 * Turns a command into a save request, sent either to the dialogue player on the subject or
 * straight to the game state. Execution needs only the context; the stored waypoint name is
 * copied, archived and edited by the callbacks and properties but plays no part in the request.
 * The choice between the two receivers is made on every run from the context's subject.
 */
#include "Play/PlayLibrary/Commands/pliComAction_SetLastCheckpoint.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoLibPropertyTable.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Interfaces/zdiArchive.h"
#include "Play/PlayLibrary/Commands/pliCommandActionLibItemDefinition.h"
#include "Play/PlayLibrary/Commands/pliCommandContext.h"
#include "Play/PlayLibrary/General/pliLibPropertyAccessor.h"
#include "Play/PlayCinematic/pciGacDialogPlayer.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"

namespace ZendelGame
{
namespace
{
// Archives the version and then the name under "WaypointName", in the same order for both
// directions. The name has to survive a round trip for the editor's sake, although execute ignores
// it.
bool comAction_SetLastCheckpointSerializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    auto& record = *static_cast<pliComAction_SetLastCheckpoint*>(element);
    gcoArchiveVersion version(archive, 1,
                              gliLibInstanciableElt::getSerialTypeName(
                                  archive, pliComAction_SetLastCheckpoint::getStaticMetadata(), element));
    pliCommandActionLibItem::serializeText(archive, "WaypointName", record.waypointName);
    return true;
}

void comAction_SetLastCheckpointCopyKind(const gliLibInstanciableElt* sourceElement,
                                         gliLibInstanciableElt* targetElement)
{
    const auto& source = *static_cast<const pliComAction_SetLastCheckpoint*>(sourceElement);
    auto& target = *static_cast<pliComAction_SetLastCheckpoint*>(targetElement);
    target.waypointName.assign(source.waypointName.get());
}

// No release callback is given; the name is the only field this kind adds, and the definition
// pointer at the end links the type to its execute function.
gliLibInstanciableEltDef s_comAction_SetLastCheckpointCallbacks(&comAction_SetLastCheckpointCopyKind,
                                                                &comAction_SetLastCheckpointSerializeKind, nullptr,
                                                                nullptr, &pliComAction_SetLastCheckpoint::s_definition);
} // namespace

// The last argument is 1 where the map, skip and spawn commands pass 0. Keep it when copying this
// block from another kind: this command is meant to come after the others of its list.
constinit pliCommandActionLibItemDefinition
    pliComAction_SetLastCheckpoint::s_definition(&pliComAction_SetLastCheckpoint_Metadata::s_instance,
                                                 &pliComAction_SetLastCheckpoint::execute, 1);

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliComAction_SetLastCheckpoint, "SetLastCheckpoint",
                                  &s_comAction_SetLastCheckpointCallbacks)

// --- editor properties
namespace
{
gcoPropertyDescriptor s_comAction_SetLastCheckpointProperty0("CHECKPOINT\\WaypointName", nullptr, gcoPropertyType::TEXT,
                                                             false);
gcoPropertyDescriptor* const s_comAction_SetLastCheckpointProperties[] = {&s_comAction_SetLastCheckpointProperty0};
// Runs the init call for its side effect and yields true. The accessors are bound to the member at
// compile time, so renaming waypointName means changing both of them.
[[maybe_unused]] const bool s_comAction_SetLastCheckpointPropertiesReady =
    (s_comAction_SetLastCheckpointProperty0.value.init(
         &pliLibPropertyAccessor::getText<&pliComAction_SetLastCheckpoint::waypointName>,
         &pliLibPropertyAccessor::setText<&pliComAction_SetLastCheckpoint::waypointName>, 0, 0, 0, nullptr),
     true);
gcoLibPropertyTable s_comAction_SetLastCheckpointPropertyTable("SetLastCheckpoint",
                                                               &pliComAction_SetLastCheckpoint_Metadata::s_instance,
                                                               s_comAction_SetLastCheckpointProperties, 1);
} // namespace

// Picks the receiver by the subject: one with a dialogue player gets the request there, and any
// other subject leads to the game state's autosave. Only one of the two is asked, so a single run
// never makes two requests.
bool pliComAction_SetLastCheckpoint::execute(const pliCommandActionLibItem* command, const pliCommandContext& context)
{
    (void)command;
    // The game state is required even when the dialogue player takes the request: without it the
    // command fails before the subject is looked at.
    pgmGAcGameState* state = pgmGAcGameState::findInWorld(context.world);
    if (!state)
        return false;
    // A save in the middle of a dialogue would not restore it: the dialogue
    // player saves when its dialogue ends. The waypoint name is only shown
    // to the editor; the checkpoint is the autosave itself.
    if (pciGacDialogPlayer* player = pciGacDialogPlayer::fromObject(context.subject))
        player->requestCheckpointSave();
    else
        state->requestAutosave();
    // True means that the request was handed over, not that a save has been written.
    return true;
}
} // namespace ZendelGame
