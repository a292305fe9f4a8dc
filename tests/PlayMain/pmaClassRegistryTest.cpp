// The class registry as the whole module fills it: every layer's classes
// (Common, Game and Play) are linked here, so this is where a play class whose
// name hashes like another class's shows up.
#include "support/ClassRegistryCheck.h"

#include "Play/PlayMain/pmaRegisterClass.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
TEST(PlayClassRegistry, EveryClassNameOfAllLayersIsUniqueUnderTheNameHash)
{
    // The play layer is part of the walk.
    ASSERT_TRUE(ZendelGame::gcoGameObjectDefinition::isListed(&ZendelGame::pmaRegisterClass::s_classDefinition));

    const ZendelTest::ClassNameHashReport report = ZendelTest::checkClassNameHashes();
    EXPECT_TRUE(report.collisions.empty()) << ::testing::PrintToString(report.collisions);
    EXPECT_GE(report.names, 20u);
    // The input manager's play class registers under its GameCore base's name.
    EXPECT_EQ(report.overrides, std::vector<std::string>{"InputManager"});
}
} // namespace
