// The character actor: its targets with their fallbacks and observation,
// death and revival with what they clear and announce, respawn, and the
// regeneration tick.
#include "support/CharacterTeardown.h"
#include "support/HostFixture.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoGameObjectDefinition.h"
#include "Game/GameCore/gcoPropertyInterface.h"
#include "Play/PlayGame/Actions/pgmGCoCharacterActionController.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/Camera/pgmGAcCamera.h"
#include "Play/PlayGame/Movement/pgmGCoMovementController.h"
#include "Play/PlayGame/Skills/pgmGCoSkillController.h"
#include "Play/PlayLibrary/Actions/pliLibEActionStance.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/World/pgmGAcSpawnCharacter.h"
#include "Play/PlayGame/World/pgmGCoInteractionController.h"
#include "Play/PlayGame/World/pgmInteraction.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Play/PlayLibrary/Characters/pliAttributes.h"
#include "Play/PlayLibrary/Characters/pliCharacter.h"
#include "Play/PlayLibrary/World/pliCollision.h"
#include "Play/PlayLibrary/Fights/pliOnFightEvent.h"
#include "hostArchive.h"
#include "hostLibraryWriter.h"

#include <cstdio>
#include <cstring>
#include <vector>

using namespace ZendelGame;

namespace
{
// Checks the character actor against a host scene, with no real engine behind it. The base class
// gives the world its class lists before anything is spawned, builds each character with a
// definition, a state and an interaction controller, and afterwards frees them in an order that
// keeps whatever they point at alive. The tests then drive targets, death, revival, respawn, the
// regeneration tick, editor properties and debug drawing through the actor's own methods and read
// the results from the state or from the host's records. A derived class adds action, movement and
// skill controllers, which have to be detached before the shared teardown runs.
class CharacterActorTest : public ZendelTest::HostTest
{
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        // The world's class lists, through which a dying character finds the others.
        ASSERT_TRUE(gcoGameObjectDefinition::assignKindKeys());
        // Built before the list table and freed after it: TearDown destroys the list tables first
        // and calls freeLevelObjectClassTable last.
        ASSERT_TRUE(gcoGameObjectDefinition::buildLevelObjectClassTable());
        table = gcoGameObjectDefinition::createInstanceListTable();
        ASSERT_NE(table, nullptr);
        world = &host.scene().createWorld("Level");
        // Set before any spawn, because a character has to be linked into its world's lists for a
        // dying one to find it. A character outside these lists keeps its targets, as the ghost
        // and the far one do in the test of the world's walk.
        world->setInstanceListTable(table);
        host.scene().setCurrentWorld(world);
    }
    void TearDown() override
    {
        // States and interaction controllers are destroyed here even when a test has already
        // destroyed their character. Destroying the character leaves them alone, so unlike the
        // characters' list these two never get null entries.
        for (auto* state : states)
            state->destroy(gcoGameObject::kDestroyFree);
        for (auto* interactions : interactionControllers)
            interactions->destroy(gcoGameObject::kDestroyFree);
        for (auto* character : characters)
            if (character)
            {
                // Release comes before destroy, the same pair of calls the tests use when they
                // remove a character themselves.
                character->release(true);
                character->destroy(gcoGameObject::kDestroyFree);
            }
        // The definitions made by the builder, with the texts in them, must outlive the characters
        // that point at them, so they go only now.
        m_builder.clear();
        gcoGameObjectDefinition::destroyInstanceListTable(table);
        for (gcoInstanceBucket* other : otherTables)
            gcoGameObjectDefinition::destroyInstanceListTable(other);
        gcoGameObjectDefinition::freeLevelObjectClassTable();
        HostTest::TearDown();
    }
    // A character with a definition (endurance 40, mind 20), a state owned
    // by it and initialised with full gauges, and an interaction controller
    // (whose fight-offer flag lets it regenerate).
    pgmGAcCharacter* spawn(const char* name, pliLibECharacterType type = pliLibECharacterType_MOB,
                           ZendelHost::World* in = nullptr)
    {
        // The character goes into the world passed as the last argument, or into the test's own
        // world when that is null.
        ZendelHost::EngineObject& object = host.scene().createObject(in ? *in : *world, name);
        auto* character = pgmGAcCharacter::fromActor(
            gcoGameObjectDefinition::createByNameWithArg("PlayCharacter", object.getHandle()));
        // EXPECT and not ASSERT, since a fatal assertion returns without a value and cannot stand
        // in a method that returns a pointer.
        EXPECT_NE(character, nullptr);
        auto* definition = m_builder.create<pliCharacter>();
        definition->type = type;
        // Endurance sets the life maximum and mind the concentration maximum: with 40 and 20, full
        // gauges read life 40 and concentration 20. Many expected values in the tests are worked
        // out from these two numbers.
        definition->attributes->endurance = 40.0f;
        definition->attributes->mind = 20.0f;
        character->setCharacterElement(definition);
        auto* state = pgmCharacterState::fromObject(gcoGameObjectDefinition::createByNameWithArg("CharacterState", 0));
        EXPECT_NE(state, nullptr);
        state->setOwner(character);
        character->setCharacterState(state);
        // Comes after the definition and the owner are set, because the state fills its gauges
        // from the attributes of its owner's definition. Initialised earlier it would have no 40
        // and 20 to start from.
        state->initialise(true);
        auto* interactions = gcoInstanceAs<pgmGCoInteractionController>(
            gcoGameObjectDefinition::createByNameWithArg("InteractionController", 0));
        EXPECT_NE(interactions, nullptr);
        interactions->setOwner(character);
        character->setInteractionController(interactions);
        interactionControllers.push_back(interactions);
        characters.push_back(character);
        states.push_back(state);
        return character;
    }

