/*
 * Checks how the host finds library files by name, first among files held in memory and then in a
 * folder on disk. The tests put files into a temporary folder, point the service at it and compare
 * what a read, an existence check and a size query answer for the same name; the read error alone
 * is provoked through /proc. Reads go through a helper that copies the bytes and frees the block,
 * and the teardown deletes the folder. Wherever a read is refused or fails, it must answer false
 * and hand out no bytes.
 */
#include "support/HostFixture.h"

#include "Common/CommonCore/zdCommonCore.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <string>
#include <vector>

namespace
{
using ZendelTest::HostTest;

class LibraryServiceTest : public HostTest
{
protected:
    void TearDown() override
    {
        // With an error code remove_all reports a failure without throwing, so the base teardown
        // below still runs.
        std::error_code error;
        std::filesystem::remove_all(m_folder, error);
        HostTest::TearDown();
    }

    // The block readFile hands out belongs to the caller, so it is freed here once its bytes are
    // copied. A failed read gives an empty string, as an empty file would; pass `ok` to tell them
    // apart.
    std::string read(const char* name, bool* ok = nullptr)
    {
        void* block = nullptr;
        uint32_t size = 0;
        bool result = host.libraries().readFile(name, &block, &size);
        if (ok)
            *ok = result;
        std::string bytes = block ? std::string(static_cast<const char*>(block), size) : std::string();
        CommonCore::memoryFree(block, "test", __LINE__);
        return bytes;
    }

    // The process id keeps test processes running side by side out of each other's files. Tests
    // within one process share the path and rely on the teardown to start empty.
    std::filesystem::path m_folder =
        std::filesystem::temp_directory_path() / ("zendel-library-service-" + std::to_string(::getpid()));
};

TEST_F(LibraryServiceTest, ReadsFromMemoryFirstThenFromTheFolderInAnyLetterCase)
{
    std::filesystem::create_directories(m_folder / "data");
    std::ofstream(m_folder / "data" / "Library_Items.zlb", std::ios::binary) << "from disk";
    std::ofstream(m_folder / "data" / "shared.zlb", std::ios::binary) << "disk copy";
    ZendelHost::LibraryService& service = host.libraries();
    service.setFolder(m_folder.string());
    // The same name exists on disk with other content, so the bytes returned show which source was
    // used.
    service.addFile("data/shared.zlb", {'m', 'e', 'm'});

    EXPECT_EQ(read("data/shared.zlb"), "mem");
    EXPECT_EQ(read("data\\SHARED.zlb"), "mem");
    EXPECT_EQ(read("data\\library_items.zlb"), "from disk");
    bool ok = true;
    EXPECT_EQ(read("data/missing.zlb", &ok), "");
    EXPECT_FALSE(ok);
    EXPECT_EQ(service.getLibraryFileSize("data/library_items.zlb"), 9u);
    EXPECT_TRUE(service.libraryFileExists("data/shared.zlb"));
    EXPECT_EQ(service.getLibraryCount(), 1); // the file in memory (the folder's files are one level down)
    EXPECT_STREQ(service.getPlatformText(), ZendelHost::LibraryService::kDefaultPlatform);
    // The four are the reads above, the failed one for the missing file included; the size and
    // existence queries are not counted.
    EXPECT_EQ(service.readRequests().size(), 4u);

    // Refuses the next allocation: the file is there, but without a block to hold it the read must
    // fail.
    memory().refuseNth(1);
    EXPECT_EQ(read("data/shared.zlb", &ok), "");
    EXPECT_FALSE(ok);
}
TEST_F(LibraryServiceTest, NamesThatLeaveTheFolderAreRefused)
{
    std::filesystem::create_directories(m_folder / "data");
    std::ofstream(m_folder / "outside.zlb", std::ios::binary) << "outside";
    ZendelHost::LibraryService& service = host.libraries();
    service.setFolder((m_folder / "data").string());
    // Held in memory under the very name asked for, and still not to be served: the rule on names
    // applies to both sources.
    service.addFile("../outside.zlb", {'m'});
    for (const char* name :
         {"../outside.zlb", "data\\..\\..\\outside.zlb", "/etc/passwd", "\\etc\\passwd", "C:\\x.zlb", "", "./"})
    {
        bool ok = true;
        EXPECT_EQ(read(name, &ok), "") << name;
        EXPECT_FALSE(ok) << name;
        EXPECT_FALSE(service.libraryFileExists(name)) << name;
        EXPECT_EQ(service.getLibraryFileSize(name), 0u) << name;
    }
    EXPECT_FALSE(service.libraryFileExists(nullptr));
}

TEST_F(LibraryServiceTest, ExistenceAndSizeDoNotReadAndKeepTheReadLimit)
{
    std::filesystem::create_directories(m_folder);
    ZendelHost::LibraryService& service = host.libraries();
    service.setFolder(m_folder.string());
    // A sparse file of 4 GiB: answered from the file system's record at once.
    {
        std::ofstream(m_folder / "huge.zlb", std::ios::binary) << "";
        // 4 GiB is 2^32 bytes, one more than a uint32_t size can express.
        std::filesystem::resize_file(m_folder / "huge.zlb", uint64_t(4) << 30);
    }
    EXPECT_FALSE(service.libraryFileExists("huge.zlb"));
    EXPECT_EQ(service.getLibraryFileSize("huge.zlb"), 0u);
    bool ok = true;
    EXPECT_EQ(read("huge.zlb", &ok), "");
    EXPECT_FALSE(ok);
    EXPECT_NE(service.lastFailure().find("larger"), std::string::npos) << service.lastFailure();

    // The limit is inclusive: a file of exactly this size is still accepted.
    std::filesystem::resize_file(m_folder / "huge.zlb", ZendelHost::LibraryService::kMaxFileSize);
    EXPECT_TRUE(service.libraryFileExists("huge.zlb"));
    EXPECT_EQ(service.getLibraryFileSize("huge.zlb"), uint32_t(ZendelHost::LibraryService::kMaxFileSize));

    // A folder is no file.
    std::filesystem::create_directories(m_folder / "folder.zlb");
    EXPECT_FALSE(service.libraryFileExists("folder.zlb"));
    EXPECT_EQ(read("folder.zlb", &ok), "");
    EXPECT_FALSE(ok);
}

TEST_F(LibraryServiceTest, AReadErrorAnswersFalse)
{
    // The process's own memory file answers EIO when read from offset 0.
    ZendelHost::LibraryService& service = host.libraries();
    service.setFolder("/proc/self");
    // Existence is answered without reading, so it holds even for a file whose read then fails.
    EXPECT_TRUE(service.libraryFileExists("mem"));
    bool ok = true;
    EXPECT_EQ(read("mem", &ok), "");
    EXPECT_FALSE(ok);
    EXPECT_NE(service.lastFailure().find("read error"), std::string::npos) << service.lastFailure();
    // No block may stay live after the failed read.
    EXPECT_EQ(blocksSinceStart(), 0u);
    // An unreadable folder counts no library.
    service.setFolder((m_folder / "none").string());
    EXPECT_EQ(service.getLibraryCount(), 0);
}
} // namespace
