// The effect run-time on characters of a level: effects held by their
// subject's effect controller and stepped by the effect manager, their
// states and stop requests, containers that die when their life
// controllers let them, observers and users told on destruction, and the
// effects an action's animations carry: started with the animation, ended at
// once when the action is interrupted, at their natural point otherwise.
#include "PlayGame/GameStateFixture.h"
#include "hostMemoryPool.h"

#include "Game/GameCore/gcoFrameData.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameCore/gcoPropertyInterface.h"
#include "Play/PlayGame/Effects/pgmActionEffectLifeController.h"
#include "Play/PlayGame/Effects/pgmCondition.h"
#include "Play/PlayGame/Effects/pgmEffectContainer.h"
#include "Play/PlayGame/Effects/pgmEffectContainerObserver.h"
#include "Play/PlayGame/Effects/pgmEffectFilterByInfo.h"
#include "Play/PlayGame/Effects/pgmEffectFilterByType.h"
#include "Play/PlayGame/Effects/pgmEffectFilterStarted.h"
#include "Play/PlayGame/Effects/pgmEffectInstanceContext.h"
#include "Play/PlayGame/Effects/pgmEffectLifeControllerObserver.h"
#include "Play/PlayGame/Effects/pgmEffectManager.h"
#include "Play/PlayGame/Effects/pgmScratchEffectContext.h"
#include "Play/PlayGame/EffectKinds/pgmEffectProjectile.h"
#include "Play/PlayGame/EffectKinds/pgmEffectLink.h"
#include "Play/PlayGame/EffectKinds/pgmEffectSet.h"
#include "Play/PlayGame/Effects/pgmEffectFactory.h"
#include "Play/PlayGame/CharacterStateEffects/pgmEffectSkill.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/Actions/pgmGCoCharacterActionController.h"
#include "Play/PlayGame/Effects/pgmGCoEffectController.h"
#include "Play/PlayGame/World/pgmMoveLimiter.h"
#include "Play/PlayLibrary/CharacterStateEffects/pliSkillEffectMoveLimiterState.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/Fights/pgmFightManager.h"
#include "Play/PlayLibrary/Actions/pliActionLibrary.h"
#include "Play/PlayLibrary/Characters/pliCharacter.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition_Set.h"
#include "Play/PlayLibrary/TargetedConditions/pliCommandCondition_Targeted_Furtive.h"
#include "Play/PlayLibrary/Effects/pliEffectLibrary.h"
#include "Play/PlayLibrary/Effects/pliEffectLibraryEntry.h"
#include "Play/PlayLibrary/Effects/pliEffectSet.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectEnvironnement.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectProjectile.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectThrow.h"
#include "Play/PlayLibrary/Effects/pliEffectLink.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectTick.h"
#include "Play/PlayLibrary/Effects/pliEventEffectSet.h"
#include "Play/PlayLibrary/Actions/pliLibEActionStance.h"
#include "Play/PlayLibrary/Actions/pliLibEActionType.h"
#include "Play/PlayLibrary/CharacterStateEffects/pliSkillEffectAddBonus.h"
#include "Play/PlayLibrary/CharacterStateEffects/pliSkillEffectSetFurtive.h"
#include "support/AnimationEvents.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

using namespace ZendelGame;

namespace
{
constexpr const char* kEffectCatalogue = R"({"file": "hero.anims", "clips": {
    "swing": {"length": 1.0}, "recover": {"length": 0.5}, "hit": {"length": 0.6}}})";

struct EffectObserverLog final : pgmEffectContainerObserver, pgmEffectLifeControllerObserver
{
    pgmEffectContainer* onContainerDestroyed(pgmEffectContainer* container) override
    {
        containers.push_back(container);
        return container;
    }
    void onLifeControllerDestroyed(pgmEffectLifeController* controller) override { controllers.push_back(controller); }
    std::vector<pgmEffectContainer*> containers;
    std::vector<pgmEffectLifeController*> controllers;
};

class EffectTest : public ZendelTest::GameStateTest
{
protected:
    void SetUp() override
    {
        GameStateTest::SetUp();
        pgmEffectManager::setInstance(pgmEffectManager::create());
        manager = pgmEffectManager::getInstanceDirect();
        ASSERT_NE(manager, nullptr);
    }
    void TearDown() override
    {
        pgmEffectManager::destroyInstance();
        GameStateTest::TearDown();
    }

    // An effect set: endless unless a duration (frames) is given; no auto
    // stop unless asked; the children given.
    pliEffectSet* effectSet(float duration = -1.0f, int32_t flags = 0, std::vector<pliEffect*> children = {},
                            bool autoStop = false)
    {
        auto* set = m_builder.create<pliEffectSet>();
        set->duration = duration;
        set->flags = pliLibEEffectFlag(flags);
        set->autoStop = autoStop;
        if (!children.empty())
        {
            auto* slots = m_builder.createSlots<CommonCore::zdLibPtr<pliEffect>>(uint32_t(children.size()));
            for (size_t i = 0; i < children.size(); ++i)
                slots[i] = children[i];
            set->effects.set(slots, uint32_t(children.size()));
        }
        return set;
    }

    pgmGAcCharacter* character(const std::string& name)
    {
        auto* actor = pgmGAcCharacter::fromActor(spawn(*level, name, "PlayCharacter"));
        EXPECT_NE(actor, nullptr);
        actor->initComponents();
        actor->setEnabled(true);
        EXPECT_NE(pgmGetEffectController(actor), nullptr);
        // Enabling launches the character's passive, stance and rage event
        // effects, each in a container of its own that lives on.
        m_eventContainers = manager->getContainerCount();
        return actor;
    }
    // Containers made since the last character was made.
    int32_t launched() const { return manager->getContainerCount() - m_eventContainers; }
    // The manager hears that the test's level goes away.
    void levelGoesAway()
    {
        gcoGameEvent left;
        left.kind = 2; // the level
        left.code = 8; // goes away
        left.param0 = reinterpret_cast<intptr_t>(level);
        manager->onGameEvent(&left);
    }

    // Gives the actor a character definition whose event effect sets are
    // empty sets of the event kinds given, in order, each running until it
    // is stopped.
    pliEventEffectSet* giveEventSets(pgmGAcCharacter* actor, std::initializer_list<int32_t> kinds)
    {
        auto* definition = m_builder.create<pliCharacter>();
        auto* sets = m_builder.createArray<pliEventEffectSet>(uint32_t(kinds.size()));
        uint32_t i = 0;
        for (int32_t kind : kinds)
        {
            sets[i].eventType = pliLibEEffectEventType(kind);
            sets[i].duration = -1.0f;
            sets[i].autoStop = false;
            ++i;
        }
        definition->eventEffectSets_Default.set(sets, uint32_t(kinds.size()));
        actor->setCharacterElement(definition);
        return sets;
    }

    // A condition set that holds while the launcher is furtive.
    pliCommandCondition_Set* whileFurtive()
    {
        auto* furtive = m_builder.create<pliCommandCondition_Targeted_Furtive>();
        furtive->onSelf = true;
        auto* slots = m_builder.createSlots<CommonCore::zdLibPtr<pliCommandCondition>>(1);
        slots[0] = furtive;
        auto* set = m_builder.create<pliCommandCondition_Set>();
        set->conditions.set(slots, 1);
        return set;
    }

    // Loads an effects library of endless entries, each with that many
    // children that make the subject furtive. The builder is emptied.
    void loadEffects(const std::vector<std::pair<const char*, int32_t>>& entries)
    {
        auto* root = m_builder.create<pliEffectLibrary>();
        auto* records = m_builder.createArray<pliEffectLibraryEntry>(uint32_t(entries.size()));
        for (size_t i = 0; i < entries.size(); ++i)
        {
            records[i].id_effect.setName(m_builder.text(entries[i].first));
            records[i].duration = -1.0f;
            const auto children = uint32_t(entries[i].second);
            auto* slots = m_builder.createSlots<CommonCore::zdLibPtr<pliEffect>>(children);
            for (uint32_t k = 0; k < children; ++k)
            {
                auto* furtive = m_builder.create<pliSkillEffectSetFurtive>();
                furtive->value = true;
                furtive->onSelf = true;
                furtive->duration = -1.0f;
                slots[k] = furtive;
            }
            records[i].effects.set(slots, children);
        }
        root->effects.getArray().set(records, uint32_t(entries.size()));
        ASSERT_TRUE(root->effects.rebuild());
        ASSERT_TRUE(load(root, pliEffectLibrary::kFileName));
    }

    // One frame of the effect manager.
    void step(float dt)
    {
        frame.durations[0] = dt;
        frame.durations[1] = dt;
        manager->updateEffects(&frame, level);
    }

    // The first effect the actor holds, or null.
    static pgmEffect* firstEffect(gcoGameActor* actor)
    {
        pgmGCoEffectController* controller = pgmGetEffectController(actor);
        return controller && controller->getEffectCount() > 0 ? controller->getEffect(0) : nullptr;
    }

    pgmEffectManager* manager = nullptr;
    gcoFrameData frame;
    int32_t m_eventContainers = 0;
};

TEST_F(EffectTest, TheFactoryMakesSetsAndTheirOwnKindsAndCountsWhatItMakes)
{
    pgmEffectFactory& factory = manager->getFactory();
    pgmEffect* set = factory.createEffect(effectSet());
    ASSERT_NE(set, nullptr);
    EXPECT_TRUE(set->isKindOf(&pgmEffectSet::s_classDefinition));
    pgmEffect* entry = factory.createEffect(m_builder.create<pliEffectLibraryEntry>());
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->isKindOf(&pgmEffectSet::s_classDefinition));
    // A tick is a set by its definition but runs as a kind of its own; a
    // throw has no running class yet; a set of such children binds nothing.
    pgmEffect* tick = factory.createEffect(m_builder.create<pliEffectTick>());
    ASSERT_NE(tick, nullptr);
    EXPECT_STREQ(tick->getClassName(), "EffectTick");
    factory.releaseEffect(tick);
    EXPECT_EQ(factory.createEffect(m_builder.create<pliEffectThrow>()), nullptr);
    EXPECT_EQ(factory.createEffect(effectSet(-1.0f, 0, {m_builder.create<pliEffectThrow>()})), nullptr);
    EXPECT_EQ(factory.createEffect(nullptr), nullptr);
    EXPECT_EQ(factory.getLiveEffectCount(), 2);
    factory.releaseEffect(set);
    factory.releaseEffect(entry);
    EXPECT_EQ(factory.getLiveEffectCount(), 0);
    EXPECT_EQ(factory.getEffectsMade(), 4); // the refused set counts made and released
}

// An entry of the effects library that links back into itself (directly or
// through another entry) is made as far as the repeat; the repeat, like a
// kind without running class, is reported once.
TEST_F(EffectTest, TheFactoryStopsAtAnEntryThatReachesItselfAndReportsWhatItCannotMake)
{
    auto* root = m_builder.create<pliEffectLibrary>();
    auto* records = m_builder.createArray<pliEffectLibraryEntry>(3);
    const char* const names[] = {"loop", "ping", "pong"};
    const char* const targets[] = {"loop", "pong", "ping"};
    for (uint32_t i = 0; i < 3; ++i)
    {
        records[i].id_effect.setName(m_builder.text(names[i]));
        records[i].duration = -1.0f;
        auto* link = m_builder.create<pliEffectLink>();
        EXPECT_TRUE(link->id_effect.assign(targets[i]));
        auto* furtive = m_builder.create<pliSkillEffectSetFurtive>();
        furtive->duration = -1.0f;
        auto* slots = m_builder.createSlots<CommonCore::zdLibPtr<pliEffect>>(2);
        slots[0] = link;
        slots[1] = furtive;
        records[i].effects.set(slots, 2);
    }
    root->effects.getArray().set(records, 3);
    ASSERT_TRUE(root->effects.rebuild());
    ASSERT_TRUE(load(root, pliEffectLibrary::kFileName));

    pgmEffectFactory& factory = manager->getFactory();
    const size_t reports = host.errors().size();
    for (int32_t round = 0; round < 2; ++round)
        for (const char* name : {"loop", "ping"})
        {
            SCOPED_TRACE(name);
            pgmEffect* made = factory.createEffect(pliEffectLibrary::findEntry(name));
            ASSERT_NE(made, nullptr);
            factory.releaseEffect(made);
        }
    // One report per entry that reached itself, not one per attempt.
    ASSERT_EQ(host.errors().size(), reports + 2);
    EXPECT_NE(host.errors()[reports].message.find("(loop)"), std::string::npos);
    EXPECT_NE(host.errors()[reports + 1].message.find("(ping)"), std::string::npos);
    EXPECT_EQ(factory.getLiveEffectCount(), 0);

    // Kinds without running class: a throw and a bare environment.
    for (int32_t round = 0; round < 2; ++round)
    {
        EXPECT_EQ(factory.createEffect(m_builder.create<pliEffectThrow>()), nullptr);
        EXPECT_EQ(factory.createEffect(m_builder.create<pliEffectEnvironnement>()), nullptr);
    }
    ASSERT_EQ(host.errors().size(), reports + 4);
    EXPECT_NE(host.errors().back().message.find("pliEffectEnvironnement"), std::string::npos);
    EXPECT_EQ(host.errors().back().type, Zendel::zdErrorWarning);
}

