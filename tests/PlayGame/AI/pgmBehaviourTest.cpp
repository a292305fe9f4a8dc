// The characters' AI: behaviours checking their conditions, sets running
// their children in order (exclusively or not), states controllers, the
// pruning of behaviours a character has no use for, saved states read back
// into the tree, and the behaviour controller building its tree from the
// character's and the spawn point's definitions and suspending it during
// cutscenes.
#include "support/LibraryTest.h"
#include "support/RandomDraws.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoFrameData.h"
#include "Game/GameCore/gcoGameObjectDefinition.h"
#include "Game/GameCore/gcoPropertyInterface.h"
#include "Interfaces/zdiArchive.h"
#include "Play/PlayGame/AI/pgmBehaviourRandomAction.h"
#include "Play/PlayGame/AI/pgmBehaviourRandomSkill.h"
#include "Play/PlayGame/AI/pgmBehaviourSet.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/Fights/pgmFightManager.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/World/pgmGAcSpawnCharacter.h"
#include "Play/PlayGame/AI/pgmGCoBehaviourController.h"
#include "Play/PlayGame/World/pgmGCoInteractionController.h"
#include "Play/PlayLibrary/AI/pliBehaviourFightMob.h"
#include "Play/PlayLibrary/AI/pliBehaviourFollow.h"
#include "Play/PlayLibrary/AI/pliBehaviourLibrary.h"
#include "Play/PlayLibrary/AI/pliBehaviourLibraryLink.h"
#include "Play/PlayLibrary/AI/pliBehaviourPatrol.h"
#include "Play/PlayLibrary/AI/pliBehaviourRandomAction.h"
#include "Play/PlayLibrary/AI/pliBehaviourSet.h"
#include "Play/PlayLibrary/Characters/pliCharacter.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition_Never.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition_Once.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition_Set.h"
#include "Play/PlayLibrary/Conditions/pliCompactConditionSet.h"
#include "Play/PlayLibrary/Conditions/pliConditionContext.h"
#include "Play/PlayLibrary/TargetedConditions/pliCommandCondition_Targeted_Alive.h"
#include "hostArchive.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace ZendelGame;

namespace
{
// A behaviour that writes what it is told into a log ("A+" activated, "A-"
// deactivated, "A" stepped, "a" stepped inactive, "A|" paused, "A>"
// resumed) and saves one value when asked to.
class BehaviourProbe : public pgmBehaviour
{
    // The macro declares the class definition and getRegisteredName(), which are defined below the
    // class. The registration there is what lets the tests make a probe by its class name.
    GCO_DECLARE_CLASS()

public:
    static gcoGameObject* create() { return CommonCore::create<BehaviourProbe>("Tests\\BehaviourProbe", __LINE__); }

    // The step is logged before onStep runs, so the entry is there even when onStep changes the
    // world the probe lives in.
    void update(const gcoFrameData*) override
    {
        note("");
        if (onStep)
            onStep();
    }
    // An inactive step is written as the name followed by "~", as in "B~". The logs expected below
    // use this form.
    void updateInactive(const gcoFrameData*) override { note("~"); }
    void onActivate() override { note("+"); }
    void onDeactivate() override { note("-"); }
    void pause() override { note("|"); }
    void resume() override { note(">"); }
    // A set asks this before it writes a child, so a probe with saves left false adds no entry to
    // the archive.
    bool hasSavedState() const override { return saves; }
    // One function serves both directions: the archive writes value or fills it, depending on the
    // mode it was started in. The order of version, value and base part therefore has to stay the
    // same for both.
    bool serializeState(Zendel::zdiArchive& archive) override
    {
        gcoArchiveVersion version(archive, 1, "BehaviourProbe");
        archive.serializeInt("Value", value);
        return pgmBehaviour::serializeState(archive);
    }

    // A probe without a log stays silent. An empty mark leaves the bare name, which is how a
    // normal step reads.
    void note(const char* what) const
    {
        if (log)
            log->push_back(name + what);
    }

    std::string name;
    // Points to the fixture's log and is not owned, so several probes write into one list and
    // their relative order can be checked.
    std::vector<std::string>* log = nullptr;
    // Run after each step (a behaviour acting on the world).
    std::function<void()> onStep;
    bool saves = false;
    int32_t value = 0;
};

gcoGameObjectDefinition BehaviourProbe::s_classDefinition;
const char* BehaviourProbe::getRegisteredName() { return "BehaviourProbe"; }
// The registration runs as a side effect of initialising this constant, before any test starts. It
// names pgmBehaviour's definition as the parent, which is what makes the probe acceptable wherever
// a behaviour class is asked for. Nothing reads the constant, hence maybe_unused.
[[maybe_unused]] const bool s_behaviourProbeRegistered =
    BehaviourProbe::s_classDefinition.initWithFactory(&pgmBehaviour::s_classDefinition, sizeof(BehaviourProbe),
                                                      &BehaviourProbe::getRegisteredName, &BehaviourProbe::create);

// The fixture builds a world in the test host, a fight manager and, on request, characters with
// the components a behaviour asks about. Components and actors made through the helpers are freed
// in TearDown(). Sets are not: a test that makes some with setOf() calls destroySets() before it
// ends, or hands them to a tree that owns them. A probe outside any set is destroyed by its test.
class BehaviourTest : public ZendelTest::LibraryTest
{
protected:
    void SetUp() override
    {
        LibraryTest::SetUp();
        // The steps build up from the class tables to the instance list table and then the world
        // that uses it. TearDown() frees the two tables in the opposite order.
        ASSERT_TRUE(gcoGameObjectDefinition::assignKindKeys());
        ASSERT_TRUE(gcoGameObjectDefinition::buildLevelObjectClassTable());
        table = gcoGameObjectDefinition::createInstanceListTable();
        ASSERT_NE(table, nullptr);
        world = &host.scene().createWorld("Level");
        world->setInstanceListTable(table);
        host.scene().setCurrentWorld(world);
        fights = static_cast<pgmFightManager*>(pgmFightManager::create());
        ASSERT_NE(fights, nullptr);
        // The manager is reached as a single instance, so the one made here is installed before
        // any behaviour can ask for it.
        pgmFightManager::setInstance(fights);
        // Each update with this frame counts half a second, which is the state time the set test
        // expects after one step.
        frame.durations[0] = 0.5f;
    }
    // Components go before the actors they name as owner. The builder's definitions are cleared
    // after both, because behaviours still point to them until then.
    void TearDown() override
    {
        pgmFightManager::destroyInstance();
        for (gcoGameObject* component : components)
        {
            component->release(true);
            component->destroy(gcoGameObject::kDestroyFree);
        }
        for (gcoGameActor* actor : actors)
        {
            actor->release(true);
            actor->destroy(gcoGameObject::kDestroyFree);
        }
        m_builder.clear();
        gcoGameObjectDefinition::destroyInstanceListTable(table);
        gcoGameObjectDefinition::freeLevelObjectClassTable();
        LibraryTest::TearDown();
    }