    // A text the record owns (its release frees it).
    static const char* ownedText(const char* text)
    {
        const uint32_t size = uint32_t(std::strlen(text) + 1);
        // The record frees its texts with the engine's string allocator, so a string literal must
        // not be put there directly. The size counts the terminating zero, which the memcpy then
        // brings along.
        char* copy = CommonCore::memoryStringAlloc(size, "tests\\pgmGAcCharacterTest", __LINE__, "String");
        std::memcpy(copy, text, size);
        return copy;
    }

    gcoInstanceBucket* table = nullptr;
    // The class lists of further worlds, freed after everything in them.
    std::vector<gcoInstanceBucket*> otherTables;
    ZendelHost::World* world = nullptr;
    // Kept in the order of the spawn calls, so the index follows from the test's text. A test that
    // destroys a character itself must set its entry to null, or TearDown would release it a
    // second time after it is gone.
    std::vector<pgmGAcCharacter*> characters;
    std::vector<pgmCharacterState*> states;
    std::vector<pgmGCoInteractionController*> interactionControllers;
    // Owns the definitions and the arrays placed in them, which the characters only point at.
    ZendelHost::LibraryBuilder m_builder;
};

TEST_F(CharacterActorTest, TargetsFallBackAndLeaveWithTheActorsTheyHold)
{
    pgmGAcCharacter* hero = spawn("hero");
    pgmGAcCharacter* orc = spawn("orc");
    pgmGAcCharacter* goblin = spawn("goblin");

    hero->setTargetByType(pgmTargetKind_LAST_ORDERED, orc);
    // Only LAST_ORDERED is filled, so the current skill and the GUI selection both fall back to
    // it.
    EXPECT_EQ(hero->getTargetByType(pgmTargetKind_CURRENT_SKILL), orc);
    EXPECT_EQ(hero->getTargetByType(pgmTargetKind_GUI_SELECTION), orc);
    hero->setTargetByType(pgmTargetKind_LAST_ORDERED, nullptr);
    hero->setTargetByType(pgmTargetKind_CURRENT_SKILL, goblin);
    // MOUSE_OVER has no fallback: it stays null although CURRENT_SKILL holds the goblin.
    // LAST_ORDERED, just emptied, does fall back to it, so those two kinds stand in for each
    // other.
    EXPECT_EQ(hero->getTargetByType(pgmTargetKind_MOUSE_OVER), nullptr);
    EXPECT_EQ(hero->getTargetByType(pgmTargetKind_LAST_ORDERED), goblin);
    // Kinds 0 and 10 give null and no fallback, even though the hero has a target at this moment.
    EXPECT_EQ(hero->getTargetByType(0), nullptr);
    EXPECT_EQ(hero->getTargetByType(10), nullptr);

    // Destroying an actor held in two slots clears both, and nothing else.
    hero->setTargetByType(pgmTargetKind_AUTO_TARGET, orc);
    hero->setTargetByType(pgmTargetKind_LOCKED_TARGET, orc);
    // Replacing one of two slots that hold the same actor must not end the observation of that
    // actor. If it did, LOCKED_TARGET would still point at the orc after its destruction below.
    hero->setTargetByType(pgmTargetKind_AUTO_TARGET, goblin); // orc still held by LOCKED_TARGET
    hero->setTargetByType(pgmTargetKind_AUTO_TARGET, orc);
    orc->release(true);
    orc->destroy(gcoGameObject::kDestroyFree);
    // The orc was spawned second, so its entry is 1; TearDown now passes it over.
    characters[1] = nullptr;
    EXPECT_EQ(hero->getTargetByType(pgmTargetKind_AUTO_TARGET), nullptr);
    EXPECT_EQ(hero->getTargetByType(pgmTargetKind_LOCKED_TARGET), nullptr);
    // The goblin was held all along in another slot, so this shows that the clearing compares the
    // actor and does not empty the whole set of targets.
    EXPECT_EQ(hero->getTargetByType(pgmTargetKind_CURRENT_SKILL), goblin);
}

TEST_F(CharacterActorTest, DeathClearsTheTargetsOthersResolveToAndRevivalRestores)
{
    pgmGAcCharacter* hero = spawn("hero");
    pgmGAcCharacter* orc = spawn("orc");
    pgmGAcCharacter* goblin = spawn("goblin");
    pgmCharacterState* state = orc->getCharacterState();

    // The hero holds the orc only as LAST_ORDERED and the goblin as CURRENT_SKILL.
    hero->setTargetByType(pgmTargetKind_LAST_ORDERED, orc);
    hero->setTargetByType(pgmTargetKind_CURRENT_SKILL, goblin);
    // Gives the dying character a target of its own, to show that death empties the orc's slots as
    // well as those of the characters that hold it.
    orc->setTargetByType(pgmTargetKind_CURRENT_SKILL, hero);
    state->setRage(40.0f);
    orc->setDead(true);
    EXPECT_TRUE(orc->isDead());
    EXPECT_EQ(hero->getTargetByType(pgmTargetKind_CURRENT_SKILL), goblin);
    // LAST_ORDERED held the orc. The goblin can only come back through the fallback to
    // CURRENT_SKILL, which is used when the slot itself is empty.
    EXPECT_EQ(hero->getTargetByType(pgmTargetKind_LAST_ORDERED), goblin); // its own slot was cleared
    EXPECT_EQ(orc->getTargetByType(pgmTargetKind_CURRENT_SKILL), nullptr);

    // Set to 0 first so that the 2 read after the revival must have been written by the revival.
    state->setStateValue(pliECharacterStateType_IS_DEATH_BEHIND, 0);
    orc->revive(0.5f);
    EXPECT_FALSE(orc->isDead());
    // The fraction applies to life alone: 0.5 * 40 gives 20, while concentration comes back to its
    // full 20 and not to 10. The rage of 40 from before the death is gone.
    EXPECT_EQ(state->getLife(), 20.0f);
    EXPECT_EQ(state->getConcentration(), 20.0f);
    EXPECT_EQ(state->getRage(), 0.0f);
    EXPECT_EQ(state->getStateValue(pliECharacterStateType_IS_DEATH_BEHIND), 2);

    // Respawn: everything back to the start.
    state->setStateValue(pliECharacterStateType_MOOD, 4);
    orc->setDead(true);
    orc->resetForRespawn();
    EXPECT_FALSE(orc->isDead());
    // Respawn takes no fraction: life returns to the full 40, and the mood of 4 set before the
    // death is back at 0.
    EXPECT_EQ(state->getLife(), 40.0f);
    EXPECT_EQ(state->getStateValue(pliECharacterStateType_MOOD), 0);
}

