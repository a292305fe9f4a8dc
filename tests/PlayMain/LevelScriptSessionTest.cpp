// The level scripts in a played game: the host's level events and the
// session's start reach the level manager, which makes each entered level's
// script by the level file's name, runs it while the session does and drops
// it when the level is left.
#include "PlayMain/SessionFixture.h"

#include "Game/GameCore/gcoGameEvent.h"
#include "Play/PlayMain/pmaSessionManager.h"
#include "Play/PlayScript/pscLevel.h"
#include "Play/PlayScript/pscLevelManager.h"

#include <string>

namespace
{
using namespace ZendelGame;

class LevelScriptSessionTest : public ZendelTest::SessionTest
{
protected:
    void SetUp() override
    {
        SessionTest::SetUp();
        sessions = pmaSessionManager::getInstance();
        levels = pscLevelManager::getInstance();
        ASSERT_NE(sessions, nullptr);
        ASSERT_NE(levels, nullptr);
        ASSERT_TRUE(loadPlayers({"Hero"}));
        host.worlds().addLevel("lvl30_palace.zle", startLevel("lvl30_palace.zle"));
        host.worlds().addLevel("town.zle", startLevel("town.zle"));
        // The session's start and stop come back to the managers, as an
        // engine broadcasts the game's events.
        host.setEventRelay(
            [this](const gcoGameEvent& event)
            {
                if (event.kind == gcoGameEventKind::GAMEPLAY && (event.code == gcoGameplayEventCode::SESSION_START ||
                                                                 event.code == gcoGameplayEventCode::SESSION_STOP))
                    game_interface.sendManagerMessage(nullptr, &event);
            });
    }
    void TearDown() override
    {
        host.setEventRelay(nullptr);
        SessionTest::TearDown();
    }
    template <typename Issue> bool run(Issue issue)
    {
        bool done = true;
        issue(&done);
        framesUntil([&] { return done; });
        return done;
    }
    std::string scriptClass() const { return levels->getScript() ? levels->getScript()->getClassName() : "none"; }

    pmaSessionManager* sessions = nullptr;
    pscLevelManager* levels = nullptr;
};

TEST_F(LevelScriptSessionTest, EachEnteredLevelGetsItsScriptForAsLongAsItIsPlayed)
{
    ASSERT_TRUE(run([&](bool* done) { sessions->requestNewGame("lvl30_palace.zle", nullptr, done); }));
    step();
    EXPECT_EQ(scriptClass(), "Script_lvl30_palace");
    EXPECT_TRUE(levels->isScriptActive());

    ASSERT_TRUE(run([&](bool* done) { sessions->requestLoadLevel("town.zle", nullptr, done, true); }));
    step();
    EXPECT_EQ(scriptClass(), "ScriptLevel") << "a level without a class of its own";
    EXPECT_TRUE(levels->isScriptActive());

    ASSERT_TRUE(run([&](bool* done) { sessions->requestEndGame(done); }));
    step();
    EXPECT_EQ(scriptClass(), "none");
    EXPECT_FALSE(levels->isScriptActive());
}
} // namespace
