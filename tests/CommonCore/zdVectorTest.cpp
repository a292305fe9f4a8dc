#include "support/HostFixture.h"

#include "Common/CommonCore/zdString.h"
#include "Common/CommonCore/zdVector.h"
#include "Common/CommonCore/zdVectorRoom.h"

#include <cstring>
#include <string>

namespace
{
using CommonCore::zdVector;
using ZendelTest::HostTest;

// An element that owns a host block, counts its live instances and records
// how it was made, so the tests see copies, moves and destructions.
struct Owned
{
    static inline int live = 0;
    static inline int bitwiseMoves = 0;

    Owned() : Owned(0) {}
    explicit Owned(int v) : value(v), self(this)
    {
        block = static_cast<int*>(CommonCore::memoryAlloc(sizeof(int), "test", __LINE__, nullptr));
        if (block)
            *block = v;
        ++live;
    }
    Owned(const Owned& o) : Owned(o.value) { o.check(); }
    Owned(Owned&& o) noexcept : value(o.value), block(o.block), self(this)
    {
        o.check();
        o.block = nullptr;
        ++live;
    }
    Owned& operator=(const Owned&) = delete;
    ~Owned()
    {
        check();
        CommonCore::memoryFree(block, "test", __LINE__);
        --live;
    }
    // An object moved by memcpy no longer finds itself at its own address.
    void check() const
    {
        if (self != this)
            ++bitwiseMoves;
    }
    bool operator==(const Owned& o) const { return value == o.value; }

    int value;
    int* block = nullptr;
    const Owned* self;
};

class VectorTest : public HostTest
{
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        Owned::live = 0;
        Owned::bitwiseMoves = 0;
    }
    void TearDown() override
    {
        EXPECT_EQ(Owned::live, 0);
        EXPECT_EQ(Owned::bitwiseMoves, 0);
        HostTest::TearDown();
    }
};

TEST_F(VectorTest, GrowsByTwentyElementsAtATime)
{
    zdVector<int> v;
    EXPECT_EQ(v.getCapacity(), 0);
    int expectedCapacity[] = {20, 20, 40, 40, 60};
    int checkpoints[] = {1, 20, 21, 40, 41};
    int pushed = 0;
    for (int i = 0; i < 5; ++i)
    {
        while (pushed < checkpoints[i])
            ASSERT_TRUE(v.pushBack(pushed++));
        EXPECT_EQ(v.getCapacity(), expectedCapacity[i]) << "after " << pushed;
        EXPECT_EQ(v.getCount(), pushed);
    }
    for (int i = 0; i < v.getCount(); ++i)
        EXPECT_EQ(v[i], i);
    const ZendelHost::BlockInfo* info = memory().find(v.getItems());
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->sourcePath, "commoncore\\zdVector");
    EXPECT_EQ(info->size, 60 * sizeof(int));
}

TEST_F(VectorTest, ElementsAreNeverMovedBitwiseAndAllAreDestroyed)
{
    {
        zdVector<Owned> v;
        for (int i = 0; i < 45; ++i)
            ASSERT_TRUE(v.pushBack(Owned(i)));
        ASSERT_TRUE(v.insertAt(0, Owned(-1)));
        v.removeAt(10);
        zdVector<Owned> copy(v);
        zdVector<Owned> assigned;
        assigned.pushBack(Owned(99));
        assigned = copy;
        ASSERT_EQ(assigned.getCount(), 45);
        EXPECT_EQ(assigned[0].value, -1);
        EXPECT_EQ(assigned[10].value, 10);
        EXPECT_EQ(assigned.getCapacity(), v.getCapacity());
        for (const Owned& o : assigned)
            EXPECT_EQ(*o.block, o.value);
        ASSERT_TRUE(v.setCapacity(5));
        EXPECT_EQ(v.getCount(), 5);
        EXPECT_EQ(v[4].value, 3);
    }
    EXPECT_EQ(Owned::live, 0);
}

