// The effects that launch or stop other library effects, play actions,
// bring two characters into the fight and change the flow of time, launched
// by the effect manager on a level's characters and stepped by it.
#include "PlayGame/EffectKindFixture.h"
#include "support/FightOffer.h"

#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/EffectKinds/pgmEffectAction.h"
#include "Play/PlayGame/EffectKinds/pgmEffectAdjustBlendPriority.h"
#include "Play/PlayGame/Effects/pgmEffectFactory.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/Effects/pgmGCoEffectController.h"
#include "Play/PlayLibrary/Characters/pliCharacter.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectAction.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectAdd.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectAdjustBlendPriority.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectAlert.h"
#include "Play/PlayLibrary/Effects/pliEffectLibrary.h"
#include "Play/PlayLibrary/Effects/pliEffectLibraryEntry.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectPersonnalFastMotion.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectRemove.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectSlowMotion.h"
#include "Play/PlayLibrary/Actions/pliLibEActionType.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectLookAt.h"

#include <string>

using namespace ZendelGame;

namespace
{
// Adds to the base fixture a small library whose entry "buff" can be counted on an actor, and
// makers for the definitions that add or remove it. Tests launch a definition from one character
// on another, step the manager, and then read the outcome from controllers, character state or the
// host. Only tests that call loadBuff() may use buffs(), since buff is null until then.
class CompositeEffectTest : public ZendelTest::EffectKindTest
{
protected:
    // An effects library with one endless entry, "buff", that keeps its
    // target from looking at anything.
    void loadBuff()
    {
        // Built directly as library objects rather than compiled from text. The builder owns the
        // pieces, and the finished root is loaded under the effect library's own file name so that
        // findEntry sees it.
        auto* root = m_builder.create<pliEffectLibrary>();
        auto* entry = m_builder.createArray<pliEffectLibraryEntry>(1);
        entry->id_effect.setName(m_builder.text("buff"));
        // Endless, as is the effect inside, so a count changes only when something adds or removes
        // a buff and never because time ran out.
        entry->duration = -1.0f;
        entry->onTarget = true;
        auto* lookAt = m_builder.create<pliEffectLookAt>();
        lookAt->active = false;
        lookAt->onTarget = true;
        lookAt->duration = -1.0f;
        auto* slots = m_builder.createSlots<CommonCore::zdLibPtr<pliEffect>>(1);
        slots[0] = lookAt;
        entry->effects.set(slots, 1);
        root->effects.getArray().set(entry, 1);
        // Must follow the set() above, because it works over the entries that were just put in the
        // array.
        ASSERT_TRUE(root->effects.rebuild());
        ASSERT_TRUE(load(root, pliEffectLibrary::kFileName));
        buff = pliEffectLibrary::findEntry("buff");
        ASSERT_NE(buff, nullptr);
    }
    // Unfinished effects of the buff entry on the actor.
    int32_t buffs(gcoGameActor* actor) const
    {
        // An actor without a controller counts as having no buffs: the loop condition stops on
        // null before it is used.
        const pgmGCoEffectController* controller = pgmGetEffectController(actor);
        int32_t count = 0;
        for (int32_t i = 0; controller && i < controller->getEffectCount(); ++i)
            if (controller->getEffect(i)->getDefinition() == buff && !controller->getEffect(i)->isFinished())
                ++count;
        return count;
    }
    // Makes the definition only; nothing happens until it is launched. The redirect picks who
    // receives the buffs, whoever the add itself was launched on.
    pliEffectAdd* add(int32_t count, bool replace, pliLibEEffectRedirect redirect)
    {
        auto* definition = make<pliEffectAdd>();
        EXPECT_TRUE(definition->id_effect.assign("buff"));
        definition->count = count;
        definition->replace = replace;
        definition->redirect = redirect;
        return definition;
    }
    pliEffectRemove* remove(int32_t count)
    {
        auto* definition = make<pliEffectRemove>();
        EXPECT_TRUE(definition->id_effect.assign("buff"));
        definition->count = count;
        return definition;
    }

    // Points into the loaded library and is not owned here.
    const pliEffectLibraryEntry* buff = nullptr;
};

TEST_F(CompositeEffectTest, AddLaunchesTheEntryCountTimesReplacingOrRedirected)
{
    loadBuff();
    struct Case
    {
        // The last two numbers are the totals expected on each side, including the buff that was
        // there before.
        const char* name;
        int32_t count;
        bool replace;
        pliLibEEffectRedirect redirect;
        int32_t onTarget;
        int32_t onLauncher;
    };
    // One buff runs on the target before each add.
    const Case cases[] = {
        {"three", 3, false, pliLibEEffectRedirect_TO_TARGET, 4, 0},
        {"three replacing", 3, true, pliLibEEffectRedirect_TO_TARGET, 1, 0},
        {"replacing without redirection stops nothing", 3, true, pliLibEEffectRedirect_NONE, 4, 0},
        {"back at the launcher", 2, false, pliLibEEffectRedirect_TO_SELF, 1, 2},
        {"none", 0, true, pliLibEEffectRedirect_TO_TARGET, 1, 0},
    };
    int32_t index = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each case gets its own pair of characters, because the endless buffs of the case before
        // are still running.
        pgmGAcCharacter* hero = character("hero" + std::to_string(index));
        pgmGAcCharacter* orc = character("orc" + std::to_string(index));
        ++index;
        {
            // Launched from the entry directly and not through an add, so the starting buff
            // doesn't depend on the code under test.
            pgmEffectContext context(hero);
            context.getTarget().actor = orc;
            effects->launchEffectFromContext(buff, context, 0);
        }
        step();
        ASSERT_EQ(buffs(orc), 1);
        launch(add(c.count, c.replace, c.redirect), hero, orc);
        step();
        EXPECT_EQ(buffs(orc), c.onTarget);
        EXPECT_EQ(buffs(hero), c.onLauncher);
    }
}

