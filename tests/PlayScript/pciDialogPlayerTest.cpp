// Dialogues played from the dialogue library: the walk through a dialogue's
// tree (conditions, propositions, choices, links, keys, line durations, the
// Once records, the editor's full walk and step back) and the dialogue player
// (its states, lines, choices, skips, voices, events, the ambient
// interruptions and the requests deferred to its end).
#include "PlayScript/ScriptWorldFixture.h"

#include "hostLibrarySource.h"

#include "Common/CommonCore/zdFileName.h"
#include "Game/GameCore/gcoFrameData.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameCore/gcoPropertyInterface.h"
#include "Play/PlayCinematic/pciDialogAction.h"
#include "Play/PlayCinematic/pciGacDialogPlayer.h"
#include "Play/PlayLibrary/Actions/pliActionInfo.h"
#include "Play/PlayLibrary/Actions/pliActionLibrary.h"
#include "Play/PlayCore/pcoSessionLoadLevelRequest.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/World/pgmGAcSpawnCharacter.h"
#include "Play/PlayGame/Actions/pgmGCoCharacterActionController.h"
#include "Play/PlayGame/Characters/pgmGCoGraphicController.h"
#include "Play/PlayGame/Quests/pgmGCoObjectsStateController.h"
#include "Play/PlayLibrary/Commands/pliComAction_LaunchDialog.h"
#include "Play/PlayLibrary/Commands/pliComAction_LaunchSequence2d.h"
#include "Play/PlayLibrary/Commands/pliComAction_SetSkipAllowed.h"
#include "Play/PlayLibrary/Commands/pliCommandActionLibItemDefinition.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition_DialogChildNodeIsAccessible.h"
#include "Play/PlayLibrary/Commands/pliCommandContext.h"
#include "Play/PlayLibrary/Conditions/pliConditionContext.h"
#include "Play/PlayLibrary/Dialogs/pliDialogLibrary.h"
#include "Play/PlayLibrary/Dialogs/pliDialogNodeText.h"
#include "Play/PlayMain/pmaSessionManager.h"

#include <cmath>
#include <iterator>
#include <string>
#include <vector>

using namespace ZendelGame;

namespace
{
// Guard's dialogues. Talk: a closed line, a greeting with two choices (the
// second changes the level), a last line; Props: a run of propositions;
// Links: a link into another branch and one that leads nowhere; Once: a line
// offered once; Ambient: an ambient chat of the guard.
const char* const kDialogs = R"({
  "library": "library_dialog.zli",
  "pliDialogLibrary": { "characters": { "Guard": { "dialogs": {
    "Talk": {
      "description": { "speakers": [
        { "instance": "guard_1", "tag": "Guard", "talk": "talk_a", "listen": "listen_a", "idle": "idle_a" },
        { "instance": "hero", "tag": "Hero", "listen": "listen_h" } ] },
      "childNodes": [
        { "$type": "pliDialogNodeText", "text": "#G_SHUT", "text_sample": "", "speaker": "Guard",
          "conditions": [ { "$type": "pliCommandCondition_Never" } ] },
        { "$type": "pliDialogNodeText", "text": "#G_HELLO", "text_sample": "", "speaker": "guard",
          "childNodes": [
            { "$type": "pliDialogNodeChoice", "text": "#H_YES", "text_sample": "", "speaker": "Hero",
              "childNodes": [ { "$type": "pliDialogNodeText", "text": "#G_GOOD", "text_sample": "", "speaker": "Guard" } ] },
            { "$type": "pliDialogNodeChoice", "text": "#H_NO", "text_sample": "", "speaker": "Hero",
              "actions": [ { "$type": "pliComAction_ChangeLevel", "levelName": "town", "playerStart": "gate" } ],
              "childNodes": [ { "$type": "pliDialogNodeText", "text": "#G_BAD", "text_sample": "", "speaker": "Guard",
                "talk": "talk_line" } ] }
          ] },
        { "$type": "pliDialogNodeText", "text": "#G_LAST", "text_sample": "", "speaker": "Guard" }
      ] },
    "Props": {
      "childNodes": [
        { "$type": "pliDialogNodeText", "text": "#A", "text_sample": "", "speaker": "Guard",
          "childNodes": [
            { "$type": "pliDialogNodeProposition", "text": "#P1", "text_sample": "", "speaker": "Guard",
              "childNodes": [ { "$type": "pliDialogNodeText", "text": "#P1C", "text_sample": "", "speaker": "Guard" } ] },
            { "$type": "pliDialogNodeProposition", "text": "#P2", "text_sample": "", "speaker": "Guard",
              "childNodes": [ { "$type": "pliDialogNodeText", "text": "#P2C", "text_sample": "", "speaker": "Guard" } ] }
          ] } ] },
    "Links": {
      "childNodes": [
        { "$type": "pliDialogNodeText", "text": "#L0", "text_sample": "", "speaker": "Guard",
          "childNodes": [ { "$type": "pliDialogNodeLink", "link": "x/2" }, { "$type": "pliDialogNodeLink", "link": "1/2/1" } ] },
        { "$type": "pliDialogNodeText", "text": "#L1", "text_sample": "", "speaker": "Guard",
          "childNodes": [ { "$type": "pliDialogNodeText", "text": "#L1A", "text_sample": "", "speaker": "Guard" } ] }
      ] },
    "Once": {
      "childNodes": [
        { "$type": "pliDialogNodeText", "text": "#O1", "text_sample": "", "speaker": "Guard",
          "conditions": [ { "$type": "pliCommandCondition_Once" } ] },
        { "$type": "pliDialogNodeText", "text": "#O2", "text_sample": "", "speaker": "Guard" }
      ] },
    "Ambient": {
      "description": { "dialogType": "TRADE", "speakers": [ { "instance": "guard_1", "tag": "Guard" } ] },
      "childNodes": [ { "$type": "pliDialogNodeText", "text": "#AMB0", "text_sample": "", "speaker": "Guard",
        "childNodes": [ { "$type": "pliDialogNodeText", "text": "#AMB", "text_sample": "", "speaker": "Guard" } ] } ] },
    "Staged": {
      "description": { "stageFile": "stages/camp.pgz" },
      "childNodes": [ { "$type": "pliDialogNodeText", "text": "#S", "text_sample": "", "speaker": "Guard" } ] },
    "Lips": {
      "description": { "speakers": [
        { "instance": "guard_1", "tag": "Guard", "lipSynch": "" },
        { "instance": "hero", "tag": "Hero", "lipSynch": "False" } ] },
      "childNodes": [ { "$type": "pliDialogNodeText", "text": "#LIP_0", "text_sample": "", "speaker": "Guard",
        "childNodes": [ { "$type": "pliDialogNodeText", "text": "#LIP_1", "text_sample": "", "speaker": "Guard",
        "childNodes": [ { "$type": "pliDialogNodeText", "text": "#LIP_2", "text_sample": "", "speaker": "Hero",
        "childNodes": [ { "$type": "pliDialogNodeText", "text": "#LIP_3", "text_sample": "", "speaker": "Hero",
          "lipSynch": "True",
        "childNodes": [ { "$type": "pliDialogNodeText", "text": "#LIP_4", "text_sample": "", "speaker": "Guard",
          "lipSynch": "true",
        "childNodes": [ { "$type": "pliDialogNodeText", "text": "#LIP_5", "text_sample": "", "speaker": "Guard",
        "childNodes": [ { "$type": "pliDialogNodeText", "text": "#LIP_6", "text_sample": "", "speaker": "Guard",
        "childNodes": [ { "$type": "pliDialogNodeText", "text": "#LIP_7", "text_sample": "", "speaker": "Guard"
        } ] } ] } ] } ] } ] } ] } ] } ] },
    "Follow": {
      "description": { "dialogType": "AMBIENT" },
      "childNodes": [ { "$type": "pliDialogNodeText", "text": "#F", "text_sample": "", "speaker": "Guard" } ] }
  } },
  "Mira": { "dialogs": {
    "Talk": {
      "description": { "dialogType": "AMBIENT", "speakers": [ { "instance": "guard_1", "tag": "Guard" } ] },
      "childNodes": [ { "$type": "pliDialogNodeText", "text": "#M", "text_sample": "", "speaker": "Guard" } ] } } }
  } }
})";

