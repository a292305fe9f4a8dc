// The control of a character with its action controller: the shortcut a
// frame's fight commands ask for, the weapon drawn by a first attack,
// sprint, block with its latch, stealth through the change action, and
// burrowed characters out of every target search; with a skill controller
// and a skill tree binding skills to the shortcut slots, the skills each
// control launches, cancels and interrupts and the automatic-attack mode.
#include "support/LibraryTest.h"
#include "support/CharacterTeardown.h"
#include "support/FightOffer.h"

#include "Game/GameCore/gcoGameObjectDefinition.h"
#include "Game/GameCore/gcoPropertyInterface.h"
#include "Play/PlayCore/pcoInputManager.h"
#include "Play/PlayGame/Actions/pgmActionEnums.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/Fights/pgmFightManager.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/Actions/pgmGCoCharacterActionController.h"
#include "Play/PlayGame/Movement/pgmGCoMovementController.h"
#include "Play/PlayGame/Skills/pgmGCoSkillController.h"
#include "Play/PlayGame/Skills/pgmGCoSkillTreeController.h"
#include "Play/PlayGame/Skills/pgmSkill.h"
#include "Play/PlayGame/Skills/pgmSkillManager.h"
#include "Play/PlayGame/Skills/pgmSkillTreeItem.h"
#include "Play/PlayGame/Characters/pgmPlayerControlInput.h"
#include "Play/PlayGame/Fights/pgmTargetSelection.h"
#include "Play/PlayLibrary/Actions/pliActionLibrary.h"
#include "Play/PlayLibrary/Characters/pliCharacter.h"
#include "Play/PlayLibrary/Conditions/pliConditionContext.h"
#include "Play/PlayLibrary/Actions/pliLibEActionStance.h"
#include "Play/PlayLibrary/Actions/pliLibEActionType.h"
#include "Play/PlayLibrary/Skills/pliSkill.h"
#include "hostLibrarySource.h"

#include <string>
#include <vector>

using namespace ZendelGame;

namespace
{
// The stances are held as int32_t, the type the case tables below use, so they can be listed and
// compared without casts.
constexpr int32_t kControlNormal = pliLibEActionStance_NORMAL;
constexpr int32_t kControlOffensive = pliLibEActionStance_OFFENSIVE;
constexpr int32_t kControlStealth = pliLibEActionStance_STEALTH;
constexpr int32_t kControlCharge = pliLibEActionStance_CHARGE;
constexpr int32_t kControlBlocking = pliLibEActionStance_BLOCKING;

// The skills of the shortcut slots (and "guard", bound to none), each an
// item of the hero's skill tree.
constexpr const char* kControlSkills = R"({
  "library": "library_skills.zli",
  "pliSkillLibrary": { "skills": {
    "roll": { "name": "roll", "attackType": "MELEE", "type": "ACTIVE", "target": "SELF" },
    "slash": { "name": "slash", "attackType": "MELEE", "type": "ACTIVE", "target": "SELF" },
    "stab": { "name": "stab", "attackType": "MELEE", "type": "ACTIVE", "target": "SELF" },
    "shove": { "name": "shove", "attackType": "MELEE", "type": "ACTIVE", "target": "SELF" },
    "bolt": { "name": "bolt", "attackType": "MELEE", "type": "ACTIVE", "target": "SELF" },
    "heal": { "name": "heal", "attackType": "MELEE", "type": "ACTIVE", "target": "SELF" },
    "blink": { "name": "blink", "attackType": "MELEE", "type": "ACTIVE", "target": "SELF" },
    "guard": { "name": "guard", "attackType": "MELEE", "type": "ACTIVE", "target": "SELF" }
  } }
})";
// Each item carries the same name as its skill, so armSkills can find it with the names in
// kControlBinds. The character tree is called "hero" to match the skillTreeId that spawn writes.
constexpr const char* kControlSkillTree = R"({
  "library": "library_skilltree.zli",
  "pliSkillTreeLibrary": { "skillTreeCharacters": [ { "idCharacterTree": "hero", "skillTrees": [ {
    "idSkillTree": "COMBAT", "publicName": "#COMBAT", "icon": "combat.png", "skillTreeItems": [
      { "idSkillTree": "roll", "associatedSkillId": "roll" }, { "idSkillTree": "slash", "associatedSkillId": "slash" },
      { "idSkillTree": "stab", "associatedSkillId": "stab" }, { "idSkillTree": "shove", "associatedSkillId": "shove" },
      { "idSkillTree": "bolt", "associatedSkillId": "bolt" }, { "idSkillTree": "heal", "associatedSkillId": "heal" },
      { "idSkillTree": "blink", "associatedSkillId": "blink" }
    ] } ] } ] }
})";
// Where the hero's tree binds them: ROLL, ATTDAMAGE, ATTFURTIVE, ATTPUSH, "3", "5", "0".
constexpr std::pair<int32_t, const char*> kControlBinds[] = {
    {pgmShortcutSlot_ROLL, "roll"},     {pgmShortcutSlot_ATTDAMAGE, "slash"}, {pgmShortcutSlot_ATTFURTIVE, "stab"},
    {pgmShortcutSlot_ATTPUSH, "shove"}, {pgmShortcutSlot_BIND_1 + 2, "bolt"}, {pgmShortcutSlot_BIND_1 + 4, "heal"},
    {pgmShortcutSlot_BIND_0, "blink"},
};
// The commands read (beside the fight commands): walking forward, ACTION1, CANCEL.
constexpr int32_t FORWARD = 3, ACTION1 = 13, CANCEL = 19;

