// The exploration overlay under the in-game root: the quick-save and
// quick-load keys reach their screens (not while the tactical pause is up),
// the quick map follows its key while held and latches with the toggle key,
// and the start or end of a session or a game over closes the tactical
// pause. The quick map is a stand-in screen here; the tactical pause, the
// autosave and quick-load screens are the real ones.
#include "PlayGUI/InGameFixture.h"

#include "Interfaces/zdiSaveService.h"

#include "Play/PlayGUI/puiStateInGame.h"
#include "Play/PlayGUI/puiStateInGameExplore.h"
#include "Play/PlayGUI/puiStateTop.h"

using namespace ZendelGame;

namespace
{
constexpr int32_t kQuickSaveKey = 50;
constexpr int32_t kQuickLoadKey = 51;
constexpr int32_t kQuickMapKey = 73;
constexpr int32_t kQuickMapToggleKey = 74;

class ExploreOverlayTest : public ZendelTest::InGameTest
{
protected:
    void SetUp() override
    {
        InGameTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(startPlay({{puiStateInGameExplore::kId, puiStateInGameExplore::kQuickMap}}));
        ASSERT_TRUE(isOpen(puiStateInGameExplore::kId));
        ASSERT_NE(activePause(), nullptr);
    }
    guiState* activePause() const
    {
        const guiState* overlay = root->findDirectChildById(puiStateInGameExplore::kId);
        return overlay ? overlay->findDirectChildById(puiStateInGameExplore::kActivePause) : nullptr;
    }
};

TEST_F(ExploreOverlayTest, TheQuickSaveKeyBringsUpTheAutosaveScreen)
{
    EXPECT_FALSE(isOpen(puiStateInGameExplore::kAutosave));
    framesHolding(1, {kQuickSaveKey});
    framesHolding(1, {});
    EXPECT_TRUE(isOpen(puiStateInGameExplore::kAutosave));
}

// With a quicksave on the disc the quick-load key brings up the quick-load
// screen, except while the tactical pause is up.
TEST_F(ExploreOverlayTest, TheQuickLoadKeyBringsUpTheQuickLoadScreenUnlessTheTacticalPauseIsUp)
{
    host.saves().setSlotBytes(host.platform().getCurrentUser(), Zendel::kSaveSlotQuicksave, {1, 2, 3, 4});
    activePause()->open();
    framesHolding(2, {});
    framesHolding(1, {kQuickLoadKey});
    framesHolding(1, {});
    EXPECT_FALSE(isOpen(puiStateInGameExplore::kQuickLoad));

    activePause()->requestClose();
    framesHolding(3, {});
    framesHolding(1, {kQuickLoadKey});
    framesHolding(1, {});
    EXPECT_TRUE(isOpen(puiStateInGameExplore::kQuickLoad));
}

TEST_F(ExploreOverlayTest, TheQuickMapFollowsItsKeyAndLatchesWithTheToggle)
{
    framesHolding(1, {kQuickMapKey});
    EXPECT_TRUE(isOpen(puiStateInGameExplore::kQuickMap));
    framesHolding(2, {});
    EXPECT_FALSE(isOpen(puiStateInGameExplore::kQuickMap));

    framesHolding(3, {kQuickMapToggleKey});
    auto* overlay = static_cast<puiStateInGameExplore*>(root->findDirectChildById(puiStateInGameExplore::kId));
    EXPECT_TRUE(overlay->isQuickMapLatched());
    EXPECT_TRUE(isOpen(puiStateInGameExplore::kQuickMap));
    framesHolding(2, {kQuickMapToggleKey});
    EXPECT_FALSE(overlay->isQuickMapLatched());
    EXPECT_FALSE(isOpen(puiStateInGameExplore::kQuickMap));
}

TEST_F(ExploreOverlayTest, SessionEventsAndTheGameOverCloseTheTacticalPause)
{
    for (int32_t code :
         {gcoGameplayEventCode::SESSION_START, gcoGameplayEventCode::SESSION_STOP, gcoGameplayEventCode::GAME_OVER})
    {
        activePause()->open();
        framesHolding(2, {});
        ASSERT_TRUE(activePause()->isOpen());
        relay(gcoGameEventKind::GAMEPLAY, code);
        framesHolding(3, {});
        EXPECT_FALSE(activePause()->isOpen()) << code;
    }
}
} // namespace
