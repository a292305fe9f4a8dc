/*
 * Registers this level's script class and overrides no behaviour.
 */
#include "Play/PlayScript/pscLvl16_riot.h"

namespace ZendelGame
{
PSC_DEFINE_LEVEL_SCRIPT(pscLvl16_riot, "Script_lvl16_riot", "PlayScript\\pscLvl16_riot.h")
} // namespace ZendelGame
