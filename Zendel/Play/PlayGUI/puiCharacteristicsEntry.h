#pragma once
// puiCharacteristicsEntry: one row of the characteristics list, a value
// copied whole: a block title, an attribute or a feat, its texts, whether it
// is enabled and, for a feat, the states of its own and its parent's linked
// quests (SUCCESS 3 is owned; 4 stands for a feat without a definition).

#include "Common/CommonCore/zdString.h"
#include "Common/CommonCore/zdUniString.h"

namespace ZendelGame
{
struct pliLibraryCharacteristicsSubBlock;

struct puiCharacteristicsEntry
{
    static constexpr int32_t kTitle = 0;
    static constexpr int32_t kAttribute = 1;
    static constexpr int32_t kFeat = 2;

    // Back to a new entry's state; the texts keep their room.
    void clear()
    {
        kind = kTitle;
        subBlock = nullptr;
        text.clear();
        value.clear();
        enabled = 0;
        status = 0;
        parentStatus = 0;
        parentFeat.clear();
    }

    int32_t kind = kTitle;
    const pliLibraryCharacteristicsSubBlock* subBlock = nullptr;
    CommonCore::zdUniString text;
    CommonCore::zdUniString value;
    uint8_t enabled = 0;
    int32_t status = 0;
    int32_t parentStatus = 0;
    CommonCore::zdString parentFeat;
};
} // namespace ZendelGame
