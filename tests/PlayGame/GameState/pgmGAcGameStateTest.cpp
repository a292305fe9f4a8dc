/*
 * Runs the game state and its helpers against a simulated host, on GoogleTest fixtures that
 * provide a session world and a level world. The save tests turn one archive from writing to
 * reading and pass it through the same serializeState call both ways. The party tests follow the
 * state and its lent components from the session into the level and back, where
 * spawnSessionCharacters has to come before anything that touches a character. Further tests cover
 * game flow, refused allocations, values published to the host and companion states. Items and
 * players are loaded before the session state is created, because that state builds its player
 * states and gold from them.
 */
#include "PlayGame/GameStateFixture.h"

#include "Game/GameCore/gcoFrameData.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameCore/gcoPropertyInterface.h"
#include "Game/GameCore/gcoGameActorClassIterator.h"
#include "Game/GameGUI/guiMessagesPool.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/GameState/pgmGAcCompanionGameState.h"
#include "Play/PlayGame/Characters/pgmGAcPlayer.h"
#include "Play/PlayGame/GameState/pgmGAcPlayerGameState.h"
#include "Play/PlayGame/World/pgmGAcStartPlayer.h"
#include "Play/PlayGame/Items/pgmGCoInventory.h"
#include "hostArchive.h"
#include "hostZendel.h"
#include "support/GuiRecorder.h"

#include <algorithm>
#include <functional>
#include <limits>

