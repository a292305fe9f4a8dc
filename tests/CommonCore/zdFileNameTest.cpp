/*
 * Checks how file names are stored, compared, given a new extension and handed to the resource
 * service. Storing lower-cases the text up to the first slash or backslash and keeps the rest, and
 * an empty or null name has no text at all. The tests run the same inputs through the owning
 * object and through the variant that writes into a caller's buffer, and expect equal results.
 * Others look at buffer reuse and at refused memory.
 */
#include "support/HostFixture.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Common/CommonCore/zdFileName.h"

#include <string>

namespace
{
using CommonCore::zdFileName;
using ZendelTest::HostTest;

using FileNameTest = HostTest;

// Shows a null name as a visible marker, so that it differs from an empty one and never reaches
// the std::string constructor, which must not be given null.
std::string text(const char* s) { return s ? s : "<null>"; }

TEST_F(FileNameTest, SetLowerCasesTheFirstPathComponentOnly)
{
    struct Case
    {
        const char* in;
        const char* out;
    } cases[] = {
        {"Data\\Library\\Foo.zli", "data\\Library\\Foo.zli"},
        {"FOO.ZLI", "foo.zli"},
        {"C:\\Dir\\X", "c:\\Dir\\X"},
        {"Data/Sub/File", "data/Sub/File"},
        {"\\Root\\X", "\\Root\\X"},
        {"", "<null>"},
        {nullptr, "<null>"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(text(zdFileName(c.in)), c.out) << text(c.in);

    zdFileName name("ABC\\Def");
    zdFileName copy(name);
    zdFileName assigned;
    assigned = name;
    EXPECT_TRUE(copy == name);
    EXPECT_TRUE(assigned == "abc\\Def");
    EXPECT_TRUE(assigned != "abc\\def"); // comparison is case-sensitive
    EXPECT_TRUE(zdFileName() == zdFileName::emptyFileName);
    EXPECT_FALSE(name == zdFileName::emptyFileName);
}

TEST_F(FileNameTest, StoreInWritesWhatSetStoresIntoTheCallersRoom)
{
    const char* const names[] = {"Data\\Library\\Foo.zli", "FOO.ZLI", "C:\\Dir\\X", "\\Root\\X", "", nullptr};
    for (const char* in : names)
    {
        // The old content shows that a failed store empties the room instead of leaving it as it
        // was.
        char room[32] = "stale";
        const uint64_t allocations = memory().allocationCount();
        const bool stored = zdFileName::storeIn(in, room, sizeof room);
        EXPECT_EQ(memory().allocationCount(), allocations) << "asks the host for no block";
        const zdFileName name(in);
        EXPECT_EQ(stored, static_cast<const char*>(name) != nullptr) << text(in);
        EXPECT_EQ(std::string(room), stored ? text(name) : "") << text(in);
    }
    // The terminator must fit too.
    struct Case
    {
        uint32_t roomSize;
        bool stored;
        const char* room;
    } cases[] = {{4, true, "abc"}, {3, false, ""}, {1, false, ""}};
    for (const Case& c : cases)
    {
        // The array is larger than the size passed in, so only that size can cause the refusal:
        // ABC needs 4 bytes with its terminator, and 3 must store nothing, not a cut name.
        char room[8] = "stale";
        EXPECT_EQ(zdFileName::storeIn("ABC", room, c.roomSize), c.stored) << c.roomSize;
        EXPECT_STREQ(room, c.room) << c.roomSize;
    }
}

TEST_F(FileNameTest, SetReusesTheBufferAndAcceptsItsOwnText)
{
    zdFileName name("Long\\Name\\Here.zli");
    const char* buffer = name;
    ASSERT_TRUE(name.set("X\\Y"));
    EXPECT_EQ(static_cast<const char*>(name), buffer);
    EXPECT_EQ(text(name), "x\\Y");
    // The source lies inside the name's own buffer: offset 2 of x\Y is Y. It must be read
    // correctly while the same buffer is rewritten, and it comes out lowered because it is now the
    // first component.
    ASSERT_TRUE(name.set(static_cast<const char*>(name) + 2));
    EXPECT_EQ(text(name), "y");
    ASSERT_TRUE(name.set(""));
    EXPECT_EQ(name.getString().len(), 0u);
}

TEST_F(FileNameTest, ChangeExtension)
{
    struct Case
    {
        const char* in;
        const char* extension;
        const char* out;
    } cases[] = {
        {"library_gameactor.zli", ".zlb", "library_gameactor.zlb"},
        {"library", ".zlb", "library.zlb"},
        {"a.b.c", ".d", "a.b.d"},
        {"dir.v2\\name", ".zlb", "dir.v2\\name.zlb"}, // a dot in a folder is no extension
        {"name.zli", "", "name"},
        {"name.zli", nullptr, "name"},
        {"", ".zlb", ".zlb"},
    };
    for (const Case& c : cases)
    {
        zdFileName name(c.in);
        ASSERT_TRUE(name.changeExtension(c.extension));
        EXPECT_EQ(text(name), c.out) << c.in;
    }
}

TEST_F(FileNameTest, RefusedMemoryLeavesTheNameAsItWas)
{
    zdFileName name("short");
    // Both calls need more room than the short name has, so each has to ask for memory and fail
    // before it changes the text.
    memory().refuseFrom(1);
    EXPECT_FALSE(name.set("a much longer name"));
    EXPECT_EQ(text(name), "short");
    EXPECT_FALSE(name.changeExtension(".zlb"));
    EXPECT_EQ(text(name), "short");
    memory().clearRefusals();
}

TEST_F(FileNameTest, TouchFileAsksTheResourceServiceWithTheFileName)
{
    CommonCore::touchFile("Data\\Level.zle");
    CommonCore::touchFile("");
    CommonCore::touchFile(nullptr);
    // Three calls leave one query: empty and null names never reach the service, and the real one
    // arrives with its first component lowered.
    ASSERT_EQ(host.resources().queries().size(), 1u);
    EXPECT_EQ(host.resources().queries()[0], "data\\Level.zle");
}
} // namespace
