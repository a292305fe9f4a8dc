/*
 * Defines the metadata of pliActionSet under "actionSet"; the record adds no methods.
 */
#include "Play/PlayLibrary/Actions/pliActionSet.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliActionSet, "actionSet")
} // namespace ZendelGame