    // The cast is not checked, so T has to be the class registered under className. The component
    // is created without an engine object and is freed by TearDown(), not by the caller.
    template <typename T> T* component(const char* className, pgmGAcCharacter* owner)
    {
        auto* made = static_cast<T*>(gcoGameObjectDefinition::createByNameWithArg(className, 0));
        EXPECT_NE(made, nullptr);
        made->setOwner(owner);
        components.push_back(made);
        return made;
    }
    // A switched-on character with a state, a behaviour controller and an
    // interaction controller (offering no fight).
    pgmGAcCharacter* spawnCharacter(const char* name)
    {
        ZendelHost::EngineObject& object = host.scene().createObject(*world, name);
        auto* character = pgmGAcCharacter::fromActor(
            gcoGameObjectDefinition::createByNameWithArg("PlayCharacter", object.getHandle()));
        EXPECT_NE(character, nullptr);
        // The actor goes into the list before its components are made, while those go into a list
        // of their own, so TearDown() can free the two kinds separately.
        actors.push_back(character);
        auto* state = component<pgmCharacterState>("CharacterState", character);
        state->initialise(true);
        state->setGodModeAllowed(false);
        state->setAttributeBase(pliLibECharacterAttribute::pliLibECharacterAttribute_LIFE_MAX, 100.0f);
        state->setLife(100.0f);
        character->setCharacterState(state);
        auto* interactions = component<pgmGCoInteractionController>("InteractionController", character);
        // Without a fight on offer, a prune removes the fight behaviours. Tests that want to keep
        // them set this flag themselves.
        interactions->setFightOfferFlag(false);
        character->setInteractionController(interactions);
        auto* behaviours = component<pgmGCoBehaviourController>("BehaviourController", character);
        character->setBehaviourController(behaviours);
        // Unbound components are switched on as a world entered would do it.
        behaviours->setEnabled(true);
        behaviours->applyEnabled(true);
        // The character is switched on last, when its state and both controllers are in place.
        character->setEnabled(true);
        return character;
    }
    // The game state is freed through the actors list. A test that ends it by itself has to take
    // it off that list first, or it would be destroyed twice.
    pgmGAcGameState* makeGameState(int32_t gameType)
    {
        ZendelHost::EngineObject& object = host.scene().createObject(*world, pgmGAcGameState::kObjectName);
        auto* gameState = static_cast<pgmGAcGameState*>(
            gcoGameObjectDefinition::createByNameWithArg("GameState", object.getHandle()));
        EXPECT_NE(gameState, nullptr);
        actors.push_back(gameState);
        gameState->setGameType(gameType);
        return gameState;
    }
    // A probe owned by the character, not yet in a set.
    BehaviourProbe* probe(const std::string& name, pgmGAcCharacter* owner, const pliBehaviour* definition = nullptr)
    {
        auto* made = static_cast<BehaviourProbe*>(pgmBehaviour::createByClassName("BehaviourProbe"));
        EXPECT_NE(made, nullptr);
        made->name = name;
        made->log = &log;
        made->setOwner(owner);
        // A behaviour without a definition fails its condition check, so a probe gets an empty set
        // definition when the test names none. That definition has no conditions and therefore
        // holds.
        made->setDefinition(definition ? definition : m_builder.create<pliBehaviourSet>());
        return made;
    }
    // A set of the given mode holding the behaviours.
    pgmBehaviourSet* setOf(pgmGAcCharacter* owner, int32_t updateMode, const std::vector<pgmBehaviour*>& children)
    {
        auto* definition = m_builder.create<pliBehaviourSet>();
        definition->updateMode = static_cast<pliLibEBehaviourSetUpdateMode>(updateMode);
        auto* set = static_cast<pgmBehaviourSet*>(pgmBehaviour::createByClassName("pgmBehaviourSet"));
        set->setOwner(owner);
        set->setDefinition(definition);
        // Appending hands the children over to the set, and destroying the set takes them along. A
        // test must not destroy them itself.
        for (pgmBehaviour* child : children)
            EXPECT_TRUE(set->appendChild(child));
        // A set that is later put into another set or under a controller's root has to be taken
        // off this list, since destroySets() would otherwise destroy it a second time.
        sets.push_back(set);
        return set;
    }
    // The slots live in the builder's memory and must not be freed through the array. An item may
    // be null, which gives the array an empty entry.
    template <typename T, typename Element> void fill(CommonCore::zdLibPtrArray<T>& array, std::vector<Element*> items)
    {
        auto* slots = m_builder.createSlots<CommonCore::zdLibPtr<T>>(uint32_t(items.size()));
        for (size_t i = 0; i < items.size(); ++i)
            slots[i].set(items[i]);
        array.set(slots, uint32_t(items.size()));
    }
    // A condition set of the entries, in the validation mode, inverted or not.
    pliCommandCondition_Set* makeSet(std::vector<pliCommandCondition*> entries, int32_t mode = 0, bool inverted = false)
    {
        auto* made = m_builder.create<pliCommandCondition_Set>();
        fill(made->conditions, entries);
        // The raw value is written so that a test can also set a number apart from 0 and 1, as the
        // rows named "another mode" do with 2.
        made->mode.m_value = mode;
        made->isFalse = inverted;
        return made;
    }
    // The log is handed over and emptied in one go, so each check sees just what happened since
    // the one before.
    std::vector<std::string> takeLog() { return std::exchange(log, {}); }
    void destroySets()
    {
        // Destroying a set also writes to the list's probes if they log it, so the tests call this
        // after their last check of the log.
        for (pgmBehaviourSet* set : sets)
            pgmBehaviour::destroyBehaviour(set);
        sets.clear();
    }

