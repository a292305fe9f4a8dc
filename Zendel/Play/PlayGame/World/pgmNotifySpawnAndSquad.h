#pragma once
// pgmNotifySpawnAndSquad: tells the spawn point that made a character, then
// the spawn's squad, that something happened to it: the event {5, code, 0,
// 0, 0}. Only characters notify; the spawn hears only of deaths, revivals and
// damage.

#include "Common/CommonCore/zdTypes.h"

namespace ZendelGame
{
class gcoGameActor;

enum pgmNotifySpawnAndSquadCode : int32_t
{
    pgmNotifySpawnAndSquad_CHARACTER_DEAD = 41,
    pgmNotifySpawnAndSquad_CHARACTER_REVIVED = 42,
    pgmNotifySpawnAndSquad_CHARACTER_TOOK_DAMAGE = 43,
};

void pgmNotifySpawnAndSquad(gcoGameActor* actor, int32_t code);
} // namespace ZendelGame
