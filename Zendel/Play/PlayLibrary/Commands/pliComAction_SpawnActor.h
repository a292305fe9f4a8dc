#pragma once
// pliComAction_SpawnActor: tells the named spawn (or squad) to spawn or to remove what it
// spawned, with the event {5, PROPAGATE_SPAWN or PROPAGATE_DESPAWN, subject,
// initiator} delivered to that actor alone.

#include "Play/PlayLibrary/Commands/pliCommandActionLibItem.h"
#include "Play/PlayLibrary/World/pliLibESpawnInitiator.h"

namespace ZendelGame
{
#define pliComAction_SpawnActor_FIELDS(F)                                                                              \
    F(4, spawn, zdLibBool, Optional, true)                                                                             \
    F(8, initiator, zdLibEnum<pliLibESpawnInitiator>, Optional, pliLibESpawnInitiator_TRIGGER)                         \
    F(12, actorName, zdLibString, Required)
ZD_LIB_DERIVED_TYPE(pliComAction_SpawnActor, pliCommandActionLibItem, 16);
struct pliComAction_SpawnActor : pliComAction_SpawnActor_Base
{
    // The kind's record, listed by pliCommandActionLibItemDefinition.
    static pliCommandActionLibItemDefinition s_definition;

    static bool execute(const pliCommandActionLibItem* command, const pliCommandContext& context);
};
} // namespace ZendelGame
