/*
 * Forwards name and game state to the controller's static unbindItemByName and answers its result.
 */
#include "Play/PlayGame/Skills/pgmUnbindSkillShortcut.h"

#include "Play/PlayGame/Skills/pgmGCoSkillTreeController.h"

namespace ZendelGame
{
bool pgmUnbindSkillShortcut(const char* name, pgmGAcGameState* gameState)
{
    return pgmGCoSkillTreeController::unbindItemByName(name, gameState);
}
} // namespace ZendelGame
