/*
 * Registers the script class for the level; nothing is overridden.
 */
#include "Play/PlayScript/pscLvl15_honorquarter.h"

namespace ZendelGame
{
PSC_DEFINE_LEVEL_SCRIPT(pscLvl15_honorquarter, "Script_lvl15_honorquarter", "PlayScript\\pscLvl15_honorquarter.h")
} // namespace ZendelGame
