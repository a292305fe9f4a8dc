// Projectiles thrown by an effect: the ballistic flight with its blend out
// of the launch node, the impact effects launched on the character hit on
// the way or, after a miss, on the aimed actor with the miss code, and the
// projectile actor gone once the effect ends.
#include "PlayGame/EffectKindFixture.h"
#include "support/FightOffer.h"

#include "Interfaces/zdiEngineObject.h"
#include "Play/PlayGame/Effects/pgmEffectContext.h"
#include "Play/PlayGame/EffectKinds/pgmEffectProjectile.h"
#include "Play/PlayGame/World/pgmGAcProjectile.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectProjectile.h"
#include "Play/PlayLibrary/Effects/pliEffectSet.h"

#include <cmath>
#include <string>

using namespace ZendelGame;

namespace
{
class ProjectileEffectTest : public ZendelTest::EffectKindTest
{
protected:
    void SetUp() override
    {
        EffectKindTest::SetUp();
        hero = character("hero");
        orc = character("orc");
        goblin = character("goblin");
        // Bodiless characters: their axis is their position, set at the
        // flight's height where the path to the orc passes.
        orc->setPosition({1000.0f, 0.0f, 100.0f});
        goblin->setPosition({500.0f, 0.0f, 130.0f});
        ZendelTest::offerFight(hero, 0);
        ZendelTest::offerFight(orc, 1);
        ZendelTest::offerFight(goblin, 1);
    }

    // A frame of the effects, then the host answers the rays cast in it.
    void fly()
    {
        step();
        host.endFrame();
    }
    // Thrown from 100 above the hero at a point `aimHeight` high over the orc,
    // 1000 units away: a one second flight. Its one child is a plain set.
    pliEffectProjectile* makeProjectile(float aimHeight, int32_t team)
    {
        auto* projectile = make<pliEffectProjectile>();
        projectile->filename.assign("fx/arrow.mdl");
        projectile->speed = 1000.0f;
        projectile->gravity = -300.0f;
        projectile->radius = 10.0f;
        projectile->colateralTeam = pliLibEEffectTeamFlag(team);
        projectile->forceFrontDirection = false;
        projectile->startNode.get()->attachActor = pliLibENodeOwner_FROM;
        projectile->startNode.get()->centered = true;
        projectile->startNode.get()->translation.z = 100.0f;
        projectile->endNode.get()->attachActor = pliLibENodeOwner_TO;
        projectile->endNode.get()->centered = true;
        projectile->endNode.get()->translation.z = aimHeight;
        auto* child = make<pliEffectSet>();
        child->onTarget = true;
        auto* slots = m_builder.createSlots<CommonCore::zdLibPtr<pliEffect>>(1);
        slots[0] = child;
        projectile->effects.set(slots, 1);
        childDefinition = child;
        return projectile;
    }
    pgmEffectProjectile* thrown(pgmEffectContainer* container)
    {
        return container && container->getEntryCount() > 0
                   ? gcoInstanceAs<pgmEffectProjectile>(container->getEntry(0).effect)
                   : nullptr;
    }
    // The container the impact launched, or null.
    const pgmEffectContainer* impactContainer() const
    {
        for (int32_t i = 0; i < effects->getContainerCount(); ++i)
        {
            const pgmEffectContainer* container = effects->getContainer(i);
            for (int32_t j = 0; j < container->getEntryCount(); ++j)
                if (container->getEntry(j).effect->getDefinition() == childDefinition)
                    return container;
        }
        return nullptr;
    }
    // Steps until the impact launched its effects (at most `frames`).
    bool flyUntilImpact(int32_t frames)
    {
        for (int32_t i = 0; i < frames && !impactContainer(); ++i)
            fly();
        return impactContainer() != nullptr;
    }