    gcoInstanceBucket* table = nullptr;
    ZendelHost::World* world = nullptr;
    pgmFightManager* fights = nullptr;
    gcoFrameData frame;
    std::vector<std::string> log;
    // Kept apart from the actors because components have to be freed first.
    std::vector<gcoGameObject*> components;
    std::vector<gcoGameActor*> actors;
    std::vector<pgmBehaviourSet*> sets;
};

// The draw needs no world, so this is a plain test without the fixture.
TEST(BehaviourDrawTest, AWeightedDrawPicksByShareUpToTheLargestTotals)
{
    struct Entry
    {
        uint32_t weight;
    };
    const auto entries = [](std::vector<uint32_t> weights)
    {
        std::vector<std::unique_ptr<Entry>> out;
        // A weight of 0 stands for a missing entry and becomes a null pointer. {0, 2} therefore
        // checks that the draw steps over a null and still answers with index 1, its position in
        // the full list.
        for (uint32_t weight : weights)
            out.push_back(weight == 0 ? nullptr : std::make_unique<Entry>(Entry{weight}));
        return out;
    };
    struct Case
    {
        std::vector<uint32_t> weights;
        int32_t draw; // of 0 .. 32767
        // The index of the entry drawn, or -1 for none. With weights {1, 3} the total is 4: draw
        // 16384 gives just over 2, which is past the first share of 1 and inside the second, so 1.
        // Draw 32767 gives exactly 4, which lies in no share.
        int32_t expected;
    };
    // A library may weigh an entry up to the largest uint32; the draw's
    // float then reaches 2^32, which no uint32 holds.
    const Case cases[] = {
        {{1, 3}, 0, 0}, {{1, 3}, 16384, 1},       {{1, 3}, 32767, -1}, // exactly the total: none
        {{0, 2}, 0, 1}, {{UINT32_MAX}, 16384, 0}, {{UINT32_MAX}, 32767, -1}, {{4294967168u, 100}, 32767, -1},
    };
    for (const Case& c : cases)
    {
        const auto list = entries(c.weights);
        uint32_t total = 0;
        // The sum must not wrap. The largest case adds up to 4294967268, still below 2^32, but a
        // float can hold no value that close and rounds it up to 2^32.
        for (uint32_t weight : c.weights)
            total += weight;
        // This fixes the very next draw, so it stands directly before the call that uses it.
        ZendelTest::seedNextDraw(c.draw);
        EXPECT_EQ(pgmBehaviour::drawWeightedEntry(list, total), c.expected)
            << c.weights.size() << " entries, draw " << c.draw;
    }
}

TEST_F(BehaviourTest, ConditionsFollowTheForcedFlagsTheOwnerTheDefinitionAndTheSwitch)
{
    pgmGAcCharacter* owner = spawnCharacter("Orc");
    // Guarded definitions: one whose condition set never holds, one whose
    // set is empty (holds), one without set (holds).
    auto* never = m_builder.create<pliBehaviourSet>();
    auto* conditions = m_builder.create<pliCommandCondition_Set>();
    fill(conditions->conditions, std::vector<pliCommandCondition*>{m_builder.create<pliCommandCondition_Never>()});
    // Never is the set's one entry, so a check that reaches the conditions must fail. Rows using
    // this definition and still expecting true show that the conditions were not asked.
    never->conditionSet.set(conditions);
    auto* empty = m_builder.create<pliBehaviourSet>();
    empty->conditionSet.set(m_builder.create<pliCommandCondition_Set>());
    auto* open = m_builder.create<pliBehaviourSet>();

    // The rows fix the order of the questions. Forced true beats everything, then forced false and
    // death refuse. The controller's forced activation stands in just for the manager's switch:
    // with it, a failing condition set still refuses.
    const struct
    {
        const char* name;
        const pliBehaviour* definition;
        bool forceTrue, forceFalse, dead, allowBehaviours, forceActivation;
        bool expected;
    } rows[] = {
        {"open", open, false, false, false, true, false, true},
        {"empty condition set", empty, false, false, false, true, false, true},
        {"condition fails", never, false, false, false, true, false, false},
        {"no definition", nullptr, false, false, false, true, false, false},
        {"dead owner", open, false, false, true, true, false, false},
        {"forced false", open, false, true, false, true, false, false},
        {"forced true wins over forced false and death", never, true, true, true, true, false, true},
        {"behaviours not allowed", open, false, false, false, false, false, false},
        {"not allowed, controller forced", open, false, false, false, false, true, true},
        {"not allowed, forced true", open, true, false, false, false, false, true},
        {"not allowed, controller forced, condition fails", never, false, false, false, false, true, false},
    };
    for (const auto& row : rows)
    {
        // The probe is new for each row, but the owner's state, the manager's switch and the
        // controller are shared. Each row therefore sets all of them, false values included.
        BehaviourProbe* behaviour = probe("P", owner);
        // This replaces the default definition that probe() gave, also with null, which is how the
        // "no definition" row comes about.
        behaviour->setDefinition(row.definition);
        behaviour->setForceConditionsTrue(row.forceTrue);
        behaviour->setForceConditionsFalse(row.forceFalse);
        owner->getCharacterState()->setDead(row.dead);
        fights->getSwitches().allowBehaviours = row.allowBehaviours;
        owner->getBehaviourController()->setForceActivation(row.forceActivation);
        EXPECT_EQ(behaviour->checkConditions(), row.expected) << row.name;
        // The result is kept on the behaviour, so the last answer can be read without asking the
        // conditions again.
        EXPECT_EQ(behaviour->getLastConditionCheck(), row.expected) << row.name;
        // The probe was put into no set, so nothing else would free it.
        pgmBehaviour::destroyBehaviour(behaviour);
    }
}

// A behaviour handed to another owner or given another definition checks
// the new one's life and conditions, not those it was first given.
TEST_F(BehaviourTest, ConditionsFollowANewOwnerAndANewDefinition)
{
    pgmGAcCharacter* first = spawnCharacter("Orc");
    pgmGAcCharacter* second = spawnCharacter("Goblin");
    auto* never = m_builder.create<pliBehaviourSet>();
    auto* conditions = m_builder.create<pliCommandCondition_Set>();
    fill(conditions->conditions, std::vector<pliCommandCondition*>{m_builder.create<pliCommandCondition_Never>()});
    never->conditionSet.set(conditions);
    auto* open = m_builder.create<pliBehaviourSet>();

    // One behaviour goes through all the changes, so anything it remembers from an earlier owner
    // or definition would show as a wrong answer.
    BehaviourProbe* behaviour = probe("P", first, never);
    EXPECT_FALSE(behaviour->checkConditions());
    behaviour->setDefinition(open);
    EXPECT_TRUE(behaviour->checkConditions()) << "the new definition holds";
    behaviour->setDefinition(never);
    EXPECT_FALSE(behaviour->checkConditions()) << "and the old one comes back";
    behaviour->setDefinition(open);
    // The definition in use now holds, so the refusal that follows can come only from the owner's
    // death.
    first->getCharacterState()->setDead(true);
    EXPECT_FALSE(behaviour->checkConditions()) << "its owner is dead";
    behaviour->setOwner(second);
    EXPECT_EQ(behaviour->getOwnerActor(), second);
    EXPECT_TRUE(behaviour->checkConditions()) << "the new owner lives";
    // Without an owner there is no life to ask about, and the check refuses even though the
    // definition holds.
    behaviour->setOwner(nullptr);
    EXPECT_EQ(behaviour->getOwnerActor(), nullptr);
    EXPECT_FALSE(behaviour->checkConditions()) << "no owner";
    pgmBehaviour::destroyBehaviour(behaviour);
}

// A guard's set kept in compact form answers what the set answers, for
// every context; the sets of other shapes are not kept.
TEST_F(BehaviourTest, ACompactConditionSetAnswersAsTheSetItKeeps)
{
    pgmGAcCharacter* orc = spawnCharacter("Orc");
    // One living and one dead character are enough to tell subject and target apart, because
    // swapping them changes the answer.
    pgmGAcCharacter* corpse = spawnCharacter("Corpse");
    corpse->getCharacterState()->setDead(true);
    // Bits that describe one Alive condition. SELF | WANTS_DEAD is 17, which gives onSelf true and
    // value false: it holds when the subject is dead.
    enum : uint32_t
    {
        SELF = 1,
        TARGET = 2,
        MAIN = 4,
        INVERTED = 8,
        WANTS_DEAD = 16,
    };
    auto alive = [&](uint32_t flags, const char* name = nullptr)
    {
        auto* made = m_builder.create<pliCommandCondition_Targeted_Alive>();
        made->onSelf = (flags & SELF) != 0;
        made->onTarget = (flags & TARGET) != 0;
        made->onMain = (flags & MAIN) != 0;
        made->isFalse = (flags & INVERTED) != 0;
        // value is the life the condition wants. It is separate from isFalse, which turns the
        // finished answer around, and the rows try both.
        made->value = (flags & WANTS_DEAD) == 0;
        if (name)
            made->onNamed.assign(name);
        // The cast to the base type lets the different kinds stand together in one list given to
        // makeSet().
        return static_cast<pliCommandCondition*>(made);
    };
    auto never = [&](bool inverted = false)
    {
        auto* made = m_builder.create<pliCommandCondition_Never>();
        made->isFalse = inverted;
        return static_cast<pliCommandCondition*>(made);
    };
    // The set is made with an empty slot and then pointed at itself, since it cannot be named
    // before it exists. Building and checking it must come to an end instead of descending
    // forever.
    pliCommandCondition_Set* itself = makeSet({nullptr});
    itself->conditions.get()[0].set(itself);

    // kept says whether the compact form accepts the set. Sets with one real entry are accepted,
    // nulls around it aside, while two entries, a Once and a condition on a named actor are
    // refused.
    const struct
    {
        const char* name;
        const pliCommandCondition_Set* set;
        bool kept;
    } rows[] = {
        {"no entry", makeSet({}), true},
        {"no entry, inverted", makeSet({}, 0, true), true},
        {"no entry, another mode", makeSet({}, 2), true},
        {"never", makeSet({never()}), true},
        {"never, inverted", makeSet({never(true)}), true},
        {"never, at least one, the set inverted", makeSet({never()}, 1, true), true},
        {"self alive", makeSet({alive(SELF)}), true},
        {"self dead", makeSet({alive(SELF | WANTS_DEAD)}), true},
        {"self alive, inverted", makeSet({alive(SELF | INVERTED)}), true},
        {"target alive", makeSet({alive(TARGET)}), true},
        {"self and target alive, at least one", makeSet({alive(SELF | TARGET)}, 1), true},
        {"the controlled character", makeSet({alive(MAIN)}), true},
        {"no selector", makeSet({alive(0)}), true},
        {"self alive, another mode", makeSet({alive(SELF)}, 2), true},
        {"nulls around the entry", makeSet({nullptr, alive(SELF), nullptr}), true},
        {"a nested set", makeSet({makeSet({never()}, 0, true)}), true},
        {"a set holding itself", itself, true},
        {"an empty name", makeSet({alive(SELF, "")}), true},
        {"two entries", makeSet({alive(SELF), never()}), false},
        {"a Once entry", makeSet({m_builder.create<pliCommandCondition_Once>()}), false},
        {"a named actor", makeSet({alive(SELF, "Orc")}), false},
    };
    // The arguments are the world, the subject and the target. The four contexts cover no target,
    // a dead target, a dead subject and no subject at all.
    const pliConditionContext contexts[] = {
        pliConditionContext(world, orc, nullptr),
        pliConditionContext(world, orc, corpse),
        pliConditionContext(world, corpse, orc),
        pliConditionContext(world, nullptr, orc),
    };
    for (const auto& row : rows)
    {
        pliCompactConditionSet compact;
        EXPECT_EQ(compact.build(row.set), row.kept) << row.name;
        EXPECT_EQ(compact.hasSet(), row.kept) << row.name;
        // A refused set leaves nothing to compare; such a set is checked from its definition
        // instead.
        if (!row.kept)
            continue;
        // The set's own check is the reference, so the rows need no expected answer. It also
        // covers odd rows such as a condition without any selector.
        for (size_t i = 0; i < std::size(contexts); ++i)
            EXPECT_EQ(compact.check(contexts[i]), pliCommandCondition::check(row.set, contexts[i], nullptr))
                << row.name << ", context " << i;
    }
    // The answers themselves, for one context.
    pliCompactConditionSet compact;
    ASSERT_TRUE(compact.build(makeSet({alive(SELF)})));
    EXPECT_TRUE(compact.check(contexts[1]));
    EXPECT_FALSE(compact.check(contexts[2]));
    // The same object is built again, and the new set replaces the old one. The target is dead in
    // context 1, so the inverted question holds there; in context 2 the target lives and it fails.
    ASSERT_TRUE(compact.build(makeSet({alive(TARGET | INVERTED)})));
    EXPECT_TRUE(compact.check(contexts[1]));
    EXPECT_FALSE(compact.check(contexts[2]));
    // A failed build drops what was kept before. An empty compact set then holds, just as a
    // behaviour without conditions does.
    EXPECT_FALSE(compact.build(nullptr));
    EXPECT_TRUE(compact.check(contexts[0])) << "nothing kept holds";
}

// A detection keeps the question its reaction set asks before any target:
// the kept entry answers, for every context, what the set's own pass over
// its entries answers.
TEST_F(BehaviourTest, TheQuestionBeforeAnyTargetIsKeptAsTheSetAsksIt)
{
    pgmGAcCharacter* orc = spawnCharacter("Orc");
    pgmGAcCharacter* corpse = spawnCharacter("Corpse");
    corpse->getCharacterState()->setDead(true);
    // The condition asks either the subject or the target and not both, because only a question
    // about the subject can be answered before there is a target.
    auto alive = [&](bool onSelf, bool wantsDead = false, const char* name = nullptr)
    {
        auto* made = m_builder.create<pliCommandCondition_Targeted_Alive>();
        made->onSelf = onSelf;
        made->onTarget = !onSelf;
        made->value = !wantsDead;
        if (name)
            made->onNamed.assign(name);
        return static_cast<pliCommandCondition*>(made);
    };
    // The two results differ. kept false means the set cannot be handled this way and has to be
    // asked itself. kept true with asks false means there is no question to put before a target is
    // known, as for the set that asks the target alone.
    const struct
    {
        const char* name;
        const pliCommandCondition_Set* set;
        bool kept, asks;
    } rows[] = {
        {"self alive", makeSet({alive(true)}), true, true},
        {"self dead, then the target", makeSet({alive(true, true), alive(false)}), true, true},
        {"the target only", makeSet({alive(false)}), true, false},
        {"inverted", makeSet({alive(true)}, 0, true), true, false},
        {"at least one", makeSet({alive(true)}, 1), true, false},
        {"with Once", makeSet({m_builder.create<pliCommandCondition_Once>(), alive(true)}), true, false},
        {"after a kind that does more than read", makeSet({m_builder.create<pliCommandCondition_Never>(), alive(true)}),
         true, false},
        {"two asked", makeSet({alive(true), nullptr, alive(true, true)}), false, false},
        {"a named actor", makeSet({alive(true, false, "Orc")}), false, false},
    };
    // A living, a dead and a missing subject. The targets vary as well, which must make no
    // difference to a question about the subject.
    const pliConditionContext contexts[] = {
        pliConditionContext(world, orc, nullptr),
        pliConditionContext(world, corpse, orc),
        pliConditionContext(world, nullptr, orc),
    };
    for (const auto& row : rows)
    {
        pliCompactCondition asked;
        EXPECT_EQ(pliCommandCondition_Set::keepFailsWhateverTarget(*row.set, asked), row.kept) << row.name;
        EXPECT_EQ(asked.isKept(), row.asks) << row.name;
        if (!row.kept)
            continue;
        // A kept question that fails settles the whole set. When nothing was kept the left side is
        // false, so the set must not report an early failure either.
        for (size_t i = 0; i < std::size(contexts); ++i)
            EXPECT_EQ(asked.isKept() && !asked.check(contexts[i]),
                      pliCommandCondition_Set::failsWhateverTarget(*row.set, contexts[i]))
                << row.name << ", context " << i;
    }
    // rows[0] asks whether the subject lives: the orc passes in context 0 and the corpse fails in
    // context 1.
    pliCompactCondition asked;
    ASSERT_TRUE(pliCommandCondition_Set::keepFailsWhateverTarget(*rows[0].set, asked));
    EXPECT_TRUE(asked.check(contexts[0]));
    EXPECT_FALSE(asked.check(contexts[1])) << "a dead subject fails whatever the target";
}

TEST_F(BehaviourTest, SetsRunTheirChildrenInOrderAndTheExclusiveModeGivesTheFrameToTheFirst)
{
    pgmGAcCharacter* owner = spawnCharacter("Orc");
    BehaviourProbe* a = probe("A", owner);
    BehaviourProbe* b = probe("B", owner);
    BehaviourProbe* c = probe("C", owner);
    // With all conditions forced true, what decides who runs is the set's mode alone.
    for (BehaviourProbe* each : {a, b, c})
        each->setForceConditionsTrue(true);
    pgmBehaviourSet* set = setOf(owner, pliLibEBehaviourSetUpdateMode_UPDATE_FIRST_OK, {a, b, c});
    // The state is added before it is selected, because selecting a key the controller does not
    // hold changes nothing.
    a->getStates().addState(pgmBehaviourStateKey_ACTION);
    a->selectState(pgmBehaviourStateKey_ACTION);

    set->update(&frame);
    // B and C pass their conditions too, but A comes first and takes the frame. They get an
    // inactive step, still in the order of the children.
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"A+", "A", "B~", "C~"}));
    EXPECT_FLOAT_EQ(a->getStates().getCurrentState()->totalTime, 0.5f) << "stepped before the behaviour";

    // A fails: B takes the frame, without activation (its conditions held
    // already); C still waits.
    a->setForceConditionsTrue(false);
    a->setForceConditionsFalse(true);
    set->update(&frame);
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"A-", "A~", "B", "C~"}));
    EXPECT_FLOAT_EQ(a->getStates().getCurrentState()->totalTime, 0.5f) << "no time while it does not run";

    // Every child runs in the other mode; a disabled child only steps
    // inactive and, enabled later, runs without being activated.
    pgmBehaviourSet* all = setOf(owner, pliLibEBehaviourSetUpdateMode_UPDATE_ALL_OK, {});
    BehaviourProbe* d = probe("D", owner);
    BehaviourProbe* e = probe("E", owner);
    d->setForceConditionsTrue(true);
    e->setForceConditionsTrue(true);
    e->setEnabled(false);
    all->appendChild(d);
    all->appendChild(e);
    all->update(&frame);
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"D+", "D", "E~"}));
    e->setEnabled(true);
    all->update(&frame);
    // E has no "E+" here. Its conditions were already found to hold while it was disabled, and the
    // activation belongs to that change, not to being enabled.
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"D", "E"}));

    // Pause and resume reach every child, and a nested set's children too.
    pgmBehaviourSet* outer = setOf(owner, pliLibEBehaviourSetUpdateMode_UPDATE_ALL_OK, {});
    // The list holds `set`, `all` and `outer` in that order, so end() - 2 is `all`. Left in, it
    // would be destroyed once by itself and once with `outer`.
    sets.erase(sets.end() - 2); // `all` now belongs to `outer`
    outer->appendChild(all);
    outer->pause();
    outer->resume();
    // The sets write nothing themselves. Four entries from two probes show that the calls went
    // down through `all`, first pause for both and then resume.
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"D|", "E|", "D>", "E>"}));
    EXPECT_EQ(outer->findChildOfClass(&BehaviourProbe::s_classDefinition), d) << "depth first through the set";
    // The search starts with the children, so asking for the set class finds `all` and not `outer`
    // itself.
    EXPECT_EQ(outer->findChildOfClass(&pgmBehaviourSet::s_classDefinition), all);
    destroySets();
}

