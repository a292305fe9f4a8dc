// zendel-data as a designer runs it: check, dump, compile and types.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
// A status of -1 means the tool gave no exit code: the pipe could not be opened, or the process
// did not exit normally. It cannot be mistaken for the 0, 1 or 2 that the tests expect.
struct ToolResult
{
    int status = -1;
    std::string output;
};

ToolResult runTool(const std::string& arguments)
{
    ToolResult result;
    // The error stream is merged into the pipe so the tests can search refusals as well as normal
    // output. The shell splits the arguments at spaces, so paths must not contain any.
    std::string command = std::string(ZENDEL_DATA_TOOL_PATH) + " " + arguments + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return result;
    char chunk[4096];
    // Reading until fread returns 0 drains the pipe before pclose waits, so a tool with much to
    // say is not cut off.
    while (size_t got = std::fread(chunk, 1, sizeof(chunk), pipe))
        result.output.append(chunk, got);
    int status = ::pclose(pipe);
    // pclose returns a wait status, not the exit code: on Linux an exit with 2 arrives as 512, and
    // WEXITSTATUS turns it back into 2.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

// Binary mode keeps each byte as stored. A file that cannot be opened gives an empty string.
std::string readBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

class DataToolTest : public ::testing::Test
{
protected:
    void SetUp() override { std::filesystem::create_directories(m_folder); }
    void TearDown() override
    {
        // The error_code overload reports a failed removal without throwing out of TearDown.
        std::error_code error;
        std::filesystem::remove_all(m_folder, error);
    }

    // The process id keeps test processes running side by side out of each other's folder.
    std::filesystem::path m_folder =
        std::filesystem::temp_directory_path() / ("zendel-data-tool-" + std::to_string(::getpid()));
    const std::filesystem::path m_actors = std::filesystem::path(ZENDEL_DATA_FOLDER) / "library_gameactor.zlb";
};

TEST_F(DataToolTest, ChecksDumpsAndCompilesTheSameBytesBack)
{
    ToolResult check = runTool("check " + m_actors.string());
    EXPECT_EQ(check.status, 0) << check.output;
    EXPECT_NE(check.output.find("ok, a library of gliGameActorLibrary"), std::string::npos) << check.output;

    const std::filesystem::path dumped = m_folder / "actors.json";
    const std::filesystem::path again = m_folder / "actors.zlb";
    ASSERT_EQ(runTool("dump " + m_actors.string() + " -o " + dumped.string()).status, 0);
    ToolResult compile = runTool("compile " + dumped.string() + " -o " + again.string());
    ASSERT_EQ(compile.status, 0) << compile.output;
    EXPECT_EQ(readBytes(again), readBytes(m_actors));

    ToolResult types = runTool("types pliPreviewLight");
    EXPECT_EQ(types.status, 0);
    EXPECT_NE(types.output.find("color: vector, default [255.0,255.0,255.0]"), std::string::npos) << types.output;
    EXPECT_EQ(runTool("types pliNoSuchType").status, 1);
}

TEST_F(DataToolTest, RefusalsSayWhyAndWriteNothing)
{
    const std::filesystem::path damaged = m_folder / "damaged.zlb";
    std::filesystem::copy_file(m_actors, damaged);
    {
        // Opening for both reading and writing keeps the existing content; out alone would
        // truncate the file. The inner scope closes the stream, so the changed byte is on disk
        // before the tool reads it.
        std::fstream file(damaged, std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(3);
        file.put(char(9));
    }
    ToolResult check = runTool("check " + damaged.string());
    EXPECT_EQ(check.status, 1);
    EXPECT_NE(check.output.find("refused: library file version not supported (file offset 3)"), std::string::npos)
        << check.output;
    EXPECT_EQ(runTool("dump " + damaged.string()).status, 1);

    const std::filesystem::path source = m_folder / "bad.json";
    const std::filesystem::path output = m_folder / "bad.zlb";
    // The temporary stream closes at the end of the statement, so the tool sees the whole text.
    // The empty object is element 0 of players, hence players[0] in the expected message.
    std::ofstream(source) << R"({"library": "library_players.zli", "pliPlayerLibrary": {"players": [{}]}})";
    ToolResult compile = runTool("compile " + source.string() + " -o " + output.string());
    EXPECT_EQ(compile.status, 1);
    EXPECT_NE(compile.output.find("bad.json: players[0].characterTag: missing required field"), std::string::npos)
        << compile.output;
    EXPECT_FALSE(std::filesystem::exists(output));
    EXPECT_EQ(runTool("compile " + source.string()).status, 2); // no output named: usage
}
} // namespace