    pgmGAcCharacter* hero = nullptr;
    pgmGAcCharacter* orc = nullptr;
    pgmGAcCharacter* goblin = nullptr;
    const pliEffect* childDefinition = nullptr;
};

TEST_F(ProjectileEffectTest, FliesTheBallisticPathAfterBlendingOutOfTheLaunchNode)
{
    pgmEffectContainer* container = launch(makeProjectile(100.0f, 0), hero, orc);
    pgmEffectProjectile* effect = thrown(container);
    ASSERT_NE(effect, nullptr);
    ASSERT_NE(effect->getProjectile(), nullptr);
    Zendel::zdiEngineObject* object = effect->getProjectile()->getEngineObject();
    ASSERT_NE(object, nullptr);
    for (int32_t i = 0; i < 30 && effect->getStage() == pgmEffectProjectile::kStageNotLaunched; ++i)
        fly();
    ASSERT_EQ(effect->getStage(), pgmEffectProjectile::kStageCourse);
    const pgmBallisticPath& path = effect->getPath();
    // 1000 units at 1000 per second under -300: up at 150 per second.
    EXPECT_NEAR(path.velocity.x, 1000.0f, 1e-2f);
    EXPECT_NEAR(path.velocity.z, 150.0f, 1e-2f);
    EXPECT_NEAR(path.positionAt(0.5f).z, 137.5f, 1e-2f);

    bool sawBlend = false;
    bool sawPath = false;
    while (effect->getStage() == pgmEffectProjectile::kStageCourse)
    {
        const float t = path.endTime - effect->getEndTimer();
        const CommonCore::zdVec3 at = effect->getProjectile()->getPosition();
        const CommonCore::zdVec3 onPath = path.positionAt(t);
        const float w = std::fmin(1.0f, 10.0f * t / path.endTime);
        const CommonCore::zdVec3 launchAt{0.0f, 0.0f, 100.0f};
        const CommonCore::zdVec3 expected = launchAt + (onPath - launchAt) * w;
        EXPECT_NEAR((at - expected).length(), 0.0f, 1e-2f) << "at t " << t;
        sawBlend |= w > 0.0f && w < 1.0f;
        sawPath |= w == 1.0f;
        fly();
    }
    EXPECT_TRUE(sawBlend);
    EXPECT_TRUE(sawPath);
}

TEST_F(ProjectileEffectTest, ImpactsOnTheCharacterHitOrAfterAMissOnTheAimedActor)
{
    struct Case
    {
        const char* name;
        float aimHeight;
        int32_t team;
        bool miss;
    };
    // High above everyone: a miss; at body height the goblin on the way is
    // hit when collateral targets count, the aimed orc otherwise.
    const Case cases[] = {
        {"over everyone", 600.0f, pliLibEEffectTeamFlag_COLLATERAL | pliLibEEffectTeamFlag_TARGET, true},
        {"goblin on the way", 100.0f, pliLibEEffectTeamFlag_TARGET, false},
        {"orc aimed at", 100.0f, pliLibEEffectTeamFlag_NONE, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        pgmEffectContainer* container = launch(makeProjectile(c.aimHeight, c.team), hero, orc);
        pgmEffectProjectile* effect = thrown(container);
        ASSERT_NE(effect, nullptr);
        ASSERT_NE(effect->getProjectile(), nullptr);
        const std::string projectileName = effect->getProjectile()->getName();
        EXPECT_NE(scene().findObjectByName(level, projectileName.c_str()), nullptr);
        ASSERT_TRUE(flyUntilImpact(120));
        const pgmEffectContainer* impact = impactContainer();
        const gcoGameActor* expected = c.miss || c.team == pliLibEEffectTeamFlag_NONE ? orc : goblin;
        EXPECT_EQ(impact->getContext().getTarget().actor, expected);
        EXPECT_EQ(impact->getContext().getOwner(), hero);
        EXPECT_EQ(impact->getContext().getAttackResult().resultCode == pgmEffectProjectile::kMissCode, c.miss);
        // The projectile ends on its next update and its actor goes.
        step();
        step();
        EXPECT_FALSE(runsOn(orc, effect));
        EXPECT_EQ(scene().findObjectByName(level, projectileName.c_str()), nullptr);
        end(const_cast<pgmEffectContainer*>(impact));
        step();
    }
}

TEST_F(ProjectileEffectTest, AStillProjectileTestsItsHeadLengthBehindIt)
{
    pliEffectProjectile* definition = makeProjectile(100.0f, 0);
    definition->headOffset.x = 30.0f;
    definition->headOffset.y = 40.0f;
    pgmEffectContainer* container = launch(definition, hero, orc);
    pgmEffectProjectile* effect = thrown(container);
    ASSERT_NE(effect, nullptr);
    for (int32_t i = 0; i < 30 && effect->getStage() == pgmEffectProjectile::kStageNotLaunched; ++i)
        fly();
    ASSERT_EQ(effect->getStage(), pgmEffectProjectile::kStageCourse);
    // A paused frame keeps the previous position: the projectile has not moved.
    frame.skipWork = 1;
    step(0.0f);
    frame.skipWork = 0;
    CommonCore::zdVec3 from;
    CommonCore::zdVec3 to;
    effect->computeHitSegment(from, to);
    EXPECT_NEAR((to - from).length(), 50.0f, 1e-3f);
    EXPECT_NEAR((to - effect->getProjectile()->getPosition()).length(), 0.0f, 1e-3f);
}
} // namespace

namespace
{
// The arrow's model plays a half-second flutter of its own.
const char* const kProjectileArrowAnimations = R"({
  "file": "fx/arrow.zas",
  "clips": { "flutter": { "length": 0.5 } }
})";

