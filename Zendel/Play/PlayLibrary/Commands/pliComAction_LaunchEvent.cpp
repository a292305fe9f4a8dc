/*
 * Defines a command that carries one text, an event tag, and posts it as a generic gameplay event.
 * The tag is the whole of the state that is stored, copied and edited here; execute sends it off
 * without looking at the context and reports success in any case.
 */
#include "Play/PlayLibrary/Commands/pliComAction_LaunchEvent.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameCore/gcoLibPropertyTable.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Interfaces/zdiArchive.h"
#include "Play/PlayLibrary/Commands/pliCommandActionLibItemDefinition.h"
#include "Play/PlayLibrary/Commands/pliCommandContext.h"
#include "Play/PlayLibrary/General/pliLibPropertyAccessor.h"

namespace ZendelGame
{
namespace
{
// Version 1 holds just the tag, so no version test is needed on reading. The version object still
// comes before the field, so that a later form can tell older data apart.
bool comAction_LaunchEventSerializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    auto& record = *static_cast<pliComAction_LaunchEvent*>(element);
    gcoArchiveVersion version(
        archive, 1,
        gliLibInstanciableElt::getSerialTypeName(archive, pliComAction_LaunchEvent::getStaticMetadata(), element));
    pliCommandActionLibItem::serializeText(archive, "EventTag", record.eventTag);
    return true;
}

void comAction_LaunchEventCopyKind(const gliLibInstanciableElt* sourceElement, gliLibInstanciableElt* targetElement)
{
    const auto& source = *static_cast<const pliComAction_LaunchEvent*>(sourceElement);
    auto& target = *static_cast<pliComAction_LaunchEvent*>(targetElement);
    // The tag is the one field this kind adds, so this single assign completes the copy.
    target.eventTag.assign(source.eventTag.get());
}

gliLibInstanciableEltDef s_comAction_LaunchEventCallbacks(&comAction_LaunchEventCopyKind,
                                                          &comAction_LaunchEventSerializeKind, nullptr, nullptr,
                                                          &pliComAction_LaunchEvent::s_definition);
} // namespace

constinit pliCommandActionLibItemDefinition
    pliComAction_LaunchEvent::s_definition(&pliComAction_LaunchEvent_Metadata::s_instance,
                                           &pliComAction_LaunchEvent::execute, 0);

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliComAction_LaunchEvent, "LaunchEvent", &s_comAction_LaunchEventCallbacks)

bool pliComAction_LaunchEvent::execute(const pliCommandActionLibItem* command, const pliCommandContext& context)
{
    const auto& action = *static_cast<const pliComAction_LaunchEvent*>(command);
    // The event parameter is an integer, so the tag travels as a pointer cast to intptr_t, and
    // code that wants the text has to cast it back to const char*. The characters still belong to
    // this record's string, which must stay alive and unchanged for as long as they are read
    // through that pointer.
    postGameplayEvent(gcoGameplayEventCode::GENERIC, reinterpret_cast<intptr_t>(action.eventTag.get()));
    return true;
}

// --- editor properties
namespace
{
gcoPropertyDescriptor s_comAction_LaunchEventProperty0("EVENT\\EventTag", nullptr, gcoPropertyType::TEXT, false);
gcoPropertyDescriptor* const s_comAction_LaunchEventProperties[] = {&s_comAction_LaunchEventProperty0};
// Runs at start-up for its effect on the descriptor; the resulting true is not read here, hence
// maybe_unused.
[[maybe_unused]] const bool s_comAction_LaunchEventPropertiesReady =
    (s_comAction_LaunchEventProperty0.value.init(&pliLibPropertyAccessor::getText<&pliComAction_LaunchEvent::eventTag>,
                                                 &pliLibPropertyAccessor::setText<&pliComAction_LaunchEvent::eventTag>,
                                                 0, 0, 0, nullptr),
     true);
gcoLibPropertyTable s_comAction_LaunchEventPropertyTable("LaunchEvent", &pliComAction_LaunchEvent_Metadata::s_instance,
                                                         s_comAction_LaunchEventProperties, 1);
} // namespace
} // namespace ZendelGame
