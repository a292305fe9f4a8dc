/*
 * Defines the library type "unit"; the record has no methods here.
 */
#include "Play/PlayLibrary/Descriptions/pliDescriptionUnit.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliDescriptionUnit, "unit")
} // namespace ZendelGame
