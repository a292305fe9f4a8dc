// The dialogue library: its types, and the lookups, links, condition checks,
// voice banks, resource collection and listings over libraries compiled from
// source text and loaded by the module's loader.
#include "support/LibraryTest.h"

#include "Common/CommonCore/zdFileName.h"
#include "Common/CommonCore/zdResourceHandler.h"
#include "Game/GameCore/gcoGameObject.h"
#include "Game/GameLibrary/gliLibInstanciableElt.h"
#include "hostLibrarySource.h"
#include "Play/PlayLibrary/Dialogs/pliDialogLibrary.h"
#include "Play/PlayLibrary/Dialogs/pliDialogNodeAlternative.h"
#include "Play/PlayLibrary/Dialogs/pliDialogNodeChoice.h"
#include "Play/PlayLibrary/Dialogs/pliDialogNodeLink.h"
#include "Play/PlayLibrary/Dialogs/pliDialogNodeProposition.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace ZendelGame;
using CommonCore::zdLibElementMetadata;

namespace
{
// Keeps every reported resource in call order and without removing duplicates, so a test can check
// how often a name was reported as well as whether it was.
class RecordingHandler final : public CommonCore::zdResourceHandler
{
public:
    // A null name is stored as a visible marker, because building a std::string from null is
    // undefined behaviour.
    void addResource(const char* name) override { names.emplace_back(name ? name : "(null)"); }
    size_t count(const std::string& name) const { return size_t(std::count(names.begin(), names.end(), name)); }
    std::vector<std::string> names;
};

TEST(DialogTypes, AreRegisteredWithTheirTagsSizesAndParents)
{
    // One expected registration per type. The sizes are literals, so adding a field to a type
    // means updating its own row and the rows of the types derived from it.
    struct Row
    {
        zdLibElementMetadata* type;
        const char* name;
        const char* tag;
        uint32_t size;
        zdLibElementMetadata* parent;
    };
    // Choice, Proposition and Alternative have the same size as pliDialogNodeText, 80 bytes, and
    // differ from it by type rather than by layout. pliDialog has pliDialogNode as its parent,
    // which lets a dialogue serve as the root node of its own tree.
    const Row rows[] = {
        {pliDialogLibrary::getStaticMetadata(), "pliDialogLibrary", "pliDialogLibrary", 32, nullptr},
        {pliDialogCharacter::getStaticMetadata(), "pliDialogCharacter", "character", 52, nullptr},
        {pliDialogNode::getStaticMetadata(), "pliDialogNode", "Node", 12, nullptr},
        {pliDialog::getStaticMetadata(), "pliDialog", "dialog", 52, pliDialogNode::getStaticMetadata()},
        {pliDialogNodeText::getStaticMetadata(), "pliDialogNodeText", "NodeText", 80,
         pliDialogNode::getStaticMetadata()},
        {pliDialogNodeChoice::getStaticMetadata(), "pliDialogNodeChoice", "Choice", 80,
         pliDialogNodeText::getStaticMetadata()},
        {pliDialogNodeProposition::getStaticMetadata(), "pliDialogNodeProposition", "Proposition", 80,
         pliDialogNodeText::getStaticMetadata()},
        {pliDialogNodeAlternative::getStaticMetadata(), "pliDialogNodeAlternative", "Alternative", 80,
         pliDialogNodeText::getStaticMetadata()},
        {pliDialogNodeLink::getStaticMetadata(), "pliDialogNodeLink", "Link", 16, pliDialogNode::getStaticMetadata()},
        {pliDialogDescription::getStaticMetadata(), "pliDialogDescription", "Description", 20, nullptr},
        {pliDialogDescSpeaker::getStaticMetadata(), "pliDialogDescSpeaker", "Speaker", 36, nullptr},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        EXPECT_STREQ(row.type->getTag(), row.tag);
        EXPECT_EQ(row.type->getSize(), row.size);
        EXPECT_EQ(row.type->getParent(), row.parent);
        EXPECT_TRUE(row.type->isRegistered()) << "its name hash is taken by another type";
        // The lookup uses the type name, not the tag: "pliDialogNodeText" finds the type whose tag
        // is "NodeText". The same type names appear as $type in the library sources below.
        EXPECT_EQ(zdLibElementMetadata::findByName(row.name), row.type);
    }
}

using ZendelTest::LibraryTest;

TEST_F(LibraryTest, NewDialogRecordsHoldTheirDefaults)
{
    // Made without any source text, so the values read here come from the record's creation and
    // not from a loaded library.
    auto* speaker = m_builder.create<pliDialogDescSpeaker>();
    EXPECT_STREQ(speaker->lipSynch, "True");
    EXPECT_STREQ(speaker->displayName, "True");
    EXPECT_TRUE(speaker->tag.isNull());
    for (zdLibElementMetadata* kind :
         {pliDialogNodeText::getStaticMetadata(), pliDialogNodeChoice::getStaticMetadata(),
          pliDialogNodeProposition::getStaticMetadata(), pliDialogNodeAlternative::getStaticMetadata()})
    {
        // The cast is unchecked. It holds because each kind in the list is pliDialogNodeText or
        // has it as its parent.
        auto* line = static_cast<pliDialogNodeText*>(m_builder.create(kind));
        EXPECT_STREQ(line->camera, "NONE");
        EXPECT_STREQ(line->lipSynch, "");
        EXPECT_EQ(pliDialogNodeText::fromNode(line), line) << "every line kind is a text node";
    }
    // A link derives directly from pliDialogNode, so the conversion gives null instead of treating
    // the link as a line.
    EXPECT_EQ(pliDialogNodeText::fromNode(m_builder.create<pliDialogNodeLink>()), nullptr);
}

// Bob's dialogues: "Intro" (a trade, on a stage) with lines, choices, links
// and conditions; "Loop" whose link leads back to the root.
const char* const kLibrary = R"({
  "library": "library_dialog.zli",
  "pliDialogLibrary": { "characters": {
    "Bob": { "dialogs": {
      "Intro": {
        "description": {
          "stageFile": "stages/forest_camp.zas",
          "dialogType": "TRADE",
          "speakers": [ { "instance": "", "tag": "Bob" }, { "instance": "Hero_01", "tag": "Hero" } ]
        },
        "childNodes": [
          { "$type": "pliDialogNodeText", "text": "#BOB_1", "text_sample": "one", "speaker": "bob",
            "childNodes": [ { "$type": "pliDialogNodeLink", "link": "1/2/1" } ] },
          { "$type": "pliDialogNodeText", "text": "#BOB_2", "text_sample": "two", "speaker": "Bob",
            "cutscene": "cuts/bob_waves.zcs",
            "childNodes": [
              { "$type": "pliDialogNodeChoice", "text": "#C1", "text_sample": "c1", "speaker": "Hero" },
              { "$type": "pliDialogNodeProposition", "text": "#P2", "text_sample": "p2", "speaker": "Hero" },
              { "$type": "pliDialogNodeText", "text": "#T3", "text_sample": "t3", "speaker": "Bob",
                "conditions": [ { "$type": "pliCommandCondition_Never" } ] },
              { "$type": "pliDialogNodeAlternative", "text": "#A4", "text_sample": "a4", "speaker": "Bob",
                "childNodes": [ { "$type": "pliDialogNodeChoice", "text": "#C5", "text_sample": "c5", "speaker": "Hero" } ] }
            ] },
          { "$type": "pliDialogNodeLink", "link": "1/2/5" },
          { "$type": "pliDialogNodeLink", "link": "7" },
          { "$type": "pliDialogNodeLink", "link": "1/x/3" },
          { "$type": "pliDialogNode" }
        ]
      },
      "Loop": {
        "childNodes": [
          { "$type": "pliDialogNodeText", "text": "#L1", "text_sample": "l1", "speaker": "Bob",
            "childNodes": [ { "$type": "pliDialogNodeLink", "link": "1/1" } ] }
        ]
      }
    } },
    "Nobody": { "dialogs": {} }
  } }
})";

