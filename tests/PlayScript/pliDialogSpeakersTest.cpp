// The actors and definitions that play a dialogue's speakers, found in a
// level's world.
#include "PlayScript/ScriptWorldFixture.h"

#include "hostLibrarySource.h"

#include "Common/CommonCore/zdResourceHandler.h"
#include "Game/GameCinematic/gciAnimatedObj.h"
#include "Game/GameCinematic/gciCutscene.h"
#include "Game/GameCinematic/gciKeyActPlaySound.h"
#include "Game/GameCinematic/gciTrackAction.h"
#include "Game/GameLibrary/gliGameActorLibrary.h"
#include "Play/PlayGame/World/pgmGAcInteractiveObject.h"
#include "Play/PlayGame/World/pgmGAcSpawnCompanion.h"
#include "Play/PlayGame/World/pgmGAcSpawnCharacter.h"
#include "Play/PlayLibrary/Characters/pliCharacter.h"
#include "Play/PlayGUI/puiLocalizeText.h"
#include "Play/PlayLibrary/Dialogs/pliDialogLibrary.h"
#include "Play/PlayLibrary/Dialogs/pliDialogNodeText.h"
#include "Play/PlayLibrary/Characters/pliGameActor.h"

#include <string>

using namespace ZendelGame;

namespace
{
// Every test starts from the same two libraries: four actor definitions and the dialogue "Intro",
// whose speaker Bob has no instance and whose speaker Hero is played by "Hero_01". Tests that need
// more load it on top through loadSource, then add their characters, spawns or cutscenes to the
// world.
class DialogSpeakerTest : public ZendelTest::ScriptWorldTest
{
protected:
    // The base fixture is set up first, because loadSource loads through its m_manager. Both
    // libraries are asserted: without them a lookup that returns null would pass for the wrong
    // reason.
    void SetUp() override
    {
        ScriptWorldTest::SetUp();
        ASSERT_TRUE(loadSource(R"({
          "library": "library_gameactor.zli",
          "gliGameActorLibrary": { "gameActors": {
            "Guard": { "$type": "pliCharacter" }, "Hero_01": { "$type": "pliGameActor" },
            "Bob": { "$type": "pliGameActor" }, "Ghost": { "$type": "pliGameActor" } } }
        })"));
        ASSERT_TRUE(loadSource(R"({
          "library": "library_dialog.zli",
          "pliDialogLibrary": { "characters": { "Bob": { "dialogs": { "Intro": {
            "description": { "speakers": [
              { "instance": "", "tag": "Bob" }, { "instance": "Hero_01", "tag": "Hero" } ] } } } } } }
        })"));
        // The dialogue is looked up by character and dialogue name and stays with the library; the
        // tests borrow the pointer and do not free it.
        intro = pliDialogLibrary::findDialog("Bob", "Intro");
        ASSERT_NE(intro, nullptr);
    }
    // Compiles the JSON text into a binary library image and loads that image. A compile error is
    // reported with the compiler's message and returns false before the load is tried, since &&
    // stops there. The image buffer is a local and ends with the call.
    bool loadSource(const std::string& text)
    {
        std::vector<uint8_t> file;
        ZendelHost::LibrarySource source;
        const bool compiled = source.compile(text, "speakers.json", file);
        EXPECT_TRUE(compiled) << source.error();
        return compiled && m_manager->loadLibraryImage(file.data(), uint32_t(file.size()));
    }
    // findSpeakerCharacter passes over characters that are switched off, so a character meant to
    // be found has to be enabled after its spawn.
    pgmGAcCharacter* enabledCharacter(const std::string& name)
    {
        pgmGAcCharacter* character = spawnCharacter(name);
        character->setEnabled(true);
        return character;
    }
    pliDialog* intro = nullptr;
};

TEST_F(DialogSpeakerTest, SpeakersArePlayedByTheirInstanceOrTheirCharacterDefinition)
{
    // Intro lists Hero, but no character of that name stands in the world yet: the dialogue's
    // entry alone gives no speaker.
    EXPECT_EQ(pliDialog::findSpeakerCharacter("Hero", world, intro), nullptr);
    // The disabled character is spawned first and matches "Hero_01" apart from case. The lookup
    // below must therefore skip it and go on to the enabled one, not stop at the first name that
    // fits.
    pgmGAcCharacter* disabled = spawnCharacter("hero_01");
    disabled->setEnabled(false);
    pgmGAcCharacter* hero = enabledCharacter("HERO_01");
    EXPECT_EQ(pliDialog::findSpeakerCharacter("hero", world, intro), hero) << "names compare without case";

    // Without instance: the character whose definition carries the tag.
    auto* bobDefinition = m_builder.create<pliCharacter>();
    // The tag "BOB" differs in case from the speaker "Bob", so this half checks the caseless
    // compare for definition tags as well.
    bobDefinition->tag.setName(m_builder.text("BOB"));
    // An enabled bystander without the definition: being enabled and spawned before Bob is not
    // enough to be chosen.
    pgmGAcCharacter* other = enabledCharacter("Villager");
    pgmGAcCharacter* bob = enabledCharacter("Someone");
    bob->setCharacterElement(bobDefinition);
    EXPECT_EQ(pliDialog::findSpeakerCharacter("Bob", world, intro), bob);
    EXPECT_NE(other, bob);

    // Three ways to find nobody: a tag the dialogue does not list, an empty tag, and a world
    // without characters, although Bob was found in the other world just above.
    EXPECT_EQ(pliDialog::findSpeakerCharacter("Mira", world, intro), nullptr);
    EXPECT_EQ(pliDialog::findSpeakerCharacter("", world, intro), nullptr);
    EXPECT_EQ(pliDialog::findSpeakerCharacter("Bob", emptyWorld, intro), nullptr);
    // The character lets go of the definition, which m_builder made, before the fixture is torn
    // down.
    bob->setCharacterElement(nullptr);
}

TEST_F(DialogSpeakerTest, TheSubtitlesNameTheSpeakerByItsCharactersDescriptionTag)
{
    // The line carries just the speaker's tag. The display name is reached in steps: tag to
    // speaker character, character to definition, the definition's idDescTag to a localization
    // key, and the key to the text.
    auto* line = m_builder.create<pliDialogNodeText>();
    line->speaker.assign(m_builder.text("Bob"));
    auto* bobDefinition = m_builder.create<pliCharacter>();
    bobDefinition->tag.setName(m_builder.text("BOB"));
    CommonCore::zdUniString name(u"unchanged");
    // The line names Bob and the definition exists, but no character carries it yet, so the
    // function returns false.
    EXPECT_FALSE(puiGetSpeakerDisplayName(world, intro, line, name)) << "nobody plays Bob";
    pgmGAcCharacter* bob = enabledCharacter("Someone");
    bob->setCharacterElement(bobDefinition);
    // The text is stored under the key the function has to build: idDescTag "bob_the_smith"
    // becomes "#BOB_THE_SMITH".
    host.localization().setText("#BOB_THE_SMITH", "Bob the smith");
    bobDefinition->idDescTag.assign(m_builder.text("bob_the_smith"));
    // No description library: the key is the tag id upper-cased after "#".
    ASSERT_TRUE(puiGetSpeakerDisplayName(world, intro, line, name));
    EXPECT_TRUE(name.isEqual(u"Bob the smith"));
    // Without a line there is no speaker to name, so the call fails even though the same world and
    // dialogue gave a name just before.
    EXPECT_FALSE(puiGetSpeakerDisplayName(world, intro, nullptr, name));
    bob->setCharacterElement(nullptr);
}

TEST_F(DialogSpeakerTest, SpeakerDefinitionsComeFromSpawnsThenNames)
{
    // This spawn separates the two names: "Guard_07" is what an instance is compared with, "Guard"
    // is the definition that comes back.
    auto* guard = static_cast<pgmGAcSpawnCharacter*>(spawn("GuardSpawn", "SpawnCharacter"));
    guard->setActorName("Guard_07");
    // A spawn takes only the name of a character definition as its tag.
    guard->setTag("Guard");
    // This spawn's actor name is also the name of a definition, while its tag names none. The case
    // Ghost/Bob uses it: the spawn matches first and yields null, and neither the definition Bob
    // nor the tag Ghost is tried afterwards.
    auto* lost = static_cast<pgmGAcSpawnCharacter*>(spawn("LostSpawn", "SpawnCharacter"));
    lost->setActorName("Bob");
    lost->setTag("NoSuchActor");
    // A companion spawn names its actor through its companion; an
    // interactive object is its engine name, with its tag's definition.
    ASSERT_TRUE(loadSource(R"({
      "library": "library_companions.zli",
      "pliCompanionLibrary": { "companions": { "Ghost": { "actorName": "Spirit_01" } } }
    })"));
    auto* spirit = gcoInstanceAs<pgmGAcSpawnCompanion>(spawn("SpiritSpawn", "SpawnCompanion"));
    ASSERT_NE(spirit, nullptr);
    // The tag picks the companion "Ghost", whose actorName is "Spirit_01". An instance "Spirit_01"
    // thus leads to this spawn and from there to the definition Ghost.
    ASSERT_TRUE(spirit->setCharacterTag("Ghost"));
    auto* door = gcoInstanceAs<pgmGAcInteractiveObject>(spawn("Door_03", "InteractiveObject"));
    ASSERT_NE(door, nullptr);
    door->setTag("Bob");
    // The counterpart of the lost spawn for interactive objects: the name "Hut" matches, the tag
    // has no definition, and the search ends there.
    auto* hut = gcoInstanceAs<pgmGAcInteractiveObject>(spawn("Hut", "InteractiveObject"));
    hut->setTag("NoSuchActor");

    struct Case
    {
        const char* tag;
        const char* instance;
        const char* expected;
    };
    // The rows follow the order of the search: spawns and interactive objects by exact name, then
    // the instance as a definition name, then the tag. For Hero/guard_07 all of them fail: the
    // spawn is spelled "Guard_07", no definition is called "guard_07", and the library has
    // "Hero_01" but no "Hero".
    const Case cases[] = {
        {"Bob", "", "Bob"},             // no instance: the tag names it
        {"Bob", nullptr, "Bob"},        //
        {"Hero", "Guard_07", "Guard"},  // the spawn that names its actor so
        {"Hero", "guard_07", nullptr},  // exact names: no spawn, no definition, no "Hero"
        {"Ghost", "Bob", nullptr},      // the first matching spawn decides
        {"Hero", "Spirit_01", "Ghost"}, // the companion spawn whose companion is so named
        {"Hero", "Door_03", "Bob"},     // the interactive object of that engine name
        {"Hero", "door_03", nullptr},   //
        {"Ghost", "Hut", nullptr},      // that object decides, without definition
        {"Hero", "Hero_01", "Hero_01"}, // the instance as a definition name
        {"Ghost", "Nobody", "Ghost"},   // then the tag
        {"", "Nobody", nullptr},        //
        {"Nobody", "Nobody", nullptr},  //
    };
    for (const Case& c : cases)
    {
        // A null instance is a case of its own, so the label is built without handing null to
        // std::string.
        SCOPED_TRACE(std::string(c.tag) + "/" + (c.instance ? c.instance : "(null)"));
        pliGameActor* found = pliDialogLibrary::findSpeakerDefinition(world, c.tag, c.instance);
        if (!c.expected)
        {
            EXPECT_EQ(found, nullptr);
        }
        else
            EXPECT_EQ(found, pliGameActor::findByName(c.expected));
    }
    // Another world has no spawn: the instance names the definition.
    EXPECT_EQ(pliDialogLibrary::findSpeakerDefinition(emptyWorld, "Ghost", "Bob"), pliGameActor::findByName("Bob"));
}
// The speakers' resources take those of the dialogue's stage cutscene and of
// its lines' cutscenes, found by name in the world.
TEST_F(DialogSpeakerTest, SpeakerResourcesTakeTheStageAndLineCutscenesOfTheWorld)
{
    // The dialogue "Staged" names two cutscenes, the stage file of its description and the one of
    // its single text line, so the result can show which node contributed what.
    ASSERT_TRUE(loadSource(R"({
      "library": "library_dialog.zli",
      "pliDialogLibrary": { "characters": { "Bob": { "dialogs": { "Staged": {
        "description": { "stageFile": "stage.pgz", "speakers": [ { "instance": "", "tag": "Bob" } ] },
        "childNodes": [ { "$type": "pliDialogNodeText", "text": "#B1", "text_sample": "", "speaker": "Bob",
                          "cutscene": "wave.pgz" } ] } } } } }
    })"));
    // Collects the reported names in order and keeps duplicates, since the test checks how often a
    // resource is reported as well as which. A null name is kept as an empty string.
    struct Names final : CommonCore::zdResourceHandler
    {
        void addResource(const char* name) override { names.push_back(name ? name : ""); }
        std::vector<std::string> names;
    };
    // Builds the smallest cutscene that needs a resource: one animated object with one track with
    // one sound key, whose Bank is the name expected back. It is then registered in the world
    // under the file name the dialogue uses.
    const auto addCutscene = [this](const char* name, const char* bank)
    {
        auto* cutscene = static_cast<gciCutscene*>(gciCutscene::create());
        auto* object = static_cast<gciAnimatedObj*>(gciAnimatedObj::create());
        object->ResCutObjID = -1;
        cutscene->addAnimatedObject(object);
        auto* track = CommonCore::create<gciTrackAction>("tests", 1, -1, object, nullptr);
        object->addTrack(track);
        auto* key = static_cast<gciKeyActPlaySound*>(gciKeyActPlaySound::create());
        key->Bank = bank;
        track->addKey(key);
        scene().addCutscene(*world, name, cutscene);
    };
    // The same call before the cutscenes exist: the names in the dialogue alone add nothing, so
    // what is collected later comes from the cutscenes in the world.
    Names none;
    pliDialogLibrary::collectSpeakerResources(none, world, "Bob", "Staged", nullptr);
    EXPECT_TRUE(none.names.empty()) << "the world holds neither cutscene";

    addCutscene("stage.pgz", "stage_sfx.pgz");
    addCutscene("wave.pgz", "wave_sfx.pgz");
    // A fresh collector, so that the exact comparison below covers one call.
    Names names;
    pliDialogLibrary::collectSpeakerResources(names, world, "Bob", "Staged", nullptr);
    // The stage's at both nodes visited (the dialogue and its line), then the line's.
    EXPECT_EQ(names.names, (std::vector<std::string>{"stage_sfx.pgz", "stage_sfx.pgz", "wave_sfx.pgz"}));
    // takeCutscenes hands the registered cutscenes back, and the test destroys each of them
    // itself.
    for (gcoGameObject* given : scene().takeCutscenes(*world))
        given->destroy(gcoGameObject::kDestroyFree);
}
} // namespace
