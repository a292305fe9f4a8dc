// Surrounding slots: attackers get a slot each around the character they
// attack, the nearer first; a requester near its former slot keeps it unless
// its mode places it anew; the free space measured by each slot's rays keeps
// attackers out of blocked directions and pushes the owner from walls.
#include "PlayGame/PathWorldFixture.h"

#include "Game/GameCore/gcoGameObjectDefinition.h"
#include "Game/GameCore/gcoPropertyInterface.h"
#include "Play/PlayGame/Fights/pgmPlaceGrid.h"
#include "Play/PlayGame/Fights/pgmSurroundingSlotBehaviour.h"

#include <cfloat>

using namespace ZendelGame;
using CommonCore::zdVec3;

namespace
{
class SurroundingSlotTest : public ZendelTest::PathWorldTest
{
protected:
    void SetUp() override
    {
        PathWorldTest::SetUp();
        addBox({-2000, -2000, -10}, {2000, 2000, 0});
        owner = spawnCharacter("Owner", {0, 0, 0});
        slots = gcoInstanceAs<pgmSurroundingSlotBehaviour>(gcoGameObjectDefinition::createByName("SurroundingSlot"));
        ASSERT_NE(slots, nullptr);
        slots->setOwner(owner);
    }
    void TearDown() override
    {
        if (slots)
        {
            slots->release(true);
            slots->destroy(gcoGameObject::kDestroyFree);
        }
        EXPECT_EQ(host.physics().liveShapeCount(), 0u);
        PathWorldTest::TearDown();
    }
    int32_t slotIndexOf(const gcoGameActor* actor) const
    {
        for (int32_t i = 0; i < pgmSurroundingSlotBehaviour::kSlotCount; ++i)
            if (slots->getSlot(i).holder == actor)
                return i;
        return -1;
    }
    void update(bool allowRaycasts = false) { slots->update(1.0f / 30.0f, false, nullptr, 0, allowRaycasts); }