TEST_F(VectorTest, SetCapacityAndResize)
{
    zdVector<int> v;
    for (int i = 0; i < 5; ++i)
        v.pushBack(i);
    EXPECT_FALSE(v.setCapacity(-1));
    EXPECT_EQ(v.getCapacity(), 20);

    ASSERT_TRUE(v.resize(8));
    EXPECT_EQ(v.getCount(), 8);
    EXPECT_EQ(v.getCapacity(), 8);
    EXPECT_EQ(v[4], 4);
    EXPECT_EQ(v[5], 0);
    EXPECT_EQ(v[7], 0);

    ASSERT_TRUE(v.resize(2));
    EXPECT_EQ(v.getCount(), 2);
    EXPECT_EQ(v[1], 1);

    ASSERT_TRUE(v.setCapacity(0));
    EXPECT_EQ(v.getCount(), 0);
    EXPECT_EQ(v.getCapacity(), 0);
    EXPECT_EQ(v.getItems(), nullptr);
    EXPECT_EQ(blocksSinceStart(), 0u);
}

TEST_F(VectorTest, ResizeDefaultConstructsTheNewElements)
{
    zdVector<Owned> v;
    v.pushBack(Owned(1));
    v.pushBack(Owned(2));
    ASSERT_TRUE(v.resize(3));
    ASSERT_EQ(v.getCount(), 3);
    EXPECT_EQ(v[2].value, 0);
    ASSERT_NE(v[2].block, nullptr);
    EXPECT_EQ(v[1].value, 2);
}