// A set keeps its update mode with its guard: an edit of the definition is
// seen once the guard is dropped, and a new definition brings its own mode.
TEST_F(BehaviourTest, ASetKeepsItsUpdateModeWithItsGuard)
{
    pgmGAcCharacter* owner = spawnCharacter("Orc");
    auto forced = [&](const char* name)
    {
        BehaviourProbe* made = probe(name, owner);
        made->setForceConditionsTrue(true);
        return made;
    };
    pgmBehaviourSet* set = setOf(owner, pliLibEBehaviourSetUpdateMode_UPDATE_FIRST_OK, {forced("A"), forced("B")});
    // The definition is edited in place and the pointer stays the same, so the set gets no sign of
    // the change. The const_cast is fine here because setOf() made the object non-const.
    auto* definition = const_cast<pliBehaviourSet*>(static_cast<const pliBehaviourSet*>(set->getDefinition()));
    // One update and the log it left, so each expectation below covers exactly one frame.
    auto step = [&]
    {
        set->update(&frame);
        return takeLog();
    };
    using Log = std::vector<std::string>;

    set->keepGuardIn(nullptr);
    // The edit comes after the mode was kept, so the next step must still give the frame to the
    // first child alone.
    definition->updateMode = pliLibEBehaviourSetUpdateMode_UPDATE_ALL_OK;
    EXPECT_EQ(step(), (Log{"A+", "A", "B~"})) << "the kept mode";
    set->dropKeptGuard();
    // B runs without "B+", since its conditions had already held during its inactive step in the
    // frame before.
    EXPECT_EQ(step(), (Log{"A", "B"})) << "the edit, once dropped";

    set->keepGuardIn(nullptr);
    auto* other = m_builder.create<pliBehaviourSet>();
    other->updateMode = pliLibEBehaviourSetUpdateMode_UPDATE_FIRST_OK;
    // A and B appear in no later log: with a new definition the set no longer runs the children it
    // had. The new ones are therefore appended after this call, not before it.
    set->setDefinition(other);
    EXPECT_TRUE(set->appendChild(forced("C")));
    EXPECT_TRUE(set->appendChild(forced("D")));
    EXPECT_EQ(step(), (Log{"C+", "C", "D~"})) << "the new definition's mode";
    set->keepGuardIn(nullptr);
    // Kept again and edited again: this time the kept mode is the one from the second definition,
    // and it too outlasts the edit.
    other->updateMode = pliLibEBehaviourSetUpdateMode_UPDATE_ALL_OK;
    EXPECT_EQ(step(), (Log{"C", "D~"}));
    destroySets();
}

TEST_F(BehaviourTest, StatesControllerHoldsSevenStatesAndRestartsTheTimesOnAChange)
{
    pgmBehaviourStatesController states;
    EXPECT_EQ(states.getStateCount(), 1) << "NONE from the start";
    // NONE is held as a state but does not count as a current one, so callers get null until
    // another key is selected.
    EXPECT_EQ(states.getCurrentState(), nullptr);
    // The loop adds the six keys from GO_TO_FIRST to ACTION, which together with NONE fill all
    // seven places.
    for (int32_t key = pgmBehaviourStateKey_GO_TO_FIRST; key <= pgmBehaviourStateKey_ACTION; ++key)
        ASSERT_NE(states.addState(key), nullptr);
    EXPECT_EQ(states.getStateCount(), 7);
    EXPECT_EQ(states.addState(pgmBehaviourStateKey_BACK_TO_SPAWN), nullptr);
    EXPECT_EQ(states.addState(pgmBehaviourStateKey_ACTION), nullptr) << "even a held key once full";

    gcoFrameData step;
    // A quarter of a second adds up exactly in a float, so the expected times carry no rounding.
    step.durations[0] = 0.25f;
    states.update(&step); // no current state: nothing counts
    states.selectState(pgmBehaviourStateKey_FOLLOW_PATH);
    states.update(&step);
    // Two steps of 0.25 give 0.5. The step made before any state was selected must not show up in
    // it.
    states.update(&step);
    states.selectState(pgmBehaviourStateKey_FOLLOW_PATH); // the current key: times kept
    const pgmBehaviourState* path = states.getCurrentState();
    ASSERT_NE(path, nullptr);
    EXPECT_FLOAT_EQ(path->currentTime, 0.5f);
    states.selectState(42); // unknown: nothing
    EXPECT_EQ(states.getCurrentKey(), pgmBehaviourStateKey_FOLLOW_PATH);
    // The change sets FOLLOW_PATH's current time back to 0 and leaves its total at 0.5. The step
    // after it counts for ACTION alone.
    states.selectState(pgmBehaviourStateKey_ACTION);
    states.update(&step);
    EXPECT_EQ(states.getCurrentKey(), pgmBehaviourStateKey_ACTION);
    EXPECT_FLOAT_EQ(states.getState(4)->currentTime, 0.0f) << "FOLLOW_PATH";
    EXPECT_FLOAT_EQ(states.getState(4)->totalTime, 0.5f);
    EXPECT_FLOAT_EQ(states.getCurrentState()->currentTime, 0.25f);
}

