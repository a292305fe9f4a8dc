// The action library's transition choice and its animation-file collection:
// how the transitions of the entered and the left action are scored and
// which one wins, and how the animation files of an action are named,
// checked with the host and handed to a resource handler.
#include "support/LibraryTest.h"

#include "Common/CommonCore/zdLibraryManagerBase.h"
#include "Common/CommonCore/zdResourceHandler.h"
#include "Play/PlayLibrary/Actions/pliActionLibrary.h"
#include "Play/PlayLibrary/Characters/pliCharacter.h"

#include <string>
#include <vector>

using namespace ZendelGame;

namespace
{
using CommonCore::zdLibPtr;

// Keeps every name handed to it.
class RecordingHandler final : public CommonCore::zdResourceHandler
{
public:
    void addResource(const char* name) override { names.emplace_back(name ? name : "(null)"); }
    std::vector<std::string> names;
};

// One transition as a test writes it; a null text keeps the field null.
struct T
{
    const char* fromAction;
    const char* toAction;
    const char* fromAnim = "";
    const char* toAnim = "";
    bool interrupt = false;
    const char* transitionAnim = "";
};

class ActionTransitionTest : public ZendelTest::LibraryTest
{
protected:
    pliActionInfo* action(pliActionInfo* record, const char* id, std::vector<T> transitions,
                          std::vector<const char*> sequence = {})
    {
        record->id_action.setName(m_builder.text(id));
        if (!transitions.empty())
        {
            auto* list = m_builder.createArray<pliTransitionInfo>(uint32_t(transitions.size()));
            for (size_t i = 0; i < transitions.size(); ++i)
            {
                const T& t = transitions[i];
                EXPECT_TRUE(list[i].fromAction.assign(t.fromAction));
                EXPECT_TRUE(list[i].toAction.assign(t.toAction));
                EXPECT_TRUE(list[i].fromAnim.assign(t.fromAnim));
                EXPECT_TRUE(list[i].toAnim.assign(t.toAnim));
                EXPECT_TRUE(list[i].transitionAnim.assign(t.transitionAnim));
                list[i].interrupt = t.interrupt;
            }
            record->transitions.set(list, uint32_t(transitions.size()));
        }
        if (!sequence.empty())
        {
            auto* animations = m_builder.createArray<pliAnimationInfo>(uint32_t(sequence.size()));
            for (size_t i = 0; i < sequence.size(); ++i)
                EXPECT_TRUE(animations[i].name.assign(sequence[i]));
            record->sequence.set(animations, uint32_t(sequence.size()));
        }
        return record;
    }
    pliActionInfo* action(const char* id, std::vector<T> transitions, std::vector<const char*> sequence = {})
    {
        return action(m_builder.create<pliActionInfo>(), id, std::move(transitions), std::move(sequence));
    }

    // The index within its owner's list of the chosen transition, or -1.
    static int32_t indexIn(const pliActionInfo* owner, const pliTransitionInfo* chosen)
    {
        if (!owner || !chosen || owner->transitions.getCount() == 0)
            return -1;
        const pliTransitionInfo* first = owner->transitions.get();
        if (chosen < first || chosen >= first + owner->transitions.getCount())
            return -1;
        return int32_t(chosen - first);
    }

    pliCharacter* character(const char* prefix)
    {
        auto* hero = m_builder.create<pliCharacter>();
        EXPECT_TRUE(hero->animation->skeletonPrefix.assign(prefix));
        return hero;
    }

