// The action context and its parameter list: the order of the list, the
// lookups, copies, removal, and that every node goes back to the host.
#include "support/HostFixture.h"

#include "Game/GameCore/gcoActionContext.h"
#include "Game/GameCore/gcoGameObject.h"

#include <string>

namespace
{
using ZendelGame::gcoActionContext;
using ZendelGame::gcoActionParam;
using ZendelGame::gcoGameObject;

// The list as text from the front: i<n>, t<text>, o (an object), n (none).
std::string listOf(const gcoActionContext::ParamList& list)
{
    std::string out;
    for (auto* node = list.getHead(); node; node = node->getNext())
    {
        const gcoActionParam& p = node->getValue();
        switch (p.getKind())
        {
        case gcoActionParam::INT:
            out += "i" + std::to_string(p.getInt()) + " ";
            break;
        case gcoActionParam::TEXT:
            out += std::string("t") + p.getText() + " ";
            break;
        case gcoActionParam::OBJECT:
            out += "o ";
            break;
        default:
            out += "n ";
            break;
        }
    }
    return out;
}

class Thing : public gcoGameObject
{
};

class ActionContextTest : public ZendelTest::HostTest
{
protected:
    Thing object;
};

TEST_F(ActionContextTest, ParametersGoToTheFrontAndLookupsFindTheNewest)
{
    gcoActionContext context(nullptr, nullptr, 7);
    EXPECT_EQ(context.getData(), 7u);
    EXPECT_EQ(context.getFirstInt(), 0);
    EXPECT_EQ(context.getFirstText(), nullptr);
    EXPECT_EQ(context.getFirstObject(), nullptr);

    EXPECT_TRUE(context.addIntParam(1));
    EXPECT_TRUE(context.addIntParam(2));
    EXPECT_TRUE(context.addStringParam("a"));
    EXPECT_TRUE(context.addStringParam("b"));
    EXPECT_TRUE(context.addObjectParam(nullptr)); // kind none, found by no lookup
    EXPECT_EQ(context.getFirstObject(), nullptr);
    EXPECT_TRUE(context.addObjectParam(&object));
    EXPECT_EQ(listOf(context.getParams()), "o n tb ta i2 i1 ");
    EXPECT_EQ(context.getFirstInt(), 2);
    EXPECT_STREQ(context.getFirstText(), "b");
    EXPECT_EQ(context.getFirstObject(), &object);

    const gcoActionParam& front = context.getParams().getHead()->getValue();
    EXPECT_EQ(front.getId(), object.getClassDefinition());
    EXPECT_EQ(front.getText(), nullptr);
    const gcoActionParam& none = context.getParams().getHead()->getNext()->getValue();
    EXPECT_EQ(none, gcoActionParam());

    // Negative integers survive the value word.
    EXPECT_TRUE(context.addParam(gcoActionParam::fromInt(-5)));
    EXPECT_EQ(context.getFirstInt(), -5);
}

TEST_F(ActionContextTest, ConstructorsStartTheListWithOneParameter)
{
    gcoActionContext withObject(nullptr, nullptr, 0, &object);
    gcoActionContext withText(nullptr, nullptr, 0, "name");
    gcoActionContext withInt(nullptr, nullptr, 0, int32_t(4));
    EXPECT_EQ(listOf(withObject.getParams()), "o ");
    EXPECT_EQ(listOf(withText.getParams()), "tname ");
    EXPECT_EQ(listOf(withInt.getParams()), "i4 ");
}

TEST_F(ActionContextTest, CopyAddAndRemoveKeepTheDocumentedOrder)
{
    gcoActionContext source(nullptr, nullptr, 0);
    source.addObjectParam(&object);
    source.addStringParam("text");
    source.addIntParam(1); // list: 1, text, object

    gcoActionContext copy(nullptr, nullptr, 0, int32_t(9));
    ASSERT_TRUE(copy.copyParams(source.getParams())); // replaces what was there
    EXPECT_EQ(listOf(copy.getParams()), "i1 ttext o ");

    gcoActionContext added(nullptr, nullptr, 0, "existing");
    ASSERT_TRUE(added.addParams(source.getParams()));
    EXPECT_EQ(listOf(added.getParams()), "o ttext i1 texisting ");

    // Adding a list to itself copies the nodes it had once.
    ASSERT_TRUE(copy.addParams(copy.getParams()));
    EXPECT_EQ(listOf(copy.getParams()), "o ttext i1 i1 ttext o ");

    // Every match goes, wherever it is; the rest keep their order.
    copy.removeParams(&object, gcoActionParam::OBJECT);
    EXPECT_EQ(listOf(copy.getParams()), "ttext i1 i1 ttext ");
    copy.removeParams(&object, gcoActionParam::TEXT); // same value, other kind: nothing
    EXPECT_EQ(copy.getParams().getCount(), 4);

    gcoActionContext byValue(nullptr, nullptr, 0);
    byValue.addParam(&object, gcoActionParam::REFERENCE);
    EXPECT_EQ(byValue.getParams().getHead()->getValue().getId(), nullptr);
    EXPECT_TRUE(byValue.getParams().getHead()->getValue().is(gcoActionParam::REFERENCE, &object));
    EXPECT_EQ(byValue.getFirstObject(), nullptr);
}

TEST_F(ActionContextTest, RefusedNodesLeaveTheListAsItWas)
{
    gcoActionContext source(nullptr, nullptr, 0);
    source.addIntParam(1);
    source.addIntParam(2);
    source.addIntParam(3);
    gcoActionContext target(nullptr, nullptr, 0, "kept");

    memory().refuseNth(3);
    EXPECT_FALSE(target.addParams(source.getParams()));
    EXPECT_EQ(listOf(target.getParams()), "tkept ");
    memory().refuseNth(2);
    EXPECT_FALSE(target.copyParams(source.getParams()));
    EXPECT_EQ(listOf(target.getParams()), "tkept ");
    memory().refuseNth(1);
    EXPECT_FALSE(target.addIntParam(5));
    memory().clearRefusals();
    EXPECT_EQ(listOf(target.getParams()), "tkept ");
}

TEST_F(ActionContextTest, ClearFreesTheNodesAndZeroesTheWords)
{
    gcoActionContext context(reinterpret_cast<Zendel::zdiWorld*>(&object), nullptr, 3, int32_t(1));
    context.addStringParam("x");
    context.clear(); // the fixture fails the test if a node is left behind
    EXPECT_EQ(context.getWorld(), nullptr);
    EXPECT_EQ(context.getData(), 0u);
    EXPECT_TRUE(context.getParams().isEmpty());
    EXPECT_EQ(blocksSinceStart(), 0u);

    EXPECT_EQ(gcoActionParam::fromReference(&object, nullptr), gcoActionParam());
    EXPECT_EQ(gcoActionParam::fromReference(&object, &object).getKind(), gcoActionParam::REFERENCE);
}
// A context keeps the nodes it drops: one parameter lives in the context
// itself, and a context reset and filled again, or given a copy of a list
// no longer than what it held, asks the host for nothing.
TEST_F(ActionContextTest, AResetContextIsFilledAgainWithoutTheHost)
{
    const uint64_t start = memory().allocationCount();
    gcoActionContext single(nullptr, nullptr, 0, &object);
    EXPECT_EQ(memory().allocationCount(), start);
    EXPECT_EQ(listOf(single.getParams()), "o ");

    gcoActionContext context(nullptr, nullptr, 2);
    for (int32_t i = 1; i <= 3; ++i)
        ASSERT_TRUE(context.addIntParam(i));
    EXPECT_EQ(memory().allocationCount() - start, 2u);
    gcoActionContext source(nullptr, nullptr, 0, "text");
    source.addIntParam(4);
    source.addObjectParam(&object);
    const uint64_t filled = memory().allocationCount();
    for (int round = 0; round < 3; ++round)
    {
        context.reset();
        EXPECT_TRUE(context.getParams().isEmpty());
        EXPECT_EQ(context.getData(), 0u);
        ASSERT_TRUE(context.addStringParam("a"));
        ASSERT_TRUE(context.addObjectParam(&object));
        EXPECT_EQ(listOf(context.getParams()), "o ta ");
        ASSERT_TRUE(context.copyParams(source.getParams()));
        EXPECT_EQ(listOf(context.getParams()), "o i4 ttext ");
        context.removeParams(&object, gcoActionParam::OBJECT);
        ASSERT_TRUE(context.addParams(source.getParams()));
        EXPECT_EQ(listOf(context.getParams()), "ttext i4 o i4 ttext ");
        context.removeParams(&object, gcoActionParam::OBJECT);
        context.removeParams(reinterpret_cast<const void*>(uintptr_t(4)), gcoActionParam::INT);
    }
    // Five nodes at most: two more than the three it had.
    EXPECT_EQ(memory().allocationCount() - filled, 2u);
    // Cleared, the context gives every host node back: what is left are the
    // source's nodes past its own one.
    context.clear();
    EXPECT_EQ(blocksSinceStart(), 2u);
}

// A context with room inside itself asks the host only past that room, keeps
// what it got like any context, and its room serves again after a clear.
TEST_F(ActionContextTest, AContextWithRoomAsksTheHostOnlyPastIt)
{
    const uint64_t start = memory().allocationCount();
    {
        ZendelGame::gcoActionContextRoom<3> context(nullptr, nullptr, 0);
        for (int32_t i = 1; i <= 3; ++i)
            ASSERT_TRUE(context.addIntParam(i));
        EXPECT_EQ(memory().allocationCount(), start);
        for (int32_t round = 0; round < 2; ++round)
        {
            ASSERT_TRUE(context.addStringParam("past"));
            EXPECT_EQ(listOf(context.getParams()), "tpast i3 i2 i1 ");
            EXPECT_EQ(memory().allocationCount() - start, 1u);
            context.reset();
            for (int32_t i = 1; i <= 3; ++i)
                ASSERT_TRUE(context.addIntParam(i));
        }
        context.clear(); // the host node goes, the room stays
        EXPECT_EQ(blocksSinceStart(), 0u);
        gcoActionContext source(nullptr, nullptr, 0, "c");
        source.addStringParam("b");
        source.addStringParam("a");
        ASSERT_TRUE(context.copyParams(source.getParams()));
        EXPECT_EQ(listOf(context.getParams()), "ta tb tc ");
        EXPECT_EQ(memory().allocationCount() - start, 3u); // the kept one and the source's two
        ASSERT_TRUE(context.addIntParam(4));
    } // the host node of the fourth parameter goes with the context
    EXPECT_EQ(blocksSinceStart(), 0u);
}
} // namespace
