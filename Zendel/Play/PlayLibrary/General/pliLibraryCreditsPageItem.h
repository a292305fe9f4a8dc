#pragma once
// pliLibraryCreditsPageItem: one page of the credits: its header line and its
// body, lines separated by "\n" in which "#" tokens are localisation keys; a
// line ending with "_LIST" is shown as a list line.

#include "Common/CommonCore/zdLibDeclare.h"

namespace ZendelGame
{
#define pliLibraryCreditsPageItem_FIELDS(F)                                                                            \
    F(0, creditsHeader, zdLibString, Required)                                                                         \
    F(4, creditsText, zdLibString, Required)
ZD_LIB_PLAIN_TYPE(pliLibraryCreditsPageItem, 8);
struct pliLibraryCreditsPageItem : pliLibraryCreditsPageItem_Base
{
};
} // namespace ZendelGame
