/*
 * Defines the library type of the shared line, named "entry".
 */
#include "Play/PlayLibrary/Descriptions/pliDescriptionLibEntry.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliDescriptionLibEntry, "entry")
} // namespace ZendelGame