TEST_F(ProjectileEffectTest, ShowsItsModelPlayingItsOwnAnimationOrItsParticleSystem)
{
    ASSERT_TRUE(host.animation().catalogue().loadText(kProjectileArrowAnimations, "arrow.json"));
    for (bool particle : {false, true})
    {
        SCOPED_TRACE(particle ? "particle system" : "model");
        pliEffectProjectile* definition = makeProjectile(100.0f, 0);
        definition->isParticle = particle;
        pgmEffectContainer* container = launch(definition, hero, orc);
        pgmEffectProjectile* effect = thrown(container);
        ASSERT_NE(effect, nullptr);
        ASSERT_NE(effect->getProjectile(), nullptr);
        Zendel::zdiEngineObject* object = effect->getProjectile()->getEngineObject();
        ASSERT_NE(object, nullptr);
        const auto particles = host.scene().liveEffectObjects(ZendelHost::EffectObject::Kind::Particles);
        const Zendel::zdiSceneNode model = host.scene().getObjectModel(object->getHandle());
        const ZendelHost::SceneModel* shown = host.scene().sceneModel(model);
        const auto animations = host.animation().playing(object->getId());
        if (particle)
        {
            ASSERT_EQ(particles.size(), 1u);
            EXPECT_EQ(particles[0]->owner, object->getHandle());
            EXPECT_EQ(particles[0]->file, "fx/arrow.mdl");
            EXPECT_EQ(shown, nullptr);
            EXPECT_TRUE(animations.empty());
        }
        else
        {
            EXPECT_TRUE(particles.empty());
            ASSERT_NE(shown, nullptr);
            EXPECT_EQ(shown->parts, std::vector<std::string>{"fx/arrow.mdl"});
            bool autoAnimation = false;
            EXPECT_TRUE(host.parameters().getBool(model, "UseAutoAnimation", &autoAnimation));
            EXPECT_TRUE(autoAnimation);
            ASSERT_EQ(animations.size(), 1u);
            EXPECT_EQ(animations[0].clip, "flutter");
        }
        effect->stop();
        step(0.0f);
        EXPECT_TRUE(host.scene().liveEffectObjects(ZendelHost::EffectObject::Kind::Particles).empty());
    }
}

TEST_F(ProjectileEffectTest, RegistersItsFileWithTheEditorsResourceContext)
{
    pgmEffectProjectile* effect = thrown(launch(makeProjectile(100.0f, 0), hero, orc));
    ASSERT_NE(effect, nullptr);
    effect->activateDefault(9);
    EXPECT_EQ(host.resources().loads().back(), (std::pair<uint32_t, std::string>{9u, "fx/arrow.mdl"}));
    // Without a context the host is only asked about the file.
    effect->activateDefault(0);
    ASSERT_FALSE(host.resources().loadedQueries().empty());
    EXPECT_EQ(host.resources().loadedQueries().back(), "fx/arrow.mdl");
    EXPECT_EQ(effect->getState(), pgmEffect::kRegistered);
}
} // namespace
