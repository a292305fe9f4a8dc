/*
 * Defines pliActionSkillSet's metadata under "actionLauncher", which differs from the class name.
 */
#include "Play/PlayLibrary/pliActionSkillSet.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliActionSkillSet, "actionLauncher")
} // namespace ZendelGame