// Adds two libraries to the script level: the dialogues compiled from kDialogs and the actions
// their speakers name. Tests either drive a walker by hand through start and advance, or start a
// player and call update, where startSentence and endSentence stand in for the sentence keys that
// would otherwise time a line.
class DialogPlayerTest : public ZendelTest::ScriptWorldTest
{
protected:
    void SetUp() override
    {
        ScriptWorldTest::SetUp();
        std::vector<uint8_t> file;
        ZendelHost::LibrarySource source;
        // The dialogues go from JSON text to a library image without m_builder, so they do not
        // depend on the builder that loadLibrary empties further down.
        ASSERT_TRUE(source.compile(kDialogs, "dialogs.json", file)) << source.error();
        ASSERT_TRUE(m_manager->loadLibraryImage(file.data(), uint32_t(file.size())));
        // The speakers' actions, found by name.
        const char* const ids[] = {"talk_a", "listen_a", "idle_a", "listen_h", "talk_line"};
        // The five names match the talk, listen and idle entries of kDialogs. The hero is given a
        // listen action alone, which a later test relies on.
        const uint32_t count = uint32_t(std::size(ids));
        auto* actions = m_builder.createArray<pliActionInfo>(count);
        for (uint32_t i = 0; i < count; ++i)
            actions[i].id_action.setName(m_builder.text(ids[i]));
        auto* library = m_builder.create<pliActionLibrary>();
        library->actions.getArray().set(actions, count);
        ASSERT_TRUE(library->actions.rebuild());
        ASSERT_TRUE(loadLibrary(library, "library_play_action.zli"));
        // Every update with this frame moves a dialogue on by half a second. The update counts in
        // the tests follow from it: four updates are 2.0 s and five are 2.5 s.
        frame.durations[0] = 0.5f;
    }
    // The session manager goes first, before the level its requests were made from. The call is
    // made for every test, also for those that never created a manager.
    void TearDown() override
    {
        pmaSessionManager::destroyInstance();
        ScriptWorldTest::TearDown();
    }

    // The player is spawned but has no dialogue yet, so its walker can be started directly without
    // going through the player's own states.
    pciGacDialogPlayer* makePlayer(const std::string& name = "dialogue")
    {
        auto* player = pciGacDialogPlayer::fromObject(spawn(name, "DialogPlayer"));
        EXPECT_NE(player, nullptr);
        return player;
    }
    // Starts one of Guard's dialogues; the character and dialogue in the options are overwritten,
    // so dialogues of Mira need their own parameters. The counter keeps object names apart when a
    // test starts the same dialogue twice, as in dialogue_Talk1 and dialogue_Talk2. The player is
    // still in its starting state on return and enters the first line at its first update.
    pciGacDialogPlayer* startPlayer(const char* dialog, const pciDialogLaunchParams& options = {})
    {
        pciGacDialogPlayer* player = makePlayer(std::string("dialogue_") + dialog + std::to_string(++m_made));
        pciDialogLaunchParams params = options;
        params.characterName = "Guard";
        params.dialogName = dialog;
        EXPECT_TRUE(player && player->startDialog(params)) << dialog;
        return player;
    }
    // Spawns a character under the instance name that a dialogue's speaker list refers to, and
    // enables it.
    pgmGAcCharacter* speaker(const std::string& name)
    {
        pgmGAcCharacter* character = spawnCharacter(name);
        character->setEnabled(true);
        return character;
    }
    // Gives every line of the dialogue a text of that many characters.
    void setTexts(const std::vector<std::string>& keys, size_t length)
    {
        // Keys left out of the list have no text, which makes their lines silent. Tests use that
        // on purpose, for instance to let the greeting wait for a choice.
        for (const std::string& key : keys)
            host.localization().setText(key, std::string(length, 'a'));
    }
    // Returns the dialogue codes posted since the last call, in order, and then empties the host's
    // whole event list, including events it filtered out. Two calls in one test therefore see
    // separate stretches of the dialogue.
    std::vector<int32_t> dialogEvents()
    {
        std::vector<int32_t> codes;
        for (const gcoGameEvent& event : host.postedEvents())
        {
            if (event.kind == gcoGameEventKind::GAMEPLAY && event.code >= 17 && event.code <= 20)
                codes.push_back(event.code);
        }
        host.clearPostedEvents();
        return codes;
    }
    static std::string key(const pciDialogNodeWalker& walker) { return walker.getKeyText(); }
    // Gives an empty string when the walk stands on a node without text of its own, such as a link
    // that has not been entered.
    static std::string line(const pciDialogNodeWalker& walker)
    {
        const pliDialogNodeText* text = walker.getCurrentTextNode();
        return text ? text->text.get() : "";
    }

    gcoFrameData frame;
    // Counts the players made by startPlayer and serves as the suffix of their names.
    int32_t m_made = 0;
};

// Keys spell the way from the root by child index: Guard_Talk_1_1_0 is the first child of the
// second choice under the second top node. The test walks Talk by choices, Props by propositions,
// and then Talk again in full.
TEST_F(DialogPlayerTest, TheWalkerTakesTheFirstOpenNodeTheChosenChoiceAndTheNextProposition)
{
    pciGacDialogPlayer* player = makePlayer();
    pciDialogNodeWalker& walker = player->getNodeWalker();
    // An empty character, an empty dialogue and an unknown dialogue are refused. So is "guard" in
    // lower case, which shows that the character name is matched with its letter case.
    for (auto [character, dialog] : {std::pair{"", "Talk"}, {"Guard", ""}, {"Guard", "Nope"}, {"guard", "Talk"}})
        EXPECT_FALSE(walker.start(player, character, dialog)) << character << "/" << dialog;
    EXPECT_FALSE(walker.hasDialog());

    ASSERT_TRUE(walker.start(player, "Guard", "Talk"));
    EXPECT_EQ(walker.getCurrentNode(), walker.getDialog()) << "the root until the first advance";
    EXPECT_EQ(key(walker), "Guard_Talk");
    ASSERT_TRUE(walker.advance(world));
    EXPECT_EQ(key(walker), "Guard_Talk_1") << "the closed first line is passed over";
    EXPECT_TRUE(walker.isWaitingForChoice());
    CommonCore::zdString childKey;
    walker.getChildKey(childKey, 1);
    EXPECT_STREQ(childKey.c_str(), "Guard_Talk_1_1");
    // The string still holds the key from the call above, so this also shows that an index past
    // the last child empties it.
    walker.getChildKey(childKey, 7);
    EXPECT_TRUE(childKey.isEmpty());
    // A refused index leaves the walk waiting, so a valid choice can still follow.
    EXPECT_EQ(walker.selectChoice(5), nullptr);
    ASSERT_NE(walker.selectChoice(1), nullptr);
    EXPECT_FALSE(walker.isWaitingForChoice());
    ASSERT_TRUE(walker.advance(world));
    EXPECT_EQ(key(walker), "Guard_Talk_1_1_0") << "into the chosen choice's first child";
    // Siblings are alternatives, not a sequence: Guard_Talk_2 is open, yet the walk does not fall
    // back to it after the branch under Guard_Talk_1 has ended.
    EXPECT_FALSE(walker.advance(world)) << "a leaf ends the dialogue";

    // A proposition goes on to its next sibling; the last one into its children.
    ASSERT_TRUE(walker.start(player, "Guard", "Props"));
    // The walk enters #A, then its first proposition #P1. As #P2 follows, the walk goes there next
    // and never enters #P1C; #P2 is the last proposition, so its child #P2C comes after it.
    std::vector<std::string> keys;
    while (walker.advance(world))
        keys.push_back(key(walker));
    EXPECT_EQ(keys,
              (std::vector<std::string>{"Guard_Props_0", "Guard_Props_0_0", "Guard_Props_0_1", "Guard_Props_0_1_0"}));

    // Played in full (the editor), every node comes in depth-first order,
    // closed ones too, and no choice is awaited.
    ASSERT_TRUE(walker.start(player, "Guard", "Talk"));
    // Set after start and before the first advance, so that the closed first line is already part
    // of the walk.
    walker.setPlayFullDialog(true);
    keys.clear();
    while (walker.advance(world))
    {
        EXPECT_FALSE(walker.isWaitingForChoice());
        keys.push_back(key(walker));
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"Guard_Talk_0", "Guard_Talk_1", "Guard_Talk_1_0", "Guard_Talk_1_0_0",
                                              "Guard_Talk_1_1", "Guard_Talk_1_1_0", "Guard_Talk_2"}));
}