TEST_F(CharacterActorTest, DeathReachesTheHoldersTheWorldsWalkFindsAndNoOthers)
{
    pgmGAcCharacter* orc = spawn("orc");
    pgmGAcCharacter* hero = spawn("hero");
    pgmGAcCharacter* goblin = spawn("goblin");
    pgmGAcCharacter* troll = spawn("troll");
    // One out of the world's class lists, one of another world.
    pgmGAcCharacter* ghost = spawn("ghost");
    // The ghost stays alive and in the same world but can no longer be found through the class
    // lists, so the orc's death cannot reach it.
    ghost->unlinkInstance();
    gcoInstanceBucket* otherTable = gcoGameObjectDefinition::createInstanceListTable();
    ASSERT_NE(otherTable, nullptr);
    otherTables.push_back(otherTable);
    ZendelHost::World& other = host.scene().createWorld("Other");
    // As in SetUp, the table has to be in place before the spawn into this world; the check that
    // follows confirms that the far character really was linked.
    other.setInstanceListTable(otherTable);
    pgmGAcCharacter* far = spawn("far", pliLibECharacterType_MOB, &other);
    ASSERT_TRUE(far->isInstanceLinked());

    // One slot of one character that will hold the orc, with what death should do to it. Of the
    // characters the walk finds, GUI_SELECTION and CURRENT_SKILL are emptied, while LOCKED_TARGET
    // and AUTO_TARGET stay.
    struct Hold
    {
        pgmGAcCharacter* holder;
        int32_t kind;
        bool keptAfterDeath;
    };
    const Hold holds[] = {
        {goblin, pgmTargetKind_GUI_SELECTION, false}, {goblin, pgmTargetKind_LOCKED_TARGET, true},
        {troll, pgmTargetKind_CURRENT_SKILL, false},  {hero, pgmTargetKind_AUTO_TARGET, true},
        {ghost, pgmTargetKind_CURRENT_SKILL, true},   {far, pgmTargetKind_LAST_ORDERED, true},
    };
    for (const Hold& h : holds)
        h.holder->setTargetByType(h.kind, orc);
    // A target that is not the dying orc, in a kind that death does clear, so the loss of a
    // matching slot can be told from the loss of any slot.
    hero->setTargetByType(pgmTargetKind_CURRENT_SKILL, goblin);

    orc->setDead(true);
    // Reading goes through the fallbacks, so a null here means that the slot and what it would
    // fall back to are both empty. The goblin's GUI_SELECTION reads null although its
    // LOCKED_TARGET still holds the orc.
    for (const Hold& h : holds)
        EXPECT_EQ(h.holder->getTargetByType(h.kind), h.keptAfterDeath ? orc : nullptr)
            << h.holder->getLabel().c_str() << " " << h.kind;
    EXPECT_EQ(hero->getTargetByType(pgmTargetKind_CURRENT_SKILL), goblin);

    // Those still holding it still observe it: its destruction clears them.
    orc->release(true);
    orc->destroy(gcoGameObject::kDestroyFree);
    // The orc was spawned first here, so its entry is 0.
    characters[0] = nullptr;
    for (const Hold& h : holds)
        EXPECT_EQ(h.holder->getTargetByType(h.kind), nullptr) << h.holder->getLabel().c_str() << " " << h.kind;
}

TEST_F(CharacterActorTest, WithoutAGraphicControllerThePromptStandsOnTheCapsule)
{
    pgmGAcCharacter* orc = spawn("orc");
    orc->setPosition({10.0f, 20.0f, 5.0f});
    // The accessor hands out the definition as const. Spawn makes a new definition for each
    // character, so changing this one affects no other.
    auto* collision = const_cast<pliCollision*>(orc->getCharacterElement()->collision.get());
    ASSERT_NE(collision, nullptr);
    collision->capsuleHeight = 100.0f;
    collision->capsuleRadius = 40.0f;
    collision->capsuleZOffset = 10.0f;
    // The height is the z of the position plus the offset, the capsule's height and both round
    // ends: 5 + 10 + 100 + 2 * 40 = 195. The capsule's height is thus counted without its ends,
    // and x and y are the character's own.
    EXPECT_EQ(orc->getPromptAnchor(), (CommonCore::zdVec3{10.0f, 20.0f, 195.0f}));
    EXPECT_EQ(orc->getPromptAnchor(), orc->getCapsuleTop());
}

