/*
 * Registers the level's script class, which inherits all its behaviour.
 */
#include "Play/PlayScript/pscLvl10_kidhouse.h"

namespace ZendelGame
{
PSC_DEFINE_LEVEL_SCRIPT(pscLvl10_kidhouse, "Script_lvl10_kidhouse", "PlayScript\\pscLvl10_kidhouse.h")
} // namespace ZendelGame
