/*
 * Passes one event about a character up the chain that made it: the actor is narrowed to a
 * character, then the spawn hears first and its squad second.
 */
#include "Play/PlayGame/World/pgmNotifySpawnAndSquad.h"

#include "Game/GameCore/gcoGameEvent.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/World/pgmGAcSpawnCharacter.h"
#include "Play/PlayGame/World/pgmGAcSquad.h"

namespace ZendelGame
{
void pgmNotifySpawnAndSquad(gcoGameActor* actor, int32_t code)
{
    const pgmGAcCharacter* character = pgmGAcCharacter::fromActor(actor);
    if (!character)
        return;
    gcoGameEvent event;
    event.kind = gcoGameEventKind::GAMEPLAY;
    event.code = code;
    pgmGAcSpawnCharacter* spawn = character->getSpawnCharacter();
    if (!spawn)
        return;
    // Any other code passes the spawn by but still reaches the squad below, as the same event
    // object.
    if (code == pgmNotifySpawnAndSquad_CHARACTER_DEAD || code == pgmNotifySpawnAndSquad_CHARACTER_REVIVED ||
        code == pgmNotifySpawnAndSquad_CHARACTER_TOOK_DAMAGE)
        spawn->onGameEvent(&event);
    if (pgmGAcSquad* squad = spawn->findSquad())
        squad->onGameEvent(&event);
}
} // namespace ZendelGame
