// Fight hatches on real objects: the passage's limiter follows the fight and
// the party standing in the volume, and a closing hatch gathers the party on
// the controlled character's side of the limiter.
#include "PlayGame/GameStateFixture.h"

#include "Game/GameCore/gcoGameEvent.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/Fights/pgmGAcFightHatch.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/World/pgmMoveLimiter.h"
#include "Play/PlayLibrary/Characters/pliCharacter.h"
#include "Play/PlayLibrary/World/pliEMoveLimiterBlockMode.h"
#include "Game/GameCore/gcoPropertyInterface.h"
#include "hostParameters.h"
#include "hostPhysics.h"
#include "hostScene.h"

using namespace ZendelGame;

namespace
{
class FightHatchTest : public ZendelTest::GameStateTest
{
protected:
    void SetUp() override
    {
        GameStateTest::SetUp();
        gameState = static_cast<pgmGAcGameState*>(spawn(*level, pgmGAcGameState::kObjectName, "GameState"));
        ASSERT_NE(gameState, nullptr);
        hero = member("hero", -200.0f);
        mira = member("mira", -150.0f);
        ayla = member("ayla", -180.0f);
        gameState->setControlledIndex(0);
        // A plate across the x axis at the origin, and the hatch around it.
        limiter = gcoInstanceAs<pgmMoveLimiter>(spawn(*level, "gate", "MoveLimiter"));
        ASSERT_NE(limiter, nullptr);
        limiter->setScale({0.05f, 1.0f, 1.0f});
        hatch = gcoInstanceAs<pgmGAcFightHatch>(spawn(*level, "hatch", "FightHatch"));
        ASSERT_NE(hatch, nullptr);
        ASSERT_TRUE(hatch->setAssociatedObject("gate"));
        hatch->applyEnabled(true);
    }
    pgmGAcCharacter* member(const char* name, float x)
    {
        auto* made = pgmGAcCharacter::fromActor(spawn(*level, name, "PlayPlayer"));
        EXPECT_NE(made, nullptr);
        made->initComponents();
        made->setCharacterElement(m_builder.create<pliCharacter>());
        made->setEnabled(true);
        made->setPosition({x, 0.0f, 0.0f});
        EXPECT_TRUE(gameState->addPlayerCharacter(made));
        return made;
    }
    void event(int32_t code)
    {
        gcoGameEvent sent;
        sent.kind = gcoGameEventKind::GAMEPLAY;
        sent.code = code;
        hatch->onGameEvent(&sent);
    }
    bool passable() const { return limiter->getLimiterState() == pgmMoveLimiter::kPassable; }

    pgmGAcGameState* gameState = nullptr;
    pgmGAcCharacter* hero = nullptr;
    pgmGAcCharacter* mira = nullptr;
    pgmGAcCharacter* ayla = nullptr;
    pgmMoveLimiter* limiter = nullptr;
    pgmGAcFightHatch* hatch = nullptr;
};

TEST_F(FightHatchTest, ThePassageOpensOnlyOutsideFightsWithTheWholeControllablePartyInside)
{
    // Switched on, the hatch drives its limiter as a dynamic gameplay one.
    EXPECT_TRUE(limiter->isDynamic());
    EXPECT_EQ(limiter->getBlockMode(), pliEMoveLimiterBlockMode_GAMEPLAY);
    EXPECT_FALSE(passable());
    EXPECT_EQ(host.physics().bodyOption(limiter->getHandle()), 2);

    // Ayla may not be controlled: she neither counts nor is waited for.
    ayla->getCharacterState()->setCanBeControlled(false);
    hatch->onTargetEnter(hero);
    EXPECT_FALSE(passable()) << "Mira is still outside";
    hatch->onTargetEnter(ayla);
    EXPECT_FALSE(hatch->isInside(2));
    hatch->onTargetEnter(mira);
    EXPECT_TRUE(passable());
    EXPECT_TRUE(hatch->isOpen());

    // A fight closes it; its end opens it only with everybody inside.
    event(gcoGameplayEventCode::FIGHT_ENGAGED);
    EXPECT_FALSE(passable());
    hatch->onTargetLeave(mira);
    event(gcoGameplayEventCode::FIGHT_DISENGAGED);
    EXPECT_TRUE(hatch->getFightCondition());
    EXPECT_FALSE(passable()) << "Mira left during the fight";
    hatch->onTargetEnter(mira);
    EXPECT_TRUE(passable());

    // Ayla becoming controllable closes it until she comes in too.
    ayla->getCharacterState()->setCanBeControlled(true);
    hatch->onTargetLeave(hero);
    hatch->onTargetEnter(hero);
    EXPECT_FALSE(passable());
    hatch->onTargetEnter(ayla);
    EXPECT_TRUE(passable());

    // Deactivating leaves the hatch at work.
    hatch->deactivate();
    event(gcoGameplayEventCode::FIGHT_ENGAGED);
    EXPECT_FALSE(passable());
}

// The limiter's plane is x = 0 with its normal along +x; the hero stands
// behind it (side 1). Whoever stands on the other side, or within 80 of the
// plane, is moved to the exit point on the hero's side, 80 from the hatch.
TEST_F(FightHatchTest, AClosingHatchGathersThePartyOnTheControlledCharactersSide)
{
    const struct
    {
        float x;
        float after;
    } cases[] = {
        {-50.0f, -80.0f},   // same side, too close to the plane
        {100.0f, -80.0f},   // the other side
        {-100.0f, -100.0f}, // same side, far enough: stays
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.x);
        event(gcoGameplayEventCode::FIGHT_DISENGAGED);
        for (pgmGAcCharacter* each : {hero, mira, ayla})
            hatch->onTargetEnter(each);
        ASSERT_TRUE(passable());
        mira->setPosition({c.x, 0.0f, 0.0f});
        ayla->setPosition({-180.0f, 0.0f, 0.0f});
        event(gcoGameplayEventCode::FIGHT_ENGAGED);
        EXPECT_FALSE(passable());
        EXPECT_FLOAT_EQ(mira->getPosition().x, c.after);
        EXPECT_FLOAT_EQ(ayla->getPosition().x, -180.0f);
        EXPECT_FLOAT_EQ(hero->getPosition().x, -200.0f);
    }

