// Control items map the interface's notions onto the host control's state by
// reading it, mapping it and writing it back.
#include "support/HostFixture.h"

#include "Game/GameGUI/guiControlItem.h"

#include <functional>
#include <string>

using namespace ZendelGame;

namespace
{
using ControlItemTest = ZendelTest::HostTest;

// Each case forces a raw state on the host control, runs one operation and reads the state back,
// so the mapping is checked through the host and not through anything the item remembers.
TEST_F(ControlItemTest, EachOperationMapsTheStateItReads)
{
    host.gui().addSceneText("item.gui", R"({"controls": [{"name": "b", "kind": "button", "size": [40, 20]}]})");
    const Zendel::zdiGuiHandle handle = host.gui().findControl("b", host.gui().loadScene("item.gui"));
    guiControlItem item(handle);
    guiControlItem twin(handle); // two items on one control drive the same control
    struct Case
    {
        const char* what;
        int32_t from;
        std::function<void()> act;
        int32_t to;
    };
    // Disabling keeps the focus inside the state: 2 becomes 8, and enabling 8 gives 2 again, while
    // unfocusing 8 leaves 6, disabled without focus. The lambdas hold item and twin by reference,
    // so both must outlive the table.
    const Case cases[] = {
        {"focus", 0, [&] { item.setFocused(true); }, 2},
        {"pressed keeps its state when focused", 4, [&] { item.setFocused(true); }, 4},
        {"pressed keeps its state when unselected", 4, [&] { item.setSelected(false); }, 4},
        {"disabling a focused control", 2, [&] { item.setEnabled(false); }, 8},
        {"enabling it again", 8, [&] { twin.setEnabled(true); }, 2},
        {"activating a focused control", 2, [&] { item.activate(); }, 3},
        {"activating it again", 3, [&] { item.activate(); }, 3},
        {"activating another", 1, [&] { item.activate(); }, 9},
        {"highlighting a focused control", 2, [&] { item.setHighlighted(true); }, 2},
        {"highlighting a disabled one", 6, [&] { item.setHighlighted(true); }, 7},
        {"pressing a disabled one", 6, [&] { item.setPressed(true); }, 6},
        {"unfocusing a disabled focused one", 8, [&] { twin.setFocused(false); }, 6},
        {"the pointer leaves", 1, [&] { item.onPointerEvent(2); }, 0},
    };
    for (const Case& c : cases)
    {
        // Writing the start state here keeps the cases independent of their order.
        host.gui().setControlState(handle, c.from);
        c.act();
        EXPECT_EQ(host.gui().getControlState(handle), c.to) << c.what;
    }
    // 7 is the state a highlighted disabled control takes in the table, so it must count as
    // disabled just as 6 and 8 do.
    host.gui().setControlState(handle, 7);
    EXPECT_FALSE(item.isEnabled());
    EXPECT_TRUE(twin.isValid());
    EXPECT_FALSE(guiControlItem().isValid());

    // The factors apply to the authored 40 by 20: 40 * 2 = 80 and 20 * 1.5 = 30.
    item.scaleSize(2.0f, 1.5f);
    EXPECT_EQ(item.getWidth(), 80.0f);
    EXPECT_EQ(item.getHeight(), 30.0f);
    // 80 - 100 would give -20, so the width stays at 80.
    item.growSize(-100.0f, 5.0f);
    EXPECT_EQ(item.getWidth(), 80.0f) << "a size below 0 is not applied";
    item.moveBy(3.0f, 4.0f, 0.0f);
    float at[3];
    item.getValue(at);
    EXPECT_EQ(at[0], 3.0f);
    EXPECT_EQ(at[1], 4.0f);
}
} // namespace
