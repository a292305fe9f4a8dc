// The skill-tree page of the book in a new game of the sample data, played
// through the pad: the stick chooses a tree and, zoomed into it, a skill;
// validating learns the focused skill behind a confirmation box when the
// hero has a point for it and its prerequisites hold, and is refused
// otherwise; cancel zooms out before it closes the book.
#include "PlayGUI/FightGuiFixture.h"

#include "Play/PlayGUI/puiSkillTreeRules.h"
#include "Play/PlayGUI/puiStateInGame.h"
#include "Play/PlayGUI/puiStateInGameBookMenus.h"
#include "Play/PlayGUI/puiStateInGameBookSkillTree.h"
#include "Play/PlayGUI/puiStateInGameBookSkillTreeInfo.h"
#include "Play/PlayGUI/puiStateInGameBookSkillTreeView.h"
#include "Play/PlayGUI/puiStateMessageBox.h"
#include "Play/PlayGUI/puiStateTop.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/Skills/pgmGCoSkillTreeController.h"
#include "Play/PlayGame/Skills/pgmSkillTreeItem.h"
#include "Play/PlayLibrary/Skills/pliLibESkillTreeType.h"
#include "hostGui.h"

#include <string>

using namespace ZendelGame;

namespace
{
constexpr int32_t kTreeOpenBookSkills = 70;
constexpr int32_t kTreeValidate = 52;
constexpr int32_t kTreeCancel = 53;
constexpr int32_t kTreeCombat = 0;
constexpr int32_t kTreeTechno = 1;
constexpr int32_t kTreeArt = 2;
// The combat view's skills: the throw above the attack, at the root.
constexpr int32_t kThrowSlot = 0;
constexpr int32_t kAttackSlot = 11;

class SkillTreePageTest : public ZendelTest::FightGuiTest
{
protected:
    void SetUp() override
    {
        FightGuiTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_NO_FATAL_FAILURE(enterExploration());
        book = static_cast<puiStateInGameBookMenus*>(screen(puiStateInGameBookMenus::kId));
        page = static_cast<puiStateInGameBookSkillTree*>(screen(puiStateInGameBookSkillTree::kId));
        ASSERT_NE(book, nullptr);
        ASSERT_NE(page, nullptr);
        pad = host.devices().find("pad0");
        ASSERT_NE(pad, nullptr);
        tree = pgmGCoSkillTreeController::getFromActor(hero);
        state = hero->getCharacterState();
        ASSERT_NE(tree, nullptr);
        ASSERT_NE(state, nullptr);
    }
    void openPage()
    {
        play(1, kTreeOpenBookSkills);
        for (int i = 0; i < kOpenFrames && !page->isMain(); ++i)
            play(1);
        ASSERT_TRUE(page->isMain());
        play(1);
    }
    // The stick pushed for that many frames (y up), then let go for long
    // enough (0.27 s) that the next push counts.
    void stick(float x, float y, int frames = 1)
    {
        pad->setControl("left_x", x);
        pad->setControl("left_y", y);
        play(frames);
        pad->setControl("left_x", 0.0f);
        pad->setControl("left_y", 0.0f);
        play(8);
    }
    // The confirmation box the page opened, once it takes the player's
    // keys; null when none opened.
    puiStateMessageBox* question()
    {
        puiStateTop* top = puiStateTop::getInstance();
        for (int i = 0; i < kOpenFrames; ++i)
        {
            for (int32_t box = 0; box < puiStateTop::kMessageBoxCount; ++box)
                if (puiStateMessageBox* shown = top->getMessageBox(box); shown && shown->isMain())
                    return shown;
            if (!top->isMessageBoxOpen())
                return nullptr;
            play(1);
        }
        return nullptr;
    }
    void answer(puiStateMessageBox* box, int32_t command)
    {
        press(command);
        for (int i = 0; i < kOpenFrames && box->isOpen(); ++i)
            play(1);
        play(1);
    }
    std::string text(Zendel::zdiGuiHandle control)
    {
        const char16_t* shown = control ? host.gui().getText(control) : nullptr;
        return shown ? std::string(shown, shown + std::char_traits<char16_t>::length(shown)) : std::string();
    }
    std::string pageText(const char* name) { return text(host.gui().findControlDeep(name, page->getScene())); }
    std::string infoText(const char* name)
    {
        return text(host.gui().findControlDeep(name, page->getInfoPanel()->getScene()));
    }
    const puiStateInGameBookSkillTreeView* combat() const { return page->getView(kTreeCombat); }
    pgmSkillTreeItem* item(const char* name) const { return tree->findItemStateByName(name); }
    // The hero levels up until he has at least that many skill points.
    void gainSkillPoints(int32_t points)
    {
        int32_t level = state->getLevel();
        while (state->getSkillPointsLeft() < points && level < 50)
            state->setLevel(++level);
        ASSERT_GE(state->getSkillPointsLeft(), points);
    }
    std::string pointsText(int32_t points) { return "Available points : " + std::to_string(points); }

