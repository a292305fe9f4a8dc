#pragma once
// puiStateOutgameMenuHowToBox: one page of the manual (id 24): an info
// message shown in the tutorial box style, its description in the box and
// its title handed to the manual, which shows it as the page title.

#include "Common/CommonCore/zdUniString.h"
#include "Play/PlayGUI/puiStateBoxBase.h"

namespace ZendelGame
{
class puiStateOutgameMenuHowToBox : public puiStateBoxBase
{
    GCO_DECLARE_CLASS()

public:
    static constexpr int32_t kId = 24;

    explicit puiStateOutgameMenuHowToBox(const pliInfoMessage* message);

    void load() override;
    void startOpen() override;
    void updateOpening(const gcoFrameData* frame) override;
    void updateOpen(const gcoFrameData* frame) override;
    void updateClosing(const gcoFrameData* frame) override;
    void onClosed() override;

    // The page's title, as the host shows it (the "_PC" variant of the key
    // in the PC mouse mode).
    const char16_t* getTitleText();
};
} // namespace ZendelGame
