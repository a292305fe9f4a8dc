// Focus lists over the host's controls: moves through a column and a grid,
// with and without wrap-around, skipping hidden and disabled items; clicks
// and hover; a scroll list moving its window at the ends.
#include "support/HostFixture.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoFrameData.h"
#include "Game/GameGUI/guiListScrollController.h"
#include "Game/GameGUI/guiState.h"

#include <memory>
#include <string>
#include <vector>

using namespace ZendelGame;

namespace
{
// A scene of nine buttons b0 .. b8 and two arrows.
std::string focusScene()
{
    std::string text = R"({"controls": [)";
    for (int i = 0; i < 9; ++i)
        text += R"({"name": "b)" + std::to_string(i) + R"(", "kind": "button", "size": [50, 20]},)";
    text += R"({"name": "up", "kind": "button"}, {"name": "down", "kind": "button"}]})";
    return text;
}

class FocusOwner : public guiState
{
public:
    FocusOwner() : guiState("FocusOwner", 7) {}
    void updateOpening(const gcoFrameData*) override {}
    void updateOpen(const gcoFrameData*) override {}
    void updateClosing(const gcoFrameData*) override {}
    void onControlActivated(int32_t id) override { activated.push_back(id); }
    std::vector<int32_t> activated;
};

class FocusListTest : public ZendelTest::HostTest
{
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        host.gui().addSceneText("focus.gui", focusScene());
        scene = host.gui().loadScene("focus.gui");
        host.gui().showScene(scene, true);
    }
    Zendel::zdiGuiHandle control(const std::string& name) { return host.gui().findControl(name.c_str(), scene); }
    // The list's items b0 .. b(count-1), ids 100 + index.
    void fill(guiListFocusController& list, int count)
    {
        for (int i = 0; i < count; ++i)
            list.addItem(guiControlItem(control("b" + std::to_string(i))), 100 + i);
        list.setActive(true, true);
    }
    Zendel::zdiGuiHandle scene = 0;
};

TEST_F(FocusListTest, AColumnWrapsAroundAndSkipsWhatCannotTakeTheFocus)
{
    guiListFocusController list;
    fill(list, 5);
    ASSERT_EQ(list.getFocusIndex(), 0);
    EXPECT_FALSE(list.moveUp()) << "no wrap";
    list.moveFocusTo(4, true);
    EXPECT_FALSE(list.moveDown());
    list.setWrap(true);
    EXPECT_TRUE(list.moveDown());
    EXPECT_EQ(list.getFocusIndex(), 0);
    EXPECT_TRUE(list.moveUp());
    EXPECT_EQ(list.getFocusIndex(), 4);
    EXPECT_EQ(host.gui().getControlState(control("b4")), 2) << "focused";
    EXPECT_EQ(host.gui().getControlState(control("b0")), 0);

    // A hidden item, and with enabledOnly a disabled one, is passed over.
    host.gui().setVisible(control("b2"), false);
    list.moveFocusTo(1, true);
    EXPECT_TRUE(list.moveDown());
    EXPECT_EQ(list.getFocusIndex(), 3);
    list.getItem(0).setEnabled(false);
    list.setEnabledOnly(true);
    EXPECT_TRUE(list.moveUp()); // 3 -> 1 (2 hidden)
    EXPECT_TRUE(list.moveUp()); // 1 -> 4 (0 disabled, wrap)
    EXPECT_EQ(list.getFocusIndex(), 4);
    EXPECT_FALSE(list.moveFocusLeft()) << "one column";
}

TEST_F(FocusListTest, AGridMovesByRowsAndColumnsAndTriesFartherColumns)
{
    guiListFocusController grid;
    grid.setColumns(3);
    fill(grid, 9);
    grid.setWrap(true);
    EXPECT_TRUE(grid.moveFocusRight());
    EXPECT_EQ(grid.getFocusIndex(), 1);
    EXPECT_TRUE(grid.moveDown());
    EXPECT_EQ(grid.getFocusIndex(), 4);
    grid.moveFocusTo(5, true);
    EXPECT_TRUE(grid.moveFocusRight());
    EXPECT_EQ(grid.getFocusIndex(), 3) << "wraps to the row's first column";
    EXPECT_TRUE(grid.moveFocusLeft());
    EXPECT_EQ(grid.getFocusIndex(), 5);
    grid.moveFocusTo(7, true);
    EXPECT_TRUE(grid.moveDown());
    EXPECT_EQ(grid.getFocusIndex(), 1) << "wraps to the first row";

    // Column 1 above row 2 hidden: up from 7 tries column distance 1.
    host.gui().setVisible(control("b4"), false);
    host.gui().setVisible(control("b1"), false);
    grid.moveFocusTo(7, true);
    grid.setWrap(false);
    EXPECT_TRUE(grid.moveUp());
    EXPECT_EQ(grid.getFocusIndex(), 5);
}