// Loads kLibrary afresh before each test and keeps the "Intro" dialogue at hand, since most node
// paths in these tests start from it.
class DialogLibraryTest : public LibraryTest
{
protected:
    // Compiles the source text to a library image in memory and passes it to the manager. A
    // compile error is reported with its message and gives false without trying to load, so
    // callers wrap the call in ASSERT_TRUE to stop before using missing dialogues.
    bool loadSource(const std::string& text)
    {
        std::vector<uint8_t> file;
        ZendelHost::LibrarySource source;
        const bool compiled = source.compile(text, "dialog.json", file);
        EXPECT_TRUE(compiled) << source.error();
        return compiled && m_manager->loadLibraryImage(file.data(), uint32_t(file.size()));
    }
    void SetUp() override
    {
        // The base set-up runs first because loadSource works through m_manager. A failed ASSERT
        // in here makes the test framework skip the test body, so the tests can use intro without
        // checking it.
        LibraryTest::SetUp();
        ASSERT_TRUE(loadSource(kLibrary));
        intro = pliDialogLibrary::findDialog("Bob", "Intro");
        ASSERT_NE(intro, nullptr);
    }
    // Walks down by zero-based child indices, whereas the link texts in the library count from one
    // and begin with the root. The node that a link calls "1/2/1" is therefore child(intro, {1,
    // 0}). Once a step gives null the remaining steps keep it null, and an empty path returns the
    // starting node.
    const pliDialogNode* child(const pliDialogNode* node, std::initializer_list<uint32_t> path) const
    {
        for (uint32_t index : path)
            node = node ? node->getChild(index) : nullptr;
        return node;
    }
    // Belongs to the loaded library, so the fixture does not delete it.
    pliDialog* intro = nullptr;
};

