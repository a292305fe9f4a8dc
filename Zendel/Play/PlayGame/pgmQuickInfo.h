#pragma once
// pgmQuickInfo: a short message for the player's screen that waits in the
// game state until the in-game screens show it: the id of an information
// message of the info-message library, integer parameters, a localisation
// parameter, a text parameter and a subtitle. The record owns its texts and
// list; a copy is all or nothing (copyFrom answers false and leaves the
// record as it was when the host refuses memory).

#include "Common/CommonCore/zdString.h"
#include "Common/CommonCore/zdUniString.h"
#include "Common/CommonCore/zdVector.h"

namespace ZendelGame
{
struct pgmQuickInfo
{
    pgmQuickInfo() = default;
    // An id with one integer parameter; -1 means none.
    pgmQuickInfo(const char* id, int32_t intParam);
    pgmQuickInfo(const pgmQuickInfo& other) { copyFrom(other); }
    pgmQuickInfo(pgmQuickInfo&& other) noexcept = default;
    pgmQuickInfo& operator=(const pgmQuickInfo& other)
    {
        copyFrom(other);
        return *this;
    }
    pgmQuickInfo& operator=(pgmQuickInfo&& other) noexcept = default;

    bool copyFrom(const pgmQuickInfo& other);
    // True when this copy of source lost a part to a refused block.
    bool isLostCopyOf(const pgmQuickInfo& source) const;

    CommonCore::zdString infoMessageId;
    CommonCore::zdVector<int32_t> intParams;
    CommonCore::zdString locParam;
    CommonCore::zdUniString textParam;
    CommonCore::zdString subTitle;
};

// A copy that lost a part to a refused block is refused by the containers
// (see CommonCore::isLostCopy).
inline bool zdIsLostCopy(const pgmQuickInfo& copy, const pgmQuickInfo& source) { return copy.isLostCopyOf(source); }
} // namespace ZendelGame
