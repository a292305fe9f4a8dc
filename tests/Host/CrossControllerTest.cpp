// The engine's crossings: a cross controller carries the animated character
// standing on the side its way starts from across the object, at an even
// pace over the crossing's time, as root motion the host hands to the game.
#include "support/HostFixture.h"

#include <cmath>

namespace
{
using namespace ZendelHost;

const char* const kCrosserClips = R"({
  "file": "crosser.anims",
  "clips": { "idle": { "length": 2.0 } }
})";

class CrossControllerTest : public ZendelTest::HostTest
{
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        ASSERT_TRUE(host.animation().catalogue().loadText(kCrosserClips, "crosser.json"))
            << host.animation().catalogue().error();
        world = &host.scene().createWorld("Level");
        EngineObject& window = host.scene().createObject(*world, "Window");
        const float at[3] = {2000.0f, 1000.0f, 0.0f};
        window.setPosition(at);
        const Zendel::zdiHandle sub = host.scene().createCrossController(window.getHandle());
        controller = static_cast<CrossController*>(host.scene().getCrossController(sub));
        ASSERT_NE(controller, nullptr);
        EXPECT_EQ(controller->owner(), window.getHandle());
    }

    EngineObject& character(const char* name, float x, float y)
    {
        EngineObject& object = host.scene().createObject(*world, name);
        const float at[3] = {x, y, 0.0f};
        object.setPosition(at);
        EXPECT_TRUE(host.animation().bindObject(object.getId(), "crosser.anims"));
        return object;
    }

    // Frames of 1/30 s; the root motion each object got, added up.
    std::map<Zendel::zdiEngineId, std::array<float, 3>> play(int frames, const std::vector<EngineObject*>& watched)
    {
        std::map<Zendel::zdiEngineId, std::array<float, 3>> moved;
        for (int i = 0; i < frames; ++i)
        {
            host.advanceTime(1.0 / 30.0);
            host.animation().update();
            for (EngineObject* object : watched)
            {
                const AnimationService::RootMotion motion = host.animation().takeRootMotion(object->getId());
                for (size_t axis = 0; axis < 3; ++axis)
                    moved[object->getId()][axis] += motion.world[axis];
            }
        }
        return moved;
    }

    World* world = nullptr;
    CrossController* controller = nullptr;
};

// Who is carried, and how far: the way in runs along the direction, the way
// out against it; only a character on the way's near side within reach
// goes, the nearest of them, to the point mirrored across the object.
TEST_F(CrossControllerTest, TheNearestCharacterOnTheWaysNearSideIsCarriedToTheFarSide)
{
    struct Case
    {
        const char* what;
        std::array<float, 4> direction;
        bool in;
        std::array<float, 2> first, second; // where two characters stand
        int carried;                        // 0 first, 1 second, -1 nobody
        std::array<float, 2> move;          // of the one carried
    };
    const Case cases[] = {
        {"in, from the start", {1, 0, 0, 0}, true, {1880, 1000}, {1500, 1000}, 0, {240, 0}},
        {"out, from its start", {1, 0, 0, 0}, false, {2120, 1000}, {1880, 1000}, 0, {-240, 0}},
        {"in, the nearer of two", {1, 0, 0, 0}, true, {1750, 1000}, {1900, 1050}, 1, {200, 0}},
        {"in, a slanted way keeps its height", {0.6f, 0.6f, 0.53f, 0}, true, {1900, 900}, {3000, 3000}, 0, {200, 200}},
        {"out, everyone on the wrong side", {1, 0, 0, 0}, false, {1880, 1000}, {1700, 1000}, -1, {0, 0}},
        {"in, out of reach", {1, 0, 0, 0}, true, {1650, 1000}, {2400, 1000}, -1, {0, 0}},
        {"no direction", {0, 0, 0, 0}, true, {1880, 1000}, {1900, 1000}, -1, {0, 0}},
    };
    int row = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const std::string suffix = std::to_string(row++);
        EngineObject& first = character(("First" + suffix).c_str(), c.first[0], c.first[1]);
        EngineObject& second = character(("Second" + suffix).c_str(), c.second[0], c.second[1]);
        const size_t finishedBefore = controller->finished().size();
        controller->setDirection(c.direction[0], c.direction[1], c.direction[2], c.direction[3]);
        if (c.in)
            controller->crossIn();
        else
            controller->crossOut();
        auto moved = play(40, {&first, &second});
        EXPECT_EQ(controller->current(), CrossController::Crossing::None);
        if (c.carried < 0)
        {
            EXPECT_EQ(controller->finished().size(), finishedBefore);
            EXPECT_EQ(moved[first.getId()], (std::array<float, 3>{}));
            EXPECT_EQ(moved[second.getId()], (std::array<float, 3>{}));
        }
        else
        {
            EngineObject& crosser = c.carried == 0 ? first : second;
            EngineObject& other = c.carried == 0 ? second : first;
            ASSERT_EQ(controller->finished().size(), finishedBefore + 1);
            EXPECT_EQ(controller->finished().back().crosser, crosser.getId());
            EXPECT_EQ(controller->finished().back().way,
                      c.in ? CrossController::Crossing::In : CrossController::Crossing::Out);
            EXPECT_NEAR(moved[crosser.getId()][0], c.move[0], 0.05f);
            EXPECT_NEAR(moved[crosser.getId()][1], c.move[1], 0.05f);
            EXPECT_EQ(moved[crosser.getId()][2], 0.0f);
            EXPECT_EQ(moved[other.getId()], (std::array<float, 3>{}));
        }
        host.scene().destroyObject(first.getId());
        host.scene().destroyObject(second.getId());
    }
}