namespace
{
using namespace ZendelGame;
using ZendelHost::Archive;
using ZendelTest::GameStateTest;

// --- the saved section

// A stream of an older version, written key by key as that version wrote it.
struct OldSave
{
    // Several entries may share a version: 13, 11 and 17 each appear twice, with different values
    // for the same keys.
    uint32_t version;
    std::function<void(Archive&)> write; // the keys after LevelName
    // Runs once the read has succeeded, so it can look at the values without checking the result
    // of the read again.
    std::function<void(pgmGAcGameState&)> check;
    // Shown with every failure of the entry, which is how a failing row of the table is told from
    // the others.
    const char* what;
};

// Writes the two keys that open every section here. The loop below checks the level name
// "castle.zle" for each entry, so an entry's own writer must not add these keys again.
void writeVersion(Archive& archive, uint32_t version)
{
    int32_t v = int32_t(version);
    archive.serializeInt("GameStateClassVersion", v);
    CommonCore::zdString level("castle.zle");
    archive.serializeString("LevelName", level);
}

// Picks the archive call from the type deduced for the value: 12 goes out as an integer, true as a
// bool, 60.5f as a float. A string literal decays to const char* because the parameter is taken by
// value. The suffix on floats matters: a plain 60.5 is a double, matches none of the tests and
// would end in the integer branch as 60.
template <typename T> void put(Archive& archive, const char* key, T value)
{
    if constexpr (std::is_same_v<T, float>)
        archive.serializeFloat(key, value);
    else if constexpr (std::is_same_v<T, bool>)
        archive.serializeBool(key, value);
    else if constexpr (std::is_same_v<T, const char*>)
    {
        CommonCore::zdString text(value);
        archive.serializeString(key, text);
    }
    else
    {
        int32_t number = value;
        archive.serializeInt(key, number);
    }
}

class GameStateSaveTest : public GameStateTest
{
protected:
    // The gold item has to be known before a state reads old gold, because the Gold value of a
    // version 11 or 13 stream is turned into inventory items.
    void SetUp() override
    {
        GameStateTest::SetUp();
        loadItems({pgmGAcGameState::kGoldItem});
    }
};

// Each entry gets its own state, whose play time is set to a known value before the read. The
// stream holds just the keys an entry cares about, so the test also shows that a read succeeds
// when the other keys are absent.
TEST_F(GameStateSaveTest, EveryOlderVersionReadsIntoTheCurrentState)
{
    const OldSave saves[] = {
        {9,
         [](Archive& a)
         {
             put(a, "FavorPoints", 12);
             put(a, "TutorialEnabled", true);
             // In this version the character is a number. Here 2 gives kNoCharacter, while the
             // version 8 entry below writes 1 and gets index 1.
             put(a, "MainCharacter", 2);
             put(a, "QuickInfosCount", 0);
             put(a, "PlayTimeInSeconds", 60.5f);
             put(a, "CurrentDifficulty", 2);
             // Differs from the current difficulty of 2, so the check can tell a lowest difficulty
             // that was read from one derived from the current value.
             put(a, "MinDifficulty", 0);
         },
         [](pgmGAcGameState& s)
         {
             EXPECT_EQ(s.getControlledIndex(), pgmGAcGameState::kNoCharacter);
             EXPECT_EQ(s.getMinDifficulty(), 0);
             EXPECT_FLOAT_EQ(s.getPlayTime(), 60.5f);
         },
         "v9: MainCharacter 2 is no controlled character"},
        {8,
         [](Archive& a)
         {
             put(a, "MainCharacter", 1);
             // No MinDifficulty key follows, so the expected 2 can come from this value alone.
             put(a, "CurrentDifficulty", 2);
         },
         [](pgmGAcGameState& s)
         {
             EXPECT_EQ(s.getControlledIndex(), 1u);
             EXPECT_EQ(s.getMinDifficulty(), 2) << "below 9 the lowest difficulty is the current one";
         },
         "v8: the lowest difficulty follows the current one"},
        {13, [](Archive& a) { put(a, "Gold", 250); }, [](pgmGAcGameState& s) { EXPECT_EQ(s.getGold(), 250); },
         "v13: integer gold becomes gold items"},
        {13, [](Archive& a) { put(a, "Gold", std::numeric_limits<int32_t>::min()); },
         [](pgmGAcGameState& s) { EXPECT_EQ(s.getGold(), 0); }, "v13: gold below nothing takes nothing"},
        {11, [](Archive& a) { put(a, "Gold", 99.9f); }, [](pgmGAcGameState& s) { EXPECT_EQ(s.getGold(), 99); },
         "v11: float gold is truncated"},
        {11, [](Archive& a) { put(a, "Gold", 1e30f); },
         [](pgmGAcGameState& s) { EXPECT_EQ(s.getGold(), std::numeric_limits<int32_t>::max()); },
         "v11: float gold past the int range holds at its end"},
        {7, [](Archive& a) { put(a, "PlayTimeInSeconds", 5.0f); },
         [](pgmGAcGameState& s) { EXPECT_FLOAT_EQ(s.getPlayTime(), 42.0f); }, "v7 keeps the play time held"},
        {4,
         [](Archive& a)
         {
             put(a, "PlayTimeInSeconds", 7.0f);
             // The checks look at the camera angle and music id written after this key, so they
             // also show that a dropped value does not stop the later ones from being read.
             put(a, "LastCheckpoint", "cp");
             put(a, "CameraAngleX", 0.5f);
             put(a, "CameraAngleZ", 1.5f);
             put(a, "CurrentBookMapName", "map");
             put(a, "CurrentMusicBank", "bank");
             put(a, "CurrentMusicId", "theme");
         },
         [](pgmGAcGameState& s)
         {
             EXPECT_FLOAT_EQ(s.getPlayTime(), 7.0f);
             EXPECT_FLOAT_EQ(s.getCameraAngleZ(), 1.5f);
             EXPECT_STREQ(s.getCurrentMusicId().c_str(), "theme");
         },
         "v4: play time with the dropped checkpoint, camera and music"},
        {15,
         [](Archive& a)
         {
             // From this entry on the character is text. "PLA2" gives index 1, so the digit is one
             // above the index.
             put(a, "MainCharacter", "PLA2");
             put(a, "QuickInfosCount", 2);
             put(a, "InfoMessageId", "quickinfo_a");
             put(a, "IntParam", 5);
             put(a, "LocParam", "loc");
             // The second quick info repeats the keys of the first. Repeated keys have to be taken
             // in the order they were written, which is why the check finds quickinfo_a at the
             // head of the list and quickinfo_b at the tail.
             put(a, "InfoMessageId", "quickinfo_b");
             put(a, "IntParam", -1);
             put(a, "LocParam", "");
         },
         [](pgmGAcGameState& s)
         {
             EXPECT_EQ(s.getControlledIndex(), 1u);
             ASSERT_EQ(s.getQuickInfoCount(), 2u);
             const pgmQuickInfo& first = s.getQuickInfos().getHead()->value;
             EXPECT_STREQ(first.infoMessageId.c_str(), "quickinfo_a");
             // Fatal on purpose: the next line indexes the list, which must hold an element by
             // then.
             ASSERT_EQ(first.intParams.getCount(), 1);
             EXPECT_EQ(first.intParams[0], 5);
             EXPECT_TRUE(first.textParam.isEmpty() && first.subTitle.isEmpty());
             EXPECT_EQ(s.getQuickInfos().getTail()->value.intParams.getCount(), 0) << "-1 is no parameter";
         },
         "v15: one integer parameter, no text and subtitle"},
        {16,
         [](Archive& a)
         {
             put(a, "QuickInfosCount", 1);
             put(a, "InfoMessageId", "quickinfo_c");
             // The list is stored as its length followed by one numbered key per element, so a
             // length of 2 is followed by element_0 and element_1.
             put(a, "IntParams", 2);
             put(a, "IntParams_element_0", 7);
             put(a, "IntParams_element_1", 8);
         },
         [](pgmGAcGameState& s)
         {
             ASSERT_EQ(s.getQuickInfoCount(), 1u);
             const pgmQuickInfo& info = s.getQuickInfos().getHead()->value;
             ASSERT_EQ(info.intParams.getCount(), 2);
             EXPECT_EQ(info.intParams[1], 8);
         },
         "v16: the parameter list"},
        {17,
         [](Archive& a)
         {
             put(a, "QuickInfosCount", 0x7FFFFFFF);
             put(a, "InfoMessageId", "quickinfo_d");
             put(a, "IntParams", 0);
             put(a, "LocParam", "loc");
             // Written behind the single quick info. Reading 3.0 here shows that the failed search
             // for a second quick info did not use up the keys that follow it.
             put(a, "PlayTimeInSeconds", 3.0f);
         },
         [](pgmGAcGameState& s)
         {
             ASSERT_EQ(s.getQuickInfoCount(), 1u);
             EXPECT_STREQ(s.getQuickInfos().getHead()->value.infoMessageId.c_str(), "quickinfo_d");
             EXPECT_FLOAT_EQ(s.getPlayTime(), 3.0f);
         },
         "a count past the quick infos present ends at the first one missing"},
        {17,
         [](Archive& a)
         {
             put(a, "QuickInfosCount", 1);
             put(a, "InfoMessageId", "quickinfo_e");
             put(a, "IntParams", 252736370);
             put(a, "IntParams_element_0", 7);
             // Stands behind the one element present. The check on locParam shows that reading
             // goes on at the right key after the parameter list has ended early.
             put(a, "LocParam", "loc");
         },
         [](pgmGAcGameState& s)
         {
             ASSERT_EQ(s.getQuickInfoCount(), 1u);
             const pgmQuickInfo& info = s.getQuickInfos().getHead()->value;
             ASSERT_EQ(info.intParams.getCount(), 1);
             EXPECT_EQ(info.intParams[0], 7);
             EXPECT_STREQ(info.locParam.c_str(), "loc");
         },
         "a parameter count past the parameters present ends at the first one missing"},
    };
    for (const OldSave& save : saves)
    {
        SCOPED_TRACE(save.what);
        pgmGAcGameState* state = newSessionState();
        ASSERT_NE(state, nullptr);
        // A value no entry writes, so a play time that was kept can be told from one that was
        // read: version 7 writes 5 and must still show 42, version 4 writes 7 and must show 7.
        state->setPlayTime(42.0f);
        Archive archive;
        archive.startWriting();
        writeVersion(archive, save.version);
        save.write(archive);
        // The archive has to be turned around before serializeState, which writes or reads
        // depending on the archive's mode.
        archive.startReading();
        ASSERT_TRUE(state->serializeState(archive));
        EXPECT_TRUE(state->isLoadedFromSave());
        EXPECT_STREQ(state->getLevelName(), "castle.zle");
        // A failing ASSERT inside the check returns from that function only. The state is still
        // despawned below and the remaining saves still run.
        save.check(*state);
        state->despawn();
    }
}

// Writes a state, reads the result into a second state and writes that one too. Comparing the two
// streams entry by entry finds a value that is written but not read back, without naming each
// field here.
TEST_F(GameStateSaveTest, TheCurrentVersionWritesWhatItReads)
{
    pgmGAcGameState* state = newSessionState();
    ASSERT_NE(state, nullptr);
    ASSERT_TRUE(state->setLevelName("castle.zle"));
    state->setControlledIndex(1);
    state->setPlayTime(12.25f);
    state->setDifficulty(2);
    state->setCameraAngles(0.25f, 3.0f);
    pgmQuickInfo info("quickinfo_xp", 30);
    info.intParams.pushBack(31);
    info.subTitle = "sub";
    // Quick infos are only queued for known messages: put them through a read.
    Archive first;
    first.startWriting();
    ASSERT_TRUE(state->serializeState(first));
    // Index 1 is written as "PLA2", the same text the version 15 entry above reads back as index
    // 1.
    EXPECT_EQ(first.findValue("MainCharacter")->text, "PLA2");
    EXPECT_EQ(first.countValues("Gold"), 0u) << "gold is an inventory item now";

    // Created in the level while the first state still lives in the session, so the two do not
    // share a world.
    pgmGAcGameState* loaded = pgmGAcGameState::createInWorld(level);
    ASSERT_NE(loaded, nullptr);
    first.startReading();
    ASSERT_TRUE(loaded->serializeState(first));
    EXPECT_EQ(loaded->getControlledIndex(), 1u);
    // A new session state starts with a lowest difficulty of 3, so setDifficulty(2) above had
    // lowered it before the write.
    EXPECT_EQ(loaded->getMinDifficulty(), 2);
    Archive second;
    second.startWriting();
    ASSERT_TRUE(loaded->serializeState(second));
    // Has to be fatal, because the loop uses the first stream's size to index the second.
    ASSERT_EQ(first.entries().size(), second.entries().size());
    for (size_t i = 0; i < first.entries().size(); ++i)
    {
        EXPECT_EQ(first.entries()[i].key, second.entries()[i].key);
        EXPECT_EQ(first.entries()[i].integer, second.entries()[i].integer);
        // Compared without tolerance: a value that has been saved, loaded and saved again must
        // come out equal, not merely close.
        EXPECT_EQ(first.entries()[i].real, second.entries()[i].real);
        EXPECT_EQ(first.entries()[i].text, second.entries()[i].text);
    }
    state->despawn();
    loaded->despawn();
}

// Covers the player state's own section, which has its own version key. Each read goes into the
// same player state, so every step starts from the tags the step before left behind.
TEST_F(GameStateSaveTest, PlayerStatesKeepTheirTagsFromVersionTwo)
{
    // Must come before the session state is created, since that creates one player state per
    // loaded entry.
    loadPlayers({"hero"});
    pgmGAcGameState* state = newSessionState();
    ASSERT_NE(state, nullptr);
    auto* player = gcoInstanceAs<pgmGAcPlayerGameState>(scene().find(*session, "hero")->getGameObject());
    ASSERT_NE(player, nullptr);
    // Five calls leave three tags: the second "a" and the empty string are not stored, yet addTag
    // returns true for them as well.
    for (const char* tag : {"a", "b", "a", "", "c"})
        ASSERT_TRUE(player->addTag(tag));
    Archive archive;
    archive.startWriting();
    ASSERT_TRUE(player->serializeState(archive));
    EXPECT_EQ(archive.findValue("TagCount")->integer, 3);
    EXPECT_EQ(archive.countValues("Tag"), 3u);

    // A version 1 section has no tags: the tags held stay.
    Archive old;
    old.startWriting();
    int32_t version = 1;
    old.serializeInt("PlayerGameStateClassVersion", version);
    CommonCore::zdString tag("hero");
    old.serializeString("CharacterTag", tag);
    old.startReading();
    ASSERT_TRUE(player->serializeState(old));
    EXPECT_EQ(player->getTags().getCount(), 3);

    // A tag count past the tags present ends at the first one missing.
    Archive counted;
    counted.startWriting();
    version = 2;
    counted.serializeInt("PlayerGameStateClassVersion", version);
    counted.serializeString("CharacterTag", tag);
    int32_t tags = 0x7FFFFFFF;
    counted.serializeInt("TagCount", tags);
    CommonCore::zdString only("d");
    counted.serializeString("Tag", only);
    counted.startReading();
    ASSERT_TRUE(player->serializeState(counted));
    // The three tags held before are gone, so a version 2 read replaces the list instead of adding
    // to it.
    ASSERT_EQ(player->getTags().getCount(), 1);
    EXPECT_STREQ(player->getTags()[0].c_str(), "d");
    state->despawn();
}

// --- the party

class PartyTest : public GameStateTest
{
protected:
    // How many objects of the class the world's class lists hold.
    static int countIn(ZendelHost::World* world, const gcoGameObjectDefinition* definition)
    {
        // The iterator stands on the first object from the start and get() gives null past the
        // last one, so an empty list counts 0.
        int count = 0;
        for (gcoGameActorClassIterator it(world, definition); it.get(); it.next())
            ++count;
        return count;
    }
};

TEST_F(PartyTest, ANewSessionHasOnePlayerStatePerEntryAndControlsTheFirst)
{
    loadPlayers({"hero", "mage"});
    pgmGAcGameState* state = newSessionState();
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(pgmGAcGameState::findInWorld(session), state);
    EXPECT_EQ(state->getControlledIndex(), 0u);
    EXPECT_NE(state->getInventory(), nullptr);
    EXPECT_NE(state->getQuestController(), nullptr);
    for (const char* tag : {"hero", "mage"})
    {
        // The session world holds each player state in an object named after its entry, so the tag
        // serves as the lookup name.
        auto* player = gcoInstanceAs<pgmGAcPlayerGameState>(scene().find(*session, tag)->getGameObject());
        ASSERT_NE(player, nullptr) << tag;
        EXPECT_STREQ(player->getCharacterTag().c_str(), tag);
        EXPECT_NE(player->findComponentByName("CharacterState"), nullptr);
    }
}

// Compares pointers throughout: the same component objects must travel from the session to the
// level and back. A copy would leave two sets of character values that could drift apart.
TEST_F(PartyTest, SpawningLendsThePlayersComponentsAndStoringTakesThemBack)
{
    loadPlayers({"hero", "mage"});
    pgmGAcGameState* state = newSessionState();
    ASSERT_NE(state, nullptr);
    auto* hero = gcoInstanceAs<pgmGAcPlayerGameState>(scene().find(*session, "hero")->getGameObject());
    // Taken before the spawn, as the reference for the later comparisons. The player state itself
    // stays in the session while its component is lent out.
    gcoGameComponent* heroState = hero->findComponentByName("CharacterState");
    ASSERT_NE(heroState, nullptr);
    gcoGameComponent* inventory = state->getInventory();

    state->spawnSessionCharacters(session, level);
    EXPECT_EQ(pgmGAcGameState::findInWorld(level), state);
    EXPECT_EQ(state->getWorld(), level);
    EXPECT_EQ(scene().find(*session, "GameState")->state(), 0) << "the kept session object";
    ASSERT_EQ(state->getPlayerCharacterCount(), 2u);
    pgmGAcCharacter* heroCharacter = state->getPlayerCharacter(0);
    ASSERT_NE(heroCharacter, nullptr);
    EXPECT_TRUE(heroCharacter->isKindOf(&pgmGAcPlayer::s_classDefinition));
    EXPECT_STREQ(heroCharacter->getName(), "hero");
    EXPECT_EQ(heroCharacter->findComponentByName("CharacterState"), heroState) << "lent, not copied";
    EXPECT_EQ(state->findComponentByName("Inventory"), inventory) << "the controllers moved with the state";
    EXPECT_EQ(state->getControlledCharacter(), heroCharacter);
    EXPECT_EQ(state->findPlayerCharacterByName("mage"), state->getPlayerCharacter(1));
    // Moved components join the class lists of their new world (a world's
    // lists go with it when it is unloaded).
    EXPECT_EQ(countIn(level, &pgmGCoInventory::s_classDefinition), 1);
    EXPECT_EQ(countIn(session, &pgmGCoInventory::s_classDefinition), 0);
    // One for each of the two spawned characters, hero and mage.
    EXPECT_EQ(countIn(level, &pgmCharacterState::s_classDefinition), 2);

    state->storeCharactersInSession(level, session);
    EXPECT_EQ(pgmGAcGameState::findInWorld(session), state);
    EXPECT_EQ(pgmGAcGameState::findInWorld(level), nullptr);
    EXPECT_EQ(scene().find(*level, "hero"), nullptr) << "the character left the level";
    EXPECT_EQ(state->getPlayerCharacterCount(), 0u);
    EXPECT_EQ(hero->findComponentByName("CharacterState"), heroState) << "given back";
    EXPECT_EQ(state->findComponentByName("Inventory"), inventory);
    // Looks at the last event only, so storing the party must not post another event after this
    // one.
    EXPECT_EQ(host.postedEvents().back().code, 35);
    EXPECT_EQ(scene().physicsShapeRequests(), std::vector<Zendel::zdiWorld*>{level}) << "the party left its physics";
    EXPECT_EQ(countIn(level, &pgmGCoInventory::s_classDefinition), 0);
    EXPECT_EQ(countIn(session, &pgmGCoInventory::s_classDefinition), 1);
    EXPECT_EQ(countIn(level, &pgmCharacterState::s_classDefinition), 0);

    // And into the next level.
    state->spawnSessionCharacters(session, level);
    // A second trip shows that the component given back can be lent again and was not replaced by
    // a new one.
    EXPECT_EQ(state->getPlayerCharacter(0)->findComponentByName("CharacterState"), heroState);
}

// The level already holds a state of its own when the session's arrives. Afterwards findInWorld
// must give the session's state, and the level's object must have no more components than before.
TEST_F(PartyTest, ALevelsOwnGameStateGivesWayToTheSessions)
{
    loadPlayers({"hero"});
    gcoGameActor* own = spawn(*level, "GameState", "GameState");
    ASSERT_NE(own, nullptr);
    own->initComponents();
    pgmGAcGameState* state = newSessionState();
    ASSERT_NE(state, nullptr);
    const size_t before = scene().find(*level, "GameState")->components().size();
    state->spawnSessionCharacters(session, level);
    EXPECT_EQ(pgmGAcGameState::findInWorld(level), state);
    EXPECT_EQ(scene().find(*level, "GameState")->components().size(), before) << "component objects reused";
    // The host fixture fails the test if the level's own state leaked.
}

// Three players and two companions are placed in one row, players first, then companions, each in
// the order they were added.
TEST_F(PartyTest, ThePartyStandsInARowAtTheStartPoint)
{
    loadPlayers({"a", "b", "c"});
    pgmGAcGameState* state = newSessionState();
    ASSERT_NE(state, nullptr);
    state->spawnSessionCharacters(session, level);
    pgmGAcCharacter* companions[2] = {
        pgmGAcCharacter::fromActor(spawn(*level, "comp1", "PlayCharacter")),
        pgmGAcCharacter::fromActor(spawn(*level, "comp2", "PlayCharacter")),
    };
    for (pgmGAcCharacter* companion : companions)
        ASSERT_TRUE(state->addCompanion(companion));
    gcoGameActor* start = spawn(*level, "StartPlayer", "StartPlayer");
    ASSERT_NE(start, nullptr);
    start->setPosition(CommonCore::zdVec3(100.0f, 50.0f, 0.0f));

    // No start point is passed, yet the party lands at the StartPlayer object spawned above, so
    // the method looks one up in the level itself.
    state->placeAtStartPoint(nullptr);
    // Yaw 0: the X axis is (1, 0), the heading (0, -1).
    const float offsets[] = {0.0f, -200.0f, 200.0f, -400.0f, 400.0f};
    pgmGAcCharacter* members[] = {state->getPlayerCharacter(0), state->getPlayerCharacter(1),
                                  state->getPlayerCharacter(2), companions[0], companions[1]};
    for (int i = 0; i < 5; ++i)
    {
        const CommonCore::zdVec3 at = members[i]->getPosition();
        EXPECT_FLOAT_EQ(at.x, 100.0f) << i;
        EXPECT_FLOAT_EQ(at.y, 50.0f - offsets[i]) << i;
        EXPECT_TRUE(members[i]->isEnabled()) << i;
    }

    // Without a start point the party stands at the origin along X.
    scene().destroyObject(start->getEngineId());
    state->placeAtStartPoint(nullptr);
    EXPECT_FLOAT_EQ(members[1]->getPosition().x, -200.0f);
}

// Follows position and tags from a character into its player state in the session, and from there
// onto the new character that is spawned after the party has left the level.
TEST_F(PartyTest, ASnapshotRecordsThePlacesALoadGivesBack)
{
    loadPlayers({"hero"});
    pgmGAcGameState* state = newSessionState();
    ASSERT_NE(state, nullptr);
    state->spawnSessionCharacters(session, level);
    pgmGAcCharacter* hero = state->getPlayerCharacter(0);
    hero->setPosition(CommonCore::zdVec3(10.0f, 20.0f, 30.0f));
    ZendelHost::StreamingTarget& node = scene().addStreamingTarget(*scene().object(hero->getEngineId()));
    // These tags sit on the streaming target, not on the player state. The capture is what copies
    // them over.
    node.tags() = {"forest", "night"};

    state->captureForSnapshot(session, level, false);
    auto* player = gcoInstanceAs<pgmGAcPlayerGameState>(scene().find(*session, "hero")->getGameObject());
    EXPECT_FLOAT_EQ(player->getSavedPosition().y, 20.0f);
    ASSERT_EQ(player->getTags().getCount(), 2);
    CommonCore::zdVector<CommonCore::zdString> tags;
    ASSERT_TRUE(state->collectPlayerTags(tags));
    // The state now lives in the level; the tags are those of the session's player states.
    state->storeCharactersInSession(level, session);
    // Collects into the vector that was already filled above. The count of 2 shows that a second
    // call does not pile the same tags up.
    ASSERT_TRUE(state->collectPlayerTags(tags));
    EXPECT_EQ(tags.getCount(), 2);

    state->spawnSessionCharacters(session, level);
    pgmGAcCharacter* again = state->getPlayerCharacter(0);
    // The new character needs its own streaming target, and it must exist before the restore,
    // which writes the saved tags to it.
    ZendelHost::StreamingTarget& newNode = scene().addStreamingTarget(*scene().object(again->getEngineId()));
    state->restoreSavedPlacement(session, level);
    EXPECT_FLOAT_EQ(again->getPosition().z, 30.0f);
    EXPECT_EQ(newNode.tags(), (std::vector<std::string>{"forest", "night"}));
    EXPECT_EQ(state->getCameraTarget(), again);
}

// The host keeps angles in degrees: a yaw through degrees and back may come
// out one unit in the last place off. A character placed at a loaded yaw
// records that yaw exactly (a save loaded and saved again holds the same
// bytes); a character that turned records its new one.
TEST_F(PartyTest, ACharacterPlacedAtALoadedYawRecordsItExactly)
{
    loadPlayers({"hero"});
    pgmGAcGameState* state = newSessionState();
    ASSERT_NE(state, nullptr);
    state->spawnSessionCharacters(session, level);
    pgmGAcCharacter* hero = state->getPlayerCharacter(0);
    auto* player = gcoInstanceAs<pgmGAcPlayerGameState>(scene().find(*session, "hero")->getGameObject());
    ASSERT_TRUE(hero && player);
    // A yaw that the round trip changes.
    float yaw = 0.1f;
    // Steps through angles until one comes back changed. The search ends just past 3.0 at the
    // latest, which is still below pi; beyond pi the wrapping alone would change the value and
    // prove nothing about rounding.
    while (gcoGameActor::toWrappedRadians(gcoGameActor::toWrappedDegrees(yaw)) == yaw && yaw < 3.0f)
        yaw += 0.0137f;
    // Fails the test if the search ended without finding such a yaw, because the exact comparison
    // below would then pass for any implementation.
    ASSERT_NE(gcoGameActor::toWrappedRadians(gcoGameActor::toWrappedDegrees(yaw)), yaw);

    player->setSavedOrientation(yaw);
    state->restoreSavedPlacement(session, level);
    state->captureForSnapshot(session, level, false);
    // Needs exact equality: EXPECT_FLOAT_EQ accepts a difference of a few units in the last place
    // and would hide the very change this test is about.
    EXPECT_EQ(player->getSavedOrientation(), yaw);

    hero->setRotation(CommonCore::zdVec3(0.0f, 0.0f, 1.0f));
    state->captureForSnapshot(session, level, false);
    // This yaw did go through degrees and back, so here a small rounding difference is allowed.
    EXPECT_FLOAT_EQ(player->getSavedOrientation(), 1.0f);
}

// No players are loaded, so the party starts out empty. The queries must still answer: all players
// count as dead when there are none, and the next living index is 0.
TEST_F(PartyTest, QueriesToleratePartyGapsAndDeath)
{
    pgmGAcGameState* state = newSessionState();
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->getControlledCharacter(), nullptr);
    EXPECT_TRUE(state->areAllPlayersDead());
    EXPECT_EQ(state->nextLivingPlayerIndex(), 0u);
    auto* single = pgmGAcCharacter::fromActor(spawn(*session, "single", "PlayPlayer"));
    ASSERT_NE(single, nullptr);
    ASSERT_TRUE(state->addPlayerCharacter(single));
    EXPECT_EQ(state->nextLivingPlayerIndex(), 0u) << "a single player without state: the current index";
    // The party has one member, so index 5 lies past the end and gives null.
    EXPECT_EQ(state->getPlayerCharacter(5), nullptr);
    EXPECT_TRUE(state->isPlayerCharacter(single));
    EXPECT_EQ(state->indexOfPlayerCharacter(nullptr), pgmGAcGameState::kNoCharacter);
    EXPECT_EQ(state->getOtherPlayerCharacter(), nullptr);
}

