/*
 * Looks up an actor's record through the fight manager singleton, giving null when there is no
 * manager.
 */
#include "Play/PlayGame/pgmFightingCharacter.h"

#include "Play/PlayGame/pgmFightManager.h"

namespace ZendelGame
{
pgmFightingCharacter* pgmGetFightingCharacter(const gcoGameActor* actor)
{
    pgmFightManager* fights = pgmFightManager::getInstance();
    return fights ? fights->getFightingCharacter(actor) : nullptr;
}
} // namespace ZendelGame
