#pragma once
// pgmQuickInfo: a line that the game shows for a moment on the screen (a
// quest step reached, a counter moved, loot received). The message id names
// a definition of the information-message library; the parameters fill its
// text. Posted as the gameplay event INFOMESSAGE_LAUNCHED with the record as
// its first parameter: the record lives only during the post, so whoever
// keeps it (the game state) copies it.

#include "Common/CommonCore/zdString.h"
#include "Common/CommonCore/zdUniString.h"
#include "Common/CommonCore/zdVector.h"

namespace ZendelGame
{
class pgmQuickInfo
{
public:
    pgmQuickInfo() = default;
    // The message id, one integer parameter (-1: none), a localisation key
    // and a ready text (null: none). The subtitle stays empty.
    explicit pgmQuickInfo(const char* messageId, int32_t intParam = -1, const char* locParam = nullptr,
                          const char16_t* textParam = nullptr);

    // Posts {5, INFOMESSAGE_LAUNCHED, this, 0, 0} to the host; false without one.
    bool post() const;

    CommonCore::zdString infoMessageId;
    CommonCore::zdVector<int32_t> intParams;
    CommonCore::zdString locParam;
    CommonCore::zdUniString textParam;
    CommonCore::zdString subTitle;
    // A ready second line; not kept in saved games.
    CommonCore::zdUniString subTitleText;
};
} // namespace ZendelGame
