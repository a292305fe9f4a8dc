/*
 * Registers this level's script class without adding any behaviour.
 */
#include "Play/PlayScript/pscLvl11_hideout.h"

namespace ZendelGame
{
PSC_DEFINE_LEVEL_SCRIPT(pscLvl11_hideout, "Script_lvl11_hideout", "PlayScript\\pscLvl11_hideout.h")
} // namespace ZendelGame
