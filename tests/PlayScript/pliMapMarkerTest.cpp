// Map markers in a level: their visibility conditions, checked in the world,
// and their text, which names the quest of an objective the player has.
#include "PlayScript/QuestLibrarySample.h"
#include "PlayScript/ScriptWorldFixture.h"

#include "Play/PlayGame/Quests/pgmGCoQuestController.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition_Never.h"
#include "Play/PlayLibrary/World/pliMarker.h"
#include "Play/PlayLibrary/World/pliMarkerXui.h"

using namespace ZendelGame;
using namespace ZendelTest;

namespace
{
// Builds markers from the fixture's record builder and reads back their text; a test that needs
// quests loads its own library.
class MapMarkerTest : public ScriptWorldTest
{
protected:
    // The type is written for pliMarker alone. For the other marker classes the assignment is not
    // even compiled, and a type passed in has no effect.
    template <typename T> T* marker(const char* locKey, int32_t type = pliLibMapMarkerType_OBJECTIVE)
    {
        auto* made = m_builder.create<T>();
        EXPECT_TRUE(made->locKey.assign(locKey));
        if constexpr (std::is_same_v<T, pliMarker>)
            made->type.m_value = type;
        return made;
    }

    std::string text(const pliMarkerBase* marker, const pgmGCoQuestController* quests)
    {
        // Starting from a known text shows whether buildText wrote at all: a null marker leaves
        // "previous" in place.
        CommonCore::zdString out("previous");
        pliMarkerBase::buildText(out, marker, quests);
        // A std::string must not be built from a null pointer, so a null text is read as an empty
        // one.
        return out.c_str() ? out.c_str() : "";
    }
};

TEST_F(MapMarkerTest, ConditionsHoldWhenAllOfThemHold)
{
    auto* open = marker<pliMarker>("");
    EXPECT_TRUE(pliMarkerBase::checkConditions(open, world)) << "an empty list holds";

    auto* hidden = marker<pliMarkerXui>("");
    auto* slots = m_builder.createSlots<CommonCore::zdLibPtr<pliCommandCondition>>(1);
    slots[0] = m_builder.create<pliCommandCondition_Never>();
    hidden->conditions.set(slots, 1);
    // One failing condition is enough to fail the list. A null marker fails as well, although a
    // marker with an empty list passes.
    EXPECT_FALSE(pliMarkerBase::checkConditions(hidden, world));
    EXPECT_FALSE(pliMarkerBase::checkConditions(nullptr, world));
}

TEST_F(MapMarkerTest, AnObjectiveNamesTheQuestOfTheElementThePlayerHas)
{
    ASSERT_TRUE(loadLibrary(buildQuestLibrary(m_builder, {{"Q1", {{"W1", {{"S1", {}}}}}}, {"Q2", {}}}),
                            pliQuestLibrary::kFileName));
    pgmGCoQuestController* log = gameState->getQuestController();
    ASSERT_NE(log, nullptr);
    // Q1 and its way W1 are started, and S1 comes into the log with W1 without being set itself.
    // Q2 stays out of the log, which gives the table a quest that the library knows and the player
    // lacks.
    ASSERT_TRUE(log->setQuestState("Q1", pliLibEQuestState_ACTIVE));
    ASSERT_TRUE(log->setQuestState("W1", pliLibEQuestState_ACTIVE));

    struct Case
    {
        const char* name;
        pliMarkerBase* marker;
        const pgmGCoQuestController* quests;
        const char* text;
    };
    // "#S1" leads from step S1 through way W1 to quest Q1 and gives "#Q1". The result has its #
    // even when the key has none, as with "W1". Where no quest is named, the key comes back
    // exactly as written.
    const Case cases[] = {
        {"a quest by its name", marker<pliMarker>("#Q1"), log, "#Q1"},
        {"the quest of a step", marker<pliMarker>("#S1", pliLibMapMarkerType_OBJECTIVE_SECONDARY), log, "#Q1"},
        {"the quest of a way, no leading #", marker<pliMarker>("W1"), log, "#Q1"},
        {"an xui marker", marker<pliMarkerXui>("S1"), log, "#Q1"},
        {"a merchant keeps its key", marker<pliMarker>("W1", pliLibMapMarkerType_MERCHANT), log, "W1"},
        {"without a quest log", marker<pliMarker>("#S1"), nullptr, "#S1"},
        {"a quest the player lacks", marker<pliMarker>("#Q2"), log, "#Q2"},
        {"an unknown name", marker<pliMarker>("#LOC_GATE"), log, "#LOC_GATE"},
        {"a plain marker base", marker<pliMarkerBase>("S1"), log, "S1"},
        {"a null marker", nullptr, log, "previous"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(text(c.marker, c.quests), c.text) << c.name;
}
} // namespace
