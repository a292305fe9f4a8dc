// What a skill's actions carry: the resources collected for a skill and along
// its chain of fallbacks (a loop in the chain ends), the stance skills of a
// game actor, and the effect sets, effects of one kind and stance effect
// found on the animations of the skill's launcher actions.
#include "support/LibraryTest.h"

#include "Common/CommonCore/zdResourceHandler.h"
#include "Common/CommonCore/zdVector.h"
#include "Play/PlayLibrary/Actions/pliActionLibrary.h"
#include "Play/PlayLibrary/Characters/pliCharacter.h"
#include "Play/PlayLibrary/Effects/pliEffectIndirection.h"
#include "Play/PlayLibrary/Effects/pliEffectLibrary.h"
#include "Play/PlayLibrary/CharacterStateEffects/pliSkillEffectAddLife.h"
#include "Play/PlayLibrary/CharacterStateEffects/pliSkillEffectStance.h"
#include "Play/PlayLibrary/Skills/pliSkillLibrary.h"

#include <string>
#include <vector>

using namespace ZendelGame;

namespace
{
using CommonCore::zdLibPtr;
using Names = std::vector<std::string>;
using EffectList = CommonCore::zdVector<pliEffect*>;

// Keeps the names in the order they arrive, repeats included, so a test that compares the whole
// list checks order and duplicates as well as content.
class RecordingHandler final : public CommonCore::zdResourceHandler
{
public:
    // A null name is stored as "(null)" because building a std::string from a null pointer is
    // undefined. It then shows up as a mismatch in the comparison.
    void addResource(const char* name) override { names.emplace_back(name ? name : "(null)"); }
    Names names;
};

// One row of a test skill library. The order of actions becomes the order of the launchers, and a
// null fallback leaves the skill's fallback field as it was created.
struct SkillData
{
    const char* id;
    std::vector<const char*> actions;
    const char* fallback;
};

class SkillResourcesTest : public ZendelTest::LibraryTest
{
protected:
    // An action library whose actions each play one animation of their own
    // name; `sequences` may give an action's animations instead.
    pliActionInfo* makeActions(const std::vector<const char*>& ids)
    {
        // The helpers that return a pointer check with EXPECT_TRUE, since the ASSERT macros of
        // googletest return without a value and compile only in void functions.
        auto* actions = m_builder.createArray<pliActionInfo>(uint32_t(ids.size()));
        for (size_t i = 0; i < ids.size(); ++i)
        {
            actions[i].id_action.setName(m_builder.text(ids[i]));
            auto* sequence = m_builder.createArray<pliAnimationInfo>(1);
            EXPECT_TRUE(sequence[0].name.assign(ids[i]));
            actions[i].sequence.set(sequence, 1);
        }
        return actions;
    }
    // The count travels beside the pointer because a plain array pointer carries no length, so it
    // has to match the number of ids given to makeActions(). The array is set before rebuild(),
    // and rebuild() runs before load(), so lookups by id work on the filled records.
    bool loadActions(pliActionInfo* actions, uint32_t count)
    {
        auto* library = m_builder.create<pliActionLibrary>();
        library->actions.getArray().set(actions, count);
        EXPECT_TRUE(library->actions.rebuild());
        return load(library, "library_play_action.zli");
    }

    // Launcher ids are stored as text and are not compared with the action library here, which
    // lets a test name an action such as "missing" that was never made.
    void setLaunchers(pliSkill& skill, const std::vector<const char*>& actions)
    {
        auto* launchers = m_builder.createArray<pliActionSkillSet>(uint32_t(actions.size()));
        for (size_t i = 0; i < actions.size(); ++i)
            EXPECT_TRUE(launchers[i].id_action.assign(actions[i]));
        skill.actionLaunchers.set(launchers, uint32_t(actions.size()));
    }
    // Builds the skills without loading them. One test uses the result directly to have a skill
    // while no skill library is loaded; loadSkills() wraps the same array in a library.
    pliSkill* makeSkills(const std::vector<SkillData>& data)
    {
        auto* skills = m_builder.createArray<pliSkill>(uint32_t(data.size()));
        for (size_t i = 0; i < data.size(); ++i)
        {
            skills[i].id_skill.setName(m_builder.text(data[i].id));
            setLaunchers(skills[i], data[i].actions);
            if (data[i].fallback)
            {
                EXPECT_TRUE(skills[i].fallbackSkill.assign(data[i].fallback));
            }
        }
        return skills;
    }
    bool loadSkills(const std::vector<SkillData>& data)
    {
        auto* library = m_builder.create<pliSkillLibrary>();
        library->skills.getArray().set(makeSkills(data), uint32_t(data.size()));
        EXPECT_TRUE(library->skills.rebuild());
        return load(library, "library_skills.zli");
    }