TEST_F(VectorTest, RemoveAtAndRemoveValue)
{
    zdVector<int> v;
    for (int x : {7, 1, 7, 2, 7, 3})
        v.pushBack(x);
    v.removeAt(-1);
    v.removeAt(6);
    EXPECT_EQ(v.getCount(), 6);
    EXPECT_TRUE(v.removeValue(7)); // the last 7
    EXPECT_FALSE(v.removeValue(42));
    v.removeAt(0);
    int expected[] = {1, 7, 2, 3};
    ASSERT_EQ(v.getCount(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(v[i], expected[i]);

    int a = 0, b = 0;
    zdVector<int*> pointers;
    pointers.pushBack(&a);
    pointers.pushBack(&b);
    pointers.pushBack(&a);
    EXPECT_TRUE(pointers.removeValue(&a));
    ASSERT_EQ(pointers.getCount(), 2);
    EXPECT_EQ(pointers[0], &a);
    EXPECT_EQ(pointers[1], &b);
}

TEST_F(VectorTest, PushingAnOwnElementWhileGrowingCopiesItBeforeTheOldBlockGoes)
{
    zdVector<Owned> v;
    for (int i = 0; i < 20; ++i)
        v.pushBack(Owned(i + 100));
    ASSERT_EQ(v.getCount(), v.getCapacity());
    ASSERT_TRUE(v.pushBack(v[3]));
    EXPECT_EQ(v[20].value, 103);
    ASSERT_TRUE(v.insertAt(1, v[20]));
    EXPECT_EQ(v[1].value, 103);
    EXPECT_EQ(v[21].value, 103);
}

// Plain values are copied into the block held when it has room for them; a
// larger source still brings a new block of its capacity.
TEST_F(VectorTest, AssigningPlainValuesReusesTheBlockHeld)
{
    auto filled = [](int32_t capacity, int32_t count, int base)
    {
        zdVector<int> v;
        EXPECT_TRUE(v.setCapacity(capacity));
        for (int32_t i = 0; i < count; ++i)
            EXPECT_TRUE(v.pushBack(base + i));
        return v;
    };
    zdVector<int> target = filled(35, 1, -1);
    int* items = target.getItems();
    uint64_t allocations = memory().allocationCount();
    struct Case
    {
        int32_t capacity, count;
        bool keepsBlock;
    } cases[] = {{40, 30, true}, {20, 35, true}, {20, 2, true}, {50, 45, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.count);
        zdVector<int> source = filled(c.capacity, c.count, 100);
        allocations = memory().allocationCount();
        ASSERT_TRUE(target.assign(source));
        ASSERT_EQ(target.getCount(), c.count);
        for (int32_t i = 0; i < c.count; ++i)
            EXPECT_EQ(target[i], 100 + i);
        EXPECT_EQ(target.getItems() == items, c.keepsBlock);
        EXPECT_EQ(target.getCapacity(), c.keepsBlock ? 35 : c.capacity);
        EXPECT_EQ(memory().allocationCount(), allocations + (c.keepsBlock ? 0 : 1));
    }
}

TEST_F(VectorTest, RefusedBlockLeavesTheVectorAsItWas)
{
    zdVector<Owned> v;
    for (int i = 0; i < 20; ++i)
        v.pushBack(Owned(i));
    Owned* items = v.getItems();
    Owned extra(20);

    memory().refuseNth(1);
    EXPECT_FALSE(v.pushBack(extra));
    memory().refuseNth(1);
    EXPECT_FALSE(v.setCapacity(50));
    memory().refuseNth(1);
    EXPECT_FALSE(v.resize(30));
    zdVector<Owned> other;
    other.pushBack(Owned(5));
    memory().refuseNth(1);
    EXPECT_FALSE(other.assign(v));
    ASSERT_EQ(other.getCount(), 1);
    EXPECT_EQ(other[0].value, 5);
    memory().refuseNth(1);
    zdVector<Owned> copy(v);
    EXPECT_EQ(copy.getCount(), 0);
    memory().clearRefusals();

    EXPECT_EQ(v.getItems(), items);
    EXPECT_EQ(v.getCapacity(), 20);
    ASSERT_EQ(v.getCount(), 20);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(v[i].value, i);
}

TEST_F(VectorTest, StringsKeepTheirTextThroughGrowthAndRefusal)
{
    zdVector<CommonCore::zdString> v;
    v.pushBack(CommonCore::zdString("first"));
    v.pushBack(CommonCore::zdString("second"));
    ASSERT_TRUE(v.resize(3));
    EXPECT_TRUE(v[2].isEmpty());
    EXPECT_STREQ(v[1].c_str(), "second");

    for (int i = 3; i < 25; ++i)
        ASSERT_TRUE(v.pushBack(CommonCore::zdString(std::to_string(i).c_str())));
    // Growth moves the strings: only the element block is asked for, so every
    // text survives even when the host refuses all later requests.
    CommonCore::zdString extra("extra");
    while (v.getCount() < v.getCapacity())
        v.pushBack(extra);
    CommonCore::zdString last("extra");
    memory().refuseFrom(2);
    ASSERT_TRUE(v.pushBack(std::move(last)));
    memory().clearRefusals();
    EXPECT_STREQ(v[0].c_str(), "first");
    EXPECT_STREQ(v[24].c_str(), "24");
    EXPECT_STREQ(v.back().c_str(), "extra");
}

// Copying a string can lose its text to a refused buffer without telling
// anyone; the vector then refuses the element instead of keeping an emptied one.
TEST_F(VectorTest, RefusedStringCopyIsNotTakenAsAnEmptyElement)
{
    using CommonCore::zdString;
    const zdString value("value");
    auto expectUnchanged = [](const zdVector<zdString>& v, int count)
    {
        ASSERT_EQ(v.getCount(), count);
        for (int i = 0; i < count; ++i)
            EXPECT_EQ(std::string(v[i].c_str()), std::to_string(i));
    };
    zdVector<zdString> v;
    for (int i = 0; i < 19; ++i)
        ASSERT_TRUE(v.pushBack(zdString(std::to_string(i).c_str())));

    memory().refuseNth(1); // room left: the only request is the string's
    EXPECT_FALSE(v.pushBack(value));
    memory().refuseNth(1);
    EXPECT_FALSE(v.insertAt(3, value));
    memory().clearRefusals();
    expectUnchanged(v, 19);

    ASSERT_TRUE(v.pushBack(zdString("19")));
    memory().refuseNth(2); // full: the element block is granted, the string refused
    EXPECT_FALSE(v.pushBack(value));
    memory().clearRefusals();
    EXPECT_EQ(v.getCapacity(), 20);
    expectUnchanged(v, 20);

    zdVector<zdString> target;
    target.pushBack(zdString("kept"));
    memory().refuseNth(3); // the block, one string, then the refused one
    EXPECT_FALSE(target.assign(v));
    ASSERT_EQ(target.getCount(), 1);
    EXPECT_STREQ(target[0].c_str(), "kept");
    memory().refuseNth(3);
    zdVector<zdString> copy(v);
    memory().clearRefusals();
    EXPECT_EQ(copy.getCount(), 0);
    EXPECT_EQ(copy.getItems(), nullptr);

    // A string whose text begins with its terminator copies as empty: that is
    // no loss.
    zdString zeros;
    ASSERT_TRUE(zeros.resize(3));
    EXPECT_TRUE(v.pushBack(zeros));
    EXPECT_EQ(v.getCount(), 21);
}

TEST_F(VectorTest, TextPointersAreCopiedAsPointersEvenUnderRefusal)
{
    // A vector of texts (a model's part files) holds the pointers: adding one
    // asks the host for nothing while there is room, and a refused block
    // elsewhere is no reason to refuse the element.
    zdVector<const char*> parts;
    ASSERT_TRUE(parts.setCapacity(4));
    const char* const files[] = {"characters/hero/hero_body.mdl", "characters/hero/hero_cloak.mdl"};
    const uint64_t allocations = memory().allocationCount();
    memory().refuseNth(1);
    EXPECT_TRUE(parts.pushBack(files[0]));
    EXPECT_TRUE(parts.insertAt(0, files[1]));
    memory().clearRefusals();
    EXPECT_EQ(memory().allocationCount(), allocations);
    ASSERT_EQ(parts.getCount(), 2);
    EXPECT_EQ(parts[0], files[1]);
    EXPECT_EQ(parts[1], files[0]);
}

TEST(VectorWithoutHost, AllocatesNothingAndStaysEmpty)
{
    zdVector<int> v;
    EXPECT_FALSE(v.pushBack(1));
    EXPECT_EQ(v.getCount(), 0);
    EXPECT_EQ(v.getItems(), nullptr);
}

TEST_F(VectorTest, RoomsAreLentToListsWithoutAndKeptFromEmptiedOnes)
{
    // Two fixed rooms of four: the third borrower goes without; a list that
    // holds elements or has a block neither borrows nor gives back.
    zdVector<int> rooms[2];
    for (zdVector<int>& room : rooms)
        ASSERT_TRUE(room.reserve(4));
    zdVector<int> lists[3];
    const uint64_t before = memory().allocationCount();
    for (zdVector<int>& list : lists)
        CommonCore::lendVectorRoom(rooms, list);
    EXPECT_EQ(lists[0].getCapacity(), 4);
    EXPECT_EQ(lists[1].getCapacity(), 4);
    EXPECT_EQ(lists[2].getCapacity(), 0);
    ASSERT_TRUE(lists[0].pushBack(7));
    EXPECT_FALSE(CommonCore::keepVectorRoom(rooms, lists[0])) << "still in use";
    lists[0].clear();
    EXPECT_TRUE(CommonCore::keepVectorRoom(rooms, lists[0]));
    EXPECT_EQ(lists[0].getCapacity(), 0);
    EXPECT_TRUE(CommonCore::lendVectorRoom(rooms, lists[2]));
    EXPECT_FALSE(CommonCore::lendVectorRoom(rooms, lists[2])) << "has a block";
    EXPECT_EQ(memory().allocationCount(), before);

    // A pool sized when a level loads: its rooms are lent last first and only
    // rooms as large as the pool's come back, while it has room for them.
    zdVector<zdVector<int>> pool;
    ASSERT_TRUE(CommonCore::reserveVectorRooms(pool, 2, 4));
    const uint64_t made = memory().allocationCount();
    zdVector<int> borrowers[3];
    for (zdVector<int>& borrower : borrowers)
        CommonCore::lendVectorRoom(pool, borrower);
    EXPECT_EQ(borrowers[1].getCapacity(), 4);
    EXPECT_EQ(borrowers[2].getCapacity(), 0);
    EXPECT_TRUE(pool.isEmpty());
    zdVector<int> small;
    ASSERT_TRUE(small.reserve(2));
    EXPECT_FALSE(CommonCore::keepVectorRoom(pool, small, 4)) << "smaller than the pool's rooms";
    EXPECT_TRUE(CommonCore::keepVectorRoom(pool, borrowers[0], 4));
    EXPECT_TRUE(CommonCore::keepVectorRoom(pool, borrowers[1], 4));
    ASSERT_TRUE(borrowers[2].reserve(4));
    EXPECT_FALSE(CommonCore::keepVectorRoom(pool, borrowers[2], 4)) << "the pool is full";
    EXPECT_EQ(pool.getCount(), 2);
    EXPECT_EQ(memory().allocationCount(), made + 2) << "only the two reserves above";
}
} // namespace