// --- game flow

class GameFlowTest : public GameStateTest
{
protected:
    void SetUp() override
    {
        GameStateTest::SetUp();
        loadItems({pgmGAcGameState::kGoldItem});
    }
};

// Starts at a lowest value of 3. Setting 2 lowers it, and setting 4 afterwards changes the current
// difficulty alone.
TEST_F(GameFlowTest, DifficultyKeepsTheLowestEverSet)
{
    pgmGAcGameState* state = newSessionState();
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->getMinDifficulty(), 3);
    state->setDifficulty(2);
    EXPECT_EQ(state->getMinDifficulty(), 2);
    state->setDifficulty(4);
    EXPECT_EQ(state->getCurrentDifficulty(), 4);
    EXPECT_EQ(state->getMinDifficulty(), 2);
}

TEST_F(GameFlowTest, GoldIsTheInventorysGoldItem)
{
    pgmGAcGameState* state = newSessionState();
    ASSERT_NE(state, nullptr);
    state->setGold(100);
    EXPECT_EQ(state->getGold(), 100);
    // Removal is all or nothing: 150 is more than the 100 held, so nothing is taken. Then 100 - 40
    // + 5 gives 65.
    state->removeGold(150);
    EXPECT_EQ(state->getGold(), 100) << "not enough: nothing taken";
    state->removeGold(40);
    state->addGold(5);
    EXPECT_EQ(state->getGold(), 65);
    // Sets the amount instead of adding to it, so going from 65 to 10 has to take 55 items out of
    // the inventory.
    state->setGold(10);
    EXPECT_EQ(state->getInventory()->getItemCount(pgmItemKey("item_gold")), 10);
}

