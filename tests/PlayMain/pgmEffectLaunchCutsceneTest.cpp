// The effect that launches a cutscene in a running game: it lasts as long as
// the cutscene's player (refusing stop requests meanwhile), places the
// cutscene on the actor its data names, hands the player its launch context
// and ends when the player goes; a cutscene that does not start ends it.
#include "PlayMain/SessionFixture.h"

#include "Game/GameCinematic/gciGAcCutscenePlayer.h"
#include "Play/PlayCinematic/pciCinematicManager.h"
#include "Play/PlayGame/Effects/pgmEffectContainer.h"
#include "Play/PlayGame/EffectKinds/pgmEffectLaunchCutscene.h"
#include "Play/PlayGame/Effects/pgmEffectManager.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectLaunchCutscene.h"
#include "Play/PlayMain/pmaGameStateManager.h"
#include "Play/PlayMain/pmaSessionManager.h"
#include "hostLibraryWriter.h"

#include <string>

namespace
{
using namespace ZendelGame;

// Brings a session to the point where effects run: level loaded, game type set and the hero
// enabled. Each test then launches one effect on the hero and watches its container from outside.
class LaunchCutsceneEffectTest : public ZendelTest::SessionTest
{
protected:
    void SetUp() override
    {
        SessionTest::SetUp();
        // The cutscene lasts from 0.0 to 1.0, so with 0.25 a frame it plays for about four frames:
        // long enough to be seen running and short enough to wait for.
        frame.durations[0] = 0.25f;
        host.worlds().addLevel("castle.zle", R"({"level": "castle.zle", "objects": [
            {"name": "GameState", "class": "Dummy", "gameClass": "GameState"},
            {"name": "Hero", "class": "Dummy", "gameClass": "PlayCharacter"}],
          "cutscenes": [{"name": "story.pgz", "archive": [["CutsceneClassVersion", 6], ["GlobalStartTime", 0.0],
            ["GlobalEndTime", 1.0], ["CutsceneType", "Ambiance"], ["HandleInfos", 0], ["AnimatedObjects", 0]]}]})");
        bool done = true;
        pmaSessionManager::getInstance()->requestLoadLevel("castle.zle", nullptr, &done, true);
        framesUntil([&] { return done; });
        ASSERT_TRUE(done);
        world = host.getCurrentWorld();
        ASSERT_NE(world, nullptr);
        // The game type is only requested here, so a frame is run before the effect manager is
        // fetched.
        pmaGameStateManager::getInstance()->requestGameType(1, 0);
        step();
        effects = pgmEffectManager::getInstance();
        ASSERT_NE(effects, nullptr);
        hero = gcoInstanceAs<gcoGameActor>(host.scene().findNamedObject(world->getHandle(), "Hero"));
        ASSERT_NE(hero, nullptr);
        // A level object waits for its spawn to be enabled; the effects of a
        // disabled actor are not stepped.
        hero->setEnabled(true);
    }

    // The builder's definitions go before the base class takes the session down.
    void TearDown() override
    {
        builder.clear();
        SessionTest::TearDown();
    }

    // Launches on the hero as both source and target, and answers the single effect inside the new
    // container, or null if there is none. The container is kept in the fixture because its end is
    // how the tests see the effect end.
    pgmEffectLaunchCutscene* launch(const char* cutscene)
    {
        auto* definition = builder.create<pliEffectLaunchCutscene>();
        EXPECT_TRUE(definition->fileName.assign(cutscene));
        definition->relativeTo = pliLibEPositioningReference_OWNER;
        definition->duration = -1.0f;
        definition->onTarget = true;
        // This context is local to the call. The player is later found pointing at the context
        // inside the container, which lives on after this function returns.
        pgmEffectContext context(hero);
        context.getTarget().actor = hero;
        container = effects->launchEffect(definition, context, pgmEffectContainer::kTargetTarget, true);
        EXPECT_NE(container, nullptr);
        return container && container->getEntryCount() > 0
                   ? static_cast<pgmEffectLaunchCutscene*>(container->getEntry(0).effect)
                   : nullptr;
    }
    // Compares addresses and never looks inside container, which may already be destroyed when
    // this is asked.
    bool containerAlive() const
    {
        for (int32_t i = 0; i < effects->getContainerCount(); ++i)
            if (effects->getContainer(i) == container)
                return true;
        return false;
    }

    ZendelHost::LibraryBuilder builder;
    Zendel::zdiWorld* world = nullptr;
    pgmEffectManager* effects = nullptr;
    gcoGameActor* hero = nullptr;
    pgmEffectContainer* container = nullptr;
};

// A frame has to run before the player exists, so the launch settings are read after step(). They
// show the path of the data: the owner of the effect becomes the placement actor as well as the
// launching actor.
TEST_F(LaunchCutsceneEffectTest, TheEffectLastsAsLongAsItsCutscenePlays)
{
    pgmEffectLaunchCutscene* effect = launch("story.pgz");
    ASSERT_NE(effect, nullptr);
    step();
    EXPECT_EQ(effect->getState(), pgmEffect::kStarted);
    gciGAcCutscenePlayer* player = effect->getPlayer();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->getSettings().placement.kind, gciCutscenePlacement::ON_ACTOR);
    EXPECT_EQ(player->getSettings().placement.actor, hero);
    EXPECT_EQ(player->getSettings().launchingActor, hero);
    EXPECT_EQ(player->getSettings().effectContext, &container->getContext());
    CommonCore::zdString debug;
    effect->getDebugText(debug);
    // The two trailing spaces are part of the text that is expected.
    EXPECT_STREQ(debug.c_str(), "LAUNCH CUTSCENE : story.pgz  ");

    // Each of the three kinds of stop is turned down, so the end seen below comes from the
    // cutscene and not from a request.
    for (int32_t kind : {0, 1, 2})
        EXPECT_FALSE(effect->requestStop(kind)) << "refused while the cutscene plays: kind " << kind;
    // Once this wait is over, effect and player may be gone, so the checks after it use only the
    // container's address and the cinematic manager.
    framesUntil([&] { return !containerAlive(); });
    EXPECT_FALSE(containerAlive()) << "the player went and took the effect with it";
    EXPECT_TRUE(pciCinematicManager::getInstance()->getCutscenePlayers().isEmpty());
}

// The launch itself succeeds and gives an effect even for an unknown cutscene; the failure shows
// only when the effect is stepped.
TEST_F(LaunchCutsceneEffectTest, ACutsceneThatDoesNotStartEndsTheEffect)
{
    pgmEffectLaunchCutscene* effect = launch("nowhere.pgz");
    ASSERT_NE(effect, nullptr);
    step();
    EXPECT_EQ(effect->getPlayer(), nullptr);
    // The wait is kept to 3 frames, so an effect that merely lingered would fail the test. The
    // effect is not touched after it.
    framesUntil([&] { return !containerAlive(); }, 3);
    EXPECT_FALSE(containerAlive());
}
} // namespace
