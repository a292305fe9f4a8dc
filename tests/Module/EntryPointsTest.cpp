// The entry points as the host sees them: what ginInit, ginClose and
// ginDestroy make, keep and give back, observed through the host's memory,
// its services and the game interface.

#include "Module/ModuleFixture.h"

#include <set>

namespace ZendelTest
{
namespace
{
// Compared with the source path the host records for a block, so these must match the module's
// strings exactly, with one backslash each.
constexpr const char* kInterfacePath = "PlayMain\\pmaGameInterface";
constexpr const char* kDataPath = "PlayMain\\pmaGameDataDLL";
} // namespace

TEST_F(ModuleTest, WithoutAUsableHostNothingHappens)
{
    // Sentinel: a value ginInit must neither read nor overwrite.
    auto* const untouched = reinterpret_cast<ZendelGame::pmaGameDataDLL*>(uintptr_t{0x1234});

    ZendelGame::pmaGameDataDLL* data = untouched;
    EXPECT_EQ(module().ginInit(nullptr, &data), nullptr);
    EXPECT_EQ(data, untouched);

    // The first allocation of ginInit is the game interface itself. Refusing it must end the call:
    // a refused count of 1 shows the refusal took place, and the host pointer must not stay
    // behind.
    host.memory().refuseNth(1);
    EXPECT_EQ(init(&data), nullptr);
    EXPECT_EQ(host.memory().refusedCount(), 1u);
    EXPECT_EQ(data, untouched);
    EXPECT_EQ(module().getZendelInterfaceUnchecked(), nullptr);

    // Close and destroy without a game interface do nothing.
    module().ginClose();
    module().ginDestroy();
    EXPECT_EQ(module().getZendelInterface(), nullptr);
    EXPECT_TRUE(blocksSinceStart().empty());
}

TEST_F(ModuleTest, FreshStartMakesTheGameAndDestroyThenCloseGivesEverythingBack)
{
    ZendelGame::pmaGameDataDLL* data = nullptr;
    ZendelGame::ginGameInterface* game = init(&data);
    ASSERT_NE(game, nullptr);
    ASSERT_NE(data, nullptr);

    // The two getters differ only once the host turns invalid: the checked one then gives null,
    // the unchecked one still gives the stored host.
    EXPECT_EQ(module().getZendelInterface(), &host);
    EXPECT_EQ(module().getZendelInterfaceUnchecked(), &host);
    const ZendelHost::BlockInfo* interfaceBlock = host.memory().find(game);
    ASSERT_NE(interfaceBlock, nullptr);
    EXPECT_EQ(interfaceBlock->sourcePath, kInterfacePath);
    // The line numbers recorded with the blocks are part of what is checked, here 227 for the
    // interface and 37 for the data object.
    EXPECT_EQ(interfaceBlock->line, 227u);
    const ZendelHost::BlockInfo* dataBlock = host.memory().find(data);
    ASSERT_NE(dataBlock, nullptr);
    EXPECT_EQ(dataBlock->sourcePath, kDataPath);
    EXPECT_EQ(dataBlock->line, 37u);
    // The game interface is the first thing the module asks for.
    EXPECT_LT(interfaceBlock->serial, dataBlock->serial);

    // The set drops duplicates, so its size equals the list's only if no two names share a
    // manager. A single null would still count as one element, which is why null is checked
    // separately.
    std::set<ZendelGame::gcoManager*> distinct;
    for (const char* name : kListedManagers)
    {
        ZendelGame::gcoManager* found = manager(game, name);
        EXPECT_NE(found, nullptr) << name;
        distinct.insert(found);
    }
    EXPECT_EQ(distinct.size(), std::size(kListedManagers));
    // Start-up ran once: it hands the path group names to the host.
    EXPECT_EQ(host.paths().setGroupNamesCalls(), 1);

    // Order matters: ginDestroy needs the game interface to reach the data object, so it comes
    // before ginClose. In between, the interface is still usable but finds no managers.
    module().ginDestroy();
    EXPECT_EQ(host.memory().find(data), nullptr);
    EXPECT_EQ(liveBlocksFrom(kInterfacePath), 1u) << "the game interface stays until ginClose";
    EXPECT_EQ(manager(game, "GameManager"), nullptr);

    module().ginClose();
    EXPECT_TRUE(blocksSinceStart().empty());
    EXPECT_TRUE(host.memory().faults().empty());
    EXPECT_EQ(module().getZendelInterface(), nullptr);
    EXPECT_EQ(module().getZendelInterfaceUnchecked(), nullptr);
}

// ginClose without ginDestroy ends the interface only. The caller's data pointer then carries the
// old object into the next ginInit, which takes it over with its managers instead of making new
// ones.
TEST_F(ModuleTest, KeptDataObjectIsAdoptedByTheNextInit)
{
    ZendelGame::pmaGameDataDLL* data = nullptr;
    ZendelGame::ginGameInterface* game = init(&data);
    ASSERT_NE(game, nullptr);
    std::vector<ZendelGame::gcoManager*> before;
    for (const char* name : kListedManagers)
        before.push_back(manager(game, name));

    module().ginClose();
    EXPECT_EQ(liveBlocksFrom(kInterfacePath), 0u);
    EXPECT_NE(host.memory().find(data), nullptr) << "the data object survives ginClose";
    EXPECT_EQ(module().getZendelInterfaceUnchecked(), nullptr);

    // Remembered separately because ginInit can write to data.
    ZendelGame::pmaGameDataDLL* const kept = data;
    game = init(&data);
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(data, kept);
    EXPECT_EQ(liveBlocksFrom(kDataPath), 1u) << "no second data object";
    for (size_t i = 0; i < std::size(kListedManagers); ++i)
        EXPECT_EQ(manager(game, kListedManagers[i]), before[i]) << kListedManagers[i];
    // The count adds up over the life of the host: one call from each of the two inits.
    EXPECT_EQ(host.paths().setGroupNamesCalls(), 2) << "start-up runs in every ginInit";
}

// In this order ginDestroy comes too late to free anything. A further init has to provide an
// interface again before the kept object can be destroyed.
TEST_F(ModuleTest, CloseThenDestroyKeepsTheDataObject)
{
    ZendelGame::pmaGameDataDLL* data = nullptr;
    ASSERT_NE(init(&data), nullptr);
    module().ginClose();
    module().ginDestroy(); // no game interface: nothing
    EXPECT_NE(host.memory().find(data), nullptr);

    ASSERT_NE(init(&data), nullptr);
    module().ginDestroy();
    module().ginClose();
    EXPECT_TRUE(blocksSinceStart().empty());
}

// The validity flag is cleared before ginInit, so the interface is made but start-up is skipped:
// no data object, no path group names, no managers.
TEST_F(ModuleTest, InvalidHostGetsAGameInterfaceButNoDataObject)
{
    host.setValid(false);
    ZendelGame::pmaGameDataDLL* data = nullptr;
    ZendelGame::ginGameInterface* game = init(&data);
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(data, nullptr);
    EXPECT_EQ(liveBlocksFrom(kDataPath), 0u) << "nothing the host could not keep is made";
    EXPECT_EQ(module().getZendelInterface(), nullptr);
    // The host stays stored although it is invalid, and ginClose still returns the interface block
    // to it.
    EXPECT_EQ(module().getZendelInterfaceUnchecked(), &host);
    EXPECT_EQ(host.paths().setGroupNamesCalls(), 0);
    EXPECT_EQ(manager(game, "GameManager"), nullptr);

    module().ginDestroy(); // invalid host: nothing
    EXPECT_EQ(liveBlocksFrom(kInterfacePath), 1u);
    // ginClose gives the block back to the host that made it, valid or not.
    module().ginClose();
    EXPECT_TRUE(blocksSinceStart().empty());
}

// Here the host turns invalid only after a full start, so a data object already exists when
// ginClose runs.
TEST_F(ModuleTest, CloseWithAnInvalidHostStillGivesTheInterfaceBack)
{
    ZendelGame::pmaGameDataDLL* data = nullptr;
    ASSERT_NE(init(&data), nullptr);
    host.setValid(false);
    module().ginClose();
    EXPECT_EQ(liveBlocksFrom(kInterfacePath), 0u);
    EXPECT_NE(host.memory().find(data), nullptr);

    // ginDestroy does nothing for an invalid host, so the host must be valid again before the kept
    // data object can be released.
    host.setValid(true);
    ASSERT_NE(init(&data), nullptr);
    module().ginDestroy();
    module().ginClose();
    EXPECT_TRUE(blocksSinceStart().empty());
}

// The second ginInit gives back the first interface's block, so first must not be used after it.
// The new block may land at the same address, so the test counts live blocks rather than comparing
// the two pointers.
TEST_F(ModuleTest, SecondInitWithoutCloseEndsTheFirstInterface)
{
    ZendelGame::pmaGameDataDLL* data = nullptr;
    ZendelGame::ginGameInterface* first = init(&data);
    ASSERT_NE(first, nullptr);
    ZendelGame::pmaGameDataDLL* const kept = data;

    ZendelGame::ginGameInterface* second = init(&data);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(data, kept);
    EXPECT_EQ(liveBlocksFrom(kInterfacePath), 1u);
    EXPECT_NE(host.memory().find(second), nullptr);
    EXPECT_NE(manager(second, "GameManager"), nullptr);

    module().ginDestroy();
    module().ginClose();
    EXPECT_TRUE(blocksSinceStart().empty());
}
} // namespace ZendelTest
