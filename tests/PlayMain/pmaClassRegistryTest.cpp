// The class registry as the whole module fills it: every layer's classes
// (Common, Game and Play) are linked here, so this is where a play class whose
// name hashes like another class's shows up.
#include "support/ClassRegistryCheck.h"

#include "Game/GameCore/gcoUsedClassEntry.h"
#include "Play/PlayMain/pmaRegisterClass.h"
#include "support/HostFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// The check works on what is linked into this test program, so a class added in any layer takes
// part without being named here.
TEST(PlayClassRegistry, EveryClassNameOfAllLayersIsUniqueUnderTheNameHash)
{
    // The play layer is part of the walk.
    ASSERT_TRUE(ZendelGame::gcoGameObjectDefinition::isListed(&ZendelGame::pmaRegisterClass::s_classDefinition));

    const ZendelTest::ClassNameHashReport report = ZendelTest::checkClassNameHashes();
    EXPECT_TRUE(report.collisions.empty()) << ::testing::PrintToString(report.collisions);
    // A lower bound on the names guards against a walk that found next to nothing, which would
    // have no collisions either.
    EXPECT_GE(report.names, 20u);
    // The input manager's play class registers under its GameCore base's name.
    EXPECT_EQ(report.overrides, std::vector<std::string>{"InputManager"});
}

// The play classes the game registers before sealing, in this order; those
// that exist in the module must be registered in it, the others are absent.
const char* const kPlayClassOrder[] = {"GameState",
                                       "PlayCharacter",
                                       "Placeable",
                                       "InteractiveObject",
                                       "Door",
                                       "Chest",
                                       "CrossObject",
                                       "PlayDummy",
                                       "Waypoint",
                                       "Compass",
                                       "WaypointCamera",
                                       "WaypointInfo",
                                       "WaypointPath",
                                       "MoveLimiter",
                                       "TriggerStatic",
                                       "TriggerStaticSpawn",
                                       "Spawn",
                                       "PlaySquad",
                                       "SpawnCharacter",
                                       "SpawnCompanion",
                                       "PlayProjectile",
                                       "pciGacCutCurvePos",
                                       "pciGacCutCurveTang",
                                       "Compass",
                                       "PlayGraphicController",
                                       "PlayMovementController",
                                       "PlayActionController",
                                       "CharacterActionController",
                                       "PlaySkillController",
                                       "TriggerFight",
                                       "TriggerSpawn",
                                       "TriggerDynamic",
                                       "InteractionController",
                                       "Loot",
                                       "PlayEffectController",
                                       "Equipment",
                                       "PlayerEquipment",
                                       "Inventory",
                                       "ObjectsStateController",
                                       "QuestController",
                                       "PlaySkillTreeController",
                                       "DiaryController",
                                       "GameplayObjectBase",
                                       "GameLight",
                                       "GameParticleSystem",
                                       "GameSound",
                                       "GameGraphicModel",
                                       "pgmBehaviourFight",
                                       "pgmBehaviourFightMob",
                                       "pgmBehaviourFightPlayer",
                                       "pgmBehaviourFollow",
                                       "pgmBehaviourLaunchDialog",
                                       "pgmBehaviourDetection",
                                       "pgmBehaviourPatrol",
                                       "pgmBehaviourSet",
                                       "pgmBehaviourRandomAction",
                                       "pgmBehaviourRandomSkill"};

