/*
 * Defines the credits page's library type under the tag "page".
 */
#include "Play/PlayLibrary/General/pliLibraryCreditsPageItem.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliLibraryCreditsPageItem, "page")
} // namespace ZendelGame