// Holds one level world, the fight and skill managers, a pad and a hero. A test sets commands on
// the pad, runs one of the hero's update methods, and reads the stance, the secondary action, the
// skill queue or the targets.
class PlayerControlTest : public ZendelTest::LibraryTest
{
protected:
    // The steps build on each other: class tables before objects are created by name, managers and
    // actions before characters, the input before the hero. A failed ASSERT leaves the method, so
    // later members can remain null.
    void SetUp() override
    {
        LibraryTest::SetUp();
        ASSERT_TRUE(gcoGameObjectDefinition::assignKindKeys());
        ASSERT_TRUE(gcoGameObjectDefinition::buildLevelObjectClassTable());
        table = gcoGameObjectDefinition::createInstanceListTable();
        ASSERT_NE(table, nullptr);
        world = &host.scene().createWorld("Level");
        // The world needs its instance table before it becomes the current one and before spawn
        // creates objects in it.
        world->setInstanceListTable(table);
        host.scene().setCurrentWorld(world);
        fights = static_cast<pgmFightManager*>(pgmFightManager::create());
        ASSERT_NE(fights, nullptr);
        pgmFightManager::setInstance(fights);
        pgmSkillManager::setInstance(pgmSkillManager::create());
        ASSERT_NE(pgmSkillManager::getInstanceDirect(), nullptr);

        // The actions of the stances: drawing the weapon, sneaking, a swing.
        auto* actions = m_builder.createArray<pliActionInfo>(3);
        // spawn and the tests look these actions up by the same names, so a renamed entry here has
        // to be renamed there as well.
        const char* ids[] = {"draw", "sneak", "swing"};
        for (int i = 0; i < 3; ++i)
            actions[i].id_action.setName(m_builder.text(ids[i]));
        auto* library = m_builder.create<pliActionLibrary>();
        library->actions.getArray().set(actions, 3);
        ASSERT_TRUE(library->actions.rebuild());
        ASSERT_TRUE(load(library, "library_play_action.zli"));

        // Every command the controls read, on a pad control named after it.
        std::string config = R"({"configs": {"player_config0": [)";
        // Command 3 gets no leading comma because it is first in the list. Putting another command
        // in front of it would break the JSON text.
        for (int32_t command : {3, 13, 19, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 48})
            config += (command == 3 ? "" : ",") + std::string(R"({"context": 0, "command": )") +
                      std::to_string(command) + R"(, "controls": ["c)" + std::to_string(command) + R"("]})";
        config += "]}}";
        std::string why;
        ASSERT_TRUE(host.input().loadConfigText(config, why)) << why;
        // The manager instance has to exist before a player input can be selected on it at the end
        // of this block.
        ASSERT_NE(gcoInputManager::setInstance(pcoInputManager::create()), nullptr);
        pad = host.devices().connect("pad0", "pad", 0);
        ZendelHost::PlayerInput& player = host.input().player(0);
        player.setEnabled(true);
        player.attachDevice(pad);
        ASSERT_TRUE(player.loadConfig("player_config0"));
        gcoInputManager::getInstance()->selectPlayerInput(&player);

        // The hero stands at the origin in faction 0. Tests place other characters relative to
        // that point and give enemies faction 1.
        hero = spawn("hero", 0.0f, 0);
        heroActions = hero->getActionController();
    }
    void TearDown() override
    {
        gcoInputManager::destroyInstance();
        // The skill controller first: its skills may still hold actions.
        if (skills)
        {
            // The hero's pointer is cleared before the controller is destroyed, so the character
            // is not left holding a freed one while it is torn down later.
            hero->setSkillController(nullptr);
            skills->release(true);
            skills->destroy(gcoGameObject::kDestroyFree);
        }
        if (tree)
        {
            hero->setSkillTreeController(nullptr);
            tree->destroy(gcoGameObject::kDestroyFree);
        }
        // The characters, the hero among them, go before the managers and the instance table they
        // were set up with.
        for (pgmGAcCharacter* character : characters)
            ZendelTest::destroyCharacter(character);
        pgmSkillManager::destroyInstance();
        pgmFightManager::destroyInstance();
        gcoGameObjectDefinition::destroyInstanceListTable(table);
        gcoGameObjectDefinition::freeLevelObjectClassTable();
        LibraryTest::TearDown();
    }