// The expected order is worked out from the fixed list and then compared as a whole with what is
// registered. A class out of place, one missing from the registration and one that the list does
// not name would each fail it.
TEST(PlayClassRegistry, PlayClassesRegisterInTheirFixedOrder)
{
    using namespace ZendelGame;
    std::vector<std::string> expected;
    for (const char* name : kPlayClassOrder)
    {
        // A name without a definition is passed over, so the list can name classes the module does
        // not have while those present keep their relative order.
        const gcoGameObjectDefinition* record = gcoGameObjectDefinition::findByName(name);
        if (!record)
            continue;
        // A name that occurs twice counts at its first place. "Compass" stands after "Waypoint"
        // and again after "pciGacCutCurveTang"; if it exists, it is expected once, at the earlier
        // place.
        bool listed = false;
        for (const std::string& seen : expected)
            listed = listed || seen == name;
        if (!listed)
            expected.emplace_back(name);
    }
    // The call answers the array of definitions and writes its length to count, which bounds the
    // loop below.
    uint32_t count = 0;
    gcoGameObjectDefinition* const* records = pmaRegisterClass::getPlayClasses(&count);
    std::vector<std::string> registered;
    for (uint32_t i = 0; i < count; ++i)
        registered.emplace_back(records[i]->getName());
    EXPECT_EQ(registered, expected);
}

// The classes the game uses by name: the list runs from the last declared
// entry to the first, and the sealing marks the flag-1 classes that exist.
class UsedClassListTest : public ZendelTest::HostTest
{
};

// Runs in two stages: the list is compared as declared, before this test registers anything, and
// the save marks are read after registerClasses(), which is the call that seals them.
TEST_F(UsedClassListTest, UsedClassesAreTheGamesListAndSealingMarksTheSavedOnes)
{
    using namespace ZendelGame;
    // Written in the order of declaration, each name with its flag: 1 for a class whose state is
    // to be saved, 0 for one that is merely used by name.
    const std::vector<std::pair<std::string, uint32_t>> declared = {{"PlayActionController", 1},
                                                                    {"CharacterActionController", 1},
                                                                    {"QuestController", 1},
                                                                    {"PlaySkillTreeController", 1},
                                                                    {"CharacterState", 1},
                                                                    {"ObjectsStateController", 1},
                                                                    {"ReputationController", 1},
                                                                    {"PlayerEquipment", 1},
                                                                    {"Inventory", 1},
                                                                    {"GameGraphicModel", 0},
                                                                    {"GameLight", 0},
                                                                    {"GameParticleSystem", 0},
                                                                    {"GameSound", 0},
                                                                    {"DiaryController", 1},
                                                                    {"CodexController", 1},
                                                                    {"SpawnCharacter", 0},
                                                                    {"SpawnCompanion", 0},
                                                                    {"PlaySquad", 0},
                                                                    {"GameState", 1},
                                                                    {"PlayerGameState", 1},
                                                                    {"CompanionGameState", 1},
                                                                    {"InteractiveObject", 0},
                                                                    {"WaypointPath", 0}};
    std::vector<std::pair<std::string, uint32_t>> listed;
    // The list is linked through the entries themselves and ends at a null next. Its head is the
    // entry declared last, so the walk meets "WaypointPath" first and "PlayActionController" last,
    // which is why the table is reversed for the comparison.
    for (gcoUsedClassEntry* entry = gcoUsedClassEntry::getListHead(); entry; entry = entry->getNext())
        listed.emplace_back(entry->getClassName(), entry->getFlag());
    const std::vector<std::pair<std::string, uint32_t>> reversed(declared.rbegin(), declared.rend());
    EXPECT_EQ(listed, reversed);

    pmaRegisterClass registration;
    ASSERT_TRUE(registration.registerClasses());
    for (const auto& [name, flag] : declared)
    {
        // A used name need not have a class behind it; such entries are skipped, as there is no
        // definition that could carry a mark.
        if (const gcoGameObjectDefinition* record = gcoGameObjectDefinition::findByName(name.c_str()))
        {
            // The test goes both ways: "GameState" with flag 1 must be marked as saved, and
            // "GameLight" with flag 0 must not be, if they exist.
            EXPECT_EQ(record->getSaveState(), flag == 1) << name;
        }
    }
    // Unregistering does not take the definitions away: both a class with flag 1 and one with flag
    // 0 can still be found by name afterwards.
    registration.unregisterClasses();
    EXPECT_NE(gcoGameObjectDefinition::findByName("GameState"), nullptr);
    EXPECT_NE(gcoGameObjectDefinition::findByName("SpawnCharacter"), nullptr);
}
} // namespace
