// The tactical pause of a new game in the sample level, driven by the
// player's pad and keyboard through the sample input configuration: the
// pause key slows the fight almost to a stop and brings up the skill wheel;
// the stick chooses a sector (the orders wheel snaps to its four orders);
// validating launches the skill and ends the pause; the bind keys put a
// skill on a shortcut; the orders wheel sets the companions' fight order,
// which the hero voices as the pause closes; the pointer highlights and
// locks enemies.
#include "PlayGUI/FightGuiFixture.h"

#include "Game/GameCore/gcoGameEvent.h"
#include "Play/PlayGUI/puiGuiManager.h"
#include "Play/PlayGUI/puiStateActivePause.h"
#include "Play/PlayGUI/puiStateInGameFightCharacterActions.h"
#include "Play/PlayGUI/puiStateInGameFightSkillBind.h"
#include "Play/PlayGUI/puiStateInGameOrders.h"
#include "Play/PlayGUI/puiStateTop.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/Skills/pgmGCoSkillController.h"
#include "Play/PlayGame/Skills/pgmGCoSkillTreeController.h"
#include "Play/PlayGame/Skills/pgmSkillTreeItem.h"
#include "hostGui.h"

#include <cmath>
#include <string>

using namespace ZendelGame;

namespace
{
class ActivePauseTest : public ZendelTest::FightGuiTest
{
protected:
    void SetUp() override
    {
        FightGuiTest::SetUp();
        if (HasFatalFailure())
            return;
        keyboard = host.devices().connect("kb0", "keyboard", 0);
        pad = host.devices().find("pad0");
        ASSERT_NE(pad, nullptr);
        pause = static_cast<puiStateActivePause*>(screen(puiStateActivePause::kId));
        ASSERT_NE(pause, nullptr);
        // The exploration overlay is the pause's parent.
        ASSERT_NO_FATAL_FAILURE(enterExploration());
        bringOrc(100.0f);
        ASSERT_NO_FATAL_FAILURE(awaitFight());
    }
    // A button of a device held for one frame, then let go for another.
    void tap(ZendelHost::Device* device, const char* control)
    {
        device->setControl(control, 1.0f);
        play(1);
        device->setControl(control, 0.0f);
        play(1);
    }
    // The stick held in a direction for a frame (y up), then back to rest.
    void stick(float x, float y)
    {
        pad->setControl("left_x", x);
        pad->setControl("left_y", y);
        play(1);
        pad->setControl("left_x", 0.0f);
        pad->setControl("left_y", 0.0f);
        play(1);
    }
    void openPause()
    {
        tap(pad, "rb");
        for (int i = 0; i < kOpenFrames && !(pause->isMain() && pause->getSkillWheel()->isMain()); ++i)
            play(1);
        ASSERT_TRUE(pause->isMain());
        ASSERT_TRUE(pause->getSkillWheel()->isMain());
    }
    // The wheel's opening animation runs on the host's clock.
    void awaitMain(const guiState* wheel)
    {
        for (int i = 0; i < kOpenFrames && !wheel->isMain(); ++i)
            play(1);
        ASSERT_TRUE(wheel->isMain());
    }
    void awaitClosed()
    {
        for (int i = 0; i < kOpenFrames && pause->isOpen(); ++i)
            play(1);
        ASSERT_FALSE(pause->isOpen());
    }
    std::string shownText(uint32_t control)
    {
        const char16_t* shown = host.gui().getText(control);
        return shown ? std::string(shown, shown + std::char_traits<char16_t>::length(shown)) : std::string();
    }
    uint32_t wheelControl(const puiStateActivePauseWheel* wheel, const char* name)
    {
        return host.gui().findControlDeep(name, wheel->getScene());
    }
    int voicesHeard(const char* event)
    {
        int count = 0;
        for (const auto& sound : host.sound().sounds())
            count += sound.event == event ? 1 : 0;
        return count;
    }