// Effects and conditions take blocks of the factory's pools; a class larger
// than the block takes a general block tagged as such, and every block goes
// back where it came from.
TEST_F(EffectTest, TheFactoryTakesPoolBlocksAndFallsBackForLargeClasses)
{
    pgmEffectFactory& factory = manager->getFactory();
    manager->setDebugDraw(true); // a refused binding is kept: only the memory matters here
    const ZendelHost::MemoryPoolService::PoolInfo* effects = host.pools().find(factory.getEffectPool().getHandle());
    const ZendelHost::MemoryPoolService::PoolInfo* conditions =
        host.pools().find(factory.getConditionPool().getHandle());
    ASSERT_NE(effects, nullptr);
    ASSERT_NE(conditions, nullptr);
    EXPECT_EQ(effects->name, "m_effectFreeList");
    EXPECT_EQ(conditions->name, "m_conditionFreeList");
    EXPECT_GE(effects->blockSize, uint32_t(sizeof(pgmEffectSet)));
    EXPECT_GE(conditions->blockSize, uint32_t(sizeof(pgmCondition)));
    ASSERT_GT(sizeof(pgmEffectProjectile), size_t(effects->blockSize));

    const size_t inUse = effects->usedBlocks.size();
    pgmEffect* set = factory.createEffect(effectSet());
    pgmEffect* projectile = factory.createEffect(m_builder.create<pliEffectProjectile>());
    ASSERT_NE(set, nullptr);
    ASSERT_NE(projectile, nullptr);
    EXPECT_EQ(effects->usedBlocks.size(), inUse + 1);
    EXPECT_TRUE(effects->usedBlocks.count(set));
    const ZendelHost::BlockInfo* large = memory().find(projectile);
    ASSERT_NE(large, nullptr);
    EXPECT_TRUE(large->tag == "EffectFactory_BadSizeAllocation");

    const size_t conditionsInUse = conditions->usedBlocks.size();
    pgmCondition* condition = factory.createCondition(whileFurtive());
    ASSERT_NE(condition, nullptr);
    EXPECT_EQ(conditions->usedBlocks.size(), conditionsInUse + 1);
    factory.releaseCondition(condition);
    factory.releaseEffect(projectile);
    factory.releaseEffect(set);
    EXPECT_EQ(effects->usedBlocks.size(), inUse);
    EXPECT_EQ(conditions->usedBlocks.size(), conditionsInUse);
    EXPECT_TRUE(host.pools().faults().empty());
    manager->setDebugDraw(false);

    // The survey lists each instance size of the condition classes once
    // (the effect classes' sizes come first and are replaced).
    factory.surveySizes();
    const CommonCore::zdVector<uint32_t>& sizes = factory.getSurveyedSizes();
    EXPECT_TRUE(sizes.contains(uint32_t(sizeof(pgmCondition))));
    EXPECT_FALSE(sizes.contains(uint32_t(sizeof(pgmEffectProjectile))));
    for (int32_t i = 0; i < sizes.getCount(); ++i)
        for (int32_t j = i + 1; j < sizes.getCount(); ++j)
            EXPECT_NE(sizes[i], sizes[j]);
}

// The general block of a large effect is kept when the effect goes and
// serves the next large effect of any kind; the factory frees it.
TEST_F(EffectTest, TheBlocksOfLargeEffectsServeTheNextOnes)
{
    pgmEffectFactory& factory = manager->getFactory();
    manager->setDebugDraw(true); // a refused binding is kept: only the memory matters here
    ASSERT_GT(sizeof(pgmEffectProjectile), size_t(factory.getEffectPool().getBlockSize()));
    EXPECT_GE(factory.getLargeEffectBlocks().getBlockSize(), uint32_t(sizeof(pgmEffectProjectile)));
    const pliEffectProjectile* definition = m_builder.create<pliEffectProjectile>();
    pgmEffect* first = factory.createEffect(definition);
    ASSERT_NE(first, nullptr);
    factory.releaseEffect(first);
    EXPECT_EQ(factory.getLargeEffectBlocks().getKeptCount(), 1u);
    const uint64_t allocations = memory().allocationCount();
    pgmEffect* again = factory.createEffect(definition);
    EXPECT_EQ(again, first);
    EXPECT_EQ(memory().allocationCount(), allocations);
    const ZendelHost::BlockInfo* block = memory().find(again);
    ASSERT_NE(block, nullptr);
    EXPECT_TRUE(block->tag == "EffectFactory_BadSizeAllocation");
    factory.releaseEffect(again);
    EXPECT_EQ(factory.getLiveEffectCount(), 0);
    manager->setDebugDraw(false);
}

// Fighters ask for effect room a few effects at a time: the asks add up to
// kept blocks for the large kinds, one for every few effects (rounded up),
// and a large effect past them still gets a block of its own.
TEST_F(EffectTest, SmallAsksForEffectRoomAddUpToBlocksForTheLargeKinds)
{
    pgmEffectFactory& factory = manager->getFactory();
    manager->setDebugDraw(true); // a refused binding is kept: only the memory matters here
    factory.freeSpares();
    const int32_t ask = pgmEffectFactory::kEffectsPerLargeBlock / 2 - 1;
    ASSERT_GT(ask, 0);
    for (int32_t i = 0; i < 3; ++i)
        ASSERT_TRUE(factory.reserveEffects(ask));
    const uint32_t kept =
        uint32_t((3 * ask + pgmEffectFactory::kEffectsPerLargeBlock - 1) / pgmEffectFactory::kEffectsPerLargeBlock);
    EXPECT_EQ(factory.getLargeEffectBlocks().getKeptCount(), kept);

    const pliEffectProjectile* definition = m_builder.create<pliEffectProjectile>();
    // A first one made and let go: what a kind's first effect asks once.
    factory.releaseEffect(factory.createEffect(definition));
    EXPECT_EQ(factory.getLargeEffectBlocks().getKeptCount(), kept);
    std::vector<pgmEffect*> made;
    const uint64_t allocations = memory().allocationCount();
    for (uint32_t i = 0; i < kept; ++i)
        made.push_back(factory.createEffect(definition));
    EXPECT_EQ(memory().allocationCount(), allocations);
    made.push_back(factory.createEffect(definition));
    for (pgmEffect* effect : made)
    {
        EXPECT_NE(effect, nullptr);
        factory.releaseEffect(effect);
    }
    EXPECT_EQ(factory.getLargeEffectBlocks().getKeptCount(), kept + 1);
    factory.freeSpares();
    EXPECT_EQ(factory.getLargeEffectBlocks().getKeptCount(), 0u);
    manager->setDebugDraw(false);
}

TEST_F(EffectTest, EffectsRunOnTheirSubjectAndTheirContainerDiesWithThem)
{
    pgmGAcCharacter* hero = character("hero");
    pgmGAcCharacter* foe = character("foe");
    pgmEffectContext context(hero);
    context.getTarget().actor = foe;
    // Lasts 3 frames of 1/30 s, on the owner and the target.
    pgmEffectContainer* container = manager->launchEffect(effectSet(3.0f), context, -1, true);
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->getEntryCount(), 2);
    pgmEffect* onHero = firstEffect(hero);
    pgmEffect* onFoe = firstEffect(foe);
    ASSERT_NE(onHero, nullptr);
    ASSERT_NE(onFoe, nullptr);
    EXPECT_EQ(onHero->getContext()->getSubject(), hero);
    EXPECT_EQ(onFoe->getContext()->getOwner(), hero);
    EXPECT_EQ(onHero->getState(), pgmEffect::kNone);

    step(0.0f);
    EXPECT_EQ(onHero->getState(), pgmEffect::kStarted);
    // Its duration counts from the schedule: 0.1 s.
    step(0.06f);
    step(0.06f);
    EXPECT_EQ(onHero->getState(), pgmEffect::kStarted);
    step(0.06f); // the end timer is below 0: it asks to stop
    EXPECT_EQ(onHero->getRequestedState(), pgmEffect::kEnded);
    EXPECT_EQ(launched(), 1);
    step(0.06f); // ENDED, released, and the empty container without controller dies
    EXPECT_EQ(pgmGetEffectController(hero)->getEffectCount(), 0);
    EXPECT_EQ(pgmGetEffectController(foe)->getEffectCount(), 0);
    EXPECT_EQ(launched(), 0);
    EXPECT_EQ(manager->getFactory().getLiveEffectCount(), 0);
}

TEST_F(EffectTest, StopRequestsFollowTheFlagsAndTheState)
{
    pgmGAcCharacter* hero = character("hero");
    struct Case
    {
        int32_t flags;
        float duration;
        bool started; // asked once started, else before
        int32_t kind;
        bool accepted;
    };
    const Case cases[] = {
        {0, -1.0f, false, pgmEffect::kStopContainerEnd, true},
        {pgmEffect::kFlagKeepUnstartedOnEnd, -1.0f, false, pgmEffect::kStopContainerEnd, false},
        {pgmEffect::kFlagKeepUnstartedOnEndNow, -1.0f, false, pgmEffect::kStopContainerEndNow, false},
        {pgmEffect::kFlagKeepUnstartedOnEndNow, -1.0f, false, pgmEffect::kStopContainerEnd, true},
        {0, -1.0f, true, pgmEffect::kStopContainerEndNow, true},
        // A positive duration runs to its end even when its container ends.
        {0, 30.0f, true, pgmEffect::kStopContainerEnd, false},
        {0, 30.0f, true, pgmEffect::kStopContainerEndNow, true},
        {pgmEffect::kFlagKeepStartedOnEndNow, -1.0f, true, pgmEffect::kStopContainerEndNow, false},
        // SURVIVE_TO_CONTEXT refuses both container ends, in every state.
        {0x3c, -1.0f, false, pgmEffect::kStopContainerEnd, false},
        {0x3c, -1.0f, true, pgmEffect::kStopContainerEndNow, false},
        {0x3c, -1.0f, true, pgmEffect::kStopOwnDuration, true},
    };
    for (const Case& each : cases)
    {
        pgmEffectContext context(hero);
        pgmEffectContainer* container = manager->launchEffect(effectSet(each.duration, each.flags), context,
                                                              pgmEffectContainer::kTargetOwner, true);
        pgmEffect* effect = firstEffect(hero);
        ASSERT_NE(effect, nullptr);
        if (each.started)
            step(0.0f);
        EXPECT_EQ(effect->getState(), each.started ? pgmEffect::kStarted : pgmEffect::kNone);
        EXPECT_EQ(effect->requestStop(each.kind), each.accepted) << each.flags << " " << each.kind;
        EXPECT_EQ(effect->getRequestedState() == pgmEffect::kEnded, each.accepted);
        pgmGetEffectController(hero)->releaseAllEffects();
        EXPECT_EQ(container->getEntryCount(), 0);
        step(0.0f);
    }
    EXPECT_EQ(launched(), 0);
}

TEST_F(EffectTest, AContainerEndsWhenItsLifeControllerAllowsItAndTellsWhoWatchesIt)
{
    pgmGAcCharacter* hero = character("hero");
    pgmEffectContext context(hero);
    // An empty launch with a controller that asks for nothing stays alive.
    pgmEffectContainer* container = manager->createContainer(context);
    ASSERT_NE(container, nullptr);
    EffectObserverLog log;
    EffectObserverLog gone;
    container->addObserver(&log);
    container->addObserver(&log); // registered once
    container->addObserver(&gone);
    container->removeObserver(&gone);
    auto* life = static_cast<pgmEffectLifeController*>(
        gcoGameObjectDefinition::create(&pgmEffectLifeController::s_classDefinition));
    ASSERT_TRUE(container->addLifeController(life, &log, "test"));
    EXPECT_EQ(container->getActiveLifeController(), life);
    EXPECT_STREQ(life->getUserName(0), "test");
    manager->launchIntoContainer(nullptr, container, true);
    step(0.0f);
    step(0.0f);
    EXPECT_EQ(launched(), 1);
    // Suspended it still lives; suspending a controller that asks to end
    // changes nothing.
    EXPECT_EQ(life->setSuspended(true), pgmEffectLifeController::kRequestNone);
    step(0.0f);
    EXPECT_EQ(launched(), 1);
    life->requestEnd();
    EXPECT_EQ(life->setSuspended(true), pgmEffectLifeController::kRequestEnd);
    EXPECT_EQ(life->getRequest(), pgmEffectLifeController::kRequestEnd);
    step(0.0f);
    EXPECT_EQ(launched(), 0);
    EXPECT_EQ(log.containers, std::vector<pgmEffectContainer*>{container});
    EXPECT_TRUE(gone.containers.empty());
    EXPECT_EQ(log.controllers, std::vector<pgmEffectLifeController*>{life});

    // A container never started dies when asked to end; a started one does not.
    pgmEffectContainer* unstarted = manager->createContainer(context);
    manager->requestEnd(unstarted);
    EXPECT_EQ(unstarted->getLifeState(), pgmEffectContainer::kDead);
    step(0.0f);
    EXPECT_EQ(launched(), 0);
}

// An empty launch lives while the controller active at that moment asks
// for nothing or holds it suspended, whichever way the request was set and
// whichever controller is the active one.
TEST_F(EffectTest, AnEmptyLaunchFollowsTheRequestOfItsActiveControllerOfTheMoment)
{
    pgmGAcCharacter* hero = character("hero");
    pgmEffectContext context(hero);
    auto controller = []
    {
        return static_cast<pgmEffectLifeController*>(
            gcoGameObjectDefinition::create(&pgmEffectLifeController::s_classDefinition));
    };
    using Change = std::function<void(pgmEffectContainer&, pgmEffectLifeController&, EffectObserverLog&)>;
    const struct
    {
        const char* name;
        Change change;
        bool lives;
    } cases[] = {
        {"stop", [](auto&, auto& life, auto&) { life.requestStop(); }, false},
        {"end now", [](auto&, auto& life, auto&) { life.requestEndNow(); }, false},
        {"suspended", [](auto&, auto& life, auto&) { life.setSuspended(true); }, true},
        {"suspended then cleared", [](auto&, auto& life, auto&) { life.setSuspended(true), life.clearRequest(); },
         true},
        {"copied from one that ends",
         [&](auto&, auto& life, auto&)
         {
             pgmEffectLifeController* ending = controller();
             ending->requestEnd();
             ending->copyInto(&life);
             ending->destroy(gcoGameObject::kDestroyFree);
         },
         false},
        {"a newer one asks nothing",
         [&](auto& container, auto& life, auto& log)
         {
             life.requestEnd();
             container.addLifeController(controller(), &log, "newer");
         },
         true},
        {"the newer one finished",
         [&](auto& container, auto& life, auto& log)
         {
             life.requestEnd();
             pgmEffectLifeController* newer = controller();
             container.addLifeController(newer, &log, "newer");
             newer->removeUser(&log);
         },
         false},
    };
    for (const auto& c : cases)
    {
        pgmEffectContainer* container = manager->createContainer(context);
        ASSERT_NE(container, nullptr) << c.name;
        EffectObserverLog log;
        pgmEffectLifeController* life = controller();
        ASSERT_TRUE(container->addLifeController(life, &log, "test")) << c.name;
        manager->launchIntoContainer(nullptr, container, true);
        step(0.0f);
        ASSERT_EQ(launched(), 1) << c.name;
        c.change(*container, *life, log);
        step(0.0f);
        step(0.0f);
        EXPECT_EQ(launched(), c.lives ? 1 : 0) << c.name;
        if (c.lives)
        {
            container->getActiveLifeController()->requestStop();
            step(0.0f);
        }
        ASSERT_EQ(launched(), 0) << c.name;
    }
}

