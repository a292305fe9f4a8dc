/*
 * Passes the name and game state to the skill tree controller and returns its answer.
 */
#include "Play/PlayGame/pgmUnbindSkillShortcut.h"

#include "Play/PlayGame/pgmGCoSkillTreeController.h"

namespace ZendelGame
{
bool pgmUnbindSkillShortcut(const char* name, pgmGAcGameState* gameState)
{
    return pgmGCoSkillTreeController::unbindItemByName(name, gameState);
}
} // namespace ZendelGame
