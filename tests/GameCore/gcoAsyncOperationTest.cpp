// Asynchronous operations: launched through the host's task service, polled
// across frames, destroyed and freed by the completion exactly once whatever
// the caller does with the handle, and never left behind when the host
// cannot take them.
#include "support/HostFixture.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoAsyncOperation.h"

#include <string>
#include <vector>

namespace
{
using namespace ZendelGame;
using Zendel::kNoAsyncHandle;
using Zendel::zdiAsyncHandle;

// What the creator owns and the operation writes into.
struct Record
{
    int32_t value = 0;
    int workCalls = 0;
    int destroyed = 0;
};

std::vector<std::string> g_log;

class FillOperation : public gcoAsyncOperation
{
public:
    FillOperation(Record* record, int32_t value, const char* name) : m_record(record), m_value(value), m_name(name) {}
    ~FillOperation() override
    {
        ++m_record->destroyed;
        g_log.push_back(std::string("destroy ") + m_name);
    }
    int32_t doWork() override
    {
        ++m_record->workCalls;
        m_record->value = m_value;
        g_log.push_back(std::string("work ") + m_name);
        return m_value;
    }

    static FillOperation* make(Record* record, int32_t value, const char* name = "op")
    {
        return CommonCore::create<FillOperation>("GameCore\\gcoAsyncOperationTest", __LINE__, record, value, name);
    }

private:
    Record* m_record;
    int32_t m_value;
    const char* m_name;
};

class AsyncOperationTest : public ZendelTest::HostTest
{
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        g_log.clear();
    }
    void TearDown() override
    {
        for (const std::string& fault : host.async().faults())
            ADD_FAILURE() << "async service fault: " << fault;
        EXPECT_EQ(host.async().taskCount(), 0u) << "task kept by the host";
        HostTest::TearDown();
    }
    ZendelHost::AsyncService& async() { return host.async(); }
};

TEST_F(AsyncOperationTest, LaunchedOperationRunsWhenTheHostDrivesItAndIsFreedOnce)
{
    Record record;
    FillOperation* op = FillOperation::make(&record, 7);
    ASSERT_NE(op, nullptr);

    zdiAsyncHandle handle = kNoAsyncHandle;
    EXPECT_EQ(op->launch(&handle), &handle);
    ASSERT_NE(handle, kNoAsyncHandle);

    // Frame 1: nothing has run yet; the host owns the still-live object.
    EXPECT_FALSE(async().isDone(handle));
    EXPECT_EQ(record.workCalls, 0);
    EXPECT_EQ(blocksSinceStart(), 1u);
    EXPECT_FALSE(async().find(handle)->immediate);

    // Frame 2: the host runs it; work once, then the completion frees it.
    EXPECT_EQ(async().runPending(), 1u);
    EXPECT_TRUE(async().isDone(handle));
    EXPECT_EQ(record.workCalls, 1);
    EXPECT_EQ(record.value, 7);
    EXPECT_EQ(record.destroyed, 1);
    EXPECT_EQ(async().find(handle)->result, 7);
    EXPECT_EQ(blocksSinceStart(), 0u);
    EXPECT_EQ(g_log, (std::vector<std::string>{"work op", "destroy op"}));

    // Releasing the handle frees nothing more; the handle is gone.
    async().release(handle);
    EXPECT_EQ(async().find(handle), nullptr);
    EXPECT_EQ(async().runPending(), 0u);
    EXPECT_EQ(record.destroyed, 1);
}

TEST_F(AsyncOperationTest, LaunchImmediateIsDoneOnReturn)
{
    Record record;
    zdiAsyncHandle handle = kNoAsyncHandle;
    EXPECT_EQ(FillOperation::make(&record, 3)->launchImmediate(&handle), &handle);
    ASSERT_NE(handle, kNoAsyncHandle);
    EXPECT_TRUE(async().find(handle)->immediate);
    EXPECT_TRUE(async().isDone(handle));
    EXPECT_EQ(record.value, 3);
    EXPECT_EQ(record.destroyed, 1);
    EXPECT_EQ(async().queuedCount(), 0u);
    async().release(handle);
}

