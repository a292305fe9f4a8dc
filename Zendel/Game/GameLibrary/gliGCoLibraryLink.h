#pragma once
// gliGCoLibraryLink: a component definition that stands for another
// definition of the game-component library, named by its id.

#include "Game/GameLibrary/gliGameComponent.h"

namespace ZendelGame
{
#define gliGCoLibraryLink_FIELDS(F) F(24, libEntryId, zdLibString, Required)
ZD_LIB_DERIVED_TYPE(gliGCoLibraryLink, gliGameComponent, 28);
struct gliGCoLibraryLink : gliGCoLibraryLink_Base
{
};
} // namespace ZendelGame
