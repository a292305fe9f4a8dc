#pragma once
// A test over data libraries: a fresh host (HostTest), a library manager on
// the host's library service, and a builder for records made in memory. A
// test builds records with `m_builder`, then `load` writes everything
// reachable from a root with the stand-in host's writer and loads it through
// the module's loader, as a compiled file from disk would be.

#include "support/HostFixture.h"

#include "Common/CommonCore/zdLibElementMetadata.h"
#include "hostLibraryService.h"
#include "hostLibraryWriter.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace ZendelTest
{
class LibraryTest : public HostTest
{
protected:
    using Manager = ZendelHost::LibraryServiceManager;

    // Out of line (LibraryTest.cpp): the builder and the manager are not built
    // again in every test file.
    LibraryTest();
    ~LibraryTest() override;

    void SetUp() override
    {
        HostTest::SetUp();
        m_manager = std::make_unique<Manager>(host.libraries());
    }
    void TearDown() override
    {
        if (m_manager)
            m_manager->unloadAll();
        m_manager.reset();
        m_builder.clear();
        HostTest::TearDown();
    }

    // Writes the records reachable from `root` (of type `rootType`) as the
    // library `fileName` and loads them; the builder is emptied either way.
    bool load(const void* root, CommonCore::zdLibElementMetadata* rootType, const char* fileName)
    {
        std::vector<uint8_t> file;
        bool written = write(root, rootType, fileName, file);
        m_builder.clear();
        return written && m_manager->loadLibraryImage(file.data(), uint32_t(file.size()));
    }
    template <typename Root> bool load(const Root* root, const char* fileName)
    {
        return load(root, Root::getStaticMetadata(), fileName);
    }

    // Why the manager's last load was refused (code None after one that succeeded).
    const CommonCore::zdLibRefusal& lastRefusal() const { return m_manager->getLastRefusal(); }

    // The compiled image of the records reachable from `root`, without loading it.
    bool write(const void* root, CommonCore::zdLibElementMetadata* rootType, const char* fileName,
               std::vector<uint8_t>& file)
    {
        ZendelHost::LibraryWriter writer;
        writer.setNames({fileName});
        if (writer.write(root, rootType, file))
            return true;
        ADD_FAILURE() << writer.error();
        return false;
    }

    std::unique_ptr<Manager> m_manager;
    ZendelHost::LibraryBuilder m_builder;
};
} // namespace ZendelTest