    ZendelHost::Device* pad = nullptr;
    puiStateInGameBookMenus* book = nullptr;
    puiStateInGameBookSkillTree* page = nullptr;
    pgmGCoSkillTreeController* tree = nullptr;
    pgmCharacterState* state = nullptr;
};

// The stick moves among the gates (a push of 0.5 or less does nothing, and
// the stick rests 0.2 s after a move), validate zooms into the chosen tree,
// where the stick moves among its skills; cancel zooms out and is not seen
// by the book, which closes on the next one; the tree chosen is kept for
// the next opening, in the overview.
TEST_F(SkillTreePageTest, TheStickValidateAndCancelMoveBetweenTreesAndSkills)
{
    ASSERT_NO_FATAL_FAILURE(openPage());
    EXPECT_EQ(page->getCurrentTree(), kTreeArt);
    EXPECT_FALSE(page->isZoomed());
    EXPECT_EQ(infoText("lab_skill_title"), "Art");
    EXPECT_FALSE(host.gui().isVisible(host.gui().findControlDeep("scn_top_info", page->getScene())));
    // The hero has a combat tree only.
    EXPECT_TRUE(page->getGate(kTreeCombat).isEnabled());
    EXPECT_FALSE(page->getGate(kTreeArt).isEnabled());
    EXPECT_EQ(host.gui().animation(host.gui().findControlDeep("scn_skilltrees", page->getScene())), "MainAllTrees");

    stick(-0.5f, 0.0f);
    EXPECT_EQ(page->getCurrentTree(), kTreeArt);
    // Left from the art gate: both gates lie straight that way, the first wins.
    stick(-1.0f, 0.0f);
    EXPECT_EQ(page->getCurrentTree(), kTreeCombat);
    EXPECT_TRUE(page->getGate(kTreeCombat).isFocused());
    EXPECT_FALSE(page->getGate(kTreeArt).isFocused());
    // Held to the right for four frames (0.13 s): one move only.
    stick(1.0f, 0.0f, 4);
    EXPECT_EQ(page->getCurrentTree(), kTreeTechno);
    EXPECT_EQ(infoText("lab_skill_title"), "Techno");
    EXPECT_EQ(infoText("lab_skilltree_locked"), "This tree is locked");
    stick(-1.0f, 0.0f);
    ASSERT_EQ(page->getCurrentTree(), kTreeCombat);
    EXPECT_EQ(infoText("lab_skill_title"), "Combat");
    EXPECT_FALSE(
        host.gui().isVisible(host.gui().findControlDeep("lab_skilltree_locked", page->getInfoPanel()->getScene())));

    press(kTreeValidate);
    ASSERT_TRUE(page->isZoomed());
    EXPECT_TRUE(combat()->isActive());
    EXPECT_FALSE(page->getView(kTreeArt)->isActive());
    EXPECT_EQ(host.gui().animation(host.gui().findControlDeep("scn_skilltrees", page->getScene())), "ZoomTreeCombat");
    EXPECT_TRUE(host.gui().isVisible(host.gui().findControlDeep("scn_top_info", page->getScene())));
    // The view starts on its root skill, the attack.
    EXPECT_EQ(combat()->getFocusIndex(), kAttackSlot);
    EXPECT_TRUE(combat()->getItem(kAttackSlot).isFocused());
    EXPECT_EQ(infoText("lab_skill_title"), "Slash");
    stick(0.0f, 1.0f);
    EXPECT_EQ(combat()->getFocusIndex(), kThrowSlot);
    EXPECT_EQ(infoText("lab_skill_title"), "Throw");
    EXPECT_FALSE(combat()->getItem(kAttackSlot).isFocused());
    stick(0.0f, 1.0f);
    EXPECT_NE(combat()->getFocusIndex(), kThrowSlot) << "a locked skill further up";
    stick(0.0f, -1.0f);
    stick(0.0f, -1.0f);
    EXPECT_EQ(combat()->getFocusIndex(), kAttackSlot);
    // Nothing lies below the root: the focus stays.
    stick(0.0f, -1.0f);
    EXPECT_EQ(combat()->getFocusIndex(), kAttackSlot);

    press(kTreeCancel);
    EXPECT_FALSE(page->isZoomed());
    EXPECT_FALSE(combat()->isActive());
    EXPECT_EQ(combat()->getFocusIndex(), puiStateInGameBookSkillTreeView::kNoFocus);
    EXPECT_EQ(host.gui().animation(host.gui().findControlDeep("scn_skilltrees", page->getScene())), "UnzoomTreeCombat");
    EXPECT_TRUE(book->isMain()) << "the cancel that zooms out is the page's";
    press(kTreeCancel);
    for (int i = 0; i < kOpenFrames && book->isOpen(); ++i)
        play(1);
    ASSERT_FALSE(book->isOpen());

    ASSERT_NO_FATAL_FAILURE(openPage());
    EXPECT_EQ(page->getCurrentTree(), kTreeCombat);
    EXPECT_FALSE(page->isZoomed());
    EXPECT_EQ(infoText("lab_skill_title"), "Combat");
}

// Without a skill point, or with one but without the skill the throw
// needs, validating asks nothing, plays the error on the skill and changes
// nothing; the info panel says what the throw needs.
TEST_F(SkillTreePageTest, LearningWithoutAPointOrAPrerequisiteIsRefusedAndChangesNothing)
{
    ASSERT_EQ(state->getSkillPointsLeft(), 0);
    ASSERT_NO_FATAL_FAILURE(openPage());
    EXPECT_EQ(pageText("lab_skills_points"), "Available points : 0");
    stick(-1.0f, 0.0f);
    press(kTreeValidate);
    ASSERT_TRUE(page->isZoomed());
    ASSERT_EQ(combat()->getFocusIndex(), kAttackSlot);
    EXPECT_TRUE(host.gui().isVisible(host.gui().findControlDeep(
        "but_choice_validate", host.gui().findControlDeep("grp_controls_plat", page->getScene()))));
    press(kTreeValidate);
    EXPECT_EQ(question(), nullptr);
    EXPECT_EQ(host.gui().animation(combat()->getItem(kAttackSlot).getHandle()), "ErrorFocusDisable");
    EXPECT_FALSE(item("skill_melee_weapon")->isUnlocked());
    EXPECT_EQ(tree->getPointsSpent(pliLibESkillTreeType_COMBAT), 0);

    // A point, but the throw needs the attack and two points in the tree.
    ASSERT_NO_FATAL_FAILURE(gainSkillPoints(1));
    const int32_t points = state->getSkillPointsLeft();
    stick(0.0f, 1.0f);
    ASSERT_EQ(combat()->getFocusIndex(), kThrowSlot);
    EXPECT_EQ(infoText("lab_cur_level"), "Not learnt");
    EXPECT_EQ(infoText("lab_skill_desc0"), "Requires the rank Novice in Combat");
    EXPECT_EQ(infoText("lab_skill_desc1"), "Requires Slash");
    EXPECT_FALSE(host.gui().isVisible(host.gui().findControlDeep(
        "but_choice_validate", host.gui().findControlDeep("grp_controls_plat", page->getScene()))));
    press(kTreeValidate);
    EXPECT_EQ(question(), nullptr);
    EXPECT_EQ(host.gui().animation(combat()->getItem(kThrowSlot).getHandle()), "ErrorFocusDisable");
    EXPECT_FALSE(item("skill_ranged_attack")->isUnlocked());
    EXPECT_EQ(state->getSkillPointsLeft(), points);
    EXPECT_EQ(tree->getPointsSpent(pliLibESkillTreeType_COMBAT), 0);
}

// The panel names a skill and the skill it needs with the texts where the
// host keeps them: describing skills, even ones not shown before, asks no
// block.
TEST_F(SkillTreePageTest, DescribingASkillNamesItAndWhatItNeedsWithoutABlock)
{
    ASSERT_NO_FATAL_FAILURE(openPage());
    puiStateInGameBookSkillTreeInfo* info = page->getInfoPanel();
    ASSERT_NE(info, nullptr);
    struct Row
    {
        const char* item;
        const char* title;
        const char* need;
    };
    const Row rows[] = {{"skill_ranged_attack", "Throw", "Requires Slash"}, {"skill_melee_weapon", "Slash", ""}};
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.item);
        const uint64_t blocks = host.memory().allocationCount();
        info->showItem(item(row.item));
        EXPECT_EQ(host.memory().allocationCount(), blocks);
        EXPECT_EQ(infoText("lab_skill_title"), row.title);
        if (*row.need)
        {
            EXPECT_EQ(infoText("lab_skill_desc1"), row.need);
        }
    }
}