TEST_F(BehaviourTest, APruneKeepsOnlyWhatACharacterWithoutFightNeeds)
{
    pgmGAcCharacter* owner = spawnCharacter("Villager");
    const struct
    {
        const char* name;
        const pliBehaviour* definition;
        bool keptWithoutFight;
    } kinds[] = {
        {"RA", m_builder.create<pliBehaviourRandomAction>(), true},
        {"Patrol", m_builder.create<pliBehaviourPatrol>(), true},
        {"Follow", m_builder.create<pliBehaviourFollow>(), true},
        {"Fight", m_builder.create<pliBehaviourFightMob>(), false},
    };
    // The root belongs to the controller, so it is emptied with deleteChildren() and not listed in
    // sets.
    pgmBehaviourSet& root = owner->getBehaviourController()->getRoot();
    auto fillRoot = [&]
    {
        // Each child is the same probe class and differs just in its definition, so what the prune
        // keeps or drops is decided by the definition's kind.
        for (const auto& kind : kinds)
            root.appendChild(probe(kind.name, owner, kind.definition));
        // A nested set left with nothing goes too.
        root.appendChild(setOf(owner, 0, {probe("Nested", owner, kinds[3].definition)}));
        // setOf() listed the nested set, but the root owns it now, so the list is emptied to keep
        // it from being destroyed twice.
        sets.clear();
    };
    auto keptNames = [&]
    {
        std::vector<std::string> kept;
        for (int32_t i = 0; i < root.getChildCount(); ++i)
        {
            // A set is not a probe, so the class is asked before the cast. A nested set shows up
            // as "Set".
            pgmBehaviour* child = root.getChild(i);
            kept.push_back(child->isKindOf(&pgmBehaviourSet::s_classDefinition)
                               ? "Set"
                               : static_cast<BehaviourProbe*>(child)->name);
        }
        return kept;
    };

    // The character's refresh finds no FIGHT interaction, clears the flag
    // and prunes.
    fillRoot();
    // The flag is raised first so that the refresh has something to clear. Without that the check
    // below would pass even if nothing had been done.
    owner->getInteractionController()->setFightOfferFlag(true);
    owner->refreshComponents();
    EXPECT_FALSE(owner->getInteractionController()->getFightOfferFlag());
    EXPECT_EQ(keptNames(), (std::vector<std::string>{"RA", "Patrol", "Follow"}));
    root.deleteChildren();

    // A character that offers a fight keeps everything.
    fillRoot();
    owner->getInteractionController()->setFightOfferFlag(true);
    // The prune is called directly, because refreshComponents() would clear the flag again and
    // remove the fight behaviours.
    owner->getBehaviourController()->pruneBehaviours();
    EXPECT_EQ(keptNames(), (std::vector<std::string>{"RA", "Patrol", "Follow", "Fight", "Set"}));
    root.deleteChildren();
}

// A set holds a few children inline and moves them to a block past that:
// lists on either side of the move keep their order through appends, runs,
// prunes (removals from the middle and the end) and a refill.
TEST_F(BehaviourTest, ChildrenKeepTheirOrderOnEitherSideOfTheInlineRoom)
{
    pgmGAcCharacter* owner = spawnCharacter("Villager");
    const pliBehaviour* kept = m_builder.create<pliBehaviourRandomAction>();
    // The owner offers no fight, so a behaviour with this definition is one the prune removes,
    // while the random action above stays.
    const pliBehaviour* dropped = m_builder.create<pliBehaviourFightMob>();
    // The counts reach from an empty set and a single child to lists long enough to leave the
    // inline room.
    for (const int32_t count : {0, 1, 4, 5, 9})
    {
        pgmBehaviourSet* set = setOf(owner, pliLibEBehaviourSetUpdateMode_UPDATE_ALL_OK, {});
        std::vector<std::string> names, steps, keptNames;
        auto fill = [&]
        {
            for (int32_t i = 0; i < count; ++i)
            {
                // Every third child goes in the prune (the last one too).
                const bool goes = i % 3 == 1 || i == count - 1;
                // With 5 children, 1 and 4 go and 0, 2 and 3 stay. With 9, 1, 4, 7 and 8 go, so
                // two neighbours at the end are removed as well. With 1, the only child is also
                // the last, and nothing stays.
                BehaviourProbe* child = probe(std::to_string(i), owner, goes ? dropped : kept);
                child->setForceConditionsTrue(true);
                ASSERT_TRUE(set->appendChild(child));
            }
        };
        auto namesOf = [&]
        {
            std::vector<std::string> held;
            for (int32_t i = 0; i < set->getChildCount(); ++i)
                held.push_back(static_cast<BehaviourProbe*>(set->getChild(i))->name);
            // An index just past the end or below zero gives null instead of reaching outside the
            // list, in the inline room as in the block.
            EXPECT_EQ(set->getChild(set->getChildCount()), nullptr) << count;
            EXPECT_EQ(set->getChild(-1), nullptr) << count;
            return held;
        };
        for (int32_t i = 0; i < count; ++i)
        {
            names.push_back(std::to_string(i));
            // Activation and first step follow one another child by child, "0+", "0", "1+", "1",
            // and not all activations first.
            steps.push_back(std::to_string(i) + "+");
            steps.push_back(std::to_string(i));
            // This has to stay the exact opposite of the condition in fill(), or the expected
            // names no longer match the children made there.
            if (!(i % 3 == 1 || i == count - 1))
                keptNames.push_back(std::to_string(i));
        }
        // The second round fills the same set again after it was emptied. Its probes are new, so
        // they log their activations once more.
        for (int32_t round = 0; round < 2; ++round)
        {
            fill();
            EXPECT_EQ(namesOf(), names) << count << " round " << round;
            set->update(&frame);
            EXPECT_EQ(takeLog(), steps) << count << " round " << round;
            // Without a fight on offer the fight behaviours go.
            EXPECT_EQ(set->isUsable(), !keptNames.empty()) << count;
            // Asking isUsable() is what did the pruning: it removes the children without use and
            // answers whether any are left. The names must therefore be read after it.
            EXPECT_EQ(namesOf(), keptNames) << count << " round " << round;
            set->deleteChildren();
            EXPECT_EQ(set->getChildCount(), 0);
        }
    }
    destroySets();
}

TEST_F(BehaviourTest, SavedStatesGoToTheChildrenOfTheirClassInOrder)
{
    pgmGAcCharacter* owner = spawnCharacter("Orc");
    // A probe that takes part in saving. The value tells which saved entry reached which probe.
    auto savingProbe = [&](const char* name, int32_t value)
    {
        BehaviourProbe* made = probe(name, owner);
        made->saves = true;
        made->value = value;
        return made;
    };
    // Written: a nested set holding a probe, two probes, and a probe that
    // saves nothing.
    BehaviourProbe* quiet = probe("Q", owner);
    // Its saves flag stays false, so it must not be written, although it stands between two probes
    // that are.
    quiet->value = 99;
    pgmBehaviourSet* nested = setOf(owner, 0, {savingProbe("N", 7)});
    // The nested set goes into the one made next, which will destroy it.
    sets.pop_back();
    pgmBehaviourSet* written = setOf(owner, 0, {nested, savingProbe("S1", 1), quiet, savingProbe("S2", 2)});
    ZendelHost::Archive archive;
    archive.startWriting();
    ASSERT_TRUE(written->serializeState(archive));
    // Three direct children save something: the nested set, S1 and S2. N is written inside the
    // nested set's own entry and is not counted here.
    EXPECT_EQ(archive.findValue("BehaviourCount")->integer, 3);

    // Read into a tree without the nested set and with a probe more: the
    // set's entry is read aside and the probes still get theirs, first to
    // first; the last probe has none.
    BehaviourProbe* first = savingProbe("R1", 0);
    BehaviourProbe* second = savingProbe("R2", 0);
    BehaviourProbe* third = savingProbe("R3", 0);
    // The probes start at 0, so any other value must have come from the archive.
    pgmBehaviourSet* read = setOf(owner, 0, {first, second, third});
    archive.startReading();
    // Entries are matched by class and then by order, not by name or position. R1 takes S1's value
    // and R2 takes S2's, although a set stood before them when written.
    EXPECT_TRUE(read->serializeState(archive));
    EXPECT_EQ(first->value, 1);
    EXPECT_EQ(second->value, 2);
    EXPECT_EQ(third->value, 0);

    // A damaged count, an unknown or empty class name and a class that is
    // no behaviour are passed over.
    const std::vector<ZendelHost::Archive::Entry> saved = archive.entries();
    // The entries are copied afresh for each stray name, so the damage of one pass does not carry
    // over to the next.
    for (const char* stray : {"NoSuchClass", ""})
    {
        SCOPED_TRACE(stray);
        std::vector<ZendelHost::Archive::Entry> entries = saved;
        int probes = 0;
        for (auto& entry : entries)
        {
            // Every count is raised, the nested set's too. The reader must stop when the entries
            // run out and not trust the number.
            if (entry.key == "BehaviourCount")
                entry.integer = 1000000000;
            // GameState is a registered class but no behaviour, so the set's entry is passed over
            // and what it enclosed is read as if it stood on its own.
            if (entry.key == "BehaviourTypeName" && entry.text == "pgmBehaviourSet")
                entry.text = "GameState";
            // The probe entries come in the order N, S1, S2, so the third is S2. With it
            // unreadable, N's 7 goes to R1, S1's 1 goes to R2, and R3 is left without.
            if (entry.key == "BehaviourTypeName" && entry.text == "BehaviourProbe" && ++probes == 3)
                entry.text = stray;
        }
        archive.assign(entries);
        first->value = second->value = 0;
        archive.startReading();
        // The result is left unchecked because a damaged archive may well be reported as failed.
        // What counts is which values arrived.
        read->serializeState(archive);
        EXPECT_EQ(first->value, 7) << "the nested probe's entry, no longer inside a set";
        EXPECT_EQ(second->value, 1);
        EXPECT_EQ(third->value, 0);
    }
    destroySets();
}

