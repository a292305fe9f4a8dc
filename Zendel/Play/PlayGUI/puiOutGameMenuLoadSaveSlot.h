#pragma once
// puiOutGameMenuLoadSaveSlot: one of the ten visible rows of the load and
// save menus.

#include "Game/GameGUI/guiControlItem.h"

namespace ZendelGame
{
class puiOutGameMenuLoadSaveSlot : public guiControlItem
{
public:
    puiOutGameMenuLoadSaveSlot() = default;
    ~puiOutGameMenuLoadSaveSlot() override;
};
} // namespace ZendelGame
