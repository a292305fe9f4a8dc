/*
 * Attaches the fixture's host before each test and afterwards turns leftover sessions, blocks,
 * resource contexts and recorded faults into test failures. SetUp notes the allocation count, and
 * both TearDown and blocksSinceStart measure live blocks from that mark. The checks are non-fatal,
 * so one failure hides no other and the host is still detached.
 */
#include "support/HostFixture.h"

#include "Interfaces/zdiZendelInterface.h"

namespace ZendelTest
{
HostTest::HostTest() = default;

HostTest::~HostTest() = default;

void HostTest::SetUp()
{
    memory().clearRefusals();
    memory().clearFaults();
    // Taken before the host is attached, so blocks allocated from the attachment on count as the
    // test's.
    m_startSerial = memory().allocationCount();
    Zendel::zdiSetZendelInterface(&host);
}

void HostTest::TearDown()
{
    memory().clearRefusals();
    EXPECT_EQ(host.worlds().openSessionCount(), 0u) << "world sessions left acquired";
    for (const std::string& fault : host.worlds().faults())
        ADD_FAILURE() << "world service fault: " << fault;
    for (const ZendelHost::BlockInfo& leak : memory().liveSince(m_startSerial))
        ADD_FAILURE() << "leaked block of " << leak.size << " bytes from " << leak.sourcePath << ":" << leak.line
                      << " tag '" << leak.tag << "'";
    for (const std::string& fault : memory().faults())
        ADD_FAILURE() << "allocator fault: " << fault;
    memory().clearFaults();
    if (size_t contexts = host.resources().contexts().liveCount())
    {
        ADD_FAILURE() << contexts << " resource context(s) not released";
    }
    for (const std::string& fault : host.resources().contexts().faults())
        ADD_FAILURE() << "resource context fault: " << fault;
    Zendel::zdiSetZendelInterface(nullptr);
}

size_t HostTest::blocksSinceStart() { return host.memory().liveSince(m_startSerial).size(); }
} // namespace ZendelTest
