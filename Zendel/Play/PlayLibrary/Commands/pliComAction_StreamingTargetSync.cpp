/*
 * Links two streaming targets so that one follows the other. The command stores two object names,
 * which come from the archive, a copy or the editor properties, and execute turns both into
 * targets each time it runs. The direction matters: the object in synchronize is the follower and
 * the one in synchronizeTo is the leader. The link is made only when both are found.
 */
#include "Play/PlayLibrary/Commands/pliComAction_StreamingTargetSync.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoLibPropertyTable.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Interfaces/zdiArchive.h"
#include "Interfaces/zdiStreamingTarget.h"
#include "Play/PlayLibrary/Commands/pliCommandActionLibItemDefinition.h"
#include "Play/PlayLibrary/Commands/pliCommandContext.h"
#include "Play/PlayLibrary/General/pliLibPropertyAccessor.h"

namespace ZendelGame
{
namespace
{
bool comAction_StreamingTargetSyncSerializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    auto& record = *static_cast<pliComAction_StreamingTargetSync*>(element);
    // The scope of this object spans both field calls, so the fields are serialized while the
    // version object is alive.
    gcoArchiveVersion version(archive, 1,
                              gliLibInstanciableElt::getSerialTypeName(
                                  archive, pliComAction_StreamingTargetSync::getStaticMetadata(), element));
    // The two keys differ only by the ending "To", as do the fields. Swapping them would reverse
    // who follows whom in stored data without any type error, since both are text.
    pliCommandActionLibItem::serializeText(archive, "Synchronize", record.synchronize);
    pliCommandActionLibItem::serializeText(archive, "SynchronizeTo", record.synchronizeTo);
    return true;
}

void comAction_StreamingTargetSyncCopyKind(const gliLibInstanciableElt* sourceElement,
                                           gliLibInstanciableElt* targetElement)
{
    const auto& source = *static_cast<const pliComAction_StreamingTargetSync*>(sourceElement);
    auto& target = *static_cast<pliComAction_StreamingTargetSync*>(targetElement);
    // Each name is copied to its own counterpart; the targets themselves are not part of the
    // command, so there is no link to carry over.
    target.synchronize.assign(source.synchronize.get());
    target.synchronizeTo.assign(source.synchronizeTo.get());
}

gliLibInstanciableEltDef s_comAction_StreamingTargetSyncCallbacks(&comAction_StreamingTargetSyncCopyKind,
                                                                  &comAction_StreamingTargetSyncSerializeKind, nullptr,
                                                                  nullptr,
                                                                  &pliComAction_StreamingTargetSync::s_definition);
} // namespace

// Constant initialisation makes the record usable from the dynamic initialisers of other files,
// whatever order those run in.
constinit pliCommandActionLibItemDefinition
    pliComAction_StreamingTargetSync::s_definition(&pliComAction_StreamingTargetSync_Metadata::s_instance,
                                                   &pliComAction_StreamingTargetSync::execute, 0);

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliComAction_StreamingTargetSync, "StreamingTargetSync",
                                  &s_comAction_StreamingTargetSyncCallbacks)

bool pliComAction_StreamingTargetSync::execute(const pliCommandActionLibItem* command, const pliCommandContext& context)
{
    const auto& action = *static_cast<const pliComAction_StreamingTargetSync*>(command);
    // With synchronize = "A" and synchronizeTo = "B", follower is A's target and leader is B's, so
    // the call below makes A follow B.
    Zendel::zdiStreamingTarget* follower = findStreamingTarget(context.world, action.synchronize.get());
    Zendel::zdiStreamingTarget* leader = findStreamingTarget(context.world, action.synchronizeTo.get());
    // Both lookups are done before anything is changed, so one missing name leaves the other
    // target as it was.
    if (!follower || !leader)
        return false;
    follower->follow(leader);
    return true;
}

// --- editor properties
namespace
{
gcoPropertyDescriptor s_comAction_StreamingTargetSyncProperty0("STREAMINGTARGET\\Synchronize", nullptr,
                                                               gcoPropertyType::TEXT, false);
gcoPropertyDescriptor s_comAction_StreamingTargetSyncProperty1("STREAMINGTARGET\\SynchronizeTo", nullptr,
                                                               gcoPropertyType::TEXT, false);
// The order here puts the follower first and the leader second, the same order as in the archive.
gcoPropertyDescriptor* const s_comAction_StreamingTargetSyncProperties[] = {&s_comAction_StreamingTargetSyncProperty0,
                                                                            &s_comAction_StreamingTargetSyncProperty1};
// The accessors are bound through pointers to members given as template arguments, so a renamed
// field fails to compile here, whereas the label strings above are not checked against the fields.
[[maybe_unused]] const bool s_comAction_StreamingTargetSyncPropertiesReady =
    (s_comAction_StreamingTargetSyncProperty0.value.init(
         &pliLibPropertyAccessor::getText<&pliComAction_StreamingTargetSync::synchronize>,
         &pliLibPropertyAccessor::setText<&pliComAction_StreamingTargetSync::synchronize>, 0, 0, 0, nullptr),
     s_comAction_StreamingTargetSyncProperty1.value.init(
         &pliLibPropertyAccessor::getText<&pliComAction_StreamingTargetSync::synchronizeTo>,
         &pliLibPropertyAccessor::setText<&pliComAction_StreamingTargetSync::synchronizeTo>, 0, 0, 0, nullptr),
     true);
// Defined last so that the descriptors are already constructed and bound when the table's
// constructor receives them.
gcoLibPropertyTable s_comAction_StreamingTargetSyncPropertyTable("StreamingTargetSync",
                                                                 &pliComAction_StreamingTargetSync_Metadata::s_instance,
                                                                 s_comAction_StreamingTargetSyncProperties, 2);
} // namespace
} // namespace ZendelGame
