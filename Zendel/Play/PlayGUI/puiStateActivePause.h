#pragma once
// puiStateActivePause: the tactical pause (id 88), a child of the
// exploration overlay. While it is open the game runs almost frozen, the
// fight display's action row is hidden and the player works one of two
// wheels (the skill wheel 85, the orders wheel 87) and points at enemies:
// the character under the pointer is highlighted, a click locks it as the
// target. It closes on its cancel key, once the skill wheel has launched a
// skill, or when the controlled character is dead and the other player
// character cannot take over. When the companions' fight order changed
// meanwhile, the controlled character voices the new order as it closes.

#include "Play/PlayGUI/puiState.h"

namespace ZendelGame
{
class gcoGameActor;
class puiStateInGameFightSkillBind;
class puiStateInGameOrders;

class puiStateActivePause : public puiState
{
    GCO_DECLARE_CLASS()

public:
    static constexpr int32_t kId = 88;
    // The exploration overlay opens it.
    static constexpr int32_t kParentId = 75;
    static constexpr const char* kSceneFile = "gui_ingame_active_pause.gui";
    // Which wheel is up.
    enum Wheel : int32_t
    {
        SKILLS = 0,
        ORDERS = 1,
        NONE = 2,
        // switchWheel: the other one.
        TOGGLE = 3,
    };
    // Messages: the other wheel; close the pause (a skill was launched).
    static constexpr int32_t kSwitchWheelMessage = 21;
    static constexpr int32_t kCloseMessage = 25;
    // The pointer's pick.
    static constexpr float kPickLength = 100000.0f;
    static constexpr uint32_t kPickMask = 25;

    puiStateActivePause();

    void load() override;
    void onMessage(const guiMessage& message) override;
    void startOpen() override;
    void updateOpening(const gcoFrameData* frame) override;
    void onOpened() override;
    void updateOpen(const gcoFrameData* frame) override;
    void startClose() override;
    void updateClosing(const gcoFrameData* frame) override;
    void onClosed() override;
    void onInput(const gcoFrameData* frame) override;

    void switchWheel(int32_t index, bool silent);
    int32_t getCurrentWheel() const { return m_currentWheel; }
    puiStateInGameFightSkillBind* getSkillWheel() const { return m_skillWheel; }
    puiStateInGameOrders* getOrdersWheel() const { return m_ordersWheel; }
    gcoGameActor* getCharacterUnderPointer() const { return m_characterUnderPointer; }

private:
    guiState* wheel(int32_t index) const;
    void applyCursorMode();
    void releaseCursor();
    void updatePointerTarget();

    puiStateInGameFightSkillBind* m_skillWheel = nullptr;
    puiStateInGameOrders* m_ordersWheel = nullptr;
    int32_t m_currentWheel = NONE;
    gcoGameActor* m_characterUnderPointer = nullptr;
    int32_t m_lastFightOrder = 0;
    // Whether the pause holds one count of the top state's menu pause.
    bool m_holdsMenuPause = false;
};
} // namespace ZendelGame
