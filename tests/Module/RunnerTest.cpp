// The runner as a user runs it: on the sample data of the build, and on a
// data folder with a corrupted and an unreadable library.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
struct RunResult
{
    int status = -1;
    std::string output;
};

RunResult runRunner(const std::string& arguments)
{
    RunResult run;
    std::string command = std::string(ZENDEL_RUNNER_PATH) + " --frames 2 " + arguments + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return run;
    char chunk[4096];
    while (size_t got = std::fread(chunk, 1, sizeof(chunk), pipe))
        run.output.append(chunk, got);
    int status = ::pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

class RunnerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::filesystem::remove_all(m_folder);
        std::filesystem::copy(ZENDEL_DATA_FOLDER, m_folder, std::filesystem::copy_options::recursive);
    }
    void TearDown() override
    {
        std::error_code error;
        std::filesystem::remove_all(m_folder, error);
    }

    std::filesystem::path m_folder =
        std::filesystem::temp_directory_path() / ("zendel-runner-" + std::to_string(::getpid()));
};

TEST_F(RunnerTest, TheSampleDataLoadsEveryLibraryItShips)
{
    RunResult run = runRunner("--data " + m_folder.string());
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("libraries:   8 loaded, 0 refused"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("start-up:    reached 'libraries'"), std::string::npos) << run.output;
    // The sample level: its game actors made through the game interface.
    EXPECT_NE(run.output.find("level:       sample.zle: 5 actors created"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Chest01      GameActorInstanciable: Inventory"), std::string::npos) << run.output;
    // The stage pin: start-up cannot reach the interface before every required library exists.
    RunResult pinned = runRunner("--data " + m_folder.string() + " --stage interface");
    EXPECT_EQ(pinned.status, 1) << pinned.output;
    EXPECT_NE(pinned.output.find("result:      FAILED"), std::string::npos) << pinned.output;
}

TEST_F(RunnerTest, ACorruptedOrUnreadableLibraryIsRefusedWithItsReasonAndFailsTheRun)
{
    // The look-at library with its magic damaged; the player library a file
    // whose read fails (the runner's own memory file answers EIO).
    {
        std::fstream file(m_folder / "library_lookat.zlb", std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(1);
        file.put('X');
    }
    std::filesystem::remove(m_folder / "library_players.zlb");
    std::filesystem::create_symlink("/proc/self/mem", m_folder / "library_players.zlb");

    RunResult run = runRunner("--data " + m_folder.string());
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find("6 loaded, 2 refused"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("refused    library_lookat.zli: not a library file (bad magic) (file offset 0)"),
              std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("refused    library_players.zli: the file could not be read"), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("result:      FAILED"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("host memory: 0 blocks outstanding"), std::string::npos) << run.output;
}
} // namespace