    // A fighting character of direct control with a state and an action
    // controller whose stances NORMAL and CHARGE draw the weapon and NORMAL
    // sneaks into STEALTH.
    pgmGAcCharacter* spawn(const char* name, float x, int32_t faction)
    {
        ZendelHost::EngineObject& object = host.scene().createObject(*world, name);
        const float position[3] = {x, 0.0f, 0.0f};
        object.setPosition(position);
        auto* character = pgmGAcCharacter::fromActor(
            gcoGameObjectDefinition::createByNameWithArg("PlayCharacter", object.getHandle()));
        EXPECT_NE(character, nullptr);
        auto* definition = m_builder.create<pliCharacter>();
        definition->control = pliLibECtrlType(1);
        // This names the character tree in kControlSkillTree, from which armSkills builds the
        // hero's skill tree.
        EXPECT_TRUE(definition->skillTreeId.assign("hero"));
        auto* stances = m_builder.createArray<pliStanceCharacter>(2);
        auto* normal = m_builder.createArray<pliActionCharacter>(2);
        EXPECT_TRUE(normal[0].name.assign("draw"));
        normal[0].type = pliLibEActionType_TO_OFFENSIVE;
        EXPECT_TRUE(normal[1].name.assign("sneak"));
        normal[1].type = pliLibEActionType_TO_STEALTH;
        stances[0].type = pliLibEActionStance(kControlNormal);
        stances[0].actions.set(normal, 2);
        // CHARGE gets the drawing action but no sneaking one, so a sprinting character has no
        // change action into stealth.
        auto* charge = m_builder.createArray<pliActionCharacter>(1);
        EXPECT_TRUE(charge[0].name.assign("draw"));
        charge[0].type = pliLibEActionType_TO_OFFENSIVE;
        stances[1].type = pliLibEActionStance(kControlCharge);
        stances[1].actions.set(charge, 1);
        definition->stances.set(stances, 2);

        auto* state = pgmCharacterState::fromObject(gcoGameObjectDefinition::createByNameWithArg("CharacterState", 0));
        EXPECT_NE(state, nullptr);
        // The state is given its owner and initialised before its life is filled and it is
        // attached to the character.
        state->setOwner(character);
        state->initialise(true);
        state->setAttributeBase(pliLibECharacterAttribute_LIFE_MAX, 100.0f);
        state->setLife(100.0f);
        character->setCharacterState(state);
        auto* actions = gcoInstanceAs<pgmGCoCharacterActionController>(
            gcoGameObjectDefinition::createByNameWithArg("CharacterActionController", 0));
        EXPECT_NE(actions, nullptr);
        actions->setOwner(character);
        character->setActionController(actions);
        // The definition with the stances is handed over only once the state and the action
        // controller are attached.
        character->setCharacterElement(definition);
        ZendelTest::offerFight(character, faction);
        character->setEnabled(true);
        // TearDown destroys what is in this list, so a test must not destroy a spawned character
        // itself.
        characters.push_back(character);
        return character;
    }
    // The hero's skill and skill-tree controllers, the tree binding the
    // skills of kControlSkills to their slots.
    void armSkills()
    {
        // The skills are loaded before the tree, because the tree's items refer to them by id.
        for (const char* text : {kControlSkills, kControlSkillTree})
        {
            ZendelHost::LibrarySource source;
            std::vector<uint8_t> file;
            // The JSON text is compiled into a library image in memory and loaded from that
            // buffer, so no file is needed.
            ASSERT_TRUE(source.compile(text, "control.json", file)) << source.error();
            ASSERT_TRUE(m_manager->loadLibraryImage(file.data(), uint32_t(file.size())));
        }
        skills = gcoInstanceAs<pgmGCoSkillController>(
            gcoGameObjectDefinition::createByNameWithArg("PlaySkillController", 0));
        tree = pgmGCoSkillTreeController::fromObject(
            gcoGameObjectDefinition::createByNameWithArg("PlaySkillTreeController", 0));
        ASSERT_NE(skills, nullptr);
        ASSERT_NE(tree, nullptr);
        skills->setOwner(hero);
        tree->setOwner(hero);
        hero->setSkillController(skills);
        hero->setSkillTreeController(tree);
        // The tree's items come from the character's definition, so this has to run before the
        // items are looked up by name below.
        tree->setSkillTree(hero->getCharacterElement());
        for (const auto& [slot, name] : kControlBinds)
        {
            pgmSkillTreeItem* item = tree->findItemStateByName(name);
            ASSERT_NE(item, nullptr) << name;
            tree->setSkillBind(slot, item);
        }
    }
    // The names of the queued skills, first to last; each launched by the
    // player's flags.
    std::vector<std::string> queued(bool byPlayer = true)
    {
        std::vector<std::string> names;
        for (int32_t i = 0; i < skills->getQueuedCount(); ++i)
        {
            const pgmSkill* skill = skills->getQueuedSkill(i);
            names.push_back(skill->getDefinition()->getId());
            if (byPlayer)
            {
                EXPECT_EQ(skill->getLaunchFlags(), pgmGCoSkillController::kPlayerLaunchFlags) << names.back();
            }
        }
        return names;
    }
    // A skill queued as a behaviour or the tactical pause would.
    void queue(const char* name, int32_t flags)
    {
        const pliConditionContext context(hero->getWorld(), hero, nullptr);
        ASSERT_TRUE(skills->launchSkillByName(name, context, flags));
    }
    // The first queued skill becomes current, as the controller's next frame makes it.
    void takeQueued()
    {
        skills->takeNextQueuedSkill();
        skills->setState(pgmSkillControllerState_SKILL_STARTING);
    }
    // Brings the skills back to a blank start between table cases: queue, current skill, automatic
    // attack, block and secondary action. The stance is left as it is, so a case that depends on
    // one must set it after this call.
    void reset()
    {
        skills->stopAllSkills(pgmSkillEndReason_SKILL_CANCEL);
        // Stopping the queue and stopping the current skill are separate calls. The priority limit
        // is passed so that a running skill does not survive into the next case.
        skills->stopCurrentSkill(pgmSkillEndReason_SKILL_CANCEL, true, pgmGCoSkillController::kStopPriorityLimit);
        skills->setAutoAttack(pgmGCoSkillController::kAutoAttackOff);
        skills->setBlockMainActions(false);
        heroActions->playSecondaryAction(nullptr, 0, 0.0f, false, 0);
    }