    pgmGAcCharacter* owner = nullptr;
    pgmSurroundingSlotBehaviour* slots = nullptr;
};

TEST_F(SurroundingSlotTest, EachAttackerGetsItsOwnSlotTheNearerFirst)
{
    pgmGAcCharacter* near = spawnCharacter("Near", {500, 0, 0});
    pgmGAcCharacter* far = spawnCharacter("Far", {600, 50, 0});
    pgmGAcCharacter* idle = spawnCharacter("Idle", {-300, 0, 0});
    ASSERT_NE(slots->addRangeRequest(far, 2, 0.0f, 100.0f), nullptr);
    ASSERT_NE(slots->addRangeRequest(near, 2, 0.0f, 100.0f), nullptr);
    EXPECT_EQ(slots->addRangeRequest(near, 2, 0.0f, 300.0f), nullptr); // one request per update
    EXPECT_EQ(slots->addOffsetRequest(owner, 2, 0, 100, 0), nullptr);  // never the owner itself
    update();

    EXPECT_EQ(slotIndexOf(near), 0); // straight ahead along +x
    EXPECT_EQ(slotIndexOf(far), 1);  // the next nearest, at 60 degrees
    zdVec3 point;
    bool later = true;
    ASSERT_TRUE(slots->getSlotPoint(near, point, later));
    EXPECT_FALSE(later);                                            // the first assigned
    EXPECT_NEAR((point - zdVec3(100, 0, 0)).length(), 0.0f, 1e-3f); // the band's far end, towards it
    ASSERT_TRUE(slots->getSlotPoint(far, point, later));
    EXPECT_TRUE(later);
    EXPECT_TRUE(slots->hasFreeSlot());
    EXPECT_FALSE(slots->holdsSlot(idle));
    EXPECT_FALSE(slots->getSlotPoint(idle, point, later));
    EXPECT_EQ(point, idle->getPosition());
    EXPECT_EQ(slots->getRequestCount(), 0); // requests live for one update

    // An offset request is placed at its offset in the owner's frame.
    ASSERT_NE(slots->addOffsetRequest(idle, 2, 0, -200, 0), nullptr);
    update();
    ASSERT_TRUE(slots->getSlotPoint(idle, point, later));
    EXPECT_NEAR((point - zdVec3(-200, 0, 0)).length(), 0.0f, 1e-3f); // behind the owner
    EXPECT_FALSE(slots->holdsSlot(near));                            // no request this update: no slot
}

TEST_F(SurroundingSlotTest, ANearHolderKeepsItsSlotUnlessPlacedAnew)
{
    pgmGAcCharacter* attacker = spawnCharacter("Attacker", {500, 0, 0});
    slots->addRangeRequest(attacker, 2, 0.0f, 100.0f);
    update();
    ASSERT_EQ(slotIndexOf(attacker), 0);

    // The keeping distance is the editor's "SLOT\Trigger_Change".
    gcoPropertyInterface properties;
    gcoGameObject* object = slots;
    EXPECT_EQ(properties.getFloat(object, "SLOT\\Trigger_Change"), 600.0f);
    EXPECT_TRUE(properties.setFloat(object, "SLOT\\Trigger_Change", 700.0f));
    EXPECT_EQ(slots->keepDistance, 700.0f);

    attacker->setPosition({300, 300, 0}); // slot 1's point is now the nearest
    struct Case
    {
        int32_t mode;
        int32_t slot;
    };
    const Case cases[] = {{2, 0}, {3, 1}};
    for (const Case& c : cases)
    {
        slots->addRangeRequest(attacker, c.mode, 0.0f, 100.0f);
        update();
        EXPECT_EQ(slotIndexOf(attacker), c.slot) << "mode " << c.mode;
    }
    // The slot given up is let go at the next update.
    slots->addRangeRequest(attacker, 3, 0.0f, 100.0f);
    update();
    EXPECT_EQ(slots->getSlot(0).previousHolder, nullptr);
    EXPECT_EQ(slots->getSlot(1).holder, attacker);
}

TEST_F(SurroundingSlotTest, FreeSpaceKeepsAttackersOutOfWallsAndPushesTheOwnerAway)
{
    struct Case
    {
        float wallX;
        float slot0Free;
        float slot1Free;
        float pushX;
    };
    // Melee range 0: a slot needs more than 100 of room.
    const Case cases[] = {{40.0f, -1.0f, -1.0f, -600.0f}, {150.0f, 150.0f, 300.0f, -150.0f}};
    pgmGAcCharacter* attacker = spawnCharacter("Attacker", {500, 30, 0});
    for (const Case& c : cases)
    {
        host.physics().clearBoxes();
        addBox({c.wallX, -2000, 0}, {c.wallX + 100, 2000, 500});
        slots->update(0.0f, true, nullptr, 0, true); // casts
        endFrame();
        slots->addRangeRequest(attacker, 2, 0.0f, 100.0f);
        slots->update(0.0f, false, nullptr, 0, true); // collects, places
        EXPECT_NEAR(slots->getSlot(0).freeDistance, c.slot0Free, 1e-3f) << c.wallX;
        EXPECT_NEAR(slots->getSlot(1).freeDistance, c.slot1Free, 1e-2f) << c.wallX;
        EXPECT_NEAR(slots->getSlot(3).freeDistance, 400.0f, 1e-3f) << c.wallX; // open behind
        if (c.slot0Free < 0.0f)
        {
            EXPECT_NE(slotIndexOf(attacker), 0) << c.wallX; // -1 refuses even a minimum of 0
        }
        zdVec3 push;
        slots->pushFromObstacles(push);
        EXPECT_NEAR(push.x, c.pushX, 1e-2f) << c.wallX;
        EXPECT_NEAR(push.y, 0.0f, 1e-2f) << c.wallX;
        endFrame();
    }

    // Without rays every slot has unlimited room and nothing is cast.
    slots->update(0.0f, true, nullptr, 0, false);
    EXPECT_EQ(slots->getSlot(0).freeDistance, FLT_MAX);
    EXPECT_EQ(host.physics().liveShapeCount(), 0u);
}
} // namespace