// Two links hang under the first line. The path 1/2/1 ends at Guard_Links_1_0: after the leading
// 1, each number is one above the child index, so 2 means index 1 and 1 means index 0.
TEST_F(DialogPlayerTest, LinksLeadToTheirTargetAndBrokenOnesAreNotTaken)
{
    pciGacDialogPlayer* player = makePlayer();
    pciDialogNodeWalker& walker = player->getNodeWalker();
    ASSERT_TRUE(walker.start(player, "Guard", "Links"));
    ASSERT_TRUE(walker.advance(world));
    ASSERT_TRUE(walker.advance(world));
    EXPECT_EQ(key(walker), "Guard_Links_0_1") << "x/2 does not resolve; 1/2/1 does";
    EXPECT_EQ(walker.getCurrentTextNode(), nullptr) << "still the link itself";
    // Passing true looks through the link to its target without moving the walk; the key still
    // names the link at this point.
    EXPECT_EQ(pliDialogNodeText::fromNode(walker.getCurrentNode(true))->text.get(), std::string("#L1A"));
    // Entering the node is what moves the walk, so key and line now belong to the target.
    walker.enterNode();
    EXPECT_EQ(key(walker), "Guard_Links_1_0");
    EXPECT_EQ(line(walker), "#L1A");

    // Paths out of the tree stop at the deepest node reached.
    pciDialogNodeWalker::Path path;
    // Index 1 leads to #L1 and 0 to #L1A, which has no children, so 9 cannot be followed. nodeAt
    // then answers with #L1A, while isPathValid rejects the whole path; a caller that needs an
    // exact hit must ask the second.
    for (int32_t index : {1, 0, 9})
        path.pushBack(index);
    EXPECT_EQ(walker.nodeAt(path), walker.getCurrentNode());
    EXPECT_FALSE(walker.isPathValid(world, path));
}

// Measures one node under changing texts and voices. The walk stays on that node throughout,
// because sentenceDuration works from the node it is given and the host's current data.
TEST_F(DialogPlayerTest, ALineLastsItsVoiceOrItsTextAndASilentLineLastsNothing)
{
    pciGacDialogPlayer* player = makePlayer();
    pciDialogNodeWalker& walker = player->getNodeWalker();
    ASSERT_TRUE(walker.start(player, "Guard", "Props"));
    ASSERT_TRUE(walker.advance(world));
    const pliDialogNode* node = walker.getCurrentNode();
    struct Case
    {
        int32_t characters; // -1: no text for the key
        double voice;
        float expected;
    };
    // The text rows fit 0.052 s a character with a floor of one second: 40 characters give 2.08,
    // while 19 would give 0.988 and count as 1. A voice of 3.2 s replaces the text time and adds
    // half a second, giving 3.7. Without a text the result is -1 even though a voice exists.
    const Case cases[] = {{19, 0.0, 1.0f}, {40, 0.0, 2.08f}, {40, 3.2, 3.7f}, {40, 0.002, 2.08f}, {-1, 3.2, -1.0f}};
    for (const Case& each : cases)
    {
        SCOPED_TRACE(std::to_string(each.characters) + " characters, voice " + std::to_string(each.voice));
        // Drops the text of the row before; otherwise the last row, which sets none, would still
        // find 40 characters.
        host.localization().clear();
        if (each.characters >= 0)
            host.localization().setText("#A", std::string(size_t(each.characters), 'x'));
        // The bank name comes from the character and the dialogue in lower case, and the event is
        // the text key without its leading #.
        host.sound().setLength("bk_voices_guard_props.pgz", "A", each.voice); // 0: too short to time the line
        EXPECT_NEAR(walker.sentenceDuration(node), each.expected, 1e-4f);
    }
}

// The records are kept in the GameState's object states under a level name reserved for dialogues,
// with the node's key as the object name. They therefore outlast the walk and are found again when
// the dialogue is started anew.
TEST_F(DialogPlayerTest, OnceLinesAreRecordedUnderTheDialogueLevelAndOfferedOnce)
{
    pciGacDialogPlayer* player = makePlayer();
    pciDialogNodeWalker& walker = player->getNodeWalker();
    CommonCore::zdFileName dialogues;
    dialogues.set(pciDialogNodeWalker::kDialogLevelName);
    pgmGCoObjectsStateController* states = gameState->getObjectsStateController();

    ASSERT_TRUE(walker.start(player, "Guard", "Once"));
    ASSERT_TRUE(walker.advance(world));
    EXPECT_EQ(key(walker), "Guard_Once_0");
    // Recording is a separate call: entering the line does not by itself use up its Once
    // condition.
    EXPECT_TRUE(walker.recordLevelState(world, 1));
    EXPECT_EQ(states->getObjectState(dialogues, "Guard_Once_0"), 1);
    ASSERT_TRUE(walker.start(player, "Guard", "Once"));
    ASSERT_TRUE(walker.advance(world));
    EXPECT_EQ(key(walker), "Guard_Once_1") << "played once already";
    // The call succeeds although it writes nothing for this node, so its result does not tell
    // whether a record was made; the state has to be read for that.
    EXPECT_TRUE(walker.recordLevelState(world, 1));
    EXPECT_EQ(states->getObjectState(dialogues, "Guard_Once_1"), 0) << "no Once condition: nothing recorded";

    // The condition that asks whether a node has an open child reads the key.
    ASSERT_TRUE(walker.start(player, "Guard", "Talk"));
    auto* accessible = static_cast<pliCommandCondition_DialogChildNodeIsAccessible*>(
        gliLibInstanciableElt::create(pliCommandCondition_DialogChildNodeIsAccessible::getStaticMetadata()));
    ASSERT_NE(accessible, nullptr);
    // Guard_Talk counts as open although its first child is closed, because a later one will do.
    // Guard_Talk_2 and Guard_Talk_1_0_0 are leaves. Index 9 does not exist, so the lookup stays at
    // the root, whose children are open.
    const std::pair<const char*, bool> cases[] = {{"Guard_Talk", true},
                                                  {"Guard_Talk_1", true},
                                                  {"Guard_Talk_2", false},
                                                  {"Guard_Talk_1_0_0", false},
                                                  {"Guard_Talk_9", true} /* out of range: the root's children */};
    for (auto [nodeKey, expected] : cases)
    {
        pliConditionContext context(world, player, nullptr);
        // The node's key reaches the condition as a string parameter of the context, not as a
        // field of the condition.
        context.addStringParam(nodeKey);
        EXPECT_EQ(pliCommandCondition::check(accessible, context, nullptr), expected) << nodeKey;
    }
    // The test created this element itself and so has to destroy it.
    gliLibInstanciableElt::destroy(accessible);
}

TEST_F(DialogPlayerTest, TheEditorStepsBackOverTheLinesEntered)
{
    // Switched before the first advance, so that the whole walk takes place in the editor's mode.
    host.setRunningAsGame(false);
    pciGacDialogPlayer* player = makePlayer();
    pciDialogNodeWalker& walker = player->getNodeWalker();
    ASSERT_TRUE(walker.start(player, "Guard", "Props"));
    ASSERT_TRUE(walker.advance(world));
    ASSERT_TRUE(walker.advance(world));
    ASSERT_TRUE(walker.advance(world));
    EXPECT_EQ(key(walker), "Guard_Props_0_1");
    // The walk went from #A to #P1 to #P2. Going back sets a jump to #P1 and leaves the move
    // itself to the next advance.
    ASSERT_TRUE(walker.goBack());
    ASSERT_TRUE(walker.advance(world)) << "the jump is taken at the next advance";
    EXPECT_EQ(key(walker), "Guard_Props_0_0");
    // The history is dropped but the names are kept, so the dialogue can still be identified after
    // the reset.
    walker.reset();
    EXPECT_FALSE(walker.goBack()) << "no history after a reset";
    EXPECT_STREQ(walker.getDialogName(), "Props") << "the names survive";
}