// A launch made under another follows the other's controller through its
// delegate, whatever the delegate's own word says.
TEST_F(EffectTest, ALaunchUnderAnotherFollowsTheOthersControllerWhateverItsDelegatesWord)
{
    pgmGAcCharacter* hero = character("hero");
    pgmEffectContext context(hero);
    auto controller = []
    {
        return static_cast<pgmEffectLifeController*>(
            gcoGameObjectDefinition::create(&pgmEffectLifeController::s_classDefinition));
    };
    pgmEffectContainer* parent = manager->createContainer(context);
    ASSERT_NE(parent, nullptr);
    pgmEffectLifeController* life = controller();
    ASSERT_TRUE(parent->addLifeController(life, nullptr, nullptr));
    pgmEffectContainer* child = manager->createContainer(context, parent);
    ASSERT_NE(child, nullptr);
    ASSERT_EQ(child->getLifeControllerCount(), 1);
    pgmEffectLifeController* delegate = child->getLifeController(0);
    manager->launchIntoContainer(effectSet(), child, true);
    step(0.0f);
    ASSERT_NE(firstEffect(hero), nullptr);
    EXPECT_EQ(firstEffect(hero)->getState(), pgmEffect::kStarted);
    // The delegate's own word set to ask for nothing: the parent's stop still
    // reaches the effect.
    pgmEffectLifeController* idle = controller();
    ASSERT_TRUE(idle->copyInto(delegate));
    idle->destroy(gcoGameObject::kDestroyFree);
    ASSERT_EQ(delegate->getRequest(), pgmEffectLifeController::kRequestNone);
    step(0.0f);
    EXPECT_EQ(firstEffect(hero)->getState(), pgmEffect::kStarted);
    life->requestStop();
    step(0.0f);
    EXPECT_EQ(pgmGetEffectController(hero)->getEffectCount(), 0);
}

// The dead containers of a frame leave the list in one go, the others keep
// their order; what a dying container's watchers do meanwhile (read the
// list, launch, remove an actor) sees the list as if each dead one had left
// on its own.
TEST_F(EffectTest, DeadContainersLeaveTheListTogetherAndTheOthersKeepTheirOrder)
{
    pgmGAcCharacter* hero = character("hero");
    const int32_t heroEvents = manager->getContainerCount();
    // The orc comes after most of ours: its own event launches, like the
    // last of ours, lie above those that die.
    pgmGAcCharacter* orc = nullptr;
    std::vector<pgmEffectContainer*> ours;
    for (int32_t i = 0; i < 8; ++i)
    {
        if (i == 7)
            orc = character("orc");
        ours.push_back(manager->createContainer(pgmEffectContext(i == 7 ? orc : hero)));
        ASSERT_NE(ours.back(), nullptr);
    }
    struct Watcher final : pgmEffectContainerObserver
    {
        pgmEffectContainer* onContainerDestroyed(pgmEffectContainer* container) override
        {
            gone.push_back(container);
            if (auto hook = hooks.find(container); hook != hooks.end())
                hook->second();
            return container;
        }
        std::vector<pgmEffectContainer*> gone;
        std::map<pgmEffectContainer*, std::function<void()>> hooks;
    } watcher;
    // Ours among the listed containers, in list order (a null is kept).
    std::vector<std::vector<pgmEffectContainer*>> seen;
    pgmEffectContainer* added = nullptr;
    auto snapshot = [&]
    {
        std::vector<pgmEffectContainer*> listed;
        for (int32_t i = 0; i < manager->getContainerCount(); ++i)
        {
            pgmEffectContainer* container = manager->getContainer(i);
            if (!container || container == added || std::find(ours.begin(), ours.end(), container) != ours.end())
                listed.push_back(container);
        }
        seen.push_back(listed);
    };
    watcher.hooks[ours[6]] = snapshot;
    watcher.hooks[ours[4]] = [&]
    {
        added = manager->createContainer(pgmEffectContext(hero));
        snapshot();
    };
    watcher.hooks[ours[3]] = [&]
    {
        manager->onActorRemoved(orc);
        snapshot();
    };
    watcher.hooks[ours[1]] = snapshot;
    for (pgmEffectContainer* container : ours)
        container->addObserver(&watcher);
    for (int32_t dead : {1, 3, 4, 6})
        manager->requestEnd(ours[dead]);

    step(0.0f);
    auto* c = ours.data();
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(watcher.gone, (std::vector<pgmEffectContainer*>{c[6], c[4], c[3], c[7], c[1]}));
    const std::vector<std::vector<pgmEffectContainer*>> expected = {
        {c[0], c[1], c[2], c[3], c[4], c[5], c[7]},
        {c[0], c[1], c[2], c[3], c[5], c[7], added},
        // Removing the orc frees every dead container at once: c1 before
        // c3's watcher looks.
        {c[0], c[2], c[5], added},
        {c[0], c[2], c[5], added},
    };
    EXPECT_EQ(seen, expected);
    snapshot();
    EXPECT_EQ(seen.back(), (std::vector<pgmEffectContainer*>{c[0], c[2], c[5], added}));
    EXPECT_EQ(manager->getContainerCount(), heroEvents + 4) << "the orc's own event launches went with it";
    for (int32_t alive : {0, 2, 5})
        ours[alive]->removeObserver(&watcher);
}

// The pass over the lives goes to a container only when the container's
// record says it has something to decide; the record follows every change,
// even one made by a dying container's watcher while the pass runs: a
// container ended there dies in the same pass when the pass has still to
// reach it (it lies before the dying one), at the next when the pass is
// past it, and a launch made there (in the record the dead one left) lives
// until it is ended in its turn.
TEST_F(EffectTest, AContainerEndedWhileThePassRunsDiesWhenThePassReachesIt)
{
    pgmGAcCharacter* hero = character("hero");
    pgmEffectContainer* before = manager->createContainer(pgmEffectContext(hero));
    pgmEffectContainer* dying = manager->createContainer(pgmEffectContext(hero));
    pgmEffectContainer* after = manager->createContainer(pgmEffectContext(hero));
    ASSERT_TRUE(before && dying && after);
    pgmEffectContainer* added = nullptr;
    struct Watcher final : pgmEffectContainerObserver
    {
        pgmEffectContainer* onContainerDestroyed(pgmEffectContainer* container) override
        {
            hook();
            return container;
        }
        std::function<void()> hook;
    } watcher;
    watcher.hook = [&]
    {
        manager->requestEnd(before);
        manager->requestEnd(after);
        added = manager->createContainer(pgmEffectContext(hero));
    };
    dying->addObserver(&watcher);
    auto listed = [&](const pgmEffectContainer* container)
    {
        for (int32_t i = 0; i < manager->getContainerCount(); ++i)
            if (manager->getContainer(i) == container)
                return true;
        return false;
    };
    step(0.0f);
    EXPECT_EQ(launched(), 3) << "nothing to decide yet";
    manager->requestEnd(dying);
    step(0.0f);
    ASSERT_NE(added, nullptr);
    EXPECT_FALSE(listed(before));
    ASSERT_TRUE(listed(after));
    EXPECT_EQ(after->getLifeState(), pgmEffectContainer::kDead);
    ASSERT_TRUE(listed(added));
    EXPECT_EQ(added->getLifeState(), pgmEffectContainer::kCreated);
    EXPECT_EQ(launched(), 2);
    step(0.0f);
    EXPECT_FALSE(listed(after));
    EXPECT_TRUE(listed(added));
    manager->requestEnd(added);
    step(0.0f);
    EXPECT_EQ(launched(), 0);
}

// A controller lists its users in the order they came, whether they fit
// inside it or spill into its list, tells them in that order when it goes,
// and its block serves the next controller of any kind.
TEST_F(EffectTest, ALifeControllerTellsItsUsersInOrderAndItsBlockServesTheNext)
{
    struct NamedUser final : pgmEffectLifeControllerObserver
    {
        NamedUser(const char* name, std::vector<std::string>& told) : name(name), told(told) {}
        void onLifeControllerDestroyed(pgmEffectLifeController*) override { told.push_back(name); }
        const char* name;
        std::vector<std::string>& told;
    };
    std::vector<std::string> told;
    NamedUser a("a", told), b("b", told), c("c", told), d("d", told), e("e", told);
    auto names = [](const pgmEffectLifeController* life)
    {
        std::vector<std::string> out;
        for (int32_t i = 0; i < life->getUserCount(); ++i)
            out.push_back(life->getUserName(i));
        return out;
    };

    pgmGAcCharacter* hero = character("hero");
    pgmEffectContainer* container = manager->createContainer(pgmEffectContext(hero));
    ASSERT_NE(container, nullptr);
    auto* life = static_cast<pgmEffectLifeController*>(
        gcoGameObjectDefinition::create(&pgmEffectLifeController::s_classDefinition));
    ASSERT_TRUE(container->addLifeController(life, &a, "a"));
    life->addUser(&b, "b");
    life->removeUser(&a);
    EXPECT_EQ(names(life), (std::vector<std::string>{"b"}));
    life->addUser(&c, "c");
    life->addUser(&d, "d");
    life->addUser(&e, "e");
    EXPECT_EQ(names(life), (std::vector<std::string>{"b", "c", "d", "e"}));
    life->removeUser(&d);
    EXPECT_EQ(names(life), (std::vector<std::string>{"b", "c", "e"}));
    EXPECT_FALSE(life->hasUser(&a));
    EXPECT_FALSE(life->hasUser(&d));
    EXPECT_TRUE(life->hasUser(&e));
    EXPECT_EQ(life->getUserName(3), nullptr);

    manager->launchIntoContainer(nullptr, container, true);
    step(0.0f);
    const uint32_t keptBefore = manager->getSpareLifeControllerCount();
    life->requestEnd();
    step(0.0f);
    EXPECT_EQ(told, (std::vector<std::string>{"b", "c", "e"}));
    ASSERT_EQ(manager->getSpareLifeControllerCount(), keptBefore + 1);

    const uint64_t allocations = memory().allocationCount();
    auto* next = static_cast<pgmEffectLifeController*>(
        gcoGameObjectDefinition::create(&pgmActionEffectLifeController::s_classDefinition));
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(memory().allocationCount(), allocations);
    EXPECT_EQ(manager->getSpareLifeControllerCount(), keptBefore);
    EXPECT_EQ(next->getUserCount(), 0);
    next->destroy(gcoGameObject::kDestroyFree);
    EXPECT_EQ(manager->getSpareLifeControllerCount(), keptBefore + 1);
}

TEST_F(EffectTest, AFinishedLifeControllerLivesOnWhileAnEffectStillRefersToIt)
{
    pgmGAcCharacter* hero = character("hero");
    pgmEffectContext context(hero);
    pgmEffectContainer* container = manager->createContainer(context);
    EffectObserverLog user;
    auto* life = static_cast<pgmEffectLifeController*>(
        gcoGameObjectDefinition::create(&pgmEffectLifeController::s_classDefinition));
    container->addLifeController(life, &user, "user");
    manager->launchIntoContainer(effectSet(), container, true);
    pgmEffect* effect = firstEffect(hero);
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->getContext()->findLifeController(), life);
    step(0.0f);
    EXPECT_EQ(effect->getState(), pgmEffect::kStarted);

    // The last user leaves: finished, but the effect's context still holds it.
    life->removeUser(&user);
    EXPECT_EQ(container->getActiveLifeController(), nullptr);
    step(0.0f);
    EXPECT_EQ(container->getFinishedControllerCount(), 1);
    EXPECT_EQ(life->getState(), pgmEffectLifeController::kStateFinishedReferenced);
    // Its stop request still reaches the effect, which ends; then both go.
    life->requestStop();
    step(0.0f);
    EXPECT_EQ(launched(), 0);
    EXPECT_TRUE(user.controllers.empty()); // it had left
}

TEST_F(EffectTest, ASetRunsWhileAChildRunsAndWithAutoStopEndsWithThem)
{
    pgmGAcCharacter* hero = character("hero");
    pgmEffectContext context(hero);
    // Children of 1 and 2 frames; an endless set over them, with auto stop.
    manager->launchEffect(effectSet(-1.0f, 0, {effectSet(1.0f), effectSet(2.0f)}, true), context, -1, true);
    auto* set = static_cast<pgmEffectSet*>(firstEffect(hero));
    ASSERT_NE(set, nullptr);
    ASSERT_EQ(set->getChildCount(), 2);
    step(0.0f);
    EXPECT_EQ(set->getState(), pgmEffect::kStarted);
    for (int i = 0; i < 4; ++i)
        step(1.0f / 30.0f);
    EXPECT_EQ(set->getChild(0)->getState(), pgmEffect::kEnded);
    EXPECT_EQ(set->getChild(1)->getState(), pgmEffect::kStarted);
    EXPECT_EQ(set->getState(), pgmEffect::kStarted);
    step(1.0f / 30.0f);
    step(1.0f / 30.0f);
    EXPECT_EQ(pgmGetEffectController(hero)->getEffectCount(), 0);
    EXPECT_EQ(launched(), 0);
    EXPECT_EQ(manager->getFactory().getLiveEffectCount(), 0);
}

