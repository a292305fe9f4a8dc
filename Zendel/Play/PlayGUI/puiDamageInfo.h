#pragma once
// puiDamageInfo: one floating combat text ("grp_damage" + n of a row): its
// label, the world point it rises from and its place in its row's stack
// (-1 while free).

#include "Common/CommonCore/zdVec3.h"
#include "Game/GameGUI/guiControlItem.h"

namespace ZendelGame
{
class puiDamageInfo : public guiControlItem
{
public:
    puiDamageInfo() = default;
    ~puiDamageInfo() override = default;

    // Stopped, hidden and free.
    void reset();

    bool active = false;
    bool critical = false;
    guiControlItem label;
    CommonCore::zdVec3 position;
    int32_t stackIndex = -1;
};
} // namespace ZendelGame
