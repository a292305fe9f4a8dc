/*
 * Defines the metadata of pliModel, registered under its own type name.
 */
#include "Play/PlayLibrary/Bodies/pliModel.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliModel, "pliModel")
} // namespace ZendelGame