    // Outside fights too, a member leaving closes the passage at once; the
    // hero is still counted inside as that closing gathers the party.
    event(gcoGameplayEventCode::FIGHT_DISENGAGED);
    ASSERT_TRUE(passable());
    mira->setPosition({100.0f, 0.0f, 0.0f});
    hatch->onTargetLeave(ayla);
    EXPECT_FALSE(passable());
    EXPECT_FLOAT_EQ(mira->getPosition().x, -80.0f);
    EXPECT_FALSE(hatch->isInside(2));
    // Closing again with the hero gone moves nobody.
    hatch->onTargetEnter(ayla);
    ASSERT_TRUE(passable());
    hatch->onTargetLeave(hero);
    mira->setPosition({100.0f, 0.0f, 0.0f});
    event(gcoGameplayEventCode::FIGHT_ENGAGED);
    EXPECT_FLOAT_EQ(mira->getPosition().x, 100.0f);
}

// Exit points lie 80 units per unit of the hatch's scale along its
// horizontal axis nearest the normal, at most 160, side 1 opposite the normal.
TEST_F(FightHatchTest, ExitPointsFollowTheHatchsScaleUpToTheirLimit)
{
    hatch->setPosition({1000.0f, 0.0f, 0.0f});
    const struct
    {
        float scaleX;
        float scaleY;
        float normalX;
        float normalY;
        int32_t side;
        float x;
        float y;
    } cases[] = {
        {1.0f, 1.0f, 1.0f, 0.0f, 0, 1080.0f, 0.0f},   {3.0f, 1.0f, 1.0f, 0.0f, 0, 1160.0f, 0.0f},
        {1.5f, 1.0f, 1.0f, 0.0f, 1, 880.0f, 0.0f},    {1.0f, 1.5f, 0.0f, 1.0f, 0, 1000.0f, 120.0f},
        {1.0f, 1.0f, 0.6f, -0.8f, 1, 1000.0f, 80.0f},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.scaleX << " " << c.scaleY << " side " << c.side);
        hatch->setScale({c.scaleX, c.scaleY, 1.0f});
        const CommonCore::zdVec3 point = hatch->exitPoint({c.normalX, c.normalY, 0.0f}, c.side);
        EXPECT_NEAR(point.x, c.x, 1e-3f);
        EXPECT_NEAR(point.y, c.y, 1e-3f);
    }
    // The limiter's plate: its largest face is across x.
    const CommonCore::zdVec3 normal = pgmGAcFightHatch::limiterFaceNormal(limiter);
    EXPECT_NEAR(normal.x, 1.0f, 1e-5f);
}
// The editor's tools: the limiter becomes a thin plate across the hatch,
// keeping its largest face across the hatch's axis nearest its normal; the
// placement check marks the camera bodies that the hatch's node meets.
TEST_F(FightHatchTest, EditorToolsPlaceTheLimiterAndMarkTheCameraBodiesTheHatchMeets)
{
    hatch->setPosition({500.0f, 0.0f, 0.0f});
    hatch->setRotationDegrees({0.0f, 0.0f, 90.0f});
    hatch->setScale({2.0f, 4.0f, 3.0f});
    hatch->autoPositionMoveLimiter();
    EXPECT_NEAR(limiter->getPosition().x, 500.0f, 1e-3f);
    EXPECT_NEAR(limiter->getRotationDegrees().z, 90.0f, 1e-3f);
    // The plate's normal was along x, across the turned hatch's own y axis.
    const CommonCore::zdVec3 size = limiter->getScale();
    EXPECT_NEAR(size.x, 1.0f, 1e-5f);
    EXPECT_NEAR(size.y, 0.05f, 1e-5f);
    EXPECT_NEAR(size.z, 3.0f, 1e-5f);

    // Camera bodies: one inside the hatch's node, one far away.
    hatch->activate();
    ASSERT_NE(hatch->getSceneNode(), 0u);
    const auto bodyAt = [&](const char* name, float x)
    {
        ZendelHost::EngineObject& carrier = scene().createObject(*level, std::string(name) + "Carrier");
        ZendelHost::EngineObject& body = scene().createObject(*level, name);
        body.createSceneNode();
        body.setPosition(std::array<float, 3>{x, 0.0f, 0.0f}.data());
        carrier.setSubObject(15, body.getHandle());
        return body.getId();
    };
    const Zendel::zdiEngineId near = bodyAt("NearBody", 500.5f);
    const Zendel::zdiEngineId far = bodyAt("FarBody", 900.0f);
    gcoPropertyInterface properties;
    gcoGameObject* self = hatch;
    EXPECT_FALSE(properties.getBool(self, "HATCH\\CheckPlacement")) << "a tool reads false";
    ASSERT_TRUE(properties.setBool(self, "HATCH\\CheckPlacement", true));
    const auto type = [&](Zendel::zdiEngineId body)
    {
        int32_t value = 0;
        const Zendel::zdiParameterId id = host.parameters().findParameter(body, "Type");
        return id > 0 && host.parameters().getIntById(body, id, &value) ? value : -1;
    };
    EXPECT_EQ(type(near), 1);
    EXPECT_EQ(type(far), -1);
}
} // namespace