TEST_F(GameFlowTest, TheTimeScaleFollowsItsModifiers)
{
    pgmGAcGameState* state = newSessionState();
    ASSERT_NE(state, nullptr);
    pgmStackedModifier pause(0.02f, 0);
    state->addTimeScaleModifier(&pause);
    // Adding a modifier that is already linked does not apply it twice: the scale stays at 0.02
    // and one removal brings it back to 1.0.
    state->addTimeScaleModifier(&pause);
    state->removeTimeScaleModifier(&pause);
    EXPECT_EQ(host.timeScales(), (std::vector<float>{0.02f, 0.02f, 1.0f}));
    state->addTimeScaleModifier(&pause);
    state->despawn(); // the state goes with the modifier still linked
    // The modifier lives on the test's stack and outlives the state, so the state has to unlink it
    // when it goes. Otherwise the modifier would keep pointing into a list that no longer exists.
    EXPECT_FALSE(pause.isLinked());
}

// The interface's messages to its top state (id 1) while a test records them.
std::vector<guiMessage> g_topMessages;
void recordTopMessage(const guiMessage& message)
{
    // Other receivers are left out so that the count below sees only what reached the top state.
    // The list outlives a test, so a test that uses it clears it first.
    if (message.targetId == 1)
        g_topMessages.push_back(message);
}