// Follows one dialogue from start to end: greeting, voice, choice, timed line, ending. The level
// change in the chosen branch is held by the player and reaches the session's level stack after
// the ending state has passed.
TEST_F(DialogPlayerTest, ADialoguePlaysItsLinesWaitsForTheChoiceAndEndsWithItsDeferredLevel)
{
    // The player's deferred level request ends up on this manager's stack, so it must exist before
    // the dialogue runs. TearDown destroys it.
    pmaSessionManager::setInstance(pmaSessionManager::create());
    pmaSessionManager* sessions = pmaSessionManager::getInstance();
    ASSERT_NE(sessions, nullptr);
    pgmGAcCharacter* guard = speaker("guard_1");
    speaker("hero");
    // The greeting has no text (a silent line); the others last 2.08 s.
    setTexts({"#H_YES", "#H_NO", "#G_GOOD", "#G_BAD", "#G_LAST"}, 40);
    host.sound().setLength("bk_voices_guard_talk.pgz", "G_HELLO", 1.5);

    // An unknown dialogue leaves the player finished at once, so code that waits for the end of a
    // dialogue is not kept waiting.
    pciGacDialogPlayer* refused = makePlayer("refused");
    pciDialogLaunchParams params;
    params.characterName = "Guard";
    params.dialogName = "Nope";
    EXPECT_FALSE(refused->startDialog(params));
    EXPECT_TRUE(refused->isFinished());

    pciGacDialogPlayer* player = startPlayer("Talk");
    // Starting and entering the first line are two steps; nothing is shown before the first
    // update.
    EXPECT_EQ(player->getState(), pciGacDialogPlayer::kStarting);
    EXPECT_TRUE(player->isPlaying());
    player->update(&frame);
    EXPECT_EQ(player->getState(), pciGacDialogPlayer::kPlaying);
    EXPECT_EQ(line(player->getNodeWalker()), "#G_HELLO");
    EXPECT_LT(player->getNodeWalker().getSentenceDuration(), 0.0f) << "silent, whatever its voice";
    EXPECT_TRUE(player->areChoicesShown());

    // Six updates are three seconds, longer than any timed line here lasts, so it is the open
    // choice that holds the dialogue.
    for (int32_t i = 0; i < 6; ++i)
        player->update(&frame);
    EXPECT_EQ(line(player->getNodeWalker()), "#G_HELLO") << "the line waits for the choice";

    // The line's sentence key starts it: the voice plays on the guard.
    player->startSentence();
    // The greeting names its speaker as "guard" while the speaker list has the tag "Guard"; the
    // voice still lands on the guard's actor, so tags are matched without letter case.
    ASSERT_EQ(host.sound().sounds().size(), 1u);
    EXPECT_EQ(host.sound().sounds()[0].bank, "bk_voices_guard_talk.pgz");
    EXPECT_EQ(host.sound().sounds()[0].event, "G_HELLO");
    EXPECT_EQ(host.sound().sounds()[0].emitter, guard->getHandle());
    EXPECT_NE(player->getVoice().soundHandle, 0u);

    // The choice's commands run at once; the level change waits for the end.
    EXPECT_TRUE(player->selectChoice(1));
    // The command names the level "town"; the player keeps it with the extension added. The
    // session's stack stays empty for now, which is what makes the change deferred.
    EXPECT_STREQ(player->getPendingLevel(), "town.zle");
    EXPECT_EQ(sessions->getLevelStack().top(), nullptr);
    player->endSentence();
    EXPECT_EQ(player->getVoice().soundHandle, 0u) << "the voice stops with the sentence";
    // Covers the greeting from its start to its end. The helper empties the list, so the check
    // near the end of the test sees the later events alone.
    EXPECT_EQ(dialogEvents(), (std::vector<int32_t>{19, 17, 18}));
    // The choice is recorded and the walk goes into its first child.
    player->update(&frame);
    EXPECT_EQ(line(player->getNodeWalker()), "#G_BAD");

    // A timed line runs its timer from its sentence's start.
    player->startSentence();
    // Four updates bring the timer to 2.0 s, just short of the 2.08 s that 40 characters last. The
    // fifth brings it to 2.5 s, and as #G_BAD is a leaf the dialogue begins to end.
    for (int32_t i = 0; i < 4; ++i)
        player->update(&frame);
    EXPECT_EQ(player->getState(), pciGacDialogPlayer::kPlaying) << "2.0 s of 2.08";
    player->update(&frame);
    EXPECT_EQ(player->getState(), pciGacDialogPlayer::kEnding) << "the last line is over";
    // The ending state does not yet release the level; it takes one more update to finish and push
    // the request.
    EXPECT_EQ(sessions->getLevelStack().top(), nullptr);
    player->update(&frame);
    EXPECT_TRUE(player->isFinished());
    EXPECT_EQ(dialogEvents(), (std::vector<int32_t>{17, 20}));
    ASSERT_NE(sessions->getLevelStack().top(), nullptr);
    // The stack hands out the base type. The cast relies on the load-level request being the one
    // kind this dialogue pushes.
    auto* request = static_cast<pcoSessionLoadLevelRequest*>(sessions->getLevelStack().top());
    EXPECT_STREQ(static_cast<const char*>(request->levelName), "town.zle");
    EXPECT_STREQ(request->startPoint.c_str(), "gate");
}