TEST_F(DialogLibraryTest, CharactersDialogsAndSpeakersAreFoundByName)
{
    // The type is 0 for a dialogue that is not found and also for "Loop", which has no
    // description. That is why found is checked separately.
    struct Case
    {
        const char* character;
        const char* dialog;
        bool found;
        int32_t type;
    };
    // Character and dialogue names must match in case, and a null or empty name finds nothing.
    const Case cases[] = {
        {"Bob", "Intro", true, pliLibEDialogType_TRADE},
        {"Bob", "Loop", true, 0},
        {"Bob", "intro", false, 0},
        {"BOB", "Intro", false, 0},
        {"Bob", "Nope", false, 0},
        {"Nobody", "Intro", false, 0},
        {"Bob", "", false, 0},
        {"", "Intro", false, 0},
        {nullptr, "Intro", false, 0},
        {"Bob", nullptr, false, 0},
    };
    for (const Case& c : cases)
    {
        // The null checks are needed here because the last two cases pass null, which cannot be
        // appended to a std::string.
        SCOPED_TRACE(std::string(c.character ? c.character : "(null)") + "/" + (c.dialog ? c.dialog : "(null)"));
        EXPECT_EQ(pliDialogLibrary::findDialog(c.character, c.dialog) != nullptr, c.found);
        EXPECT_EQ(pliDialogLibrary::getDialogType(c.character, c.dialog), c.type);
    }
    // A character without dialogues is still found. The failing "Nobody"/"Intro" case above
    // therefore comes from the dialogue lookup, not from the character lookup.
    EXPECT_NE(pliDialogLibrary::findCharacter("Nobody"), nullptr);
    EXPECT_EQ(pliDialogLibrary::findCharacter("nobody"), nullptr);
    EXPECT_EQ(pliDialogCharacter::findDialog(nullptr, "Intro"), nullptr);

    // Speaker tags ignore case, unlike character and dialogue names. The result is the stored
    // speaker, so its tag reads "Bob" whichever spelling was asked for.
    for (const char* tag : {"Bob", "BOB", "bob"})
        EXPECT_STREQ(pliDialog::findSpeaker(intro, tag)->tag, "Bob") << tag;
    EXPECT_STREQ(pliDialog::findSpeaker(intro, "hero")->instance, "Hero_01");
    EXPECT_EQ(pliDialog::findSpeaker(intro, "Mira"), nullptr);
    EXPECT_EQ(pliDialog::findSpeaker(intro, nullptr), nullptr);
    EXPECT_EQ(pliDialog::findSpeaker(nullptr, "Bob"), nullptr);

    // Unloading comes last because the checks above read records of the loaded library.
    m_manager->unloadAll();
    EXPECT_EQ(pliDialogLibrary::findDialog("Bob", "Intro"), nullptr) << "no library loaded";
}