TEST_F(CharacterActorTest, TheDebugDummyMarksItsPlaceAndEachNamedBone)
{
    pgmGAcCharacter* orc = spawn("orc");
    orc->setPosition({100.0f, 0.0f, 0.0f});
    ZendelHost::EngineObject& object = *host.scene().find(*world, "orc");
    host.scene().addBone(object, "syncro", {0.0f, 0.0f, 50.0f});
    host.scene().addBone(object, "hand", {10.0f, 0.0f, 80.0f});
    pgmGAcCharacter::DebugDummy& dummy = orc->getDebugDummy();
    dummy.show = true;
    dummy.positioningBox = {0.0f, 0.0f, 100.0f};
    // Names are parted by semicolons. The empty one and the one that matches no bone are skipped
    // without ending the list, so two bones are marked.
    dummy.boneNames = CommonCore::zdString("syncro;;no_such_bone;hand");
    dummy.position = {0.0f, 0.0f, 5.0f};
    dummy.rotation = {0.0f, 0.0f, 90.0f};
    dummy.size = {2.0f, 3.0f, 4.0f};
    host.debugDraw().clear();
    orc->drawDebugDetails(nullptr, nullptr);

    // The green box of the place, then a blue box on each bone that exists.
    const auto& shapes = host.debugDraw().shapes();
    // One box for the place and one for each of the two bones found.
    ASSERT_EQ(shapes.size(), 3u);
    EXPECT_EQ(shapes[0].green, 255);
    EXPECT_FLOAT_EQ(shapes[0].center[2], 100.0f);
    // Character position plus bone position plus the dummy's own offset: 100 + 0 and 50 + 5 for
    // the first bone, 100 + 10 and 80 + 5 for the second.
    const float bones[2][3] = {{100.0f, 0.0f, 55.0f}, {110.0f, 0.0f, 85.0f}};
    for (int i = 0; i < 2; ++i)
    {
        EXPECT_EQ(shapes[i + 1].blue, 255);
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(shapes[i + 1].center[c], bones[i][c], 1e-3f) << i << c;
        EXPECT_FLOAT_EQ(shapes[i + 1].size[1], 3.0f);
    }
    // Three axes a bone, five sizes long, turned by the dummy's rotation:
    // its x axis along the world's y.
    const auto& lines = host.debugDraw().lines();
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0].red, 255);
    // The x size of 2 times five gives a length of 10. The turn of 90 about z lays that axis along
    // y, so the length shows up in the y difference.
    EXPECT_NEAR(lines[0].to[1] - lines[0].from[1], 10.0f, 1e-3f);
    // The z axis is not moved by a turn about z: its size of 4 times five gives 20, still straight
    // up.
    EXPECT_NEAR(lines[2].to[2] - lines[2].from[2], 20.0f, 1e-3f);
    EXPECT_EQ(lines[2].blue, 255);

    // Hidden: nothing.
    dummy.show = false;
    host.debugDraw().clear();
    orc->drawDebugDetails(nullptr, nullptr);
    EXPECT_TRUE(host.debugDraw().shapes().empty());
    // Without a movement controller the character has nothing more to draw.
    EXPECT_FALSE(orc->drawDebug(nullptr, nullptr));
}

TEST_F(CharacterActorTest, TheStatesDebugTextShowsTheLifeWhereTheViewSeesTheCharacter)
{
    pgmGAcCharacter* orc = spawn("orc");
    pgmCharacterState* state = orc->getCharacterState();
    // Half of 40 leaves 20, which gives the text \"Life : 20.00 / 40.00\" and, further down, a
    // green of 0.5 beside full red.
    state->setLife(state->getLifeMax() / 2.0f);
    orc->setPosition({100.0f, 0.0f, 0.0f});
    // A view from the origin along +x: the orc stands in the screen's centre.
    const Zendel::zdiEngineId view = host.scene().createObject(*world, "View").getId();
    const float eye[3] = {0.0f, 0.0f, 0.0f}, target[3] = {1.0f, 0.0f, 0.0f};
    ASSERT_TRUE(host.parameters().setVec3(view, "CAMERA\\CamPosition", eye));
    ASSERT_TRUE(host.parameters().setVec3(view, "CAMERA\\CamLookAt", target));
    ASSERT_TRUE(host.parameters().setFloat(view, "VIEW\\FOV", 60.0f));
    host.debugDraw().clear();
    // Called once before a camera is active: the view's parameters alone are not enough, and
    // nothing may be written. The same call after setActiveCamera then has to add exactly one
    // text.
    state->drawDebugText();
    EXPECT_TRUE(host.debugDraw().screenTexts().empty()) << "no active view";
    host.setActiveCamera(view);
    state->drawDebugText();
    ASSERT_EQ(host.debugDraw().screenTexts().size(), 1u);
    const auto& text = host.debugDraw().screenTexts()[0];
    char expected[64];
    std::snprintf(expected, sizeof(expected), "Life : %.2f / %.2f", double(state->getLife()),
                  double(state->getLifeMax()));
    EXPECT_EQ(text.text, expected);
    EXPECT_NEAR(text.x, 540.0f, 1e-3f);
    EXPECT_NEAR(text.y, 160.0f, 1e-3f);
    EXPECT_FLOAT_EQ(text.green, 0.5f);
    EXPECT_FLOAT_EQ(text.red, 1.0f);
}

