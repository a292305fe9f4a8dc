/*
 * Builds a level world whose characters carry skill-tree controllers fed from a library compiled
 * out of the JSON text below. SetUp loads that library first, then makes the hero through
 * makeCharacter, which joins a bare character, a controller and a definition naming the tree set.
 * Characters are recorded in one list, controllers and game states in another, and TearDown
 * destroys both lists before it clears the builder and frees the tables they were created under.
 */
#include "PlayGame/SkillTreeFixture.h"

#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/Skills/pgmGCoSkillTreeController.h"
#include "Play/PlayLibrary/Characters/pliCharacter.h"
#include "hostLibrarySource.h"

#include <fstream>
#include <sstream>
#include <string>

using namespace ZendelGame;

namespace ZendelTest
{
namespace
{
// slash2 needs slash1 at level 1, while slash3 needs slash2 at level 2, so the chain does not open
// at one point per step. Some entries leave fields out on purpose of variety: slash2 and kick have
// no description, slash3 has no associatedSkillId. The link's own id, to_techno, differs from the
// page it names, TECHNO.
constexpr const char* kSkillTreeFixtureSource = R"({
  "library": "library_skilltree.zli",
  "pliSkillTreeLibrary": {
    "skillTreeCharacters": [
      {
        "idCharacterTree": "hero",
        "skillTrees": [
          {
            "idSkillTree": "COMBAT", "publicName": "#COMBAT", "icon": "combat.png",
            "skillTreeLinks": [{ "idSkillTree": "to_techno", "idSkillTreeType": "TECHNO" }],
            "skillTreeItems": [
              {
                "idSkillTree": "slash1", "associatedSkillId": "melee_attack",
                "description": { "mainEntry": { "text": "#SLASH_LEVEL_1" } }
              },
              {
                "idSkillTree": "slash2", "associatedSkillId": "melee_attack",
                "conditions": [{ "$type": "pliCommandCondition_SkillTreeItemLevel", "idSkillTree": "slash1", "levelMin": 1 }]
              },
              {
                "idSkillTree": "slash3",
                "description": { "mainEntry": { "text": "#SLASH_LEVEL_3" } },
                "conditions": [{ "$type": "pliCommandCondition_SkillTreeItemLevel", "idSkillTree": "slash2", "levelMin": 2 }]
              },
              {
                "idSkillTree": "kick", "associatedSkillId": "heal",
                "conditions": [
                  { "$type": "pliCommandCondition_SkillTreeItemUnlocked", "idSkillTree": "slash1" },
                  { "$type": "pliCommandCondition_SkillTreePointsSpent", "skillTree": "COMBAT", "pointsSpentMin": 1 },
                  { "$type": "pliCommandCondition_SkillTreePointsSpent", "skillTree": "COMBAT", "pointsSpentMin": 2 }
                ]
              }
            ]
          },
          {
            "idSkillTree": "TECHNO", "publicName": "#TECHNO", "icon": "techno.png",
            "conditions": [{ "$type": "pliCommandCondition_SkillTreePointsSpent", "skillTree": "COMBAT", "pointsSpentMin": 3 }],
            "skillTreeItems": [{ "idSkillTree": "shock" }, { "idSkillTree": "bolt_1" }, { "idSkillTree": "skill_melee_roll" }]
          }
        ]
      },
      {
        "idCharacterTree": "mira",
        "skillTrees": [
          { "idSkillTree": "ART", "publicName": "#ART", "icon": "art.png", "skillTreeItems": [{ "idSkillTree": "charm" }] }
        ]
      }
    ]
  }
})";

// A compile error is reported here with the compiler's text, but a refused image shows only in the
// returned false, so callers have to check the result.
bool skillTreeLoadSource(ZendelHost::LibraryServiceManager& manager, const std::string& text, const char* name)
{
    ZendelHost::LibrarySource source;
    std::vector<uint8_t> file;
    if (!source.compile(text, name, file))
    {
        ADD_FAILURE() << source.error();
        return false;
    }
    return manager.loadLibraryImage(file.data(), uint32_t(file.size()));
}
} // namespace

