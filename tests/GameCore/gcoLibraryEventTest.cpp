// Whether a host event is about a library file: by the file's own name,
// whatever folder the host gave and in any letter case.
#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameCore/gcoLibraryEvent.h"
#include "support/HostFixture.h"

#include <gtest/gtest.h>

namespace
{
using namespace ZendelGame;
using LibraryEventTest = ZendelTest::HostTest;

TEST_F(LibraryEventTest, AnEventNamesTheFileByItsOwnNameInAnyFolderAndCase)
{
    struct Case
    {
        const char* eventFile;
        const char* fileName;
        bool names;
    };
    // Both kinds of slash separate folders, so "data\\libs/Library_Effects.ZLI" comes down to its
    // last part and matches without regard to case. "old_library_effects.zli" shows that a
    // matching ending is not enough, and "data/" leaves no file name at all.
    const Case cases[] = {
        {"library_effects.zli", "library_effects.zli", true},
        {"data/library_effects.zli", "library_effects.zli", true},
        {"data\\libs/Library_Effects.ZLI", "library_effects.zli", true},
        {"data/old_library_effects.zli", "library_effects.zli", false},
        {"library_effects.zli/other.zli", "library_effects.zli", false},
        {"data/", "library_effects.zli", false},
        {"library_effects.zli", nullptr, false},
        {nullptr, "library_effects.zli", false},
    };
    for (const Case& c : cases)
    {
        gcoGameEvent event;
        event.kind = gcoGameEventKind::LIBRARY;
        event.code = 1;
        // The event carries the path as an integer holding the pointer, so a missing name arrives
        // as zero.
        event.param0 = reinterpret_cast<intptr_t>(c.eventFile);
        EXPECT_EQ(gcoEventNamesFile(event, c.fileName), c.names)
            << (c.eventFile ? c.eventFile : "(none)") << " / " << (c.fileName ? c.fileName : "(none)");
    }
    // Missing names are an ordinary "no" and must not be reported to the host as errors.
    EXPECT_TRUE(host.errors().empty());
}
} // namespace
