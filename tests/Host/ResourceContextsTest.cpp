/*
 * Runs resource contexts through the service interface and reads the results back from the host's
 * own records. A context receives its file names between beginLoad and endLoad, after which a load
 * or unload request returns a task id. Running the host's queue carries out the request; the
 * caller then releases the task id, and finally the context. Requests that cannot be taken return
 * 0 instead of a task id.
 */
#include "hostZendel.h"

#include <gtest/gtest.h>

namespace
{
// Loads and unloads run as tasks of the asynchronous service: a context
// changes state only when the queue is driven, and a reuse or keep counts
// the files the two contexts share.
TEST(ResourceContexts, LoadsCompleteWhenTheQueueRuns)
{
    ZendelHost::Host host;
    Zendel::zdiResourceService& resources = *host.getResourceService();
    const uint32_t previous = resources.createContext("old");
    const uint32_t context = resources.createContext("game session");
    ASSERT_NE(previous, context);
    // The two lists share b.zan alone, which is where the reuse and keep counts of 1 further down
    // come from.
    for (auto [target, files] : {std::pair{previous, std::vector<const char*>{"a.zan", "b.zan"}},
                                 std::pair{context, std::vector<const char*>{"b.zan", "c.zan"}}})
    {
        uint32_t load = 0;
        ASSERT_TRUE(resources.beginLoad(&load, target));
        for (const char* file : files)
            resources.loadByName(load, file);
        resources.endLoad(load);
    }
    EXPECT_EQ(host.resources().contexts().find(context)->files, (std::vector<std::string>{"b.zan", "c.zan"}));

    Zendel::zdiAsyncService& async = *host.getAsyncService();
    const uint32_t first = resources.requestLoad(previous, 0);
    ASSERT_NE(first, 0u);
    EXPECT_FALSE(async.isDone(first));
    host.async().runPending();
    EXPECT_TRUE(async.isDone(first));
    async.release(first);
    EXPECT_EQ(host.resources().contexts().find(previous)->state, ZendelHost::ResourceContexts::State::Loaded);

    const uint32_t second = resources.requestLoadReusing(previous, context);
    // Both requests wait in the queue together, so one runPending has to finish the reusing load
    // as well as the unload.
    const uint32_t third = resources.requestUnloadKeeping(previous, context);
    host.async().runPending();
    async.release(second);
    async.release(third);
    EXPECT_EQ(host.resources().contexts().find(context)->reusedFiles, 1u);
    EXPECT_EQ(host.resources().contexts().find(previous)->keptFiles, 1u);
    EXPECT_EQ(host.resources().contexts().find(previous)->state, ZendelHost::ResourceContexts::State::Unloaded);

    EXPECT_EQ(host.resources().contexts().liveCount(), 2u);
    resources.releaseResource(previous);
    resources.releaseResource(context);
    // The repeated release is deliberate: the live count must stay at 0 and exactly one fault be
    // recorded.
    resources.releaseResource(context);
    EXPECT_EQ(host.resources().contexts().liveCount(), 0u);
    EXPECT_EQ(host.resources().contexts().faults().size(), 1u);
    EXPECT_EQ(resources.requestLoad(context, 0), 0u) << "a released context takes no request";
}

TEST(ResourceContexts, RefusedRequestsGiveNoTask)
{
    ZendelHost::Host host;
    Zendel::zdiResourceService& resources = *host.getResourceService();
    const uint32_t context = resources.createContext("c");
    // Starts at 1 so that the 0 read afterwards proves the refused beginLoad wrote it.
    uint32_t load = 1;
    EXPECT_FALSE(resources.beginLoad(&load, 12345));
    EXPECT_EQ(load, 0u);
    // One refusal is armed; requestLoad uses it up, so requestUnload gets a task again.
    host.resources().contexts().refuseRequests(1);
    EXPECT_EQ(resources.requestLoad(context, 0), 0u);
    const uint32_t task = resources.requestUnload(context);
    EXPECT_NE(task, 0u);
    host.async().runPending();
    host.async().release(task);
    resources.releaseResource(context);
    EXPECT_EQ(host.async().taskCount(), 0u);
}
} // namespace
