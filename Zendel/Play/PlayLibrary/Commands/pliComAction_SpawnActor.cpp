/*
 * Sends one actor, found by name in the context's world, a gameplay event that tells it to spawn
 * or despawn. The event carries the context's subject and the stored initiator value as its two
 * parameters, and what follows is up to the actor's event handler. The callbacks and editor
 * properties work on the same three fields, and the archive format has two versions, the second of
 * which added the initiator.
 */
#include "Play/PlayLibrary/Commands/pliComAction_SpawnActor.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoGameActor.h"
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
bool comAction_SpawnActorSerializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    auto& record = *static_cast<pliComAction_SpawnActor*>(element);
    // Writes format 2. The stored version is taken from this object, so it must be built before
    // any field is serialized.
    gcoArchiveVersion version(
        archive, 2,
        gliLibInstanciableElt::getSerialTypeName(archive, pliComAction_SpawnActor::getStaticMetadata(), element));
    const bool reading = archive.isReading();
    const uint32_t stored = version.getStoredVersion();
    pliCommandActionLibItem::serializeFlag(archive, "Spawn", record.spawn);
    pliCommandActionLibItem::serializeText(archive, "ActorName", record.actorName);
    // Archives of version 1 have no initiator. Reading one takes the flag and the name and leaves
    // the initiator as the record had it; reading version 2, and any writing, includes it. A
    // further field would need the same kind of test with its own version number.
    if (!reading || stored >= 2)
        pliCommandActionLibItem::serializeEnum(archive, "Initiator", record.initiator.m_value,
                                               pliLibESpawnInitiatorEnumDict);
    return true;
}

// All three fields must be listed here; one that is added to the type and forgotten would be
// missing from every clone, including those made when an action set is copied.
void comAction_SpawnActorCopyKind(const gliLibInstanciableElt* sourceElement, gliLibInstanciableElt* targetElement)
{
    const auto& source = *static_cast<const pliComAction_SpawnActor*>(sourceElement);
    auto& target = *static_cast<pliComAction_SpawnActor*>(targetElement);
    target.spawn = source.spawn;
    target.initiator = source.initiator;
    target.actorName.assign(source.actorName.get());
}

gliLibInstanciableEltDef s_comAction_SpawnActorCallbacks(&comAction_SpawnActorCopyKind,
                                                         &comAction_SpawnActorSerializeKind, nullptr, nullptr,
                                                         &pliComAction_SpawnActor::s_definition);
} // namespace

constinit pliCommandActionLibItemDefinition
    pliComAction_SpawnActor::s_definition(&pliComAction_SpawnActor_Metadata::s_instance,
                                          &pliComAction_SpawnActor::execute, 0);

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliComAction_SpawnActor, "SpawnActor", &s_comAction_SpawnActorCallbacks)

bool pliComAction_SpawnActor::execute(const pliCommandActionLibItem* command, const pliCommandContext& context)
{
    const auto& action = *static_cast<const pliComAction_SpawnActor*>(command);
    // The event lives on the stack and is passed by address, so a receiver may use it only during
    // the call and must copy what it needs later.
    gcoGameEvent event;
    event.kind = gcoGameEventKind::GAMEPLAY;
    event.code = action.spawn ? gcoGameplayEventCode::PROPAGATE_SPAWN : gcoGameplayEventCode::PROPAGATE_DESPAWN;
    // The subject travels as a pointer in an integer parameter; the receiver has to cast it back
    // to the same type. A null subject is passed on without a test.
    event.param0 = reinterpret_cast<intptr_t>(context.subject);
    event.param1 = action.initiator.m_value;
    // Without a name there is nobody to address, yet the command counts as done and returns true.
    if (!action.actorName.get())
        return true;
    // The event goes to the named actor only, not through the host.
    if (auto* actor = gcoInstanceAs<gcoGameActor>(findGameObject(context.world, action.actorName.get())))
        actor->onGameEvent(&event);
    // Also reached when no object has the name or the object found is not an actor, so true does
    // not prove that the event was delivered.
    return true;
}

// --- editor properties
namespace
{
gcoPropertyDescriptor s_comAction_SpawnActorProperty0("SPAWNACTOR\\ActorName", nullptr, gcoPropertyType::TEXT, false);
gcoPropertyDescriptor s_comAction_SpawnActorProperty1("SPAWNACTOR\\Initiator", nullptr, gcoPropertyType::ENUM, false);
gcoPropertyDescriptor s_comAction_SpawnActorProperty2("SPAWNACTOR\\Spawn", nullptr, gcoPropertyType::BOOL, false);
// The order here is the table's own and differs from the archive's, which starts with the flag;
// the two need not agree.
gcoPropertyDescriptor* const s_comAction_SpawnActorProperties[] = {
    &s_comAction_SpawnActorProperty0, &s_comAction_SpawnActorProperty1, &s_comAction_SpawnActorProperty2};
// The initiator property uses the same dictionary as the serializer, so the editor and the archive
// share one set of names for its values. The whole expression must run before the table below is
// constructed.
[[maybe_unused]] const bool s_comAction_SpawnActorPropertiesReady =
    (s_comAction_SpawnActorProperty0.value.init(&pliLibPropertyAccessor::getText<&pliComAction_SpawnActor::actorName>,
                                                &pliLibPropertyAccessor::setText<&pliComAction_SpawnActor::actorName>,
                                                0, 0, 0, nullptr),
     s_comAction_SpawnActorProperty1.value.init(&pliLibPropertyAccessor::getInt<&pliComAction_SpawnActor::initiator>,
                                                &pliLibPropertyAccessor::setInt<&pliComAction_SpawnActor::initiator>, 0,
                                                0, 0, pliLibESpawnInitiatorEnumDict),
     s_comAction_SpawnActorProperty2.value.init(&pliLibPropertyAccessor::getFlag<&pliComAction_SpawnActor::spawn>,
                                                &pliLibPropertyAccessor::setFlag<&pliComAction_SpawnActor::spawn>, 0, 0,
                                                0, nullptr),
     true);
// The 3 is the length of the array above and has to follow it when a property is added.
gcoLibPropertyTable s_comAction_SpawnActorPropertyTable("SpawnActor", &pliComAction_SpawnActor_Metadata::s_instance,
                                                        s_comAction_SpawnActorProperties, 3);
} // namespace
} // namespace ZendelGame
