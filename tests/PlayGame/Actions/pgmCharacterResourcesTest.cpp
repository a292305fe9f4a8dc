// What a character needs streamed, gathered from its definition: the sound
// banks of its race's footsteps on the ground materials its world is made
// of, and the definition's files in each mode of the character template.
#include "support/LibraryTest.h"

#include "Common/CommonCore/zdResourceHandler.h"
#include "Game/GameCore/gcoGameObjectDefinition.h"
#include "hostLibrarySource.h"
#include "hostPhysics.h"
#include "hostScene.h"
#include "Play/PlayGame/Actions/pgmGCoCharacterActionController.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayLibrary/Bodies/pliFootstepLibrary.h"
#include "Play/PlayLibrary/Characters/pliGameActor.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace ZendelGame;

namespace
{
// Resource names are gathered into a list in the order they are reported, and that list is
// compared with what a character should need. The fixture compiles two small libraries from text,
// one of game actors with their races and one of footsteps by race and material, and builds one
// world with ground and one without. A lookup goes from actor to race, from race to its materials,
// and keeps the banks of those materials present in the world's mask. The same path is checked
// directly, through a character's action controller and through the character template.
class FootstepNames final : public CommonCore::zdResourceHandler
{
public:
    // A null name is kept as "(null)", so it shows up as a mismatch; building a string from a null
    // pointer is undefined.
    void addResource(const char* name) override { names.emplace_back(name ? name : "(null)"); }
    // Order and duplicates are kept, because the tests compare whole lists.
    std::vector<std::string> names;
};

// Owns no game objects; the worlds are made by the host's scene and the libraries go through the
// manager.
class CharacterResourcesTest : public ZendelTest::LibraryTest
{
protected:
    void SetUp() override
    {
        LibraryTest::SetUp();
        // Two entries are there to find nothing: the Ghost's race has no footsteps in the second
        // library, and the Chest is a plain game actor with no race.
        ASSERT_TRUE(loadSource(R"({
          "library": "library_gameactor.zli",
          "gliGameActorLibrary": { "gameActors": {
            "Hero": { "$type": "pliCharacter", "race": "men" },
            "Orc": { "$type": "pliCharacter", "race": "orcs" },
            "Ghost": { "$type": "pliCharacter", "race": "ghosts" },
            "Chest": { "$type": "pliGameActor" } } }
        })"));
        // The material ids match bits of the world's material mask: 0 is stone and 2 is wood. The
        // men also have material 5, which the level lacks, so its bank must stay out of the
        // results.
        ASSERT_TRUE(loadSource(R"({
          "library": "footstep_library.zli",
          "pliFootstepLibrary": { "characters": {
            "men": { "materials": [
              { "id": 0, "footsteps": [
                { "id": 0, "soundKey": "run", "soundBank": "men_stone_run.pgz" },
                { "id": 3, "soundKey": "walk", "soundBank": "men_stone_walk.pgz" } ] },
              { "id": 2, "footsteps": [ { "id": 1, "soundKey": "sneak", "soundBank": "men_wood.pgz" } ] },
              { "id": 5, "footsteps": [ { "id": 0, "soundKey": "splash", "soundBank": "men_water.pgz" } ] } ] },
            "orcs": { "materials": [
              { "id": 0, "footsteps": [ { "id": 2, "soundKey": "scuff", "soundBank": "orc_stone.pgz" } ] } ] } } }
        })"));
        // The level's ground is stone and wood; there is no water.
        level = &host.scene().createWorld("camp");
        for (const char* material : {"stone", "wood"})
        {
            // The boxes do not touch: stone spans x from 0 to 400 and wood from 500 to 900, both
            // with their top at z = 0.
            const float x = material[0] == 's' ? 0.0f : 500.0f;
            ASSERT_TRUE(host.physics().addBox({level,
                                               {x, 0.0f, -10.0f},
                                               {x + 400.0f, 400.0f, 0.0f},
                                               1,
                                               0,
                                               ZendelHost::PhysicsService::materialId(material)}));
        }
        // Gets no boxes, so its material mask stays 0.
        bare = &host.scene().createWorld("void");
    }
    void TearDown() override
    {
        // The boxes are removed while the host and its world still exist, before the base fixture
        // ends.
        host.physics().clearWorld(level);
        LibraryTest::TearDown();
    }
    // Compiles the text to a library image in memory and loads that. A compile error is reported
    // with its message, and the load is then skipped.
    bool loadSource(const std::string& text)
    {
        std::vector<uint8_t> file;
        ZendelHost::LibrarySource source;
        const bool compiled = source.compile(text, "characters.json", file);
        EXPECT_TRUE(compiled) << source.error();
        return compiled && m_manager->loadLibraryImage(file.data(), uint32_t(file.size()));
    }
    static bool holds(const std::vector<std::string>& names, const char* name)
    {
        return std::find(names.begin(), names.end(), name) != names.end();
    }

