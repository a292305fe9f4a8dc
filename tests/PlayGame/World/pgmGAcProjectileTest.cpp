// Projectile actors: found or made by name in a world with their
// controllers, refused when the name belongs to another kind of actor, and
// switched on with a scene node when activated.
#include "PlayGame/GameStateFixture.h"

#include "Interfaces/zdiEngineObject.h"
#include "Play/PlayGame/World/pgmGAcProjectile.h"
#include "Play/PlayGame/Actions/pgmGCoActionController.h"
#include "Play/PlayGame/Effects/pgmGCoEffectController.h"

using namespace ZendelGame;

namespace
{
using ProjectileActorTest = ZendelTest::GameStateTest;

TEST_F(ProjectileActorTest, FindsOrCreatesByNameOnlyProjectiles)
{
    pgmGAcProjectile* made = pgmFindOrCreateProjectile(level, "arrow_1");
    ASSERT_NE(made, nullptr);
    EXPECT_NE(made->getEffectController(), nullptr);
    EXPECT_NE(made->getActionController(), nullptr);
    EXPECT_EQ(made->getEngineObject(), scene().findObjectByName(level, "arrow_1"));
    // The same name answers the same actor, not a second object.
    EXPECT_EQ(pgmFindOrCreateProjectile(level, "arrow_1"), made);

    // A name taken by another kind of actor is no projectile.
    ASSERT_NE(spawn(*level, "squad_1", "PlaySquad"), nullptr);
    EXPECT_EQ(pgmFindOrCreateProjectile(level, "squad_1"), nullptr);
    EXPECT_EQ(pgmFindOrCreateProjectile(nullptr, "arrow_2"), nullptr);
    EXPECT_EQ(scene().findObjectByName(level, "arrow_2"), nullptr);
}

TEST_F(ProjectileActorTest, ActivationSwitchesTheObjectOnWithASceneNode)
{
    pgmGAcProjectile* projectile = pgmFindOrCreateProjectile(level, "arrow_1");
    ASSERT_NE(projectile, nullptr);
    Zendel::zdiEngineObject* object = projectile->getEngineObject();
    object->setState(1);
    projectile->activate();
    EXPECT_EQ(static_cast<ZendelHost::EngineObject*>(object)->state(), 0);
    EXPECT_NE(object->getSceneNode(), Zendel::zdiSceneNode{});

    const CommonCore::zdVec3 vector = projectile->getDefaultVector();
    EXPECT_EQ(vector.x, 220.0f);
    EXPECT_EQ(vector.z, 100.0f);
    EXPECT_EQ(projectile->getDefaultValueA(), 80.0f);
    EXPECT_EQ(projectile->getDefaultValueB(), 2.0f);
}
} // namespace
