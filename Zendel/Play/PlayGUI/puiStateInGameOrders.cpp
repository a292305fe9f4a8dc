/*
 * Lets the player choose one of four fight orders on a wheel whose other slots stay hidden. The
 * choice lives in m_currentOrder: startOpen reads it from the game state, activating a slot
 * changes it and redraws, and startClose writes it back, so the game state keeps the old order
 * while the wheel is open. Slot numbers and order numbers differ, and orderOfSlot translates
 * between them.
 */
#include "Play/PlayGUI/puiStateInGameOrders.h"

#include "Play/PlayGUI/puiCommandInput.h"
#include "Play/PlayGUI/puiLocalizeText.h"
#include "Play/PlayGUI/puiStateTop.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"

#include <cstdio>

namespace ZendelGame
{
gcoGameObjectDefinition puiStateInGameOrders::s_classDefinition;
const char* puiStateInGameOrders::getRegisteredName() { return "puiStateInGameOrders"; }
[[maybe_unused]] static const bool s_registeredPuiStateInGameOrders =
    puiStateInGameOrders::s_classDefinition.initAbstract(&puiStateActivePauseWheel::s_classDefinition,
                                                         sizeof(puiStateInGameOrders),
                                                         &puiStateInGameOrders::getRegisteredName);

namespace
{
constexpr int32_t kStateInGameOrdersMenuValidate = 52;

struct OrderEntry
{
    int32_t slot;
    const char* title;
    const char* description;
    const char* voice;
};
// By order number: the slot it sits in, its texts and the voice effect.
constexpr OrderEntry kOrders[puiStateInGameOrders::kOrderCount] = {
    {0, "#GUI_ACTIVE_PAUSE_ORDER_1", "#GUI_ACTIVE_PAUSE_ORDER_DESC_1", "effect_voice_order_default"},
    {3, "#GUI_ACTIVE_PAUSE_ORDER_2", "#GUI_ACTIVE_PAUSE_ORDER_DESC_2", "effect_voice_order_ranged"},
    {6, "#GUI_ACTIVE_PAUSE_ORDER_3", "#GUI_ACTIVE_PAUSE_ORDER_DESC_3", "effect_voice_order_assist"},
    {9, "#GUI_ACTIVE_PAUSE_ORDER_4", "#GUI_ACTIVE_PAUSE_ORDER_DESC_4", "effect_voice_order_defense"},
};

// The game state's order, kept within the table.
int32_t activeOrder()
{
    // A missing game state or a value outside the table gives order 0, so the result can index
    // kOrders unchecked.
    const pgmGAcGameState* gameState = puiGetGameState();
    const int32_t order = gameState ? gameState->getActiveFightOrder() : 0;
    return order >= 0 && order < puiStateInGameOrders::kOrderCount ? order : 0;
}
} // namespace

puiStateInGameOrders::puiStateInGameOrders() : puiStateActivePauseWheel("puiStateInGameOrders", kId) {}

// Returns -1 for a slot without an order: slot 6 gives order 2, slot 4 gives -1. Callers also pass
// control ids and the current selection, so any number must be accepted.
int32_t puiStateInGameOrders::orderOfSlot(int32_t slot)
{
    for (int32_t order = 0; order < kOrderCount; ++order)
        if (kOrders[order].slot == slot)
            return order;
    return -1;
}

const char* puiStateInGameOrders::orderVoiceEffect(int32_t order)
{
    return order >= 0 && order < kOrderCount ? kOrders[order].voice : nullptr;
}

// Every sector snaps to the order slot nearest to it.
void puiStateInGameOrders::filterSector(int32_t& sector)
{
    // Each order takes its own sector and one on either side: 11, 0 and 1 go to slot 0, while 2 to
    // 4 go to slot 3. A sector outside the table, such as -1, is left as it is.
    static constexpr int32_t kNearest[kSlotCount] = {0, 0, 3, 3, 3, 6, 6, 6, 9, 9, 9, 0};
    if (sector >= 0 && sector < kSlotCount)
        sector = kNearest[sector];
}

// Must run again whenever m_currentOrder changes, since the mark of the active order is set only
// here.
void puiStateInGameOrders::refreshSlots()
{
    Zendel::zdiGuiService* service = guiGuiService();
    if (!service)
        return;
    for (int32_t slot = 0; slot < kSlotCount; ++slot)
    {
        const Zendel::zdiGuiHandle control = m_controls[slot].getHandle();
        const int32_t order = orderOfSlot(slot);
        if (order < 0)
        {
            service->setVisible(control, false);
            continue;
        }
        char image[32];
        // Image names count from 1, so order 0 shows img_ico_order1.png.
        std::snprintf(image, sizeof(image), "img_ico_order%d.png", order + 1);
        service->setImage(control, image);
        // Set for every order slot, so the mark leaves the previous order as well as appearing on
        // the new one.
        service->setVisible(service->findControlDeep("img_valid", service->getContentControl(control)),
                            order == m_currentOrder);
    }
}

void puiStateInGameOrders::refreshDescription()
{
    // The texts follow the selected slot, not the active order; without an order there, all labels
    // are cleared.
    const int32_t order = orderOfSlot(m_selection);
    if (order < 0)
    {
        for (int32_t label = 0; label < kLabelCount; ++label)
            setLabel(label, false, "", "");
        return;
    }
    setLabel(0, true, "XuiLabel_normal_center_top_enable", kOrders[order].title);
    setLabel(1, true, "XuiLabel_normal_center_center_enable", kOrders[order].description);
    const bool current = order == m_currentOrder;
    setLabel(2, current, "XuiLabel_normal_center_center_enable_focus", current ? "#GUI_ACTIVE_PAUSE_ACTIVE" : "");
}

void puiStateInGameOrders::startOpen()
{
    // Read first, because both refreshes compare against it.
    m_currentOrder = activeOrder();
    refreshSlots();
    refreshDescription();
    puiStateActivePauseWheel::startOpen();
}

void puiStateInGameOrders::onControlActivated(int32_t controlId)
{
    puiStateActivePauseWheel::onControlActivated(controlId);
    const int32_t order = orderOfSlot(controlId);
    if (order < 0)
        return;
    puiPlayUISound("ui_ingame_active_pause_valid");
    m_currentOrder = order;
    refreshSlots();
    refreshDescription();
}

void puiStateInGameOrders::onInput(const gcoFrameData* frame)
{
    // Validating counts as activating the selected slot, using the selection held before the base
    // class handles this frame's input.
    if (m_selection >= 0 && puiIsCommandPressed(kStateInGameOrdersMenuValidate))
        onControlActivated(m_selection);
    puiStateActivePauseWheel::onInput(frame);
}

void puiStateInGameOrders::startClose()
{
    // Runs on every close, even if nothing was picked; the order read at opening is then written
    // back.
    if (pgmGAcGameState* gameState = puiGetGameState())
        gameState->setActiveFightOrder(m_currentOrder);
    puiStateActivePauseWheel::startClose();
}

bool puiStateInGameOrders::isPointOverWheel(float x, float y)
{
    return isPointInControl(x, y, "scn_wheel") || isPointInControl(x, y, "scn_desc") ||
           isPointInControl(x, y, "scn_footer");
}
} // namespace ZendelGame
