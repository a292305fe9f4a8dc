// The sample data of the world's libraries: the castle's gate and the orcs'
// chest among the actors, the castle's map, its music, the picture sequences
// and the credits load with the rest of the sample game and are found by the
// lookups the game uses.
#include "support/LibraryTest.h"

#include "Common/CommonCore/zdResourceHandler.h"
#include "Play/PlayLibrary/World/pliInteractiveChest.h"
#include "Play/PlayLibrary/World/pliInteractiveDoor.h"
#include "Play/PlayLibrary/General/pliLibraryCredits.h"
#include "Play/PlayLibrary/World/pliMapsLibrary.h"
#include "Play/PlayLibrary/World/pliMarker.h"
#include "Play/PlayLibrary/Sound/pliMusicLibrary.h"
#include "Play/PlayLibrary/Quests/pliQuestLibrary.h"
#include "Play/PlayLibrary/Dialogs/pliSequence2dLibrary.h"
#include "hostLibrarySource.h"

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace ZendelGame;

namespace ZendelTest
{
namespace
{
class WorldSampleDataTest : public LibraryTest
{
protected:
    void SetUp() override
    {
        // This must run first, since the loop below loads into m_manager, which the base class
        // provides.
        LibraryTest::SetUp();
        // The iterator stays in the one folder and gives its files in no set order, so the
        // libraries have to load whichever comes first.
        for (const auto& entry : std::filesystem::directory_iterator(ZENDEL_DATA_SOURCES))
        {
            if (entry.path().extension() != ".json")
                continue;
            // Binary mode hands the compiler the bytes as stored, with no line-end conversion on
            // Windows.
            std::ifstream in(entry.path(), std::ios::binary);
            std::ostringstream text;
            text << in.rdbuf();
            ZendelHost::LibrarySource source;
            std::vector<uint8_t> file;
            // Each text file becomes a library image in memory before it is loaded. A failed
            // assertion here ends the set-up, and the test body is then not run, so no lookup is
            // tried on half-loaded data.
            ASSERT_TRUE(source.compile(text.str(), entry.path().filename().string(), file)) << source.error();
            ASSERT_TRUE(m_manager->loadLibraryImage(file.data(), uint32_t(file.size()))) << entry.path();
        }
    }

    // Counts the resources a library reports. Each name is copied into a string and repeats are
    // kept, so the size of the list equals the number of addResource calls.
    struct Collector : CommonCore::zdResourceHandler
    {
        void addResource(const char* name) override { names.push_back(name); }
        std::vector<std::string> names;
    };
};

TEST_F(WorldSampleDataTest, TheGateAndTheChestAreInteractiveObjectsOfTheirKinds)
{
    pliInteractiveObject* gate = pliInteractiveObject::findByName("CastleGate");
    ASSERT_NE(gate, nullptr);
    // The kind is asserted, not just expected, because the cast on the next line is valid only for
    // a door.
    ASSERT_TRUE(gate->isKindOf(pliInteractiveDoor::getStaticMetadata()));
    EXPECT_TRUE(bool(static_cast<pliInteractiveDoor*>(gate)->forceMoveLimiterBlockMode));
    EXPECT_EQ(gate->startStance.m_value, pliLibEActionStance_OBJECT_CLOSED);
    EXPECT_EQ(gate->interactions.getCount(), 1u);
    pliInteractiveObject* chest = pliInteractiveObject::findByName("OrcChest");
    ASSERT_NE(chest, nullptr);
    // No cast follows here, so a wrong kind is reported and the remaining check still runs.
    EXPECT_TRUE(chest->isKindOf(pliInteractiveChest::getStaticMetadata()));
    EXPECT_NE(chest->cameraCollisionBox.get(), nullptr);
}

TEST_F(WorldSampleDataTest, TheSampleLevelHasItsMapMusicSequencesAndCredits)
{
    pliMap* valley = pliMapsLibrary::findMap("sample", "valley");
    ASSERT_NE(valley, nullptr);
    uint32_t placed = 0;
    // A map's markers can be of several kinds. Those that are not pliMarker are passed over before
    // the cast, and only the rest are counted in placed.
    for (uint32_t i = 0; i < pliMap::getMarkerCount(valley); ++i)
    {
        pliMarkerBase* marker = pliMap::getMarker(valley, i);
        ASSERT_NE(marker, nullptr);
        if (!marker->isKindOf(pliMarker::getStaticMetadata()))
            continue;
        ++placed;
        // The comparison is of the text, not the pointers. A marker whose type has no name would
        // give "UNKNOWN", and the message then tells which marker it was.
        EXPECT_STRNE(pliMarker::getTypeName(static_cast<pliMarker*>(marker)), "UNKNOWN") << marker->name.get();
    }
    // A lower bound lets the sample map gain markers without breaking the test, while still
    // proving that the loop above checked something.
    EXPECT_GE(placed, 3u);
    // The objective's key names a step of a quest the library has.
    EXPECT_NE(pliQuestLibrary::findQuestElement(pliMap::getMarker(valley, 0)->locKey.get() + 1), nullptr);

    EXPECT_TRUE(pliMusic::isPlayable(pliMusicLibrary::findLevelStartCue("sample.zle")->music.get()));
    // Both squads go through the same four cues, so the squad's name is added to the message if
    // the lookup fails.
    for (const char* squadName : {"OrcSquad", "Goblins"})
    {
        pliSquadCue* squad = pliMusicLibrary::findSquadCue("sample.zle", squadName);
        ASSERT_NE(squad, nullptr) << squadName;
        EXPECT_TRUE(pliMusic::isPlayable(squad->music.get()));
        EXPECT_TRUE(pliMusic::isPlayable(squad->engaged.get()));
        EXPECT_TRUE(pliMusic::isPlayable(squad->winJingle.get()));
        EXPECT_TRUE(pliMusic::isPlayable(squad->nextMusicExplo.get()));
    }
    EXPECT_NE(pliMusicLibrary::findDialogNodeCue("sample.zle", "$Mira_Intro"), nullptr);

    Collector collector;
    // The sequence reports its resources through the handler interface; three calls are expected
    // for this one.
    pliSequence2dLibrary::collectResources(collector, "seq_valley_tale");
    EXPECT_EQ(collector.names.size(), 3u);
    ASSERT_NE(pliLibraryCredits::getCurrent(), nullptr);
    EXPECT_GE(pliLibraryCredits::getCurrent()->pages.getCount(), 1u);
}
} // namespace
} // namespace ZendelTest
