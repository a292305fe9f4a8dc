#pragma once
// pliInfoMessageLibrary: the root record of the information-message library
// ("library_infomessage.zli"): the messages by id. The lookup reads the loaded
// instance at each call and answers null while none is loaded.

#include "Play/PlayLibrary/Quests/pliInfoMessage.h"

namespace ZendelGame
{
#define pliInfoMessageLibrary_FIELDS(F) F(4, infoMessages, zdLibHashMap<zdLibArray<pliInfoMessage>>)
ZD_LIB_VIRTUAL_TYPE(pliInfoMessageLibrary, 36);
struct pliInfoMessageLibrary : pliInfoMessageLibrary_Base
{
    // The information-message library now loaded, or null.
    static pliInfoMessageLibrary* getCurrent();
    // The message whose id is exactly `id`; null for a null id, no loaded
    // library or no such message.
    static pliInfoMessage* findInfoMessage(const char* id);
};
} // namespace ZendelGame
