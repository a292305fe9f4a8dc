#pragma once
// puiOutGameMenuLoadSaveItem: one entry of the load and save menus' list: the
// save's slot for the save service (-1 the new-save entry, -2 the autosave,
// -3 the quicksave), whether it cannot be read, and the texts its row and
// details show.

#include "Common/CommonCore/zdUniString.h"

namespace ZendelGame
{
class puiOutGameMenuLoadSaveItem
{
public:
    puiOutGameMenuLoadSaveItem() = default;
    virtual ~puiOutGameMenuLoadSaveItem();

    // Back to a new item's state, the texts emptied in place (their room is
    // kept for the next listing).
    void reset();
    // Room for each text; false when the host refuses.
    bool reserve(uint32_t units);

    int32_t slotIndex = 0;
    bool corrupt = false;
    CommonCore::zdUniString label;
    CommonCore::zdUniString dateText;
    CommonCore::zdUniString playTimeText;
    CommonCore::zdUniString difficultyText;
    CommonCore::zdUniString levelText;
};
} // namespace ZendelGame
