/*
 * Defines the library type of the custom description value, named "custom".
 */
#include "Play/PlayLibrary/Descriptions/pliDescriptionValueCustom.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliDescriptionValueCustom, "custom")
} // namespace ZendelGame