TEST_F(CharacterActorTest, RegenerationTicksEveryTwentiethOfASecond)
{
    pgmGAcCharacter* orc = spawn("orc");
    pgmCharacterState* state = orc->getCharacterState();
    // The gain is 10 life a second, so the life added by a tick is ten times the seconds it
    // covers.
    state->getAttributeEntry(pliLibECharacterAttribute_LIFE_REGEN_NOFIGHT)->bonus = 10.0f;
    state->setLife(10.0f);

    orc->update(0.0f); // the timer starts at 0: 0 - 0 is not below 0, no tick
    EXPECT_EQ(state->getLife(), 10.0f);
    // The timer goes from 0 to -0.01, which is below 0, so the tick covers 0.05 - (-0.01) = 0.06 s
    // and adds 0.6 life.
    orc->update(0.01f); // tick: elapsed 0.05 + 0.01
    EXPECT_FLOAT_EQ(state->getLife(), 10.6f);
    // The timer starts again at the full 0.05; the overshoot is not carried over, since the tick
    // has already counted it in its elapsed time.
    EXPECT_EQ(orc->getRegenerationTimer(), 0.05f);
    orc->update(0.05f); // exactly 0 left: no tick
    EXPECT_FLOAT_EQ(state->getLife(), 10.6f);
    // The timer stood at 0 and falls to -0.2, so a single tick covers 0.05 + 0.2 = 0.25 s and adds
    // 2.5 life. A long frame loses no time although it ticks only once.
    orc->update(0.2f); // one tick over 0.25 s, not four
    EXPECT_FLOAT_EQ(state->getLife(), 13.1f);

    // Only a character that offers a fight regenerates, as its components
    // learn when they are refreshed.
    gcoGameEvent refresh;
    refresh.kind = gcoGameEventKind::LEVEL;
    refresh.code = 6;
    // The flag was up after spawning without any interaction. This event makes the components
    // refresh, which works the flag out again from the interactions, and with none of them it
    // drops.
    orc->onGameEvent(&refresh);
    ASSERT_FALSE(orc->getInteractionController()->getFightOfferFlag());
    orc->update(0.2f);
    EXPECT_FLOAT_EQ(state->getLife(), 13.1f);
    orc->getInteractionController()->addInteraction();
    orc->getInteractionController()->getInteraction(0)->setInteractionType(pliLibEInteractionType_FIGHT);
    // Adding the interaction is followed by a refresh, because it is there that the flag is worked
    // out from the list.
    orc->refreshComponents();
    orc->update(0.2f);
    // The tick covers 0.2 s and adds 2.0 life. The 0.2 s spent without a fight offer are not made
    // up for, or the gain would be 4.0.
    EXPECT_FLOAT_EQ(state->getLife(), 15.1f);

    // A dead character does not regenerate.
    state->setDead(true);
    orc->update(1.0f);
    // Death set the life to 0, and a whole second at 10 a second adds nothing to it.
    EXPECT_EQ(state->getLife(), 0.0f);
}

TEST_F(CharacterActorTest, PlayersKeepRageOnlyWithFullConcentration)
{
    pgmGAcCharacter* hero = spawn("hero", pliLibECharacterType_PLAYER);
    pgmCharacterState* state = hero->getCharacterState();
    state->setRage(50.0f);
    hero->update(0.01f);
    EXPECT_EQ(state->getRage(), 50.0f); // full concentration: rage stays
    state->setConcentration(19.0f);
    // Concentration at 19 of 20 is no longer full, so this tick takes all of the rage at once, not
    // a share of it.
    hero->update(0.1f);
    EXPECT_EQ(state->getRage(), 0.0f);
}
} // namespace

namespace
{
// A spawn point that records the game events it receives.
class RecordingSpawn : public pgmGAcSpawnCharacter
{
public:
    using pgmGAcSpawnCharacter::pgmGAcSpawnCharacter;
    void onGameEvent(const gcoGameEvent* event) override
    {
        // Stored by value, because the caller's event may be a local that is gone when the test
        // looks at it. Passing it on afterwards keeps the spawn point's normal behaviour.
        events.push_back(*event);
        pgmGAcSpawnCharacter::onGameEvent(event);
    }
    std::vector<gcoGameEvent> events;
};

TEST_F(CharacterActorTest, RevivalTellsTheSpawnPointAndRespawnResetsTheStates)
{
    ZendelHost::EngineObject& object = host.scene().createObject(*world, "OrcSpawn");
    auto* spawnPoint = new RecordingSpawn("OrcSpawn(SpawnCharacter)");
    spawnPoint->bindEngineObject(object.getHandle());
    pgmGAcCharacter* orc = spawn("orc");
    // The name is that of the engine object the spawn point was bound to, so the binding has to
    // come first for the lookup to find it.
    ASSERT_TRUE(orc->setSpawnName("OrcSpawn"));
    ASSERT_EQ(orc->getSpawnCharacter(), spawnPoint);

    orc->setDead(true);
    // Death alone sends nothing to the spawn point, so the event counted next comes from the
    // revival.
    EXPECT_TRUE(spawnPoint->events.empty());
    orc->revive(1.0f);
    ASSERT_EQ(spawnPoint->events.size(), 1u);
    EXPECT_EQ(spawnPoint->events[0].kind, 5);
    EXPECT_EQ(spawnPoint->events[0].code, 42);

    orc->setDead(true);
    orc->resetForRespawn();
    // The respawn sends one more event, as a revival does.
    EXPECT_EQ(spawnPoint->events.size(), 2u);
    EXPECT_FALSE(orc->isDead());

    // The spawn point is not in the lists of the fixture, so the test has to free it itself.
    spawnPoint->release(true);
    spawnPoint->destroy(gcoGameObject::kDestroyFree);
}
} // namespace

