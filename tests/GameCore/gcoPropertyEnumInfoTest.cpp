#include "Game/GameCore/gcoPropertyEnumInfo.h"

#include <gtest/gtest.h>

namespace
{
using CommonCore::zdEnumDictionaryEntry;
using ZendelGame::gcoPropertyEnumInfo;

int32_t s_value = 0;
void getValue(int32_t* out, void**, uint32_t) { *out = s_value; }

TEST(gcoPropertyEnumInfo, RangeComesFromTheDictionaryCompareUnsigned)
{
    struct Case
    {
        const zdEnumDictionaryEntry* dictionary;
        uint32_t minimum;
        uint32_t maximum;
    };
    static const zdEnumDictionaryEntry kABC[] = {{"A", 5}, {"B", 2}, {"C", 9}, {nullptr, 0}};
    static const zdEnumDictionaryEntry kNegative[] = {{"NONE", -1}, {"ONE", 1}, {"TWO", 2}, {nullptr, 100}};
    static const zdEnumDictionaryEntry kEmpty[] = {{nullptr, 4}};
    const Case cases[] = {
        {kABC, 2, 9},                // the closing value 0 is not part of the range
        {kNegative, 1, 0xFFFFFFFFu}, // -1 is the largest unsigned value
        {kEmpty, 4, 4},
        {nullptr, 10, 20}, // no dictionary: the given range stays
    };
    for (const Case& c : cases)
    {
        gcoPropertyEnumInfo info;
        info.init(nullptr, nullptr, 10, 20, 7, c.dictionary);
        EXPECT_EQ(info.minimum, c.minimum);
        EXPECT_EQ(info.maximum, c.maximum);
        EXPECT_EQ(info.extra, 7u);
        EXPECT_EQ(info.dictionary, c.dictionary);
    }
}

// A reference property keeps the type it requires in the lower range word: a
// full pointer, whatever its high bits.
TEST(gcoPropertyEnumInfo, ReferenceTypeKeepsAWholePointer)
{
    static const int kRecord = 0;
    gcoPropertyEnumInfo info;
    info.init(nullptr, nullptr, reinterpret_cast<uintptr_t>(&kRecord), 0, 0, nullptr);
    EXPECT_EQ(info.getReferenceType<int>(), &kRecord);
    const auto* high = reinterpret_cast<const int*>(uintptr_t(0x7F12345678ABCDE0ull));
    info.setReferenceType(high);
    EXPECT_EQ(info.getReferenceType<int>(), high);
}

TEST(gcoPropertyEnumInfo, CallbacksOfAnyTypeRoundTrip)
{
    static const zdEnumDictionaryEntry kNames[] = {{"A", 1}, {nullptr, 0}};
    gcoPropertyEnumInfo info;
    info.init(&getValue, nullptr, 0, 0, 0, kNames);
    EXPECT_EQ(info.setter, nullptr);
    s_value = 42;
    int32_t read = 0;
    gcoPropertyEnumInfo::callbackAs<void (*)(int32_t*, void**, uint32_t)>(info.getter)(&read, nullptr, 0);
    EXPECT_EQ(read, 42);
}
} // namespace
