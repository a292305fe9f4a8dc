// The session request stacks: last in, first out; the issuer's done flag
// reads false from the push until the request leaves its stack; the session
// record copies deeply and all or nothing; the save header keeps the level
// name without its extension and is the same bytes for the same content.
#include "support/HostFixture.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Play/PlayCore/pcoSessionEndGameRequest.h"
#include "Play/PlayCore/pcoSessionLoadLevelRequest.h"
#include "Play/PlayMain/pmaGameSessionRecord.h"
#include "Play/PlayMain/pmaSaveHeader.h"
#include "Play/PlayMain/pmaSessionRequestStack.h"

#include <cstring>
#include <new>

namespace
{
using namespace ZendelGame;
using ZendelTest::HostTest;

class pmaSessionRequestStackTest : public HostTest
{
protected:
    template <typename T> T* make(bool* done)
    {
        auto* request = CommonCore::create<T>(pmaSessionRequest::kSourcePath, __LINE__, nullptr);
        request->setDone(done);
        return request;
    }
};

TEST_F(pmaSessionRequestStackTest, LastInFirstOutWithDoneFlagsSetOnPop)
{
    pmaSessionRequestStack stack;
    bool first = true, second = true;
    stack.push(make<pcoSessionLoadLevelRequest>(&first));
    stack.push(nullptr); // ignored
    stack.push(make<pcoSessionEndGameRequest>(&second));
    stack.push(make<pcoSessionEndGameRequest>(nullptr));
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);

    stack.pop(); // no flag: harmless
    ASSERT_NE(stack.top(), nullptr);
    EXPECT_EQ(stack.top()->getKind(), pmaSessionRequest::kEndGame);
    stack.pop();
    EXPECT_TRUE(second);
    EXPECT_FALSE(first);
    EXPECT_EQ(stack.top()->getKind(), pmaSessionRequest::kLoadLevel);
    const uint32_t changes = stack.getChangeCount();
    stack.clear();
    EXPECT_TRUE(first);
    EXPECT_TRUE(stack.isEmpty());
    EXPECT_GT(stack.getChangeCount(), changes);
    stack.pop(); // empty: nothing
}

TEST_F(pmaSessionRequestStackTest, AStackGoingAwayFinishesItsRequests)
{
    bool done = false;
    {
        pmaSessionRequestStack stack;
        stack.push(make<pcoSessionLoadLevelRequest>(&done));
    }
    EXPECT_TRUE(done);
}

// Requests built in kept blocks give them back when they leave a stack that
// has the keeper; the next request is built in the same block without a new
// one from the host, and what is kept goes with the keeper.
TEST_F(pmaSessionRequestStackTest, RequestsInKeptBlocksGiveThemBackWhenTheyLeave)
{
    const uint64_t before = memory().allocationCount();
    {
        pmaSessionRequestBlocks blocks(sizeof(pcoSessionLoadLevelRequest) > sizeof(pcoSessionEndGameRequest)
                                           ? sizeof(pcoSessionLoadLevelRequest)
                                           : sizeof(pcoSessionEndGameRequest));
        ASSERT_TRUE(blocks.reserve(1));
        EXPECT_EQ(memory().allocationCount(), before + 1);
        pmaSessionRequestStack stack;
        stack.setBlocks(&blocks);

        void* block = blocks.take(sizeof(pcoSessionLoadLevelRequest));
        ASSERT_NE(block, nullptr);
        auto* load = ::new (block) pcoSessionLoadLevelRequest(nullptr);
        load->setInKeptBlock();
        bool done = false;
        load->setDone(&done);
        stack.push(load);
        EXPECT_EQ(blocks.getKeptCount(), 0);
        stack.pop();
        EXPECT_TRUE(done) << "the request ran its destructor chain";
        EXPECT_EQ(blocks.getKeptCount(), 1);

        // Another kind in the same block, no block asked for.
        EXPECT_EQ(blocks.take(sizeof(pcoSessionEndGameRequest)), block);
        auto* end = ::new (block) pcoSessionEndGameRequest(nullptr);
        end->setInKeptBlock();
        stack.push(end);
        // A request made apart is freed as before.
        stack.push(make<pcoSessionEndGameRequest>(nullptr));
        stack.clear();
        EXPECT_EQ(blocks.getKeptCount(), 1);
        EXPECT_EQ(memory().allocationCount(), before + 2);
        EXPECT_EQ(blocks.take(1u << 20), nullptr) << "larger than a block";
    }
    EXPECT_TRUE(memory().liveSince(before).empty()) << "the keeper frees what it kept";
}

TEST_F(pmaSessionRequestStackTest, SessionRecordsCopyDeeplyAndAllOrNothing)
{
    pmaGameSessionRecord source;
    source.world = 7;
    source.levelContext = 9;
    ASSERT_TRUE(source.pendingReleases.pushBack({11, 0}));
    ASSERT_TRUE(source.pendingReleases.pushBack({12, 3}));

    pmaGameSessionRecord copy;
    ASSERT_TRUE(copy.copyFrom(source));
    source.pendingReleases[0].resource = 99;
    EXPECT_EQ(copy.world, 7u);
    EXPECT_EQ(copy.levelContext, 9u);
    ASSERT_EQ(copy.pendingReleases.getCount(), 2);
    EXPECT_EQ(copy.pendingReleases[0].resource, 11u);

    pmaGameSessionRecord refused;
    refused.world = 1;
    memory().refuseFrom(1);
    EXPECT_FALSE(refused.copyFrom(source));
    memory().clearRefusals();
    EXPECT_EQ(refused.world, 1u);
    EXPECT_EQ(refused.pendingReleases.getCount(), 0);

    copy.clear();
    EXPECT_TRUE(copy.isEmpty());
    EXPECT_EQ(copy.pendingReleases.getCount(), 0);
    EXPECT_EQ(copy.levelContext, 0u);
}

TEST_F(pmaSessionRequestStackTest, SaveHeaderKeepsTheLevelNameWithoutExtension)
{
    struct Case
    {
        const char* world;
        const char* name;
    } cases[] = {
        {"castle.zle", "castle"},
        {"levels/old.town/gate", "levels/old.town/gate"},
        {"levels\\inn.zle", "levels\\inn"},
        {"a_name_that_is_far_too_long_for_the_field.zle", "a_name_that_is_far_too_long_f"},
        {nullptr, ""},
    };
    for (const Case& c : cases)
    {
        pmaSaveHeader header;
        header.setLevelName("a_previous_and_longer_name.zle");
        header.setLevelName(c.world);
        EXPECT_EQ(std::string(header.levelName), std::string(c.name).substr(0, 29)) << (c.world ? c.world : "null");
        // Nothing of the earlier name is left behind the terminator.
        pmaSaveHeader fresh;
        fresh.setLevelName(c.world);
        EXPECT_EQ(std::memcmp(&fresh, &header, sizeof(header)), 0);
    }
    pmaSaveHeader header;
    header.label[0] = u'x';
    header.level = 4;
    header.playTime = 100;
    header.difficulty = 2;
    header.setLevelName("castle.zle");
    header.clear();
    const pmaSaveHeader empty;
    EXPECT_EQ(std::memcmp(&header, &empty, sizeof(header)), 0);
}
} // namespace