// A set steps the children it keeps once its binding refused others (an
// effect on the target only, in a launch on its owner): each list below runs
// as the list of its kept children alone would, its set (with auto stop)
// ending with the last of them.
TEST_F(EffectTest, ASetStepsTheChildrenLeftAfterItsBindingRefusedOthers)
{
    pgmGAcCharacter* hero = character("hero");
    pgmGCoEffectController* effects = pgmGetEffectController(hero);
    const float refused = 0.0f; // a child on the target only
    const struct
    {
        std::vector<float> children; // frames each child lasts
        int32_t kept;
        int32_t frames; // frames of 1/30 s until the set is gone
    } cases[] = {
        {{refused}, 0, 0},       {{1.0f}, 1, 4},
        {{2.0f}, 1, 5},          {{1.0f, refused}, 1, 4},
        {{refused, 2.0f}, 1, 5}, {{refused, 2.0f, refused}, 1, 5},
        {{1.0f, 2.0f}, 2, 5},    {{refused, 1.0f, refused, 2.0f}, 2, 5},
    };
    for (const auto& each : cases)
    {
        SCOPED_TRACE(int32_t(&each - cases));
        std::vector<pliEffect*> children;
        for (float frames : each.children)
        {
            if (frames != refused)
            {
                children.push_back(effectSet(frames));
                continue;
            }
            auto* onTarget = m_builder.create<pliSkillEffectSetFurtive>();
            onTarget->value = true;
            onTarget->onTarget = true;
            children.push_back(onTarget);
        }
        pgmEffectContext context(hero);
        manager->launchEffect(effectSet(-1.0f, 0, children, true), context, pgmEffectContainer::kTargetOwner, true);
        if (each.kept == 0)
        {
            EXPECT_EQ(effects->getEffectCount(), 0) << "a set left with no child is refused";
            continue;
        }
        ASSERT_EQ(effects->getEffectCount(), 1);
        auto* set = static_cast<pgmEffectSet*>(effects->getEffect(0));
        ASSERT_EQ(set->getChildCount(), each.kept);
        step(0.0f);
        int32_t frames = 0;
        for (; frames < 10 && effects->getEffectCount() > 0; ++frames)
        {
            EXPECT_EQ(set->getState(), pgmEffect::kStarted);
            step(1.0f / 30.0f);
        }
        EXPECT_EQ(frames, each.frames);
        EXPECT_FALSE(hero->isFurtive());
    }
    EXPECT_EQ(launched(), 0);
    EXPECT_EQ(manager->getFactory().getLiveEffectCount(), 0);
}

// Every effect controller is activated before any is updated: what a launch
// started during the updates puts on any actor, updated before or after the
// launcher, waits for the next frame's activation.
TEST_F(EffectTest, EffectsLaunchedDuringTheFramesUpdateWaitForTheNextFrame)
{
    for (const bool launcherFirst : {true, false})
    {
        pgmGAcCharacter* first = character(launcherFirst ? "launcher" : "struck");
        pgmGAcCharacter* second = character(launcherFirst ? "struck" : "launcher");
        pgmGAcCharacter* launcher = launcherFirst ? first : second;
        pgmGAcCharacter* struck = launcherFirst ? second : first;
        // A tick on the launcher that launches, as it starts, a set on the
        // launcher and on the struck.
        auto* tick = m_builder.create<pliEffectTick>();
        tick->time = 10.0f;
        tick->onSelf = true;
        tick->duration = -1.0f;
        auto* slots = m_builder.createSlots<CommonCore::zdLibPtr<pliEffect>>(1);
        slots[0] = effectSet();
        tick->effects.set(slots, 1);
        pgmEffectContext context(launcher);
        context.getTarget().actor = struck;
        ASSERT_NE(manager->launchEffect(tick, context, pgmEffectContainer::kTargetOwner, true), nullptr);
        pgmGCoEffectController* onLauncher = pgmGetEffectController(launcher);
        pgmGCoEffectController* onStruck = pgmGetEffectController(struck);
        ASSERT_EQ(onStruck->getEffectCount(), 0) << launcherFirst;

        step(0.0f);
        ASSERT_EQ(onLauncher->getEffectCount(), 2) << launcherFirst;
        ASSERT_EQ(onStruck->getEffectCount(), 1) << launcherFirst;
        EXPECT_EQ(onLauncher->getEffect(0)->getState(), pgmEffect::kStarted) << launcherFirst;
        EXPECT_EQ(onLauncher->getEffect(1)->getState(), pgmEffect::kNone) << launcherFirst;
        EXPECT_EQ(onStruck->getEffect(0)->getState(), pgmEffect::kNone) << launcherFirst;
        step(0.0f);
        EXPECT_EQ(onLauncher->getEffect(1)->getState(), pgmEffect::kStarted) << launcherFirst;
        EXPECT_EQ(onStruck->getEffect(0)->getState(), pgmEffect::kStarted) << launcherFirst;
    }
}

// The effects of a launch run at the speed of its owner of the moment:
// asked after every change of owner or of the owner's speed, the launch
// context answers for the owner it holds now.
TEST_F(EffectTest, ALaunchRunsAtTheSpeedOfItsOwnerOfTheMoment)
{
    pgmGAcCharacter* hero = character("hero");
    pgmGAcCharacter* foe = character("foe");
    gcoGameActor* chest = spawn(*level, "chest", "GameActorInstanciable");
    ASSERT_NE(chest, nullptr);
    ASSERT_NE(hero->getCharacterState(), nullptr);
    ASSERT_NE(foe->getCharacterState(), nullptr);
    hero->getCharacterState()->setFastMotion(2.0f);
    foe->getCharacterState()->setFastMotion(0.5f);
    pgmEffectContext heroAtFoe(hero);
    heroAtFoe.getTarget().actor = foe;

    pgmEffectContext context(hero);
    EXPECT_EQ(context.getOwnerSpeedFactor(), 2.0f);
    struct Case
    {
        const char* change;
        std::function<void()> apply;
        float speed;
    };
    const Case cases[] = {
        {"the owner speeds up", [&] { hero->getCharacterState()->setFastMotion(3.0f); }, 3.0f},
        {"set to the foe", [&] { context.setOwner(foe); }, 0.5f},
        {"copied from the hero's", [&] { ASSERT_TRUE(context.copy(heroAtFoe)); }, 3.0f},
        {"turned back at the hero's target", [&] { context.setFromContext(heroAtFoe, 1); }, 0.5f},
        {"relaunched as the hero's", [&] { context.setFromContext(heroAtFoe, 0); }, 3.0f},
        {"set to an actor that is no character", [&] { context.setOwner(chest); }, 1.0f},
        {"set to the hero again", [&] { context.setOwner(hero); }, 3.0f},
        {"reset", [&] { context.reset(); }, 1.0f},
    };
    for (const Case& each : cases)
    {
        each.apply();
        EXPECT_EQ(context.getOwnerSpeedFactor(), each.speed) << each.change;
    }

    // An effect of 7.5 frames counts its time at its owner's speed: twice
    // as fast, its end comes 4 frames sooner (8 frames counted, then 4).
    auto framesToEnd = [&](float speed)
    {
        hero->getCharacterState()->setFastMotion(speed);
        manager->launchEffect(effectSet(7.5f), pgmEffectContext(hero), -1, true);
        int frames = 0;
        while (firstEffect(hero) && frames < 30)
        {
            step(1.0f / 30.0f);
            ++frames;
        }
        return frames;
    };
    const int normal = framesToEnd(1.0f);
    const int fast = framesToEnd(2.0f);
    EXPECT_LT(normal, 30);
    EXPECT_EQ(normal - fast, 4);
}

// The life controller an effect's context finds is the one its parameters
// hold now, after every change of them.
TEST_F(EffectTest, AnInstanceContextFindsTheLifeControllerItHoldsNow)
{
    auto makeController = []
    {
        return static_cast<pgmEffectLifeController*>(
            gcoGameObjectDefinition::create(&pgmEffectLifeController::s_classDefinition));
    };
    pgmEffectLifeController* first = makeController();
    pgmEffectLifeController* second = makeController();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    pgmEffectInstanceContext context;
    EXPECT_EQ(context.findLifeController(), nullptr);
    ASSERT_TRUE(context.getHeader().addIntParam(5));
    EXPECT_EQ(context.findLifeController(), nullptr);
    ASSERT_TRUE(context.getHeader().addObjectParam(first));
    EXPECT_EQ(context.findLifeController(), first);
    ASSERT_TRUE(context.getHeader().addObjectParam(second));
    EXPECT_EQ(context.findLifeController(), second) << "the newest, listed first";
    context.getHeader().removeParams(second, gcoActionParam::OBJECT);
    EXPECT_EQ(context.findLifeController(), first);
    context.getHeader().reset();
    EXPECT_EQ(context.findLifeController(), nullptr);
    first->destroy(gcoGameObject::kDestroyFree);
    second->destroy(gcoGameObject::kDestroyFree);
}

// Launch after launch, the containers and the effects' contexts of the
// launches that ended serve the next ones, with their lists: once warm, a
// launch on an owner, a target and an area target asks the host only for
// the nodes of the parameters its contexts copy. What the manager keeps
// goes when the level does.
TEST_F(EffectTest, LaunchesReuseTheContainersAndContextsOfEndedOnes)
{
    pgmGAcCharacter* hero = character("hero");
    pgmGAcCharacter* foe = character("foe");
    pgmGAcCharacter* other = character("other");
    pgmEffectContext context(hero);
    context.getTarget().actor = foe;
    ASSERT_TRUE(context.getAreaTargets().pushBack(pgmEffectSource(other)));
    ASSERT_TRUE(context.getHeader().addIntParam(5));
    pliEffectSet* set = effectSet(3.0f);
    auto launchAndEnd = [&]
    {
        pgmEffectContainer* container = manager->launchEffect(set, context, -1, true);
        ASSERT_NE(container, nullptr);
        ASSERT_EQ(container->getEntryCount(), 3);
        EXPECT_EQ(container->getContext().getAreaTargets().getCount(), 1);
        for (int32_t i = 0; i < 3; ++i)
        {
            const pgmEffectInstanceContext* instance = container->getEntry(i).context;
            EXPECT_EQ(instance->getHeader().getFirstInt(), 5);
            EXPECT_EQ(instance->getHeader().getParams().getCount(), 1);
            EXPECT_EQ(instance->getContainer(), container);
        }
        for (int32_t i = 0; i < 8 && launched() > 0; ++i)
            step(0.06f);
        EXPECT_EQ(launched(), 0);
    };
    launchAndEnd();
    EXPECT_GE(manager->getSpareContainerCount(), 1);
    EXPECT_GE(manager->getSpareInstanceContextCount(), 3);
    std::map<std::string, uint64_t> sources;
    memory().setSourceTally(&sources);
    launchAndEnd();
    launchAndEnd();
    memory().setSourceTally(nullptr);
    for (const auto& [where, count] : sources)
        EXPECT_EQ(where.rfind("CommonCore\\zdList:", 0), 0u) << where << ": " << count;
    EXPECT_EQ(manager->getFactory().getLiveEffectCount(), 0);

    levelGoesAway();
    EXPECT_EQ(manager->getSpareContainerCount(), 0);
    EXPECT_EQ(manager->getSpareInstanceContextCount(), 0);
}

// Setting up a fighter's event effects sets room aside for its launches:
// the first events of the kinds a fighter sees, each launch waiting for the
// next of its kind, and the next ones again, ask the host for nothing (the
// room made mid-fight before). The room goes when the level does.
TEST_F(EffectTest, AFighterSetUpFindsRoomForItsFirstEventLaunches)
{
    pgmGAcCharacter* hero = character("hero");
    const int32_t spareBefore = manager->getSpareContainerCount();
    pliEventEffectSet* sets = giveEventSets(hero, {8, 9}); // IMPACT_DONE, IMPACT_RECEIVED
    EXPECT_GT(manager->getSpareContainerCount(), spareBefore);
    // Blows' reactions that play out, as a fighter's do.
    sets[0].duration = sets[1].duration = 0.05f;
    pgmGCoEffectController* effects = pgmGetEffectController(hero);
    const pgmEffectSource none;
    const uint64_t before = memory().allocationCount();
    for (int32_t round = 0; round < 3; ++round)
    {
        for (int32_t kind : {8, 9, 2, 6}) // and LIFE_ON_MAX, RAGE_ON_MAX
            effects->launchEffectFrom(kind, none, -1);
        EXPECT_EQ(effects->getEffectCount(), 2);
        for (int32_t i = 0; i < 3; ++i)
            step(1.0f / 30.0f);
        EXPECT_EQ(effects->getEffectCount(), 0);
    }
    EXPECT_EQ(memory().allocationCount(), before);
    // One waiting launch per kind; those it replaced went back to the spares.
    EXPECT_EQ(launched(), 4);

    levelGoesAway();
    EXPECT_EQ(manager->getSpareContainerCount(), 0);
}

