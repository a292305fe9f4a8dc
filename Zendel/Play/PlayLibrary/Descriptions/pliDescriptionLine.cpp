/*
 * Defines the library type of the description line, named "line".
 */
#include "Play/PlayLibrary/Descriptions/pliDescriptionLine.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliDescriptionLine, "line")
} // namespace ZendelGame