TEST_F(CompositeEffectTest, RemoveStopsUpToCountRunningEffectsOfTheEntry)
{
    loadBuff();
    // Count to remove, then buffs left of three: 2 leaves 1, and 5 stops at 0 without complaint. A
    // count of 0 removes none; it doesn't mean all.
    const std::pair<int32_t, int32_t> cases[] = {{2, 1}, {5, 0}, {0, 3}};
    int32_t index = 0;
    for (auto [count, left] : cases)
    {
        SCOPED_TRACE(count);
        pgmGAcCharacter* hero = character("hero" + std::to_string(index));
        pgmGAcCharacter* orc = character("orc" + std::to_string(index));
        ++index;
        launch(add(3, false, pliLibEEffectRedirect_TO_TARGET), hero, orc);
        step();
        ASSERT_EQ(buffs(orc), 3);
        launch(remove(count), hero, orc);
        step();
        EXPECT_EQ(buffs(orc), left);
    }
    // An entry the library lacks: nothing to add or remove.
    pgmGAcCharacter* lone = character("lone");
    auto* missing = make<pliEffectAdd>();
    EXPECT_TRUE(missing->id_effect.assign("no_such_effect"));
    launch(missing, lone, lone);
    step();
    step();
    // The add finds no entry and ends by itself, so after two steps the controller holds neither a
    // buff nor the add.
    EXPECT_EQ(pgmGetEffectController(lone)->getEffectCount(), 0);
}

TEST_F(CompositeEffectTest, SlowMotionsStackAndTheHostTakesWhatTheStackGives)
{
    ASSERT_NE(pgmGAcGameState::createInWorld(level), nullptr);
    pgmGAcCharacter* hero = character("hero");
    auto slow = [&](float value)
    {
        auto* definition = make<pliEffectSlowMotion>();
        definition->value = value;
        return launch(definition, hero, hero);
    };
    pgmEffectContainer* older = slow(0.5f);
    step();
    // Fatal, because back() on an empty list is undefined.
    ASSERT_FALSE(host.timeScales().empty());
    EXPECT_FLOAT_EQ(host.timeScales().back(), 0.5f);
    pgmEffectContainer* newer = slow(0.25f);
    step();
    EXPECT_FLOAT_EQ(host.timeScales().back(), 0.25f);
    // Ending the newer one brings back the older one's 0.5, not normal speed. Only when the last
    // has ended does the host get 1.
    end(newer);
    EXPECT_FLOAT_EQ(host.timeScales().back(), 0.5f);
    end(older);
    EXPECT_FLOAT_EQ(host.timeScales().back(), 1.0f);
}

TEST_F(CompositeEffectTest, TheFirstFastMotionsEndResetsTheFactorWhileASecondRuns)
{
    pgmGAcCharacter* hero = character("hero");
    auto fast = [&](float value)
    {
        auto* definition = make<pliEffectPersonnalFastMotion>();
        definition->value = value;
        return launch(definition, hero, hero);
    };
    pgmEffectContainer* first = fast(2.0f);
    step();
    EXPECT_FLOAT_EQ(state(hero).getFastMotion(), 2.0f);
    pgmEffectContainer* second = fast(3.0f);
    step();
    EXPECT_FLOAT_EQ(state(hero).getFastMotion(), 3.0f);
    // Unlike the slow motions these don't stack. The character holds one factor, the latest start
    // overwrites it, and any end sets it to 1: here 2, 3, then 1 although the second still runs.
    end(first);
    EXPECT_FLOAT_EQ(state(hero).getFastMotion(), 1.0f);
    end(second);
    // A factor of 0 or less is not taken.
    fast(0.0f);
    // The effect is launched all the same; it just leaves the factor at 1.
    step();
    EXPECT_FLOAT_EQ(state(hero).getFastMotion(), 1.0f);
}

