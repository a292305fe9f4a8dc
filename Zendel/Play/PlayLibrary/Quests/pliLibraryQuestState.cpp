/*
 * Defines the library type for step state records, named "state".
 */
#include "Play/PlayLibrary/Quests/pliLibraryQuestState.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliLibraryQuestState, "state")
} // namespace ZendelGame
