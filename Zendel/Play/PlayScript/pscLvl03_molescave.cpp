/*
 * Registers the script class for this level, with no added behaviour.
 */
#include "Play/PlayScript/pscLvl03_molescave.h"

namespace ZendelGame
{
PSC_DEFINE_LEVEL_SCRIPT(pscLvl03_molescave, "Script_lvl03_molescave", "PlayScript\\pscLvl03_molescave.h")
} // namespace ZendelGame
