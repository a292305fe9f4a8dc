/*
 * Stores, copies, edits and runs a command that plays a cutscene from a file name and a loop flag.
 * Loading and editor edits fill the record, and execute turns it into play parameters for the
 * cinematic manager. The loop flag is part of the stored form from version 2 on, so the serializer
 * checks the version before reading it.
 */
#include "Play/PlayLibrary/Commands/pliComAction_LaunchCutscene.h"

#include "Common/CommonCore/zdFileName.h"
#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Game/GameCore/gcoLibPropertyTable.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Interfaces/zdiArchive.h"
#include "Play/PlayCinematic/pciCinematicManager.h"
#include "Play/PlayLibrary/Commands/pliCommandActionLibItemDefinition.h"
#include "Play/PlayLibrary/Commands/pliCommandContext.h"
#include "Play/PlayLibrary/General/pliLibPropertyAccessor.h"

namespace ZendelGame
{
namespace
{
bool comAction_LaunchCutsceneSerializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    auto& record = *static_cast<pliComAction_LaunchCutscene*>(element);
    gcoArchiveVersion version(
        archive, 2,
        gliLibInstanciableElt::getSerialTypeName(archive, pliComAction_LaunchCutscene::getStaticMetadata(), element));
    const bool reading = archive.isReading();
    const uint32_t stored = version.getStoredVersion();
    // The name under which the text is archived, CutName, differs from both the field's name and
    // the editor's CutsceneName, so a rename in one place does not carry over to the others.
    pliCommandActionLibItem::serializeText(archive, "CutName", record.name);
    // Writing includes the flag whatever the stored version says. On reading, a version 1 record
    // gives 1 >= 2, which is false, so the flag is skipped and record.loop keeps the value it had
    // before the call.
    if (!reading || stored >= 2)
        pliCommandActionLibItem::serializeFlag(archive, "Loop", record.loop);
    return true;
}

void comAction_LaunchCutsceneCopyKind(const gliLibInstanciableElt* sourceElement, gliLibInstanciableElt* targetElement)
{
    const auto& source = *static_cast<const pliComAction_LaunchCutscene*>(sourceElement);
    auto& target = *static_cast<pliComAction_LaunchCutscene*>(targetElement);
    target.name.assign(source.name.get());
    target.loop = source.loop;
}

gliLibInstanciableEltDef s_comAction_LaunchCutsceneCallbacks(&comAction_LaunchCutsceneCopyKind,
                                                             &comAction_LaunchCutsceneSerializeKind, nullptr, nullptr,
                                                             &pliComAction_LaunchCutscene::s_definition);
} // namespace

// constinit makes the compiler demand constant initialization, so this record is complete before
// any initializer that runs at start-up can look at it.
constinit pliCommandActionLibItemDefinition
    pliComAction_LaunchCutscene::s_definition(&pliComAction_LaunchCutscene_Metadata::s_instance,
                                              &pliComAction_LaunchCutscene::execute, 0);

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliComAction_LaunchCutscene, "LaunchCutscene", &s_comAction_LaunchCutsceneCallbacks)

bool pliComAction_LaunchCutscene::execute(const pliCommandActionLibItem* command, const pliCommandContext& context)
{
    const auto& record = *static_cast<const pliComAction_LaunchCutscene*>(command);
    CommonCore::zdFileName fileName(record.name.get());
    // The record holds no placement, so a default-built one is passed along with the subject,
    // narrowed to a game actor, and the loop flag.
    const pciCutscenePlayParams params(gcoInstanceAs<gcoGameActor>(context.subject), record.loop,
                                       pciCutscenePlacement(), 1.0f);
    // Without a manager the play call is skipped and the command still returns true, just as when
    // the manager refuses.
    if (pciCinematicManager* cinematics = pciCinematicManager::getInstanceGuarded())
        cinematics->playCutscene(context.world, static_cast<const char*>(fileName), params);
    return true;
}

// --- editor properties
namespace
{
gcoPropertyDescriptor s_comAction_LaunchCutsceneProperty0("CUTSCENE\\CutsceneName", nullptr, gcoPropertyType::TEXT,
                                                          false);
gcoPropertyDescriptor s_comAction_LaunchCutsceneProperty1("CUTSCENE\\Loop", nullptr, gcoPropertyType::BOOL, false);
gcoPropertyDescriptor* const s_comAction_LaunchCutsceneProperties[] = {&s_comAction_LaunchCutsceneProperty0,
                                                                       &s_comAction_LaunchCutsceneProperty1};
[[maybe_unused]] const bool s_comAction_LaunchCutscenePropertiesReady =
    (s_comAction_LaunchCutsceneProperty0.value.init(
         &pliLibPropertyAccessor::getText<&pliComAction_LaunchCutscene::name>,
         &pliLibPropertyAccessor::setText<&pliComAction_LaunchCutscene::name>, 0, 0, 0, nullptr),
     s_comAction_LaunchCutsceneProperty1.value.init(
         &pliLibPropertyAccessor::getFlag<&pliComAction_LaunchCutscene::loop>,
         &pliLibPropertyAccessor::setFlag<&pliComAction_LaunchCutscene::loop>, 0, 0, 0, nullptr),
     true);
// The count must match the number of entries in the property array; raise it together with a new
// descriptor and its init call.
gcoLibPropertyTable s_comAction_LaunchCutscenePropertyTable("LaunchCutscene",
                                                            &pliComAction_LaunchCutscene_Metadata::s_instance,
                                                            s_comAction_LaunchCutsceneProperties, 2);
} // namespace
} // namespace ZendelGame
