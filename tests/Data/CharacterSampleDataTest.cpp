// The sample characters as the game makes them: a character actor tagged
// with a sample definition takes its attributes from the sample data, starts
// with full gauges, and a mortal hero posts the death events its definition
// names.
#include "support/LibraryTest.h"
#include "support/CharacterTeardown.h"

#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameCore/gcoGameObjectDefinition.h"
#include "Play/PlayGame/pgmCharacterState.h"
#include "Play/PlayGame/pgmGCoGraphicController.h"
#include "Play/PlayGame/pgmGAcCharacter.h"
#include "Play/PlayGame/pgmGCoInteractionController.h"
#include "Play/PlayGame/pgmGCoSkillTreeController.h"
#include "Play/PlayGame/pgmSkillTree.h"
#include "Play/PlayGame/pgmSkillTreeItem.h"
#include "Play/PlayLibrary/pliLibESkillTreeType.h"
#include "Play/PlayLibrary/pliSkill.h"
#include "Play/PlayGame/pgmGCoMovementController.h"
#include "Play/PlayGame/pgmGCoSkillController.h"
#include "Play/PlayGame/pgmGCoCharacterActionController.h"
#include "Play/PlayGame/pgmGCoEffectController.h"
#include "hostLibrarySource.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

using namespace ZendelGame;

namespace ZendelTest
{
namespace
{
class CharacterSampleDataTest : public LibraryTest
{
protected:
    void SetUp() override
    {
        LibraryTest::SetUp();
        for (const auto& entry : std::filesystem::directory_iterator(ZENDEL_DATA_SOURCES))
        {
            if (entry.path().extension() != ".json")
                continue;
            std::ifstream in(entry.path(), std::ios::binary);
            std::ostringstream text;
            text << in.rdbuf();
            ZendelHost::LibrarySource source;
            std::vector<uint8_t> file;
            ASSERT_TRUE(source.compile(text.str(), entry.path().filename().string(), file)) << source.error();
            ASSERT_TRUE(m_manager->loadLibraryImage(file.data(), uint32_t(file.size()))) << entry.path();
        }
        world = &host.scene().createWorld("Level");
        host.scene().setCurrentWorld(world);
        // Component objects are made as the character asks for them.
        host.scene().setComponentsOnDemand(true);
    }
    void TearDown() override
    {
        for (pgmGAcCharacter* character : characters)
            ZendelTest::destroyCharacter(character);
        LibraryTest::TearDown();
    }
    pgmGAcCharacter* make(const std::string& tag)
    {
        ZendelHost::EngineObject& object = host.scene().createObject(*world, tag + "01");
        auto* character = pgmGAcCharacter::fromActor(
            gcoGameObjectDefinition::createByNameWithArg("PlayCharacter", object.getHandle()));
        EXPECT_NE(character, nullptr);
        characters.push_back(character);
        EXPECT_TRUE(character->setCharacterTag(tag.c_str()));
        character->initComponents();
        return character;
    }

