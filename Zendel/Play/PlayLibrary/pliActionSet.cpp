/*
 * Defines the metadata of pliActionSet under the name "actionSet".
 */
#include "Play/PlayLibrary/pliActionSet.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliActionSet, "actionSet")
} // namespace ZendelGame
