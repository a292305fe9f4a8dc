/*
 * Registers the level's script class and leaves behaviour to pscLevel.
 */
#include "Play/PlayScript/pscLvl13_suburbs.h"

namespace ZendelGame
{
PSC_DEFINE_LEVEL_SCRIPT(pscLvl13_suburbs, "Script_lvl13_suburbs", "PlayScript\\pscLvl13_suburbs.h")
} // namespace ZendelGame
