// The cross-objects test level's script: each numbered companion spawn shows
// its companion, and the companion's follow behaviour is forced to hold its
// conditions, so that it follows whatever they say.
#include "PlayScript/ScriptWorldFixture.h"

#include "Game/GameLibrary/gliGameActorLibrary.h"
#include "Play/PlayGame/AI/pgmBehaviourFollow.h"
#include "Play/PlayGame/AI/pgmGCoBehaviourController.h"
#include "Play/PlayGame/World/pgmGAcSpawnCompanion.h"
#include "Play/PlayLibrary/AI/pliBehaviourFollow.h"
#include "Play/PlayLibrary/Characters/pliCharacter.h"
#include "Play/PlayLibrary/Characters/pliCompanionLibrary.h"
#include "Play/PlayScript/pscTest_cross_objects.h"

using namespace ZendelGame;

namespace
{
// Sets up two libraries joined by the tag "ally": a character in the actor library, and a
// companion record that carries the same tag and an actor name. The spawn point in the test finds
// its companion by that tag.
class CrossObjectsScriptTest : public ZendelTest::ScriptWorldTest
{
protected:
    void SetUp() override
    {
        ScriptWorldTest::SetUp();
        auto* slots = m_builder.createSlots<CommonCore::zdLibPtr<gliGameActor>>(1);
        auto* ally = m_builder.create<pliCharacter>();
        ally->tag.setName(m_builder.text("ally"));
        slots[0].set(ally);
        auto* actors = m_builder.create<gliGameActorLibrary>();
        actors->gameActors.getArray().set(slots, 1);
        // Each rebuild() follows the filling of its array and comes before the library is loaded,
        // so that it works on the finished elements.
        ASSERT_TRUE(actors->gameActors.rebuild());
        ASSERT_TRUE(loadLibrary(actors, gliGameActorLibrary::getStaticMetadata(), "library_gameactor.zli"));
        auto* companions = m_builder.create<pliCompanionLibrary>();
        auto* records = m_builder.createArray<pliCompanion>(1);
        records[0].characterTag.setName(m_builder.text("ally"));
        records[0].actorName.assign("ally_actor");
        companions->companions.getArray().set(records, 1);
        ASSERT_TRUE(companions->companions.rebuild());
        ASSERT_TRUE(
            loadLibrary(companions, pliCompanionLibrary::getStaticMetadata(), pgmGAcSpawnCompanion::kLibraryFileName));
        // This definition belongs to no library. The test attaches it to a behaviour directly.
        follow = m_builder.create<pliBehaviourFollow>();
    }
    void TearDown() override
    {
        // The test makes the script object itself, so it is freed here while the world still
        // exists. It stays null if the test stops before creating it.
        if (script)
            script->destroy(gcoGameObject::kDestroyFree);
        ScriptWorldTest::TearDown();
    }

    pliBehaviourFollow* follow = nullptr;
    gcoGameObject* script = nullptr;
};
} // namespace

TEST_F(CrossObjectsScriptTest, NumberedCompanionsFollowWhateverTheirConditionsSay)
{
    // The companion's components are made as it asks for them.
    scene().setComponentsOnDemand(true);
    // The number at the end of the name marks this as one of the numbered spawns that the script
    // handles.
    auto* spawnPoint = gcoInstanceAs<pgmGAcSpawnCompanion>(spawn("SpawnCompanionAuto3", "SpawnCompanion"));
    ASSERT_NE(spawnPoint, nullptr);
    spawnPoint->setEnabled(true);
    // The tag comes before spawnActor(), which needs to know whom to spawn.
    ASSERT_TRUE(spawnPoint->setCharacterTag("ally"));
    spawnPoint->spawnActor();
    pgmGAcCharacter* ally = spawnPoint->getActor();
    ASSERT_NE(ally, nullptr);
    pgmGCoBehaviourController* behaviours = ally->getBehaviourController();
    ASSERT_NE(behaviours, nullptr);
    pgmBehaviour* following = pgmBehaviour::createForDefinition(follow);
    ASSERT_NE(following, nullptr);
    // Owner and definition are set before the behaviour joins the tree, so the tree never holds a
    // half-prepared one.
    following->setOwner(ally);
    following->setDefinition(follow);
    ASSERT_TRUE(behaviours->getRoot().appendChild(following));
    // Shows that the flag starts out false, so the final check can only pass through activate().
    // No frame is run in between.
    ASSERT_FALSE(following->getForceConditionsTrue());

    script = pscTest_cross_objects::create();
    auto* level = gcoInstanceAs<pscTest_cross_objects>(script);
    ASSERT_NE(level, nullptr);
    level->activate(world);
    EXPECT_TRUE(following->getForceConditionsTrue());
}