    ZendelHost::ResourceService& resources() { return host.resources(); }
};

TEST_F(ActionTransitionTest, ScoresEachSideAndKeepsTheFirstBest)
{
    pliActionInfo* walk = action("walk", {{"THIS", "IDLE"}});
    struct Case
    {
        const char* label;
        std::vector<T> transitions; // of the entered action "attack_heavy"
        const pliActionInfo* from;  // null: leaving idleness
        int32_t winner;             // index in the list, -1 for none
        int32_t score;              // the best score reached
    };
    const Case cases[] = {
        {"idle to THIS", {{"IDLE", "THIS"}}, nullptr, 0, 2},
        {"DEFAULT from idle", {{"DEFAULT", "THIS"}}, nullptr, 0, 1},
        {"named side wins wherever it stands", {{"DEFAULT", "THIS"}, {"walk", "THIS"}}, walk, 1, 2},
        {"part of a name matches", {{"wal", "THIS"}}, walk, 0, 2},
        {"a text containing the id matches", {{"walk_fast", "THIS"}}, walk, 0, 2},
        {"an empty text matches every action", {{"", "THIS"}}, walk, 0, 2},
        {"other name refused", {{"run", "THIS"}}, walk, -1, -1},
        {"equal scores: first wins", {{"walk", "THIS"}, {"wa", "THIS"}}, walk, 0, 2},
        {"IDLE names nothing while an action is left", {{"IDLE", "THIS"}}, walk, -1, -1},
        {"a named side needs an action to leave", {{"walk", "THIS"}}, nullptr, -1, -1},
        {"THIS is never idleness", {{"THIS", "THIS"}}, nullptr, -1, -1},
        {"the entered side of its owner is only THIS", {{"walk", "attack"}, {"walk", "DEFAULT"}}, walk, -1, -1},
        {"a null text matches no action", {{nullptr, "THIS"}}, walk, -1, -1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        pliActionInfo* attack = action("attack_heavy", c.transitions);
        const pliTransitionInfo* chosen = reinterpret_cast<const pliTransitionInfo*>(1);
        int32_t start = -1;
        EXPECT_EQ(pliActionLibrary::findTransition(c.from, "walk_loop", attack, chosen, start, 0), c.winner >= 0);
        EXPECT_EQ(indexIn(attack, chosen), c.winner);
        if (c.winner < 0)
        {
            EXPECT_EQ(chosen, nullptr);
        }
        EXPECT_EQ(start, c.winner >= 0 ? 0 : -1);

        // The score as scoreTransition reports it for the winner alone.
        if (c.winner >= 0)
        {
            int32_t best = -1, index = 5;
            EXPECT_TRUE(pliActionLibrary::scoreTransition(attack->transitions[uint32_t(c.winner)], c.from, "walk_loop",
                                                          attack, attack, index, best, 0));
            EXPECT_EQ(best, c.score);
            EXPECT_EQ(index, 5); // no toAnim: a start index other than -1 is kept
            // Not above the best so far: refused, nothing changes.
            EXPECT_FALSE(pliActionLibrary::scoreTransition(attack->transitions[uint32_t(c.winner)], c.from, "walk_loop",
                                                           attack, attack, index, best, 0));
            EXPECT_EQ(best, c.score);
        }
    }
}

TEST_F(ActionTransitionTest, EnteredActionComesFirstAndTheLeftActionOwnsOnlyThis)
{
    // Same score (2) in both lists: the entered action's wins.
    pliActionInfo* from = action("walk", {{"THIS", "attack"}});
    pliActionInfo* to = action("attack", {{"walk", "THIS"}});
    const pliTransitionInfo* chosen = nullptr;
    int32_t start = -1;
    ASSERT_TRUE(pliActionLibrary::findTransition(from, "", to, chosen, start, 0));
    EXPECT_EQ(chosen, &to->transitions[0]);

    // A better one of the left action wins over it.
    pliActionInfo* from2 = action("walk", {{"DEFAULT", "attack"}, {"THIS", "attack"}, {"THIS", "IDLE"}});
    pliActionInfo* to2 = action("attack", {{"DEFAULT", "THIS"}});
    ASSERT_TRUE(pliActionLibrary::findTransition(from2, "", to2, chosen, start, 0));
    EXPECT_EQ(chosen, &from2->transitions[1]); // "DEFAULT" on its owner's side is refused

    // Leaving for idleness: only the left action's list, "IDLE" or "DEFAULT" on the entered side.
    ASSERT_TRUE(pliActionLibrary::findTransition(from2, "", nullptr, chosen, start, 0));
    EXPECT_EQ(chosen, &from2->transitions[2]);

    // An action to itself: only "THIS" on both sides.
    pliActionInfo* self = action("roll", {{"roll", "THIS"}, {"THIS", "DEFAULT"}, {"THIS", "THIS"}, {"THIS", "roll"}});
    ASSERT_TRUE(pliActionLibrary::findTransition(self, "", self, chosen, start, 0));
    EXPECT_EQ(chosen, &self->transitions[2]);

    // Nothing on either side.
    chosen = &self->transitions[0];
    EXPECT_FALSE(pliActionLibrary::findTransition(nullptr, "", nullptr, chosen, start, 0));
    EXPECT_EQ(chosen, nullptr);
}

TEST_F(ActionTransitionTest, InterruptBonusOnlyInModeOne)
{
    pliActionInfo* walk = action("walk", {});
    // The owner's own side is always "THIS", so the bonus lifts a
    // wildcard transition (1 + 2) above a named one without it (2).
    pliActionInfo* attack = action("attack", {{"DEFAULT", "THIS", "", "", true}, {"walk", "THIS"}, {"walk", "THIS"}});
    const pliTransitionInfo* chosen = nullptr;
    int32_t start = -1;
    ASSERT_TRUE(pliActionLibrary::findTransition(walk, "", attack, chosen, start, 1));
    EXPECT_EQ(chosen, &attack->transitions[0]);
    for (int32_t mode : {0, 2, -1})
    {
        ASSERT_TRUE(pliActionLibrary::findTransition(walk, "", attack, chosen, start, mode)) << mode;
        EXPECT_EQ(chosen, &attack->transitions[1]) << mode;
    }
    int32_t best = -1;
    EXPECT_TRUE(pliActionLibrary::scoreTransition(attack->transitions[0], walk, "", attack, attack, start, best, 1));
    EXPECT_EQ(best, 3);
    // A named interrupting transition: 2 + 1 - 1 + 2.
    pliActionInfo* strike = action("strike", {{"walk", "THIS", "", "", true}});
    best = -1;
    EXPECT_TRUE(pliActionLibrary::scoreTransition(strike->transitions[0], walk, "", strike, strike, start, best, 1));
    EXPECT_EQ(best, 4);
}

TEST_F(ActionTransitionTest, FromAnimMustMatchAndToAnimSetsTheStartIndex)
{
    pliActionInfo* walk = action("walk", {});
    // fromAnim: empty or null accepts any animation, otherwise the exact name.
    pliActionInfo* gate = action("jump", {{"walk", "THIS", "walk_loop"}, {"walk", "THIS", "Walk_end"}});
    const pliTransitionInfo* chosen = nullptr;
    int32_t start = -1;
    EXPECT_TRUE(pliActionLibrary::findTransition(walk, "walk_loop", gate, chosen, start, 0));
    EXPECT_EQ(chosen, &gate->transitions[0]);
    EXPECT_FALSE(pliActionLibrary::findTransition(walk, "walk_end", gate, chosen, start, 0));
    EXPECT_FALSE(pliActionLibrary::findTransition(walk, nullptr, gate, chosen, start, 0));
    pliActionInfo* open = action("jump", {{"walk", "THIS", nullptr}});
    EXPECT_TRUE(pliActionLibrary::findTransition(walk, "anything", open, chosen, start, 0));

    // toAnim found in the entered sequence sets the index; a later better
    // transition without toAnim keeps it.
    pliActionInfo* jump = action("jump", {{"DEFAULT", "THIS", "", "jump_land"}, {"walk", "THIS"}},
                                 {"jump_start", "jump_air", "jump_land"});
    start = -1;
    ASSERT_TRUE(pliActionLibrary::findTransition(walk, "", jump, chosen, start, 0));
    EXPECT_EQ(chosen, &jump->transitions[1]);
    EXPECT_EQ(start, 2);

    // toAnim absent from the sequence: -1 becomes 0, any other value stays.
    pliActionInfo* miss = action("jump", {{"walk", "THIS", "", "jump_missing"}}, {"jump_start", "jump_air"});
    for (auto [in, out] : {std::pair{-1, 0}, std::pair{1, 1}, std::pair{7, 7}})
    {
        start = in;
        ASSERT_TRUE(pliActionLibrary::findTransition(walk, "", miss, chosen, start, 0));
        EXPECT_EQ(start, out) << in;
    }
    // No transition chosen: the index stays as passed.
    start = -1;
    EXPECT_FALSE(pliActionLibrary::findTransition(nullptr, "", miss, chosen, start, 0));
    EXPECT_EQ(start, -1);
}

TEST_F(ActionTransitionTest, AnimationDescriptionOfCharactersAndGraphicControllers)
{
    pliCharacter* hero = character("hero");
    EXPECT_EQ(pliActionLibrary::getAnimationDescription(hero), hero->animation.get());

    auto* graphic = m_builder.create<pliGCoGraphicController>();
    auto* crate = m_builder.create<pliGameActor>();
    auto* slots = m_builder.createSlots<zdLibPtr<gliGameComponent>>(1);
    slots[0].set(graphic);
    crate->gameComponents.set(slots, 1);
    EXPECT_EQ(pliActionLibrary::getAnimationDescription(crate), graphic->animation.get());

    EXPECT_EQ(pliActionLibrary::getAnimationDescription(m_builder.create<pliGameActor>()), nullptr);
    EXPECT_EQ(pliActionLibrary::getAnimationDescription(nullptr), nullptr);
}

TEST_F(ActionTransitionTest, AddAnimationFileBuildsTheNameAndAsksTheHost)
{
    resources().addFile("hero_walk.zan");
    pliCharacter* hero = character("hero");
    RecordingHandler handler;

    EXPECT_TRUE(pliActionLibrary::addAnimationFile(handler, hero, "walk"));
    EXPECT_STREQ(static_cast<const char*>(handler.getName()), "hero_walk.zan");
    EXPECT_FALSE(pliActionLibrary::addAnimationFile(handler, hero, "run"));
    EXPECT_EQ(resources().queries(), (std::vector<std::string>{"hero_walk.zan", "hero_run.zan"}));
    // No name: nothing to load, no question asked.
    EXPECT_TRUE(pliActionLibrary::addAnimationFile(handler, hero, ""));
    EXPECT_TRUE(pliActionLibrary::addAnimationFile(handler, hero, nullptr));
    EXPECT_EQ(handler.names, (std::vector<std::string>{"hero_walk.zan"}));

    // "NONE": every animation counts as present, the host is not asked.
    RecordingHandler none;
    EXPECT_TRUE(pliActionLibrary::addAnimationFile(none, character("NONE"), "walk"));
    // No prefix, no description: false.
    EXPECT_FALSE(pliActionLibrary::addAnimationFile(none, character(""), "walk"));
    EXPECT_FALSE(pliActionLibrary::addAnimationFile(none, character(nullptr), "walk"));
    EXPECT_FALSE(pliActionLibrary::addAnimationFile(none, m_builder.create<pliGameActor>(), "walk"));
    EXPECT_FALSE(pliActionLibrary::addAnimationFile(none, nullptr, "walk"));
    EXPECT_TRUE(none.names.empty());
    EXPECT_EQ(resources().queries().size(), 2u);

    // A name longer than any short buffer is built whole.
    const std::string longName(400, 'x');
    resources().addFile("hero_" + longName + ".zan");
    EXPECT_TRUE(pliActionLibrary::addAnimationFile(handler, hero, longName.c_str()));
    EXPECT_EQ(handler.names.back(), "hero_" + longName + ".zan");
}

TEST_F(ActionTransitionTest, CollectActionChecksEveryFileAndKeepsThePresentOnes)
{
    resources().addFile("hero_swing_a.zan");
    resources().addFile("hero_swing_c.zan");
    resources().addFile("hero_blend.zan");
    pliCharacter* hero = character("hero");
    pliActionInfo* swing = action("swing", {{"THIS", "IDLE", "", "", false, "blend"}, {"THIS", "DEFAULT"}},
                                  {"swing_a", "swing_b", "", "swing_c"});
    RecordingHandler handler;
    EXPECT_FALSE(pliActionLibrary::collectActionAnimations(handler, hero, swing)); // swing_b is missing
    EXPECT_EQ(handler.names, (std::vector<std::string>{"hero_swing_a.zan", "hero_swing_c.zan", "hero_blend.zan"}));

    RecordingHandler nothing;
    EXPECT_TRUE(pliActionLibrary::collectActionAnimations(nothing, nullptr, swing)); // no actor: no files
    EXPECT_TRUE(pliActionLibrary::collectActionAnimations(nothing, character("NONE"), swing));
    EXPECT_FALSE(pliActionLibrary::collectActionAnimations(nothing, hero, nullptr));
    EXPECT_TRUE(nothing.names.empty());
    EXPECT_EQ(resources().queries().size(), 4u); // swing_a, swing_b, swing_c, blend
}

TEST_F(ActionTransitionTest, CollectActionResourcesFindsTheActionInTheLoadedLibrary)
{
    resources().addFile("hero_swing.zan");
    RecordingHandler handler;
    pliCharacter* hero = character("hero");
    EXPECT_FALSE(pliActionLibrary::collectActionResources(handler, hero, "swing")); // nothing loaded

    pliActionInfo* actions = m_builder.createArray<pliActionInfo>(2);
    action(&actions[0], "swing", {}, {"swing"});
    action(&actions[1], "kick", {}, {"kick"});
    auto* library = m_builder.create<pliActionLibrary>();
    library->actions.getArray().set(actions, 2);
    ASSERT_TRUE(library->actions.rebuild());
    ASSERT_TRUE(load(library, "library_play_action.zli"));
    hero = character("hero"); // the load emptied the builder

    EXPECT_TRUE(pliActionLibrary::collectActionResources(handler, hero, "swing"));
    EXPECT_FALSE(pliActionLibrary::collectActionResources(handler, hero, "kick")); // no file
    EXPECT_FALSE(pliActionLibrary::collectActionResources(handler, hero, "Swing"));
    EXPECT_FALSE(pliActionLibrary::collectActionResources(handler, hero, nullptr));
    EXPECT_EQ(handler.names, (std::vector<std::string>{"hero_swing.zan"}));
}
} // namespace
