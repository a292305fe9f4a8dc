/*
 * Defines the metadata of pliActionSkillSet under "actionLauncher", not its type name.
 */
#include "Play/PlayLibrary/Actions/pliActionSkillSet.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliActionSkillSet, "actionLauncher")
} // namespace ZendelGame
