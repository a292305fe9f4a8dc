#pragma once
// pliInfoMessage: a short on-screen notice (a quick info, a tutorial or how-to
// box), found by its id. The screens take its title and description keys, its
// visual ("XuiLabel_" and "guiVisual" names the label of the quick-info
// screen) and its display time; the game state queues only messages of type 1
// as quick infos. The other fields are carried for the data; nothing in the
// module reads them.

#include "Common/CommonCore/zdEnumDictionary.h"
#include "Common/CommonCore/zdLibDeclare.h"

namespace ZendelGame
{
// The kind of a message; 1 is a quick info, the only value the game tests.
// The usage and the game events that open or close a message are carried for
// the screens' data; the game names only their default.
enum pliLibEInfoMessageType : int32_t
{
    pliLibEInfoMessageType_NONE = 0,
    pliLibEInfoMessageType_QUICK_INFO = 1,
};
enum pliLibEInfoMessageUsage : int32_t
{
    pliLibEInfoMessageUsage_NONE = 0,
};
enum pliLibEEventGame : int32_t
{
    pliLibEEventGame_NONE = 0,
};

inline constexpr CommonCore::zdEnumDictionaryEntry pliLibEInfoMessageTypeEnumDict[] = {
    {"NONE", pliLibEInfoMessageType_NONE},
    {"QUICK_INFO", pliLibEInfoMessageType_QUICK_INFO},
    {nullptr, pliLibEInfoMessageType_NONE},
};
inline constexpr CommonCore::zdEnumDictionaryEntry pliLibEInfoMessageUsageEnumDict[] = {
    {"NONE", pliLibEInfoMessageUsage_NONE},
    {nullptr, pliLibEInfoMessageUsage_NONE},
};
inline constexpr CommonCore::zdEnumDictionaryEntry pliLibEEventGameEnumDict[] = {
    {"NONE", pliLibEEventGame_NONE},
    {nullptr, pliLibEEventGame_NONE},
};
constexpr const CommonCore::zdEnumDictionaryEntry* zdLibEnumNames(pliLibEInfoMessageType)
{
    return pliLibEInfoMessageTypeEnumDict;
}
constexpr const CommonCore::zdEnumDictionaryEntry* zdLibEnumNames(pliLibEInfoMessageUsage)
{
    return pliLibEInfoMessageUsageEnumDict;
}
constexpr const CommonCore::zdEnumDictionaryEntry* zdLibEnumNames(pliLibEEventGame) { return pliLibEEventGameEnumDict; }
} // namespace ZendelGame

namespace ZendelGame
{
// The data's attribute "class" is the member className ("class" is a C++
// keyword; pliInfoMessage.cpp gives the attribute its data name). The three
// enumerations are stored as numbers; only type 1 (a quick info) carries
// meaning in the module, and 0 is every default.
#define pliInfoMessage_FIELDS(F)                                                                                       \
    F(4, id, zdLibHashEntry)                                                                                           \
    F(24, type, zdLibEnum<pliLibEInfoMessageType>, Required)                                                           \
    F(28, title, zdLibString, Required)                                                                                \
    F(32, description, zdLibString, Optional, "")                                                                      \
    F(36, usage, zdLibEnum<pliLibEInfoMessageUsage>, Optional, pliLibEInfoMessageUsage_NONE)                           \
    F(40, onEvent, zdLibEnum<pliLibEEventGame>, Optional, pliLibEEventGame_NONE)                                       \
    F(44, onEvent_param, zdLibString, Optional, "")                                                                    \
    F(48, quest, zdLibString, Optional, "")                                                                            \
    F(52, closeOnEvent, zdLibEnum<pliLibEEventGame>, Optional, pliLibEEventGame_NONE)                                  \
    F(56, closeOnEvent_param, zdLibString, Optional, "")                                                               \
    F(60, guiVisual, zdLibString, Optional, "quick_info")                                                              \
    F(64, gui, zdLibString, Optional, "")                                                                              \
    F(68, className, zdLibString, Optional, "")                                                                        \
    F(72, popup, zdLibString, Optional, "")                                                                            \
    F(76, closeTimer, zdLibFloat, Optional, -1.0f)                                                                     \
    F(80, minDispTime, zdLibFloat, Optional, 5.0f)
ZD_LIB_VIRTUAL_TYPE(pliInfoMessage, 84);
struct pliInfoMessage : pliInfoMessage_Base
{
    // The message's id (its key), or null.
    const char* getId() const { return id.getName(); }
};
} // namespace ZendelGame