// Runs the lines of Lips in order, one per row. Each pass starts the sentence, gives the host a
// frame to learn of the sound, checks the mouth, then ends the sentence and waits for the fade.
// The rows depend on one another, since a pass leaves the player on the next line.
TEST_F(DialogPlayerTest, AVoiceMovesItsSpeakersMouthWhenItsLineOrSpeakerAsksOnceTheHostKnowsTheSound)
{
    pgmGAcCharacter* guard = speaker("guard_1");
    pgmGAcCharacter* hero = speaker("hero");
    for (pgmGAcCharacter* actor : {guard, hero})
    {
        // The graphic controller supplies the model whose mouth moves, and the action controller
        // holds the flag that says whether other animation may use the mouth.
        addComponents(actor, {"PlayGraphicController", "CharacterActionController"});
        ASSERT_NE(scene().createModelInstance(actor->getHandle(), "characters/guard.mdl", "guard"), 0u);
        ASSERT_NE(actor->getGraphicController()->getSceneModel(), 0u);
    }
    // #LIP_0 gets no text on purpose: it passes on the first update and leaves #LIP_1 current.
    // #LIP_6 has a text but no entry in the voice bank, which gives a line that is shown but not
    // heard.
    setTexts({"#LIP_1", "#LIP_2", "#LIP_3", "#LIP_4", "#LIP_5", "#LIP_6", "#LIP_7"}, 40);
    const std::string bank = "bk_voices_guard_lips.pgz";
    for (const char* event : {"LIP_1", "LIP_2", "LIP_3", "LIP_4", "LIP_7"})
        host.sound().setLength(bank, event, 1.5);
    host.sound().setLooping(bank, "LIP_5", true);
    // Finds the lip sync animations of one voice on an actor by clip name. An animation that is
    // fading out is still listed, so callers must look at fadingOut as well.
    const auto lipSyncOf = [this](const pgmGAcCharacter* actor, const std::string& event)
    {
        std::vector<ZendelHost::AnimationService::Playing> found;
        for (const auto& playing : host.animation().playing(actor->getEngineId()))
            if (playing.clip == "lipsync " + event)
                found.push_back(playing);
        return found;
    };

    pciGacDialogPlayer* player = startPlayer("Lips");
    player->update(&frame); // the first line passes at once without a cutscene
    struct Case
    {
        const char* line;
        pgmGAcCharacter* speaker;
        bool voice;  // the voice plays
        bool wanted; // lip sync is asked for at the sentence's start
        bool synced; // the model's mouth follows the voice a frame later
    };
    // The line's own setting comes before the speaker's, and an empty one counts as "True". The
    // comparison is exact, so the "true" of #LIP_4 does not ask for lip sync.
    const Case cases[] = {
        {"#LIP_1", guard, true, true, true},    // neither the line nor the speaker says: "True"
        {"#LIP_2", hero, true, false, false},   // the speaker's "False"
        {"#LIP_3", hero, true, true, true},     // the line's own "True" first
        {"#LIP_4", guard, true, false, false},  // only "True" as written
        {"#LIP_5", guard, true, false, false},  // a looping voice
        {"#LIP_6", guard, false, false, false}, // not in the bank: no voice
        {"#LIP_7", guard, true, true, false},   // no model any more: given up, the voice plays on
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.line);
        ASSERT_EQ(line(player->getNodeWalker()), c.line);
        // Skips the # of the text key, which leaves the voice event's name.
        const std::string event = c.line + 1;
        // The model is removed before the sentence starts, so lip sync is still asked for but has
        // nothing to run on when its turn comes.
        if (std::string(c.line) == "#LIP_7")
            scene().destroyModelInstance(guard->getGraphicController()->getSceneModel());
        // A reference, so the checks below see the voice change with each call; a copy would keep
        // the state from before the sentence.
        const pciDialogVoice& voice = player->getVoice();
        player->startSentence();
        EXPECT_EQ(voice.soundHandle != 0, c.voice);
        EXPECT_EQ(voice.lipSyncWanted, c.wanted);
        EXPECT_FALSE(voice.lipSyncStarted) << "the host knows a sound from its second frame";
        // Asking for lip sync takes the mouth from the speaker's other animation at once, a frame
        // before the lip sync itself starts.
        EXPECT_EQ(pgmGetCharacterActionController(c.speaker)->isMouthAllowed(), !c.wanted);

        // The host's clock is separate from the frame passed to update and has to be moved on by
        // hand.
        host.advanceTime(0.1);
        player->update(&frame);
        EXPECT_EQ(voice.lipSyncStarted, c.synced);
        // In the row for #LIP_7 the wish was true and is now false: it is withdrawn when the start
        // fails, so it is not tried again each frame, and the mouth is given back while the voice
        // goes on.
        EXPECT_EQ(voice.lipSyncWanted, c.synced);
        EXPECT_EQ(voice.soundHandle != 0, c.voice);
        EXPECT_EQ(pgmGetCharacterActionController(c.speaker)->isMouthAllowed(), !c.synced);
        const auto synced = lipSyncOf(c.speaker, event);
        ASSERT_EQ(synced.size(), c.synced ? 1u : 0u);
        if (c.synced)
        {
            EXPECT_EQ(uint32_t(synced[0].handle), voice.lipSyncHandle);
            EXPECT_FALSE(synced[0].fadingOut);
            EXPECT_EQ(synced[0].layer, ZendelHost::AnimationService::kLipSyncLayer);
            using Part = Zendel::zdiAnimationBodyPart;
            // The lip sync claims the mouth and leaves the legs alone, so the body can go on with
            // its own animation.
            EXPECT_EQ(synced[0].priorities[Part::MOUTH], Zendel::zdiAnimationPriority::HIGH);
            EXPECT_EQ(synced[0].priorities[Part::LEGS], Zendel::zdiAnimationPriority::NONE);
        }

        // The sentence's end stops the voice and fades the mouth out.
        player->endSentence();
        EXPECT_EQ(voice.soundHandle, 0u);
        EXPECT_EQ(voice.lipSyncHandle, 0u);
        EXPECT_TRUE(pgmGetCharacterActionController(c.speaker)->isMouthAllowed());
        // The list may be empty here, for rows that never had lip sync; the loop then checks
        // nothing.
        for (const auto& playing : lipSyncOf(c.speaker, event))
            EXPECT_TRUE(playing.fadingOut);
        // The fade takes 0.1 s, so 0.2 s is enough to finish it. The animation service removes the
        // finished clip in its own update.
        host.advanceTime(0.2);
        host.animation().update();
        EXPECT_TRUE(lipSyncOf(c.speaker, event).empty()) << "faded out over 0.1 s";
        // The sentence has ended, so this update moves on to the line of the next row.
        player->update(&frame);
    }
}

// A skip does not move the walk by itself. It pushes the sentence timer beyond the line's
// duration, and the dialogue moves on when it is next updated.
TEST_F(DialogPlayerTest, SkippingALineEndsItsTimerUnlessTheGameLocksIt)
{
    // Without a cutscene the first line is over at once: the second is timed.
    setTexts({"#A", "#P1", "#P2"}, 40);
    pciGacDialogPlayer* player = startPlayer("Props");
    player->update(&frame);
    ASSERT_EQ(line(player->getNodeWalker()), "#P1");
    // Read once, as all three rows work on the same line; no update runs inside the loop.
    const float duration = player->getNodeWalker().getSentenceDuration();
    struct Case
    {
        bool game;
        bool locked;
        bool skipped;
    };
    // The lock counts in the game alone: the third row is locked as well, but in the editor the
    // skip goes through.
    for (const Case& each : {Case{true, false, true}, Case{true, true, false}, Case{false, true, true}})
    {
        SCOPED_TRACE(std::string(each.game ? "game" : "editor") + (each.locked ? ", locked" : ""));
        host.setRunningAsGame(each.game);
        player->setSkipLocked(each.locked);
        // Starts the timer again for each row. Without this the second row would still see the
        // timer that the first skip left beyond the duration.
        player->startSentence();
        player->skipSentence();
        EXPECT_EQ(player->getSentenceTimer() > duration, each.skipped);
    }
}

TEST_F(DialogPlayerTest, OnlyAmbientDialoguesRunBesideOthers)
{
    struct Case
    {
        const char* running;
        int32_t newType;
        bool coexists;
    };
    // Mind the names: the dialogue called Ambient has the type TRADE, and the one called Follow
    // has the type AMBIENT. The first accepts each of the three new types, while Talk and Follow
    // accept type 2 but not type 0.
    const Case cases[] = {{"Talk", 0, false},  {"Talk", 1, false},   {"Talk", 2, true},    {"Follow", 0, false},
                          {"Follow", 2, true}, {"Ambient", 0, true}, {"Ambient", 1, true}, {"Ambient", 2, true}};
    for (const Case& each : cases)
    {
        pciGacDialogPlayer* player = startPlayer(each.running);
        EXPECT_EQ(player->canCoexistWith(each.newType), each.coexists) << each.running << " " << each.newType;
    }

    // A new dialogue sharing a speaker with an ambient one ends it.
    pciGacDialogPlayer* ambient = startPlayer("Ambient");
    // No character is spawned in this test, so the speakers are compared by the instance names in
    // the dialogue's description. Those names are matched with their letter case.
    ambient->update(&frame);
    EXPECT_TRUE(ambient->hasSpeakerInstance("guard_1"));
    EXPECT_FALSE(ambient->hasSpeakerInstance("GUARD_1"));
    // Talk also lists guard_1, so starting it puts the ambient dialogue into its ending state at
    // once, without an update of that player.
    startPlayer("Talk");
    EXPECT_EQ(ambient->getState(), pciGacDialogPlayer::kEnding);
}

