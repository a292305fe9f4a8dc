// The mixer snapshot manager: the slot table, the stacking of slots into the
// applied snapshot, the indices that switch nothing, and the debug display.
#include "PlayMain/GameDataFixture.h"

#include "Game/GameCore/gcoGameObjectDefinition.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Game/GameCore/gcoPropertyEnumInfo.h"
#include "Play/PlayMain/pmaMixerSnapshotManager.h"

#include <cstdio>

namespace
{
using namespace ZendelGame;
using ZendelTest::GameDataTest;

class MixerSnapshotTest : public GameDataTest
{
protected:
    void SetUp() override
    {
        GameDataTest::SetUp();
        mixer = pmaMixerSnapshotManager::getInstance();
        ASSERT_NE(mixer, nullptr);
        // Anything sent during set-up is dropped, so the first take of a test holds only what that
        // test caused.
        host.clearMixerSnapshots();
    }

    // The snapshot names applied since the last call, fade times checked.
    std::vector<std::string> takeApplied()
    {
        std::vector<std::string> names;
        for (const auto& [name, fade] : host.mixerSnapshots())
        {
            // A wrong fade is reported without ending the loop, so the caller still gets the full
            // list of names to compare.
            EXPECT_FLOAT_EQ(fade, 0.5f) << name;
            names.push_back(name);
        }
        host.clearMixerSnapshots();
        return names;
    }

