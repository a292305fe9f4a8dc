#pragma once
// Fixture of the tests that drive libZendelGame.so as a host engine does:
// the library is opened once with dlopen for the whole test program (one
// loaded copy, never unloaded in between) and reached only through its
// exported functions and the game interface that ginInit answers.
//
// Each test gets a fresh stand-in host. At the end the module is destroyed
// and closed if the test left it open, and every host block allocated during
// the test must have been given back, with no allocator fault.

#include "Game/GameCore/ginGameInterface.h"
#include "hostModule.h"
#include "hostZendel.h"

#include <gtest/gtest.h>

#include <string>

namespace ZendelTest
{
class ModuleTest : public ::testing::Test
{
protected:
    static ZendelHost::Module& module();

    void SetUp() override;
    void TearDown() override;

    // Live host blocks allocated since the test began.
    std::vector<ZendelHost::BlockInfo> blocksSinceStart();
    // How many of them were allocated from that source path (and line, when not 0).
    size_t liveBlocksFrom(const std::string& sourcePath, uint32_t line = 0);

    // ginInit with this test's host.
    ZendelGame::ginGameInterface* init(ZendelGame::pmaGameDataDLL** data) { return module().ginInit(&host, data); }
    // The manager the game interface finds under a class name, or null.
    static ZendelGame::gcoManager* manager(ZendelGame::ginGameInterface* game, const char* name);

    ZendelHost::Host host;
    uint64_t m_startSerial = 0;
};

// The managers of the game data object that enter the manager list, in
// creation order.
inline constexpr const char* const (&kListedManagers)[24] = ZendelHost::kListedManagerNames;
} // namespace ZendelTest