    // A character whose animation files are "hero_<animation>.zan".
    pliCharacter* hero()
    {
        // The prefix supplies the first part of the file name: with "hero", the animation
        // "slash_a" is expected as "hero_slash_a.zan".
        auto* hero = m_builder.create<pliCharacter>();
        EXPECT_TRUE(hero->animation->skeletonPrefix.assign("hero"));
        return hero;
    }
    void addFiles(const std::vector<const char*>& files)
    {
        for (const char* file : files)
            host.resources().addFile(file);
    }

    // The result of findSkill() goes to the collector unchecked, so an id that is not in the
    // library also exercises the collector's handling of a failed lookup.
    Names collect(const pliGameActor* actor, const char* skill)
    {
        RecordingHandler handler;
        pliSkillLibrary::collectSkillResources(handler, actor, pliSkillLibrary::findSkill(skill));
        return handler.names;
    }

    // Accepts null entries, which reserve slots to be filled later; the test with a set that
    // contains itself needs this. An empty vector gives a set with no effects.
    pliEffectSet* set(const std::vector<pliEffect*>& effects)
    {
        auto* set = m_builder.create<pliEffectSet>();
        // The slots refer to effects instead of embedding them, so a set can be placed inside
        // another set or inside itself.
        auto* slots = m_builder.createSlots<zdLibPtr<pliEffect>>(uint32_t(effects.size()));
        for (size_t i = 0; i < effects.size(); ++i)
            slots[i] = effects[i];
        set->effects.set(slots, uint32_t(effects.size()));
        return set;
    }
    pliSkillEffectStance* stance(pliLibEActionStance value)
    {
        auto* stance = m_builder.create<pliSkillEffectStance>();
        stance->value = value;
        return stance;
    }
};

// A walk that lacked a stop for skills already visited would not return from the "slash" or "self"
// cases, so this test guards against a hang as well as a wrong list.
TEST_F(SkillResourcesTest, FallbackChainIsFollowedToItsEndAndALoopStops)
{
    addFiles({"hero_slash_a.zan", "hero_slash_b.zan", "hero_heal.zan", "hero_roll.zan"});
    ASSERT_TRUE(loadActions(makeActions({"slash_a", "slash_b", "heal", "roll"}), 4));
    // slash -> heal -> slash is a loop; roll names a skill that does not exist.
    ASSERT_TRUE(loadSkills({{"slash", {"slash_a", "missing", "slash_b"}, "heal"},
                            {"heal", {"heal"}, "slash"},
                            {"roll", {"roll"}, "no_such_skill"},
                            {"self", {"roll"}, "self"},
                            {"end", {"heal"}, nullptr}}));
    const pliCharacter* actor = hero();

    // Starting at slash: slash_a is taken, "missing" has no action and is skipped, slash_b is
    // taken, then the fallback heal adds its file. Heal's own fallback is slash again, which ends
    // the walk.
    EXPECT_EQ(collect(actor, "slash"), (Names{"hero_slash_a.zan", "hero_slash_b.zan", "hero_heal.zan"}));
    // The same loop entered from the other side: the starting skill comes first, so the order
    // differs while the three files are the same.
    EXPECT_EQ(collect(actor, "heal"), (Names{"hero_heal.zan", "hero_slash_a.zan", "hero_slash_b.zan"}));
    // A fallback that cannot be found ends the chain but keeps what the skill itself contributed.
    EXPECT_EQ(collect(actor, "roll"), (Names{"hero_roll.zan"}));
    // A skill that falls back on itself is collected once, giving one name and not two.
    EXPECT_EQ(collect(actor, "self"), (Names{"hero_roll.zan"}));
    EXPECT_EQ(collect(actor, "end"), (Names{"hero_heal.zan"}));
    // Without an actor no animation file is needed; nothing for no skill.
    EXPECT_TRUE(collect(nullptr, "slash").empty());
    // This id fails at the lookup, before any launcher or fallback is considered, even though the
    // actor is valid.
    EXPECT_TRUE(collect(actor, "unknown").empty());
}

// The heal action and its file are both present, so the absence of "hero_heal.zan" shows that a
// fallback id is resolved through the loaded skill library and not through the actions.
TEST_F(SkillResourcesTest, WithoutASkillLibraryOnlyTheSkillsOwnLaunchersAreCollected)
{
    addFiles({"hero_slash_a.zan", "hero_heal.zan"});
    ASSERT_TRUE(loadActions(makeActions({"slash_a", "heal"}), 2));
    // makeSkills() is called without loadSkills(), which leaves the fallback "heal" as a mere id
    // with nothing to look it up in.
    pliSkill* skill = makeSkills({{"slash", {"slash_a"}, "heal"}});
    RecordingHandler handler;
    pliSkillLibrary::collectSkillResources(handler, hero(), skill);
    EXPECT_EQ(handler.names, (Names{"hero_slash_a.zan"}));
}

TEST_F(SkillResourcesTest, AStanceCollectsItsSkillsAfterItsActions)
{
    addFiles({"hero_walk.zan", "hero_slash_a.zan", "hero_heal.zan"});
    ASSERT_TRUE(loadActions(makeActions({"walk", "slash_a", "heal"}), 3));
    ASSERT_TRUE(loadSkills({{"slash", {"slash_a"}, "heal"}, {"heal", {"heal"}, nullptr}}));

    pliCharacter* actor = hero();
    auto* stance = m_builder.create<pliStanceCharacter>();
    auto* actions = m_builder.createArray<pliActionCharacter>(1);
    ASSERT_TRUE(actions[0].name.assign("walk"));
    stance->actions.set(actions, 1);
    auto* skills = m_builder.createArray<pliSkillCharacter>(3);
    ASSERT_TRUE(skills[0].id_skill.assign("slash"));
    // The unknown id sits between two valid ones, so the test also shows that a failed lookup
    // skips one entry and does not end the loop over the stance's skills.
    ASSERT_TRUE(skills[1].id_skill.assign("unknown"));
    ASSERT_TRUE(skills[2].id_skill.assign("heal"));
    stance->skills.set(skills, 3);

    RecordingHandler handler;
    pliGameActor::collectStanceResources(handler, *stance, actor);
    // Walk comes from the stance's action, slash_a and the first heal from the skill slash and its
    // fallback, and the second heal from the skill heal itself. Each skill's chain is walked
    // separately, so a file shared by two skills is reported twice.
    EXPECT_EQ(handler.names, (Names{"hero_walk.zan", "hero_slash_a.zan", "hero_heal.zan", "hero_heal.zan"}));
}

TEST_F(SkillResourcesTest, EffectsOfTheLauncherActionsAreFoundInOrder)
{
    // "combo" plays three animations: a set with a stance effect and a nested
    // set (itself holding a set and a stance), a set with a second stance,
    // and none; "finish" one animation with a last stance.
    pliEffectSet* innermost = set({});
    // The durations serve as labels for the sets in the expected lists: 1 first, 2 nested, 3
    // innermost, 4 second, 5 last.
    innermost->duration = 3.0f;
    pliEffectSet* nested =
        set({innermost, stance(pliLibEActionStance_ALERTED), m_builder.create<pliSkillEffectAddLife>()});
    nested->duration = 2.0f;
    pliEffectSet* first = set({stance(pliLibEActionStance_OFFENSIVE), nested});
    first->duration = 1.0f;
    pliEffectSet* second = set({stance(pliLibEActionStance_STEALTH)});
    second->duration = 4.0f;
    pliEffectSet* last = set({stance(pliLibEActionStance_BLOCKING)});
    last->duration = 5.0f;

    pliActionInfo* actions = makeActions({"combo", "finish", "empty"});
    // Replaces the one-animation sequence from makeActions(). The third animation gets no effect
    // set, which the collectors have to pass over.
    auto* sequence = m_builder.createArray<pliAnimationInfo>(3);
    for (uint32_t i = 0; i < 3; ++i)
        ASSERT_TRUE(sequence[i].name.assign("combo"));
    sequence[0].effectSet = first;
    sequence[1].effectSet = second;
    actions[0].sequence.set(sequence, 3);
    actions[1].sequence[0].effectSet = last;
    // An action that exists but plays nothing, as opposed to "missing", which has no action at
    // all.
    actions[2].sequence.set(nullptr, 0);
    ASSERT_TRUE(loadActions(actions, 3));
    ASSERT_TRUE(loadSkills({{"combo", {"missing", "empty", "combo", "finish"}, nullptr},
                            {"finish", {"finish"}, nullptr},
                            {"plain", {"empty"}, nullptr}}));
    const pliSkill* combo = pliSkillLibrary::findSkill("combo");
    ASSERT_NE(combo, nullptr);

    // A null entry becomes -100, a value none of the sets has, so it fails the comparison instead
    // of being dereferenced.
    auto durations = [](const EffectList& list)
    {
        std::vector<float> values;
        for (int32_t i = 0; i < list.getCount(); ++i)
            values.push_back(list[i] ? float(list[i]->duration) : -100.0f);
        return values;
    };
    // The cast is unchecked, so this may be used just on lists collected for the stance kind.
    auto stances = [](const EffectList& list)
    {
        std::vector<int32_t> values;
        for (int32_t i = 0; i < list.getCount(); ++i)
            values.push_back(static_cast<const pliSkillEffectStance*>(list[i])->value.m_value);
        return values;
    };

    EffectList sets;
    pliSkill::collectActionEffectSets(combo, sets);
    // These are the sets placed directly on animations, in launcher order: 1 and 4 from combo, 5
    // from finish. The nested sets 2 and 3 are not reported here.
    EXPECT_EQ(durations(sets), (std::vector<float>{1.0f, 4.0f, 5.0f}));

    EffectList found;
    pliSkill::collectActionEffectsOfKind(nullptr, combo, pliSkillEffectStance::getStaticMetadata(), found);
    // The search goes down into nested sets in slot order: OFFENSIVE, then ALERTED from inside the
    // nested set, before the second animation's STEALTH. The add-life effect is of another kind
    // and is left out.
    EXPECT_EQ(stances(found), (std::vector<int32_t>{pliLibEActionStance_OFFENSIVE, pliLibEActionStance_ALERTED,
                                                    pliLibEActionStance_STEALTH, pliLibEActionStance_BLOCKING}));
    // Asked for effect sets, a nested set's own sets come before the set.
    EffectList nestedSets;
    pliSkill::collectActionEffectsOfKind(nullptr, combo, pliEffectSet::getStaticMetadata(), nestedSets);
    // Sets 1, 4 and 5, where the walk starts, are not in the result; it holds what lies inside
    // them. Innermost (3) precedes nested (2), because contents are visited before the set itself
    // is added.
    EXPECT_EQ(durations(nestedSets), (std::vector<float>{3.0f, 2.0f}));

    // The second animation of the first action with stance effects wins.
    const pliSkillEffectStance* stanceEffect = pliSkill::findStanceEffect(combo);
    ASSERT_NE(stanceEffect, nullptr);
    // Combo yields OFFENSIVE, ALERTED and STEALTH, and the last of them is the answer. Finish
    // comes later in the launchers, so its BLOCKING does not replace it.
    EXPECT_EQ(stanceEffect->value.get(), pliLibEActionStance_STEALTH);
    EXPECT_EQ(pliSkill::findStanceEffect(pliSkillLibrary::findSkill("finish"))->value.get(),
              pliLibEActionStance_BLOCKING);
    EXPECT_EQ(pliSkill::findStanceEffect(pliSkillLibrary::findSkill("plain")), nullptr);

    // "missing" and "empty" come first in the launchers and offer no set, so the search has to go
    // on to combo's first animation.
    const pliEffect* firstSet = pliSkill::getFirstActionEffectSet(combo);
    ASSERT_NE(firstSet, nullptr);
    EXPECT_EQ(float(firstSet->duration), 1.0f);
    EXPECT_EQ(pliSkill::getFirstActionEffectSet(pliSkillLibrary::findSkill("plain")), nullptr);

    // Null skills and sets give nothing.
    EffectList none;
    // The three collectors share one list, so a single count of zero covers them all.
    pliSkill::collectActionEffectSets(nullptr, none);
    pliSkill::collectActionEffectsOfKind(nullptr, nullptr, pliEffect::getStaticMetadata(), none);
    pliCollectEffectsOfKind(nullptr, pliEffect::getStaticMetadata(), none);
    EXPECT_EQ(none.getCount(), 0);
    EXPECT_EQ(pliSkill::findStanceEffect(nullptr), nullptr);
    EXPECT_EQ(pliSkill::getFirstActionEffectSet(nullptr), nullptr);
}

TEST_F(SkillResourcesTest, EffectSetsThatContainEachOtherEndTheWalk)
{
    // A damaged library may hold sets that contain each other: the walks
    // stop at their depth bound instead of recursing without end.
    pliEffectSet* loop = set({nullptr, nullptr});
    // The slots are filled after creation, because the second one needs the address of the set
    // itself.
    loop->effects.get()[0] = stance(pliLibEActionStance_OFFENSIVE);
    loop->effects.get()[1] = loop;
    EffectList found;
    pliCollectEffectsOfKind(loop, pliSkillEffectStance::getStaticMetadata(), found);
    // Each level adds the one stance effect and then enters the same set again, so the count shows
    // how many levels were visited. The test accepts a range and does not fix the exact depth.
    EXPECT_GT(found.getCount(), 0);
    EXPECT_LE(found.getCount(), 64);

    pliActionInfo* actions = makeActions({"loop"});
    // The same set is now reached through a skill, whose stance search has to end too. Each level
    // offers the same effect, so the answer does not depend on where the walk stops.
    actions[0].sequence[0].effectSet = loop;
    ASSERT_TRUE(loadActions(actions, 1));
    ASSERT_TRUE(loadSkills({{"loop", {"loop"}, nullptr}}));
    const pliSkillEffectStance* stanceEffect = pliSkill::findStanceEffect(pliSkillLibrary::findSkill("loop"));
    ASSERT_NE(stanceEffect, nullptr);
    EXPECT_EQ(stanceEffect->value.get(), pliLibEActionStance_OFFENSIVE);
}

TEST_F(SkillResourcesTest, StanceEffectIsFoundThroughAnEffectLibraryEntry)
{
    // The animation's set names an entry of the effect library, whose
    // stance effect comes after the set's own.
    auto* entries = m_builder.createArray<pliEffectLibraryEntry>(1);
    entries[0].id_effect.setName(m_builder.text("enter_guard"));
    auto* slots = m_builder.createSlots<zdLibPtr<pliEffect>>(1);
    slots[0] = stance(pliLibEActionStance_CS_DEFENSIVE);
    entries[0].effects.set(slots, 1);
    auto* effects = m_builder.create<pliEffectLibrary>();
    effects->effects.getArray().set(entries, 1);
    ASSERT_TRUE(effects->effects.rebuild());
    ASSERT_TRUE(load(effects, pliEffectLibrary::kFileName));

    auto* indirection = m_builder.create<pliEffectIndirection>();
    ASSERT_TRUE(indirection->id_effect.assign("enter_guard"));
    pliActionInfo* actions = makeActions({"guard"});
    // The order of the two effects decides the result: the last stance effect found wins, so the
    // entry's CS_DEFENSIVE overrides OFFENSIVE. If the indirection were not followed, OFFENSIVE
    // would be returned.
    actions[0].sequence[0].effectSet = set({stance(pliLibEActionStance_OFFENSIVE), indirection});
    ASSERT_TRUE(loadActions(actions, 1));
    ASSERT_TRUE(loadSkills({{"guard", {"guard"}, nullptr}}));

    const pliSkillEffectStance* found = pliSkill::findStanceEffect(pliSkillLibrary::findSkill("guard"));
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->value.get(), pliLibEActionStance_CS_DEFENSIVE);
}
} // namespace
