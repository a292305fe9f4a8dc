#pragma once
// Test fixture: a fresh stand-in host attached to the module for each test.
// At the end of the test every block the test allocated must have been freed
// and no allocator fault (double free, wrong family) may have been recorded.

#include "hostZendel.h"

#include <gtest/gtest.h>

namespace ZendelTest
{
class HostTest : public ::testing::Test
{
protected:
    // Out of line, like the host's: every test file holds the fixture.
    HostTest();
    ~HostTest() override;

    void SetUp() override;
    void TearDown() override;

    // Live blocks allocated since the test began.
    size_t blocksSinceStart();
    ZendelHost::MemoryWindow& memory() { return host.memory(); }

    ZendelHost::Host host;
    uint64_t m_startSerial = 0;
};
} // namespace ZendelTest
