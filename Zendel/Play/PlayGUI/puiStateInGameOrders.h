#pragma once
// puiStateInGameOrders: the orders wheel of the tactical pause (id 87). Its
// four slots (up, right, down, left) carry the companions' fight orders; the
// order chosen becomes the game state's active fight order when the wheel
// starts to close, and the pause has the controlled character voice it once
// the pause has closed.

#include "Play/PlayGUI/puiStateActivePauseWheel.h"

namespace ZendelGame
{
class puiStateInGameOrders : public puiStateActivePauseWheel
{
    GCO_DECLARE_CLASS()

public:
    static constexpr int32_t kId = 87;
    static constexpr int32_t kOrderCount = 4;

    puiStateInGameOrders();

    void onControlActivated(int32_t controlId) override;
    void startOpen() override;
    void startClose() override;
    void onInput(const gcoFrameData* frame) override;
    bool isPointOverWheel(float x, float y) override;
    void filterSector(int32_t& sector) override;
    void refreshDescription() override;

    // The order a slot carries, -1 for a slot that carries none.
    static int32_t orderOfSlot(int32_t slot);
    // The voice effect the character speaks an order with; null out of range.
    static const char* orderVoiceEffect(int32_t order);
    int32_t getCurrentOrder() const { return m_currentOrder; }

private:
    void refreshSlots();

    int32_t m_currentOrder = 0;
};
} // namespace ZendelGame
