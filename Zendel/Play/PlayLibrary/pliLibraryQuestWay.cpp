/*
 * Defines the library type pliLibraryQuestWay under the name "questWay".
 */
#include "Play/PlayLibrary/pliLibraryQuestWay.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliLibraryQuestWay, "questWay")
} // namespace ZendelGame