    ZendelHost::World* world = nullptr;
    std::vector<pgmGAcCharacter*> characters;
};

// The hero's skill tree: its second attack follows the first once a point
// is spent, and a bound item launches the attack skill.
TEST_F(CharacterSampleDataTest, TheHerosSecondAttackFollowsTheFirst)
{
    pgmGCoSkillTreeController* tree = make("Hero")->getSkillTreeController();
    ASSERT_NE(tree, nullptr);
    ASSERT_NE(tree->findPage(pliLibESkillTreeType_COMBAT), nullptr);
    pgmSkillTreeItem* first = tree->findItemStateByName("melee_attack1");
    pgmSkillTreeItem* second = tree->findItemStateByName("melee_attack2");
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(tree->canUnlockItem(first));
    EXPECT_FALSE(tree->canUnlockItem(second));
    ASSERT_TRUE(tree->unlockItemByName("melee_attack1"));
    EXPECT_TRUE(tree->canUnlockItem(second));
    EXPECT_EQ(tree->findPrerequisite(second), first);
    ASSERT_TRUE(tree->unlockItemByName("melee_attack2"));
    EXPECT_EQ(tree->getItemStatus(first), pgmGCoSkillTreeController::STATUS_LEVEL_2);

    tree->setSkillBind(pgmGCoSkillTreeController::ATTDAMAGE, first);
    ASSERT_NE(tree->getBoundSkill(pgmGCoSkillTreeController::ATTDAMAGE), nullptr);
    EXPECT_STREQ(tree->getBoundSkill(pgmGCoSkillTreeController::ATTDAMAGE)->getId(), "melee_attack");
    EXPECT_EQ(make("Orc")->getSkillTreeController()->getPageCount(), 0) << "no skill tree of its own";
}

TEST_F(CharacterSampleDataTest, SampleCharactersTakeTheirAttributesFromTheData)
{
    struct Case
    {
        const char* tag;
        float life, concentration, strength, agility;
    } cases[] = {
        {"Hero", 10.0f, 8.0f, 12.0f, 14.0f},
        {"Mira", 9.0f, 13.0f, 8.0f, 15.0f},
        {"Orc", 12.0f, 4.0f, 14.0f, 6.0f},
        {"Goblin", 7.0f, 6.0f, 7.0f, 16.0f},
    };
    for (const Case& c : cases)
    {
        pgmGAcCharacter* character = make(c.tag);
        ASSERT_NE(character->getCharacterElement(), nullptr) << c.tag;
        pgmCharacterState* state = character->getCharacterState();
        ASSERT_NE(state, nullptr) << c.tag;
        EXPECT_EQ(state->getLife(), c.life) << c.tag;
        EXPECT_EQ(state->getLifeMax(), c.life) << c.tag;
        EXPECT_EQ(state->getConcentration(), c.concentration) << c.tag;
        EXPECT_EQ(state->getRageMax(), 100.0f) << c.tag;
        EXPECT_EQ(state->getAttribute(pliLibECharacterAttribute_STRENGTH), c.strength) << c.tag;
        EXPECT_EQ(state->getAttribute(pliLibECharacterAttribute_AGILITY), c.agility) << c.tag;
        EXPECT_EQ(state->getStateValue(pliECharacterStateType_FIGHT_ATTITUDE), 1) << c.tag;
    }

    // The hero's death posts the event its definition names.
    pgmGAcCharacter* hero = characters[0];
    hero->setDead(true);
    ASSERT_TRUE(hero->isDead());
    bool posted = false;
    for (const gcoGameEvent& event : host.postedEvents())
        posted |= event.kind == 5 && event.code == 1 &&
                  std::string(reinterpret_cast<const char*>(event.param0)) == "OnHeroDeath";
    EXPECT_TRUE(posted);
}

TEST_F(CharacterSampleDataTest, AnUnknownTagLeavesTheCharacterWithoutDefinition)
{
    pgmGAcCharacter* stranger = make("Nobody");
    EXPECT_EQ(stranger->getCharacterElement(), nullptr);
    ASSERT_NE(stranger->getCharacterState(), nullptr);
    EXPECT_EQ(stranger->getCharacterState()->getLifeMax(), 0.0f);
}

// A character tagged "mep" starts without its gauges refilled.
class CharacterTagTest : public LibraryTest
{
protected:
    void TearDown() override
    {
        for (pgmGAcCharacter* character : characters)
            ZendelTest::destroyCharacter(character);
        LibraryTest::TearDown();
    }
    std::vector<pgmGAcCharacter*> characters;
};

TEST_F(CharacterTagTest, TheMepTagSkipsTheRefill)
{
    const std::string library = R"({
        "library": "library_gameactor.zli",
        "gliGameActorLibrary": { "gameActors": {
            "mep": { "$type": "pliCharacter", "attributes": { "endurance": 30.0, "mind": 5.0 } },
            "guard": { "$type": "pliCharacter", "attributes": { "endurance": 30.0, "mind": 5.0 } }
        } }
    })";
    ZendelHost::LibrarySource source;
    std::vector<uint8_t> file;
    ASSERT_TRUE(source.compile(library, "library_gameactor.json", file)) << source.error();
    ASSERT_TRUE(m_manager->loadLibraryImage(file.data(), uint32_t(file.size())));
    ZendelHost::World& world = host.scene().createWorld("Level");
    host.scene().setCurrentWorld(&world);
    host.scene().setComponentsOnDemand(true);
    for (const char* tag : {"mep", "guard"})
    {
        ZendelHost::EngineObject& object = host.scene().createObject(world, tag);
        auto* character = pgmGAcCharacter::fromActor(
            gcoGameObjectDefinition::createByNameWithArg("PlayCharacter", object.getHandle()));
        ASSERT_NE(character, nullptr);
        characters.push_back(character);
        ASSERT_TRUE(character->setCharacterTag(tag));
        character->initComponents();
        ASSERT_NE(character->getCharacterState(), nullptr);
        EXPECT_EQ(character->getCharacterState()->getLifeMax(), 30.0f) << tag;
    }
    EXPECT_EQ(characters[0]->getCharacterState()->getLife(), 0.0f);
    EXPECT_EQ(characters[1]->getCharacterState()->getLife(), 30.0f);
}
} // namespace
} // namespace ZendelTest
