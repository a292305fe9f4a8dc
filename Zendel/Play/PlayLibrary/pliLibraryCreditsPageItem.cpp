/*
 * Defines the library type pliLibraryCreditsPageItem under the name "page".
 */
#include "Play/PlayLibrary/pliLibraryCreditsPageItem.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliLibraryCreditsPageItem, "page")
} // namespace ZendelGame
