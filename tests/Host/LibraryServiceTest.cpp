#include "support/HostFixture.h"

#include "Common/CommonCore/zdCommonCore.h"

#include <filesystem>
#include <fstream>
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
        std::error_code error;
        std::filesystem::remove_all(m_folder, error);
        HostTest::TearDown();
    }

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
    EXPECT_EQ(service.readRequests().size(), 4u);

    memory().refuseNth(1);
    EXPECT_EQ(read("data/shared.zlb", &ok), "");
    EXPECT_FALSE(ok);
}
} // namespace