TEST_F(AsyncOperationTest, WaitRunsOnlyTheAwaitedOperation)
{
    Record first, second;
    zdiAsyncHandle h1 = kNoAsyncHandle, h2 = kNoAsyncHandle;
    ASSERT_NE(FillOperation::make(&first, 1, "first")->launch(&h1), nullptr);
    ASSERT_NE(FillOperation::make(&second, 2, "second")->launch(&h2), nullptr);
    EXPECT_NE(h1, h2);

    async().wait(h2);
    EXPECT_TRUE(async().isDone(h2));
    EXPECT_FALSE(async().isDone(h1));
    EXPECT_EQ(second.destroyed, 1);
    EXPECT_EQ(first.workCalls, 0);

    async().wait(h2); // already done: nothing runs twice
    EXPECT_EQ(second.workCalls, 1);

    EXPECT_EQ(async().runPending(), 1u);
    EXPECT_EQ(g_log, (std::vector<std::string>{"work second", "destroy second", "work first", "destroy first"}));
    async().release(h1);
    async().release(h2);
}

// The object is freed only by the completion, whatever the caller does with
// the handle: released before the run, or launched without a handle at all.
TEST_F(AsyncOperationTest, HandleReleasedEarlyOrNeverKeptStillRunsAndFreesOnce)
{
    Record early, unpolled;
    zdiAsyncHandle handle = kNoAsyncHandle;
    ASSERT_NE(FillOperation::make(&early, 5, "early")->launch(&handle), nullptr);
    async().release(handle);
    EXPECT_EQ(FillOperation::make(&unpolled, 6, "unpolled")->launch(nullptr), nullptr);
    EXPECT_EQ(blocksSinceStart(), 2u);
    EXPECT_EQ(async().acceptedCount(), 2u);

    EXPECT_EQ(async().runPending(), 2u);
    EXPECT_EQ(early.workCalls, 1);
    EXPECT_EQ(early.destroyed, 1);
    EXPECT_EQ(unpolled.workCalls, 1);
    EXPECT_EQ(unpolled.destroyed, 1);
    EXPECT_EQ(early.value, 5);
    EXPECT_EQ(unpolled.value, 6);
    // TearDown: no block left, no task kept.
}

TEST_F(AsyncOperationTest, RefusedAllocationLaunchesNothing)
{
    Record record;
    memory().refuseNth(1);
    EXPECT_EQ(FillOperation::make(&record, 1), nullptr);
    EXPECT_EQ(async().acceptedCount(), 0u);
    EXPECT_EQ(record.destroyed, 0);
}

