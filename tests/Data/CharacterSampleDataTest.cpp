// The sample characters as the game makes them: a character actor tagged
// with a sample definition takes its attributes from the sample data, starts
// with full gauges, and a mortal hero posts the death events its definition
// names.
#include "support/LibraryTest.h"
#include "support/CharacterTeardown.h"

#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameCore/gcoGameObjectDefinition.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/Characters/pgmGCoGraphicController.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/AI/pgmGCoBehaviourController.h"
#include "Play/PlayGame/AI/pgmBehaviourDetection.h"
#include "Play/PlayGame/AI/pgmBehaviourPatrol.h"
#include "Play/PlayLibrary/AI/pliBehaviourDetection.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition.h"
#include "Play/PlayLibrary/Conditions/pliConditionContext.h"
#include "Play/PlayGame/AI/pgmBehaviourSet.h"
#include "Play/PlayGame/AI/pgmBehaviourRandomAction.h"
#include "Play/PlayGame/AI/pgmBehaviourRandomSkill.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/World/pgmGAcSpawnCharacter.h"
#include "Play/PlayLibrary/AI/pliBehaviourSet.h"
#include "Play/PlayLibrary/Bodies/pliFootstepCharacter.h"
#include "Play/PlayLibrary/Characters/pliCharacter.h"
#include "Play/PlayGame/Items/pgmGCoEquipment.h"
#include "Play/PlayLibrary/Skills/pliSkillTreeLibrary.h"
#include "Common/CommonCore/zdResourceHandler.h"
#include "Play/PlayLibrary/AI/pliBehaviourRandomSkill.h"
#include "Play/PlayLibrary/Skills/pliRandomSkill.h"
#include "Play/PlayLibrary/Actions/pliActionInfo.h"
#include "Play/PlayLibrary/Actions/pliLibEActionStance.h"
#include "Game/GameCore/gcoFrameData.h"
#include "Play/PlayGame/World/pgmGCoInteractionController.h"
#include "Play/PlayGame/Skills/pgmGCoSkillTreeController.h"
#include "Play/PlayGame/Skills/pgmSkillTree.h"
#include "Play/PlayGame/Skills/pgmSkillTreeItem.h"
#include "Play/PlayLibrary/Skills/pliLibESkillTreeType.h"
#include "Play/PlayLibrary/Skills/pliSkill.h"
#include "Play/PlayGame/Movement/pgmGCoMovementController.h"
#include "Play/PlayGame/Skills/pgmGCoSkillController.h"
#include "Play/PlayGame/Skills/pgmConditionChecker.h"
#include "Play/PlayLibrary/Skills/pliESkillLaunchFailure.h"
#include "Play/PlayGame/Actions/pgmGCoCharacterActionController.h"
#include "Play/PlayGame/Effects/pgmGCoEffectController.h"
#include "hostLibrarySource.h"