    // The commands held this frame (set on their pad controls).
    void hold(std::initializer_list<int32_t> commands)
    {
        pad->releaseAll();
        for (int32_t command : commands)
            pad->setControl("c" + std::to_string(command), 1.0f);
    }
    // Runs one control frame with no time passing, so what a test sees comes from the input and
    // not from elapsed time.
    void play(std::initializer_list<int32_t> commands)
    {
        hold(commands);
        hero->updateByControl(0.0f);
    }
    // Gives an empty string both when no secondary action runs and when it has no data, so tests
    // can compare names without null checks.
    std::string secondary()
    {
        const pgmActionSimple* action = heroActions->getSecondaryAction();
        return action && action->getActionData() ? action->getActionData()->getId() : "";
    }

    gcoInstanceBucket* table = nullptr;
    ZendelHost::World* world = nullptr;
    pgmFightManager* fights = nullptr;
    ZendelHost::Device* pad = nullptr;
    pgmGAcCharacter* hero = nullptr;
    pgmGCoCharacterActionController* heroActions = nullptr;
    // Both stay null until armSkills runs. TearDown relies on that to know whether there is
    // anything to destroy.
    pgmGCoSkillController* skills = nullptr;
    pgmGCoSkillTreeController* tree = nullptr;
    std::vector<pgmGAcCharacter*> characters;
};

TEST_F(PlayerControlTest, FightCommandsChooseTheirShortcut)
{
    // These are command numbers and not slots: BIND_3 is command 28 but asks for the slot BIND_1 +
    // 2.
    constexpr int32_t ATTACK = 21, PUSH = 22, ROLL = 24, BIND_3 = 28, BIND_5 = 30, BIND_0 = 35;
    struct Case
    {
        int32_t stance;
        std::vector<int32_t> held;
        int32_t slot;
    };
    // Two commands held together show the precedence: a numbered shortcut beats attack and roll,
    // the push beats the attack, and BIND_0 beats BIND_3. Numbered shortcuts also work in the
    // walking stance, where the roll alone gives NONE.
    const Case cases[] = {
        {kControlNormal, {}, pgmShortcutSlot_NONE},
        {kControlNormal, {ROLL}, pgmShortcutSlot_NONE}, // no roll out of the walking stances
        {kControlCharge, {ROLL}, pgmShortcutSlot_NONE},
        {kControlOffensive, {ROLL}, pgmShortcutSlot_ROLL},
        {kControlNormal, {ROLL, BIND_5}, pgmShortcutSlot_BIND_1 + 4},
        {kControlNormal, {ROLL, BIND_0}, pgmShortcutSlot_BIND_0},
        {kControlOffensive, {ATTACK}, pgmShortcutSlot_ATTDAMAGE},
        {kControlStealth, {ATTACK}, pgmShortcutSlot_ATTFURTIVE},
        {kControlOffensive, {ATTACK, PUSH}, pgmShortcutSlot_ATTPUSH},
        {kControlOffensive, {ATTACK, BIND_3}, pgmShortcutSlot_BIND_1 + 2},
        {kControlOffensive, {BIND_3, BIND_0}, pgmShortcutSlot_BIND_0},
    };
    for (const Case& c : cases)
    {
        pad->releaseAll();
        for (int32_t command : c.held)
            pad->setControl("c" + std::to_string(command), 1.0f);
        EXPECT_EQ(pgmPlayerControlInput::findDirectShortcut(c.stance, true), c.slot)
            << "stance " << c.stance << ", first command " << (c.held.empty() ? 0 : c.held[0]);
    }
    // Without the main actions only the numbered shortcuts count.
    hold({ATTACK, ROLL});
    EXPECT_EQ(pgmPlayerControlInput::findDirectShortcut(kControlOffensive, false), pgmShortcutSlot_NONE);
}