// The random behaviours save their stage and pause; a playing action reads
// back as waiting for the next, and a stage no save can hold as NONE.
TEST_F(BehaviourTest, RandomBehavioursSaveTheirStageAndPause)
{
    // Writes one behaviour and reads it into another, with the saved stage overwritten in between
    // unless damagedStage is negative. The two objects share nothing but the archive.
    auto roundTrip = [](pgmBehaviour& from, pgmBehaviour& into, int64_t damagedStage)
    {
        ZendelHost::Archive archive;
        archive.startWriting();
        EXPECT_TRUE(from.serializeState(archive));
        if (damagedStage >= 0)
            archive.setIntegers("Stage", damagedStage);
        archive.startReading();
        EXPECT_TRUE(into.serializeState(archive));
    };
    const struct
    {
        const char* className;
        int32_t stage;
        int64_t damagedStage; // -1: as written
        // The stage expected after the read. It differs from the one written for a playing action,
        // which becomes a wait, and for the damaged 99, which becomes NONE.
        int32_t readStage;
    } rows[] = {
        {"pgmBehaviourRandomAction", pgmRandomActionStage_PLAYING_ACTION, -1,
         pgmRandomActionStage_WAITING_TIME_TO_NEXT},
        {"pgmBehaviourRandomAction", pgmBehaviourRandomAction::kStageOff, -1, pgmBehaviourRandomAction::kStageOff},
        {"pgmBehaviourRandomAction", pgmRandomActionStage_PICKING_ACTION, 99, pgmRandomActionStage_NONE},
        {"pgmBehaviourRandomSkill", pgmRandomSkillStage_ENQUEUE_SKILL, -1, pgmRandomSkillStage_ENQUEUE_SKILL},
        {"pgmBehaviourRandomSkill", pgmRandomSkillStage_PICKING_SKILL, 99, pgmRandomSkillStage_NONE},
    };
    for (const auto& row : rows)
    {
        // Both are made without an owner or a definition, as saving and reading the stage needs
        // neither.
        pgmBehaviour* from = pgmBehaviour::createByClassName(row.className);
        pgmBehaviour* into = pgmBehaviour::createByClassName(row.className);
        ASSERT_TRUE(from && into) << row.className;
        EXPECT_TRUE(from->hasSavedState());
        // gcoInstanceAs() gives null for the other class, so each row passes through one of the
        // two branches here and one of the two below.
        if (auto* action = gcoInstanceAs<pgmBehaviourRandomAction>(from))
        {
            action->setStage(row.stage);
            // Any value but 0 will do; it has to differ from the waiting time expected after a
            // read at NONE.
            action->setWaitingTime(2.5f);
        }
        if (auto* skill = gcoInstanceAs<pgmBehaviourRandomSkill>(from))
        {
            skill->setStage(row.stage);
            skill->setWaitingTime(2.5f);
        }
        roundTrip(*from, *into, row.damagedStage);
        if (const auto* action = gcoInstanceAs<pgmBehaviourRandomAction>(into))
        {
            EXPECT_EQ(action->getStage(), row.readStage) << row.className << " " << row.stage;
            // A behaviour read back at NONE draws its next pause afresh.
            EXPECT_FLOAT_EQ(action->getWaitingTime(), row.readStage == pgmRandomActionStage_NONE ? 0.0f : 2.5f);
        }
        if (const auto* skill = gcoInstanceAs<pgmBehaviourRandomSkill>(into))
        {
            EXPECT_EQ(skill->getStage(), row.readStage) << row.className << " " << row.stage;
            // Unlike the random action, the random skill keeps the saved pause even when its stage
            // reads back as NONE, as the row with 99 shows.
            EXPECT_FLOAT_EQ(skill->getWaitingTime(), 2.5f);
        }
        pgmBehaviour::destroyBehaviour(from);
        pgmBehaviour::destroyBehaviour(into);
    }

    // A playing action is written as the wait it reads back as, so that a
    // save loaded and saved again holds the same entries; the running
    // behaviour still plays.
    auto* playing =
        gcoInstanceAs<pgmBehaviourRandomAction>(pgmBehaviour::createByClassName("pgmBehaviourRandomAction"));
    auto* loaded = gcoInstanceAs<pgmBehaviourRandomAction>(pgmBehaviour::createByClassName("pgmBehaviourRandomAction"));
    ASSERT_TRUE(playing && loaded);
    playing->setStage(pgmRandomActionStage_PLAYING_ACTION);
    ZendelHost::Archive first;
    first.startWriting();
    EXPECT_TRUE(playing->serializeState(first));
    // Saving must not touch the running behaviour: the wait is put into the archive and not into
    // its stage.
    EXPECT_EQ(playing->getStage(), pgmRandomActionStage_PLAYING_ACTION);
    first.startReading();
    EXPECT_TRUE(loaded->serializeState(first));
    ZendelHost::Archive second;
    second.startWriting();
    EXPECT_TRUE(loaded->serializeState(second));
    // The first archive came from a playing behaviour and the second from a waiting one. Equal
    // bytes show that both wrote the same stage, and that a repeated load and save does not drift.
    EXPECT_EQ(second.toBytes(), first.toBytes());
    pgmBehaviour::destroyBehaviour(playing);
    pgmBehaviour::destroyBehaviour(loaded);
}

// --- the controller

class BehaviourTreeTest : public BehaviourTest
{
protected:
    // A loaded behaviour library: "Guard", a set of one child.
    void loadLibrary()
    {
        // One entry, "Guard", is what link("Guard") resolves to. Its single child is what makes it
        // recognisable as 1 in shape().
        auto* library = m_builder.create<pliBehaviourLibrary>();
        auto* guard = nestedSet(1);
        guard->id.setName(m_builder.text("Guard"));
        fill(library->behaviours.getArray(), std::vector<pliBehaviour*>{guard});
        // The entries have to be in place before rebuild(), and the library is loaded after it.
        ASSERT_TRUE(library->behaviours.rebuild());
        ASSERT_TRUE(load(library, "library_behaviours.zli"));
    }
    // A set definition told apart by its number of (random-action) children.
    pliBehaviourSet* nestedSet(uint32_t children)
    {
        // The count is the definition's identity in these tests: nestedSet(2) shows up as 2 in the
        // list that shape() returns.
        auto* set = m_builder.create<pliBehaviourSet>();
        std::vector<pliBehaviour*> items;
        for (uint32_t i = 0; i < children; ++i)
            items.push_back(m_builder.create<pliBehaviourRandomAction>());
        fill(set->behaviours, items);
        return set;
    }
    // The link holds a name and no pointer. It is resolved when a tree is built, so a name that
    // the library lacks goes unnoticed until then.
    pliBehaviourLibraryLink* link(const char* name)
    {
        auto* made = m_builder.create<pliBehaviourLibraryLink>();
        made->libEntryId.assign(name);
        return made;
    }
    // The number of children of each root child's definition.
    static std::vector<uint32_t> shape(const pgmGCoBehaviourController& controller)
    {
        // The cast holds only while all of the root's children come from set definitions, which is
        // the case in the one test that uses this.
        std::vector<uint32_t> counts;
        for (int32_t i = 0; i < controller.getRoot().getChildCount(); ++i)
            counts.push_back(static_cast<const pliBehaviourSet*>(controller.getRoot().getChild(i)->getDefinition())
                                 ->behaviours.getCount());
        return counts;
    }
};

