/*
 * Defines the library type for quest ways, under the name "questWay".
 */
#include "Play/PlayLibrary/Quests/pliLibraryQuestWay.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliLibraryQuestWay, "questWay")
} // namespace ZendelGame