// Command 21 is the attack and 22 the push. In the NORMAL stance either one plays the stance's
// change action "draw" as the secondary action instead of a blow.
TEST_F(PlayerControlTest, AFirstAttackDrawsTheWeapon)
{
    play({21});
    EXPECT_EQ(secondary(), "draw");
    // Clears the drawing action, so the next check sees only what the next frame starts.
    heroActions->playSecondaryAction(nullptr, 0, 0.0f, false, 0);
    play({22}); // a push too
    EXPECT_EQ(secondary(), "draw");
    heroActions->playSecondaryAction(nullptr, 0, 0.0f, false, 0);
    heroActions->setStance(kControlOffensive); // the weapon is out: nothing to draw
    play({21});
    EXPECT_EQ(secondary(), "");
    // No fight inputs: nothing.
    heroActions->setStance(kControlNormal);
    // Despite its name, a value of 1 in this state takes the fight inputs away. The stance is back
    // to NORMAL first, where an attack would otherwise draw the weapon.
    hero->getCharacterState()->setStateValue(pliECharacterStateType_ALLOW_FIGHTINPUTS, 1);
    play({21});
    EXPECT_EQ(secondary(), "");
}

TEST_F(PlayerControlTest, SprintHoldsOutOfFights)
{
    play({25});
    EXPECT_EQ(heroActions->getStance(), kControlCharge);
    // A second held frame must keep CHARGE, which shows that the sprint follows the held input and
    // is not toggled each frame.
    play({25});
    EXPECT_EQ(heroActions->getStance(), kControlCharge);
    play({});
    EXPECT_EQ(heroActions->getStance(), kControlNormal);
    // In a fight the sprint stops, and does not start.
    play({25});
    // The hero is already sprinting when the fight begins, so the next frame tests the stop and
    // the one after it tests that a held input does not start the sprint again.
    ASSERT_TRUE(fights->engageFighter(hero));
    play({25});
    EXPECT_EQ(heroActions->getStance(), kControlNormal);
    play({25});
    EXPECT_EQ(heroActions->getStance(), kControlNormal);
    // Not out of the fight stances either.
    fights->disengageAll();
    // With the fight over, only the stance can hold the sprint back now. The OFFENSIVE stance has
    // to stay unchanged.
    heroActions->setStance(kControlOffensive);
    play({25});
    EXPECT_EQ(heroActions->getStance(), kControlOffensive);
}

// Walks the block through its life: refused while walking, taken from OFFENSIVE, dropped on
// release, then knocked off by an action and latched until that action is gone.
TEST_F(PlayerControlTest, BlockFromFightStancesWithItsLatch)
{
    play({23}); // not while walking
    EXPECT_EQ(heroActions->getStance(), kControlNormal);
    heroActions->setStance(kControlOffensive);
    play({23});
    EXPECT_EQ(heroActions->getStance(), kControlBlocking);
    play({});
    EXPECT_EQ(heroActions->getStance(), kControlOffensive); // the last desired stance

    // An action running while blocking knocks the block off; held, the
    // input stays off until no action runs.
    play({23});
    // Starts an ordinary action while the stance is BLOCKING; the next frame sees both together
    // and ends the block.
    heroActions->playActionByName("swing", false, 0.0f, pgmActionPriority_NORMAL, pgmActionBlendMode_FROM_INFO);
    ASSERT_NE(heroActions->getCurrentAction(), nullptr);
    play({23});
    EXPECT_EQ(heroActions->getStance(), kControlOffensive);
    // The action is still running, so the held input must not raise the block again. Without the
    // latch the stance would flip between BLOCKING and OFFENSIVE.
    play({23});
    EXPECT_EQ(heroActions->getStance(), kControlOffensive);
    // Removes the action directly instead of letting time pass, which is the condition the latch
    // waits for.
    heroActions->forgetAction(heroActions->getCurrentAction());
    ASSERT_EQ(heroActions->getCurrentAction(), nullptr);
    // The block returns although no frame without the command came in between: the end of the
    // action frees the latch, not a release of the input.
    play({23});
    EXPECT_EQ(heroActions->getStance(), kControlBlocking);
}

TEST_F(PlayerControlTest, StealthTogglesThroughTheChangeAction)
{
    // The command does not set the stance itself. It plays the NORMAL stance's action of type
    // TO_STEALTH, which spawn names "sneak".
    play({48});
    EXPECT_EQ(secondary(), "sneak");
    // Without displacement nothing changes.
    heroActions->playSecondaryAction(nullptr, 0, 0.0f, false, 0);
    // As with the fight inputs, a value of 1 forbids the displacement. The secondary action was
    // cleared just before, so an empty name proves nothing new started.
    hero->getCharacterState()->setStateValue(pliECharacterStateType_ALLOW_DISPLACEMENT, 1);
    play({48});
    EXPECT_EQ(secondary(), "");
}