namespace
{
TEST_F(CharacterActorTest, TargetsFromEngineObjectsFightEventsAndTheSavedTag)
{
    pgmGAcCharacter* hero = spawn("hero");
    pgmGAcCharacter* orc = spawn("orc");
    hero->setTargetFromObject(pgmTargetKind_GUI_SELECTION, host.scene().findObjectByName(world, "orc"));
    EXPECT_EQ(hero->getTargetByType(pgmTargetKind_GUI_SELECTION), orc);
    ZendelHost::EngineObject& rock = host.scene().createObject(*world, "rock");
    // An object without an actor empties the slot; the orc set before does not stay.
    hero->setTargetFromObject(pgmTargetKind_GUI_SELECTION, &rock); // bound to no actor
    EXPECT_EQ(hero->getTargetByType(pgmTargetKind_GUI_SELECTION), nullptr);

    // Fight events: a known code by name (any case), an unknown one as NONE.
    auto* events = m_builder.createArray<pliOnFightEvent>(2);
    events[0].event = ownedText("fight_engaged");
    // The parameter's default empty text is the record's: replaced, it is freed.
    CommonCore::memoryStringFree(const_cast<char*>(events[0].event_param.get()), "tests", __LINE__);
    // The text must come from ownedText, since the record frees whatever stands here when the
    // builder is cleared.
    events[0].event_param = ownedText("war_drums");
    events[1].event = ownedText("Roar");
    CommonCore::memoryStringFree(const_cast<char*>(events[1].event_param.get()), "tests", __LINE__);
    events[1].event_param = ownedText("orc_roar");
    orc->getCharacterElement()->onFightEvents.set(events, 2);
    // Drops anything posted while the characters were set up, so that the indices below belong to
    // the two fight events.
    host.clearPostedEvents();
    orc->postFightEvents();
    ASSERT_EQ(host.postedEvents().size(), 2u);
    EXPECT_EQ(host.postedEvents()[0].code, 29);
    // The parameter travels as a number that holds the text's address. The text belongs to the
    // definition, which the builder keeps until TearDown, so it can still be read here.
    EXPECT_STREQ(reinterpret_cast<const char*>(host.postedEvents()[0].param0), "war_drums");
    // A name that is not known does not suppress the event: it is posted with code 0.
    EXPECT_EQ(host.postedEvents()[1].code, 0);

    // The tag is saved from version 2 on.
    ASSERT_TRUE(hero->setCharacterTag("Hero"));
    ZendelHost::Archive archive;
    archive.startWriting();
    ASSERT_TRUE(hero->serialize(archive));
    EXPECT_EQ(archive.findValue("characterTag")->text, "Hero");
    archive.startReading();
    // The same archive is read back into another character, so the tag the orc ends up with can
    // only come from what the hero wrote.
    ASSERT_TRUE(orc->serialize(archive));
    EXPECT_STREQ(orc->getCharacterTag().c_str(), "Hero");
}
} // namespace

namespace
{
TEST_F(CharacterActorTest, EditorPropertiesNameTargetsMoveAndRevive)
{
    pgmGAcCharacter* hero = spawn("hero");
    pgmGAcCharacter* orc = spawn("orc");
    gcoPropertyInterface properties;
    gcoGameObject* object = hero;

    char text[64];
    ASSERT_TRUE(properties.getText(text, sizeof(text), object, "Player\\TargetGUI_SELECTION"));
    // Dashes stand for an empty slot when a target is read as text.
    EXPECT_STREQ(text, "---");
    // The length of 4 takes in the terminating zero of the name. The voice test passes lengths
    // without it, so text properties take both.
    EXPECT_TRUE(properties.setFromText(object, "Player\\TargetGUI_SELECTION", "orc", 4));
    EXPECT_EQ(hero->getTargetByType(pgmTargetKind_GUI_SELECTION), orc);
    ASSERT_TRUE(properties.getText(text, sizeof(text), object, "Player\\TargetGUI_SELECTION"));
    EXPECT_STREQ(text, "orc");

    EXPECT_TRUE(properties.setVector3(object, "PLAYER\\Position", 5.0f, 6.0f, 7.0f));
    EXPECT_EQ(hero->getPosition(), (CommonCore::zdVec3{5.0f, 6.0f, 7.0f}));
    EXPECT_EQ(properties.getVector3(object, "DEBUG\\DummySize"), (CommonCore::zdVec3{20.0f, 20.0f, 20.0f}));
    ASSERT_TRUE(properties.getText(text, sizeof(text), object, "DEBUG\\DummyName"));
    EXPECT_STREQ(text, "syncro");

    // The camera's target is the world's game state's to keep.
    EXPECT_FALSE(properties.getBool(object, "PLAYER\\IsCameraTarget"));
    ZendelHost::EngineObject& engine = host.scene().createObject(*world, "GameState");
    auto* gameState =
        gcoInstanceAs<pgmGAcGameState>(gcoGameObjectDefinition::createByNameWithArg("GameState", engine.getHandle()));
    ASSERT_NE(gameState, nullptr);
    // The value is ignored: even false makes this character the camera's target. It acts as a
    // command and not as a switch, and reading it back gives true.
    EXPECT_TRUE(properties.setBool(object, "PLAYER\\IsCameraTarget", false)); // any value
    EXPECT_EQ(gameState->getCameraTarget(), hero);
    EXPECT_TRUE(properties.getBool(object, "PLAYER\\IsCameraTarget"));
    EXPECT_FALSE(orc->isCameraTarget());
    // The game state made the world's camera to follow the character.
    if (pgmGAcCamera* camera = pgmFindGameCamera(world))
    {
        camera->release(true);
        camera->destroy(gcoGameObject::kDestroyFree);
    }
    gameState->release(true);
    gameState->destroy(gcoGameObject::kDestroyFree);

    // The debug dummy: a green box at the positioning box, local to the character.
    hero->setPosition({100.0f, 0.0f, 0.0f});
    EXPECT_TRUE(properties.setVector3(object, "DEBUG\\PositioningBox", 0.0f, 10.0f, 5.0f));
    hero->drawDebugDetails(nullptr, nullptr);
    // Setting the box alone draws nothing, since the dummy is hidden until ShowDummy is set.
    EXPECT_TRUE(host.debugDraw().shapes().empty());
    EXPECT_TRUE(properties.setBool(object, "DEBUG\\ShowDummy", true));
    hero->drawDebugDetails(nullptr, nullptr);
    // No bones were added to the hero's object, so only the box of the place is drawn.
    ASSERT_EQ(host.debugDraw().shapes().size(), 1u);
    const auto& box = host.debugDraw().shapes()[0];
    EXPECT_FALSE(box.sphere);
    EXPECT_EQ(box.green, 255);
    EXPECT_EQ(box.red, 0);
    // 10 forward (+X unturned) and 5 up from the character.
    EXPECT_EQ(box.center, (ZendelHost::Vec3{110.0f, 0.0f, 5.0f}));
    EXPECT_EQ(box.size, (ZendelHost::Vec3{20.0f, 20.0f, 20.0f}));

    hero->setDead(true);
    // Setting the property revives with full life, 40, and not with a fraction.
    EXPECT_TRUE(properties.setBool(object, "DEBUG\\Revive", true));
    EXPECT_FALSE(hero->isDead());
    EXPECT_EQ(hero->getCharacterState()->getLife(), 40.0f);
}
} // namespace