TEST_F(DialogLibraryTest, LinksResolveFromTheRootOfTheirDialog)
{
    const pliDialogNode* second = child(intro, {1});
    const pliDialogNode* parent = nullptr;
    // Starts at -1 so that the 0 expected further down can only have been written by resolveLink.
    int32_t index = -1;
    // 1/2/5: the second child has four children.
    EXPECT_EQ(pliDialog::resolveLink(intro, child(intro, {2})), nullptr);
    // 1/2/1 from under the first line, with the step taken.
    EXPECT_EQ(pliDialog::resolveLink(intro, child(intro, {0, 0}), &parent, &index), child(intro, {1, 0}));
    // The two outputs describe the last step of the path: for "1/2/1" the parent is the node at
    // "1/2" and the index is the zero-based place of the target among its children.
    EXPECT_EQ(parent, second);
    EXPECT_EQ(index, 0);
    // A single number is the root; a part that is not a number ends the path.
    EXPECT_EQ(pliDialog::resolveLink(intro, child(intro, {3})), intro);
    // In "1/x/3" reading stops at the x, so the 3 is not used and only the leading 1 remains,
    // which is the root.
    EXPECT_EQ(pliDialog::resolveLink(intro, child(intro, {4})), intro);
    // Other nodes are themselves; null stays null.
    EXPECT_EQ(pliDialog::resolveLink(intro, second), second);
    EXPECT_EQ(pliDialog::resolveLink(intro, nullptr), nullptr);

    // The parsed numbers are turned from one-based to zero-based: "1/2/1" becomes 0, 1, 0. The
    // leading 0 stands for the root itself, so a walk through the children starts at the second
    // entry.
    CommonCore::zdVector<int32_t> path;
    pliDialogNodeLink::parsePath(child(intro, {0, 0}), path, false);
    ASSERT_EQ(path.getCount(), 3);
    EXPECT_EQ(path[0], 0);
    EXPECT_EQ(path[1], 1);
    EXPECT_EQ(path[2], 0);
    // The same vector is passed again on purpose: its three entries must survive, which shows that
    // a node that is not a link leaves the path untouched.
    pliDialogNodeLink::parsePath(second, path, false);
    EXPECT_EQ(path.getCount(), 3) << "not a link: nothing appended";

    // Lines through links; a link to the root or out of the tree is no line.
    EXPECT_EQ(pliDialog::resolveTextNode(intro, child(intro, {0, 0})), child(intro, {1, 0}));
    EXPECT_EQ(pliDialog::resolveTextNode(intro, child(intro, {3})), nullptr);
    EXPECT_EQ(pliDialog::resolveTextNode(intro, child(intro, {2})), nullptr);
    // The last first-level node is a plain pliDialogNode. It resolves to itself but is no text
    // node, so the result is null, as it is for the links to the root.
    EXPECT_EQ(pliDialog::resolveTextNode(intro, child(intro, {5})), nullptr);
    EXPECT_EQ(pliDialog::resolveTextNode(nullptr, second), nullptr);
}

TEST_F(DialogLibraryTest, ANodeWaitsForAChoiceOnlyThroughItsFirstChild)
{
    // The first line's only child is the link "1/2/1", which leads to the choice "#C1". The link
    // is resolved before the kind is tested, which is why the dialogue has to be passed along.
    EXPECT_TRUE(pliDialogNode::firstChildIsChoice(child(intro, {0}), intro)) << "a link to a Choice";
    EXPECT_TRUE(pliDialogNode::firstChildIsChoice(child(intro, {1}), intro));
    EXPECT_TRUE(pliDialogNode::firstChildIsChoice(child(intro, {1, 3}), intro));
    // The first child of the root is the line "#BOB_1", a pliDialogNodeText. Being a text node is
    // not enough to count as a choice.
    EXPECT_FALSE(pliDialogNode::firstChildIsChoice(intro, intro)) << "only a later child is a Choice";
    EXPECT_FALSE(pliDialogNode::firstChildIsChoice(child(intro, {1, 0}), intro)) << "no children";
    // The same node as in the first check, but without a dialogue there is no root from which its
    // link could be resolved.
    EXPECT_FALSE(pliDialogNode::firstChildIsChoice(child(intro, {0}), nullptr));
    EXPECT_FALSE(pliDialogNode::firstChildIsChoice(nullptr, intro));
}

