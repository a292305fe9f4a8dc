// The editor's dialogue preview through the game interface: finding and
// starting a dialogue player, steering it (modes, lines, jumps), reading its
// state, listing the dialogue library, and the neutral answers for objects
// that are not dialogue players.
#include "PlayScript/ScriptWorldFixture.h"

#include "hostLibrarySource.h"

#include "Game/GameCore/gcoFrameData.h"
#include "Play/PlayCinematic/pciGacDialogPlayer.h"
#include "Play/PlayMain/pmaGameInterface.h"

#include <string>
#include <vector>

using namespace ZendelGame;

namespace
{
// Smith's Talk: a greeting with two choices; its top level also holds a
// link and a bare node (listed as null).
const char* const kPreviewDialogs = R"({
  "library": "library_dialog.zli",
  "pliDialogLibrary": { "characters": {
    "Smith": { "dialogs": {
      "Talk": { "childNodes": [
        { "$type": "pliDialogNodeText", "text": "#S_HELLO", "text_sample": "Hello", "speaker": "Smith",
          "childNodes": [
            { "$type": "pliDialogNodeChoice", "text": "#S_YES", "text_sample": "", "speaker": "Smith" },
            { "$type": "pliDialogNodeChoice", "text": "#S_NO", "text_sample": "", "speaker": "Smith" } ] },
        { "$type": "pliDialogNodeLink", "link": "0/1" },
        { "$type": "pliDialogNode" } ] },
      "Bye": { "childNodes": [ { "$type": "pliDialogNodeText", "text": "#S_BYE", "text_sample": "", "speaker": "Smith" } ] }
    } },
    "Baker": { "dialogs": { "Talk": { "childNodes": [] } } }
  } }
})";

// Overrides nothing, so the calls the tests make on it run pmaGameInterface's own code. The
// fixture holds one by value and shares no state between tests through it.
class DialogPreviewInterface : public pmaGameInterface
{
};

class DialogPreviewTest : public ZendelTest::ScriptWorldTest
{
protected:
    void SetUp() override
    {
        ScriptWorldTest::SetUp();
        std::vector<uint8_t> file;
        ZendelHost::LibrarySource source;
        // The JSON is compiled to a binary image in memory and then loaded like a library file.
        // Both steps are fatal asserts: if either fails, SetUp returns early and the test body
        // does not run on an empty library.
        ASSERT_TRUE(source.compile(kPreviewDialogs, "dialogs.json", file)) << source.error();
        ASSERT_TRUE(m_manager->loadLibraryImage(file.data(), uint32_t(file.size())));
        frame.durations[0] = 0.5f;
    }
    pciGacDialogPlayer* makePlayer(const std::string& name)
    {
        return pciGacDialogPlayer::fromObject(spawn(name, "DialogPlayer"));
    }
    // Turns the filled part of a name array into strings that can be compared. count must not
    // exceed names.size(), as the loop does not check it. A null entry becomes "<null>", because
    // building a std::string from a null pointer is undefined.
    std::vector<std::string> list(uint32_t count, const std::vector<const char*>& names)
    {
        std::vector<std::string> out;
        for (uint32_t i = 0; i < count; ++i)
            out.push_back(names[i] ? names[i] : "<null>");
        return out;
    }

    DialogPreviewInterface gi;
    gcoFrameData frame;
};

TEST_F(DialogPreviewTest, ThePreviewStartsSteersAndReadsADialoguePlayer)
{
    pciGacDialogPlayer* player = makePlayer("preview");
    ASSERT_NE(player, nullptr);
    player->setActiveEdition(true);

    gcoGameObject* found = nullptr;
    gi.getDialogPlayer(&found, player->getHandle());
    EXPECT_EQ(found, player);
    gcoGameActor* other = spawnCharacter("villager");
    // Set to the player again on purpose: the null expected below then proves that the call clears
    // the pointer, where an untouched variable would still hold the player.
    found = player;
    gi.getDialogPlayer(&found, other->getHandle());
    EXPECT_EQ(found, nullptr) << "the engine object holds no dialogue player";

    EXPECT_FALSE(gi.startDialog(player, nullptr, "Talk"));
    EXPECT_FALSE(gi.startDialog(player, "Smith", nullptr));
    ASSERT_TRUE(gi.startDialog(player, "Smith", "Talk"));
    EXPECT_EQ(gi.getDialogState(player), 0) << "starting";
    EXPECT_FALSE(gi.isDialogFinished(player));

    // One update takes the player from the starting state past #S_HELLO to its two choices, so the
    // line and jump checks below need this call first.
    player->update(&frame);
    EXPECT_TRUE(gi.isDialogWaitingForChoice(player));
    int32_t count = 0;
    // The usual two-step query: with null arrays the call gives the count alone, and a second call
    // fills an array of that size.
    gi.getDialogLines(player, &count, nullptr, nullptr);
    ASSERT_EQ(count, 2);
    // Room for exactly the two keys asserted above. The assert has to stay fatal, since a larger
    // count would let the next call write past the array.
    const char* keys[2] = {};
    gi.getDialogLines(player, &count, keys, nullptr);
    EXPECT_STREQ(keys[0], "#S_YES");
    EXPECT_STREQ(keys[1], "#S_NO");
    // The jump goes by text key. #S_NO is the second choice under the greeting, hence index 1 in
    // the walker.
    gi.dialogJumpToLine(player, "#S_NO");
    EXPECT_EQ(player->getNodeWalker().getChosenIndex(), 1);

    // Each mode and the state it leaves; unknown modes change nothing.
    struct
    {
        int32_t mode;
        int32_t state;
    } const modes[] = {{1, 1}, {7, 1}, {-1, 1}, {0, 0}, {2, 2}};
    // The rows build on one another. Mode 1 gives state 1, and 7 and -1 are then expected to leave
    // that 1 standing; moved behind the {0, 0} row they would have to expect 0. Mode 2 must come
    // last, because the next update is expected to finish the dialogue from there.
    for (const auto& step : modes)
    {
        gi.setDialogMode(player, step.mode);
        EXPECT_EQ(gi.getDialogState(player), step.state) << "mode " << step.mode;
    }
    player->update(&frame);
    EXPECT_TRUE(gi.isDialogFinished(player));
    EXPECT_EQ(gi.getDialogState(player), 3);

    // A dialogue the library lacks is still a well-formed request.
    pciGacDialogPlayer* missing = makePlayer("missing");
    EXPECT_TRUE(gi.startDialog(missing, "Smith", "Nope"));
    // Finished at once, without an update in between, unlike the real dialogue above, which needed
    // a frame after mode 2.
    EXPECT_TRUE(gi.isDialogFinished(missing));
    EXPECT_EQ(gi.getDialogState(missing), 3);
    EXPECT_EQ(gi.getDialogState(makePlayer("idle")), 2);
}