    ZendelHost::Device* keyboard = nullptr;
    ZendelHost::Device* pad = nullptr;
    puiStateActivePause* pause = nullptr;
};

TEST_F(ActivePauseTest, ThePauseSlowsTheFightAndItsWheelLaunchesTheChosenSkill)
{
    auto* row = static_cast<puiStateInGameFightCharacterActions*>(screen(puiStateInGameFightCharacterActions::kId));
    ASSERT_NO_FATAL_FAILURE(openPause());
    EXPECT_TRUE(gameState->isActivePause());
    EXPECT_FLOAT_EQ(gameState->getTimeScale(), 0.02f);
    EXPECT_TRUE(row->isHidden()) << "the action row hides behind the wheel";
    EXPECT_EQ(pause->getCurrentWheel(), puiStateActivePause::SKILLS);
    const std::string dump = host.gui().dump();
    EXPECT_NE(dump.find("\"Tactical pause\""), std::string::npos) << dump;
    // The first opening selects the top slot: the hero's attack.
    puiStateInGameFightSkillBind* wheel = pause->getSkillWheel();
    EXPECT_EQ(wheel->getSelection(), 0);
    EXPECT_TRUE(wheel->getEntry(0).available);
    EXPECT_EQ(shownText(wheel->getLabel(0).getHandle()), "Slash");
    EXPECT_EQ(host.gui().getControlState(wheel->getSlot(0).getHandle()), 2) << "the selected slot has the focus";

    // Validating (pad A) launches the attack at the orc and ends the pause.
    tap(pad, "a");
    ASSERT_NO_FATAL_FAILURE(awaitClosed());
    EXPECT_FALSE(gameState->isActivePause());
    EXPECT_FLOAT_EQ(gameState->getTimeScale(), 1.0f);
    play(1);
    EXPECT_FALSE(row->isHidden());
    const pgmGCoSkillController* skills = pgmGCoSkillController::getFromActor(hero);
    ASSERT_NE(skills, nullptr);
    EXPECT_STREQ(skills->getCurrentSkillName(), "#SKILL_MELEE_ATTACK") << "the hero slashes";
    // The cancel key (pad B) leaves a pause that launched nothing.
    ASSERT_NO_FATAL_FAILURE(openPause());
    tap(pad, "b");
    ASSERT_NO_FATAL_FAILURE(awaitClosed());
    EXPECT_FALSE(gameState->isActivePause());
}

// The wheel names the selected slot and what it costs; coming back to a
// slot shows the same texts, and showing them again asks for no block.
TEST_F(ActivePauseTest, TheWheelDescribesTheSelectedSlotAgainWithoutABlock)
{
    ASSERT_NO_FATAL_FAILURE(openPause());
    puiStateInGameFightSkillBind* wheel = pause->getSkillWheel();
    const auto title = [&] { return shownText(wheel->getLabel(0).getHandle()); };
    const auto detail = [&] { return shownText(wheel->getLabel(1).getHandle()); };
    ASSERT_EQ(wheel->getSelection(), 0);
    EXPECT_EQ(title(), "Slash");
    stick(0.5f, 0.87f); // a twelfth of a turn to the right
    ASSERT_EQ(wheel->getSelection(), 1);
    EXPECT_EQ(title(), "Heal");
    const std::string healDetail = detail();
    EXPECT_EQ(healDetail.find("@VALUE"), std::string::npos) << healDetail;
    stick(0.0f, 1.0f);
    ASSERT_EQ(wheel->getSelection(), 0);
    EXPECT_EQ(title(), "Slash");
    stick(0.5f, 0.87f);
    ASSERT_EQ(wheel->getSelection(), 1);
    EXPECT_EQ(title(), "Heal");
    EXPECT_EQ(detail(), healDetail);
    const uint64_t allocations = memory().allocationCount();
    wheel->refreshDescription();
    EXPECT_EQ(memory().allocationCount(), allocations);
    EXPECT_EQ(title(), "Heal");
    EXPECT_EQ(detail(), healDetail);
}

// The stick's direction picks the sector; in the dead zone the selection
// stays; the orders wheel snaps any sector to its nearest order; the arrow
// turns to the sector's centre.
TEST_F(ActivePauseTest, TheStickChoosesASectorAndTheOrdersWheelSnapsToItsOrders)
{
    ASSERT_NO_FATAL_FAILURE(openPause());
    puiStateInGameFightSkillBind* skills = pause->getSkillWheel();
    const float up40x = std::cos(40.0f * 3.14159265f / 180.0f), up40y = std::sin(40.0f * 3.14159265f / 180.0f);
    struct Case
    {
        const char* what;
        float x, y;
        int32_t skillSector, orderSector;
    };
    const Case cases[] = {
        {"right", 0.6f, 0.0f, 3, 3},
        {"dead zone: unchanged", 0.4f, -0.5f, 3, 3},
        {"straight down", 0.0f, -1.0f, 6, 6},
        {"40 degrees above the right", up40x, up40y, 2, 3},
        {"up and a little left", -0.3f, 1.0f, 11, 0},
        {"left", -1.0f, 0.1f, 9, 9},
    };
    for (const Case& c : cases)
    {
        stick(c.x, c.y);
        EXPECT_EQ(skills->getSelection(), c.skillSector) << c.what;
    }
    // Sector 3 snapped: the arrow's rest position turned a quarter to the
    // right about the pivot (an arrow 76 wide and 80 high: 88 right, 88 down).
    stick(1.0f, 0.0f);
    float position[3] = {};
    host.gui().getPosition(skills->getArrow().getHandle(), position);
    EXPECT_FLOAT_EQ(position[0], 116.5f + 88.0f);
    EXPECT_FLOAT_EQ(position[1], 26.5f + 88.0f);

    tap(pad, "y");
    ASSERT_EQ(pause->getCurrentWheel(), puiStateActivePause::ORDERS);
    puiStateInGameOrders* orders = pause->getOrdersWheel();
    ASSERT_NO_FATAL_FAILURE(awaitMain(orders));
    EXPECT_FALSE(skills->isOpen());
    for (const Case& c : cases)
    {
        stick(c.x, c.y);
        EXPECT_EQ(orders->getSelection(), c.orderSector) << c.what;
    }
    EXPECT_FALSE(host.gui().isVisible(orders->getSlot(1).getHandle())) << "only four slots carry orders";
}

// The orders wheel sets the game state's fight order as it closes; the hero
// voices a new order once the pause has closed, and an order chosen again
// changes nothing.
TEST_F(ActivePauseTest, TheOrdersWheelSetsTheFightOrderAndTheHeroVoicesANewOne)
{
    ASSERT_EQ(gameState->getActiveFightOrder(), 0);
    ASSERT_NO_FATAL_FAILURE(openPause());
    tap(keyboard, "key_q");
    puiStateInGameOrders* orders = pause->getOrdersWheel();
    ASSERT_NO_FATAL_FAILURE(awaitMain(orders));
    EXPECT_EQ(orders->getSelection(), 0);
    EXPECT_EQ(shownText(orders->getLabel(2).getHandle()), "Current order");
    EXPECT_TRUE(host.gui().isVisible(host.gui().findControlDeep("img_valid", orders->getSlot(0).getHandle())));

    stick(0.0f, -1.0f); // down: order 3 "Help me"
    tap(keyboard, "key_enter");
    EXPECT_EQ(orders->getCurrentOrder(), 2);
    EXPECT_EQ(shownText(orders->getLabel(0).getHandle()), "Help me");
    EXPECT_TRUE(host.gui().isVisible(host.gui().findControlDeep("img_valid", orders->getSlot(6).getHandle())));
    EXPECT_FALSE(host.gui().isVisible(host.gui().findControlDeep("img_valid", orders->getSlot(0).getHandle())));
    EXPECT_EQ(gameState->getActiveFightOrder(), 0) << "taken when the wheel closes";
    tap(keyboard, "key_backspace");
    ASSERT_NO_FATAL_FAILURE(awaitClosed());
    play(2);
    EXPECT_EQ(gameState->getActiveFightOrder(), 2);
    EXPECT_EQ(voicesHeard("order_assist"), 1);

    // Again, choosing the current order: no voice.
    ASSERT_NO_FATAL_FAILURE(openPause());
    tap(pad, "y");
    ASSERT_NO_FATAL_FAILURE(awaitMain(orders));
    EXPECT_EQ(orders->getSelection(), 6) << "the selection survives closing";
    tap(pad, "a");
    tap(pad, "b");
    ASSERT_NO_FATAL_FAILURE(awaitClosed());
    play(2);
    EXPECT_EQ(gameState->getActiveFightOrder(), 2);
    EXPECT_EQ(voicesHeard("order_assist"), 1);
}

// The keyboard's number keys bind the selected skill to shortcuts "1" to
// "0"; a skill bound elsewhere before leaves that shortcut.
TEST_F(ActivePauseTest, TheBindKeysPutTheSelectedSkillOnAShortcutAndFreeItsOldOne)
{
    pgmGCoSkillTreeController* tree = pgmGCoSkillTreeController::getFromActor(hero);
    ASSERT_NE(tree, nullptr);
    pgmSkillTreeItem* heal = tree->findItemStateByName("heal");
    ASSERT_NE(heal, nullptr);
    ASSERT_NO_FATAL_FAILURE(openPause());
    puiStateInGameFightSkillBind* wheel = pause->getSkillWheel();
    stick(0.5f, 0.87f); // sector 1: the heal
    ASSERT_EQ(wheel->getSelection(), 1);
    EXPECT_EQ(wheel->getEntry(1).item, heal);
    EXPECT_EQ(shownText(wheel->getLabel(1).getHandle()), "Concentration: 8");
    EXPECT_FALSE(host.gui().isVisible(wheel->getLabel(2).getHandle())) << "bound to no key yet";

    tap(keyboard, "key_2");
    EXPECT_EQ(tree->getSkillBind(pgmGCoSkillTreeController::SHORTCUT_1 + 1), heal);
    const uint32_t keyLabel = host.gui().findControlDeep("lab_value", wheel->getSlot(1).getHandle());
    EXPECT_TRUE(host.gui().isVisible(keyLabel));
    EXPECT_EQ(shownText(keyLabel), "2");
    EXPECT_EQ(shownText(wheel->getLabel(2).getHandle()), "Bound to");

    tap(keyboard, "key_4");
    EXPECT_EQ(tree->getSkillBind(pgmGCoSkillTreeController::SHORTCUT_1 + 3), heal);
    EXPECT_EQ(tree->getSkillBind(pgmGCoSkillTreeController::SHORTCUT_1 + 1), nullptr);
    EXPECT_EQ(shownText(keyLabel), "4");
    // On a pad only the first three shortcuts show (as its triggers and
    // bumper).
    gcoGameEvent changed;
    changed.kind = 3;
    changed.code = 9;
    host.gui().setInputDevice(1);
    puiGuiManager::getInstance()->onGameEvent(&changed);
    play(1);
    for (const char* image : {"img_bound_lt", "img_bound_rt", "img_bound_rb"})
        EXPECT_FALSE(host.gui().isVisible(host.gui().findControlDeep(image, wheel->getSlot(1).getHandle()))) << image;
    EXPECT_TRUE(pause->isMain()) << "a change of device leaves the pause open";
    tap(pad, "rt");
    EXPECT_EQ(tree->getSkillBind(pgmGCoSkillTreeController::SHORTCUT_1 + 1), heal);
    EXPECT_TRUE(host.gui().isVisible(host.gui().findControlDeep("img_bound_rt", wheel->getSlot(1).getHandle())));
}

// With keyboard and mouse the pause counts once as a menu for the pointer,
// however often the device changes, and gives that back as it closes.
TEST_F(ActivePauseTest, ThePauseHoldsOneMenuPauseWhateverTheDeviceChanges)
{
    puiStateTop* top = puiStateTop::getInstance();
    const int32_t before = top->getMenuPauseCount();
    ASSERT_NO_FATAL_FAILURE(openPause());
    EXPECT_EQ(top->getMenuPauseCount(), before + 1);
    gcoGameEvent changed;
    changed.kind = 3;
    changed.code = 10;
    for (int i = 0; i < 3; ++i)
    {
        puiGuiManager::getInstance()->onGameEvent(&changed);
        play(1);
    }
    EXPECT_EQ(top->getMenuPauseCount(), before + 1);
    tap(keyboard, "key_backspace");
    ASSERT_NO_FATAL_FAILURE(awaitClosed());
    EXPECT_EQ(top->getMenuPauseCount(), before);
}

// The pause closes by itself when the hero is dead and no other party
// member can take over.
TEST_F(ActivePauseTest, TheHerosDeathClosesThePauseWhenNoOneCanTakeOver)
{
    pgmGAcCharacter* other = gameState->getOtherPlayerCharacter();
    ASSERT_NE(other, nullptr) << "Mira";
    ASSERT_NO_FATAL_FAILURE(openPause());
    other->getCharacterState()->setCanBeControlled(false);
    play(3);
    EXPECT_TRUE(pause->isOpen()) << "the hero lives";
    setLifeShare(hero, 0.0f);
    ASSERT_NO_FATAL_FAILURE(awaitClosed());
    EXPECT_FALSE(gameState->isActivePause());
}
} // namespace

