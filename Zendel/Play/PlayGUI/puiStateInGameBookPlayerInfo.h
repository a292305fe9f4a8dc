#pragma once
// puiStateInGameBookPlayerInfo: the left half of the book and of the trade
// screen: name, level, gold and karma of one party character, its life,
// concentration and experience bars, and its 3D preview with the turning
// buttons. It has no scene file of its own: it takes the control
// "scn_ingame_book_page_left" of its owner's scene. The owner chooses the
// character (setCharacter), opens and closes the panel with its pages and
// asks it to refresh after a change (kind 39, heard open or closed). The
// book makes it under id 47, the trade screen under 43.

#include "Game/GameGUI/guiChildStateQueue.h"
#include "Game/GameGUI/guiControlItem.h"
#include "Play/PlayGUI/puiProgressBar.h"
#include "Play/PlayGUI/puiStateInGameBookPage.h"

namespace ZendelGame
{
class puiStateCharacterPreview;

class puiStateInGameBookPlayerInfo : public puiStateInGameBookPage
{
    GCO_DECLARE_CLASS()

public:
    static constexpr int32_t kBookId = 47;
    static constexpr int32_t kTradeId = 43;
    static constexpr int32_t kNoCharacter = 0x7FFFFFFF;
    static constexpr int32_t kRefresh = 39;

    puiStateInGameBookPlayerInfo(Zendel::zdiGuiHandle ownerScene, int32_t id);
    ~puiStateInGameBookPlayerInfo() override;

    void load() override;
    void onMessage(const guiMessage& message) override;
    void onMessageWhileClosed(const guiMessage& message) override;
    void startOpen() override;
    void onOpened() override;
    void updateOpen(const gcoFrameData* frame) override;
    void startClose() override;
    void updateClosing(const gcoFrameData* frame) override;
    void onClosed() override;
    void onInput(const gcoFrameData*) override {}
    void resetScreen() override;

    // Shows the party character at that index (in the game state's list).
    void setCharacter(int32_t index);
    // Level, gold, karma and the bars of the character shown, anew.
    void refreshValues();

    int32_t getCharacterIndex() const { return m_characterIndex; }
    puiStateCharacterPreview* getPreview() const { return m_preview; }
    const guiControlItem& getNameLabel() const { return m_nameLabel; }

private:
    int32_t m_characterIndex = kNoCharacter;
    puiStateCharacterPreview* m_preview = nullptr;
    puiProgressBar m_lifeBar;
    puiProgressBar m_concentrationBar;
    puiProgressBar m_experienceBar;
    guiControlItem m_nameLabel;
    guiControlItem m_levelLabel;
    guiControlItem m_goldLabel;
    guiControlItem m_karmaLabel;
    Zendel::zdiGuiHandle m_ownerScene = 0;
    uint8_t m_previewEnabled = 1;
    guiChildStateQueue m_childQueue;
};
} // namespace ZendelGame
