#pragma once
// pliLibraryCodexEntry: an entry of the codex: its name (the key, at most 31
// characters: the codex keeps unlocked entries by name in 32-byte fields), a
// description text, a picture, and the game event that unlocks it (its name
// and text parameter; an empty event: unlocked only by name).

#include "Common/CommonCore/zdLibDeclare.h"

namespace ZendelGame
{
#define pliLibraryCodexEntry_FIELDS(F)                                                                                 \
    F(4, name, zdLibHashEntry)                                                                                         \
    F(24, desc, zdLibString, Required)                                                                                 \
    F(28, picture, zdLibFileName, Required)                                                                            \
    F(32, onEvent, zdLibString, Optional, "")                                                                          \
    F(36, onEvent_param, zdLibString, Optional, "")
ZD_LIB_VIRTUAL_TYPE(pliLibraryCodexEntry, 40);
struct pliLibraryCodexEntry : pliLibraryCodexEntry_Base
{
    const char* getName() const { return name.getName(); }
};
} // namespace ZendelGame
