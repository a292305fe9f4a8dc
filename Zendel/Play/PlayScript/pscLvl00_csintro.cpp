/*
 * Extends the base activation with one reputation, reached through the world's game state.
 */
#include "Play/PlayScript/pscLvl00_csintro.h"

#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/Quests/pgmGCoReputationController.h"

namespace ZendelGame
{
PSC_DEFINE_LEVEL_SCRIPT(pscLvl00_csintro, "Script_lvl00_csintro", "PlayScript\\pscLvl00_csintro.h")

void pscLvl00_csintro::activate(Zendel::zdiWorld* world)
{
    pscLevel::activate(world);
    pgmGAcGameState* state = pgmGAcGameState::findInWorld(world);
    // When the game state or its controller is missing, the reputation is skipped but the base
    // activation has already run.
    if (pgmGCoReputationController* reputations = state ? state->getReputationController() : nullptr)
        reputations->addReputation("Karma", 0.0f);
}
} // namespace ZendelGame