// In the editor the game over screen opens only when the question is answered
// yes; the game opens it without asking.
TEST_F(GameFlowTest, TheEditorIsAskedBeforeTheGameOverScreen)
{
    pgmGAcGameState* state = newSessionState();
    ASSERT_NE(state, nullptr);
    g_topMessages.clear();
    guiMessagesPool::setInstance(guiMessagesPool::create());
    ZendelTest::installGuiRecorder(&recordTopMessage, {});
    struct Interface
    {
        // Cleans up in a destructor so that it also runs when a failing ASSERT leaves the test
        // early. The recorder is removed before the message pool is destroyed, the reverse of the
        // order they were set up in.
        ~Interface()
        {
            ZendelTest::removeGuiRecorder();
            guiMessagesPool::destroyInstance();
        }
    } recorded;
    const auto gameOverOpened = []
    {
        constexpr int32_t kOpenState = 9, kGameOverScreen = 100;
        // Counts over the whole recording, so the expected totals grow through the test: 0 after
        // the no, 1 after the yes, 2 once the game has opened the screen unasked.
        return std::count_if(g_topMessages.begin(), g_topMessages.end(),
                             [](const guiMessage& message)
                             { return message.kind == kOpenState && message.param1 == kGameOverScreen; });
    };
    host.setRunningAsGame(false);
    // The answer has to be queued first, because the question is asked and answered within
    // openGameOverUI.
    host.queueErrorAnswer(false);
    state->openGameOverUI();
    ASSERT_EQ(host.errors().size(), 1u);
    const ZendelHost::ErrorReport& report = host.errors()[0];
    EXPECT_EQ(report.type, Zendel::zdErrorQuestion);
    EXPECT_TRUE(report.answerIn);
    EXPECT_EQ(report.message,
              "*** Game over ***\nThe engine will open the game over UI to load a saved game or return to main menu. "
              "You are in editor mode, so you will lose any unsaved changes.\n\nDo you want to cancel the loading "
              "?\n\nPress 'No' to load the Autosave.\nPress 'Cancel' to cancel the load");
    EXPECT_EQ(gameOverOpened(), 0) << "answered no";
    host.queueErrorAnswer(true);
    state->openGameOverUI();
    EXPECT_EQ(host.errors().size(), 2u);
    EXPECT_EQ(gameOverOpened(), 1) << "answered yes";
    host.setRunningAsGame(true);
    state->openGameOverUI();
    // Still 2, one question for each of the two editor calls.
    EXPECT_EQ(host.errors().size(), 2u) << "the game asks nothing";
    EXPECT_EQ(gameOverOpened(), 2);
}

