/*
 * Defines the library type pliLibraryQuestElement under its own type name.
 */
#include "Play/PlayLibrary/pliLibraryQuestElement.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliLibraryQuestElement, "pliLibraryQuestElement")
} // namespace ZendelGame