TEST_F(DialogLibraryTest, LineConditionsAllHoldForASubject)
{
    // An object with nothing of its own, enough to have a subject that is not null.
    struct Subject : gcoGameObject
    {
    } subject;
    // The line "#C1" has no conditions, so nothing can fail and the check passes for a subject.
    // The line "#T3" carries pliCommandCondition_Never and fails for the same subject.
    EXPECT_TRUE(pliDialogNodeText::checkConditions(&subject, nullptr, child(intro, {1, 0}), "Bob_Intro_1_0"));
    EXPECT_FALSE(pliDialogNodeText::checkConditions(&subject, nullptr, child(intro, {1, 2}), "Bob_Intro_1_2"));
    // The line has no conditions, yet the check fails: a missing subject is refused whatever the
    // line asks for.
    EXPECT_FALSE(pliDialogNodeText::checkConditions(nullptr, nullptr, child(intro, {1, 0}), "Bob_Intro_1_0"));
    EXPECT_FALSE(pliDialogNodeText::checkConditions(&subject, nullptr, nullptr, "Bob_Intro"));
    EXPECT_EQ(pliDialogNodeText::findAttitudeType(pliDialogNodeText::fromNode(child(intro, {1}))), 0);
}

TEST_F(LibraryTest, DialogVoiceBanksAreNamedInLowerCaseUpToSixtyFourCharacters)
{
    // The longest name that fits: 10 characters of prefix, 48 of character name, 2 for "_b" and 4
    // for ".pgz" make 64.
    const std::string name64 = "bk_voices_" + std::string(48, 'a') + "_b.pgz";
    ASSERT_EQ(name64.size(), 64u);
    CommonCore::zdFileName out;
    pliDialogLibrary::getVoiceBankFileName("Hero", "Intro_A", out);
    EXPECT_STREQ(out, "bk_voices_hero_intro_a.pgz");
    const std::string character48(48, 'A');
    pliDialogLibrary::getVoiceBankFileName(character48.c_str(), "B", out);
    EXPECT_EQ(std::string(static_cast<const char*>(out)), name64) << "64 characters are kept";
    // One more letter in the dialogue name makes 65 characters. The name is emptied rather than
    // cut, since a cut name would point to another file.
    pliDialogLibrary::getVoiceBankFileName(character48.c_str(), "BC", out);
    const char* empty = out;
    EXPECT_TRUE(!empty || !empty[0]) << "65 characters leave the name empty";
    // Filled beforehand to tell the two failures apart: a name that is too long empties the
    // output, while a null character leaves it as it was.
    out.set("kept.pgz");
    pliDialogLibrary::getVoiceBankFileName(nullptr, "B", out);
    EXPECT_STREQ(out, "kept.pgz");

    // A voiced line names its bank in a stack room: the same names, no block.
    const struct
    {
        const char* character;
        const char* dialog;
        std::string name; // empty: none
    } cases[] = {{"Hero", "Intro_A", "bk_voices_hero_intro_a.pgz"},
                 {character48.c_str(), "B", name64},
                 {character48.c_str(), "BC", ""},
                 {nullptr, "B", ""},
                 {"Hero", nullptr, ""}};
    for (const auto& c : cases)
    {
        // The old content shows that a refused name still writes an empty string. This differs
        // from the zdFileName form above, which keeps its content when the character is null.
        char room[pliDialogLibrary::kVoiceBankRoom] = "stale";
        const uint64_t allocations = memory().allocationCount();
        // The return value tells whether a name was written: true for the 64-character name, false
        // for 65 characters or a null part.
        EXPECT_EQ(pliDialogLibrary::writeVoiceBankFileName(c.character, c.dialog, room, sizeof room), !c.name.empty());
        EXPECT_EQ(std::string(room), c.name) << (c.character ? c.character : "(null)");
        EXPECT_EQ(memory().allocationCount(), allocations);
    }
}

TEST_F(DialogLibraryTest, DialogResourcesAreTheBanksOfStageAndCutscenes)
{
    // The stage "stages/forest_camp.zas" and the cutscene "cuts/bob_waves.zcs" are reported as
    // banks: the folder is dropped and the extension becomes ".pgz".
    RecordingHandler handler;
    pliDialogLibrary::collectDialogResources(handler, "Bob", "Intro", nullptr);
    // Thirteen nodes visited (the root, six first-level nodes, the link under
    // the first line, four lines under the second and one under the fourth).
    EXPECT_EQ(handler.count("forest_camp.pgz"), 13u);
    EXPECT_EQ(handler.count("bob_waves.pgz"), 1u);
    // 13 reports of the stage and 1 of the cutscene: no other name may appear. The stage is
    // reported once per visited node, so adding a node to "Intro" changes both this total and the
    // count above.
    EXPECT_EQ(handler.names.size(), 14u);

    // One handler serves all the calls that must report nothing, so a single check at the end
    // covers them. The first call passes "Intro" as the excluded dialogue, which stops its own
    // collection.
    RecordingHandler none;
    pliDialogLibrary::collectDialogResources(none, "Bob", "Intro", intro);
    pliDialogLibrary::collectDialogResources(none, "Bob", "Nope", nullptr);
    pliDialogLibrary::collectDialogResources(none, "", "Intro", nullptr);
    // A link that loops back to the root is not followed.
    pliDialogLibrary::collectDialogResources(none, "Bob", "Loop", nullptr);
    EXPECT_TRUE(none.names.empty());

    // The root itself has neither. The answer comes from the cutscene on its second child, so the
    // search goes down the tree.
    EXPECT_TRUE(pliDialogNode::hasCutsceneOrActions(intro));
    EXPECT_FALSE(pliDialogNode::hasCutsceneOrActions(child(intro, {0})));
    EXPECT_FALSE(pliDialogNode::hasCutsceneOrActions(nullptr));
}

