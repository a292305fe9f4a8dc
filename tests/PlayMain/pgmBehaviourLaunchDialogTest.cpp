// A character's behaviour that starts a dialogue when its conditions turn
// true: the dialogue plays with the character as its launcher.
#include "PlayMain/SessionFixture.h"

#include "Game/GameLibrary/gliLibInstanciableElt.h"
#include "Play/PlayCinematic/pciCinematicManager.h"
#include "Play/PlayCinematic/pciGacDialogPlayer.h"
#include "Play/PlayGame/AI/pgmBehaviour.h"
#include "Play/PlayLibrary/AI/pliBehaviourLaunchDialog.h"
#include "Play/PlayMain/pmaSessionManager.h"
#include "hostLibrarySource.h"

using namespace ZendelGame;

namespace
{
// Holds a single dialogue, "Trade", for the character "Guard". The name "Nobody" used by the test
// is missing on purpose.
const char* const kLaunchDialogLibrary = R"({
  "library": "library_dialog.zli",
  "pliDialogLibrary": { "characters": { "Guard": { "dialogs": {
    "Trade": { "description": { "dialogType": "TRADE" },
      "childNodes": [ { "$type": "pliDialogNodeText", "text": "#G_BUY", "text_sample": "", "speaker": "Guard" } ] }
  } } } }
})";

// Builds what a launch needs: a loaded level with the guard in it and a library with his dialogue.
// The test then makes behaviours by hand, without going through the guard's own set of them.
class LaunchDialogTest : public ZendelTest::SessionTest
{
protected:
    void SetUp() override
    {
        SessionTest::SetUp();
        host.worlds().addLevel("gate.zle", R"({"level": "gate.zle", "objects": [
            {"name": "GameState", "class": "Dummy", "gameClass": "GameState"},
            {"name": "Guard", "class": "Dummy", "gameClass": "PlayCharacter"}]})");
        // The flag is handed over by address and read while frames run, so it has to live until
        // the wait is over. It starts as true, so the wait works only because the request itself
        // clears it.
        bool done = true;
        pmaSessionManager::getInstance()->requestLoadLevel("gate.zle", nullptr, &done, true);
        framesUntil([&] { return done; });
        ASSERT_TRUE(done);
        world = host.getCurrentWorld();
        ASSERT_NE(world, nullptr);
        std::vector<uint8_t> file;
        ZendelHost::LibrarySource source;
        ASSERT_TRUE(source.compile(kLaunchDialogLibrary, "dialogs.json", file)) << source.error();
        libraries = std::make_unique<ZendelHost::LibraryServiceManager>(host.libraries());
        ASSERT_TRUE(libraries->loadLibraryImage(file.data(), uint32_t(file.size())));
        guard = gcoInstanceAs<gcoGameActor>(host.scene().getGameObject(world->getHandle(), "Guard"));
        ASSERT_NE(guard, nullptr);
    }
    // The definitions belong to this fixture and are destroyed first, while the session they were
    // used in still stands.
    void TearDown() override
    {
        for (gliLibInstanciableElt* definition : definitions)
            gliLibInstanciableElt::destroy(definition);
        SessionTest::TearDown();
    }
    // The cast holds because the element is created from the metadata of that very class. EXPECT
    // is used since gtest allows ASSERT only in functions that return void.
    pliBehaviourLaunchDialog* definition(const char* dialog)
    {
        auto* made = static_cast<pliBehaviourLaunchDialog*>(
            gliLibInstanciableElt::create(pliBehaviourLaunchDialog::getStaticMetadata()));
        EXPECT_NE(made, nullptr);
        EXPECT_TRUE(made->charName.assign("Guard"));
        EXPECT_TRUE(made->dialogName.assign(dialog));
        definitions.push_back(made);
        return made;
    }

    Zendel::zdiWorld* world = nullptr;
    gcoGameActor* guard = nullptr;
    std::vector<gliLibInstanciableElt*> definitions;
};
} // namespace

// The unknown dialogue comes first on purpose: the check for no players in the second round runs
// after "Nobody" was activated, and so also proves that this activation started nothing.
TEST_F(LaunchDialogTest, ActivationStartsTheDialogueWithTheOwnerAsLauncher)
{
    pciCinematicManager* cinematics = pciCinematicManager::getInstance();
    ASSERT_NE(cinematics, nullptr);
    for (const char* dialog : {"Nobody", "Trade"})
    {
        const pliBehaviourLaunchDialog* launching = definition(dialog);
        // The factory chooses the class from the definition it is given; the result comes back as
        // the base type, so the class name is what tells which one was made.
        pgmBehaviour* behaviour = pgmBehaviour::createForDefinition(launching);
        ASSERT_NE(behaviour, nullptr);
        EXPECT_STREQ(behaviour->getClassName(), "pgmBehaviourLaunchDialog");
        behaviour->setOwner(guard);
        behaviour->setDefinition(launching);
        behaviour->update(nullptr);
        EXPECT_TRUE(cinematics->getDialogPlayers().isEmpty()) << "nothing between activations";
        behaviour->onActivate();
        // The behaviour is gone before the player is looked at, so the dialogue has to play on
        // without the behaviour that started it.
        pgmBehaviour::destroyBehaviour(behaviour);
    }
    // The unknown dialogue started nothing; the trade plays, launched by the guard.
    ASSERT_EQ(cinematics->getDialogPlayers().getCount(), 1);
    EXPECT_EQ(cinematics->getDialogPlayers()[0]->getLauncher(), guard);
}