// A fighter made by loading a save is enabled, then given its saved state:
// its passive, stance and rage launches come twice in one frame, the first
// ones alive until the next pass, beside its blows' and regeneration's.
// The room its set-up made holds them all: none asks the host for a block.
TEST_F(EffectTest, AFighterSetUpFindsRoomForTheLaunchesOfALoad)
{
    pgmGAcCharacter* hero = character("hero");
    giveEventSets(hero, {8, 9}); // IMPACT_DONE, IMPACT_RECEIVED
    pgmGCoEffectController* effects = pgmGetEffectController(hero);
    const pgmEffectSource none;
    const uint64_t before = memory().allocationCount();
    for (int32_t kind : {0, 1, 7, 0, 1, 7, 8, 9, 2, 6}) // PASSIVE, STANCE, RAGE_ON_MIN twice, then the fight's
        effects->launchEffectFrom(kind, none, -1);
    EXPECT_EQ(launched(), 10);
    EXPECT_EQ(memory().allocationCount(), before);
}

// A fighter's set-up also keeps child lists for the sets of its launches:
// as many sets with children as there are kept lists ask the host for no
// list, give their lists back when released, and the kept lists go when the
// level does.
TEST_F(EffectTest, AFighterSetUpKeepsChildListsForTheSetsOfItsLaunches)
{
    pgmGAcCharacter* hero = character("hero");
    pgmEffectFactory& factory = manager->getFactory();
    const int32_t keptBefore = factory.getSpareChildListCount();
    giveEventSets(hero, {8, 9});
    const int32_t kept = factory.getSpareChildListCount();
    ASSERT_GT(kept, keptBefore);
    // Sets of their own: each child is a set without children, which takes
    // no list.
    pliEffectSet* parent = effectSet(-1.0f, 0, {effectSet(), effectSet(), effectSet()});
    std::vector<pgmEffect*> sets;
    std::map<std::string, uint64_t> sources;
    memory().setSourceTally(&sources);
    for (int32_t i = 0; i < kept; ++i)
        sets.push_back(factory.createEffect(parent));
    memory().setSourceTally(nullptr);
    for (const auto& [where, count] : sources)
        EXPECT_EQ(where.find("zdVector"), std::string::npos) << where << ": " << count;
    EXPECT_EQ(factory.getSpareChildListCount(), 0);
    for (pgmEffect* set : sets)
    {
        ASSERT_NE(set, nullptr);
        EXPECT_EQ(static_cast<pgmEffectSet*>(set)->getChildCount(), 3);
        factory.releaseEffect(set);
    }
    EXPECT_EQ(factory.getSpareChildListCount(), kept);

    levelGoesAway();
    EXPECT_EQ(factory.getSpareChildListCount(), 0);
}

// A launch's scratch context is one the manager keeps: it comes as new
// (whatever the last user left in it) and, filled as before, asks the host
// for nothing; scopes alive at once hold distinct contexts, and the kept
// ones go when the level does.
TEST_F(EffectTest, ScratchLaunchContextsComeAsNewAndKeepTheirRoom)
{
    pgmGAcCharacter* hero = character("hero");
    pgmGAcCharacter* foe = character("foe");
    auto fill = [&](pgmEffectContext& context)
    {
        context.getTarget().actor = foe;
        context.setStartOffset(0.5f);
        context.setFinishUnstartable(0);
        ASSERT_TRUE(context.getAreaTargets().pushBack(pgmEffectSource(foe)));
        for (int32_t i = 1; i <= 3; ++i)
            ASSERT_TRUE(context.getHeader().addIntParam(i));
        context.getHeader().setSubject(hero);
    };
    const pgmEffectContext* first = nullptr;
    {
        pgmScratchEffectContext scope(hero);
        ASSERT_TRUE(scope.isKept());
        EXPECT_EQ(scope.get().getOwner(), hero);
        fill(scope.get());
        first = &scope.get();
        pgmScratchEffectContext nested;
        EXPECT_NE(&nested.get(), first);
    }
    EXPECT_EQ(manager->getSpareLaunchContextCount(), 2);
    const uint64_t before = memory().allocationCount();
    for (int round = 0; round < 3; ++round)
    {
        pgmScratchEffectContext scope;
        pgmEffectContext& context = scope.get();
        EXPECT_EQ(context.getOwner(), nullptr);
        EXPECT_EQ(context.getTarget().actor, nullptr);
        EXPECT_EQ(context.getStartOffset(), 0.0f);
        EXPECT_EQ(context.getFinishUnstartable(), 1);
        EXPECT_TRUE(context.getAreaTargets().isEmpty());
        EXPECT_TRUE(context.getHeader().getParams().isEmpty());
        EXPECT_EQ(context.getHeader().getSubject(), nullptr);
        fill(context);
    }
    EXPECT_EQ(memory().allocationCount(), before);

    levelGoesAway();
    EXPECT_EQ(manager->getSpareLaunchContextCount(), 0);
}

// The launches reserved for the level's actors leave a scratch context
// ready, with room for a skill step's parameters: the level's first step
// asks the host for nothing.
TEST_F(EffectTest, ReservedLaunchesLeaveAScratchContextReady)
{
    levelGoesAway();
    ASSERT_EQ(manager->getSpareLaunchContextCount(), 0);
    ASSERT_TRUE(manager->reserveLaunches(1));
    ASSERT_TRUE(manager->reserveLaunches(1));
    EXPECT_EQ(manager->getSpareLaunchContextCount(), 1) << "one is enough while none is taken";
    const uint64_t before = memory().allocationCount();
    {
        pgmScratchEffectContext scope;
        ASSERT_TRUE(scope.isKept());
        for (int32_t i = 0; i < 8; ++i)
            ASSERT_TRUE(scope.get().getHeader().addIntParam(i));
    }
    EXPECT_EQ(memory().allocationCount(), before);
    levelGoesAway();
}

TEST_F(EffectTest, AnActorGoingAwayEndsTheContainersThatInvolveIt)
{
    pgmGAcCharacter* hero = character("hero");
    pgmGAcCharacter* foe = character("foe");
    pgmEffectContext context(hero);
    context.getTarget().actor = foe;
    EffectObserverLog log;
    pgmEffectContainer* container = manager->launchEffect(effectSet(), context, -1, true);
    container->addObserver(&log);
    step(0.0f);
    manager->onActorRemoved(foe);
    EXPECT_EQ(launched(), -3); // the foe's own event launches went too
    EXPECT_EQ(log.containers.size(), 1u);
    EXPECT_EQ(pgmGetEffectController(hero)->getEffectCount(), 0);
    EXPECT_EQ(pgmGetEffectController(foe)->getEffectCount(), 0);
    EXPECT_EQ(manager->getFactory().getLiveEffectCount(), 0);
}

// A character answers the effect controller it found at its set-up for as
// long as that one stays its own: one that leaves it, comes back or goes
// away is answered as the character's components answer.
TEST_F(EffectTest, TheEffectControllerOfACharacterFollowsItsComponents)
{
    auto onComponents = [](pgmGAcCharacter* owner)
    { return gcoInstanceAs<pgmGCoEffectController>(owner->findComponent(&pgmGCoEffectController::s_classDefinition)); };
    pgmGAcCharacter* hero = character("hero");
    pgmGCoEffectController* effects = pgmGetEffectController(hero);
    ASSERT_NE(effects, nullptr);
    EXPECT_EQ(effects, onComponents(hero));
    EXPECT_EQ(hero->getEffectController(), effects);

    effects->setOwner(nullptr);
    EXPECT_EQ(hero->getEffectController(), nullptr);
    EXPECT_EQ(pgmGetEffectController(hero), onComponents(hero));
    effects->setOwner(hero);
    EXPECT_EQ(pgmGetEffectController(hero), effects);

    pgmGAcCharacter* foe = character("foe");
    ASSERT_NE(foe->getEffectController(), nullptr);
    foe->destroyComponent(foe->getEffectController());
    EXPECT_EQ(onComponents(foe), nullptr);
    EXPECT_EQ(pgmGetEffectController(foe), nullptr);
}

TEST_F(EffectTest, EventEffectsOfTheDefinitionLaunchPerKindAndANewLaunchEndsThePrevious)
{
    pgmGAcCharacter* hero = character("hero");
    pgmGCoEffectController* effects = pgmGetEffectController(hero);
    const pliEventEffectSet* sets = giveEventSets(hero, {0, 10}); // PASSIVE, PLAYER_LEVEL_UP
    EXPECT_EQ(effects->getEventSetCount(), 2);

    const pgmEffectSource none;
    effects->launchEffectFrom(0, none, -1);
    ASSERT_EQ(effects->getEffectCount(), 1);
    pgmEffect* first = effects->getEffect(0);
    EXPECT_EQ(first->getDefinition(), &sets[0]);
    step(0.0f);
    EXPECT_EQ(first->getState(), pgmEffect::kStarted);
    const int32_t containers = launched();

    // The same kind again: the first launch ends at once, the new one runs.
    effects->launchEffectFrom(0, none, -1);
    step(0.0f);
    ASSERT_EQ(effects->getEffectCount(), 1);
    EXPECT_NE(effects->getEffect(0), first);
    EXPECT_EQ(effects->getEffect(0)->getState(), pgmEffect::kStarted);
    EXPECT_EQ(launched(), containers);

    // Another kind launches its own sets beside; a null definition takes
    // every effect and forgets the sets.
    effects->launchEffectFrom(10, none, -1);
    ASSERT_EQ(effects->getEffectCount(), 2);
    EXPECT_EQ(effects->getEffect(1)->getDefinition(), &sets[1]);
    hero->setCharacterElement(nullptr);
    EXPECT_EQ(effects->getEffectCount(), 0);
    EXPECT_EQ(effects->getEventSetCount(), 0);
}

// The controller keeps its event launches while their containers live: a
// launch whose container died (its effects all released) is not reached
// again, and the next launch of the kind runs on its own.
TEST_F(EffectTest, AnEventLaunchWhoseContainerDiedIsForgotten)
{
    pgmGAcCharacter* hero = character("hero");
    pgmGCoEffectController* effects = pgmGetEffectController(hero);
    giveEventSets(hero, {0}); // PASSIVE
    const pgmEffectSource none;
    for (int32_t round = 0; round < 3; ++round)
    {
        effects->launchEffectFrom(0, none, -1);
        step(0.0f);
        ASSERT_EQ(effects->getEffectCount(), 1) << round;
        EXPECT_EQ(effects->getEffect(0)->getState(), pgmEffect::kStarted) << round;
        const int32_t containers = manager->getContainerCount();
        // Every container of the actor goes, event launches included.
        manager->onActorRemoved(hero);
        EXPECT_LT(manager->getContainerCount(), containers) << round;
        EXPECT_EQ(effects->getEffectCount(), 0) << round;
    }
}

// Named effects are library entries launched on the actor; the queries
// look into the children of sets, and the debug properties drive the same
// operations.
TEST_F(EffectTest, NamedEffectsAreLaunchedCountedAndStopped)
{
    loadEffects({{"shield", 1}, {"haste", 0}});
    pgmGAcCharacter* hero = character("hero");
    pgmGCoEffectController* effects = pgmGetEffectController(hero);
    effects->launchNamedEffect("shield");
    effects->launchNamedEffect("shield");
    effects->launchNamedEffect("nothing");
    EXPECT_EQ(launched(), 2) << "no container for a name without entry";
    EXPECT_EQ(effects->getEffectCount(), 2);
    EXPECT_EQ(effects->countEffectsNamed("shield"), 2);
    EXPECT_TRUE(effects->hasEffectNamed("shield"));
    EXPECT_FALSE(effects->hasEffectNamed("haste"));
    EXPECT_EQ(effects->countEffectsNamed("nothing"), 0);

    // Two entries, each with its furtive child.
    const pgmEffectFilter all;
    const pgmEffectFilterByType sets(&pgmEffectSet::s_classDefinition);
    const pgmEffectFilterByType skills(&pgmEffectSkill::s_classDefinition);
    const pgmEffectFilterStarted started;
    const struct
    {
        const char* name;
        const pgmEffectFilter& filter;
        int32_t count;
    } cases[] = {{"all", all, 4}, {"sets", sets, 2}, {"skill effects", skills, 2}, {"started", started, 0}};
    for (const auto& each : cases)
        EXPECT_EQ(effects->countEffects(each.filter), each.count) << each.name;
    // The effect that asks is left out.
    CommonCore::zdVector<pgmEffect*> found;
    ASSERT_TRUE(effects->collectEffects(found, pgmEffectFilterByInfo("shield", effects->getEffect(0))));
    ASSERT_EQ(found.getCount(), 1);
    EXPECT_EQ(found[0], effects->getEffect(1));

    // The debug properties drive the same operations.
    gcoPropertyInterface properties;
    gcoGameObject* object = effects;
    char text[64];
    auto read = [&](const char* name)
    { return properties.getText(text, sizeof(text), object, name) ? std::string(text) : std::string("(refused)"); };
    EXPECT_EQ(properties.getInt(object, "EFFECTS\\EffectCount"), 0) << "no name to count";
    ASSERT_TRUE(properties.setFromText(object, "EFFECTS\\EffectToCount", "shield", 7));
    EXPECT_EQ(properties.getInt(object, "EFFECTS\\EffectCount"), 2);
    ASSERT_TRUE(properties.setFromText(object, "EFFECTS\\AddEffect", "haste", 6));
    EXPECT_EQ(read("EFFECTS\\AddEffect"), "");
    EXPECT_EQ(effects->countEffectsNamed("haste"), 1);
    EXPECT_EQ(read("EFFECTS\\DebugEffect0"), "berserk_start");
    EXPECT_EQ(read("EFFECTS\\DebugEffect1"), "berserk_end");
    ASSERT_TRUE(properties.setFromText(object, "EFFECTS\\DebugEffect1", "haste", 6));
    ASSERT_TRUE(properties.setBool(object, "EFFECTS\\ActiveEffect1", true));
    EXPECT_FALSE(properties.getBool(object, "EFFECTS\\ActiveEffect1"));
    EXPECT_EQ(effects->countEffectsNamed("haste"), 2);

    // One shield is asked to stop before it starts: its child never runs;
    // the other one's child makes the hero furtive.
    ASSERT_TRUE(properties.setFromText(object, "EFFECTS\\RemoveEffect", "shield", 7));
    EXPECT_EQ(effects->countEffectsNamed("shield"), 2) << "a stop takes a frame";
    step(0.0f);
    EXPECT_EQ(effects->countEffectsNamed("shield"), 1);
    EXPECT_EQ(properties.getInt(object, "EFFECTS\\EffectCount"), 1);
    EXPECT_EQ(effects->countEffects(started), 2) << "a shield and its child; the empty haste sets are over";
    EXPECT_TRUE(hero->isFurtive());
}