#include <algorithm>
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
    pgmGAcCharacter* make(const std::string& tag, const std::string& name = "")
    {
        ZendelHost::EngineObject& object = host.scene().createObject(*world, name.empty() ? tag + "01" : name);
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
    pgmSkillTreeItem* first = tree->findItemStateByName("skill_melee_weapon");
    pgmSkillTreeItem* second = tree->findItemStateByName("melee_attack2");
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(tree->canUnlockItem(first));
    EXPECT_FALSE(tree->canUnlockItem(second));
    ASSERT_TRUE(tree->unlockItemByName("skill_melee_weapon"));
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
        {"Hero", 100.0f, 8.0f, 12.0f, 14.0f},
        {"Mira", 40.0f, 13.0f, 8.0f, 15.0f},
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

// The sample orc, offering a fight, keeps its detection, patrol, fight and
// attack behaviours and its idle behaviour and plays one of the idle actions it draws; Mira draws her heal and waits a
// random pause before she casts it.
TEST_F(CharacterSampleDataTest, SampleCharactersRunTheBehavioursOfTheirDefinitions)
{
    ZendelHost::EngineObject& stateObject = host.scene().createObject(*world, pgmGAcGameState::kObjectName);
    auto* gameState = static_cast<pgmGAcGameState*>(
        gcoGameObjectDefinition::createByNameWithArg("GameState", stateObject.getHandle()));
    ASSERT_NE(gameState, nullptr);
    gameState->setGameType(pgmGAcGameState::EXPLORE);

    pgmGAcCharacter* orc = make("Orc");
    pgmGCoBehaviourController* orcTree = orc->getBehaviourController();
    ASSERT_NE(orcTree, nullptr);
    EXPECT_EQ(orcTree->getRoot().getChildCount(), 2) << "the guard set and the idle behaviour";
    orc->refreshComponents();
    ASSERT_EQ(orcTree->getRoot().getChildCount(), 2) << "the guard set and the idle behaviour stay";
    auto* guard = gcoInstanceAs<pgmBehaviourSet>(orcTree->getRoot().getChild(0));
    ASSERT_NE(guard, nullptr);
    ASSERT_EQ(guard->getChildCount(), 4) << "the detection set, the patrol, the fight and the attack";
    EXPECT_NE(gcoInstanceAs<pgmBehaviourPatrol>(guard->getChild(1)), nullptr);
    EXPECT_NE(gcoInstanceAs<pgmBehaviourRandomSkill>(guard->getChild(3)), nullptr);
    auto* idle = gcoInstanceAs<pgmBehaviourRandomAction>(orcTree->getRoot().getChild(1));
    ASSERT_NE(idle, nullptr);
    gcoFrameData frame;
    frame.durations[0] = 10.0f; // past the longest pause
    orcTree->update(&frame);
    EXPECT_EQ(idle->getStage(), pgmRandomActionStage_PLAYING_ACTION);
    ASSERT_EQ(orc->getActionController()->getCurrentAction(), &idle->getCurrentAction());
    const std::string played = idle->getCurrentAction().actionData->getId();
    EXPECT_TRUE(played == "Idle" || played == "Walk") << played;
    // A tree built again (a new life) takes its actions off the character.
    orcTree->rebuild();
    EXPECT_EQ(orc->getActionController()->getCurrentAction(), nullptr);

    // Another action takes over: the behaviour draws its next action and
    // waits its pause (at least four seconds) without taking the controller back.
    ASSERT_EQ(orcTree->getRoot().getChildCount(), 2);
    idle = gcoInstanceAs<pgmBehaviourRandomAction>(orcTree->getRoot().getChild(1));
    ASSERT_NE(idle, nullptr);
    orcTree->update(&frame);
    ASSERT_EQ(idle->getStage(), pgmRandomActionStage_PLAYING_ACTION);
    pgmGCoCharacterActionController* actions = orc->getActionController();
    ASSERT_NE(actions->playActionByName("Walk", true, 0.0f, pgmActionPriority_HIGH, pgmActionBlendMode_FROM_INFO),
              nullptr);
    pgmAction* walking = actions->getCurrentAction();
    ASSERT_NE(walking, &idle->getCurrentAction());
    frame.durations[0] = 0.1f;
    orcTree->update(&frame);
    EXPECT_EQ(idle->getStage(), pgmRandomActionStage_WAITING_TIME_TO_NEXT);
    EXPECT_EQ(actions->getCurrentAction(), walking);

    pgmGAcCharacter* mira = make("Mira");
    pgmGCoBehaviourController* miraTree = mira->getBehaviourController();
    ASSERT_NE(miraTree, nullptr);
    auto* companion = gcoInstanceAs<pgmBehaviourSet>(miraTree->getRoot().getChild(0));
    ASSERT_NE(companion, nullptr);
    auto* heal = gcoInstanceAs<pgmBehaviourRandomSkill>(
        companion->findChildOfClass(&pgmBehaviourRandomSkill::s_classDefinition));
    ASSERT_NE(heal, nullptr);
    frame.durations[0] = 1.0f;
    miraTree->update(&frame);
    EXPECT_EQ(heal->getStage(), pgmRandomSkillStage_WAITING_TIME_TO_NEXT);
    ASSERT_NE(heal->getSkillToEnqueue(), nullptr);
    EXPECT_STREQ(heal->getSkillToEnqueue()->getId(), "heal");
    EXPECT_GE(heal->getWaitingTime(), 7.0f);
    EXPECT_LE(heal->getWaitingTime(), 14.0f);
    // Past the pause the skill controller is free: the skill is launched
    // (here at no one: there is no fight) and the cycle starts again.
    frame.durations[0] = 20.0f;
    miraTree->update(&frame);
    EXPECT_EQ(heal->getStage(), pgmRandomSkillStage_NONE);

    gameState->destroy(gcoGameObject::kDestroyFree);
}

// An orc's detection reacts to the party, never to a fellow orc in earshot
// (which would put the orc in the fight against its own squad, leaving the
// hero out of it).
TEST_F(CharacterSampleDataTest, AnOrcNoticesThePartyAndNotItsFellowOrcs)
{
    pgmGAcCharacter* orc = make("Orc");
    pgmGAcCharacter* fellow = make("Orc", "Orc02");
    pgmGAcCharacter* hero = make("Hero");
    pgmGCoBehaviourController* tree = orc->getBehaviourController();
    ASSERT_NE(tree, nullptr);
    auto* guard = gcoInstanceAs<pgmBehaviourSet>(tree->getRoot().getChild(0));
    ASSERT_NE(guard, nullptr);
    auto* sight = gcoInstanceAs<pgmBehaviourSet>(guard->getChild(0));
    ASSERT_NE(sight, nullptr);
    auto* detection = gcoInstanceAs<pgmBehaviourDetection>(sight->getChild(0));
    ASSERT_NE(detection, nullptr);
    const pliBehaviourDetection* definition = detection->getDetectionDefinition();
    ASSERT_NE(definition, nullptr);
    const pliCommandCondition_Set* conditions = definition->reactionConditionSet.get();
    ASSERT_NE(conditions, nullptr);
    EXPECT_TRUE(pliCommandCondition::check(conditions, pliConditionContext(world, orc, hero), nullptr));
    EXPECT_FALSE(pliCommandCondition::check(conditions, pliConditionContext(world, orc, fellow), nullptr));
}

// What a character's behaviours play is loaded with it: the goblin's random
// skills bring their effect files; a spawn point whose own (empty) set
// replaces the character's brings none, one that adds to it changes nothing.
TEST_F(CharacterSampleDataTest, ACharacterTemplateBringsWhatItsBehavioursPlay)
{
    struct Names : CommonCore::zdResourceHandler
    {
        void addResource(const char* name) override { names.emplace_back(name ? name : ""); }
        std::vector<std::string> names;
    };
    const auto* goblin = static_cast<const pliCharacter*>(pliGameActor::findByName("Goblin"));
    ASSERT_NE(goblin, nullptr);
    Names behaviours;
    pgmGCoBehaviourController::collectBehaviourResources(behaviours, goblin, nullptr);
    EXPECT_NE(std::find(behaviours.names.begin(), behaviours.names.end(), "fx_fireball.pgz"), behaviours.names.end())
        << ::testing::PrintToString(behaviours.names);

    ZendelHost::EngineObject& object = host.scene().createObject(*world, "goblin_spawn");
    auto* spawn = static_cast<pgmGAcSpawnCharacter*>(
        gcoGameObjectDefinition::createByNameWithArg("SpawnCharacter", object.getHandle()));
    ASSERT_NE(spawn, nullptr);
    Names plain, replaced, added;
    pgmApplyCharacterTemplate(plain, "Goblin", world, nullptr, 2);
    spawn->getBehaviourSet()->setupMode = pliLibEBehaviourSetSetupMode_REPLACE_CHARACTER_BEHAVIOUR;
    pgmApplyCharacterTemplate(replaced, "Goblin", world, spawn, 2);
    spawn->getBehaviourSet()->setupMode = pliLibEBehaviourSetSetupMode_ADD_TO_CHARACTER_BEHAVIOUR;
    pgmApplyCharacterTemplate(added, "Goblin", world, spawn, 2);
    EXPECT_EQ(plain.names.size(), replaced.names.size() + behaviours.names.size());
    EXPECT_EQ(added.names, plain.names);
    spawn->destroy(gcoGameObject::kDestroyFree);
}

// The sample footsteps are keyed by race: the hero (men) and the orcs find
// theirs through their definitions.
TEST_F(CharacterSampleDataTest, TheSampleFootstepsAreThoseOfTheCharactersRaces)
{
    for (const char* tag : {"Hero", "Orc"})
    {
        SCOPED_TRACE(tag);
        pgmGAcCharacter* character = make(tag);
        ASSERT_NE(character->getCharacterElement(), nullptr);
        ASSERT_NE(character->getActionController(), nullptr);
        const pliFootstepCharacter* footsteps = character->getActionController()->getFootsteps();
        ASSERT_NE(footsteps, nullptr);
        EXPECT_STREQ(footsteps->getId(), character->getCharacterElement()->race.get());
    }
}

// The hero's template brings what its skill tree launches (modes 0 and 1)
// and what it wears by default (mode 1 with models, mode 2 without).
TEST_F(CharacterSampleDataTest, TheHerosTemplateBringsItsSkillTreeAndWhatItWears)
{
    struct Names : CommonCore::zdResourceHandler
    {
        void addResource(const char* name) override { names.emplace_back(name ? name : ""); }
        bool holdsAll(const Names& part) const
        {
            return std::all_of(part.names.begin(), part.names.end(),
                               [this](const std::string& name)
                               { return std::find(names.begin(), names.end(), name) != names.end(); });
        }
        std::vector<std::string> names;
    };
    const auto* hero = static_cast<const pliCharacter*>(pliGameActor::findByName("Hero"));
    ASSERT_NE(hero, nullptr);
    Names tree, worn, wornBare;
    pliSkillTreeLibrary::collectSkillResources(tree, hero);
    pgmGCoEquipment::collectCharacterSetResources(worn, hero, true);
    pgmGCoEquipment::collectCharacterSetResources(wornBare, hero, false);
    ASSERT_FALSE(tree.names.empty()) << "the sample hero's skills need files";
    ASSERT_FALSE(worn.names.empty()) << "the sample hero wears something";
    Names modes[3];
    for (int32_t mode = 0; mode < 3; ++mode)
        pgmApplyCharacterTemplate(modes[mode], "Hero", world, nullptr, mode);
    EXPECT_TRUE(modes[0].holdsAll(tree));
    EXPECT_TRUE(modes[1].holdsAll(tree));
    EXPECT_TRUE(modes[1].holdsAll(worn));
    EXPECT_TRUE(modes[2].holdsAll(wornBare));
}

// How a random skill behaviour starts: switched off when it has nothing to
// launch or its pause bounds are reversed; a first pause, or one left over
// from its last run, leads straight to the draw.
TEST_F(CharacterSampleDataTest, ARandomSkillStartsByItsDefinition)
{
    pgmGAcCharacter* mira = make("Mira");
    const struct
    {
        const char* name;
        const char* skill;
        uint32_t weight;
        float minTime, maxTime, firstTime, leftOver;
        int32_t stage;
        float waiting;
    } rows[] = {
        {"all weights 0", "heal", 0, 1.0f, 2.0f, -1.0f, 0.0f, pgmBehaviourRandomSkill::kStageOff, 0.0f},
        {"unknown skill", "no_such_skill", 1, 1.0f, 2.0f, -1.0f, 0.0f, pgmBehaviourRandomSkill::kStageOff, 0.0f},
        {"reversed pause", "heal", 1, 3.0f, 2.0f, -1.0f, 0.0f, pgmBehaviourRandomSkill::kStageOff, 0.0f},
        {"no first pause", "heal", 1, 2.0f, 2.0f, -1.0f, 0.0f, pgmRandomSkillStage_RANDOMIZE_WAITING_TIME, 0.0f},
        {"first pause", "heal", 1, 2.0f, 2.0f, 0.5f, 0.0f, pgmRandomSkillStage_PICKING_SKILL, 0.5f},
        {"pause left over", "heal", 1, 2.0f, 2.0f, 0.5f, 3.0f, pgmRandomSkillStage_PICKING_SKILL, 3.0f},
    };
    for (const auto& row : rows)
    {
        auto* definition = m_builder.create<pliBehaviourRandomSkill>();
        auto* entry = m_builder.create<pliRandomSkill>();
        entry->id_skill.assign(row.skill);
        entry->weight = row.weight;
        auto* slots = m_builder.createSlots<CommonCore::zdLibPtr<pliRandomSkill>>(1);
        slots[0].set(entry);
        definition->randomSkills.set(slots, 1);
        definition->minTime = row.minTime;
        definition->maxTime = row.maxTime;
        definition->firstTime = row.firstTime;
        auto* behaviour =
            static_cast<pgmBehaviourRandomSkill*>(pgmBehaviour::createByClassName("pgmBehaviourRandomSkill"));
        ASSERT_NE(behaviour, nullptr);
        behaviour->setOwner(mira);
        behaviour->setDefinition(definition);
        behaviour->setWaitingTime(row.leftOver);
        behaviour->onActivate();
        EXPECT_EQ(behaviour->getStage(), row.stage) << row.name;
        if (row.stage != pgmBehaviourRandomSkill::kStageOff)
        {
            EXPECT_FLOAT_EQ(behaviour->getWaitingTime(), row.waiting) << row.name;
        }
        // With equal bounds the pause is exactly that long.
        gcoFrameData frame;
        frame.durations[0] = 0.5f;
        behaviour->update(&frame);
        if (row.stage == pgmRandomSkillStage_RANDOMIZE_WAITING_TIME)
        {
            EXPECT_FLOAT_EQ(behaviour->getWaitingTime(), 1.5f) << row.name;
        }
        pgmBehaviour::destroyBehaviour(behaviour);
    }
}

// A sword reaches from the edge of its bearer's body: the orc's melee attack
// reaches the hero a stride away and not from across the camp (a melee range
// is a body's reach, not a blow's).
TEST_F(CharacterSampleDataTest, TheOrcsSwordReachesTheHeroOnlyFromNearby)
{
    pgmGAcCharacter* hero = make("Hero");
    pgmGAcCharacter* orc = make("Orc");
    const pliSkill* melee = pgmGCoSkillController::findSkillDefinition("melee_attack");
    ASSERT_NE(melee, nullptr);
    const struct
    {
        float apart;
        int32_t code;
    } rows[] = {
        {120.0f, pliESkillLaunchFailure_NONE},
        {200.0f, pliESkillLaunchFailure_NONE},
        {300.0f, pliESkillLaunchFailure_NOT_IN_RANGE},
        {450.0f, pliESkillLaunchFailure_NOT_IN_RANGE},
    };
    hero->setPosition(CommonCore::zdVec3(0.0f, 0.0f, 0.0f));
    for (const auto& row : rows)
    {
        orc->setPosition(CommonCore::zdVec3(row.apart, 0.0f, 0.0f));
        EXPECT_EQ(pgmConditionChecker::checkSkill(melee, orc, hero, true), row.code) << row.apart;
        EXPECT_EQ(pgmConditionChecker::checkSkill(melee, hero, orc, true), row.code) << row.apart;
    }
}

// Mira changes stance through skills of her own: she readies her spells
// and lowers them again. The change is found from the stance she stands in
// to the one she wants (her last desired stance, OFFENSIVE at first,
// standing for the fighting one).
TEST_F(CharacterSampleDataTest, MiraChangesStanceThroughSkillsOfHerOwn)
{
    pgmGCoSkillController* mira = make("Mira")->getSkillController();
    ASSERT_NE(mira, nullptr);
    const struct
    {
        int32_t from;
        int32_t to;
        const char* skill;
    } rows[] = {
        {pliLibEActionStance_NORMAL, pliLibEActionStance_OFFENSIVE, "ready_spells"},
        {pliLibEActionStance_NORMAL, pliLibEActionStance_LAST_DESIRED, "ready_spells"},
        {pliLibEActionStance_OFFENSIVE, pliLibEActionStance_NORMAL, "lower_spells"},
        {pliLibEActionStance_OFFENSIVE, pliLibEActionStance_LAST_DESIRED, nullptr},
        {pliLibEActionStance_NORMAL, pliLibEActionStance_STEALTH, nullptr},
    };
    for (const auto& row : rows)
    {
        const pliSkill* found = mira->findStanceChangeSkill(row.from, row.to);
        EXPECT_STREQ(found ? found->getId() : nullptr, row.skill) << row.from << " to " << row.to;
    }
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
