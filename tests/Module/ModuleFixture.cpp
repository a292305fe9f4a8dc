/*
 * Brackets each test with a leak and fault check on the host's memory: set-up notes the allocation
 * count, and tear-down shuts the module down, then reports as failures the blocks still live since
 * that count and the allocator faults.
 */
#include "Module/ModuleFixture.h"

namespace ZendelTest
{
ZendelHost::Module& ModuleTest::module()
{
    static ZendelHost::Module s_module;
    // The module is shared by every test; after a failed load the next call tries again.
    if (!s_module.isLoaded())
        s_module.load(ZENDEL_MODULE_PATH);
    return s_module;
}

void ModuleTest::SetUp()
{
    ASSERT_TRUE(module().isLoaded()) << "cannot load " << ZENDEL_MODULE_PATH << ": " << module().error();
    host.memory().clearRefusals();
    host.memory().clearFaults();
    m_startSerial = host.memory().allocationCount();
}

void ModuleTest::TearDown()
{
    // GoogleTest runs TearDown even when the assertion in SetUp failed, so the module may not be
    // loaded here.
    if (!module().isLoaded())
        return;
    // A test that stopped half-way leaves nothing behind for the next one.
    host.setValid(true);
    host.memory().clearRefusals();
    module().ginDestroy();
    module().ginClose();
    // Checked only after destroy and close, so blocks the module frees while shutting down are not
    // reported as leaks.
    for (const ZendelHost::BlockInfo& leak : blocksSinceStart())
        ADD_FAILURE() << "leaked block of " << leak.size << " bytes from " << leak.sourcePath << ":" << leak.line
                      << " tag '" << leak.tag << "'";
    for (const std::string& fault : host.memory().faults())
        ADD_FAILURE() << "allocator fault: " << fault;
    host.memory().clearFaults();
}

std::vector<ZendelHost::BlockInfo> ModuleTest::blocksSinceStart() { return host.memory().liveSince(m_startSerial); }

size_t ModuleTest::liveBlocksFrom(const std::string& sourcePath, uint32_t line)
{
    size_t count = 0;
    for (const ZendelHost::BlockInfo& block : blocksSinceStart())
        if (block.sourcePath == sourcePath && (line == 0 || block.line == line))
            ++count;
    return count;
}

ZendelGame::gcoManager* ModuleTest::manager(ZendelGame::ginGameInterface* game, const char* name)
{
    // Stays null if the lookup writes nothing.
    ZendelGame::gcoManager* found = nullptr;
    game->getManagerByName(&found, name);
    return found;
}
} // namespace ZendelTest
