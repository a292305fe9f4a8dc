// The fight display's status icons in a new game of the sample level: the
// harmful effects running on the hero, in the order they came.
#include "PlayGUI/FightGuiFixture.h"

#include "Play/PlayGUI/puiStateInGameFight.h"
#include "Play/PlayGUI/puiStateInGameFightCharacterEffects.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/Effects/pgmGCoEffectController.h"
#include "Play/PlayLibrary/Effects/pliEffectLibrary.h"

using namespace ZendelGame;

namespace
{
class FightEffectsTest : public ZendelTest::FightGuiTest
{
};

TEST_F(FightEffectsTest, StatusIconsFollowTheHarmfulEffectsInTheOrderTheyCameAndMoveDownWhenOneEnds)
{
    using Effects = puiStateInGameFightCharacterEffects;
    ASSERT_NO_FATAL_FAILURE(openScreen(puiStateInGameFight::kId));
    pgmGCoEffectController* effects = pgmGetEffectController(hero);
    ASSERT_NE(effects, nullptr);
    setLifeShare(hero, 0.9f);
    play(2);
    auto* panel = static_cast<Effects*>(screen(Effects::kId));
    ASSERT_TRUE(panel->isOpen());
    const uint32_t icon0 = control(Effects::kId, "img_fight_effect0");
    const uint32_t icon1 = control(Effects::kId, "img_fight_effect1");
    EXPECT_FALSE(host.gui().isVisible(icon0));

    // The stun (2 s) came first, the bleeding (5 s) after it.
    effects->launchNamedEffect("effect_skill_stun");
    play(1);
    effects->launchNamedEffect("effect_skill_bleeding");
    play(1);
    const pliEffectLibraryEntry* stun = pliEffectLibrary::findEntry("effect_skill_stun");
    const pliEffectLibraryEntry* bleeding = pliEffectLibrary::findEntry("effect_skill_bleeding");
    ASSERT_NE(stun, nullptr);
    EXPECT_EQ(panel->getShown(0), stun);
    EXPECT_EQ(panel->getShown(1), bleeding);
    EXPECT_TRUE(host.gui().isVisible(icon0));
    EXPECT_TRUE(host.gui().isVisible(icon1));
    // The panel looks at every frame: it counts the running effects in
    // place and asks no block.
    const uint64_t blocks = host.memory().allocationCount();
    gcoFrameData frame;
    panel->updateOpen(&frame);
    EXPECT_EQ(host.memory().allocationCount(), blocks);
    EXPECT_EQ(panel->getShown(1), bleeding);

    // The stun ends: the bleeding moves down into the first slot.
    play(70);
    EXPECT_EQ(panel->getShown(0), bleeding);
    EXPECT_EQ(panel->getShown(1), nullptr);
    EXPECT_TRUE(host.gui().isVisible(icon0));
    EXPECT_FALSE(host.gui().isVisible(icon1));
    play(100);
    EXPECT_EQ(panel->getShown(0), nullptr);
    EXPECT_FALSE(host.gui().isVisible(icon0));
}
} // namespace
