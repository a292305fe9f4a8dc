// The effects that act on the story and the world: gold and quick infos for
// the party, floating texts, attitudes, reputations and quest counters,
// created and destroyed actors, state icons, paying a skill's cost over time,
// input modes, the companions' teleport, camera shakes, node visibility, shader parameters and passes and screen
// filters; each made by the effect factory, launched by the effect manager on a level's characters and stepped by it.
#include "PlayGame/EffectKindFixture.h"
#include "PlayScript/QuestLibrarySample.h"

#include "Game/GameCore/gcoGameActorManager.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/EffectKinds/pgmEffectCreateGameActor.h"
#include "Play/PlayGame/EffectKinds/pgmEffectPay.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/Quests/pgmGCoQuestController.h"
#include "Play/PlayGame/Quests/pgmGCoReputationController.h"
#include "Play/PlayGame/Quests/pgmQuestStep.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition_Counter.h"
#include "Play/PlayGame/World/pgmCrossObjectWay.h"
#include "Play/PlayGame/EffectKinds/pgmEffectShaderParam.h"
#include "Play/PlayGame/Camera/pgmGAcCamera.h"
#include "Play/PlayGame/Characters/pgmGCoGraphicController.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectAddAttitude.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectScreenFilter.h"
#include "Play/PlayMain/pmaMixerSnapshotManager.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectCameraShake.h"
#include "Play/PlayLibrary/World/pliCrossObjectWay.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectSetNodeVisible.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectShaderInstanceModifyPassMask.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectShaderParam.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectTeleportCompanions.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectAddCharacterQuickInfo.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectAddReputation.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectCreateGameActor.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectDestroyGameActor.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectDisplayStateIcon.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectGiveGold.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectIncrementCounter.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectPay.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectSetInputMode.h"
#include "Play/PlayLibrary/Quests/pliInfoMessageLibrary.h"
#include "Play/PlayLibrary/Quests/pliQuestLibrary.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace ZendelGame;

namespace
{
// Each test launches effects on characters of one level and checks the state they act on: the
// party's game state, the character, the scene or the host. One default step lasts a thirtieth of
// a second and effect durations are given in frames of that length, so 60 frames are 2 s. Effects
// that stop themselves are gone after one further step, which the tests check by comparing
// container counts.
class WorldEffectTest : public ZendelTest::EffectKindTest
{
protected:
    void SetUp() override
    {
        EffectKindTest::SetUp();
        // The gold item is loaded and the actor manager exists before the game state is created in
        // the level.
        loadItems({pgmGAcGameState::kGoldItem});
        gcoGameActorManager::setInstance(gcoGameActorManager::create());
        party = pgmGAcGameState::createInWorld(level);
        ASSERT_NE(party, nullptr);
    }
    void TearDown() override
    {
        // Undone in the reverse order of SetUp: the manager goes while the base fixture still
        // stands.
        gcoGameActorManager::destroyInstance();
        EffectKindTest::TearDown();
    }
    // The effect of a container's first entry.
    static pgmEffect* effectOf(pgmEffectContainer* container)
    {
        // Answers null for a missing container as well as for an empty one, so the result of a
        // refused launch can be passed straight in.
        return container && container->getEntryCount() > 0 ? container->getEntry(0).effect : nullptr;
    }
    // Launches on the target and steps one frame; the one effect made.
    pgmEffect* run(pliEffect* definition, gcoGameActor* owner, gcoGameActor* target)
    {
        // The effect is fetched before the step. Callers read it before they step again, because
        // an effect that stops itself goes with its container on the next update.
        pgmEffect* effect = effectOf(launch(definition, owner, target));
        step();
        return effect;
    }
    // The order in which a character reports its icons is not part of the check, so they are
    // sorted; expected lists must be in ascending enum order.
    std::vector<int32_t> icons(pgmGAcCharacter* actor)
    {
        CommonCore::zdVector<int32_t> out;
        state(actor).getStateIcons(out);
        std::vector<int32_t> shown(out.begin(), out.end());
        std::sort(shown.begin(), shown.end());
        return shown;
    }