TEST_F(FocusListTest, ClicksFocusAndActivateHoverHighlights)
{
    auto* owner = CommonCore::create<FocusOwner>("Test\\owner", 1);
    guiListFocusController list;
    owner->setFocusController(&list); // the owner hears the clicks and hands them to its list
    fill(list, 3);
    Zendel::zdiGuiControlEvent enter;
    enter.kind = 0;
    EXPECT_TRUE(list.onControlEvent(control("b2"), &enter, 0));
    EXPECT_EQ(host.gui().getControlState(control("b2")), 1) << "highlighted";
    EXPECT_TRUE(host.gui().click("b1"));
    EXPECT_EQ(owner->activated, (std::vector<int32_t>{101}));
    EXPECT_EQ(list.getFocusIndex(), 1);
    list.clear();
    EXPECT_TRUE(host.gui().click("b1"));
    EXPECT_EQ(owner->activated.size(), 1u) << "cleared items are no longer registered";
    owner->destroy(gcoGameObject::kDestroyFree);
}

// A screen's list is often one of its members, destroyed before the
// screen's own teardown, and some screens keep a list that hands its clicks
// to nobody: either way the screen forgets a list that is gone (reaching it
// afterwards reads freed memory), and a list that outlives its screen no
// longer names it.
TEST_F(FocusListTest, AScreenAndItsListForgetWhicheverGoesFirst)
{
    for (bool listHearsNobody : {false, true})
    {
        SCOPED_TRACE(listHearsNobody ? "list hears nobody" : "list hears the screen");
        auto* owner = CommonCore::create<FocusOwner>("Test\\owner", 1);
        auto list = std::make_unique<guiListFocusController>();
        owner->setFocusController(list.get());
        if (listHearsNobody)
            list->setOwner(nullptr);
        list.reset();
        EXPECT_EQ(owner->getFocusController(), nullptr);
        owner->destroy(gcoGameObject::kDestroyFree);
    }
    guiListFocusController kept;
    auto* owner = CommonCore::create<FocusOwner>("Test\\owner", 1);
    owner->setFocusController(&kept);
    owner->destroy(gcoGameObject::kDestroyFree);
    EXPECT_EQ(kept.getOwner(), nullptr);
}

TEST_F(FocusListTest, AScrollListMovesItsWindowAtTheEnds)
{
    guiListScrollController list;
    fill(list, 3);
    list.setArrows(guiControlItem(control("up")), guiControlItem(control("down")));
    list.setTotal(6);
    list.countVisibleItems();
    EXPECT_EQ(host.gui().getControlState(control("up")), 6) << "disabled at the top";
    EXPECT_EQ(host.gui().getControlState(control("down")), 0);
    list.moveFocusTo(2, true);
    EXPECT_TRUE(list.moveDown());
    EXPECT_EQ(list.getScrollOffset(), 1);
    EXPECT_TRUE(list.moveDown());
    EXPECT_TRUE(list.moveDown());
    EXPECT_EQ(list.getScrollOffset(), 3);
    EXPECT_FALSE(list.moveDown()) << "the last entry is shown";
    EXPECT_EQ(host.gui().getControlState(control("down")), 6);
    EXPECT_EQ(list.selectItem(0), 0);
    EXPECT_EQ(list.getFocusIndex(), 0);
    EXPECT_EQ(list.selectItem(5), 3);
    EXPECT_EQ(list.getFocusIndex(), 2);

    // With the scroll animation, a request while it plays speeds the next one up.
    list.selectItem(0);
    list.moveFocusTo(2, true);
    host.gui().addSceneText("anim.gui", R"({"animations": {"ScrollDown": 1.0, "ScrollUp": 1.0}, "controls": []})");
    list.setAnimateScroll(true, host.gui().loadScene("anim.gui"));
    EXPECT_TRUE(list.scrollDown(false));
    EXPECT_FALSE(list.scrollDown(false));
    EXPECT_FLOAT_EQ(list.getScrollSpeed(), 1.2f);
    EXPECT_FALSE(list.scrollUp(false));
    EXPECT_FLOAT_EQ(list.getScrollSpeed(), 1.0f);
}
} // namespace