void SkillTreeTest::SetUp()
{
    LibraryTest::SetUp();
    ASSERT_TRUE(gcoGameObjectDefinition::assignKindKeys());
    ASSERT_TRUE(gcoGameObjectDefinition::buildLevelObjectClassTable());
    table = gcoGameObjectDefinition::createInstanceListTable();
    ASSERT_NE(table, nullptr);
    world = &host.scene().createWorld("Level");
    world->setInstanceListTable(table);
    host.scene().setCurrentWorld(world);
    // The library must be in place before the hero is made, because the hero's controller is built
    // from the set that this text defines.
    ASSERT_TRUE(skillTreeLoadSource(*m_manager, kSkillTreeFixtureSource, "library_skilltree.json"));
    hero = makeCharacter("Hero", "hero");
    ASSERT_NE(hero, nullptr);
    tree = hero->getSkillTreeController();
    ASSERT_NE(tree, nullptr);
}

void SkillTreeTest::TearDown()
{
    // Controllers and game states go before the characters, since setOwner and addPlayerCharacter
    // handed them pointers to those characters.
    for (gcoGameObject* component : components)
        component->destroy(gcoGameObject::kDestroyFree);
    for (pgmGAcCharacter* character : characters)
    {
        character->release(true);
        character->destroy(gcoGameObject::kDestroyFree);
    }
    // The builder holds the character definitions, so it is cleared only after the characters that
    // were given them are gone.
    m_builder.clear();
    gcoGameObjectDefinition::destroyInstanceListTable(table);
    gcoGameObjectDefinition::freeLevelObjectClassTable();
    LibraryTest::TearDown();
}

pgmGAcCharacter* SkillTreeTest::makeBareCharacter(const char* name)
{
    ZendelHost::EngineObject& object = host.scene().createObject(*world, name);
    auto* character =
        pgmGAcCharacter::fromActor(gcoGameObjectDefinition::createByNameWithArg("PlayCharacter", object.getHandle()));
    EXPECT_NE(character, nullptr);
    if (character)
        characters.push_back(character);
    return character;
}

pgmGCoSkillTreeController* SkillTreeTest::makeController(pgmGAcCharacter* owner)
{
    // Characters and game states are created with the handle of an engine object; a controller
    // gets 0 and is tied to its character by setOwner instead.
    auto* controller = pgmGCoSkillTreeController::fromObject(
        gcoGameObjectDefinition::createByNameWithArg("PlaySkillTreeController", 0));
    EXPECT_NE(controller, nullptr);
    if (!controller)
        return nullptr;
    // Recorded before the owner is set, so a controller without an owner is destroyed in TearDown
    // as well.
    components.push_back(controller);
    if (owner)
        controller->setOwner(owner);
    return controller;
}

pgmGAcCharacter* SkillTreeTest::makeCharacter(const char* name, const char* skillTreeId)
{
    pgmGAcCharacter* character = makeBareCharacter(name);
    if (!character)
        return nullptr;
    pgmGCoSkillTreeController* controller = makeController(character);
    character->setSkillTreeController(controller);
    // The definition comes last, when the character already has its controller. With a null
    // skillTreeId the field keeps its default and the definition names no set.
    auto* definition = m_builder.create<pliCharacter>();
    if (skillTreeId)
    {
        EXPECT_TRUE(definition->skillTreeId.assign(skillTreeId));
    }
    character->setCharacterElement(definition);
    return character;
}

pgmGAcGameState* SkillTreeTest::makeGameState(const std::vector<pgmGAcCharacter*>& players)
{
    ZendelHost::EngineObject& object = host.scene().createObject(*world, pgmGAcGameState::kObjectName);
    auto* state =
        gcoInstanceAs<pgmGAcGameState>(gcoGameObjectDefinition::createByNameWithArg("GameState", object.getHandle()));
    EXPECT_NE(state, nullptr);
    if (!state)
        return nullptr;
    components.push_back(state);
    // Players are added in the order of the list. One that is refused fails the test, but the ones
    // after it are still added.
    for (pgmGAcCharacter* player : players)
        EXPECT_TRUE(state->addPlayerCharacter(player));
    return state;
}

void SkillTreeTest::loadSampleSkills()
{
    // Binary mode hands the bytes to the library compiler as they are in the file, without
    // line-end conversion.
    std::ifstream in(std::string(ZENDEL_DATA_SOURCES) + "/library_skills.json", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    ASSERT_TRUE(skillTreeLoadSource(*m_manager, text.str(), "library_skills.json"));
}

// Looks only in tree, the hero's controller, so items of other characters have to be asked from
// their own controllers. It needs a SetUp that ran to its end, as tree is null before that.
pgmSkillTreeItem* SkillTreeTest::item(const char* name) const { return tree->findItemStateByName(name); }
} // namespace ZendelTest
