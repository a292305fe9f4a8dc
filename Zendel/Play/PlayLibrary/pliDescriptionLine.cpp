/*
 * Defines the library type pliDescriptionLine under the short name "line".
 */
#include "Play/PlayLibrary/pliDescriptionLine.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliDescriptionLine, "line")
} // namespace ZendelGame