TEST_F(PlayerControlTest, BurrowedCharactersAreNoTargets)
{
    // An enemy on the hero's x axis, within reach of both searches, so that the stance is the only
    // thing that differs between the two halves of the test.
    pgmGAcCharacter* mole = spawn("mole", 200.0f, 1);
    pgmTargetCandidate record;
    pgmEvaluateTargetCandidate(hero, {1.0f, 0.0f, 0.0f}, mole, 14, record);
    EXPECT_EQ(record.verdict, pgmTargetVerdict_VALID);
    EXPECT_EQ(pgmFindTargetInDirection(hero, 0.0f, 1.0f, 1000.0f, true, 2), mole);

    mole->getActionController()->setStance(pliLibEActionStance_BURROW);
    // The same record is passed again, so the evaluation has to overwrite the VALID verdict left
    // from the first call.
    pgmEvaluateTargetCandidate(hero, {1.0f, 0.0f, 0.0f}, mole, 14, record);
    EXPECT_EQ(record.verdict, pgmTargetVerdict_REJECTED);
    EXPECT_EQ(pgmFindTargetInDirection(hero, 0.0f, 1.0f, 1000.0f, true, 2), nullptr);
}

TEST_F(PlayerControlTest, AutomaticTargetFollowsThePushedDirection)
{
    pgmGAcCharacter* ahead = spawn("ahead", 300.0f, 1);
    pgmGAcCharacter* aside = spawn("aside", 0.0f, 1);
    // spawn places characters on the x axis only, so this one is moved. Both enemies are now 300
    // away from the hero, and distance cannot decide between them.
    aside->setPosition({0.0f, 300.0f, 0.0f});
    hero->autoTarget(nullptr, pgmTargetKind_AUTO_TARGET, pgmTargetSearchMode_ENEMIES);
    EXPECT_EQ(hero->getTargetByType(pgmTargetKind_AUTO_TARGET), ahead);
    // The pushed direction is written straight into the action controller, with no pad involved.
    // It points along y, so the choice changes from the enemy on the x axis to the one on the y
    // axis.
    heroActions->inputVelocityRaw = {0.0f, 50.0f, 0.0f};
    hero->autoTarget(nullptr, pgmTargetKind_AUTO_TARGET, pgmTargetSearchMode_ENEMIES);
    EXPECT_EQ(hero->getTargetByType(pgmTargetKind_AUTO_TARGET), aside);
}

TEST_F(PlayerControlTest, DeathAndRevivalReachTheControllers)
{
    // spawn gives no movement controller, so the test makes one, attaches it and has to destroy it
    // itself at the end.
    auto* movement = gcoInstanceAs<pgmGCoMovementController>(
        gcoGameObjectDefinition::createByNameWithArg("PlayMovementController", 0));
    ASSERT_NE(movement, nullptr);
    movement->setOwner(hero);
    hero->setMovementController(movement);
    // The two flags are handled as one mask: death must clear both bits and revival must bring
    // both back.
    const int32_t withCharacters = pgmCollisionFlag_WITH_CHARACTERS | pgmCollisionFlag_FROM_ALL;
    movement->setCollisionFlag(withCharacters, true);

    pgmDisplacementOrder order;
    // The fixture's address serves as a recognisable requester that is not null, so the check
    // after death can tell that the order was dropped.
    order.requester = this; // some walk the character was given
    heroActions->startDisplacement(order);
    ASSERT_EQ(heroActions->getCurrentOrder().requester, this);
    hero->setDead(true);
    EXPECT_EQ(heroActions->getCurrentOrder().requester, nullptr);
    EXPECT_FALSE(heroActions->isMoving());
    EXPECT_EQ(movement->getCollisionFlags() & withCharacters, 0);
    // Leaves NORMAL on purpose; otherwise the check after the revival could not show that the
    // stance is reset.
    heroActions->setStance(kControlOffensive);
    hero->revive(1.0f);
    EXPECT_TRUE(heroActions->isMoving());
    EXPECT_EQ(heroActions->getStance(), kControlNormal);
    EXPECT_EQ(movement->getCollisionFlags() & withCharacters, withCharacters);

    // The editor turns the character through its movement controller.
    gcoPropertyInterface properties;
    gcoGameObject* object = hero;
    // The write goes to the character but is read back from the movement controller, which shows
    // where the rotation is kept.
    EXPECT_TRUE(properties.setVector3(object, "MOVEMENT\\AngleOrientation", 0.0f, 0.0f, 90.0f));
    EXPECT_EQ(movement->getRotationDegrees(), (CommonCore::zdVec3{0.0f, 0.0f, 90.0f}));
    EXPECT_EQ(properties.getVector3(object, "MOVEMENT\\AngleOrientation"), (CommonCore::zdVec3{0.0f, 0.0f, 90.0f}));

    // Detached before it is destroyed, because TearDown destroys the hero later and knows nothing
    // of this controller.
    hero->setMovementController(nullptr);
    movement->release(true);
    movement->destroy(gcoGameObject::kDestroyFree);
}