    ZendelHost::World* level = nullptr;
    ZendelHost::World* bare = nullptr;
};
} // namespace

TEST_F(CharacterResourcesTest, FootstepBanksFollowTheRaceAndTheWorldsGround)
{
    // Stone and wood give 1 + 4 = 5. The bit for material 5, worth 32, is not set, which is what
    // filters out the water bank.
    EXPECT_EQ(level->getMaterialMask(), (1u << 0) | (1u << 2));
    EXPECT_EQ(bare->getMaterialMask(), 0u);
    struct Row
    {
        const char* gameActor;
        ZendelHost::World* world;
        std::vector<std::string> banks;
    };
    // A null world is expected to behave like one without ground, and an unknown or empty actor
    // name gives an empty list rather than an error.
    const Row rows[] = {
        // Material by material, then kind by kind; the water is not in the level.
        {"Hero", level, {"men_stone_run.pgz", "men_stone_walk.pgz", "men_wood.pgz"}},
        {"Orc", level, {"orc_stone.pgz"}},
        {"Hero", bare, {}},
        {"Hero", nullptr, {}},
        {"Ghost", level, {}}, // no footsteps for its race
        {"Chest", level, {}}, // not a character
        {"Nobody", level, {}},
        {"", level, {}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.gameActor);
        // A new collector for each row, since names only ever accumulate.
        FootstepNames collected;
        pgmGCoCharacterActionController::collectFootstepResourcesFor(row.gameActor, row.world, collected);
        EXPECT_EQ(collected.names, row.banks);
    }
    FootstepNames byRace;
    // Enters one step later, with the race given instead of looked up from an actor.
    pgmGCoCharacterActionController::collectFootstepResources("orcs", level, byRace);
    EXPECT_EQ(byRace.names, std::vector<std::string>{"orc_stone.pgz"});

    // A character's action controller keeps the footsteps of its race.
    auto* controller = gcoInstanceAs<pgmGCoCharacterActionController>(
        gcoGameObjectDefinition::createByNameWithArg("CharacterActionController", 0));
    ASSERT_NE(controller, nullptr);
    controller->setActionLibrary(pliGameActor::findByName("Hero"));
    EXPECT_EQ(controller->getFootsteps(), pliFootstepLibrary::findFootstepCharacter("men"));
    EXPECT_NE(controller->getFootsteps(), nullptr);
    // The controller still holds the men's footsteps here, so the null shows that an actor without
    // a race clears them.
    controller->setActionLibrary(pliGameActor::findByName("Chest"));
    EXPECT_EQ(controller->getFootsteps(), nullptr);
    // The Orc is set first so that there are footsteps for the null actor to clear.
    controller->setActionLibrary(pliGameActor::findByName("Orc"));
    controller->setActionLibrary(nullptr);
    EXPECT_EQ(controller->getFootsteps(), nullptr);
    // The fixture does not track this controller, so the test destroys it itself.
    controller->destroy(gcoGameObject::kDestroyFree);
}

// Modes may add other files of the definition, so only the tail of the list is compared.
TEST_F(CharacterResourcesTest, EveryTemplateModeGathersTheFootstepsOfTheLevel)
{
    for (int32_t mode : {0, 1, 2})
    {
        SCOPED_TRACE(mode);
        FootstepNames inLevel;
        pgmApplyCharacterTemplate(inLevel, "Hero", level, nullptr, mode);
        // Must hold before the next line, which steps back three places from the end; with fewer
        // names that would be undefined.
        ASSERT_GE(inLevel.names.size(), 3u);
        const std::vector<std::string> last(inLevel.names.end() - 3, inLevel.names.end());
        EXPECT_EQ(last, (std::vector<std::string>{"men_stone_run.pgz", "men_stone_walk.pgz", "men_wood.pgz"}))
            << "the footsteps come last";
        FootstepNames nowhere;
        // The same call with no world: other files may still be listed, so one footstep bank is
        // looked for instead of expecting an empty list.
        pgmApplyCharacterTemplate(nowhere, "Hero", nullptr, nullptr, mode);
        EXPECT_FALSE(holds(nowhere.names, "men_wood.pgz")) << "without a world no footsteps";
    }
    FootstepNames chest;
    // The world has ground, so the empty list comes from the Chest not being a character.
    pgmApplyCharacterTemplate(chest, "Chest", level, nullptr, 0);
    EXPECT_TRUE(chest.names.empty());
}