TEST_F(DialogLibraryTest, SpeakerResourcesAddTheVoiceBankTheHostHas)
{
    RecordingHandler handler;
    // This call has to come before the bank file is added, because it shows that a missing bank is
    // left out instead of being reported.
    pliDialogLibrary::collectSpeakerResources(handler, nullptr, "Bob", "Intro", nullptr);
    EXPECT_TRUE(handler.names.empty()) << "no bank file, no speaker definitions";
    host.resources().addFile("bk_voices_bob_intro.pgz");
    pliDialogLibrary::collectSpeakerResources(handler, nullptr, "Bob", "Intro", nullptr);
    pliDialogLibrary::collectSpeakerResources(handler, nullptr, "Bob", "Intro", intro);
    pliDialogLibrary::collectSpeakerResources(handler, nullptr, "Bob", "Nope", nullptr);
    // The two entries come from the calls for "Intro", one without and one with the exclusion. The
    // unknown dialogue "Nope" adds nothing.
    EXPECT_EQ(handler.names, (std::vector<std::string>{"bk_voices_bob_intro.pgz", "bk_voices_bob_intro.pgz"}))
        << "the excluded dialogue still has its bank";
}

// The editor prepares the voices of the dialogues whose bank the host has:
// the bank loaded at once for every line reached without links, and the
// event of each proposition and alternative with a text asked of the host.
TEST_F(DialogLibraryTest, TheEditorPreparesTheVoicesOfTheOfferedLinesWhoseBankTheHostHas)
{
    // The choice "#C1" gets a text too, so its absence from the events is due to its kind and not
    // to a missing text.
    for (const char* key : {"#P2", "#A4", "#C1"})
        host.localization().setText(key, "text");
    host.resources().addFile("bk_voices_bob_intro.pgz");
    // Called first with the host still running as the game, where the whole preparation must do
    // nothing, even though texts and bank are already in place.
    pliDialogLibrary::prepareAllVoiceEvents();
    EXPECT_TRUE(host.sound().eventsAsked().empty()) << "nothing in the game";
    EXPECT_TRUE(host.resources().immediateLoads().empty());

    host.setRunningAsGame(false);
    pliDialogLibrary::prepareAllVoiceEvents();
    // Each entry is the bank and the event name joined by a colon. The event name is the text key
    // without its leading '#', so "#P2" is asked for as "P2".
    EXPECT_EQ(host.sound().eventsAsked(),
              (std::vector<std::string>{"bk_voices_bob_intro.pgz:P2", "bk_voices_bob_intro.pgz:A4"}))
        << "not the choice, nor a line without text";
    // BOB_1, BOB_2 and its four lines, and the choice under A4; Loop's bank is missing.
    EXPECT_EQ(host.resources().immediateLoads(), std::vector<std::string>(7, "bk_voices_bob_intro.pgz"));
}