TEST_F(BehaviourTreeTest, TheTreeComesFromTheCharacterAndItsSpawnPoint)
{
    loadLibrary();
    pgmGAcCharacter* orc = spawnCharacter("Orc");
    auto* definition = m_builder.create<pliCharacter>();
    auto* own = m_builder.create<pliBehaviourSet>();
    // A link, a set, a link to nothing (it and all after it stay empty).
    fill(own->behaviours, std::vector<pliBehaviour*>{link("Guard"), nestedSet(2), link("Missing"), nestedSet(3)});
    definition->behaviourSet.set(own);
    pgmGCoBehaviourController* controller = orc->getBehaviourController();
    // Setting the definition builds the tree at once; no further call is needed before the checks.
    controller->setCharacterDefinition(definition);
    // The runtime set keeps as many slots as the character's set has, even though the last two
    // stay null. The root gets children just for the filled ones.
    EXPECT_EQ(controller->getRuntimeSet()->behaviours.getCount(), 4u);
    EXPECT_TRUE(controller->getRuntimeSet()->behaviours[2] == nullptr);
    EXPECT_TRUE(controller->getRuntimeSet()->behaviours[3] == nullptr);
    // The link turned into the library's "Guard" with its one child, followed by the plain set of
    // two.
    EXPECT_EQ(shape(*controller), (std::vector<uint32_t>{1, 2}));
    EXPECT_EQ(controller->getRoot().getChild(0)->getOwner(), orc);
    EXPECT_EQ(controller->getRoot().getChild(0)->getController(), controller);

    // The spawn point's set: after the character's, or in its place.
    auto* plain = m_builder.create<pliCharacter>();
    auto* plainSet = m_builder.create<pliBehaviourSet>();
    fill(plainSet->behaviours, std::vector<pliBehaviour*>{link("Guard"), nestedSet(2)});
    plain->behaviourSet.set(plainSet);
    controller->setCharacterDefinition(plain);
    ZendelHost::EngineObject& object = host.scene().createObject(*world, "orc_spawn");
    auto* spawn = static_cast<pgmGAcSpawnCharacter*>(
        gcoGameObjectDefinition::createByNameWithArg("SpawnCharacter", object.getHandle()));
    ASSERT_NE(spawn, nullptr);
    actors.push_back(spawn);
    ASSERT_NE(spawn->getBehaviourSet(), nullptr);
    // These elements are made through their metadata and not by the builder, since they go into
    // the set that the spawn point holds. With one child, the spawn point's set will show as 1.
    auto* spawnChild =
        static_cast<pliBehaviourSet*>(gliLibInstanciableElt::create(pliBehaviourSet::getStaticMetadata()));
    ASSERT_TRUE(pliBehaviour::appendToArray(
        spawnChild->behaviours,
        static_cast<pliBehaviour*>(gliLibInstanciableElt::create(pliBehaviourRandomAction::getStaticMetadata()))));
    ASSERT_TRUE(
        pliBehaviour::appendToArray(spawn->getBehaviourSet()->behaviours, static_cast<pliBehaviour*>(spawnChild)));
    // This mode is expected on the runtime set in both rows below, so the spawn point's mode
    // counts even when its behaviours are merely added.
    spawn->getBehaviourSet()->updateMode = pliLibEBehaviourSetUpdateMode_UPDATE_FIRST_OK;
    // The character finds its spawn point by the object's name, so this has to match the name
    // given to createObject() above.
    ASSERT_TRUE(orc->setSpawnName("orc_spawn"));
    ASSERT_EQ(orc->getSpawnCharacter(), spawn);

    const struct
    {
        pliLibEBehaviourSetSetupMode mode;
        std::vector<uint32_t> expected;
    } rows[] = {
        {pliLibEBehaviourSetSetupMode_ADD_TO_CHARACTER_BEHAVIOUR, {1, 2, 1}},
        {pliLibEBehaviourSetSetupMode_REPLACE_CHARACTER_BEHAVIOUR, {1}},
    };
    for (const auto& row : rows)
    {
        spawn->getBehaviourSet()->setupMode = row.mode;
        // Changing the set-up mode does nothing to a tree already built, so it is rebuilt for each
        // row. Adding gives {1, 2} followed by the spawn point's {1}; replacing leaves {1} alone.
        controller->rebuild();
        EXPECT_EQ(shape(*controller), row.expected) << row.mode;
        EXPECT_EQ(controller->getRuntimeSet()->updateMode.get(), pliLibEBehaviourSetUpdateMode_UPDATE_FIRST_OK);
    }
    // A character without definition has no tree.
    controller->setCharacterDefinition(nullptr);
    // The spawn point is still set and still has behaviours, but without a character definition
    // they are not used either.
    EXPECT_EQ(controller->getRoot().getChildCount(), 0);
    EXPECT_EQ(controller->getRuntimeSet()->behaviours.getCount(), 0u);
}

TEST_F(BehaviourTreeTest, TheFightManagerRunsTheTreesAndCutscenesSuspendThem)
{
    pgmGAcCharacter* orc = spawnCharacter("Orc");
    pgmGCoBehaviourController* controller = orc->getBehaviourController();
    BehaviourProbe* probed = probe("P", orc);
    probed->setForceConditionsTrue(true);
    // The probe goes straight under the root. The character has no definition, so no built tree
    // gets in the way of the log.
    controller->getRoot().appendChild(probed);

    // No game state: suspended at once, nothing runs.
    fights->updateBehaviourControllers(world, &frame);
    EXPECT_TRUE(controller->isSuspended());
    // A suspended tree gets no inactive step either, so the pause is the single entry.
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"P|"}));

    pgmGAcGameState* gameState = makeGameState(pgmGAcGameState::EXPLORE);
    fights->updateBehaviourControllers(world, &frame);
    fights->updateBehaviourControllers(world, &frame);
    // The first pass resumes, activates and steps; the second one just steps. Activation had to
    // wait for this pass because the conditions were not asked while the tree was suspended.
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"P>", "P+", "P", "P"}));

    gameState->setGameType(pgmGAcGameState::CUTSCENE);
    fights->updateBehaviourControllers(world, &frame);
    fights->updateBehaviourControllers(world, &frame);
    gameState->setGameType(pgmGAcGameState::FIGHT);
    fights->updateBehaviourControllers(world, &frame);
    // Two passes in the cutscene give one pause, as it is sent on the change and not on each
    // frame. After the resume there is no "P+", since the conditions held before and nothing ended
    // that.
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"P|", "P>", "P"}));

    // A switched-off controller is not run.
    controller->applyEnabled(false);
    fights->updateBehaviourControllers(world, &frame);
    EXPECT_TRUE(takeLog().empty());
}

// The pass looks the game state up once; one that a behaviour ends during
// the pass is seen gone by the trees that run after it, and the next pass
// finds the one made since.
TEST_F(BehaviourTreeTest, AGameStateEndedDuringThePassIsSeenGoneByTheTreesAfterIt)
{
    pgmGAcGameState* gameState = makeGameState(pgmGAcGameState::EXPLORE);
    // makeGameState() has just put it at the end of the list, so this has to happen before the
    // characters are spawned and added behind it.
    actors.pop_back(); // ended by the test
    pgmGAcCharacter* orcs[] = {spawnCharacter("Orc"), spawnCharacter("Orc2")};
    BehaviourProbe* probes[2] = {};
    for (int i = 0; i < 2; ++i)
    {
        probes[i] = probe(i == 0 ? "A" : "B", orcs[i]);
        probes[i]->setForceConditionsTrue(true);
        orcs[i]->getBehaviourController()->getRoot().appendChild(probes[i]);
    }
    fights->updateBehaviourControllers(world, &frame);
    // The first pass brings both trees into their running state. Its activations are thrown away
    // so that the next log holds the pass in question alone.
    takeLog();
    // Both probes get the same step, because the test does not assume which tree runs first.
    // Whichever does ends the game state, and the null pointer makes any later call do nothing.
    for (BehaviourProbe* each : probes)
        each->onStep = [this, &gameState]
        {
            if (!gameState)
                return;
            // The id is read while the actor still exists, as it is needed afterwards to remove
            // the engine's object.
            const Zendel::zdiEngineId id = gameState->getEngineId();
            gameState->release(true);
            gameState->destroy(gcoGameObject::kDestroyFree);
            gameState = nullptr;
            host.scene().destroyObject(id);
        };
    fights->updateBehaviourControllers(world, &frame);
    // The first tree to run stepped and ended the game state; the other one
    // found none and was suspended.
    const bool suspended[] = {orcs[0]->getBehaviourController()->isSuspended(),
                              orcs[1]->getBehaviourController()->isSuspended()};
    // Exactly one of the two is suspended, whatever the order of the trees was.
    EXPECT_NE(suspended[0], suspended[1]);
    // One entry is the step of the first tree, the other the pause of the second. A third would
    // mean that the second tree had run as well.
    EXPECT_EQ(takeLog().size(), 2u);

    // The new game state is not stored in gameState, which stays null, so the probes' steps leave
    // this one alone.
    makeGameState(pgmGAcGameState::FIGHT);
    fights->updateBehaviourControllers(world, &frame);
    for (pgmGAcCharacter* orc : orcs)
        EXPECT_FALSE(orc->getBehaviourController()->isSuspended());
    // The second pass shows that the new game state is found again, and not just on the pass that
    // resumed the trees.
    fights->updateBehaviourControllers(world, &frame);
    for (pgmGAcCharacter* orc : orcs)
        EXPECT_FALSE(orc->getBehaviourController()->isSuspended());
}

