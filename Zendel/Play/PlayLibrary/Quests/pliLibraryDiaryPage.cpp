/*
 * Defines the library type for diary pages, under the name "page".
 */
#include "Play/PlayLibrary/Quests/pliLibraryDiaryPage.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliLibraryDiaryPage, "page")
} // namespace ZendelGame