// With points the attack is learnt, then its upgrade through the same
// skill, then the throw that needed both; each answer OK spends one point
// and a cancelled question spends none. The points label, the ranks, the
// links and the book's tab follow.
TEST_F(SkillTreePageTest, LearningWithPointsSpendsOnePerSkillAndUnlocksWhatNeededIt)
{
    ASSERT_NO_FATAL_FAILURE(gainSkillPoints(3));
    const int32_t points = state->getSkillPointsLeft();
    ASSERT_TRUE(state->hasNewSkillPoints());
    ASSERT_NO_FATAL_FAILURE(openPage());
    EXPECT_EQ(pageText("lab_skills_points"), pointsText(points));
    EXPECT_EQ(host.gui().highlight(page->getPointsLabel().getHandle()), "XuiVisual_highlight");
    EXPECT_EQ(host.gui().highlight(book->getTab(2).getHandle()), "XuiVisual_highlight");
    stick(-1.0f, 0.0f);
    press(kTreeValidate);
    ASSERT_EQ(combat()->getFocusIndex(), kAttackSlot);
    const Zendel::zdiGuiHandle validate = host.gui().findControlDeep(
        "but_choice_validate", host.gui().findControlDeep("grp_controls_plat", page->getScene()));
    EXPECT_EQ(text(validate), "Learn");

    press(kTreeValidate);
    puiStateMessageBox* box = question();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(text(host.gui().findControlDeep("lab_message_box_text", box->getScene())),
              "Spend a skill point to learn this skill?");
    answer(box, kTreeValidate);
    EXPECT_TRUE(item("skill_melee_weapon")->isUnlocked());
    EXPECT_EQ(state->getSkillPointsLeft(), points - 1);
    EXPECT_EQ(tree->getPointsSpent(pliLibESkillTreeType_COMBAT), 1);
    EXPECT_EQ(pageText("lab_skills_points"), pointsText(points - 1));
    EXPECT_EQ(infoText("lab_cur_level"), "Level 1");
    EXPECT_EQ(text(validate), "Upgrade");
    EXPECT_TRUE(host.achievements().isUnlocked(host.platform().getCurrentUser(), 5));

    // The attack learnt, validating it again upgrades it.
    press(kTreeValidate);
    box = question();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(text(host.gui().findControlDeep("lab_message_box_text", box->getScene())),
              "Spend a skill point to upgrade this skill?");
    answer(box, kTreeValidate);
    EXPECT_TRUE(item("melee_attack2")->isUnlocked());
    EXPECT_EQ(tree->getItemStatus(item("skill_melee_weapon")), pgmGCoSkillTreeController::STATUS_LEVEL_2);
    EXPECT_EQ(infoText("lab_cur_level"), "Level 2");
    EXPECT_EQ(state->getSkillPointsLeft(), points - 2);

    // The throw needed the attack and two points: a cancelled question
    // changes nothing, an answered one learns it.
    stick(0.0f, 1.0f);
    ASSERT_EQ(combat()->getFocusIndex(), kThrowSlot);
    EXPECT_EQ(host.gui().animation(combat()->getItem(kThrowSlot).getLinkControl()), "Normal");
    EXPECT_EQ(text(validate), "Learn");
    press(kTreeValidate);
    box = question();
    ASSERT_NE(box, nullptr);
    answer(box, kTreeCancel);
    EXPECT_FALSE(item("skill_ranged_attack")->isUnlocked());
    EXPECT_EQ(state->getSkillPointsLeft(), points - 2);
    press(kTreeValidate);
    box = question();
    ASSERT_NE(box, nullptr);
    answer(box, kTreeValidate);
    EXPECT_TRUE(item("skill_ranged_attack")->isUnlocked());
    EXPECT_EQ(state->getSkillPointsLeft(), points - 3);
    EXPECT_EQ(tree->getPointsSpent(pliLibESkillTreeType_COMBAT), 3);
    EXPECT_EQ(pageText("lab_skills_points"), pointsText(points - 3));
    EXPECT_EQ(pageText("lab_next_rank"), "Next rank Adept: 3 / 4 points");

    // A skill with all its levels learnt asks nothing more.
    press(kTreeValidate);
    EXPECT_EQ(question(), nullptr);
    EXPECT_EQ(state->getSkillPointsLeft(), points - 3);

    // Leaving the page is seeing the new points.
    press(kTreeCancel);
    press(kTreeCancel);
    for (int i = 0; i < kOpenFrames && book->isOpen(); ++i)
        play(1);
    EXPECT_FALSE(state->hasNewSkillPoints());
}
} // namespace

namespace
{
// A tree's rank goes up exactly at 4, 12 and 21 points spent.
TEST(SkillTreeRanksTest, ARankIsReachedAtItsThresholdAndNotOnePointBefore)
{
    const struct
    {
        int32_t points;
        int32_t rank;
    } cases[] = {{0, 0}, {3, 0}, {4, 1}, {11, 1}, {12, 2}, {20, 2}, {21, 3}, {200, 3}};
    for (const auto& c : cases)
        EXPECT_EQ(puiSkillTreeRankOf(c.points), c.rank) << c.points;
}
} // namespace
