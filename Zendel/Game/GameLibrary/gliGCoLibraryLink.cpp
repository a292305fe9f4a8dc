/*
 * Defines the link's library type, whose registered name, gliGameComponentLibraryLink, differs
 * from the struct's.
 */
#include "Game/GameLibrary/gliGCoLibraryLink.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(gliGCoLibraryLink, "gliGameComponentLibraryLink")
} // namespace ZendelGame