// Releasing every effect finishes the running ones; one that never started
// does nothing on its way out.
TEST_F(EffectTest, ReleasingEveryEffectRunsNothingThatDidNotStart)
{
    pgmGAcCharacter* hero = character("hero");
    pgmGCoEffectController* effects = pgmGetEffectController(hero);
    auto* cloak = m_builder.create<pliSkillEffectSetFurtive>();
    cloak->value = true;
    cloak->onSelf = true;
    cloak->duration = -1.0f;
    pgmEffectContext context(hero);
    manager->launchEffect(cloak, context, pgmEffectContainer::kTargetOwner, true);
    ASSERT_EQ(effects->getEffectCount(), 1);
    effects->releaseAllEffects();
    EXPECT_EQ(effects->getEffectCount(), 0);
    EXPECT_FALSE(hero->isFurtive());
    EXPECT_EQ(manager->getFactory().getLiveEffectCount(), 0);
    step(0.0f);
    EXPECT_EQ(launched(), 0) << "the emptied container goes";

    // Launched again and run, it does its work once.
    manager->launchEffect(cloak, context, pgmEffectContainer::kTargetOwner, true);
    step(0.0f);
    EXPECT_TRUE(hero->isFurtive());
    step(0.0f);
    EXPECT_EQ(effects->getEffectCount(), 0) << "it stops itself";
}

// With its log shown, the controller's new effects report what happens to
// them in the host's log, a set's children one level deeper.
TEST_F(EffectTest, ShownLogsReportTheEffectsEvents)
{
    loadEffects({{"shield", 1}});
    pgmGAcCharacter* hero = character("hero");
    pgmGCoEffectController* effects = pgmGetEffectController(hero);
    gcoPropertyInterface properties;
    ASSERT_TRUE(properties.setBool(effects, "EFFECTS\\ShowLog", true));
    host.clearLogRows();
    effects->launchNamedEffect("shield");
    step(0.0f);
    step(0.0f);
    effects->releaseAllEffects();
    EXPECT_EQ(host.logRows(), std::vector<std::string>({" GAINS shield", ". GAINS Invisible : true", " STARTS shield",
                                                        ". STARTS Invisible : true", ". STOPS Invisible : true",
                                                        " LOOSES shield", ". LOOSES Invisible : true"}));

    // An event launch names its event kind.
    auto* definition = m_builder.create<pliCharacter>();
    auto* sets = m_builder.createArray<pliEventEffectSet>(1);
    sets[0].eventType = pliLibEEffectEventType(1); // STANCE
    sets[0].duration = -1.0f;
    definition->eventEffectSets_Default.set(sets, 1);
    hero->setCharacterElement(definition);
    host.clearLogRows();
    effects->launchEffectFrom(1, pgmEffectSource(), -1);
    ASSERT_FALSE(host.logRows().empty());
    EXPECT_EQ(host.logRows()[0], " [ Event STANCE ]  GAINS EffectSet");

    // Without it, new effects report nothing.
    effects->releaseAllEffects();
    ASSERT_TRUE(properties.setBool(effects, "EFFECTS\\ShowLog", false));
    host.clearLogRows();
    effects->launchNamedEffect("shield");
    step(0.0f);
    EXPECT_TRUE(host.logRows().empty());
}

// The log keeps the latest lines, oldest first.
TEST(EffectDebugLog, KeepsTheLatestLinesOldestFirst)
{
    pgmEffectDebugLog log;
    for (int32_t i = 0; i < pgmEffectDebugLog::kLineCount + 5; ++i)
        log.add(std::to_string(i).c_str());
    ASSERT_EQ(log.getCount(), pgmEffectDebugLog::kLineCount);
    EXPECT_STREQ(log.getLine(0), "5");
    EXPECT_STREQ(log.getLine(pgmEffectDebugLog::kLineCount - 1),
                 std::to_string(pgmEffectDebugLog::kLineCount + 4).c_str());
    EXPECT_STREQ(log.getLine(pgmEffectDebugLog::kLineCount), "");
    log.add(std::string(pgmEffectDebugLog::kLineSize * 2, 'x').c_str());
    EXPECT_EQ(std::string(log.getLine(pgmEffectDebugLog::kLineCount - 1)).size(), pgmEffectDebugLog::kLineSize - 1);
}

// The actor's game events launch its stance and level-up effects; a game
// state backup takes every effect. A character whose interaction controller
// is not active forgets its passive sets.
TEST_F(EffectTest, GameEventsLaunchTheirEventEffects)
{
    pgmGAcCharacter* hero = character("hero");
    pgmGCoEffectController* effects = pgmGetEffectController(hero);
    auto* definition = m_builder.create<pliCharacter>();
    auto* sets = m_builder.createArray<pliEventEffectSet>(3);
    const int32_t kinds[] = {1, 10, 0}; // STANCE, PLAYER_LEVEL_UP, PASSIVE
    for (int32_t i = 0; i < 3; ++i)
    {
        sets[i].eventType = pliLibEEffectEventType(kinds[i]);
        sets[i].duration = -1.0f;
    }
    definition->eventEffectSets_Default.set(sets, 3);
    hero->setCharacterElement(definition);

    // Each launch shows as a new effect of its set at once.
    gcoGameEvent event;
    event.kind = gcoGameEventKind::GAMEPLAY;
    const struct
    {
        int32_t code;
        const pliEffect* launched;
    } cases[] = {
        {gcoGameplayEventCode::STANCE_CHANGED, &sets[0]},   {gcoGameplayEventCode::PLAYER_LEVEL_UP, &sets[1]},
        {gcoGameplayEventCode::EQUIPMENT_CHANGED, nullptr}, {gcoGameplayEventCode::QUEST_STATE, nullptr},
        {gcoGameplayEventCode::STANCE_CHANGED, &sets[0]},
    };
    for (const auto& each : cases)
    {
        const int32_t before = effects->getEffectCount();
        event.code = each.code;
        hero->onGameEvent(&event);
        ASSERT_EQ(effects->getEffectCount(), before + (each.launched ? 1 : 0)) << each.code;
        if (each.launched)
        {
            EXPECT_EQ(effects->getEffect(before)->getDefinition(), each.launched) << each.code;
        }
    }
    // A game state backup takes every effect at once.
    event.code = gcoGameplayEventCode::GAME_STATE_BACKUP;
    hero->onGameEvent(&event);
    EXPECT_EQ(effects->getEffectCount(), 0);

    // Until its components are refreshed a character counts as offering a
    // fight and keeps its passive sets; refreshed without one, it drops them.
    EXPECT_EQ(effects->getEventSetCount(), 3);
    effects->dropPassiveEventSets();
    EXPECT_EQ(effects->getEventSetCount(), 3);
    hero->refreshComponents();
    effects->dropPassiveEventSets();
    EXPECT_EQ(effects->getEventSetCount(), 2);
}

// A session start, or a reload of the effects library, has the passive and
// stance event effects (here a stance one) launched anew on the next update; another file, or a
// library event without code, changes nothing.
TEST_F(EffectTest, TheManagerRelaunchesEventEffectsWhenTheSessionStartsOrTheLibraryReloads)
{
    pgmGAcCharacter* hero = character("hero");
    pgmGCoEffectController* effects = pgmGetEffectController(hero);
    auto* definition = m_builder.create<pliCharacter>();
    auto* sets = m_builder.createArray<pliEventEffectSet>(2);
    sets[0].eventType = pliLibEEffectEventType(0);  // PASSIVE
    sets[1].eventType = pliLibEEffectEventType(10); // PLAYER_LEVEL_UP
    for (int32_t i = 0; i < 2; ++i)
        sets[i].duration = -1.0f;
    definition->eventEffectSets_Default.set(sets, 2);
    hero->setCharacterElement(definition);
    effects->launchEffectFrom(1, pgmEffectSource(), -1);
    step(0.0f);

    const char* otherFile = "library_skills.zli";
    const char* effectsFile = pliEffectLibrary::kFileName;
    const struct
    {
        const char* label;
        int32_t kind, code;
        const char* file;
        bool relaunched;
    } cases[] = {
        {"a session starts", gcoGameEventKind::GAMEPLAY, gcoGameplayEventCode::SESSION_START, nullptr, true},
        {"the effects library reloads", gcoGameEventKind::LIBRARY, 1, effectsFile, true},
        {"another library reloads", gcoGameEventKind::LIBRARY, 1, otherFile, false},
        {"a library event without code", gcoGameEventKind::LIBRARY, 0, effectsFile, false},
        {"a quest changes", gcoGameEventKind::GAMEPLAY, gcoGameplayEventCode::QUEST_STATE, nullptr, false},
    };
    for (const auto& each : cases)
    {
        SCOPED_TRACE(each.label);
        const int32_t made = manager->getFactory().getEffectsMade();
        gcoGameEvent event;
        event.kind = each.kind;
        event.code = each.code;
        event.param0 = reinterpret_cast<intptr_t>(each.file);
        manager->onGameEvent(&event);
        EXPECT_EQ(manager->isEventEffectsRestartRequested(), each.relaunched);
        step(0.0f);
        EXPECT_FALSE(manager->isEventEffectsRestartRequested());
        // The stance set is made again for the hero.
        EXPECT_EQ(manager->getFactory().getEffectsMade() - made, each.relaunched ? 1 : 0);
    }
}

// "EFFECT\DebugLogAll" is a one-shot switch: the next update gives every
// effect controller its show-log flag and the switch reads off again. The
// other debug properties store their settings and show the factory's counts.
TEST_F(EffectTest, TheManagersDebugPropertiesStoreTheirSettingsAndShowItsCounts)
{
    pgmGAcCharacter* hero = character("hero");
    pgmGAcCharacter* foe = character("foe");
    gcoPropertyInterface properties;
    gcoGameObject* object = manager;
    char text[64];
    auto read = [&](const char* name)
    { return properties.getText(text, sizeof(text), object, name) ? std::string(text) : std::string("(refused)"); };

    ASSERT_TRUE(properties.setBool(object, "EFFECT\\DebugLogAll", true));
    EXPECT_TRUE(properties.getBool(object, "EFFECT\\DebugLogAll"));
    EXPECT_FALSE(pgmGetEffectController(hero)->getShowLog());
    step(0.0f);
    EXPECT_FALSE(properties.getBool(object, "EFFECT\\DebugLogAll"));
    EXPECT_TRUE(pgmGetEffectController(hero)->getShowLog());
    EXPECT_TRUE(pgmGetEffectController(foe)->getShowLog());

    // Defaults, then a change of each kind.
    const struct
    {
        const char* name;
        const char* initially;
        const char* changed;
    } settings[] = {
        {"EFFECT\\DebugDrawName", "", "orc"},
        {"EFFECT\\DebugFilterValue", "", "Stun"},
        {"EFFECT\\ERROR", "0", "1"},
        {"EFFECT\\ACTION", "1", "0"},
        {"EFFECT\\EVENT_LIFE_RAGE", "0", "1"},
        {"EFFECT\\ALL", "0", "1"},
        {"EFFECT\\DrawCountPerActor", "0", "1"},
        {"EFFECT\\DebugDraw", "0", "1"},
    };
    for (const auto& each : settings)
    {
        SCOPED_TRACE(each.name);
        EXPECT_EQ(read(each.name), each.initially);
        ASSERT_TRUE(properties.setFromText(object, each.name, each.changed, uint32_t(std::strlen(each.changed) + 1)));
        EXPECT_EQ(read(each.name), each.changed);
    }
    // Enumerations, by their position in the dictionary.
    const struct
    {
        const char* name;
        int32_t initially;
        int32_t changed;
    } choices[] = {
        {"EFFECT\\DebugDrawTarget", 0, 2}, {"EFFECT\\DebugFilterMode", 2, 1}, {"EFFECT\\ScreenFilter", 0, 2}};
    for (const auto& each : choices)
    {
        SCOPED_TRACE(each.name);
        int32_t position = -1;
        ASSERT_TRUE(properties.getEnum(object, each.name, &position));
        EXPECT_EQ(position, each.initially);
        ASSERT_TRUE(properties.setEnum(object, each.name, each.changed));
        ASSERT_TRUE(properties.getEnum(object, each.name, &position));
        EXPECT_EQ(position, each.changed);
    }
    EXPECT_EQ(manager->getDebugSettings().drawTarget, 2);
    EXPECT_EQ(manager->getDebugSettings().filterMode, 1);
    EXPECT_TRUE(manager->getDebugDraw());
    EXPECT_EQ(manager->getScreenFilter(), 2);
    manager->setDebugDraw(false);

    // The counts are the factory's; "Log" reads false and runs the survey.
    pgmEffect* made = manager->getFactory().createEffect(effectSet());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(properties.getInt(object, "EFFECT\\EffectsCount"), manager->getFactory().getLiveEffectCount());
    EXPECT_EQ(properties.getInt(object, "EFFECT\\ConditionsCount"), 0);
    manager->getFactory().releaseEffect(made);
    EXPECT_TRUE(manager->getFactory().getSurveyedSizes().isEmpty());
    ASSERT_TRUE(properties.setBool(object, "EFFECT\\Log", true));
    EXPECT_FALSE(properties.getBool(object, "EFFECT\\Log"));
    EXPECT_FALSE(manager->getFactory().getSurveyedSizes().isEmpty());
}