// When nobody takes the operation its creator cannot free it either (it never
// frees an operation), so launching frees it and answers null.
TEST_F(AsyncOperationTest, OperationTheHostCannotTakeIsFreedAndReportedAsNull)
{
    struct Case
    {
        const char* name;
        bool immediate;
        bool invalidHost;
    };
    const Case cases[] = {
        {"worker, task refused", false, false},
        {"immediate, task refused", true, false},
        {"worker, invalid host", false, true},
        {"immediate, invalid host", true, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Record record;
        FillOperation* op = FillOperation::make(&record, 9);
        ASSERT_NE(op, nullptr);
        if (c.invalidHost)
            host.setValid(false);
        else
            async().refuseNext();

        zdiAsyncHandle handle = 1234;
        EXPECT_EQ(c.immediate ? op->launchImmediate(&handle) : op->launch(&handle), nullptr);
        host.setValid(true);
        EXPECT_EQ(handle, kNoAsyncHandle);
        EXPECT_EQ(record.workCalls, 0);
        EXPECT_EQ(record.destroyed, 1);
        EXPECT_EQ(blocksSinceStart(), 0u);
        EXPECT_EQ(async().queuedCount(), 0u);
    }
    EXPECT_EQ(async().refusedCount(), 2u);
    EXPECT_EQ(async().acceptedCount(), 0u);
}

TEST_F(AsyncOperationTest, CallbacksCalledDirectly)
{
    gcoAsyncOperation::onCompleted(nullptr); // ignored
    EXPECT_EQ(gcoAsyncOperation::runWork(nullptr), -1);

    Record record;
    FillOperation* op = FillOperation::make(&record, -4);
    ASSERT_NE(op, nullptr);
    EXPECT_EQ(gcoAsyncOperation::runWork(op), -4);
    EXPECT_EQ(record.destroyed, 0); // the work alone frees nothing
    gcoAsyncOperation::onCompleted(op);
    EXPECT_EQ(record.destroyed, 1);
    EXPECT_EQ(blocksSinceStart(), 0u);
}

TEST_F(AsyncOperationTest, DestroyFreesOnlyWithBitZero)
{
    Record record;
    FillOperation* op = FillOperation::make(&record, 0);
    ASSERT_NE(op, nullptr);
    EXPECT_EQ(op->destroy(0), op);
    EXPECT_EQ(record.destroyed, 1);
    EXPECT_EQ(blocksSinceStart(), 1u); // destructor chain only
    CommonCore::memoryFree(op, "GameCore\\gcoAsyncOperationTest", __LINE__);

    op = FillOperation::make(&record, 0);
    ASSERT_NE(op, nullptr);
    op->destroy(gcoAsyncOperation::kDestroyFree);
    EXPECT_EQ(record.destroyed, 2);
    EXPECT_EQ(blocksSinceStart(), 0u);
}

// An operation whose work launches the next step: the step waits for the next
// frame, and the service stays sound while called from inside a task.
class ChainOperation : public gcoAsyncOperation
{
public:
    ChainOperation(Record* record, zdiAsyncHandle* next) : m_record(record), m_next(next) {}
    int32_t doWork() override
    {
        ++m_record->workCalls;
        FillOperation* step = FillOperation::make(m_record, 11, "step");
        return step && step->launch(m_next) ? 0 : -1;
    }

private:
    Record* m_record;
    zdiAsyncHandle* m_next;
};

TEST_F(AsyncOperationTest, OperationLaunchedFromWorkRunsOnTheNextFrame)
{
    Record record;
    zdiAsyncHandle first = kNoAsyncHandle, next = kNoAsyncHandle;
    ASSERT_NE(
        CommonCore::create<ChainOperation>("GameCore\\gcoAsyncOperationTest", __LINE__, &record, &next)->launch(&first),
        nullptr);

    EXPECT_EQ(async().runPending(), 1u);
    EXPECT_TRUE(async().isDone(first));
    EXPECT_EQ(async().find(first)->result, 0);
    ASSERT_NE(next, kNoAsyncHandle);
    EXPECT_FALSE(async().isDone(next));

    EXPECT_EQ(async().runPending(), 1u);
    EXPECT_TRUE(async().isDone(next));
    EXPECT_EQ(record.value, 11);
    EXPECT_EQ(record.workCalls, 2);
    async().release(first);
    async().release(next);
    EXPECT_EQ(blocksSinceStart(), 0u);
}

// Misuse of a handle is caught by the stand-in host rather than passing silently.
TEST_F(AsyncOperationTest, StaleHandleIsReportedAsNotDone)
{
    Record record;
    zdiAsyncHandle handle = kNoAsyncHandle;
    ASSERT_NE(FillOperation::make(&record, 1)->launchImmediate(&handle), nullptr);
    async().release(handle);

    EXPECT_FALSE(async().isDone(handle));
    async().release(handle);
    async().wait(kNoAsyncHandle);
    EXPECT_EQ(async().faults().size(), 3u);
    async().clearFaults();
    EXPECT_EQ(record.destroyed, 1);
}
} // namespace
