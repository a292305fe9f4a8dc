#pragma once
// puiStateOutgameMenuCredits: the credits (id 22). It turns the credits
// library into lines (a header per page, then each key of the page's text
// localised and split into lines; keys ending with "_LIST" give list lines)
// and starts them one after the other on a ring of 34 reusable labels, each
// scrolling by its own animation; headers, text lines and list lines have
// their own looks and delays. The player speeds the roll up or slows it
// down, or leaves; once the last label has finished, the screen leaves by
// itself: to the options menu from the menus, to the end of the game
// session when a world is loaded.

#include "Common/CommonCore/zdUniString.h"
#include "Common/CommonCore/zdVector.h"
#include "Game/GameGUI/guiControlItem.h"
#include "Play/PlayGUI/puiCreditLabel.h"
#include "Play/PlayGUI/puiState.h"

namespace ZendelGame
{
class puiStateOutgameMenuCredits : public puiState
{
    GCO_DECLARE_CLASS()

public:
    static constexpr int32_t kId = 22;
    static constexpr const char* kSceneFile = "gui_outgame_credits.gui";
    static constexpr int32_t kSlotCount = 34;
    static constexpr int32_t kBack = 0;

    enum LineKind : int32_t
    {
        Header = 0,
        Text = 1,
        List = 2,
    };
    // A line's units, stored one line after the other (each with its
    // terminator) in the text the screen keeps from its load.
    struct LineText
    {
        const char16_t* c_str() const { return units; }
        const char16_t* units = nullptr;
        uint32_t start = 0;
        uint32_t length = 0;
    };
    struct Line
    {
        LineText text;
        int32_t kind = Text;
    };
    // Room taken when the screen loads: lines and units of their texts.
    static constexpr int32_t kLineRoom = 256;
    static constexpr int32_t kUnitRoom = 8192;

    puiStateOutgameMenuCredits();

    void load() override;
    void onControlActivated(int32_t controlId) override;
    void startOpen() override;
    void updateOpening(const gcoFrameData* frame) override;
    void onOpened() override;
    void updateOpen(const gcoFrameData* frame) override;
    void startClose() override;
    void updateClosing(const gcoFrameData* frame) override;
    void onClosed() override;
    void onInput(const gcoFrameData* frame) override;
    void resetScreen() override;

    void showNextLine();
    void leave();

    const CommonCore::zdVector<Line>& getLines() const { return m_lines; }
    int32_t getNextLine() const { return m_nextLine; }
    int32_t getNextSlot() const { return m_nextSlot; }
    float getDelay() const { return m_delay; }
    const puiCreditLabel& getSlot(int32_t index) const { return m_slots[index]; }

private:
    void buildLines();
    void addLine(const char16_t* text, uint32_t length, int32_t kind);
    bool anyLabelAnimating() const;

    guiControlItem m_frame;
    guiControlItem m_shadeUp;
    guiControlItem m_shadeDown;
    Zendel::zdiGuiHandle m_textGroup = 0;
    puiCreditLabel m_slots[kSlotCount];
    float m_delay = 0.0f;
    int32_t m_nextLine = 0;
    int32_t m_nextSlot = 0;
    CommonCore::zdVector<Line> m_lines;
    CommonCore::zdVector<char16_t> m_lineUnits;
};
} // namespace ZendelGame