// A link runs the library entry it names: asked to stop effects of that
// entry, the controller reaches the entry behind the link.
TEST_F(EffectTest, StoppingAnEntrysEffectsReachesThemThroughTheirLinks)
{
    // Two entries, each holding a bonus for as long as it runs.
    auto* root = m_builder.create<pliEffectLibrary>();
    auto* records = m_builder.createArray<pliEffectLibraryEntry>(2);
    const char* const names[] = {"shield", "haste"};
    for (uint32_t i = 0; i < 2; ++i)
    {
        records[i].id_effect.setName(m_builder.text(names[i]));
        records[i].duration = -1.0f;
        auto* bonus = m_builder.create<pliSkillEffectAddBonus>();
        bonus->onSelf = true;
        bonus->duration = -1.0f;
        bonus->value = 1.0f;
        auto* slots = m_builder.createSlots<CommonCore::zdLibPtr<pliEffect>>(1);
        slots[0] = bonus;
        records[i].effects.set(slots, 1);
    }
    root->effects.getArray().set(records, 2);
    ASSERT_TRUE(root->effects.rebuild());
    ASSERT_TRUE(load(root, pliEffectLibrary::kFileName));
    pgmGAcCharacter* hero = character("hero");
    pgmGCoEffectController* effects = pgmGetEffectController(hero);
    auto link = [this](const char* name)
    {
        auto* made = m_builder.create<pliEffectLink>();
        EXPECT_TRUE(made->id_effect.assign(name));
        made->duration = -1.0f;
        return made;
    };
    const pgmEffectContext context(hero);
    ASSERT_NE(manager->launchEffect(link("haste"), context, -1, true), nullptr);
    ASSERT_NE(manager->launchEffect(link("shield"), context, -1, true), nullptr);
    step(0.0f);
    std::vector<pgmEffect*> linked;
    for (int32_t i = 0; i < effects->getEffectCount(); ++i)
        if (effects->getEffect(i)->isKindOf(&pgmEffectLink::s_classDefinition))
            linked.push_back(static_cast<pgmEffectLink*>(effects->getEffect(i))->getLinked());
    ASSERT_EQ(linked.size(), 2u);
    ASSERT_NE(linked[0], nullptr);
    ASSERT_NE(linked[1], nullptr);
    EXPECT_EQ(linked[1]->getDefinition(), pliEffectLibrary::findEntry("shield"));
    const int32_t untouched = linked[0]->getRequestedState();
    ASSERT_EQ(linked[1]->getRequestedState(), untouched);
    effects->stopEffectsOfDefinition(pliEffectLibrary::findEntry("shield"), 1);
    EXPECT_EQ(linked[0]->getRequestedState(), untouched);
    EXPECT_NE(linked[1]->getRequestedState(), untouched) << "asked to stop";
}

// A link whose entry is refused on its subject lets the entry go and stops
// itself; on the launcher the entry runs under the link.
TEST_F(EffectTest, ALinkWhoseEntryIsRefusedStopsItself)
{
    loadEffects({{"cloak", 1}}); // one child, on the launcher only
    pgmGAcCharacter* hero = character("hero");
    pgmGAcCharacter* foe = character("foe");
    auto* link = m_builder.create<pliEffectLink>();
    ASSERT_TRUE(link->id_effect.assign("cloak"));
    link->duration = -1.0f;
    const struct
    {
        pgmGAcCharacter* subject;
        int32_t targetMask;
        bool kept;
    } cases[] = {
        {hero, pgmEffectContainer::kTargetOwner, true},
        {foe, pgmEffectContainer::kTargetTarget, false},
    };
    for (const auto& each : cases)
    {
        SCOPED_TRACE(each.kept);
        pgmEffectContext context(hero);
        context.getTarget().actor = foe;
        ASSERT_NE(manager->launchEffect(link, context, each.targetMask, true), nullptr);
        pgmGCoEffectController* effects = pgmGetEffectController(each.subject);
        ASSERT_EQ(effects->getEffectCount(), 1);
        auto* made = static_cast<pgmEffectLink*>(effects->getEffect(0));
        EXPECT_EQ(made->getLinked() != nullptr, each.kept);
        step(0.0f);
        step(0.0f);
        EXPECT_EQ(each.subject->isFurtive(), each.kept) << "the entry ran under the link";
        // Either way the link is over: its entry's one effect did its work
        // at once, or it had no entry left.
        EXPECT_EQ(effects->getEffectCount(), 0);
    }
    EXPECT_EQ(manager->getFactory().getLiveEffectCount(), 0);
}

// The move-limiter effect opens or closes the limiter its subject names
// through its associated object, once, at its start.
TEST_F(EffectTest, TheMoveLimiterEffectSetsTheLimiterItsSubjectNames)
{
    auto* gate = gcoInstanceAs<pgmMoveLimiter>(spawn(*level, "gate", "MoveLimiter"));
    ASSERT_NE(gate, nullptr);
    gate->setDynamic(true);
    pgmGAcCharacter* keeper = character("keeper");
    pgmGAcCharacter* stranger = character("stranger");
    ASSERT_TRUE(keeper->setAssociatedObject("gate"));
    auto effect = [this](int32_t state)
    {
        auto* made = m_builder.create<pliSkillEffectMoveLimiterState>();
        made->value = pliEMoveLimiterState(state);
        made->onSelf = true;
        made->duration = -1.0f;
        return made;
    };
    const struct
    {
        const char* label;
        pgmGAcCharacter* subject;
        int32_t state;
        int32_t expected;
    } cases[] = {
        {"opened by its keeper", keeper, pliEMoveLimiterState_PASSABLE, pgmMoveLimiter::kPassable},
        {"a subject naming nothing", stranger, pliEMoveLimiterState_BLOCKING, pgmMoveLimiter::kPassable},
        {"closed by its keeper", keeper, pliEMoveLimiterState_BLOCKING, pgmMoveLimiter::kBlocking},
    };
    for (const auto& each : cases)
    {
        SCOPED_TRACE(each.label);
        pgmEffectContainer* container =
            manager->launchEffect(effect(each.state), pgmEffectContext(each.subject), -1, true);
        ASSERT_NE(container, nullptr);
        pgmEffect* made = firstEffect(each.subject);
        ASSERT_NE(made, nullptr);
        CommonCore::zdString text;
        made->getDebugText(text);
        EXPECT_STREQ(text.c_str(), each.state == pliEMoveLimiterState_PASSABLE ? "MOVE LIMITER STATE : PASSABLE"
                                                                               : "MOVE LIMITER STATE : BLOCKING");
        step(0.0f);
        EXPECT_EQ(gate->getLimiterState(), each.expected);
        step(0.0f);
        EXPECT_EQ(pgmGetEffectController(each.subject)->getEffectCount(), 0) << "it stops itself";
    }
}

// The bound events of life, concentration and rage mark reaching the bound:
// a pool that stays full (as regeneration keeps adding to it) does not
// restart the event's effects at every addition.
TEST_F(EffectTest, ABoundEventLaunchesWhenThePoolReachesItsBoundNotWhileItStaysThere)
{
    pgmGAcCharacter* hero = character("hero");
    pgmGCoEffectController* effects = pgmGetEffectController(hero);
    auto* definition = m_builder.create<pliCharacter>();
    const int32_t kinds[] = {4, 5}; // CONCENTRATION_ON_MAX, CONCENTRATION_ON_MIN
    auto* sets = m_builder.createArray<pliEventEffectSet>(2);
    for (int32_t i = 0; i < 2; ++i)
    {
        sets[i].eventType = pliLibEEffectEventType(kinds[i]);
        sets[i].duration = -1.0f;
    }
    definition->eventEffectSets_Default.set(sets, 2);
    hero->setCharacterElement(definition);
    pgmCharacterState* state = hero->getCharacterState();
    state->setAttributeBase(pliLibECharacterAttribute_CONCENTRATION_MAX, 50.0f);
    state->setConcentration(10.0f);

    // The effects of a set the controller holds (a relaunch would add one).
    auto running = [&](const pliEffect* set)
    {
        std::vector<const pgmEffect*> found;
        for (int32_t i = 0; i < effects->getEffectCount(); ++i)
            if (effects->getEffect(i)->getDefinition() == set)
                found.push_back(effects->getEffect(i));
        return found;
    };
    // Reaching the maximum launches once; staying there, as regeneration
    // keeps adding, launches nothing more.
    pgmFightManager::addConcentration(hero, 60.0f);
    const std::vector<const pgmEffect*> full = running(&sets[0]);
    ASSERT_EQ(full.size(), 1u);
    for (int32_t tick = 0; tick < 5; ++tick)
        pgmFightManager::addConcentration(hero, 0.5f);
    EXPECT_EQ(running(&sets[0]), full);
    // Falling to the lower bound, and staying there, launches once as well.
    pgmFightManager::addConcentration(hero, -500.0f);
    const std::vector<const pgmEffect*> empty = running(&sets[1]);
    ASSERT_EQ(empty.size(), 1u);
    pgmFightManager::addConcentration(hero, -5.0f);
    EXPECT_EQ(running(&sets[1]), empty);
}

// A start condition is tested when the effect binds: where unstartable
// effects end, one that fails is refused; elsewhere it waits, paused.
TEST_F(EffectTest, AStartConditionDecidesWhetherItsEffectStarts)
{
    pgmGAcCharacter* hero = character("hero");
    pgmGCoEffectController* effects = pgmGetEffectController(hero);
    pliEffectSet* guarded = effectSet();
    guarded->onSelf = true;
    guarded->conditionSet = whileFurtive();
    const struct
    {
        int32_t finishUnstartable;
        bool furtive;
        int32_t kept;
        int32_t state;
    } cases[] = {
        {1, true, 1, pgmEffect::kStarted},
        {1, false, 0, 0},
        {0, false, 1, pgmEffect::kPaused},
        {0, true, 1, pgmEffect::kStarted},
    };
    for (const auto& each : cases)
    {
        SCOPED_TRACE(each.finishUnstartable * 10 + int32_t(each.furtive));
        hero->setFurtive(each.furtive);
        pgmEffectContext context(hero);
        context.setFinishUnstartable(each.finishUnstartable);
        manager->launchEffect(guarded, context, pgmEffectContainer::kTargetOwner, true);
        ASSERT_EQ(effects->getEffectCount(), each.kept);
        step(0.0f);
        if (each.kept)
        {
            EXPECT_EQ(effects->getEffect(0)->getState(), each.state);
            EXPECT_NE(effects->getEffect(0)->getCondition(), nullptr);
        }
        effects->releaseAllEffects();
        step(0.0f);
        EXPECT_EQ(manager->getFactory().getLiveConditionCount(), 0) << "conditions go with their effects";
    }
    // A definition without condition set gets no condition.
    pgmEffectContext context(hero);
    manager->launchEffect(effectSet(), context, pgmEffectContainer::kTargetOwner, true);
    ASSERT_EQ(effects->getEffectCount(), 1);
    EXPECT_EQ(effects->getEffect(0)->getCondition(), nullptr);
}

// A start condition answers for the launch it was bound to and blocks its
// effect when the container ends unstartable effects; a targeted condition
// that picks nobody blocks it for good.
TEST_F(EffectTest, AStartConditionKeepsItsAnswerAndItsBlockBits)
{
    pgmGAcCharacter* hero = character("hero");
    auto* nobody = m_builder.create<pliCommandCondition_Targeted_Furtive>();
    pgmEffectFactory& factory = manager->getFactory();
    EXPECT_EQ(factory.createCondition(nullptr), nullptr);
    const struct
    {
        const pliCommandCondition* definition;
        bool furtive;
        int32_t finishUnstartable;
        bool result;
        uint32_t bits;
    } cases[] = {
        {whileFurtive(), true, 1, true, 0},
        {whileFurtive(), false, 1, false, pgmCondition::kBlockedNotOk},
        {whileFurtive(), false, 0, false, 0},
        {nobody, true, 0, false, pgmCondition::kBlockedTargetMissing},
        {nobody, true, 1, false, pgmCondition::kBlockedNotOk | pgmCondition::kBlockedTargetMissing},
    };
    for (const auto& each : cases)
    {
        pgmCondition* condition = factory.createCondition(each.definition);
        ASSERT_NE(condition, nullptr);
        hero->setFurtive(each.furtive);
        condition->bind(pliConditionContext(level, hero, nullptr));
        EXPECT_EQ(condition->getResult(), each.result);
        EXPECT_EQ(condition->getBlockBits(each.finishUnstartable), each.bits);
        // The answer is kept until it is asked again.
        hero->setFurtive(!each.furtive);
        EXPECT_EQ(condition->getResult(), each.result);
        EXPECT_EQ(condition->reevaluate(), each.definition != nobody && !each.furtive);
        factory.releaseCondition(condition);
    }
    EXPECT_EQ(factory.getLiveConditionCount(), 0);
}

