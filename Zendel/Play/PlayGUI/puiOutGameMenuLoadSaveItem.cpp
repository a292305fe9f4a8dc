/*
 * Clears or reserves a list entry's five texts as a group; a further text would have to join both
 * loops.
 */
#include "Play/PlayGUI/puiOutGameMenuLoadSaveItem.h"

namespace ZendelGame
{
puiOutGameMenuLoadSaveItem::~puiOutGameMenuLoadSaveItem() = default;

void puiOutGameMenuLoadSaveItem::reset()
{
    slotIndex = 0;
    corrupt = false;
    for (CommonCore::zdUniString* text : {&label, &dateText, &playTimeText, &difficultyText, &levelText})
        text->clear();
}

bool puiOutGameMenuLoadSaveItem::reserve(uint32_t units)
{
    bool ok = true;
    // reserve stands before && so that one refusal does not skip the remaining texts.
    for (CommonCore::zdUniString* text : {&label, &dateText, &playTimeText, &difficultyText, &levelText})
        ok = text->reserve(units) && ok;
    return ok;
}
} // namespace ZendelGame
