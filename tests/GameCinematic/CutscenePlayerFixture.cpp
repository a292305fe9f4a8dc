/*
 * Builds and takes down the world in which the cutscene player tests run. Classes are registered
 * before anything is created by name, then come the actor manager, the destroy hook, the world and
 * the player. Teardown runs in reverse and also copes with a set-up that stopped half way.
 */
#include "GameCinematic/CutscenePlayerFixture.h"
#include "support/BoundObjectTeardown.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoGameActorManager.h"

namespace ZendelTest
{
using namespace ZendelGame;

void CutscenePlayerTest::SetUp()
{
    HostTest::SetUp();
    // The player makes its cameras and masters by class name.
    ASSERT_TRUE(registration.registerClasses());
    gcoGameActorManager::setInstance(CommonCore::create<gcoGameActorManager>("tests", 1));
    host.scene().setDestroyHook(destroyBoundGameObject);
    world = &host.scene().createWorld(worldName());
    ZendelHost::EngineObject& engine = host.scene().createObject(*world, "Player");
    player = gcoInstanceAs<gciGAcCutscenePlayer>(gciGAcCutscenePlayer::createWithArg(engine.getHandle()));
    ASSERT_NE(player, nullptr);
    cutscene = static_cast<gciCutscene*>(gciCutscene::create());
}

void CutscenePlayerTest::TearDown()
{
    // The player goes first, while the cutscene and the world it works on still exist.
    if (player)
    {
        player->release(true);
        player->destroy(gcoGameObject::kDestroyFree);
    }
    if (cutscene)
        cutscene->destroy(gcoGameObject::kDestroyFree);
    if (world)
        host.scene().destroyWorld(*world);
    // Only now, since destroying the world still needs the hook.
    host.scene().setDestroyHook(nullptr);
    gcoGameActorManager::destroyInstance();
    registration.unregisterClasses();
    gcoGameObjectDefinition::freeLevelObjectClassTable();
    HostTest::TearDown();
}

} // namespace ZendelTest