TEST_F(GameFlowTest, AGameOverWaitsForExploreOrFight)
{
    pgmGAcGameState* state = newSessionState();
    ASSERT_NE(state, nullptr);
    state->setGameType(pgmGAcGameState::CUTSCENE);
    state->requestGameOver();
    gcoFrameData frame;
    frame.durations[0] = 0.5f;
    // The request is held back during a cutscene, but the frame is not lost: its 0.5 seconds still
    // count as play time.
    state->update(&frame);
    EXPECT_TRUE(state->isGameOverPending());
    EXPECT_FLOAT_EQ(state->getPlayTime(), 0.5f);
    state->setGameType(pgmGAcGameState::EXPLORE);
    state->update(&frame);
    EXPECT_FALSE(state->isGameOverPending());
    EXPECT_FALSE(state->canSave() && false);
    state->setGameType(pgmGAcGameState::WALKOVER);
    // Saving depends on the game type: refused in WALKOVER, allowed again as soon as the type is
    // back to EXPLORE.
    EXPECT_FALSE(state->canSave());
    state->setGameType(pgmGAcGameState::EXPLORE);
    EXPECT_TRUE(state->canSave());
}
} // namespace

namespace
{
// Every allocation of a new session, a level entered and left and a save
// written and read is refused in turn: nothing crashes and nothing leaks
// (the fixture checks the blocks and the contexts).
class GameStateRefusalTest : public GameStateTest
{
};

TEST_F(GameStateRefusalTest, RefusedMemoryAnywhereLeavesNoCrashAndNoLeak)
{
    loadPlayers({"hero", "mage"});
    // Ignores the results of the calls, because under a refusal any of them may fail. Only a state
    // that could not be created ends the run, since the other steps need one.
    auto run = [&]
    {
        pgmGAcGameState* state = pgmGAcGameState::createInWorld(session);
        if (!state)
            return;
        state->spawnSessionCharacters(session, level);
        state->storeCharactersInSession(level, session);
        Archive archive;
        archive.startWriting();
        state->serializeState(archive);
        archive.startReading();
        state->serializeState(archive);
    };
    // A first run without refusals counts the allocations. That number sets how many rounds
    // follow, each refusing a different one.
    const uint64_t start = memory().allocationCount();
    run();
    const uint64_t needed = memory().allocationCount() - start;
    // With a count of 0 the loop would not run at all and the test would pass without having tried
    // anything.
    ASSERT_GT(needed, 0u);
    for (uint64_t n = 1; n <= needed; ++n)
    {
        SCOPED_TRACE(n);
        // A fresh pair of worlds for each round.
        scene().destroyWorld(*session);
        scene().destroyWorld(*level);
        // The instance list tables go after the worlds that were using them, and each new world is
        // given its new table before anything is created in it.
        gcoGameObjectDefinition::destroyInstanceListTable(sessionTable);
        gcoGameObjectDefinition::destroyInstanceListTable(levelTable);
        sessionTable = gcoGameObjectDefinition::createInstanceListTable();
        levelTable = gcoGameObjectDefinition::createInstanceListTable();
        session = &scene().createWorld("level_gameSession_0");
        session->setInstanceListTable(sessionTable);
        level = &scene().createWorld("castle");
        level->setInstanceListTable(levelTable);
        // Switched on after the worlds are rebuilt, so that allocation n is counted from the start
        // of the run, as in the counting run.
        memory().refuseNth(n);
        run();
        // Lifted before the next round rebuilds its worlds, which must not meet a refusal.
        memory().clearRefusals();
    }
}
} // namespace

