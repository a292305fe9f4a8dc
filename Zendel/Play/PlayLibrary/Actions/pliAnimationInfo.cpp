/*
 * Defines the metadata of pliAnimationInfo, the sequence entry, under "animation".
 */
#include "Play/PlayLibrary/Actions/pliAnimationInfo.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliAnimationInfo, "animation")
} // namespace ZendelGame
