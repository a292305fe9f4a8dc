/*
 * Registers the script class of this level; behaviour is inherited.
 */
#include "Play/PlayScript/pscLvl12_shanty.h"

namespace ZendelGame
{
PSC_DEFINE_LEVEL_SCRIPT(pscLvl12_shanty, "Script_lvl12_shanty", "PlayScript\\pscLvl12_shanty.h")
} // namespace ZendelGame