// Two reasons to end early are tried: the distance between the party and the speaker, and the
// speaker's death. Both are noticed during update.
TEST_F(DialogPlayerTest, AnAmbientDialogueEndsWhenThePartyWalksAwayOrItsSpeakerDies)
{
    pgmGAcCharacter* guard = speaker("guard_1");
    addComponents(guard, {"CharacterState"});
    pgmGAcCharacter* hero = speaker("hero");
    addComponents(hero, {"CharacterState"});
    // Makes the hero a party member, since it is the party's distance that counts and not that of
    // any character nearby.
    ASSERT_TRUE(gameState->addPlayerCharacter(hero));
    // At 200 characters a line lasts far longer than the few updates used here, so an ending
    // cannot come from the timer.
    setTexts({"#AMB0", "#AMB"}, 200); // long lines
    guard->setPosition(CommonCore::zdVec3(0.0f, 0.0f, 0.0f));

    struct Case
    {
        float maxDistance;
        float heroAt;
        bool ends;
    };
    // The guard stands at the origin, so the hero's x is the distance: 400 is within the limit of
    // 500 and 600 is beyond it. A limit of -1 switches the check off, and even 6000 does not end
    // the dialogue.
    for (const Case& each : {Case{500.0f, 400.0f, false}, Case{500.0f, 600.0f, true}, Case{-1.0f, 6000.0f, false}})
    {
        SCOPED_TRACE(std::to_string(each.maxDistance) + " at " + std::to_string(each.heroAt));
        hero->setPosition(CommonCore::zdVec3(each.heroAt, 0.0f, 0.0f));
        pciDialogLaunchParams options;
        options.maxDistance = each.maxDistance;
        pciGacDialogPlayer* player = startPlayer("Ambient", options);
        player->update(&frame);
        player->startSentence();
        player->update(&frame);
        // Compares with >= because a dialogue that has ended may already be past the ending state.
        EXPECT_EQ(player->getState() >= pciGacDialogPlayer::kEnding, each.ends);
        // Finishes the player of this row so that it does not run on beside the next one.
        player->endDialog();
        player->update(&frame);
    }

    // Back within reach, so that the death below is the one thing that can end the dialogue.
    hero->setPosition(CommonCore::zdVec3(100.0f, 0.0f, 0.0f));
    pciGacDialogPlayer* player = startPlayer("Ambient");
    player->update(&frame);
    player->startSentence();
    player->update(&frame);
    EXPECT_EQ(player->getState(), pciGacDialogPlayer::kPlaying);
    // God mode is turned off first, so that setting the life to 0 can kill the guard.
    guard->getCharacterState()->setGodModeAllowed(false);
    guard->getCharacterState()->setLife(0.0f);
    player->update(&frame);
    EXPECT_EQ(player->getState(), pciGacDialogPlayer::kEnding);
}

// The player keeps one held resource. Setting another releases the earlier one at once, and the
// end of the dialogue releases the last, so neither is left with the host.
TEST_F(DialogPlayerTest, ACheckpointAndAHeldResourceWaitForTheEnd)
{
    pciGacDialogPlayer* player = startPlayer("Props");
    player->requestCheckpointSave();
    uint32_t first = 0;
    uint32_t second = 0;
    host.resources().startStreamingScheduler(&first, 0, "court");
    host.resources().startStreamingScheduler(&second, 0, "keep");
    player->setHeldResource(first);
    player->setHeldResource(second);
    EXPECT_EQ(player->getHeldResource(), second);
    ASSERT_EQ(host.resources().schedulers().size(), 2u);
    EXPECT_TRUE(host.resources().schedulers()[0].released) << "replaced";
    // Ending takes two steps: endDialog asks for it, and the next update finishes the player and
    // settles what was deferred.
    player->endDialog();
    player->update(&frame);
    EXPECT_TRUE(player->isFinished());
    EXPECT_FALSE(player->isCheckpointSavePending());
    EXPECT_EQ(player->getHeldResource(), 0u);
    EXPECT_TRUE(host.resources().schedulers()[1].released) << "released at the end";
    EXPECT_TRUE(host.resources().badSchedulerReleases().empty());
}

// Commands find their dialogue through the subject they run on. The rows try one command after
// another against players in different states and against a plain actor, and the expected lock
// carries over from row to row.
TEST_F(DialogPlayerTest, DialogueCommandsSteerThePlayerThatRunsThem)
{
    std::vector<gliLibInstanciableElt*> made;
    // Makes a command from its tag and remembers it, so that all of them can be destroyed at the
    // end of the test.
    const auto make = [&made](const char* tag)
    {
        gliLibInstanciableElt* element = gliLibInstanciableElt::create(pliCommandActionLibItem::findMetadataByTag(tag));
        made.push_back(element);
        return static_cast<pliCommandActionLibItem*>(element);
    };
    // Goes through the command's definition record, as commands have no execute method of their
    // own here. A missing record or a record without a function counts as a failed run.
    const auto run = [this](const pliCommandActionLibItem* command, gcoGameLevelObject* subject)
    {
        const pliCommandActionLibItemDefinition* record = pliCommandActionLibItem::getDefinition(command);
        return record && record->execute && record->execute(command, pliCommandContext(world, subject, nullptr));
    };
    auto* allow = static_cast<pliComAction_SetSkipAllowed*>(make("SetSkipAllowed"));
    auto* forbid = static_cast<pliComAction_SetSkipAllowed*>(make("SetSkipAllowed"));
    // The value says whether skipping is allowed, so false sets the lock and true lifts it.
    forbid->value = false;
    allow->value = true;
    auto* sequence = static_cast<pliComAction_LaunchSequence2d*>(make("LaunchSequence2d"));
    auto* named = static_cast<pliComAction_LaunchSequence2d*>(make("LaunchSequence2d"));
    named->sequenceId.assign("map_intro");
    auto* launch = static_cast<pliComAction_LaunchDialog*>(make("LaunchDialog"));
    launch->charName.assign("Guard");
    launch->dialogName.assign("Once");
    launch->isLeftOnFight = true;
    launch->maxDistance = 300.0f;

    // Four players in different states: not started, running, running as an ambient dialogue, and
    // finished. Two of the rows below show that neither the first nor the last accepts a skip
    // command.
    pciGacDialogPlayer* idle = makePlayer("idle");
    pciGacDialogPlayer* staged = startPlayer("Talk");
    pciGacDialogPlayer* ambient = startPlayer("Ambient");
    pciGacDialogPlayer* finished = startPlayer("Props");
    finished->endDialog();
    finished->update(&frame);
    gcoGameActor* rock = spawnCharacter("rock");
    // Freed beforehand so that the launch command has something to undo; the check after the rows
    // would otherwise hold without it.
    gameState->setCameraFreed(true);
    host.clearPostedEvents();
    struct Row
    {
        const char* what;
        const pliCommandActionLibItem* command;
        gcoGameLevelObject* subject;
        bool result;
        bool lockedAfter; // the staged player's skip lock
    };
    // The order matters. The first row locks the staged player and the second locks the ambient
    // one, which leaves the staged one locked; the third unlocks the staged player alone. From
    // there on the failed commands must leave it unlocked.
    const Row rows[] = {
        {"forbid, staged", forbid, staged, true, true},
        {"forbid, ambient: every running dialogue locks", forbid, ambient, true, true},
        {"allow, staged", allow, staged, true, false},
        {"forbid, outside a dialogue", forbid, rock, false, false},
        {"forbid, no subject", forbid, nullptr, false, false},
        {"forbid, a dialogue not started", forbid, idle, false, false},
        {"forbid, a finished dialogue", forbid, finished, false, false},
        {"sequence without id", sequence, staged, false, false},
        {"sequence outside a dialogue", named, rock, false, false},
        {"sequence", named, staged, true, false},
        {"launch in a dialogue", launch, staged, true, false},
    };
    for (const Row& row : rows)
    {
        EXPECT_EQ(run(row.command, row.subject), row.result) << row.what;
        // Checked after every row, also for commands aimed at something else, to catch a change
        // that reaches the wrong player.
        EXPECT_EQ(staged->isSkipLocked(), row.lockedAfter) << row.what;
    }
    EXPECT_TRUE(ambient->isSkipLocked()) << "an ambient dialogue is locked as well";
    EXPECT_TRUE(run(allow, ambient));
    EXPECT_FALSE(ambient->isSkipLocked());
    // The command without an id and the one outside a dialogue must post nothing, so a single
    // event remains from the three sequence rows.
    ASSERT_EQ(host.postedEvents().size(), 1u) << "one sequence shown";
    EXPECT_EQ(host.postedEvents()[0].code, gcoGameplayEventCode::SEQUENCE_2D_START);
    // The event carries the sequence id as an address in its first parameter.
    EXPECT_STREQ(reinterpret_cast<const char*>(host.postedEvents()[0].param0), "map_intro");
    // The launch did not start a second player: the staged one keeps the name and character for
    // when its own dialogue is over.
    EXPECT_STREQ(staged->getPendingDialogName(), "Once") << "chained after the running dialogue";
    EXPECT_STREQ(staged->getPendingDialogCharacter(), "Guard");
    EXPECT_FALSE(gameState->isCameraFreed()) << "the camera snaps back between the two dialogues";

    // A new line lifts the lock.
    run(forbid, staged);
    // The staged player has not been updated before, so this is where it enters its first line.
    staged->update(&frame);
    EXPECT_FALSE(staged->isSkipLocked());
    for (gliLibInstanciableElt* element : made)
        gliLibInstanciableElt::destroy(element);
}

