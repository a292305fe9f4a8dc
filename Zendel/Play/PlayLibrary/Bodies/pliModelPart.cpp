/*
 * Defines the metadata of pliModelPart, whose library name is "model", not "pliModel".
 */
#include "Play/PlayLibrary/Bodies/pliModelPart.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliModelPart, "model")
} // namespace ZendelGame
