/*
 * Registers this level's script class; all behaviour is inherited.
 */
#include "Play/PlayScript/pscLvl04_citern.h"

namespace ZendelGame
{
PSC_DEFINE_LEVEL_SCRIPT(pscLvl04_citern, "Script_lvl04_citern", "PlayScript\\pscLvl04_citern.h")
} // namespace ZendelGame