namespace
{
// Where a point of the world shows on the display (the host's 1920 by 1080
// screen), as the pointer reports it.
bool displayPixelOf(ZendelHost::Host& host, const CommonCore::zdVec3& point, int32_t& x, int32_t& y)
{
    const float world[3] = {point.x, point.y, point.z};
    float screen[2];
    if (!host.projectToScreen(world, screen))
        return false;
    x = static_cast<int32_t>(screen[0] * 1920.0f / 1280.0f);
    y = static_cast<int32_t>(screen[1] * 1080.0f / 720.0f);
    return true;
}
} // namespace

// The pointer highlights the enemy under it and its button locks it; a
// party member is never highlighted nor locked; over the skill wheel the
// pointer chooses a sector and picks nothing in the world.
TEST_F(ActivePauseTest, ThePointerHighlightsAndLocksEnemiesButNotThePartyAndChoosesOnTheWheel)
{
    placeOrc(2500.0f, 560.0f);
    play(2);
    ASSERT_NO_FATAL_FAILURE(openPause());
    int32_t x = 0, y = 0;
    ASSERT_TRUE(displayPixelOf(host, orc->getPosition() + CommonCore::zdVec3(0.0f, 0.0f, 60.0f), x, y));
    host.devices().setPointer(true, x, y);
    play(1);
    EXPECT_EQ(hero->getTargetByType(pgmTargetKind_MOUSE_OVER), orc);
    EXPECT_EQ(pause->getCharacterUnderPointer(), orc);
    EXPECT_NE(hero->getTargetByType(pgmTargetKind_LOCKED_TARGET), orc);
    keyboard->setControl("mouse_left", 1.0f);
    play(1);
    EXPECT_EQ(hero->getTargetByType(pgmTargetKind_LOCKED_TARGET), orc);
    EXPECT_EQ(hero->getTargetByType(pgmTargetKind_MOUSE_OVER), nullptr) << "the click takes the highlight";
    keyboard->setControl("mouse_left", 0.0f);
    play(1);
    EXPECT_EQ(hero->getTargetByType(pgmTargetKind_MOUSE_OVER), orc);

    // Over the wheel: right of its centre chooses the right sector, and the
    // highlight stays what it was.
    puiStateInGameFightSkillBind* wheel = pause->getSkillWheel();
    const float* centre = wheel->getCentre();
    host.devices().setPointer(true, static_cast<int32_t>((centre[0] + 100.0f) * 1.5f),
                              static_cast<int32_t>(centre[1] * 1.5f));
    play(1);
    EXPECT_EQ(wheel->getSelection(), 3);
    EXPECT_EQ(hero->getTargetByType(pgmTargetKind_MOUSE_OVER), orc);

    // The hero under the pointer: no highlight, and his click locks nothing.
    ASSERT_TRUE(displayPixelOf(host, hero->getPosition() + CommonCore::zdVec3(0.0f, 0.0f, 5.0f), x, y));
    {
        const float pixel[2] = {static_cast<float>(x), static_cast<float>(y)};
        float origin[3], direction[3];
        Zendel::zdiPhysicsHit hit;
        ASSERT_TRUE(host.physics().getPointerRay(pixel, origin, direction));
        ASSERT_TRUE(host.physics().pickCast(hero->getWorld(), &hit, origin, direction, puiStateActivePause::kPickLength,
                                            puiStateActivePause::kPickMask));
        ASSERT_EQ(hit.object, hero->getEngineObject()->getId()) << "the pointer is on the hero";
    }
    host.devices().setPointer(true, x, y);
    keyboard->setControl("mouse_left", 1.0f);
    play(1);
    keyboard->setControl("mouse_left", 0.0f);
    EXPECT_EQ(hero->getTargetByType(pgmTargetKind_MOUSE_OVER), nullptr);
    EXPECT_EQ(hero->getTargetByType(pgmTargetKind_LOCKED_TARGET), orc);

    // The pause's end clears the highlight.
    host.devices().setPointer(false, 0, 0);
    tap(keyboard, "key_backspace");
    ASSERT_NO_FATAL_FAILURE(awaitClosed());
    EXPECT_EQ(hero->getTargetByType(pgmTargetKind_MOUSE_OVER), nullptr);
}
