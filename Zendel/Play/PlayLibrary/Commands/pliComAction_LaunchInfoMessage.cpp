/*
 * Defines a command that shows a message picked by its id. The id is saved, copied and edited as
 * text, and execute looks it up in the message library each time the command runs, so the
 * serializer does not reject an unknown one. Once the id is found, execute builds a quick info
 * from it and posts that.
 */
#include "Play/PlayLibrary/Commands/pliComAction_LaunchInfoMessage.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoLibPropertyTable.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Interfaces/zdiArchive.h"
#include "Play/PlayGame/GameState/pgmQuickInfo.h"
#include "Play/PlayLibrary/Quests/pliInfoMessageLibrary.h"
#include "Play/PlayLibrary/Commands/pliCommandActionLibItemDefinition.h"
#include "Play/PlayLibrary/Commands/pliCommandContext.h"
#include "Play/PlayLibrary/General/pliLibPropertyAccessor.h"

namespace ZendelGame
{
namespace
{
// The same call reads or writes the id, depending on the archive's mode. Version 1 has this one
// field, so there is no branch on the stored version.
bool comAction_LaunchInfoMessageSerializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    auto& record = *static_cast<pliComAction_LaunchInfoMessage*>(element);
    gcoArchiveVersion version(archive, 1,
                              gliLibInstanciableElt::getSerialTypeName(
                                  archive, pliComAction_LaunchInfoMessage::getStaticMetadata(), element));
    pliCommandActionLibItem::serializeText(archive, "InfoMessageId", record.id);
    return true;
}

// Both elements must really be of this kind, as the static_casts do no check at run time.
void comAction_LaunchInfoMessageCopyKind(const gliLibInstanciableElt* sourceElement,
                                         gliLibInstanciableElt* targetElement)
{
    const auto& source = *static_cast<const pliComAction_LaunchInfoMessage*>(sourceElement);
    auto& target = *static_cast<pliComAction_LaunchInfoMessage*>(targetElement);
    target.id.assign(source.id.get());
}

gliLibInstanciableEltDef s_comAction_LaunchInfoMessageCallbacks(&comAction_LaunchInfoMessageCopyKind,
                                                                &comAction_LaunchInfoMessageSerializeKind, nullptr,
                                                                nullptr, &pliComAction_LaunchInfoMessage::s_definition);
} // namespace

constinit pliCommandActionLibItemDefinition
    pliComAction_LaunchInfoMessage::s_definition(&pliComAction_LaunchInfoMessage_Metadata::s_instance,
                                                 &pliComAction_LaunchInfoMessage::execute, 0);

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliComAction_LaunchInfoMessage, "LaunchInfoMessage",
                                  &s_comAction_LaunchInfoMessageCallbacks)

bool pliComAction_LaunchInfoMessage::execute(const pliCommandActionLibItem* command, const pliCommandContext&)
{
    const char* id = static_cast<const pliComAction_LaunchInfoMessage*>(command)->id.get();
    // The empty test comes first so that the library is searched only with a real id; the || stops
    // there for an empty one. An unknown id fails here too, before anything is posted, so the
    // caller can tell from false that no message went out.
    if (isEmptyText(id) || !pliInfoMessageLibrary::findInfoMessage(id))
        return false;
    const pgmQuickInfo info(id);
    info.post();
    return true;
}

// --- editor properties
namespace
{
gcoPropertyDescriptor s_comAction_LaunchInfoMessageProperty0("INFOMESSAGE\\Id", nullptr, gcoPropertyType::TEXT, false);
gcoPropertyDescriptor* const s_comAction_LaunchInfoMessageProperties[] = {&s_comAction_LaunchInfoMessageProperty0};
[[maybe_unused]] const bool s_comAction_LaunchInfoMessagePropertiesReady =
    (s_comAction_LaunchInfoMessageProperty0.value.init(
         &pliLibPropertyAccessor::getText<&pliComAction_LaunchInfoMessage::id>,
         &pliLibPropertyAccessor::setText<&pliComAction_LaunchInfoMessage::id>, 0, 0, 0, nullptr),
     true);
// The table links the descriptors to the kind through its metadata instance. The final 1 is the
// array's length and has to grow with it.
gcoLibPropertyTable s_comAction_LaunchInfoMessagePropertyTable("LaunchInfoMessage",
                                                               &pliComAction_LaunchInfoMessage_Metadata::s_instance,
                                                               s_comAction_LaunchInfoMessageProperties, 1);
} // namespace
} // namespace ZendelGame