    pmaMixerSnapshotManager* mixer = nullptr;
};

TEST_F(MixerSnapshotTest, ConstructedTableHasOnlyTheDefaultSlotOn)
{
    struct Row
    {
        const char* stateName;
        const char* snapshot;
        bool active;
    };
    // Rows stand in slot order. State and snapshot names are compared apart because they can
    // differ: slot 3 is "furtive" but plays "stealth", and slots 0, 1 and 11 share the snapshot
    // "default".
    const Row rows[pmaMixerSnapshotManager::kStateCount] = {
        {"default", "default", true},           {"explore", "default", false},   {"fight", "fight", false},
        {"furtive", "stealth", false},          {"berserk", "berserk", false},   {"low_life", "low_life", false},
        {"activePause", "active_pause", false}, {"cutScene", "cutscene", false}, {"voice", "voice", false},
        {"sequence_2d", "sequence_2d", false},  {"video", "video", false},       {"menu", "default", false}};
    for (int32_t i = 0; i < pmaMixerSnapshotManager::kStateCount; ++i)
    {
        SCOPED_TRACE(i);
        const pmaMixerSnapshotManager::State& state = mixer->getState(i);
        EXPECT_STREQ(state.stateName, rows[i].stateName);
        EXPECT_STREQ(state.snapshot, rows[i].snapshot);
        EXPECT_EQ(state.active != 0, rows[i].active);
    }
    EXPECT_EQ(mixer->getCurrentIndex(), 0);
    // Index 0 is current but no snapshot name is, which is why the first change in the next test
    // sends "default" although the highest slot stays 0.
    EXPECT_STREQ(mixer->getCurrentSnapshot(), "");
    EXPECT_FALSE(mixer->getDebugDraw());
    EXPECT_STREQ(mixer->getClassName(), "MixerSnapshotManager");
    EXPECT_FALSE(mixer->copyInto(mixer));
    EXPECT_TRUE(takeApplied().empty()); // nothing is applied until a slot changes
}

// Each step switches a slot and names what reaches the host's mixer.
TEST_F(MixerSnapshotTest, TheHighestActiveSlotDecidesTheMix)
{
    // One call and its outcome. The name is used only when activating, and a null name leaves the
    // slot's snapshot as it was; an empty applied list means the host must hear nothing.
    struct Step
    {
        bool activate;
        int32_t index;
        const char* name;
        std::vector<std::string> applied;
        int32_t currentIndex;
    };
    // An array of its own has another address than the literal "menu". A comparison by pointer
    // would send the snapshot again, so the empty expectation below holds only if the characters
    // are compared.
    static const char kMenuElsewhere[] = {'m', 'e', 'n', 'u', 0};
    // The steps build on each other and can't be reordered. Slot 7 takes the name "cross_object"
    // while slot 11 hides it, and the name is heard only when 11 goes off; then the mix falls to
    // slots 2, 1 and 0 in turn.
    const Step steps[] = {
        // The first change applies even though slot 0 stays the highest.
        {false, 0, nullptr, {"default"}, 0},
        // Same snapshot name, new slot: applied again.
        {true, 1, nullptr, {"default"}, 1},
        {true, 11, "pause", {"pause"}, 11},
        // Below the highest: no change heard.
        {true, 2, nullptr, {}, 11},
        {true, 7, "cross_object", {}, 11},
        // Renaming the highest slot applies at once.
        {true, 11, "menu", {"menu"}, 11},
        {true, 11, "menu", {}, 11},
        // The same name from another text is the same snapshot.
        {true, 11, kMenuElsewhere, {}, 11},
        {false, 11, nullptr, {"cross_object"}, 7},
        {false, 7, nullptr, {"fight"}, 2},
        {false, 2, nullptr, {"default"}, 1},
        {false, 1, nullptr, {"default"}, 0},
        // Switching off what is already off changes nothing.
        {false, 5, nullptr, {}, 0},
    };
    int stepNo = 0;
    for (const Step& step : steps)
    {
        SCOPED_TRACE(stepNo++);
        // Switching the mix costs no block.
        const uint64_t allocations = memory().allocationCount();
        if (step.activate)
            mixer->activateState(step.index, step.name);
        else
            mixer->deactivateState(step.index);
        // Compared before takeApplied runs, so the count spans nothing but the switch itself.
        EXPECT_EQ(memory().allocationCount(), allocations);
        const std::vector<std::string> applied = takeApplied();
        EXPECT_EQ(applied, step.applied);
        if (!applied.empty())
        {
            EXPECT_EQ(std::string(mixer->getCurrentSnapshot()), applied.back());
        }
        EXPECT_EQ(mixer->getCurrentIndex(), step.currentIndex);
        EXPECT_EQ(mixer->getHighestActiveIndex(), step.currentIndex);
    }
    EXPECT_STREQ(mixer->getCurrentSnapshot(), "default");
}

// A change made while the host answers not valid is not taken as applied: the
// first frame with a valid host sends it.
TEST_F(MixerSnapshotTest, AChangeTheHostCouldNotTakeIsSentOnTheNextValidFrame)
{
    host.setValid(false);
    // Slot 2 goes on in the table, but the current index stays at 0 until the host has taken the
    // change; a frame with the host still not valid doesn't move it either.
    mixer->activateState(2);
    EXPECT_TRUE(takeApplied().empty());
    EXPECT_EQ(mixer->getCurrentIndex(), 0);
    mixer->update(nullptr);
    EXPECT_TRUE(takeApplied().empty());
    host.setValid(true);
    mixer->update(nullptr);
    EXPECT_EQ(takeApplied(), std::vector<std::string>{"fight"});
    EXPECT_EQ(mixer->getCurrentIndex(), 2);
    // The waiting change is sent once, not on each frame after it.
    mixer->update(nullptr);
    EXPECT_TRUE(takeApplied().empty());
}

TEST_F(MixerSnapshotTest, TheDefaultSlotAndIndicesOutsideTheTableSwitchNothingButStillRecompute)
{
    // The name "pause" is ignored for slot 0, yet the call still works out the mix, and as the
    // first change it sends "default".
    mixer->activateState(0, "pause");
    EXPECT_EQ(takeApplied(), std::vector<std::string>{"default"});
    // The table has 12 slots, so -1 and 12 are the nearest indices outside it. Each call works out
    // slot 0 and "default" again, which is already applied, so nothing is sent.
    for (int32_t index : {0, -1, 12, 1000})
    {
        SCOPED_TRACE(index);
        mixer->activateState(index, "pause");
        mixer->deactivateState(index);
    }
    EXPECT_TRUE(takeApplied().empty());
    EXPECT_STREQ(mixer->getState(0).snapshot, "default");
    // deactivateState(0) left the slot on, so there is still a slot to fall back to when the
    // others are off.
    EXPECT_TRUE(mixer->getState(0).active);
    for (int32_t i = 1; i < pmaMixerSnapshotManager::kStateCount; ++i)
        EXPECT_FALSE(mixer->getState(i).active) << i;
}

TEST_F(MixerSnapshotTest, ASlotKeepsItsLastNameAcrossDeactivation)
{
    // Slot 11 starts with "default". Switching it off returns the mix to slot 0, and the null name
    // afterwards brings back "book", not the constructed name.
    mixer->activateState(11, "book");
    mixer->deactivateState(11);
    mixer->activateState(11, nullptr);
    EXPECT_EQ(takeApplied(), (std::vector<std::string>{"book", "default", "book"}));

    // The slot keeps the caller's text, not a copy.
    static const char kMarket[] = "market";
    mixer->activateState(11, kMarket);
    // EXPECT_EQ on two char pointers compares addresses. Since the slot holds the caller's
    // pointer, a text passed to activateState must live as long as the slot may use it; hence the
    // static array.
    EXPECT_EQ(mixer->getState(11).snapshot, kMarket);
}

TEST_F(MixerSnapshotTest, DebugDisplayIsDrawnOnlyWhenThePropertyIsOn)
{
    gcoPropertyDescriptor* property = gcoGameObjectDefinition::findProperty(&pmaMixerSnapshotManager::s_classDefinition,
                                                                            "SOUND\\SnapshotInfoDebugDraw");
    ASSERT_NE(property, nullptr);
    EXPECT_EQ(property->type, gcoPropertyType::BOOL);
    // The property stores its callbacks without their value type, so the type named here must
    // agree with the BOOL checked above.
    auto set = gcoPropertyEnumInfo::callbackAs<gcoPropertySetter<bool>>(property->value.setter);
    auto get = gcoPropertyEnumInfo::callbackAs<gcoPropertyGetter<bool>>(property->value.getter);

    mixer->update(&frame);
    EXPECT_TRUE(host.debugDraw().screenTexts().empty());

    // The callbacks take the address of a base class pointer, so the manager is first converted
    // into one; the address of mixer itself would have the wrong type.
    gcoGameObject* object = mixer;
    const bool on = true;
    ASSERT_TRUE(set(&object, &on, 0));
    bool read = false;
    ASSERT_TRUE(get(&read, &object, 0));
    EXPECT_TRUE(read);
    EXPECT_TRUE(mixer->getDebugDraw());

    // Before any snapshot was applied the current one reads as empty.
    mixer->update(&frame);
    ASSERT_FALSE(host.debugDraw().screenTexts().empty());
    EXPECT_EQ(host.debugDraw().screenTexts()[0].text, "Current snapshot: '' ");
    host.debugDraw().clear();

    mixer->activateState(2, nullptr);
    mixer->update(&frame);
    const auto& texts = host.debugDraw().screenTexts();
    // Title, column heads and rule make three lines, and the 12 slots follow. The clear above
    // keeps the texts of the earlier frame out of this count.
    ASSERT_EQ(texts.size(), 15u);

    EXPECT_EQ(texts[0].text, "Current snapshot: 'fight' ");
    EXPECT_FLOAT_EQ(texts[0].x, 20.0f);
    EXPECT_FLOAT_EQ(texts[0].y, 20.0f);
    EXPECT_FLOAT_EQ(texts[0].green, 1.0f);

    char expected[1024];
    std::snprintf(expected, sizeof(expected), "%-25s %-15s %20s", "In game state", "Snapshot name", "State activated");
    EXPECT_EQ(texts[1].text, expected);
    EXPECT_FLOAT_EQ(texts[1].y, 45.0f);
    EXPECT_EQ(texts[2].text, std::string(61, '-'));
    EXPECT_FLOAT_EQ(texts[2].y, 60.0f);

    for (int32_t i = 0; i < pmaMixerSnapshotManager::kStateCount; ++i)
    {
        SCOPED_TRACE(i);
        const auto& line = texts[3 + i];
        const pmaMixerSnapshotManager::State& state = mixer->getState(i);
        // Slot 0 is on from construction and slot 2 was switched on above; active lines are green
        // and the others red.
        const bool active = i == 0 || i == 2;
        std::snprintf(expected, sizeof(expected), "%-25s %-15s %20s", state.stateName, state.snapshot,
                      active ? "SET" : "UNSET");
        EXPECT_EQ(line.text, expected);
        EXPECT_FLOAT_EQ(line.x, 20.0f);
        EXPECT_FLOAT_EQ(line.y, 75.0f + 15.0f * i);
        EXPECT_FLOAT_EQ(line.red, active ? 0.0f : 0.5f);
        EXPECT_FLOAT_EQ(line.green, active ? 0.5f : 0.0f);
        EXPECT_FLOAT_EQ(line.blue, 0.0f);
        EXPECT_FLOAT_EQ(line.alpha, 1.0f);
    }
}
} // namespace
