// Damage without a roll, areas of effect and ticking effects: traps
// crediting their placer and marking the death, the targets an area gathers
// by its zone, limit and order, the area's container obeying the launching
// container's life controller, and the launches a tick makes per frame.
#include "PlayGame/EffectKindFixture.h"
#include "support/FightOffer.h"

#include "Play/PlayGame/Effects/pgmEffectDelegateLifeController.h"
#include "Play/PlayGame/Effects/pgmEffectLifeController.h"
#include "Play/PlayGame/EffectKinds/pgmEffectTick.h"
#include "Play/PlayGame/Effects/pgmGCoEffectController.h"
#include "Play/PlayLibrary/Characters/pliECharacterStateType.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectAOE.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectDirectDamage.h"
#include "Play/PlayLibrary/Effects/pliEffectSet.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectTick.h"
#include "Play/PlayLibrary/CharacterStateEffects/pliSkillEffectAddLife.h"

#include <vector>

using namespace ZendelGame;

namespace
{
class AreaEffectTest : public ZendelTest::EffectKindTest
{
protected:
    // A child that takes one life point from the target and the area
    // targets it reaches (not from the launcher).
    pliEffect* scratch()
    {
        auto* hurt = make<pliSkillEffectAddLife>();
        hurt->value = -1.0f;
        hurt->onTarget = hurt->onArea = true;
        return hurt;
    }
    template <typename Set> void setChildren(Set* set, std::vector<pliEffect*> children)
    {
        auto* slots = m_builder.createSlots<CommonCore::zdLibPtr<pliEffect>>(uint32_t(children.size()));
        for (size_t i = 0; i < children.size(); ++i)
            slots[i] = children[i];
        set->effects.set(slots, uint32_t(children.size()));
    }
    pliEffectAOE* area(int32_t zone, float radius, int32_t maxTargets, int32_t method)
    {
        auto* definition = make<pliEffectAOE>();
        definition->zone = pliLibEZone(zone);
        definition->aoeRadius = radius;
        definition->maxTargets = maxTargets;
        definition->method = pliESortBy(method);
        setChildren(definition, {scratch()});
        return definition;
    }
    // Launched on the owner only, with a launch target.
    pgmEffectContainer* launchOnOwner(pliEffect* definition, gcoGameActor* owner, gcoGameActor* target)
    {
        definition->onSelf = true;
        pgmEffectContext context(owner);
        context.getTarget().actor = target;
        return effects->launchEffect(definition, context, pgmEffectContainer::kTargetOwner, true);
    }
    pgmGAcCharacter* at(const char* name, float x, float y = 0.0f)
    {
        pgmGAcCharacter* actor = character(name);
        actor->setPosition({x, y, 0.0f});
        return actor;
    }
    // The names of the characters that lost life, in the order given.
    static std::string hurt(std::initializer_list<pgmGAcCharacter*> actors)
    {
        std::string names;
        for (pgmGAcCharacter* actor : actors)
            if (state(actor).getLife() < 100.0f)
            {
                const std::string label = actor->getLabel().c_str();
                names += label.substr(0, label.find('(')) + " ";
            }
        return names;
    }
};

TEST_F(AreaEffectTest, DirectDamageUsesTheLaunchersAttributeAndATrapCreditsItsPlacer)
{
    pgmGAcCharacter* hero = character("hero");
    pgmGAcCharacter* orc = character("orc");
    auto* damage = make<pliEffectDirectDamage>();
    damage->damageAttribute = pliLibECharacterAttribute_STRENGTH;
    damage->damagePhyMult = 2.0f;
    launch(damage, hero, orc);
    step();
    EXPECT_FLOAT_EQ(state(orc).getLife(), 80.0f);
    EXPECT_NE(fights->getFightingCharacter(hero), nullptr);

    // A trap that kills: its placer is the attacker; the death is violent,
    // and from behind unless the placer stands behind the victim.
    const struct
    {
        float placerX;
        int32_t fromBehind;
    } cases[] = {{100.0f, 1}, {-100.0f, 0}};
    for (const auto& c : cases)
    {
        const std::string placerName = "placer" + std::to_string(int(c.placerX));
        pgmGAcCharacter* victim = at(("victim" + std::to_string(int(c.placerX))).c_str(), 0.0f);
        pgmGAcCharacter* placer = at(placerName.c_str(), c.placerX);
        state(victim).setLife(15.0f);
        pgmGAcCharacter* spikes = character("spikes" + std::to_string(int(c.placerX)));
        ASSERT_TRUE(spikes->setAssociatedObject(placerName.c_str()));
        auto* trap = make<pliEffectDirectDamage>();
        trap->damageAttribute = pliLibECharacterAttribute_STRENGTH;
        trap->damagePhyMult = 2.0f;
        trap->isATrap = true;
        launch(trap, spikes, victim);
        step();
        EXPECT_TRUE(state(victim).isDead());
        EXPECT_NE(fights->getFightingCharacter(placer), nullptr);
        EXPECT_EQ(fights->getFightingCharacter(spikes), nullptr);
        EXPECT_EQ(state(victim).getStateValue(pliECharacterStateType_IS_DEATH_BEHIND), c.fromBehind) << c.placerX;
        EXPECT_EQ(state(victim).getStateValue(pliECharacterStateType_IS_DEATH_VIOLENT), 1);
    }
}

TEST_F(AreaEffectTest, AnAreaTakesItsTargetsByLimitAndOrderAndNeverItsLauncher)
{
    const struct
    {
        int32_t maxTargets;
        int32_t method;
        bool targetNear;
        const char* hurt;
    } cases[] = {
        {0, 0, false, "near mid far target "}, // no limit: every one gathered
        {2, 1, false, "near mid "},            // the two closest
        {2, 2, false, "far target "},          // the two farthest
        {2, 1, true, "near target "},          // the launch target takes a place
        {1, 1, true, "target "},               // ... and is reached as the target
    };
    int run = 0;
    for (const auto& c : cases)
    {
        const std::string n = std::to_string(run++);
        pgmGAcCharacter* owner = at(("owner" + n).c_str(), 1000.0f * run);
        pgmGAcCharacter* near = at("near", 1000.0f * run + 100.0f);
        pgmGAcCharacter* mid = at("mid", 1000.0f * run + 200.0f);
        pgmGAcCharacter* far = at("far", 1000.0f * run + 300.0f);
        pgmGAcCharacter* target = at("target", 1000.0f * run + (c.targetNear ? 50.0f : 400.0f));
        launchOnOwner(area(pliLibEZone_AREA_LEVEL, 500.0f, c.maxTargets, c.method), owner, target);
        step();
        step();
        EXPECT_EQ(hurt({near, mid, far, target, owner}), c.hurt) << n;
        for (pgmGAcCharacter* actor : {owner, near, mid, far, target})
            actor->setEnabled(false);
    }
}

TEST_F(AreaEffectTest, AnAreaAmongTheFightersKeepsToItsSideAndRange)
{
    pgmGAcCharacter* hero = at("hero", 0.0f);
    pgmGAcCharacter* orc = at("orc", 100.0f);
    pgmGAcCharacter* friendly = at("friendly", 100.0f, 50.0f);
    pgmGAcCharacter* distant = at("distant", 900.0f);
    ZendelTest::offerFight(hero, 0);
    ZendelTest::offerFight(friendly, 0);
    ZendelTest::offerFight(orc, 1);
    ZendelTest::offerFight(distant, 1);
    const struct
    {
        int32_t team;
        const char* hurt;
    } cases[] = {{pliEConditionTeam_ENEMY, "orc "}, {pliEConditionTeam_ALLY, "friendly "}};
    for (const auto& c : cases)
    {
        for (pgmGAcCharacter* actor : {hero, orc, friendly, distant})
            state(actor).setLife(100.0f);
        auto* definition = area(pliLibEZone_AREA, 300.0f, 0, 0);
        definition->team = pliEConditionTeam(c.team);
        launchOnOwner(definition, hero, nullptr);
        step();
        step();
        EXPECT_EQ(hurt({hero, orc, friendly, distant}), c.hurt) << c.team;
    }
}

TEST_F(AreaEffectTest, NamesThatFindNothingGiveNoTarget)
{
    pgmGAcCharacter* owner = at("owner", 0.0f);
    pgmGAcCharacter* near = at("near", 10.0f);
    auto* named = area(pliLibEZone_ASSOCIATED_OBJECT, 500.0f, 0, 0);
    auto* trigger = area(pliLibEZone_TRIGGER, 500.0f, 0, 0);
    ASSERT_TRUE(trigger->triggerName.assign("near")); // a character, not a trigger
    ASSERT_TRUE(owner->setAssociatedObject("nobody"));
    for (pliEffectAOE* definition : {named, trigger})
        launchOnOwner(definition, owner, nullptr);
    step();
    step();
    EXPECT_EQ(hurt({owner, near}), "");

    // The associated object found is the one target.
    ASSERT_TRUE(owner->setAssociatedObject("near"));
    launchOnOwner(area(pliLibEZone_ASSOCIATED_OBJECT, 500.0f, 0, 0), owner, nullptr);
    step();
    step();
    EXPECT_EQ(hurt({owner, near}), "near ");
}

TEST_F(AreaEffectTest, TheAreasContainerObeysTheLaunchingContainersLifeController)
{
    pgmGAcCharacter* owner = at("owner", 0.0f);
    pgmGAcCharacter* near = at("near", 10.0f);
    // The area launches an endless set on what it reaches.
    auto* lasting = make<pliEffectSet>();
    lasting->onArea = true;
    lasting->autoStop = false;
    auto* definition = area(pliLibEZone_AREA_LEVEL, 500.0f, 0, 0);
    setChildren(definition, {lasting});
    pgmEffectContext context(owner);
    pgmEffectContainer* parent = effects->createContainer(context);
    auto* controller = static_cast<pgmEffectLifeController*>(pgmEffectLifeController::create());
    ASSERT_TRUE(parent->addLifeController(controller, nullptr, nullptr));
    parent->setTargetMask(pgmEffectContainer::kTargetOwner);
    definition->onSelf = true;
    effects->launchIntoContainer(definition, parent, true);
    step();
    ASSERT_EQ(controller->getUserCount(), 1);
    EXPECT_STREQ(controller->getUserName(0), "delegated");
    pgmGCoEffectController* nearEffects = pgmGetEffectController(near);
    ASSERT_EQ(nearEffects->getEffectCount(), 1);
    step();
    EXPECT_EQ(nearEffects->getEffect(0)->getState(), pgmEffect::kStarted);

    // Stopping the parent's controller stops the area's effects with it.
    controller->requestStop();
    step();
    step();
    EXPECT_EQ(nearEffects->getEffectCount(), 0);
}

TEST_F(AreaEffectTest, ATickLaunchesOncePerPeriodPassedAndOnceWhenEndedUnstarted)
{
    pgmGAcCharacter* hero = character("hero");
    pgmGAcCharacter* caster = character("caster");
    auto* tick = make<pliEffectTick>();
    tick->time = 0.5f;
    setChildren(tick, {scratch()});
    auto life = [&] { return state(hero).getLife(); };
    launch(tick, caster, hero);
    step(0.0f); // starts: the first launch
    step(0.0f);
    EXPECT_FLOAT_EQ(life(), 99.0f);
    const struct
    {
        float dt;
        float lost;
    } frames[] = {{0.5f, 0.0f}, {0.5f, 0.0f}, {1.1f, 2.0f}, {0.2f, 0.0f}};
    // The first frame brings the time left to exactly 0: nothing, the period
    // starts over; 0.5 then passes one period exactly (nothing either, the
    // count is of what lies beyond); 1.1 lies 0.6 beyond: twice.
    float expected = 99.0f;
    for (const auto& f : frames)
    {
        step(f.dt);
        step(0.0f);
        expected -= f.lost;
        EXPECT_FLOAT_EQ(life(), expected) << f.dt;
    }

    // Ended before it ever started: it still launches once.
    pgmGAcCharacter* other = character("other");
    auto* late = make<pliEffectTick>();
    late->time = 0.5f;
    late->startFrame = 30.0f;
    setChildren(late, {scratch()});
    pgmEffectContainer* container = launch(late, caster, other);
    ASSERT_EQ(container->getEntryCount(), 1);
    container->getEntry(0).effect->requestStop(pgmEffect::kStopContainerEndNow);
    step(0.0f);
    step(0.0f);
    EXPECT_FLOAT_EQ(state(other).getLife(), 99.0f);

    // Without a positive period there is no count of periods: once a frame.
    pgmGAcCharacter* third = character("third");
    auto* endless = make<pliEffectTick>();
    endless->time = 0.0f;
    setChildren(endless, {scratch()});
    launch(endless, caster, third);
    step(0.0f);
    step(0.1f);
    step(0.1f);
    step(0.0f);
    EXPECT_FLOAT_EQ(state(third).getLife(), 97.0f);
}

TEST_F(AreaEffectTest, AnEmptySlotAmongATicksChildrenLaunchesNothing)
{
    // A library file may hold a null entry in the list: the others launch.
    pgmGAcCharacter* hero = character("hero");
    pgmGAcCharacter* caster = character("caster");
    auto* tick = make<pliEffectTick>();
    tick->time = 0.5f;
    setChildren(tick, {scratch(), nullptr, scratch()});
    launch(tick, caster, hero);
    step(0.0f);
    step(0.0f);
    EXPECT_FLOAT_EQ(state(hero).getLife(), 98.0f);
}

TEST_F(AreaEffectTest, ARelaunchKeepsOrSwapsTheLauncherAndTheTarget)
{
    pgmGAcCharacter* hero = character("hero");
    pgmGAcCharacter* orc = character("orc");
    auto* self = make<pliSkillEffectAddLife>();
    self->value = -1.0f;
    self->onSelf = true;
    pgmEffectContext context(hero);
    context.getTarget().actor = orc;
    context.getAreaTargets().pushBack(pgmEffectSource(orc));
    // Direction 0: the launcher is hurt; 1: the old target launches and is
    // hurt; 2: as it is, area targets kept (the launcher only: onSelf).
    const struct
    {
        int32_t direction;
        float heroLife;
        float orcLife;
    } cases[] = {{0, 99.0f, 100.0f}, {1, 99.0f, 99.0f}, {2, 98.0f, 99.0f}};
    for (const auto& c : cases)
    {
        pgmEffectContainer* container = effects->launchEffectFromContext(self, context, c.direction);
        ASSERT_NE(container, nullptr);
        EXPECT_EQ(container->getContext().getAreaTargets().getCount(), c.direction == 2 ? 1 : 0);
        step();
        EXPECT_FLOAT_EQ(state(hero).getLife(), c.heroLife) << c.direction;
        EXPECT_FLOAT_EQ(state(orc).getLife(), c.orcLife) << c.direction;
    }
}
} // namespace
