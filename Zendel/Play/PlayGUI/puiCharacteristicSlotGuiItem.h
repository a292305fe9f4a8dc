#pragma once
// puiCharacteristicSlotGuiItem: one row of the characteristics list: the row
// control and the three labels of its group (the entry's name, its value,
// or a block's title), and the entry it shows.

#include "Game/GameGUI/guiControlItem.h"

namespace ZendelGame
{
struct puiCharacteristicsEntry;

class puiCharacteristicSlotGuiItem : public guiControlItem
{
public:
    // Binds the row and finds its labels in the row's group.
    void setHandle(Zendel::zdiGuiHandle handle) override;
    // The row's group, where the labels and the row's animations live.
    Zendel::zdiGuiHandle getGroup() const;

    guiControlItem descLabel;
    guiControlItem secondaryLabel;
    guiControlItem titleLabel;
    const puiCharacteristicsEntry* entry = nullptr;
};
} // namespace ZendelGame