TEST_F(DialogLibraryTest, ListingsNameCharactersDialogsAndFirstLevelNodes)
{
    // The listings are called twice: with a null array they only give the count, which sizes the
    // array for the second call.
    uint32_t count = 0;
    EXPECT_EQ(pliDialogLibrary::listCharacterNames(count, nullptr), 2u);
    std::vector<const char*> names(count);
    pliDialogLibrary::listCharacterNames(count, names.data());
    std::vector<std::string> characters(names.begin(), names.end());
    // Sorted before comparing, so the test does not depend on the order in which the library lists
    // its characters.
    std::sort(characters.begin(), characters.end());
    EXPECT_EQ(characters, (std::vector<std::string>{"Bob", "Nobody"}));

    EXPECT_EQ(pliDialogLibrary::listDialogNames("Bob", count, nullptr), 2u);
    // Any value other than 0 would do: it has to survive the call, so the caller must rely on the
    // return value, not on count, for an unknown character.
    count = 7;
    EXPECT_EQ(pliDialogLibrary::listDialogNames("Nope", count, nullptr), 0u);
    EXPECT_EQ(count, 7u) << "an unknown character writes nothing";

    // A fatal check, because the lines below index up to texts[5] and need all six entries.
    ASSERT_EQ(pliDialogLibrary::listFirstLevelTexts("Bob", "Intro", count, nullptr), 6u);
    std::vector<const char*> texts(count);
    pliDialogLibrary::listFirstLevelTexts("Bob", "Intro", count, texts.data());
    // A line is listed by its sample text, not by its "#BOB_1" key, and a link by its path. A
    // plain node has neither and gives null, so readers of the list must expect null entries.
    EXPECT_STREQ(texts[0], "one");
    EXPECT_STREQ(texts[1], "two");
    EXPECT_STREQ(texts[2], "1/2/5");
    EXPECT_EQ(texts[5], nullptr);
    EXPECT_EQ(pliDialogLibrary::listFirstLevelTexts("Bob", "", count, nullptr), 0u);
}

// Dialogues that launch each other in a circle: each is collected once and
// the collection ends.
TEST_F(DialogLibraryTest, DialoguesLaunchingEachOtherInACircleEndTheCollection)
{
    // The source below names both command types, so the test is skipped when either is not
    // registered.
    if (!zdLibElementMetadata::findByName("pliComAction_LaunchDialog") ||
        !zdLibElementMetadata::findByName("pliComAction_LaunchTrade"))
    {
        GTEST_SKIP() << "the dialogue-launching commands are not built";
    }
    // "A" launches "B" through a dialogue command, and "B" leads back to "A" through the next
    // dialogue of a trade. The circle thus passes through both kinds of command.
    ASSERT_TRUE(loadSource(R"({
      "library": "library_dialog.zli",
      "pliDialogLibrary": { "characters": { "Ann": { "dialogs": {
        "A": { "description": { "stageFile": "a.zas" }, "childNodes": [
          { "$type": "pliDialogNodeText", "text": "#A", "text_sample": "a", "speaker": "Ann",
            "actions": [ { "$type": "pliComAction_LaunchDialog", "charName": "Ann", "dialogName": "B" } ] } ] },
        "B": { "description": { "stageFile": "b.zas" }, "childNodes": [
          { "$type": "pliDialogNodeText", "text": "#B", "text_sample": "b", "speaker": "Ann",
            "actions": [ { "$type": "pliComAction_LaunchTrade", "traderName": "Ann", "nextCharName": "Ann", "nextDialogName": "A" } ] } ] }
      } } } }
    })"));
    RecordingHandler handler;
    pliDialogLibrary::collectDialogResources(handler, "Ann", "A", nullptr);
    // Each dialogue has two nodes, its root and one line, and reports its stage for each. A count
    // of 2 therefore means one visit; a second visit would make it 4.
    EXPECT_EQ(handler.count("a.pgz"), 2u);
    EXPECT_EQ(handler.count("b.pgz"), 2u);

    host.resources().addFile("bk_voices_ann_a.pgz");
    host.resources().addFile("bk_voices_ann_b.pgz");
    RecordingHandler speakers;
    pliDialogLibrary::collectSpeakerResources(speakers, nullptr, "Ann", "A", nullptr);
    // The bank of "A" is added at the start and again when "B" leads back to it, since a dialogue
    // that is not collected again still adds its bank. "B" is reached once.
    EXPECT_EQ(speakers.count("bk_voices_ann_a.pgz"), 2u);
    EXPECT_EQ(speakers.count("bk_voices_ann_b.pgz"), 1u);
    // The command sits on the line below the root, so the search has to go down from the dialogue
    // to find it.
    EXPECT_TRUE(pliDialogNode::hasActionOfKind(pliDialogLibrary::findDialog("Ann", "A"),
                                               zdLibElementMetadata::findByName("pliComAction_LaunchDialog")));
}
} // namespace
