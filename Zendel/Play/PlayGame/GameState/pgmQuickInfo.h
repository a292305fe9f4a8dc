#pragma once
// pgmQuickInfo: a short message for the player's screen that waits in the
// game state until the in-game screens show it: the id of an information
// message of the info-message library, integer parameters, a localisation
// parameter, a text parameter and a subtitle. The record owns its texts and
// list; a copy is all or nothing (copyFrom answers false and leaves the
// record as it was when the host refuses memory).
//
// Posted as the gameplay event INFOMESSAGE_LAUNCHED with the record as its
// first parameter; the record lives only during the post, so whoever keeps it
// copies it.

#include "Common/CommonCore/zdString.h"
#include "Common/CommonCore/zdUniString.h"
#include "Common/CommonCore/zdVector.h"

namespace ZendelGame
{
struct pgmQuickInfo
{
    pgmQuickInfo() = default;
    // An id with one integer parameter (-1 means none), a localisation key and
    // a ready text (null: none).
    pgmQuickInfo(const char* id, int32_t intParam = -1, const char* loc = nullptr, const char16_t* text = nullptr);
    pgmQuickInfo(const pgmQuickInfo& other) { copyFrom(other); }
    pgmQuickInfo(pgmQuickInfo&& other) noexcept = default;
    pgmQuickInfo& operator=(const pgmQuickInfo& other)
    {
        copyFrom(other);
        return *this;
    }
    pgmQuickInfo& operator=(pgmQuickInfo&& other) noexcept = default;

    bool copyFrom(const pgmQuickInfo& other);
    // The other record's content written into the buffers this one holds,
    // asking the host only for the room they lack. False when the host
    // refuses: this record is then left part written, for a caller that
    // keeps records to reuse and drops the failed one back among them.
    bool assignKeepingRoom(const pgmQuickInfo& other);
    // Empties the record, keeping its room, and writes the id and the
    // parameter as the constructor does (-1: none). False when the host
    // refused the id's room: the record is then left empty.
    bool reset(const char* id, int32_t intParam = -1);
    // Writes "#name" (a text key; "#" for a null name) into to, within the
    // room it holds. False when the host refused more room.
    static bool writeTextKey(CommonCore::zdString& to, const char* name);
    // Room for the texts and parameters of a usual info message, so that
    // writing one into this record asks for no block. False when the host
    // refuses (the record keeps what it got).
    bool reserveRoom();
    static constexpr uint32_t kNameRoom = 48;
    static constexpr uint32_t kTextRoom = 64;
    static constexpr int32_t kParamRoom = 4;
    // True when this copy of source lost a part to a refused block.
    bool isLostCopyOf(const pgmQuickInfo& source) const;
    // Posts {5, INFOMESSAGE_LAUNCHED, this, 0, 0} to the host; false without one.
    bool post() const;

    CommonCore::zdString infoMessageId;
    CommonCore::zdVector<int32_t> intParams;
    CommonCore::zdString locParam;
    CommonCore::zdUniString textParam;
    CommonCore::zdString subTitle;
    // A ready second line, shown with the subtitle; not kept in saved games.
    CommonCore::zdUniString subTitleText;
};

// A copy that lost a part to a refused block is refused by the containers
// (see CommonCore::isLostCopy).
inline bool zdIsLostCopy(const pgmQuickInfo& copy, const pgmQuickInfo& source) { return copy.isLostCopyOf(source); }
} // namespace ZendelGame
