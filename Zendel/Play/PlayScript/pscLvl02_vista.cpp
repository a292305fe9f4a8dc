/*
 * Registers the level's script class and adds no behaviour.
 */
#include "Play/PlayScript/pscLvl02_vista.h"

namespace ZendelGame
{
PSC_DEFINE_LEVEL_SCRIPT(pscLvl02_vista, "Script_lvl02_vista", "PlayScript\\pscLvl02_vista.h")
} // namespace ZendelGame
