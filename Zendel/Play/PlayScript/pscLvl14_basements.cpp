/*
 * Registers this level's script class, with all behaviour inherited.
 */
#include "Play/PlayScript/pscLvl14_basements.h"

namespace ZendelGame
{
PSC_DEFINE_LEVEL_SCRIPT(pscLvl14_basements, "Script_lvl14_basements", "PlayScript\\pscLvl14_basements.h")
} // namespace ZendelGame