// The player makes an action for each speaker that has an actor, and the action picks its
// animation from the current line: talk for the one who speaks, listen for the others, idle while
// a choice is open.
TEST_F(DialogPlayerTest, EachSpeakerTalksListensOrWaitsThroughItsDialogueAction)
{
    pgmGAcCharacter* guard = speaker("guard_1");
    addComponents(guard, {"CharacterState"});
    pgmGAcCharacter* hero = speaker("hero");
    // The greeting has no text and so waits silently for the choice, while the answer is long
    // enough to stay current during the checks.
    setTexts({"#G_BAD"}, 40);
    pciGacDialogPlayer* player = startPlayer("Talk");
    player->update(&frame); // the greeting waits for the choice
    ASSERT_EQ(player->getActions().getCount(), 2) << "one per speaker actor, made with the choices";
    // Searches anew each time, because the list changes when a speaker is destroyed or the
    // dialogue ends.
    const auto actionOf = [player](gcoGameActor* actor) -> pciDialogAction*
    {
        for (pciDialogAction* action : player->getActions())
            if (action->owner == actor)
                return action;
        return nullptr;
    };
    // Updates the action before reading it, as neither speaker has an action controller here that
    // would do so. An empty string means the action runs but has nothing to play; a missing action
    // gives a text of its own.
    const auto playing = [&](gcoGameActor* actor) -> std::string
    {
        pciDialogAction* action = actionOf(actor);
        if (!action)
            return "(no action)";
        action->update(pgmActionUpdateContext{&frame, actor});
        return action->getActionData() ? action->getActionData()->getId() : "";
    };
    EXPECT_EQ(actionOf(guard)->getPriority(), 2);
    EXPECT_EQ(actionOf(guard)->getMode(), pciDialogAction::kIdle);
    EXPECT_EQ(playing(guard), "idle_a");
    EXPECT_EQ(playing(hero), "") << "the hero has no idle action";

    player->selectChoice(1);
    player->update(&frame);
    ASSERT_EQ(line(player->getNodeWalker()), "#G_BAD");
    // The line's talk_line takes precedence over talk_a from the speaker list.
    EXPECT_EQ(playing(guard), "talk_line") << "the line's own talk action";
    EXPECT_EQ(actionOf(guard)->getMode(), pciDialogAction::kTalk);
    EXPECT_EQ(playing(hero), "listen_h");
    EXPECT_EQ(actionOf(hero)->getMode(), pciDialogAction::kListen);

    // A dead speaker does nothing; a speaker that goes takes its action along.
    guard->getCharacterState()->setGodModeAllowed(false);
    guard->getCharacterState()->setLife(0.0f);
    EXPECT_EQ(playing(guard), "");
    EXPECT_EQ(actionOf(guard)->getMode(), pciDialogAction::kNone);
    // The hero's action leaves the list together with the hero, so the player does not keep an
    // action with a dead owner.
    scene().destroyObject(hero->getEngineId());
    EXPECT_EQ(player->getActions().getCount(), 1);

    player->endDialog();
    player->update(&frame);
    EXPECT_TRUE(player->getActions().isEmpty()) << "released at the end";

    // Ambient dialogues yield to any gameplay action.
    guard->getCharacterState()->setLife(10.0f);
    pciGacDialogPlayer* ambient = startPlayer("Ambient");
    // An action made by hand, without an owner: the priority depends on the dialogue player alone,
    // 1 for this one against 2 for Talk.
    pciDialogAction action;
    action.setDialogPlayer(ambient);
    EXPECT_EQ(action.getPriority(), 1);
}

// Reads and writes the player through named properties, as an editing tool would, and switches the
// host between game and editor during one dialogue to show which values depend on that.
TEST_F(DialogPlayerTest, TheEditorReadsTheLineAndSwitchesTheWholeWalk)
{
    // A stage the world does not hold: refused, still starting.
    pciGacDialogPlayer* staged = makePlayer("staged");
    pciDialogLaunchParams params;
    params.characterName = "Guard";
    params.dialogName = "Staged";
    // Unlike an unknown name, which leaves the player finished, a missing stage leaves it
    // starting. Callers therefore have to look at the result and not at the state alone.
    EXPECT_FALSE(staged->startDialog(params));
    EXPECT_EQ(staged->getState(), pciGacDialogPlayer::kStarting);

    host.sound().setLength("bk_voices_guard_talk.pgz", "G_HELLO", 1.5);
    pciGacDialogPlayer* player = startPlayer("Talk");
    player->update(&frame);
    gcoPropertyInterface properties;
    gcoGameObject* object = player;
    char text[64];
    // The value is written into the caller's buffer, whose size is passed along.
    ASSERT_TRUE(properties.getText(text, sizeof(text), object, "DIALOGPLAYER\\CurLocKey"));
    EXPECT_STREQ(text, "#G_HELLO");
    EXPECT_EQ(properties.getFloat(object, "DIALOGPLAYER\\VoiceDuration"), -1.0f) << "the game has no voice lengths";
    host.setRunningAsGame(false);
    EXPECT_EQ(properties.getFloat(object, "DIALOGPLAYER\\VoiceDuration"), 1.5f);
    EXPECT_TRUE(properties.setBool(object, "DIALOGPLAYER\\ActiveEdition", true));
    EXPECT_TRUE(player->isActiveEdition());
    EXPECT_TRUE(properties.setBool(object, "DIALOGPLAYER\\DebugPlayFullDialog", true));
    EXPECT_TRUE(properties.getBool(object, "DIALOGPLAYER\\DebugPlayFullDialog"));
    // The greeting was waiting for a choice until the property was set, so the switch takes effect
    // on the current line and not just at the next one.
    EXPECT_FALSE(player->getNodeWalker().isWaitingForChoice()) << "the whole walk offers no choice";
}

// Party members are placed in rows before the speaker and turned towards it. The expected places
// are worked out from the guard's own axis, so the test does not depend on which way a rotation of
// zero faces.
TEST_F(DialogPlayerTest, ATalkDialogueGathersThePartyInFrontOfItsSpeaker)
{
    pgmGAcCharacter* guard = speaker("guard_1");
    pgmGAcCharacter* hero = speaker("hero");
    pgmGAcCharacter* mira = speaker("mira");
    pgmGAcCharacter* wolf = speaker("wolf");
    ASSERT_TRUE(gameState->addPlayerCharacter(hero));
    ASSERT_TRUE(gameState->addPlayerCharacter(mira));
    ASSERT_TRUE(gameState->addCompanion(wolf));
    guard->setPosition(CommonCore::zdVec3(1000.0f, 0.0f, 0.0f));
    guard->setRotation(CommonCore::zdVec3(0.0f, 0.0f, 0.0f));
    const CommonCore::zdVec3 axis = guard->getAxisX();
    // Level with the ground and at right angles to the view: for an axis of (1, 0, 0) the cross
    // product with the upward axis is (0, -1, 0).
    const CommonCore::zdVec3 side = axis.cross(CommonCore::zdVec3(0.0f, 0.0f, 1.0f));
    ASSERT_NEAR(axis.x * axis.x + axis.y * axis.y, 1.0f, 1e-4f) << "the guard faces along the ground";

    pciGacDialogPlayer* player = startPlayer("Talk");
    player->update(&frame);
    // {actor, rows in front, steps along the side}
    struct Case
    {
        pgmGAcCharacter* actor;
        float front;
        float along;
    };
    // The two player characters share the row at 200, one step of 100 to either side of the
    // guard's axis. The companion stands in a row behind them at 300.
    for (const Case& each : {Case{hero, 200.0f, -100.0f}, Case{mira, 200.0f, 100.0f}, Case{wolf, 300.0f, 100.0f}})
    {
        SCOPED_TRACE(each.actor->getName());
        // Height is left out of the comparison below; x and y alone are checked.
        const CommonCore::zdVec3 expected = guard->getPosition() + axis * each.front + side * each.along;
        EXPECT_NEAR(each.actor->getPosition().x, expected.x, 1e-3f);
        EXPECT_NEAR(each.actor->getPosition().y, expected.y, 1e-3f);
        const CommonCore::zdVec3 to = guard->getPosition() - each.actor->getPosition();
        // atan2(x, y) measures from the y axis, and taking it from a quarter turn gives the angle
        // from the x axis. A guard in direction (1, 0) gives 0, and one in direction (0, 1) gives
        // a quarter turn.
        EXPECT_NEAR(each.actor->getRotation().z, 1.5707964f - std::atan2(to.x, to.y), 1e-4f) << "facing the guard";
    }
    EXPECT_NEAR(guard->getPosition().x, 1000.0f, 1e-3f) << "the speaker stays";

    // The speakers' nodes follow the launcher's.
    ZendelHost::StreamingTarget& heroNode = scene().addStreamingTarget(*scene().object(hero->getEngineId()));
    ZendelHost::StreamingTarget& guardNode = scene().addStreamingTarget(*scene().object(guard->getEngineId()));
    pciGacDialogPlayer* launched = startPlayer("Talk");
    // Set between the start and the first update, so it is known when the nodes are linked in that
    // update.
    launched->setLauncher(hero);
    launched->update(&frame);
    EXPECT_EQ(guardNode.followed(), &heroNode);
    EXPECT_EQ(heroNode.followed(), nullptr) << "the launcher follows nobody";

    // Another dialogue leaves everyone where they stand.
    const CommonCore::zdVec3 before = hero->getPosition();
    // Props has no description, so it names no speakers to gather round.
    startPlayer("Props")->update(&frame);
    EXPECT_EQ(hero->getPosition(), before);
}