TEST_F(BehaviourTreeTest, TheTreeIsFlaggedWhileItsOwnerIsDeadAndSavesItsState)
{
    pgmGAcCharacter* orc = spawnCharacter("Orc");
    pgmGCoBehaviourController* controller = orc->getBehaviourController();
    // The flag has to follow the character's death and return at once; no update is run in
    // between.
    orc->setDead(true);
    EXPECT_EQ(controller->getBehaviourSetFlags() & pgmBehaviourSet::kFlagOwnerDead, pgmBehaviourSet::kFlagOwnerDead);
    orc->setDead(false);
    EXPECT_EQ(controller->getBehaviourSetFlags() & pgmBehaviourSet::kFlagOwnerDead, 0u);

    BehaviourProbe* probed = probe("P", orc);
    probed->saves = true;
    probed->value = 5;
    controller->getRoot().appendChild(probed);
    ZendelHost::Archive archive;
    archive.startWriting();
    ASSERT_TRUE(controller->serializeState(archive));
    EXPECT_EQ(archive.findValue("BehaviourControllerClassVersion")->integer, 1);
    // The value is cleared after writing, so the 5 at the end can come from the archive alone. The
    // same tree is used for both directions, which gives each entry its own behaviour back.
    probed->value = 0;
    archive.startReading();
    EXPECT_TRUE(controller->serializeState(archive));
    EXPECT_EQ(probed->value, 5);
}

// A tree keeps its behaviours' guards in compact form while no definition of
// it is handed out; one handed out for editing is checked from the
// definition from then on, so that an edit takes effect, until the tree is
// built again.
TEST_F(BehaviourTreeTest, TheTreeKeepsItsGuardsUntilADefinitionIsHandedOut)
{
    pgmGAcCharacter* orc = spawnCharacter("Orc");
    // With the manager's switch on and the owner alive, what checkConditions() answers depends on
    // the guards alone.
    fights->getSwitches().allowBehaviours = true;
    // A random action that holds while its owner lives. A name adds a second actor to ask about,
    // and that shape has no compact form.
    auto guarded = [&](const char* name)
    {
        auto* condition = m_builder.create<pliCommandCondition_Targeted_Alive>();
        condition->onSelf = true;
        condition->value = true;
        if (name)
            condition->onNamed.assign(name);
        auto* conditions = m_builder.create<pliCommandCondition_Set>();
        fill(conditions->conditions, std::vector<pliCommandCondition*>{condition});
        auto* made = m_builder.create<pliBehaviourRandomAction>();
        made->conditionSet.set(conditions);
        return made;
    };
    auto* definition = m_builder.create<pliCharacter>();
    auto* own = m_builder.create<pliBehaviourSet>();
    fill(own->behaviours, std::vector<pliBehaviour*>{guarded(nullptr), nestedSet(1), guarded("Orc")});
    definition->behaviourSet.set(own);
    pgmGCoBehaviourController* controller = orc->getBehaviourController();
    controller->setCharacterDefinition(definition);
    // The root itself stays when the tree is rebuilt and just its children change, so this
    // reference may be used to the end. A pointer to a child may not be used past rebuild().
    const pgmBehaviourSet& root = controller->getRoot();
    ASSERT_EQ(root.getChildCount(), 3);
    ASSERT_EQ(static_cast<const pgmBehaviourSet*>(root.getChild(1))->getChildCount(), 1);
    // The root's children and the nested set's child.
    auto kept = [&]
    {
        const auto* nested = static_cast<const pgmBehaviourSet*>(root.getChild(1));
        // The order is the first child, the nested set, the nested set's child and the last child,
        // and the expected lists below follow it.
        return std::vector<bool>{root.getChild(0)->hasKeptGuard(), nested->hasKeptGuard(),
                                 nested->getChild(0)->hasKeptGuard(), root.getChild(2)->hasKeptGuard()};
    };
    EXPECT_EQ(kept(), (std::vector<bool>{true, true, true, false})) << "a named actor is looked up from the set";
    // All three hold: the owner lives, the nested set has no conditions, and the named actor "Orc"
    // is the living owner.
    for (int32_t i = 0; i < root.getChildCount(); ++i)
        EXPECT_TRUE(root.getChild(i)->checkConditions()) << i;

    // The nested set's child hands its definition out: no guard of the tree
    // is kept, and an edit of the clone is seen.
    pgmBehaviour* child = static_cast<const pgmBehaviourSet*>(root.getChild(1))->getChild(0);
    gcoPropertyInterface properties;
    void* handedOut = nullptr;
    // Reading this property hands out a pointer through which the definition can be changed. That
    // is why the read itself drops the kept guards, those of the whole tree and not just this
    // child's.
    ASSERT_TRUE(properties.getLibraryReference(
        &handedOut, child,
        gcoGameObjectDefinition::findProperty(child->getClassDefinition(), "BEHAVIOUR\\BehaviourInfo"), 0));
    EXPECT_EQ(handedOut, child->getDefinition());
    EXPECT_EQ(kept(), (std::vector<bool>{false, false, false, false}));
    // The edit goes to another behaviour than the one whose definition was handed out, so it would
    // go unseen if only that one had dropped its guard.
    auto* edited = static_cast<pliBehaviourRandomAction*>(const_cast<pliBehaviour*>(root.getChild(0)->getDefinition()));
    edited->conditionSet->conditions[0]->isFalse = true;
    EXPECT_FALSE(root.getChild(0)->checkConditions()) << "the edit is seen";
    // Inverting the set on top of the inverted entry turns the answer back to true. Both levels
    // are therefore read anew from the definition.
    edited->conditionSet->isFalse = true;
    EXPECT_TRUE(root.getChild(0)->checkConditions());

    // Built again, from the library's definitions, the tree keeps them again.
    controller->rebuild();
    // The rebuild makes new children, which start without anything handed out. The third still
    // keeps no guard because it names an actor.
    EXPECT_EQ(kept(), (std::vector<bool>{true, true, true, false}));
    EXPECT_TRUE(root.getChild(0)->checkConditions());
}

// The editor reads the tree through the property tables: the controller's
// behaviours, a behaviour's switches (its drawing through setDebug) and its
// states controller with its current and possible states.
TEST_F(BehaviourTreeTest, EditorPropertiesShowTheTreeAndItsStates)
{
    pgmGAcCharacter* orc = spawnCharacter("Orc");
    pgmGCoBehaviourController* controller = orc->getBehaviourController();
    BehaviourProbe* probed = probe("P", orc);
    // The state has to be held before it can be selected, and the added one takes slot 1 behind
    // NONE.
    probed->getStates().addState(pgmBehaviourStateKey_ACTION);
    probed->selectState(pgmBehaviourStateKey_ACTION);
    controller->getRoot().appendChild(probed);

    gcoPropertyInterface properties;
    // Looks a property up by its path in the object's own class and returns what it refers to. An
    // empty reference still counts as a successful read and gives null.
    auto reference = [&](gcoGameObject* object, const char* name)
    {
        gcoGameObject* reached = nullptr;
        EXPECT_TRUE(properties.getObjectReference(
            &reached, object, gcoGameObjectDefinition::findProperty(object->getClassDefinition(), name), 0))
            << name;
        return reached;
    };
    EXPECT_EQ(reference(controller, "BEHAVIOURCONTROLLER\\Behaviour0"), probed);
    // The root has one child, so the second position is readable but empty.
    EXPECT_EQ(reference(controller, "BEHAVIOURCONTROLLER\\Behaviour1"), nullptr);
    EXPECT_TRUE(properties.setBool(controller, "BEHAVIOURCONTROLLER\\ForceActivation", true));
    EXPECT_TRUE(controller->getForceActivation());

    EXPECT_TRUE(properties.setBool(probed, "BEHAVIOUR\\DebugDraw", false));
    EXPECT_FALSE(probed->getDebug());
    EXPECT_TRUE(properties.setBool(probed, "CONDITIONS\\ForceConditionsTrue", true));
    EXPECT_TRUE(probed->checkConditions());
    // The property shows the result of the last check and does not run one, so checkConditions()
    // has to be called before it.
    EXPECT_TRUE(properties.getBool(probed, "BEHAVIOUR\\ConditionCheck"));
    gcoGameObject* states = reference(probed, "BEHAVIOUR\\StatesController");
    // The reference leads to the behaviour's own states controller and not to a copy, so what is
    // read through it below is the live state.
    ASSERT_EQ(states, &probed->getStates());
    // Enumerations read as positions in the key table (the keys' order).
    int32_t position = -1;
    ASSERT_TRUE(properties.getEnum(states, "STATECONTROLLER\\CurrentState", &position));
    EXPECT_EQ(position, pgmBehaviourStateKey_ACTION);
    // Slot 1 holds ACTION, as slot 0 is taken by the NONE that a controller has from the start.
    ASSERT_TRUE(properties.getEnum(states, "STATECONTROLLER\\PossibleState1", &position));
    EXPECT_EQ(position, pgmBehaviourStateKey_ACTION);
    ASSERT_TRUE(properties.getEnum(states, "STATECONTROLLER\\PossibleState6", &position));
    EXPECT_EQ(position, pgmBehaviourStateKey_NONE) << "beyond the two states held";
}
} // namespace
