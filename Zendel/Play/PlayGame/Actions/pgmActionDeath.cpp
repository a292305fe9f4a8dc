/*
 * Runs the simple action's begin first, then marks the owner's character dead, if the owner has
 * one.
 */
#include "Play/PlayGame/Actions/pgmActionDeath.h"

#include "Play/PlayGame/Characters/pgmGAcCharacter.h"

namespace ZendelGame
{
void pgmActionDeath::begin(int32_t handle)
{
    pgmActionSimple::begin(handle);
    if (pgmGAcCharacter* character = pgmGAcCharacter::fromActor(owner))
        character->setDead(true);
}
} // namespace ZendelGame
