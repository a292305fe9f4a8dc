/*
 * Defines the library type that quests, ways and steps derive from.
 */
#include "Play/PlayLibrary/Quests/pliLibraryQuestElement.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliLibraryQuestElement, "pliLibraryQuestElement")
} // namespace ZendelGame
