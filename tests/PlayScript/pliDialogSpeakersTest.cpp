// The actors and definitions that play a dialogue's speakers, found in a
// level's world.
#include "PlayScript/ScriptWorldFixture.h"

#include "hostLibrarySource.h"

#include "Game/GameLibrary/gliGameActorLibrary.h"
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
class DialogSpeakerTest : public ZendelTest::ScriptWorldTest
{
protected:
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
        intro = pliDialogLibrary::findDialog("Bob", "Intro");
        ASSERT_NE(intro, nullptr);
    }
    bool loadSource(const std::string& text)
    {
        std::vector<uint8_t> file;
        ZendelHost::LibrarySource source;
        const bool compiled = source.compile(text, "speakers.json", file);
        EXPECT_TRUE(compiled) << source.error();
        return compiled && m_manager->loadLibraryImage(file.data(), uint32_t(file.size()));
    }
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
    EXPECT_EQ(pliDialog::findSpeakerCharacter("Hero", world, intro), nullptr);
    pgmGAcCharacter* disabled = spawnCharacter("hero_01");
    disabled->setEnabled(false);
    pgmGAcCharacter* hero = enabledCharacter("HERO_01");
    EXPECT_EQ(pliDialog::findSpeakerCharacter("hero", world, intro), hero) << "names compare without case";

    // Without instance: the character whose definition carries the tag.
    auto* bobDefinition = m_builder.create<pliCharacter>();
    bobDefinition->tag.setName(m_builder.text("BOB"));
    pgmGAcCharacter* other = enabledCharacter("Villager");
    pgmGAcCharacter* bob = enabledCharacter("Someone");
    bob->setCharacterElement(bobDefinition);
    EXPECT_EQ(pliDialog::findSpeakerCharacter("Bob", world, intro), bob);
    EXPECT_NE(other, bob);

    EXPECT_EQ(pliDialog::findSpeakerCharacter("Mira", world, intro), nullptr);
    EXPECT_EQ(pliDialog::findSpeakerCharacter("", world, intro), nullptr);
    EXPECT_EQ(pliDialog::findSpeakerCharacter("Bob", emptyWorld, intro), nullptr);
    bob->setCharacterElement(nullptr);
}

TEST_F(DialogSpeakerTest, TheSubtitlesNameTheSpeakerByItsCharactersDescriptionTag)
{
    auto* line = m_builder.create<pliDialogNodeText>();
    line->speaker.assign(m_builder.text("Bob"));
    auto* bobDefinition = m_builder.create<pliCharacter>();
    bobDefinition->tag.setName(m_builder.text("BOB"));
    CommonCore::zdUniString name(u"unchanged");
    EXPECT_FALSE(puiGetSpeakerDisplayName(world, intro, line, name)) << "nobody plays Bob";
    pgmGAcCharacter* bob = enabledCharacter("Someone");
    bob->setCharacterElement(bobDefinition);
    host.localization().setText("#BOB_THE_SMITH", "Bob the smith");
    bobDefinition->idDescTag.assign(m_builder.text("bob_the_smith"));
    // No description library: the key is the tag id upper-cased after "#".
    ASSERT_TRUE(puiGetSpeakerDisplayName(world, intro, line, name));
    EXPECT_TRUE(name.isEqual(u"Bob the smith"));
    EXPECT_FALSE(puiGetSpeakerDisplayName(world, intro, nullptr, name));
    bob->setCharacterElement(nullptr);
}

TEST_F(DialogSpeakerTest, SpeakerDefinitionsComeFromSpawnsThenNames)
{
    auto* guard = static_cast<pgmGAcSpawnCharacter*>(spawn("GuardSpawn", "SpawnCharacter"));
    guard->setActorName("Guard_07");
    // A spawn takes only the name of a character definition as its tag.
    guard->setTag("Guard");
    auto* lost = static_cast<pgmGAcSpawnCharacter*>(spawn("LostSpawn", "SpawnCharacter"));
    lost->setActorName("Bob");
    lost->setTag("NoSuchActor");

    struct Case
    {
        const char* tag;
        const char* instance;
        const char* expected;
    };
    const Case cases[] = {
        {"Bob", "", "Bob"},             // no instance: the tag names it
        {"Bob", nullptr, "Bob"},        //
        {"Hero", "Guard_07", "Guard"},  // the spawn that names its actor so
        {"Hero", "guard_07", nullptr},  // exact names: no spawn, no definition, no "Hero"
        {"Ghost", "Bob", nullptr},      // the first matching spawn decides
        {"Hero", "Hero_01", "Hero_01"}, // the instance as a definition name
        {"Ghost", "Nobody", "Ghost"},   // then the tag
        {"", "Nobody", nullptr},        //
        {"Nobody", "Nobody", nullptr},  //
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.tag) + "/" + (c.instance ? c.instance : "(null)"));
        pliGameActor* found = pliDialogLibrary::findSpeakerDefinition(world, c.tag, c.instance);
        if (!c.expected)
            EXPECT_EQ(found, nullptr);
        else
            EXPECT_EQ(found, pliGameActor::findByName(c.expected));
    }
    // Another world has no spawn: the instance names the definition.
    EXPECT_EQ(pliDialogLibrary::findSpeakerDefinition(emptyWorld, "Ghost", "Bob"), pliGameActor::findByName("Bob"));
}
} // namespace
