#pragma once
// A host world with static collision geometry and characters standing in it,
// for the tests of ray batches, projectile paths and path following. Frames
// end with the host's endFrame, which answers the asynchronous queries.

#include "support/LibraryTest.h"

#include "Game/GameCore/gcoGameObjectDefinition.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"

#include <vector>

namespace ZendelTest
{
class PathWorldTest : public LibraryTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A static box of the world (group bits as the level file gives them).
    void addBox(const CommonCore::zdVec3& minimum, const CommonCore::zdVec3& maximum, uint32_t group = 0x1);
    // A character at the position (with a definition of the given capsule radius).
    ZendelGame::pgmGAcCharacter* spawnCharacter(const char* name, const CommonCore::zdVec3& position,
                                                float radius = 30.0f);
    void endFrame() { host.endFrame(); }

    ZendelHost::World* world = nullptr;
    ZendelGame::gcoInstanceBucket* table = nullptr;
    std::vector<ZendelGame::gcoGameActor*> actors;
};
} // namespace ZendelTest
