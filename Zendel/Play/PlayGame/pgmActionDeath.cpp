/*
 * Begins like a simple action, then marks the owner dead if it is a character.
 */
#include "Play/PlayGame/pgmActionDeath.h"

#include "Play/PlayGame/pgmGAcCharacter.h"

namespace ZendelGame
{
void pgmActionDeath::begin(int32_t handle)
{
    pgmActionSimple::begin(handle);
    if (pgmGAcCharacter* character = pgmGAcCharacter::fromActor(owner))
        character->setDead(true);
}
} // namespace ZendelGame