namespace
{
TEST_F(CharacterActorTest, TheDebugVoicePlaysALineOfAVoiceBankOnTheCharacter)
{
    pgmGAcCharacter* hero = spawn("hero");
    gcoPropertyInterface properties;
    gcoGameObject* object = hero;
    // A line exists for the host only once it has a length here, which is why G_BYE, never given
    // one, does not play.
    host.sound().setLength("bk_voices_guard_001.pgz", "DLG_Guard_001", 2.0);
    host.sound().setLength("bk_voices_guard_talk.pgz", "G_HELLO", 2.0);
    struct Case
    {
        const char* text;
        const char* bank; // null: nothing plays
        const char* event;
    };
    // Two forms of text lead to a line. In the first the bank is named after the text without its
    // DLG_ prefix and the event is the whole text; in the second the first two parts name the bank
    // and the third is the event. The bank's name is in lower case in both, the event keeps its
    // case.
    const Case cases[] = {
        {"DLG_Guard_001", "bk_voices_guard_001.pgz", "DLG_Guard_001"},
        {"Guard#Talk#G_HELLO", "bk_voices_guard_talk.pgz", "G_HELLO"},
        {"Guard#Talk#G_BYE", nullptr, nullptr}, // the bank lacks it
        {"DLG_Guard", nullptr, nullptr},        // no line id
        {"Guard#Talk", nullptr, nullptr},
        {"", nullptr, nullptr},
    };
    char text[64];
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.text);
        // Stopped sounds stay in the host's list, so a new voice shows as one more entry and
        // everything below this count is older.
        const size_t before = host.sound().sounds().size();
        // The text is accepted and kept even when it plays nothing, and it still stops the voice
        // before it.
        EXPECT_TRUE(properties.setFromText(object, "DEBUG\\DebugVoice", each.text, uint32_t(std::strlen(each.text))));
        ASSERT_TRUE(properties.getText(text, sizeof(text), object, "DEBUG\\DebugVoice"));
        EXPECT_STREQ(text, each.text);
        for (size_t i = 0; i < before; ++i)
            EXPECT_GE(host.sound().sounds()[i].stopped, 0.0) << "the voice before is stopped";
        if (!each.bank)
        {
            EXPECT_EQ(host.sound().sounds().size(), before);
            EXPECT_TRUE(hero->getDebugVoice().isFinished());
            continue;
        }
        ASSERT_EQ(host.sound().sounds().size(), before + 1);
        const ZendelHost::SoundService::Sound& sound = host.sound().sounds().back();
        // The new sound is the last entry; its emitter is the character's own handle, so the voice
        // sounds from the character.
        EXPECT_EQ(sound.bank, each.bank);
        EXPECT_EQ(sound.event, each.event);
        EXPECT_EQ(sound.emitter, hero->getHandle());
        EXPECT_EQ(host.resources().immediateLoads().back(), each.bank) << "its bank loaded at once";
        EXPECT_FALSE(hero->getDebugVoice().isFinished());
    }
}

TEST_F(CharacterActorTest, ConsumptionNeverKillsAndCheatsFreezeEnergy)
{
    pgmGAcCharacter* orc = spawn("orc");
    pgmCharacterState* state = orc->getCharacterState();
    state->getAttributeEntry(pliLibECharacterAttribute_LIFE_CONSUMPTION)->bonus = 1000.0f;
    state->getAttributeEntry(pliLibECharacterAttribute_CONCENTRATION_CONSUMPTION)->bonus = 10.0f;
    state->setCheatFreezeRage(true);
    orc->update(0.1f);
    // The tick covers 0.15 s, and 1000 a second would take 150 from a life of 40. Consumption
    // stops at 1, so it cannot cause a death.
    EXPECT_EQ(state->getLife(), 1.0f);
    EXPECT_FALSE(orc->isDead());
    EXPECT_EQ(state->getConcentration(), 20.0f); // frozen by the cheat
    state->setCheatFreezeRage(false);
    orc->update(0.1f); // elapsed 0.1 (0.05 - (0.05 - 0.1))
    // The cheat's ticks are not caught up: only this 0.1 s counts, 10 a second taking 1 from 20.
    EXPECT_FLOAT_EQ(state->getConcentration(), 19.0f);
}
} // namespace

