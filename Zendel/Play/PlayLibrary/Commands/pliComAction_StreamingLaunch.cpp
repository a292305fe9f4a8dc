/*
 * Starts a streaming scheduler, named by the command's text, in the world of the context and hands
 * the resulting handle to the subject's dialogue player if there is one. The text reaches execute
 * from the archive, from a copy of another element or from the editor property, and these three
 * paths all work on the one field id. StreamingFinish is the counterpart that sets the player's
 * held resource back to 0.
 */
#include "Play/PlayLibrary/Commands/pliComAction_StreamingLaunch.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoLibPropertyTable.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Interfaces/zdiArchive.h"
#include "Interfaces/zdiWorld.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayCinematic/pciGacDialogPlayer.h"
#include "Play/PlayLibrary/Commands/pliCommandActionLibItemDefinition.h"
#include "Play/PlayLibrary/Commands/pliCommandContext.h"
#include "Play/PlayLibrary/General/pliLibPropertyAccessor.h"

namespace ZendelGame
{
namespace
{
bool comAction_StreamingLaunchSerializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    auto& record = *static_cast<pliComAction_StreamingLaunch*>(element);
    // The version object is built before the field is serialized, so the version stands ahead of
    // the data; keep that order for reading and writing alike.
    gcoArchiveVersion version(
        archive, 1,
        gliLibInstanciableElt::getSerialTypeName(archive, pliComAction_StreamingLaunch::getStaticMetadata(), element));
    // One value goes by three names: the field is id, the archive key is "scheduler" and the
    // editor shows StreamingScheduler.
    pliCommandActionLibItem::serializeText(archive, "scheduler", record.id);
    return true;
}

void comAction_StreamingLaunchCopyKind(const gliLibInstanciableElt* sourceElement, gliLibInstanciableElt* targetElement)
{
    const auto& source = *static_cast<const pliComAction_StreamingLaunch*>(sourceElement);
    auto& target = *static_cast<pliComAction_StreamingLaunch*>(targetElement);
    // A field added to this kind needs a line here as well as in the serialize callback, or copies
    // lose it.
    target.id.assign(source.id.get());
}

gliLibInstanciableEltDef s_comAction_StreamingLaunchCallbacks(&comAction_StreamingLaunchCopyKind,
                                                              &comAction_StreamingLaunchSerializeKind, nullptr, nullptr,
                                                              &pliComAction_StreamingLaunch::s_definition);
} // namespace

constinit pliCommandActionLibItemDefinition
    pliComAction_StreamingLaunch::s_definition(&pliComAction_StreamingLaunch_Metadata::s_instance,
                                               &pliComAction_StreamingLaunch::execute, 0);

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliComAction_StreamingLaunch, "StreamingLaunch",
                                  &s_comAction_StreamingLaunchCallbacks)

bool pliComAction_StreamingLaunch::execute(const pliCommandActionLibItem* command, const pliCommandContext& context)
{
    const auto& action = *static_cast<const pliComAction_StreamingLaunch*>(command);
    Zendel::zdiResourceService* resources = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getResourceService);
    // Both are needed before the start: the service does the work and the world supplies the
    // handle that says where.
    if (!resources || !context.world)
        return false;
    // Starts at 0, the same value StreamingFinish passes for "nothing held", so the player gets a
    // defined value even if the call leaves the handle untouched.
    uint32_t handle = 0;
    resources->startStreamingScheduler(&handle, context.world->getHandle(), action.id.get());
    // A dialogue holds its scheduler until it ends or a StreamingFinish runs;
    // outside a dialogue the scheduler runs on and nobody keeps its handle.
    if (pciGacDialogPlayer* player = pciGacDialogPlayer::fromObject(context.subject))
        player->setHeldResource(handle);
    // True means the start was requested; the handle is not examined, and the absence of a
    // dialogue is no failure.
    return true;
}

// --- editor properties
namespace
{
gcoPropertyDescriptor s_comAction_StreamingLaunchProperty0("STREAMINGLAUNCH\\StreamingScheduler", nullptr,
                                                           gcoPropertyType::TEXT, false);
gcoPropertyDescriptor* const s_comAction_StreamingLaunchProperties[] = {&s_comAction_StreamingLaunchProperty0};
// The comma expression runs init for its effect and yields true, which lets the binding happen
// during static initialisation. Initialisers within a file run in order of definition, so this
// must stay below the descriptor and above the table.
[[maybe_unused]] const bool s_comAction_StreamingLaunchPropertiesReady =
    (s_comAction_StreamingLaunchProperty0.value.init(
         &pliLibPropertyAccessor::getText<&pliComAction_StreamingLaunch::id>,
         &pliLibPropertyAccessor::setText<&pliComAction_StreamingLaunch::id>, 0, 0, 0, nullptr),
     true);
gcoLibPropertyTable s_comAction_StreamingLaunchPropertyTable("StreamingLaunch",
                                                             &pliComAction_StreamingLaunch_Metadata::s_instance,
                                                             s_comAction_StreamingLaunchProperties, 1);
} // namespace
} // namespace ZendelGame
