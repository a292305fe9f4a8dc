/*
 * Defines the library type pliLibraryDiaryPage under the name "page".
 */
#include "Play/PlayLibrary/pliLibraryDiaryPage.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliLibraryDiaryPage, "page")
} // namespace ZendelGame