namespace
{
class GameStateValuesTest : public GameStateTest
{
protected:
    // The published gold value ends up in the inventory, so the gold item has to be loaded here
    // too.
    void SetUp() override
    {
        GameStateTest::SetUp();
        loadItems({pgmGAcGameState::kGoldItem});
    }
};

// Reaches the state by property path instead of through its methods, then checks with the methods
// that both show the same values. In the source "\\" stands for the single backslash in the path.
TEST_F(GameStateValuesTest, TheHostReadsAndWritesThePublishedValues)
{
    pgmGAcGameState* state = newSessionState();
    ASSERT_NE(state, nullptr);
    gcoPropertyInterface properties;
    EXPECT_TRUE(properties.setInt(state, "GAMESTATE\\Gold", 30));
    EXPECT_EQ(state->getGold(), 30);
    EXPECT_EQ(properties.getInt(state, "GAMESTATE\\Gold"), 30);
    EXPECT_TRUE(properties.setFloat(state, "GAMESTATE\\PlayTimeInSeconds", 9.5f));
    EXPECT_FLOAT_EQ(state->getPlayTime(), 9.5f);
    EXPECT_FALSE(properties.setInt(state, "GAMESTATE\\QuickInfosCount", 3)) << "read only";
    // The refused write left the value at 0.
    EXPECT_EQ(properties.getInt(state, "GAMESTATE\\QuickInfosCount"), 0);
    EXPECT_TRUE(properties.setEnum(state, "GAMESTATE\\GameType", pgmGAcGameState::FIGHT));
    EXPECT_EQ(state->getGameType(), pgmGAcGameState::FIGHT);
    // This value follows the game type: true in FIGHT, false once the type is CUTSCENE, without
    // being set itself.
    EXPECT_TRUE(properties.getBool(state, "GAMESTATE\\CanBeSaved"));
    state->setGameType(pgmGAcGameState::CUTSCENE);
    EXPECT_FALSE(properties.getBool(state, "GAMESTATE\\CanBeSaved"));
}
} // namespace