// A refused effect (kept while the debug draw is on) shows every reason it
// was refused: its start condition's bits, the target flags it misses, and
// for a child, whether its set was refused.
TEST_F(EffectTest, ARefusedEffectKeepsEveryReasonItIsBlocked)
{
    pgmGAcCharacter* hero = character("hero");
    pgmGCoEffectController* effects = pgmGetEffectController(hero);
    manager->setDebugDraw(true);
    const uint32_t parentRefused = pgmEffect::kBlockedParent;
    const struct
    {
        bool furtive;
        bool onTarget;
        bool onArea;
        uint32_t setBits;
        uint32_t childBits;
    } cases[] = {
        {true, true, false, 0, pgmEffect::kTargetTarget},
        {true, false, true, 0, pgmEffect::kTargetCollateral},
        {true, false, false, 0, pgmEffect::kBlockedNoTargetFlag},
        {false, true, false, pgmCondition::kBlockedNotOk, parentRefused | pgmEffect::kTargetTarget},
        {false, true, true, pgmCondition::kBlockedNotOk,
         parentRefused | pgmEffect::kTargetTarget | pgmEffect::kTargetCollateral},
    };
    for (const auto& each : cases)
    {
        SCOPED_TRACE(int32_t(&each - cases));
        auto* child = m_builder.create<pliSkillEffectSetFurtive>();
        child->value = true;
        child->onTarget = each.onTarget;
        child->onArea = each.onArea;
        child->duration = -1.0f;
        pliEffectSet* guarded = effectSet(-1.0f, 0, {child, effectSet()});
        guarded->conditionSet = whileFurtive();
        hero->setFurtive(each.furtive);
        pgmEffectContext context(hero);
        context.setFinishUnstartable(1);
        manager->launchEffect(guarded, context, pgmEffectContainer::kTargetOwner, true);
        ASSERT_EQ(effects->getEffectCount(), 1);
        auto* set = static_cast<pgmEffectSet*>(effects->getEffect(0));
        ASSERT_EQ(set->getChildCount(), 2);
        EXPECT_EQ(set->getBlocked(), each.setBits);
        EXPECT_EQ(set->getChild(0)->getBlocked(), each.childBits);
        EXPECT_EQ(set->getChild(1)->getBlocked(), each.setBits ? parentRefused : 0u) << "a set misses no target";
        effects->releaseAllEffects();
        step(0.0f);
    }
    manager->setDebugDraw(false);
    EXPECT_EQ(manager->getFactory().getLiveEffectCount(), 0);
}

// Passive event effects follow their start condition, which they check
// again every half second.
TEST_F(EffectTest, PassiveEffectsFollowTheirConditionEveryHalfSecond)
{
    pgmGAcCharacter* hero = character("hero");
    pgmGCoEffectController* effects = pgmGetEffectController(hero);
    auto* definition = m_builder.create<pliCharacter>();
    auto* sets = m_builder.createArray<pliEventEffectSet>(1);
    sets[0].eventType = pliLibEEffectEventType(0); // PASSIVE
    sets[0].duration = -1.0f;
    sets[0].autoStop = false; // runs while it may, even without children
    sets[0].onSelf = true;
    sets[0].conditionSet = whileFurtive();
    definition->eventEffectSets_Default.set(sets, 1);
    hero->setCharacterElement(definition);
    effects->launchEffectFrom(0, pgmEffectSource(), -1);
    ASSERT_EQ(effects->getEffectCount(), 1) << "a passive launch keeps an effect whose condition fails";
    pgmEffect* passive = effects->getEffect(0);

    const struct
    {
        float dt;
        bool furtive;
        int32_t state;
    } frames[] = {
        {0.0f, false, pgmEffect::kPaused}, // the first frame checks at once
        {0.25f, true, pgmEffect::kPaused}, // not yet checked again
        {0.3f, true, pgmEffect::kStarted}, {0.2f, false, pgmEffect::kStarted}, {0.35f, false, pgmEffect::kPaused},
    };
    for (const auto& each : frames)
    {
        hero->setFurtive(each.furtive);
        step(each.dt);
        ASSERT_EQ(effects->getEffectCount(), 1) << each.dt << " " << each.furtive;
        EXPECT_EQ(passive->getState(), each.state) << each.dt << " " << each.furtive;
    }
}

TEST_F(EffectTest, ADeathLaunchesThePassiveStanceAndRageOnMinEffects)
{
    pgmGAcCharacter* hero = character("hero");
    pgmGCoEffectController* effects = pgmGetEffectController(hero);
    auto* definition = m_builder.create<pliCharacter>();
    // PASSIVE, STANCE, RAGE_ON_MIN and IMPACT_RECEIVED: all but the last go with a death.
    const int32_t kinds[] = {0, 1, 7, 9};
    auto* sets = m_builder.createArray<pliEventEffectSet>(4);
    for (uint32_t i = 0; i < 4; ++i)
    {
        sets[i].eventType = pliLibEEffectEventType(kinds[i]);
        sets[i].duration = -1.0f;
        sets[i].autoStop = false;
    }
    definition->eventEffectSets_Default.set(sets, 4);
    hero->setCharacterElement(definition);
    const int32_t before = effects->getEffectCount();
    hero->setDead(true);
    ASSERT_EQ(effects->getEffectCount(), before + 3);
    for (int32_t i = 0; i < 3; ++i)
        EXPECT_EQ(effects->getEffect(before + i)->getDefinition(), &sets[i]);
}

// A cutscene starting ends one running copy of the character's melee overspeed.
TEST_F(EffectTest, TheMeleeOverspeedEndsOneCopyAtATime)
{
    loadEffects({{"effect_skill_melee_overspeed", 1}});
    const pliEffectLibraryEntry* overspeed = pliEffectLibrary::findEntry("effect_skill_melee_overspeed");
    ASSERT_NE(overspeed, nullptr);
    pgmGAcCharacter* hero = character("hero");
    pgmGCoEffectController* effects = pgmGetEffectController(hero);
    effects->launchNamedEffect("effect_skill_melee_overspeed");
    effects->launchNamedEffect("effect_skill_melee_overspeed");
    auto running = [&]
    {
        int32_t count = 0;
        for (int32_t i = 0; i < effects->getEffectCount(); ++i)
            count += effects->getEffect(i)->getDefinition() == overspeed && !effects->getEffect(i)->isFinished();
        return count;
    };
    ASSERT_EQ(running(), 2);
    hero->endMeleeOverspeedEffect();
    EXPECT_EQ(running(), 1);
    hero->endMeleeOverspeedEffect();
    EXPECT_EQ(running(), 0);
    step(0.0f);
    EXPECT_EQ(effects->countEffectsNamed("effect_skill_melee_overspeed"), 0);
}

// Actions whose animations carry effects.
class EffectActionTest : public EffectTest
{
protected:
    void SetUp() override
    {
        EffectTest::SetUp();
        ASSERT_TRUE(host.animation().catalogue().loadText(kEffectCatalogue, "hero.json"));
        ZendelTest::sendAnimationEventsToActors(host);
        // "attack" plays swing then recover; swing carries an endless set.
        // "jab" plays swing alone, with its effects.
        auto* actions = m_builder.createArray<pliActionInfo>(3);
        const char* names[3] = {"attack", "hit", "jab"};
        const std::vector<const char*> clips[3] = {{"swing", "recover"}, {"hit"}, {"swing"}};
        for (int i = 0; i < 3; ++i)
        {
            actions[i].id_action.setName(m_builder.text(names[i]));
            actions[i].slotType = pliEAnimationSlotType_ACTION;
            actions[i].mode = pliEAnimationMode_NORMAL;
            auto* sequence = m_builder.createArray<pliAnimationInfo>(uint32_t(clips[i].size()));
            for (size_t j = 0; j < clips[i].size(); ++j)
            {
                EXPECT_TRUE(sequence[j].name.assign(clips[i][j]));
                sequence[j].randomWeight = -1.0f;
            }
            actions[i].sequence.set(sequence, uint32_t(clips[i].size()));
        }
        actions[0].sequence.at(0)->effectSet = effectSet(-1.0f, 0, {effectSet()});
        actions[2].sequence.at(0)->effectSet = effectSet(-1.0f, 0, {effectSet()});
        auto* library = m_builder.create<pliActionLibrary>();
        library->actions.getArray().set(actions, 3);
        ASSERT_TRUE(library->actions.rebuild());
        ASSERT_TRUE(load(library, "library_play_action.zli"));

        hero = character("hero");
        ASSERT_TRUE(host.animation().bindObject(scene().find(*level, "hero")->getId(), "hero.anims"));
        hero->setCharacterElement(m_builder.create<pliCharacter>());
        ASSERT_NE(hero->getActionController(), nullptr);
    }
    void TearDown() override
    {
        host.animation().setEventSink(nullptr);
        EffectTest::TearDown();
    }

    pgmGCoCharacterActionController& actions() { return *hero->getActionController(); }

    // One frame: the host's clock and animations, the action controller,
    // then the effects.
    void play(double dt)
    {
        host.advanceTime(dt);
        host.animation().update();
        frame.time = *host.getTime();
        actions().applyPendingBlend();
        frame.durations[0] = float(dt);
        actions().update(&frame);
        step(float(dt));
    }

    pgmGAcCharacter* hero = nullptr;
};

TEST_F(EffectActionTest, TheEffectsOfAnAnimationStartWithItAndEndAtItsEnd)
{
    play(0.0);
    actions().playActionByName("attack", true, 0.0f, pgmActionPriority_NORMAL, pgmActionBlendMode_FROM_INFO);
    pgmAction* attack = actions().getCurrentAction();
    ASSERT_NE(attack, nullptr);
    play(0.05);
    pgmEffect* effect = firstEffect(hero);
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->getState(), pgmEffect::kStarted);
    pgmEffectContainer* container = attack->getEffectContainer();
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(effect->getContext()->getContainer(), container);
    // The effects find what launched them.
    EXPECT_EQ(container->findValue(pliActionInfo::getStaticMetadata()), attack->getActionData());
    pgmActionEffectLifeController* life = effect->getContext()->findActionLifeController();
    ASSERT_NE(life, nullptr);
    EXPECT_EQ(life->action, attack);
    EXPECT_FLOAT_EQ(life->getDelay(), 1.0f); // the clip's length
    play(0.05);
    EXPECT_NEAR(life->queryAnimationTime(), 0.05f, 1e-3f);

    // swing runs out: its effects end at their natural point; the action
    // goes on with recover under a controller of its own.
    play(0.95);
    EXPECT_EQ(pgmGetEffectController(hero)->getEffectCount(), 0);
    EXPECT_EQ(attack->getEffectContainer(), container);
    EXPECT_EQ(launched(), 1);
    // recover runs out: the action ends, lets its container go, and the
    // container dies.
    play(0.6);
    play(0.0);
    EXPECT_EQ(attack->phase, pgmActionPhase_ENDED);
    EXPECT_EQ(attack->getEffectContainer(), nullptr);
    EXPECT_EQ(launched(), 0);
    EXPECT_EQ(manager->getFactory().getLiveEffectCount(), 0);
}

TEST_F(EffectActionTest, AnInterruptedActionEndsItsEffectsAtOnce)
{
    play(0.0);
    actions().playActionByName("attack", true, 0.0f, pgmActionPriority_NORMAL, pgmActionBlendMode_FROM_INFO);
    pgmAction* attack = actions().getCurrentAction();
    play(0.1);
    pgmEffect* effect = firstEffect(hero);
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->getState(), pgmEffect::kStarted);
    pgmActionEffectLifeController* life = effect->getContext()->findActionLifeController();
    ASSERT_NE(life, nullptr);

    actions().playActionByName("hit", true, 0.0f, pgmActionPriority_HIGH, pgmActionBlendMode_FROM_INFO);
    EXPECT_TRUE(attack->interrupted);
    EXPECT_EQ(attack->getEffectContainer(), nullptr); // an interrupted action lets go
    EXPECT_EQ(life->getRequest(), pgmEffectLifeController::kRequestEndNow);
    play(0.0);
    EXPECT_EQ(pgmGetEffectController(hero)->getEffectCount(), 0);
    // Only the container of hit (no effects, its animation still playing) is left.
    ASSERT_EQ(launched(), 1);
    EXPECT_EQ(actions().getCurrentAction()->getEffectContainer(), manager->getContainer(m_eventContainers));
}

// An action of a single clip has nothing to go on with once it is cut: it
// ends there, and its effects still end at once, as those of any
// interrupted action (the ones still waiting never start).
TEST_F(EffectActionTest, AnInterruptedOneClipActionEndsItsEffectsAtOnceToo)
{
    play(0.0);
    actions().playActionByName("jab", true, 0.0f, pgmActionPriority_NORMAL, pgmActionBlendMode_FROM_INFO);
    pgmAction* jab = actions().getCurrentAction();
    ASSERT_NE(jab, nullptr);
    play(0.1);
    pgmEffect* effect = firstEffect(hero);
    ASSERT_NE(effect, nullptr);
    pgmActionEffectLifeController* life = effect->getContext()->findActionLifeController();
    ASSERT_NE(life, nullptr);

    actions().playActionByName("hit", true, 0.0f, pgmActionPriority_HIGH, pgmActionBlendMode_FROM_INFO);
    EXPECT_TRUE(jab->interrupted);
    EXPECT_EQ(jab->phase, pgmActionPhase_ENDED) << "no clip is left to play";
    EXPECT_EQ(life->getRequest(), pgmEffectLifeController::kRequestEndNow);
    play(0.0);
    EXPECT_EQ(pgmGetEffectController(hero)->getEffectCount(), 0);
}

TEST_F(EffectActionTest, RequestStopEffectsCutsThemAtOnceAndReleasingAnActionEndsItsContainer)
{
    play(0.0);
    pgmEffectContext context(hero);
    actions().playActionByName("attack", true, 0.0f, pgmActionPriority_NORMAL, pgmActionBlendMode_FROM_INFO, &context);
    pgmAction* attack = actions().getCurrentAction();
    // The launch context's container is the action's from the start.
    ASSERT_NE(attack->getEffectContainer(), nullptr);
    EXPECT_EQ(launched(), 1);
    play(0.1);
    ASSERT_NE(firstEffect(hero), nullptr);
    actions().requestStopEffects();
    EXPECT_EQ(pgmGetEffectController(hero)->getEffectCount(), 0);

    // A released action asks the manager to end its container.
    EffectObserverLog log;
    pgmEffectContainer* container = attack->getEffectContainer();
    ASSERT_NE(container, nullptr);
    container->addObserver(&log);
    attack->cancel();
    EXPECT_EQ(attack->getEffectContainer(), nullptr);
    play(0.0);
    play(0.0);
    EXPECT_EQ(log.containers.size(), 1u);
}
} // namespace
