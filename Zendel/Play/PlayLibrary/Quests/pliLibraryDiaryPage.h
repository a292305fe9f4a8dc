#pragma once
// pliLibraryDiaryPage: a page of the in-game diary: its name (the key), a
// numeric id below 65536 (the diary keeps unlocked pages by id), a
// description text and a picture.

#include "Common/CommonCore/zdLibDeclare.h"

namespace ZendelGame
{
#define pliLibraryDiaryPage_FIELDS(F)                                                                                  \
    F(4, name, zdLibHashEntry)                                                                                         \
    F(24, id, zdLibUnsignedInt, Required, 0)                                                                           \
    F(28, desc, zdLibString, Required)                                                                                 \
    F(32, picture, zdLibFileName, Required)
ZD_LIB_VIRTUAL_TYPE(pliLibraryDiaryPage, 36);
struct pliLibraryDiaryPage : pliLibraryDiaryPage_Base
{
    const char* getName() const { return name.getName(); }
};
} // namespace ZendelGame