TEST_F(DialogPreviewTest, ObjectsThatAreNoDialoguePlayersGetTheNeutralAnswers)
{
    gcoGameActor* character = spawnCharacter("smith");
    // Both ways of not being a dialogue player go through the same checks: a real object of
    // another class, and null.
    for (gcoGameObject* object : {static_cast<gcoGameObject*>(character), static_cast<gcoGameObject*>(nullptr)})
    {
        EXPECT_FALSE(gi.startDialog(object, "Smith", "Talk"));
        EXPECT_FALSE(gi.skipDialogSentence(object));
        EXPECT_FALSE(gi.stepBackDialog(object));
        EXPECT_TRUE(gi.isDialogFinished(object));
        // The same 2 that a dialogue player gives before it is started, so this state alone does
        // not tell the two apart.
        EXPECT_EQ(gi.getDialogState(object), 2);
        EXPECT_FALSE(gi.isDialogWaitingForChoice(object));
        gi.setDialogMode(object, 1);
        gi.dialogJumpToTopNode(object, 0);
        gi.dialogJumpToLine(object, "#S_YES");
        // A value that no list in this library gives, so that a write of any real count, zero
        // included, would show.
        int32_t count = 5;
        gi.getDialogLines(object, &count, nullptr, nullptr);
        EXPECT_EQ(count, 5);
        gcoGameObject* cutscene = character;
        gi.getDialogCutscenePlayer(&cutscene, object);
        EXPECT_EQ(cutscene, character) << "left unwritten";
    }
}

TEST_F(DialogPreviewTest, TheDialogueLibraryIsListedForTheEditor)
{
    uint32_t count = 0;
    // Four slots for at most three names in this library. The listing calls get no capacity, so
    // the vector has to grow if the sample dialogues do.
    std::vector<const char*> names(4);
    gi.listDialogCharacters(&count, nullptr);
    ASSERT_EQ(count, 2u);
    gi.listDialogCharacters(&count, names.data());
    // Smith comes before Baker as in the JSON: the order is that of the source and not
    // alphabetical.
    EXPECT_EQ(list(count, names), (std::vector<std::string>{"Smith", "Baker"}));

    gi.listCharacterDialogs("Smith", &count, names.data());
    EXPECT_EQ(list(count, names), (std::vector<std::string>{"Talk", "Bye"}));

    gi.listDialogTopNodes("Smith", "Talk", &count, nullptr);
    ASSERT_EQ(count, 3u);
    gi.listDialogTopNodes("Smith", "Talk", &count, names.data());
    // A text node is listed by its text key, a link by its target path, and the bare node as a
    // null pointer that still takes a slot in the count.
    EXPECT_EQ(list(count, names), (std::vector<std::string>{"#S_HELLO", "0/1", "<null>"}));

    // Unknown or missing names write nothing, not even the count.
    struct
    {
        const char* character;
        const char* dialog;
    } const refused[] = {{nullptr, "Talk"}, {"Nobody", "Talk"}, {"", "Talk"}, {"Smith", ""}, {"Smith", "Nope"}};
    for (const auto& names_of : refused)
    {
        // Reset on every pass, so that a write made by one row cannot hide behind the next.
        count = 99;
        gi.listDialogTopNodes(names_of.character, names_of.dialog, &count, nullptr);
        EXPECT_EQ(count, 99u) << (names_of.character ? names_of.character : "null") << "/" << names_of.dialog;
        // The rows with "Talk" are those whose character is at fault. The other two name Smith,
        // whose dialogues can be listed, so the count would rightly be written there.
        if (names_of.dialog == std::string("Talk"))
        {
            gi.listCharacterDialogs(names_of.character, &count, nullptr);
            EXPECT_EQ(count, 99u);
        }
    }
}
} // namespace