// updateSkillControls has its own rules, unlike direct control: the scan takes ATTDAMAGE before a
// numbered slot, and the roll and push launch even though the hero is in the NORMAL stance.
TEST_F(PlayerControlTest, SkillControlLaunchesTheFirstShortcutHeld)
{
    armSkills();
    constexpr int32_t ATTACK = 21, PUSH = 22, ROLL = 24, SPRINT = 25, BIND_3 = 28, BIND_5 = 30, BIND_0 = 35;
    constexpr int32_t ON = pgmGCoSkillController::kAutoAttackOn, OFF = pgmGCoSkillController::kAutoAttackOff;
    struct Case
    {
        std::vector<int32_t> held;
        bool blocked; // "SKILL\BlockMainActions"
        std::vector<std::string> launched;
        int32_t autoAttack;
    };
    // Each unblocked command turns the automatic attack on, even the sprint, which launches no
    // skill. Blocked main actions leave it off and stop the numbered shortcuts too, which direct
    // control still lets through.
    const Case cases[] = {
        {{}, false, {}, OFF},
        {{ACTION1}, false, {"slash"}, ON},
        {{ATTACK, BIND_3}, false, {"slash"}, ON}, // ATTDAMAGE comes first in the scan
        {{BIND_3}, false, {"bolt"}, ON},
        {{BIND_5, ROLL}, false, {"roll"}, ON},
        {{PUSH}, false, {"shove"}, ON},
        {{BIND_0}, false, {"blink"}, ON},
        {{SPRINT}, false, {}, ON}, // the slot NONE binds nothing
        {{ACTION1}, true, {}, OFF},
        {{BIND_5}, true, {}, OFF},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::PrintToString(c.held) + (c.blocked ? " blocked" : ""));
        // The reset comes before the block is set, because reset itself lifts the block.
        reset();
        skills->setBlockMainActions(c.blocked);
        // hold takes an initializer list and cannot be given the case's vector, so it only
        // releases the pad here and the loop sets the commands.
        hold({});
        for (int32_t command : c.held)
            pad->setControl("c" + std::to_string(command), 1.0f);
        hero->updateSkillControls();
        EXPECT_EQ(queued(), c.launched);
        EXPECT_EQ(skills->getAutoAttack(), c.autoAttack);
    }
}

// Commands 30 and 35 launch "heal" and "blink". Each launch is added behind the last, so after two
// frames the queue holds both and a cancel can be seen to take from the end.
TEST_F(PlayerControlTest, SkillControlCancelsTheLastQueuedSkillThenTheCurrentOne)
{
    armSkills();
    hold({30});
    hero->updateSkillControls();
    hold({35});
    hero->updateSkillControls();
    ASSERT_EQ(queued(), (std::vector<std::string>{"heal", "blink"}));
    hold({CANCEL});
    hero->updateSkillControls();
    EXPECT_EQ(queued(), (std::vector<std::string>{"heal"}));
    // The launches had turned the automatic attack on, so OFF here is the work of the cancel.
    EXPECT_EQ(skills->getAutoAttack(), pgmGCoSkillController::kAutoAttackOff);

    // Moves "heal" out of the queue to be the current skill. With nothing left queued, the next
    // cancel has to reach the current one.
    takeQueued();
    ASSERT_NE(skills->getCurrentSkill(), nullptr);
    // CANCEL is still held from the frame before, and this call acts on it again without a release
    // in between.
    hero->updateSkillControls();
    EXPECT_EQ(skills->getCurrentSkill(), nullptr);
    EXPECT_EQ(skills->getLastClearReason(), pgmSkillEndReason_SKILL_CANCEL);
}

// Movement ends the current skill only if it was launched with the FROM_AI flag; a skill of the
// player goes on. The case without movement shows that the flag alone does not end it.
TEST_F(PlayerControlTest, ASkillOfTheArtificialIntelligenceEndsWhenThePlayerMovesTheCharacter)
{
    armSkills();
    struct Case
    {
        int32_t flags;
        bool moved;
        bool ends;
    };
    const Case cases[] = {
        {pgmSkillLaunchFlag_FROM_AI, false, false},
        {pgmSkillLaunchFlag_FROM_AI, true, true},
        {pgmGCoSkillController::kPlayerLaunchFlags, true, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "flags " << c.flags << (c.moved ? " moved" : ""));
        reset();
        queue("guard", c.flags);
        takeQueued();
        ASSERT_NE(skills->getCurrentSkill(), nullptr);
        // Turned on before each frame, so that the last check can tell whether movement switched
        // it off. It does so for the player's own skill as well, although that skill continues.
        skills->setAutoAttack(pgmGCoSkillController::kAutoAttackOn);
        hold({});
        if (c.moved)
            pad->setControl("c" + std::to_string(FORWARD), 1.0f);
        hero->updateSkillControls();
        EXPECT_EQ(skills->getCurrentSkill() == nullptr, c.ends);
        if (c.ends)
        {
            // The reason is an interrupt, not the SKILL_CANCEL that the cancel command gives.
            EXPECT_EQ(skills->getLastClearReason(), pgmSkillEndReason_SKILL_INTERRUPT);
        }
        // Moving hands the attacks back to the player.
        EXPECT_EQ(skills->getAutoAttack(),
                  c.moved ? pgmGCoSkillController::kAutoAttackOff : pgmGCoSkillController::kAutoAttackOn);
    }
}

