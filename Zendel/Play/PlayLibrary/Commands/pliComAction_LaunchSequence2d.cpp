/*
 * Defines a command that asks for a 2D sequence to start while a dialogue is playing. The sequence
 * id is the one field that the serializer, the copier and the property table handle. When the
 * command runs, execute requires the subject to be a dialogue player in progress, then fills a
 * gameplay event with the id and posts it to the host interface. A missing player, id or host
 * makes it return false, so true means that the event was handed to the host.
 */
#include "Play/PlayLibrary/Commands/pliComAction_LaunchSequence2d.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoLibPropertyTable.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Interfaces/zdiArchive.h"
#include "Play/PlayLibrary/Commands/pliCommandActionLibItemDefinition.h"
#include "Play/PlayLibrary/Commands/pliCommandContext.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Play/PlayCinematic/pciGacDialogPlayer.h"
#include "Play/PlayLibrary/General/pliLibPropertyAccessor.h"

namespace ZendelGame
{
namespace
{
// Works in both directions, filling sequenceId on reading and storing it on writing. A second
// field would need version 2 and a test of the stored version, so that version 1 data is not asked
// for a field it lacks.
bool comAction_LaunchSequence2dSerializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    auto& record = *static_cast<pliComAction_LaunchSequence2d*>(element);
    gcoArchiveVersion version(
        archive, 1,
        gliLibInstanciableElt::getSerialTypeName(archive, pliComAction_LaunchSequence2d::getStaticMetadata(), element));
    pliCommandActionLibItem::serializeText(archive, "SequenceId", record.sequenceId);
    return true;
}

void comAction_LaunchSequence2dCopyKind(const gliLibInstanciableElt* sourceElement,
                                        gliLibInstanciableElt* targetElement)
{
    const auto& source = *static_cast<const pliComAction_LaunchSequence2d*>(sourceElement);
    auto& target = *static_cast<pliComAction_LaunchSequence2d*>(targetElement);
    target.sequenceId.assign(source.sequenceId.get());
}

gliLibInstanciableEltDef s_comAction_LaunchSequence2dCallbacks(&comAction_LaunchSequence2dCopyKind,
                                                               &comAction_LaunchSequence2dSerializeKind, nullptr,
                                                               nullptr, &pliComAction_LaunchSequence2d::s_definition);
} // namespace

constinit pliCommandActionLibItemDefinition
    pliComAction_LaunchSequence2d::s_definition(&pliComAction_LaunchSequence2d_Metadata::s_instance,
                                                &pliComAction_LaunchSequence2d::execute, 0);

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliComAction_LaunchSequence2d, "LaunchSequence2d",
                                  &s_comAction_LaunchSequence2dCallbacks)

// --- editor properties
namespace
{
gcoPropertyDescriptor s_comAction_LaunchSequence2dProperty0("DIALOG\\SequenceId", nullptr, gcoPropertyType::TEXT,
                                                            false);
gcoPropertyDescriptor* const s_comAction_LaunchSequence2dProperties[] = {&s_comAction_LaunchSequence2dProperty0};
// This must come after the descriptor above it, which has to be constructed before init fills in
// its accessors.
[[maybe_unused]] const bool s_comAction_LaunchSequence2dPropertiesReady =
    (s_comAction_LaunchSequence2dProperty0.value.init(
         &pliLibPropertyAccessor::getText<&pliComAction_LaunchSequence2d::sequenceId>,
         &pliLibPropertyAccessor::setText<&pliComAction_LaunchSequence2d::sequenceId>, 0, 0, 0, nullptr),
     true);
gcoLibPropertyTable s_comAction_LaunchSequence2dPropertyTable("LaunchSequence2d",
                                                              &pliComAction_LaunchSequence2d_Metadata::s_instance,
                                                              s_comAction_LaunchSequence2dProperties, 1);
} // namespace

bool pliComAction_LaunchSequence2d::execute(const pliCommandActionLibItem* command, const pliCommandContext& context)
{
    const auto* self = static_cast<const pliComAction_LaunchSequence2d*>(command);
    const pciGacDialogPlayer* player = pciGacDialogPlayer::fromObject(context.subject);
    // Finding a player is not enough: one that exists but is not playing is refused as well. The
    // null test has to come first, as isPlaying is called through the pointer.
    if (!player || !player->isPlaying())
        return false;
    const char* sequence = self->sequenceId.get();
    Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface();
    // The pointer is tested before its first character is read, so a null id and an empty one both
    // end here, as does a missing host.
    if (!sequence || !sequence[0] || !host)
        return false;
    // The screens show the sequence; the text stays in the library while they read it.
    gcoGameEvent event;
    event.kind = gcoGameEventKind::GAMEPLAY;
    event.code = gcoGameplayEventCode::SEQUENCE_2D_START;
    // param0 is an integer field, so it carries the address of the id's text, not a copy of it.
    event.param0 = reinterpret_cast<intptr_t>(sequence);
    host->postEvent(&event);
    return true;
}
} // namespace ZendelGame
