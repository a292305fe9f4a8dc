#pragma once
// puiControlDamageInfo: the row of floating combat texts of one character
// ("ctrl_fight_damage_info" + n): up to fifteen texts at once.

#include "Game/GameGUI/guiControlItem.h"
#include "Play/PlayGUI/puiDamageInfo.h"

namespace ZendelGame
{
class gcoGameActor;

class puiControlDamageInfo : public guiControlItem
{
public:
    static constexpr int32_t kTextCount = 15;

    puiControlDamageInfo() = default;
    ~puiControlDamageInfo() override = default;

    // Every text stopped and hidden, the row free.
    void reset();
    // The first text not in use, or null.
    puiDamageInfo* freeText();

    gcoGameActor* character = nullptr;
    puiDamageInfo texts[kTextCount];
    Zendel::zdiGuiHandle scene = 0;
};
} // namespace ZendelGame