// The controllers a character carries follow its life: activation gives it a
// scene node, death stops its look, revival clears the skill timing, the
// stance decides how it rests, and releasing the character releases what its
// action controller pursues.
namespace
{
class CharacterControllersTest : public CharacterActorTest
{
protected:
    void TearDown() override
    {
        // The characters are released first (their release reaches these
        // controllers), then forget them before the controllers go.
        for (auto* character : characters)
            if (character)
            {
                character->release(true);
                character->setActionController(nullptr);
                character->setMovementController(nullptr);
                character->setSkillController(nullptr);
            }
        for (gcoGameObject* component : components)
            component->destroy(gcoGameObject::kDestroyFree);
        components.clear();
        // The shared teardown releases the same characters once more and then destroys them. By
        // now they have no controllers left to reach, which is why the pointers were set to null
        // above.
        CharacterActorTest::TearDown();
    }
    // Makes a component by its class name and gives it its owner. It is not yet set on the
    // character, which is left to the caller, and it is freed by this class's TearDown. Null comes
    // back when the class cannot be made or is not a Component.
    template <typename Component> Component* add(pgmGAcCharacter* character, const char* className)
    {
        auto* made = gcoInstanceAs<Component>(gcoGameObjectDefinition::createByNameWithArg(className, 0));
        EXPECT_NE(made, nullptr);
        if (made)
        {
            made->setOwner(character);
            components.push_back(made);
        }
        return made;
    }
    pgmGCoCharacterActionController* addActions(pgmGAcCharacter* character)
    {
        auto* actions = add<pgmGCoCharacterActionController>(character, "CharacterActionController");
        character->setActionController(actions);
        return actions;
    }
    std::vector<gcoGameObject*> components;
};

TEST_F(CharacterControllersTest, ActivationGivesAPlacedCharacterItsSceneNode)
{
    pgmGAcCharacter* orc = spawn("orc");
    ASSERT_FALSE(orc->getSceneNode());
    orc->activate();
    EXPECT_TRUE(orc->getSceneNode());
    const Zendel::zdiSceneNode node = orc->getSceneNode();
    orc->activate();
    EXPECT_EQ(orc->getSceneNode(), node) << "a node it has is kept";
}

TEST_F(CharacterControllersTest, DeathStopsTheLookAndRevivalClearsTheSkillTiming)
{
    pgmGAcCharacter* hero = spawn("hero");
    pgmGAcCharacter* orc = spawn("orc");
    pgmGCoCharacterActionController* actions = addActions(orc);
    auto* movement = add<pgmGCoMovementController>(orc, "PlayMovementController");
    ASSERT_TRUE(actions && movement);
    orc->setMovementController(movement);
    // The look needs the stage to be there before a target is given, and the check right after
    // setting one makes sure that the death has something to stop.
    ASSERT_TRUE(movement->addLookAtStage());
    actions->setLookAtTarget(hero);
    ASSERT_EQ(actions->getLookAtTarget(), hero);
    orc->setDead(true);
    EXPECT_EQ(actions->getLookAtTarget(), nullptr);

    auto* skills = add<pgmGCoSkillController>(orc, "PlaySkillController");
    ASSERT_NE(skills, nullptr);
    orc->setSkillController(skills);
    // Any value other than 0 would do, so that the clearing can be seen.
    skills->setLastClearReasonTime(7.5f);
    orc->revive(1.0f);
    EXPECT_EQ(skills->getLastClearReasonTime(), 0.0f);
    skills->setLastClearReasonTime(7.5f);
    // The orc is alive at this point, so the respawn clears the timing even when no death came
    // before it.
    orc->resetForRespawn();
    EXPECT_EQ(skills->getLastClearReasonTime(), 0.0f);
}

TEST_F(CharacterControllersTest, OnlyTheNormalStanceRestsOutOfAFight)
{
    pgmGAcCharacter* orc = spawn("orc");
    pgmGCoCharacterActionController* actions = addActions(orc);
    ASSERT_NE(actions, nullptr);
    pgmCharacterState* state = orc->getCharacterState();
    // The two rates lie a factor of ten apart, so the gain tells which one was used. The normal
    // stance gains 10 * 0.1 = 1.0, and not 1.1, so the rates are not added; the other stances gain
    // 1 * 0.1 = 0.1.
    state->getAttributeEntry(pliLibECharacterAttribute_LIFE_REGEN)->bonus = 1.0f;
    state->getAttributeEntry(pliLibECharacterAttribute_LIFE_REGEN_NOFIGHT)->bonus = 10.0f;
    struct Row
    {
        pliLibEActionStance stance;
        float gain; // over one tick of 0.1 s
    };
    const Row rows[] = {
        {pliLibEActionStance_NORMAL, 1.0f}, {pliLibEActionStance_OFFENSIVE, 0.1f}, {pliLibEActionStance_ALERTED, 0.1f}};
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.stance);
        actions->setStance(row.stance);
        state->setLife(10.0f);
        // From a fresh timer this tick would cover 0.15 s. Running it once and setting the life
        // back to 10 makes the measured tick cover exactly 0.1 s for each row.
        orc->update(0.1f); // a first tick leaves the timer at 0.05
        state->setLife(10.0f);
        orc->update(0.1f);
        EXPECT_NEAR(state->getLife(), 10.0f + row.gain, 1e-4f);
    }
}

TEST_F(CharacterControllersTest, ReleasingACharacterReleasesWhatItsActionsPursue)
{
    pgmGAcCharacter* hero = spawn("hero");
    // A character whose components its engine object carries.
    host.scene().setComponentsOnDemand(true);
    ZendelHost::EngineObject& object = host.scene().createObject(*world, "orc");
    // Made without spawn, so the fixture does not know this character and the test has to destroy
    // it at the end.
    auto* orc =
        pgmGAcCharacter::fromActor(gcoGameObjectDefinition::createByNameWithArg("PlayCharacter", object.getHandle()));
    ASSERT_NE(orc, nullptr);
    orc->initComponents();
    pgmGCoCharacterActionController* actions = orc->getActionController();
    ASSERT_NE(actions, nullptr);
    actions->setFollowTarget(hero);
    ASSERT_EQ(actions->getFollowTarget(), hero);
    // Release lets go of the pursued target but leaves the controller itself in place, so it can
    // still be asked here. That is why the check comes before the character is destroyed.
    orc->release(false);
    EXPECT_EQ(actions->getFollowTarget(), nullptr);
    ZendelTest::destroyCharacter(orc);
}
} // namespace
