/*
 * Checks that the animation catalogue turns JSON texts into clips, and that a text it refuses
 * leaves what it already holds unchanged. Clips are looked up by the animation file named in the
 * text's "file" field and then by clip name; the second argument of loadText is a label that
 * starts the error message. A folder is loaded by reading its files in name order, and two texts
 * may not describe the same animation file.
 */
#include "support/HostFixture.h"

#include "hostAnimationCatalogue.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace
{
using namespace ZendelHost;

// The line starting with two slashes is not standard JSON and must be accepted. The later of the
// two events comes first, so that sorting is visible, and "idle" gives only the required length.
const char* const kHero = R"({
  // comments are allowed
  "file": "characters/hero/hero.anims",
  "clips": {
    "walk": { "length": 1.0, "speed": 180.0, "turn": -15.0,
              "events": [{ "time": 0.75, "name": "step_right" }, { "time": 0.25, "name": "step_left" }] },
    "idle": { "length": 2.5 }
  }
})";

TEST(AnimationCatalogueTest, AFileGivesItsClipsWithLengthRootMotionAndMarkersInTimeOrder)
{
    AnimationCatalogue catalogue;
    ASSERT_TRUE(catalogue.loadText(kHero, "hero.json")) << catalogue.error();

    const AnimationClip* walk = catalogue.findClip("characters/hero/hero.anims", "walk");
    ASSERT_NE(walk, nullptr);
    EXPECT_EQ(walk->length, 1.0f);
    EXPECT_EQ(walk->speed, 180.0f);
    EXPECT_EQ(walk->turn, -15.0f);
    ASSERT_EQ(walk->markers.size(), 2u);
    EXPECT_EQ(walk->markers[0].name, "step_left");
    EXPECT_EQ(walk->markers[1].name, "step_right");

    const AnimationClip* idle = catalogue.findClip("characters/hero/hero.anims", "idle");
    ASSERT_NE(idle, nullptr);
    EXPECT_EQ(idle->speed, 0.0f) << "root motion is optional";
    EXPECT_TRUE(idle->markers.empty());

    // The first lookup has a known file with an unknown clip, the second a known clip name under
    // an unknown file.
    EXPECT_EQ(catalogue.findClip("characters/hero/hero.anims", "run"), nullptr);
    EXPECT_EQ(catalogue.findClip("characters/orc/orc.anims", "walk"), nullptr);
    EXPECT_EQ(catalogue.findFile("characters/orc/orc.anims"), nullptr);
}