// The editor can see where the walk may go next and move there by text key. A jump to a line takes
// effect at the next advance, in the same way as a step back.
TEST_F(DialogPlayerTest, TheEditorListsTheNextLinesAndJumpsToThem)
{
    pciGacDialogPlayer* player = makePlayer();
    pciDialogNodeWalker& walker = player->getNodeWalker();
    ASSERT_TRUE(walker.start(player, "Guard", "Props"));
    ASSERT_TRUE(walker.advance(world));
    ASSERT_TRUE(walker.advance(world));
    ASSERT_EQ(key(walker), "Guard_Props_0_0");
    int32_t count = 0;
    walker.listNextLines(player, &count, nullptr, nullptr);
    EXPECT_EQ(count, 0) << "only while the editor plays the dialogue";

    player->setActiveEdition(true);
    // Called twice: first with null arrays to learn the count, then with arrays of that size to
    // fill them. The arrays below hold two entries, which the ASSERT guarantees before they are
    // passed.
    walker.listNextLines(player, &count, nullptr, nullptr);
    ASSERT_EQ(count, 2) << "the next proposition and the child";
    const char* keys[2] = {};
    const char16_t* texts[2] = {};
    walker.listNextLines(player, &count, keys, texts);
    // The next proposition comes before the child. Both are reachable from #P1 here, although
    // normal play would take the proposition.
    EXPECT_STREQ(keys[0], "#P2");
    EXPECT_STREQ(keys[1], "#P1C");
    // No text was set for these keys, and the pointer is still not null, so a missing text can be
    // shown without a check.
    EXPECT_NE(texts[0], nullptr);
    // The key is not among the lines listed, so the jump is refused and the walk stays where it
    // is.
    EXPECT_FALSE(walker.jumpToLine(player, "#P3"));
    EXPECT_TRUE(walker.jumpToLine(player, "#P2"));
    ASSERT_TRUE(walker.advance(world));
    EXPECT_EQ(key(walker), "Guard_Props_0_1");
    // Takes an index among the top nodes, not a key: 0 leads back to the first line of the
    // dialogue.
    walker.jumpToTopNode(player, 0);
    ASSERT_TRUE(walker.advance(world));
    EXPECT_EQ(key(walker), "Guard_Props_0");

    // A choice is taken as the player's pick.
    ASSERT_TRUE(walker.start(player, "Guard", "Talk"));
    ASSERT_TRUE(walker.advance(world));
    count = 0;
    walker.listNextLines(player, &count, nullptr, nullptr);
    EXPECT_EQ(count, 2);
    // For a choice the jump counts as picking it, so the next advance goes into its first child
    // instead of stopping at the choice itself.
    EXPECT_TRUE(walker.jumpToLine(player, "#H_NO"));
    EXPECT_EQ(walker.getChosenIndex(), 1);
    ASSERT_TRUE(walker.advance(world));
    EXPECT_EQ(key(walker), "Guard_Talk_1_1_0");
}

// Runs the same dialogue with and without permission to turn the speaker. Mira's Talk is spoken by
// guard_1, so it is the guard who turns, towards the hero as the player character.
TEST_F(DialogPlayerTest, AFollowingTalkTurnsItsSpeakerToThePlayerAndBack)
{
    pgmGAcCharacter* guard = speaker("guard_1");
    addComponents(guard, {"CharacterState", "CharacterActionController"});
    ASSERT_NE(guard->getActionController(), nullptr);
    pgmGAcCharacter* hero = speaker("hero");
    ASSERT_TRUE(gameState->addPlayerCharacter(hero));
    // Reads the current order afresh at each call, because the dialogue replaces it when it starts
    // and again when it ends.
    const auto facing = [&] { return guard->getActionController()->getCurrentOrder().facingTarget; };
    for (bool allowed : {false, true})
    {
        SCOPED_TRACE(allowed ? "allowed" : "not allowed");
        pciGacDialogPlayer* player = makePlayer(std::string("mira_") + (allowed ? "1" : "0"));
        // Filled in by hand, as startPlayer would set the character to Guard.
        pciDialogLaunchParams params;
        params.characterName = "Mira";
        params.dialogName = "Talk";
        params.allowChangeOrientation = allowed;
        ASSERT_TRUE(player->startDialog(params));
        player->update(&frame);
        // The hero is the target when turning is allowed; otherwise the guard is given no actor to
        // face.
        EXPECT_EQ(facing().actor, allowed ? hero : nullptr);
        player->endDialog();
        player->update(&frame);
        // The way back is a direction, not an actor. A speaker that was never turned gets no
        // facing order at all, so a dialogue without permission leaves it untouched.
        EXPECT_EQ(facing().kind, allowed ? pgmDisplacementTargetKind_DIRECTION : pgmDisplacementTargetKind_NONE)
            << "back to where it looked";
    }
}

// The preview needs both the active edition flag and the editor. The flag is set in both rounds,
// and in the game it changes nothing.
TEST_F(DialogPlayerTest, TheEditorsPreviewSwitchesTheSpeakersSpawnsOnThenOff)
{
    pgmGAcCharacter* guard = speaker("guard_1");
    auto* point = gcoInstanceAs<pgmGAcSpawnCharacter>(spawn("guard_spawn", "SpawnCharacter"));
    ASSERT_NE(point, nullptr);
    // Links the guard to its spawn point by name; the player later finds the point through the
    // speaker.
    ASSERT_TRUE(guard->setSpawnName("guard_spawn"));
    ASSERT_EQ(guard->getSpawnCharacter(), point);
    for (bool editor : {false, true})
    {
        SCOPED_TRACE(editor ? "editor" : "game");
        host.setRunningAsGame(!editor);
        pciGacDialogPlayer* player = makePlayer(std::string("preview_") + (editor ? "1" : "0"));
        // Set before the start, so that the flag is already known when the first update brings in
        // the speakers.
        player->setActiveEdition(true);
        pciDialogLaunchParams params;
        params.characterName = "Guard";
        params.dialogName = "Talk";
        ASSERT_TRUE(player->startDialog(params));
        player->update(&frame);
        EXPECT_EQ(point->isSpawnedManual(), editor);
        player->endDialog();
        player->update(&frame);
        // Holds in both rounds: the editor's switch is undone at the end, and in the game it was
        // never made.
        EXPECT_FALSE(point->isSpawnedManual());
    }
}
} // namespace