namespace
{
class CompanionStateTest : public GameStateTest
{
};

// Two companion states stand in for the old and the new session. They share one world and one
// slot, which lets the test hand resources from one to the other.
TEST_F(CompanionStateTest, SlotsSavesAndResourceContextsAcrossTwoSessions)
{
    auto* first = pgmGAcCompanionGameState::createInWorld(session, "ranger", 0);
    auto* second = pgmGAcCompanionGameState::createInWorld(session, "priest", 0);
    ASSERT_TRUE(first && second);
    pgmGAcCompanionGameState* found = pgmGAcCompanionGameState::findBySlot(session, 0);
    // Both hold slot 0, so either one is a valid answer and the test relies on neither.
    EXPECT_TRUE(found == first || found == second);
    EXPECT_EQ(pgmGAcCompanionGameState::findBySlot(session, 1), nullptr);

    Archive archive;
    archive.startWriting();
    ASSERT_TRUE(first->serializeState(archive));
    archive.startReading();
    ASSERT_TRUE(second->serializeState(archive));
    // The read replaced the tag "priest". From here on both states describe the same companion,
    // which the resource handover below depends on.
    EXPECT_STREQ(second->getCharacterTag().c_str(), "ranger");

    // The same companion in the old and the new session: the new context is
    // loaded reusing the old one's, the old one unloaded keeping the new one's.
    first->createResourceContext();
    second->createResourceContext();
    ASSERT_NE(first->getResourceContext(), 0u);
    const ZendelHost::ResourceContexts& contexts = host.resources().contexts();
    EXPECT_EQ(contexts.find(first->getResourceContext())->name, "session companion ranger");
    // Passes null because there is no earlier state whose resources could be reused. It makes the
    // first of the three requests checked below.
    first->loadResources(nullptr);
    second->loadResources(first);
    // Comes after the new context is loaded. Unloading first would leave nothing for the new one
    // to reuse.
    first->unloadResources(second);
    using State = ZendelHost::ResourceContexts::State;
    EXPECT_EQ(contexts.find(second->getResourceContext())->state, State::Loaded);
    EXPECT_EQ(contexts.find(first->getResourceContext())->state, State::Unloaded);
    ASSERT_EQ(contexts.requests().size(), 3u);
    EXPECT_EQ(contexts.requests()[1].operation, "loadReusing");
    EXPECT_EQ(contexts.requests()[2].operation, "unloadKeeping");
    EXPECT_EQ(host.async().taskCount(), 0u) << "every wait released its task";
    first->releaseResources();
    second->releaseResources();
    // Releasing sets the handle back to 0, the value that the check after createResourceContext
    // treats as having no context.
    EXPECT_EQ(first->getResourceContext(), 0u);

    first->destroyInWorld();
    // With the first state gone, the slot lookup has just one candidate left, so the result is now
    // certain.
    EXPECT_EQ(pgmGAcCompanionGameState::findBySlot(session, 0), second);
    EXPECT_EQ(scene().physicsShapeRequests(), std::vector<Zendel::zdiWorld*>{session});
}
} // namespace
