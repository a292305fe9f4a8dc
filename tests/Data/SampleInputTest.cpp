// The sample input configuration and script that the build copies beside the
// libraries: both read, every player slot has a configuration, and the
// script's pad moves the hero forward while the explore context is on.
#include "support/HostFixture.h"

#include "Play/PlayCore/pcoInputManager.h"

#include <filesystem>

namespace
{
using ZendelTest::HostTest;

const std::filesystem::path kInputFolder = std::filesystem::path(ZENDEL_DATA_SOURCES).parent_path() / "input";

TEST_F(HostTest, SampleInputConfigurationAndScriptDriveThePlayer)
{
    std::string why;
    ASSERT_TRUE(host.input().loadConfigFile((kInputFolder / "library_playinput_game.json").string(), why)) << why;
    for (int n = 0; n < 4; ++n)
        EXPECT_NE(host.input().findConfig("player_config" + std::to_string(n)), nullptr) << n;
    ZendelHost::InputScript script;
    ASSERT_TRUE(script.load((kInputFolder / "sample_input.json").string(), why)) << why;

    // Every binding names a command and a context of the game.
    const auto* commands = ZendelGame::pcoInputManager::getCommandTable();
    const auto* contexts = ZendelGame::pcoInputManager::getContextTable();
    for (const ZendelHost::InputBinding& binding : *host.input().findConfig("player_config0"))
    {
        EXPECT_NE(CommonCore::findEnumNameByValue(commands, binding.command), nullptr) << binding.command;
        EXPECT_NE(CommonCore::findEnumNameByValue(contexts, binding.context), nullptr) << binding.context;
    }

    ZendelHost::PlayerInput& player = host.input().player(0);
    ASSERT_TRUE(player.loadConfig("player_config0"));
    player.setEnabled(true);
    host.input().setInputMode(1, true, 0);
    for (int64_t frame = 0; frame <= 5; ++frame)
        EXPECT_TRUE(script.apply(frame, host.devices())) << frame;
    player.attachDevice(host.devices().find("pad0"));
    EXPECT_EQ(ZendelGame::pcoInputManager::getCommandValue(&player, 3, 0), 1.0f); // MOVE_FORWARD
    for (int64_t frame = 6; frame <= script.lastFrame(); ++frame)
        EXPECT_TRUE(script.apply(frame, host.devices())) << frame;
}
} // namespace