TEST(AnimationCatalogueTest, AFaultyFileIsRefusedWithItsFieldNamedAndTheCatalogueUnchanged)
{
    struct Case
    {
        const char* text;
        const char* expected; // part of the error
    };
    // Several cases are less plain than they look. 1e300 is a valid JSON number but too large for
    // a float. A misspelt field is refused instead of being ignored. An event must lie within its
    // clip, so 1.5 and -0.1 fail for a length of 1. The last text is correct in itself and fails
    // only because hero.json has already described that file.
    const Case cases[] = {
        {"{ not json", "not a JSON object"},
        {"[1, 2]", "not a JSON object"},
        {R"({"clips": {}})", "\"file\""},
        {R"({"file": "", "clips": {}})", "\"file\""},
        {R"({"file": "a.anims", "clips": []})", "\"clips\""},
        {R"({"file": "a.anims", "clips": {"x": 3}})", "clips.x: not an object"},
        {R"({"file": "a.anims", "clips": {"x": {}}})", "clips.x: \"length\""},
        {R"({"file": "a.anims", "clips": {"x": {"length": 0}}})", "clips.x: \"length\""},
        {R"({"file": "a.anims", "clips": {"x": {"length": -1}}})", "clips.x: \"length\""},
        {R"({"file": "a.anims", "clips": {"x": {"length": "1"}}})", "clips.x: \"length\""},
        {R"({"file": "a.anims", "clips": {"x": {"length": 1e300}}})", "clips.x: \"length\""},
        {R"({"file": "a.anims", "clips": {"x": {"length": 1, "speed": "fast"}}})", "clips.x: \"speed\""},
        {R"({"file": "a.anims", "clips": {"x": {"length": 1, "lenght": 1}}})", "unknown field \"lenght\""},
        {R"({"file": "a.anims", "clips": {"x": {"length": 1, "events": {}}}})", "\"events\" must be a list"},
        {R"({"file": "a.anims", "clips": {"x": {"length": 1, "events": [{"time": 1.5, "name": "late"}]}}})",
         "events[0]: \"time\""},
        {R"({"file": "a.anims", "clips": {"x": {"length": 1, "events": [{"time": -0.1, "name": "early"}]}}})",
         "events[0]: \"time\""},
        {R"({"file": "a.anims", "clips": {"x": {"length": 1, "events": [{"time": 0.5}]}}})", "events[0]: \"name\""},
        {R"({"file": "a.anims", "clips": {"x": {"length": 1, "events": [{"time": 0.5, "name": ""}]}}})",
         "events[0]: \"name\""},
        {R"({"file": "characters/hero/hero.anims", "clips": {}})", "already read from hero.json"},
    };
    for (const Case& c : cases)
    {
        // A new catalogue for each case, already holding the hero, shows both that earlier errors
        // do not linger and that a refusal costs none of the clips read before.
        AnimationCatalogue catalogue;
        ASSERT_TRUE(catalogue.loadText(kHero, "hero.json"));
        EXPECT_FALSE(catalogue.loadText(c.text, "bad.json")) << c.text;
        EXPECT_NE(catalogue.error().find("bad.json: "), std::string::npos) << c.text << " -> " << catalogue.error();
        EXPECT_NE(catalogue.error().find(c.expected), std::string::npos) << c.text << " -> " << catalogue.error();
        EXPECT_EQ(catalogue.files().size(), 1u) << c.text;
        // Some texts fail only at an event, deep inside an otherwise good clip, and even then
        // nothing of "a.anims" may remain.
        EXPECT_EQ(catalogue.findFile("a.anims"), nullptr) << c.text;
        EXPECT_NE(catalogue.findClip("characters/hero/hero.anims", "walk"), nullptr) << c.text;
    }
}

TEST(AnimationCatalogueTest, AFolderIsReadInNameOrderAndAMissingOneOrFileIsAnError)
{
    // The process id keeps test processes that run at the same time out of each other's folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("zendel_anims_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // Both files claim "b.anims", so whichever is read second is refused. b.json is written first,
    // which would expose reading in order of creation. Each stream is a temporary that closes at
    // the end of its statement, so the files are complete before the folder is loaded.
    std::ofstream(folder / "b.json") << R"({"file": "b.anims", "clips": {"x": {"length": 1}}})";
    std::ofstream(folder / "a.json") << R"({"file": "b.anims", "clips": {"y": {"length": 1}}})";
    std::ofstream(folder / "notes.txt") << "not read";

    AnimationCatalogue catalogue;
    EXPECT_FALSE(catalogue.loadFolder(folder.string()));
    EXPECT_NE(catalogue.error().find("b.json: the animation file \"b.anims\" is already read from"), std::string::npos)
        << catalogue.error();
    // The failure on b.json does not undo a.json: clip "y", which only a.json contains, can still
    // be found.
    EXPECT_NE(catalogue.findClip("b.anims", "y"), nullptr) << "a.json comes first";

    EXPECT_FALSE(catalogue.loadFile((folder / "missing.json").string()));
    EXPECT_NE(catalogue.error().find("missing.json: cannot be read"), std::string::npos);
    EXPECT_FALSE(catalogue.loadFolder((folder / "nowhere").string()));
    std::filesystem::remove_all(folder);
}
} // namespace