// The crossing goes at an even pace over its time and stands while the
// engine holds the world; a new crossing replaces the one under way.
TEST_F(CrossControllerTest, ACrossingKeepsItsPaceStandsWhenHeldAndEndsOnTime)
{
    EngineObject& hero = character("Hero", 1880.0f, 1000.0f);
    controller->setDirection(1.0f, 0.0f, 0.0f, 0.0f);
    controller->crossIn();
    // Half the crossing: half the way.
    EXPECT_NEAR(play(18, {&hero})[hero.getId()][0], 120.0f, 0.05f);
    EXPECT_EQ(controller->crosser(), hero.getId());
    // Held for a second: nothing moves, and the crossing is not over.
    host.advanceTime(1.0);
    host.animation().hold();
    EXPECT_NEAR(play(17, {&hero})[hero.getId()][0], 113.33f, 0.05f);
    EXPECT_EQ(controller->current(), CrossController::Crossing::In);
    EXPECT_TRUE(controller->finished().empty());
    EXPECT_NEAR(play(1, {&hero})[hero.getId()][0], 6.67f, 0.05f);
    ASSERT_EQ(controller->finished().size(), 1u);
    EXPECT_EQ(controller->current(), CrossController::Crossing::None);
    EXPECT_EQ(play(5, {&hero})[hero.getId()][0], 0.0f);

    // Restarted halfway: the new crossing takes whoever stands at its start
    // then, from there.
    controller->crossIn();
    play(10, {&hero});
    controller->crossOut();
    EXPECT_TRUE(controller->awaitsCrosser());
    EXPECT_EQ(controller->calls(), (std::vector<std::string>{"direction", "in", "in", "out"}));
    EXPECT_EQ(controller->crossingsIn(), 2);
    EXPECT_EQ(controller->crossingsOut(), 1);
}

// A controller goes with its object (with the level it stood in too): it is
// no longer found nor stepped, and the others play on.
TEST_F(CrossControllerTest, AControllerGoesWithItsObject)
{
    EngineObject& gap = host.scene().createObject(*world, "Gap");
    const float at[3] = {5000.0f, 1000.0f, 0.0f};
    gap.setPosition(at);
    const Zendel::zdiHandle gapSub = host.scene().createCrossController(gap.getHandle());
    auto* gapController = static_cast<CrossController*>(host.scene().getCrossController(gapSub));
    ASSERT_NE(gapController, nullptr);
    EXPECT_EQ(host.scene().crossControllers(), (std::vector<CrossController*>{controller, gapController}));

    const Zendel::zdiHandle windowSub = controller->handle();
    host.scene().destroyObject(host.scene().objectByHandle(controller->owner())->getId());
    EXPECT_EQ(host.scene().getCrossController(windowSub), nullptr);
    EXPECT_EQ(host.scene().crossControllers(), std::vector<CrossController*>{gapController});

    EngineObject& hero = character("Hero", 4880.0f, 1000.0f);
    gapController->setDirection(1.0f, 0.0f, 0.0f, 0.0f);
    gapController->crossIn();
    EXPECT_NEAR(play(36, {&hero})[hero.getId()][0], 240.0f, 0.05f);
    EXPECT_EQ(gapController->finished().size(), 1u);

    host.scene().destroyWorld(*world);
    world = nullptr;
    EXPECT_EQ(host.scene().getCrossController(gapSub), nullptr);
    EXPECT_TRUE(host.scene().crossControllers().empty());
}
} // namespace