// A priority of NONE is resolved when the action plays: 1 for a player, 3 for other characters. A
// given priority passes through, and a dead character plays nothing unless canBeDead is set.
TEST_F(CompositeEffectTest, AnActionOfPriorityZeroPlaysAtThePlayersOrEveryoneElsesPriority)
{
    struct Case
    {
        const char* name;
        pliLibECharacterType type;
        pliLibEActionAnimationPriority priority;
        bool dead;
        bool canBeDead;
        int32_t played; // 0: not played
    };
    const Case cases[] = {
        {"player", pliLibECharacterType_PLAYER, pliLibEActionAnimationPriority_NONE, false, false, 1},
        {"mob", pliLibECharacterType_MOB, pliLibEActionAnimationPriority_NONE, false, false, 3},
        {"given", pliLibECharacterType_PLAYER, pliLibEActionAnimationPriority_VERY_HIGH, false, false, 4},
        {"dead", pliLibECharacterType_MOB, pliLibEActionAnimationPriority_NONE, true, false, 0},
        {"dead but allowed", pliLibECharacterType_MOB, pliLibEActionAnimationPriority_NONE, true, true, 3},
    };
    int32_t index = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        pgmGAcCharacter* actor = character("actor" + std::to_string(index++));
        // The character type is read from this element, so it has to be set before the launch.
        auto* element = m_builder.create<pliCharacter>();
        element->type = c.type;
        actor->setCharacterElement(element);
        state(actor).setDead(c.dead);
        // Long enough, with useDuration, that the action is still running when its priority is
        // read after one step.
        auto* definition = make<pliEffectAction>(30.0f);
        definition->type = pliLibEActionType_IDLE;
        definition->priority = c.priority;
        definition->canBeDead = c.canBeDead;
        definition->useDuration = true;
        pgmEffectContainer* container = launch(definition, actor, actor);
        step();
        // Holds for the dead character too: its effect is bound and has an entry, and only the
        // played priority stays 0.
        ASSERT_GT(container->getEntryCount(), 0);
        const auto* action = static_cast<const pgmEffectAction*>(container->getEntry(0).effect);
        EXPECT_EQ(action->getPlayedPriority(), c.played);
        end(container);
    }
}

TEST_F(CompositeEffectTest, ABlendAdjustmentWaitsForTheDisplacementThenEnds)
{
    // Nothing walks here: an adjustment waiting for a displacement keeps
    // waiting, one that waits for nothing acts and ends.
    const std::pair<float, int32_t> cases[] = {{100.0f, 1}, {-1.0f, 0}};
    int32_t index = 0;
    for (auto [minimum, running] : cases)
    {
        SCOPED_TRACE(minimum);
        pgmGAcCharacter* hero = character("hero" + std::to_string(index++));
        auto* definition = make<pliEffectAdjustBlendPriority>();
        definition->bodyPart = pliEAnimationBodyPartType_LEGS;
        definition->priority = pliEAnimationPriority_HIGH;
        definition->minDisplacementSpeed = minimum;
        launch(definition, hero, hero);
        // Four steps give the second case time to act and be removed, while the first must still
        // be there.
        for (int32_t frame = 0; frame < 4; ++frame)
            step();
        EXPECT_EQ(pgmGetEffectController(hero)->getEffectCount(), running);
    }
}

TEST_F(CompositeEffectTest, AnAlertMakesTheSubjectEngageTheLauncher)
{
    pgmGAcCharacter* hero = character("hero");
    pgmGAcCharacter* orc = character("orc");
    // Both characters must be able to fight before the alert is launched, since it has to bring
    // them together within the next step.
    ZendelTest::offerFight(hero, 0);
    ZendelTest::offerFight(orc, 1);
    launch(make<pliEffectAlert>(), hero, orc);
    step();
    // The orc, on whom the alert was launched, is the one who engages. The alert itself is over
    // two steps later, as the count below shows.
    EXPECT_NE(fights->getEngagement(orc), 0);
    step();
    step();
    EXPECT_EQ(pgmGetEffectController(orc)->getEffectCount(), 0);
}

TEST_F(CompositeEffectTest, EachKindNamesItselfInTheEffectLog)
{
    // Made outside the table because its type has to be set first; the log prints that type by
    // name.
    auto* action = make<pliEffectAction>();
    action->type = pliLibEActionType_IDLE;
    const std::pair<pliEffect*, const char*> cases[] = {
        {add(3, false, pliLibEEffectRedirect_TO_TARGET), "ADD EFFECT : 3 x buff"},
        {remove(2), "REMOVE EFFECT : 2 x buff"},
        {make<pliEffectAlert>(), "ALERT"},
        {action, "PLAY ACTION : IDLE = "},
    };
    for (auto [definition, expected] : cases)
    {
        // Taken straight from the factory, neither bound nor launched, so the text has to come
        // from the definition alone. It must therefore go back to the same factory at the end and
        // not be deleted.
        pgmEffect* effect = effects->getFactory().createEffect(definition);
        ASSERT_NE(effect, nullptr);
        CommonCore::zdString text;
        effect->getDebugText(text);
        EXPECT_STREQ(text.c_str(), expected);
        effects->getFactory().releaseEffect(effect);
    }
}
} // namespace