    pgmGAcGameState* party = nullptr;
};

TEST_F(WorldEffectTest, GoldGoesToThePartyWithItsQuickInfoOnlyWhenACharacterGivesIt)
{
    auto* library = m_builder.create<pliInfoMessageLibrary>();
    auto* message = m_builder.createArray<pliInfoMessage>(1);
    // The gold effect looks its message up by this id, and the quick info checked below has to
    // carry the same one.
    message->id.setName(m_builder.text("quickinfo_gold_finishoff"));
    message->type = pliLibEInfoMessageType_QUICK_INFO;
    // The array is handed over first and rebuilt afterwards; only then is the library loaded.
    library->infoMessages.getArray().set(message, 1);
    ASSERT_TRUE(library->infoMessages.rebuild());
    ASSERT_TRUE(load(library, "library_infomessage.zli"));

    pgmGAcCharacter* hero = character("hero");
    // A plain actor that is not a character, used below as the owner of the second launch.
    gcoGameActor* chest = spawn(*level, "chest", "GameActorInstanciable");
    ASSERT_NE(chest, nullptr);
    const int32_t before = effects->getContainerCount();
    auto* gold = make<pliEffectGiveGold>();
    gold->value = 100;
    pgmEffect* given = run(gold, hero, hero);
    ASSERT_NE(given, nullptr);
    EXPECT_EQ(party->getGold(), 100);
    // Asserted rather than expected, because the next line reads the head of the list and needs an
    // entry there.
    ASSERT_EQ(party->getQuickInfoCount(), 1u);
    const pgmQuickInfo& info = party->getQuickInfos().getHead()->value;
    EXPECT_STREQ(info.infoMessageId.c_str(), "quickinfo_gold_finishoff");
    ASSERT_EQ(info.intParams.getCount(), 1);
    // The amount travels as the message's integer parameter, so the 100 given is also the 100
    // shown.
    EXPECT_EQ(info.intParams[0], 100);

    // An object that is not a character gives nothing, and the effect still
    // ends rather than holding its container for ever.
    launch(gold, chest, hero);
    // The same definition was launched with the chest as owner and the hero still as target, so it
    // is the owner that decides whether gold is given. Two steps let the effect run and then
    // leave.
    step();
    step();
    EXPECT_EQ(party->getGold(), 100);
    EXPECT_EQ(party->getQuickInfoCount(), 1u);
    EXPECT_EQ(effects->getContainerCount(), before) << "both containers ended";
}

TEST_F(WorldEffectTest, AFloatingTextShowsOverALivingCharacterOnly)
{
    pgmGAcCharacter* hero = character("hero");
    auto* text = make<pliEffectAddCharacterQuickInfo>();
    ASSERT_TRUE(text->publicName.assign("loc_blessed"));
    text->infoType = pliLibECharacterQuickInfoType(2);
    pgmEffect* effect = run(text, hero, hero);
    ASSERT_NE(effect, nullptr);
    ASSERT_EQ(state(hero).getQuickInfos().getCount(), 1);
    const pgmCharacterQuickInfo& info = state(hero).getQuickInfos()[0];
    EXPECT_STREQ(info.text.c_str(), "loc_blessed");
    EXPECT_EQ(info.infoType, 2);
    // The definition sets no amount, and the entry holds -1 for a text that comes without one.
    EXPECT_FLOAT_EQ(info.amount, -1.0f);
    CommonCore::zdString debug;
    effect->getDebugText(debug);
    EXPECT_STREQ(debug.c_str(), "ADD CHARACTER QUICK INFO : loc_blessed");

    pgmGAcCharacter* dead = character("dead");
    // Set before the launch, so the effect meets a character that is already dead. The definition
    // is the one that worked on the living hero, which leaves this flag as the reason for the
    // missing text.
    state(dead).setDead(true);
    run(text, hero, dead);
    EXPECT_EQ(state(dead).getQuickInfos().getCount(), 0);
}

TEST_F(WorldEffectTest, AttitudesAndReputationsGrowAndTheirEffectsEnd)
{
    pgmGCoReputationController* reputations = party->getReputationController();
    ASSERT_NE(reputations, nullptr);
    pgmGAcCharacter* hero = character("hero");
    const int32_t before = effects->getContainerCount();
    auto* reputation = make<pliEffectAddReputation>();
    ASSERT_TRUE(reputation->groupName.assign("guild"));
    reputation->value = 2.5f;
    auto* attitude = make<pliEffectAddAttitude>();
    ASSERT_TRUE(attitude->charName.assign("smith"));
    attitude->type = pliLibEAttitudeType(2);
    attitude->value = 3.0f;
    // Applying each twice shows that values add up and do not overwrite: 2.5 + 2.5 makes the
    // reputation of 5.0 checked below.
    for (int i = 0; i < 2; ++i)
    {
        run(reputation, hero, hero);
        run(attitude, hero, hero);
    }
    // The attitude effect launched last has had one step only and needs this one to leave.
    step();
    EXPECT_FLOAT_EQ(reputations->getReputation("guild"), 5.0f);
    // Only attitude type 2 was raised for the smith, so it has to be the dominant one.
    EXPECT_EQ(reputations->getDominantAttitude("smith"), 2);
    EXPECT_EQ(effects->getContainerCount(), before) << "they stop themselves once applied";
}

TEST_F(WorldEffectTest, ACounterIncrementIsTakenBackAtItsStopUnlessPersistent)
{
    pgmGCoQuestController* quests = party->getQuestController();
    ASSERT_NE(quests, nullptr);
    auto* orcs = m_builder.create<pliCommandCondition_Counter>();
    ASSERT_TRUE(orcs->name.assign("orcs"));
    // The wanted count lies above the 3 and the 2 that the first two effects add, so neither of
    // them reaches it.
    orcs->count = 9;
    auto* library = ZendelTest::buildQuestLibrary(
        m_builder, {{"Orcs", {{"Hunt", {{"Kill", {{pliLibEQuestState_SUCCESS, {orcs}}}}}}}}});
    ASSERT_TRUE(load(library, pliQuestLibrary::kFileName));
    // Activated from the quest down to its step, parents first, since the counter is read from the
    // step Kill.
    for (const char* name : {"Orcs", "Hunt", "Kill"})
        ASSERT_TRUE(quests->setQuestState(name, pliLibEQuestState_ACTIVE));
    // Answers -1 when the step or its counter is missing, so that a counter which was never set up
    // cannot pass for one that stands at 0.
    auto counter = [&]
    {
        auto* kill = static_cast<pgmQuestStep*>(quests->findQuest("Kill"));
        return kill && kill->getCounters().getCount() > 0 ? kill->getCounters()[0] : -1;
    };
    ASSERT_EQ(counter(), 0);

    pgmGAcCharacter* hero = character("hero");
    auto* lent = make<pliEffectIncrementCounter>();
    ASSERT_TRUE(lent->id_counter.assign("orcs"));
    lent->value = 3;
    lent->persistent = false;
    // Nothing stops this effect by itself, so the 3 stays lent until end() is called: 0 + 3 = 3,
    // and 3 - 3 = 0 after the stop.
    pgmEffectContainer* held = launch(lent, hero, hero);
    step();
    EXPECT_EQ(counter(), 3);
    CommonCore::zdString debug;
    effectOf(held)->getDebugText(debug);
    EXPECT_STREQ(debug.c_str(), "COUNTER : \"orcs\" +3 (persistent 0)");
    end(held);
    EXPECT_EQ(counter(), 0) << "taken back";

    auto* kept = make<pliEffectIncrementCounter>();
    ASSERT_TRUE(kept->id_counter.assign("orcs"));
    kept->value = 2;
    kept->persistent = true;
    pgmEffectContainer* stays = launch(kept, hero, hero);
    step();
    end(stays);
    // Starts from the 0 left by the first effect. The 2 is also where the next part begins.
    EXPECT_EQ(counter(), 2) << "a persistent increment stays";

    // The lowest value a library can give is taken back as well.
    auto* lowest = make<pliEffectIncrementCounter>();
    ASSERT_TRUE(lowest->id_counter.assign("orcs"));
    // Adding this to 2 would go far below zero, and the counter is held at 0. Taking it back means
    // adding 2147483648, one more than an int32_t can hold, so the sum has to be limited to
    // INT32_MAX and must not wrap.
    lowest->value = INT32_MIN;
    lowest->persistent = false;
    pgmEffectContainer* emptied = launch(lowest, hero, hero);
    step();
    EXPECT_EQ(counter(), 0);
    end(emptied);
    EXPECT_EQ(counter(), INT32_MAX) << "its opposite, held to what the counter holds";
}

TEST_F(WorldEffectTest, AStateIconShowsWhileAnyEffectHoldsIt)
{
    pgmGAcCharacter* hero = character("hero");
    auto* bleeding = make<pliEffectDisplayStateIcon>();
    bleeding->icon = pliLibEStateIcons_BLEEDING;
    auto* stun = make<pliEffectDisplayStateIcon>();
    stun->icon = pliLibEStateIcons_STUN;
    // The same definition is launched twice on purpose: two effects now hold one icon, and the
    // character must still report it once.
    pgmEffectContainer* first = launch(bleeding, hero, hero);
    pgmEffectContainer* second = launch(bleeding, hero, hero);
    pgmEffectContainer* stunned = launch(stun, hero, hero);
    step();
    EXPECT_EQ(icons(hero), (std::vector<int32_t>{pliLibEStateIcons_BLEEDING, pliLibEStateIcons_STUN}));
    // The second effect still holds the bleeding icon, so the list is unchanged. A plain on/off
    // flag, cleared by the first stop, would fail here.
    end(first);
    EXPECT_EQ(icons(hero), (std::vector<int32_t>{pliLibEStateIcons_BLEEDING, pliLibEStateIcons_STUN}));
    end(second);
    end(stunned);
    EXPECT_TRUE(icons(hero).empty());
}

TEST_F(WorldEffectTest, APaymentSpreadsOverItsDurationOrIsWholeAtOnce)
{
    pgmGAcCharacter* hero = character("hero");
    ASSERT_NE(hero->getSkillController(), nullptr);
    // 60 frames are 2 s, so the rate is 1 / 2 = 0.5 of the cost per second.
    auto* spread = make<pliEffectPay>(60.0f);
    auto* pay = static_cast<pgmEffectPay*>(effectOf(launch(spread, hero, hero)));
    ASSERT_NE(pay, nullptr);
    // A step of no length starts the effect and sets its rate without paying anything yet, which
    // keeps the sums below exact.
    step(0.0f);
    EXPECT_FLOAT_EQ(pay->getRate(), 0.5f) << "a 2 s payment pays half a cost per second";
    // 30 steps make one second, and one second at a rate of 0.5 pays half the cost.
    for (int i = 0; i < 30; ++i)
        step();
    EXPECT_NEAR(pay->getPaid(), 0.5f, 1e-4f);
    // 59 of the 60 frames have now passed, so about 0.983 is paid and the effect must not have
    // rounded up to the whole.
    for (int i = 0; i < 29; ++i)
        step();
    EXPECT_LT(pay->getPaid(), 1.0f);
    // At the full rate 0.1 s would pay 0.05, but only about 0.017 is left. The payment has to be
    // cut to that, or the total would exceed one cost.
    step(0.1f);
    EXPECT_FLOAT_EQ(pay->getPaid(), 1.0f) << "the last step pays only what is left";
    // Another step without length: the finished payment leaves on the next update, whatever time
    // that update covers.
    step(0.0f);
    EXPECT_FALSE(runsOn(hero, pay));

    auto* once = make<pliEffectPay>(0.0f);
    auto* whole = static_cast<pgmEffectPay*>(effectOf(launch(once, hero, hero)));
    ASSERT_NE(whole, nullptr);
    // With a duration of 0 there is no time to spread the cost over, so even an update of no
    // length pays all of it.
    step(0.0f);
    EXPECT_FLOAT_EQ(whole->getPaid(), 1.0f);
}

TEST_F(WorldEffectTest, TheInputModeSwitchesTheCharactersControlAndStays)
{
    pgmGAcCharacter* hero = character("hero");
    const int32_t before = effects->getContainerCount();
    // One definition serves all cases. Its value is changed before each launch.
    auto* mode = make<pliEffectSetInputMode>();
    struct Case
    {
        pliLibEInputMode value;
        int32_t suspension;
        const char* debug;
    };
    // NO_INPUT comes first so that NORMAL has something to lift. The value 7 is outside the named
    // modes: it reaches the character as it is, and only the debug text falls back to UNKNOWN.
    for (const Case& c : {Case{pliLibEInputMode_NO_INPUT, 1, "SetInputMode: NO_INPUT"},
                          Case{pliLibEInputMode_NORMAL, 0, "SetInputMode: NORMAL"},
                          Case{pliLibEInputMode(7), 7, "SetInputMode: UNKNOWN"}})
    {
        mode->value = c.value;
        pgmEffect* effect = run(mode, hero, hero);
        ASSERT_NE(effect, nullptr);
        EXPECT_EQ(hero->getControlSuspension(), c.suspension) << c.debug;
        CommonCore::zdString debug;
        effect->getDebugText(debug);
        EXPECT_STREQ(debug.c_str(), c.debug);
        // Lets the effect leave before the next case, so that the count at the end matches the one
        // taken at the start.
        step();
    }
    EXPECT_EQ(effects->getContainerCount(), before);
}

TEST_F(WorldEffectTest, ACreatedActorLandsOnTheGroundBelowItsPlaceOrStaysAtTheTemplates)
{
    // The ground covers 100 units to each side of the origin and its top is at z 0. The second
    // case stands outside it.
    ASSERT_TRUE(host.physics().addBox({level, {-100, -100, -10}, {100, 100, 0}, 1, 0}));
    pgmGAcCharacter* hero = character("hero");
    // A rotation the template does not have, so the copy's rotation tells which of the two it was
    // taken from.
    hero->setRotation({0.0f, 0.0f, 1.0f});
    gcoGameActor* barrel = spawn(*level, "barrel", "GameActorInstanciable");
    ASSERT_NE(barrel, nullptr);
    // The template lies off the ground box and at a height of its own, which makes its place easy
    // to tell from a place found on the ground.
    barrel->setPosition({500.0f, 500.0f, 40.0f});
    auto* create = make<pliEffectCreateGameActor>();
    ASSERT_TRUE(create->actorTag.assign("barrel"));
    create->placementNode.get()->attachActor = pliLibENodeOwner_OWNER;
    // A node the hero lacks: the placement is the hero's x and y (centered).
    ASSERT_TRUE(create->placementNode.get()->attachNode.assign("none"));
    create->placementNode.get()->centered = true;

    struct Case
    {
        CommonCore::zdVec3 at;
        CommonCore::zdVec3 expected;
        CommonCore::zdVec3 rotation;
    };
    // At (10, 20, 30) the hero is above the box, so the copy drops to z 0 below him and takes his
    // rotation. At x 1000 there is no ground below him, so the copy keeps the template's position
    // and rotation.
    for (const Case& c : {Case{{10.0f, 20.0f, 30.0f}, {10.0f, 20.0f, 0.0f}, {0.0f, 0.0f, 1.0f}},
                          Case{{1000.0f, 0.0f, 0.0f}, {500.0f, 500.0f, 40.0f}, {0.0f, 0.0f, 0.0f}}})
    {
        // Moved before the launch, because the placement is worked out from where the hero stands
        // when the effect runs.
        hero->setPosition(c.at);
        auto* made = static_cast<pgmEffectCreateGameActor*>(effectOf(launch(create, hero, hero)));
        ASSERT_NE(made, nullptr);
        step();
        gcoGameActor* copy = made->getCreated();
        ASSERT_NE(copy, nullptr);
        // The effect must make a new actor, not hand back or move the template.
        ASSERT_NE(copy, barrel);
        EXPECT_NEAR(copy->getPosition().x, c.expected.x, 1e-3f);
        EXPECT_NEAR(copy->getPosition().y, c.expected.y, 1e-3f);
        EXPECT_NEAR(copy->getPosition().z, c.expected.z, 1e-3f);
        EXPECT_NEAR(copy->getRotation().z, c.rotation.z, 1e-3f);
        // The copy is tied to the effect's owner by name.
        EXPECT_STREQ(copy->getAssociatedObject().c_str(), "hero");
        EXPECT_TRUE(copy->isEnabled());
    }

    auto* missing = make<pliEffectCreateGameActor>();
    ASSERT_TRUE(missing->actorTag.assign("nobody"));
    // An unknown tag does not refuse the launch: the effect exists and runs, and simply has no
    // created actor to show.
    auto* none = static_cast<pgmEffectCreateGameActor*>(effectOf(launch(missing, hero, hero)));
    step();
    EXPECT_EQ(none->getCreated(), nullptr);
}

TEST_F(WorldEffectTest, ADestroyedActorGoesAtTheManagersNextUpdate)
{
    pgmGAcCharacter* hero = character("hero");
    pgmGAcCharacter* orc = character("orc");
    const int32_t before = effects->getContainerCount();
    // Copied out first, because the orc pointer must not be used once the actor is despawned. The
    // handle can still be looked up and then finds nothing.
    const Zendel::zdiHandle handle = orc->getHandle();
    launch(make<pliEffectDestroyGameActor>(), hero, orc);
    // The launch alone removes nothing; the actor has to stay until the manager's update.
    EXPECT_NE(scene().objectByHandle(handle), nullptr);
    step();
    // The despawn is queued while effects run and carried out in the same step, so the queue is
    // empty again when step() returns.
    EXPECT_EQ(effects->getQueuedDespawnCount(), 0);
    EXPECT_EQ(scene().objectByHandle(handle), nullptr) << "despawned at the end of the update";
    // Less than before, not equal: the orc's own containers were part of the first count, besides
    // the one launched here.
    EXPECT_LT(effects->getContainerCount(), before) << "the orc's own containers went with it";
}
TEST_F(WorldEffectTest, ACameraShakeRunsOnTheCameraForTheEffectsDuration)
{
    pgmGAcCharacter* hero = character("hero");
    pgmGAcCamera* camera = party->getCamera();
    ASSERT_NE(camera, nullptr);
    const int32_t before = effects->getContainerCount();
    // {duration frames, shake seconds}: a negative duration shakes for 0.
    for (auto [frames, expected] : {std::pair{45.0f, 1.5f}, {-1.0f, 0.0f}})
    {
        // At 30 frames per second 45 frames give 45 / 30 = 1.5 s. The -1 must not reach the camera
        // as a negative time.
        auto* shake = make<pliEffectCameraShake>(frames);
        pgmEffect* effect = run(shake, hero, hero);
        ASSERT_NE(effect, nullptr);
        EXPECT_FLOAT_EQ(camera->getShakeDuration(), expected) << frames;
        // Gives the effect of this round the further update it needs to leave, so that the final
        // count is not one too high.
        step();
    }
    EXPECT_EQ(effects->getContainerCount(), before) << "the camera shakes on its own";
}

TEST_F(WorldEffectTest, ANamedChildNodeIsShownOrHiddenAndStaysSo)
{
    pgmGAcCharacter* hero = character("hero");
    ZendelHost::EngineObject* object = scene().objectByHandle(hero->getHandle());
    ASSERT_NE(object, nullptr);
    // The bone is added to the host's object before the launch, so the effect has a child of that
    // name to find.
    const Zendel::zdiSceneNode helmet = scene().addBone(*object, "helmet", {0.0f, 0.0f, 180.0f});
    auto* hide = make<pliEffectSetNodeVisible>();
    hide->visible = false;
    ASSERT_TRUE(hide->childName.assign("helmet"));
    pgmEffect* effect = run(hide, hero, hero);
    ASSERT_NE(effect, nullptr);
    EXPECT_FALSE(scene().node(helmet)->visible);
    CommonCore::zdString debug;
    effect->getDebugText(debug);
    EXPECT_STREQ(debug.c_str(), "pgmEffectSetNodeVisible helmet:false");
    // The effect has stopped after this step, so a node that was only hidden while it ran would be
    // visible again.
    step();
    EXPECT_FALSE(scene().node(helmet)->visible) << "not undone at the stop";
    // The definition is reused with the opposite value. Showing the node takes a second effect,
    // since the first does not undo itself.
    hide->visible = true;
    run(hide, hero, hero);
    EXPECT_TRUE(scene().node(helmet)->visible);
}
TEST_F(WorldEffectTest, TheScreenFilterOfHighestPriorityShowsWithItsMix)
{
    // The mixer manager is not part of the fixture. It has to exist before the filters start, and
    // this test destroys it again at its end.
    pmaMixerSnapshotManager::setInstance(pmaMixerSnapshotManager::create());
    pmaMixerSnapshotManager* mixer = pmaMixerSnapshotManager::getInstance();
    ASSERT_NE(mixer, nullptr);
    pgmGAcCharacter* hero = character("hero", "PlayPlayer");
    // Adding the player character also makes it the controlled one, as the next check confirms.
    // The filters are launched on this character.
    ASSERT_TRUE(party->addPlayerCharacter(hero));
    ASSERT_EQ(party->getControlledCharacter(), hero);
    // The controller gathers its filter prototypes here, before any filter is asked for.
    effects->getEnvironmentController().rebuild();
    EXPECT_EQ(effects->getEnvironmentController().getPrototypeCount(), 2);
    // Launches a filter and answers its container. The filter holds until the test ends that
    // container, which is how the order of the stops is controlled.
    auto filter = [&](pliLibEScreenFilterType type, int32_t priority)
    {
        auto* definition = make<pliEffectScreenFilter>();
        definition->filterType = type;
        definition->priority = priority;
        return launch(definition, hero, hero);
    };
    // Both filters are launched before the step, so they compete in one update and the priority of
    // 5 has to win over 1.
    pgmEffectContainer* berserk = filter(pliLibEScreenFilterType_BERSERK, 5);
    pgmEffectContainer* furtive = filter(pliLibEScreenFilterType_FURTIVE, 1);
    step();
    // {shown filter, furtive mix, berserk mix} after each change.
    auto shows = [&](const char* name, bool furtiveMix, bool berserkMix)
    {
        EXPECT_EQ(host.render().screenFilter(), name);
        // The expected number is taken from the name's first letter: b gives 2, f gives 1, and an
        // empty name, whose first character is the terminator, gives 0.
        EXPECT_EQ(effects->getScreenFilter(), name[0] == 'b' ? 2 : name[0] == 'f' ? 1 : 0);
        EXPECT_EQ(mixer->getHighestActiveIndex() == pmaMixerSnapshotManager::kFurtive, furtiveMix) << name;
        EXPECT_EQ(mixer->getHighestActiveIndex() == pmaMixerSnapshotManager::kBerserk, berserkMix) << name;
    };
    shows("berserk", false, true);
    CommonCore::zdString debug;
    effectOf(berserk)->getDebugText(debug);
    EXPECT_STREQ(debug.c_str(), "screenFilter : BERSERK");
    end(berserk);
    // No step lies between the stop and this check, so ending the stronger filter has to bring the
    // weaker one forward at once, in the picture and in the mix.
    shows("furtive", true, false);
    end(furtive);
    shows("", false, false);
    pmaMixerSnapshotManager::destroyInstance();
}
TEST_F(WorldEffectTest, OnlyTheFirstTwoCompanionsWithAMarkerAreTeleported)
{
    ASSERT_TRUE(host.physics().addBox({level, {-1000, -1000, -10}, {1000, 1000, 0}, 1, 0}));
    pgmGAcCharacter* hero = character("hero");
    std::vector<pgmGAcCharacter*> companions;
    // All three start at the same far place, so a companion that moved can be told by x and y
    // alone. The order of adding is their order in the party.
    for (const char* name : {"first", "second", "third"})
    {
        companions.push_back(character(name));
        companions.back()->setPosition({-500.0f, -500.0f, 0.0f});
        ASSERT_TRUE(party->addCompanion(companions.back()));
    }
    // A window whose way names the first companion's marker only.
    gcoGameActor* window = spawn(*level, "window", "GameActorInstanciable");
    ASSERT_NE(window, nullptr);
    window->setPosition({200.0f, 0.0f, 50.0f});
    // With a marker for companion 0 only, the second companion has none to go to, and the third is
    // beyond the two that can be teleported at all.
    auto* marker = m_builder.createArray<pliInteractionMarker>(1);
    marker->type = pliLibEInteractionMarkerType_CROSS_END_COMPANION0;
    ASSERT_TRUE(marker->node.assign("ROOT"));
    // The offset is relative to the window, which stands at x 200 and y 0, so the first companion
    // is expected at (300, 20).
    marker->translation = {100.0f, 20.0f, 0.0f, 0};
    auto* wayDefinition = m_builder.create<pliCrossObjectWay>();
    wayDefinition->markers.set(marker, 1);
    // The test creates this object itself and therefore has to destroy it, which it does in its
    // last line.
    auto* way = CommonCore::create<pgmCrossObjectWay>("PlayGame\\pgmEffectWorldTest.cpp", __LINE__);
    ASSERT_NE(way, nullptr);
    way->setDefinition(wayDefinition, 1, window);

    auto* teleport = make<pliEffectTeleportCompanions>();
    teleport->onTarget = true;
    // The context is built by hand and not through launch(), because the effect finds the window's
    // way among the object parameters of the context's header.
    pgmEffectContext context(hero);
    context.getTarget().actor = hero;
    ASSERT_TRUE(context.getHeader().addObjectParam(way));
    // Launched for the target, which matches the onTarget flag of the definition and the actor set
    // in the context.
    effects->launchEffect(teleport, context, pgmEffectContainer::kTargetTarget, true);
    step();
    const CommonCore::zdVec3 first = companions[0]->getPosition();
    // Only x and y are compared with the marker's place: 200 + 100 and 0 + 20.
    EXPECT_NEAR(first.x, 300.0f, 1e-2f);
    EXPECT_NEAR(first.y, 20.0f, 1e-2f);
    for (size_t i : {1u, 2u})
    {
        EXPECT_FLOAT_EQ(companions[i]->getPosition().x, -500.0f) << i;
        EXPECT_FLOAT_EQ(companions[i]->getPosition().y, -500.0f) << i;
    }
    // Called after the last step, when no effect reads the way any more.
    way->destroy(gcoGameObject::kDestroyFree);
}
TEST_F(WorldEffectTest, AShaderParameterBlendsOverTheLastSecondsOfItsLife)
{
    pgmGAcCharacter* hero = character("hero");
    // The graphic controller keeps the values for the character's model.
    pgmGCoGraphicController* graphics = hero->getGraphicController();
    ASSERT_NE(graphics, nullptr);
    // The effect lives 60 frames, or 2 s, and blends for the last second of them, so the value
    // starts to move at 1 s.
    auto* glow = make<pliEffectShaderParam>(60.0f);
    ASSERT_TRUE(glow->paramName.assign("glow"));
    glow->startValue = 0.0f;
    glow->endValue = 1.0f;
    glow->blendDuration = 1.0f;
    glow->persistent = false;
    auto* effect = static_cast<pgmEffectShaderParam*>(effectOf(launch(glow, hero, hero)));
    ASSERT_NE(effect, nullptr);
    EXPECT_TRUE(scene().preparedShaderNodes().empty()) << "the controller drives the model";
    // {seconds stepped so far, value}: 0 through the first second, the
    // smoothstep's middle at 1.5 s, the end value at 2 s.
    struct Case
    {
        int frames;
        float value;
    };
    int stepped = 0;
    // At 15 and 30 frames the blend has not begun. At 45 it is half done, and the smoothstep of
    // 0.5 is 0.5. At 59 it stands at 29/30, whose smoothstep is about 0.997 and within the
    // tolerance of 1.
    for (const Case& c : {Case{15, 0.0f}, Case{30, 0.0f}, Case{45, 0.5f}, Case{59, 1.0f}})
    {
        // The counter runs on across the cases, so each one steps only the difference: 15 steps
        // every time, then 14.
        for (; stepped < c.frames; ++stepped)
            step();
        EXPECT_NEAR(effect->getValue(), c.value, 0.02f) << c.frames;
        // The effect's own value and the one stored by the controller have to agree, which shows
        // that it is passed on at each update.
        EXPECT_NEAR(graphics->getShaderParams().getFloat("glow"), c.value, 0.02f) << c.frames;
    }
    // These steps carry the time past frame 60. The effect may be gone afterwards, so only the
    // controller is read.
    for (int i = 0; i < 5; ++i)
        step();
    EXPECT_FLOAT_EQ(graphics->getShaderParams().getFloat("glow"), 0.0f) << "not persistent: back to the start value";

    // The definition is otherwise the one that just worked, so the negative time alone causes the
    // refusal. effectOf() answers null whether the launch gave no container or an empty one.
    glow->blendDuration = -1.0f;
    EXPECT_EQ(effectOf(launch(glow, hero, hero)), nullptr) << "a negative blend time is refused";
}
TEST_F(WorldEffectTest, AShaderPassIsSwitchedThroughTheGraphicControllerAndStays)
{
    pgmGAcCharacter* hero = character("hero");
    // The pass is switched through this controller, so the character needs one before the effect
    // runs.
    ASSERT_NE(hero->getGraphicController(), nullptr);
    auto* pass = make<pliEffectShaderInstanceModifyPassMask>();
    ASSERT_TRUE(pass->mask.assign("outline"));
    // Switching on comes first, so that the second round has a pass to switch off.
    for (bool enable : {true, false})
    {
        pass->enable = enable;
        pgmEffect* effect = run(pass, hero, hero);
        ASSERT_NE(effect, nullptr);
        // The host is asked by the character's handle and has to know the pass by the mask name,
        // with 1 for on and 0 for off.
        EXPECT_EQ(scene().shaderPass(hero->getHandle(), "outline"), enable ? 1 : 0);
        CommonCore::zdString debug;
        effect->getDebugText(debug);
        EXPECT_EQ(std::string(debug.c_str()),
                  std::string("pgmEffectShaderInstanceModifyPassMask outline:") + (enable ? "1" : "0"));
        // Lets this round's effect leave before the definition is used again with the other value.
        step();
    }
}
} // namespace
