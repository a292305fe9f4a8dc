/*
 * Defines the library type for quests, under the name "questItem".
 */
#include "Play/PlayLibrary/Quests/pliLibraryQuestItem.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliLibraryQuestItem, "questItem")
} // namespace ZendelGame