namespace
{
// A slot is crowded when another live combatant of its sector stands nearer
// the owner than its point; its holder is then told to wait. The answer is
// the same whether each combatant is asked where it stands, its place is
// handed in, or the places come sorted into cells (also when the owner and
// the other stand on either side of a cell's edge).
TEST_F(SurroundingSlotTest, ASlotIsCrowdedByANearerCombatantOfItsSector)
{
    pgmGAcCharacter* attacker = spawnCharacter("Attacker", {500, 0, 0});
    pgmGAcCharacter* other = spawnCharacter("Other", {50, 5, 0});
    struct Case
    {
        const char* name;
        zdVec3 at;
        bool enabled, crowded;
        zdVec3 shift; // moves the three of them
    } cases[] = {
        {"nearer in the sector", {50, 5, 0}, true, true, {}},
        {"farther in the sector", {150, 0, 0}, true, false, {}},
        {"nearer in another sector", {0, 50, 0}, true, false, {}},
        {"nearer but disabled", {50, 5, 0}, false, false, {}},
        {"nearer in the sector, across a cell's edge", {50, 5, 0}, true, true, {230, -20, 0}},
        {"nearer in the sector, across a corner", {60, 20, 0}, true, true, {-30, -10, 0}},
    };
    constexpr float kCell = 256.0f;
    pgmPlaceGrid grid;
    for (const Case& c : cases)
        for (int32_t way = 0; way < 3; ++way)
        {
            owner->setPosition(c.shift);
            attacker->setPosition(zdVec3(500, 0, 0) + c.shift);
            other->setPosition(c.at + c.shift);
            other->setEnabled(c.enabled);
            gcoGameActor* const combatants[] = {owner, attacker, other};
            const zdVec3 places[] = {owner->getPosition(), attacker->getPosition(), other->getPosition()};
            ASSERT_TRUE(grid.begin(kCell, 3));
            for (int32_t i = 0; i < 3; ++i)
                grid.add(places[i], i);
            ASSERT_TRUE(grid.finish());
            ASSERT_NE(slots->addRangeRequest(attacker, pgmSurroundingSlotBehaviour::kModeKeep, 0.0f, 100.0f), nullptr);
            slots->update(1.0f / 30.0f, false, combatants, 3, false, way > 0 ? places : nullptr,
                          way > 1 ? &grid : nullptr);
            ASSERT_EQ(slotIndexOf(attacker), 0) << c.name << ", way " << way;
            EXPECT_EQ(slots->getSlot(0).crowded != 0, c.crowded) << c.name << ", way " << way;
            zdVec3 point;
            bool later = false;
            EXPECT_EQ(slots->getSlotPoint(attacker, point, later), !c.crowded) << c.name << ", way " << way;
        }
}
} // namespace

namespace
{
// With the combatants' places the fight's pass hands in whether each takes
// part, as far as known: the crowding test goes by that entry of the
// combatant (not its neighbours'), with or without the cells, and asks a
// combatant not known yet, keeping the answer for the frame's next tests.
TEST_F(SurroundingSlotTest, TheCrowdingTestGoesByWhoTakesPartAsHandedIn)
{
    constexpr uint8_t kNo = pgmSurroundingSlotBehaviour::kNotInFight;
    constexpr uint8_t kYes = pgmSurroundingSlotBehaviour::kInFight;
    constexpr uint8_t kAsk = pgmSurroundingSlotBehaviour::kInFightUnknown;
    pgmGAcCharacter* attacker = spawnCharacter("Attacker", {500, 0, 0});
    pgmGAcCharacter* other = spawnCharacter("Other", {50, 5, 0});
    gcoGameActor* const combatants[] = {owner, attacker, other};
    const zdVec3 places[] = {owner->getPosition(), attacker->getPosition(), other->getPosition()};
    pgmPlaceGrid grid;
    ASSERT_TRUE(grid.begin(256.0f, 3));
    for (int32_t i = 0; i < 3; ++i)
        grid.add(places[i], i);
    ASSERT_TRUE(grid.finish());
    const pgmPlaceGrid* const ways[] = {nullptr, &grid};
    struct Case
    {
        const char* name;
        bool enabled;
        uint8_t inFight[3];
        bool crowded;
        uint8_t otherAfter; // the nearer one's entry after the update
    } cases[] = {
        {"every one takes part", true, {kYes, kYes, kYes}, true, kYes},
        {"the nearer one takes no part", true, {kYes, kYes, kNo}, false, kNo},
        {"only the nearer one takes part", true, {kNo, kNo, kYes}, true, kYes},
        {"the nearer one asked, taking part", true, {kAsk, kAsk, kAsk}, true, kYes},
        {"the nearer one asked, disabled", false, {kAsk, kAsk, kAsk}, false, kNo},
    };
    for (const Case& c : cases)
        for (const pgmPlaceGrid* cells : ways)
        {
            other->setEnabled(c.enabled);
            uint8_t inFight[3] = {c.inFight[0], c.inFight[1], c.inFight[2]};
            ASSERT_NE(slots->addRangeRequest(attacker, pgmSurroundingSlotBehaviour::kModeKeep, 0.0f, 100.0f), nullptr);
            slots->update(1.0f / 30.0f, false, combatants, 3, false, places, cells, inFight);
            ASSERT_EQ(slotIndexOf(attacker), 0) << c.name;
            EXPECT_EQ(slots->getSlot(0).crowded != 0, c.crowded) << c.name << (cells ? ", by cells" : "");
            EXPECT_EQ(inFight[2], c.otherAfter) << c.name << (cells ? ", by cells" : "");
        }
}
} // namespace