// "guard" waits in the queue before every case. An accepted shortcut replaces it, a refused one
// leaves it there, and drawing the weapon empties the queue without launching anything.
TEST_F(PlayerControlTest, DirectControlLaunchesTheFrameShortcutInPlaceOfTheQueue)
{
    armSkills();
    constexpr int32_t ATTACK = 21, PUSH = 22, ROLL = 24, BIND_3 = 28, BIND_5 = 30;
    struct Case
    {
        int32_t stance;
        std::vector<int32_t> held;
        int32_t queuedFlags; // of "guard", queued before the frame
        bool blocked;
        std::vector<std::string> queueAfter;
        const char* secondary;
    };
    const int32_t PAUSE = pgmSkillLaunchFlag_FROM_PAUSE;
    // With the attack and BIND_3 held the numbered shortcut wins here, the reverse of
    // updateSkillControls. The roll alone is refused while walking, but adding BIND_5 launches
    // "heal".
    const Case cases[] = {
        {kControlOffensive, {ATTACK}, 0, false, {"slash"}, ""},
        {kControlStealth, {ATTACK}, 0, false, {"stab"}, ""},
        {kControlOffensive, {PUSH}, 0, false, {"shove"}, ""},
        {kControlOffensive, {ROLL}, 0, false, {"roll"}, ""},
        {kControlOffensive, {ATTACK, BIND_3}, 0, false, {"bolt"}, ""},
        // Out of the walking stances an attack draws the weapon and drops the queue.
        {kControlNormal, {ATTACK}, 0, false, {}, "draw"},
        {kControlNormal, {ROLL, BIND_5}, 0, false, {"heal"}, ""},
        // Refused: no roll while walking, no push or roll in stealth, an
        // order of the tactical pause waiting.
        {kControlNormal, {ROLL}, 0, false, {"guard"}, ""},
        {kControlStealth, {PUSH}, 0, false, {"guard"}, ""},
        {kControlOffensive, {ATTACK}, PAUSE, false, {"guard"}, ""},
        // Blocked main actions leave only the numbered shortcuts.
        {kControlOffensive, {ATTACK}, 0, true, {"guard"}, ""},
        {kControlOffensive, {BIND_5}, 0, true, {"heal"}, ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "stance " << c.stance << " " << testing::PrintToString(c.held) << " flags "
                                        << c.queuedFlags << (c.blocked ? " blocked" : ""));
        reset();
        // Set after the reset, which does not touch the stance, and checked at once, since a case
        // run in another stance would test the wrong rule.
        heroActions->setStance(c.stance);
        ASSERT_EQ(heroActions->getStance(), c.stance);
        skills->setBlockMainActions(c.blocked);
        queue("guard", c.queuedFlags);
        hold({});
        for (int32_t command : c.held)
            pad->setControl("c" + std::to_string(command), 1.0f);
        hero->updateByControl(0.0f);
        // Called with false because "guard" may still be queued with the flags of the case. The
        // player's flags are checked below only when another skill has taken its place.
        EXPECT_EQ(queued(false), c.queueAfter);
        if (c.queueAfter.size() == 1 && c.queueAfter[0] != "guard")
        {
            EXPECT_EQ(skills->getQueuedSkill(0)->getLaunchFlags(), pgmGCoSkillController::kPlayerLaunchFlags);
        }
        EXPECT_EQ(secondary(), c.secondary);
    }
}

// The check of the selected target belongs to the full frame and is skipped while the main actions
// are blocked: the ally is then kept, though it is dropped otherwise.
TEST_F(PlayerControlTest, TheFrameDropsAGuiTargetThatIsNoEnemy)
{
    // Needed for the block flag, which belongs to the skill controller.
    armSkills();
    pgmGAcCharacter* foe = spawn("foe", 200.0f, 1);
    pgmGAcCharacter* ally = spawn("ally", -200.0f, 0);
    struct Case
    {
        pgmGAcCharacter* target;
        bool blocked;
        bool kept;
    };
    // The cases are built here because they hold pointers to the characters spawned just above.
    // The target is set again for each, as a case may have dropped it.
    for (const Case& c : {Case{foe, false, true}, Case{ally, false, false}, Case{ally, true, true}})
    {
        SCOPED_TRACE(testing::Message() << c.target->getName() << (c.blocked ? " blocked" : ""));
        skills->setBlockMainActions(c.blocked);
        hero->setTargetByType(pgmTargetKind_GUI_SELECTION, c.target);
        // Runs the whole update and not only the control part, with no time passing.
        hero->update(0.0f);
        EXPECT_EQ(hero->getTargetByType(pgmTargetKind_GUI_SELECTION) == c.target, c.kept);
    }
}
} // namespace
