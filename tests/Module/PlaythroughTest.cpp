// The sample game played as a player plays it, by the playthrough input
// script: through the menus into a new game, whose opening level plays the
// narrator's intro and goes on to the valley; there the hero walks into the
// orc camp and wins the fight beside Mira, with the book's pages between
// two blows, talks with Mira (her greeting plays its cutscene) and answers
// her, climbs through the valley's wall window by its prompt, searches the
// orcs' chest through its prompt, buys and sells at the peddler's trade
// screen, saves from the pause menu,
// goes back to the main menu, loads the save from the load menu and walks
// on from where it was saved into the end of the valley, the credits and
// the main menu. The runner checks every milestone of the way; a save taken
// right after the load must give back the bytes of the save loaded, and the
// same seed must give the same milestones at the same frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace
{
struct PlaythroughRun
{
    int status = -1;
    std::string output;
};

// The playthrough as the acceptance run plays it, with the seed given.
PlaythroughRun playThrough(unsigned seed)
{
    const std::string input = std::string(ZENDEL_DATA_FOLDER) + "/input/";
    const std::string command = std::string(ZENDEL_RUNNER_PATH) +
                                " --frames 30 --play-frames 5000 --stage interface --seed " + std::to_string(seed) +
                                " --input " + input + "playthrough.json --expect-milestones " + input +
                                "playthrough_milestones.json 2>&1";
    PlaythroughRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return run;
    char chunk[4096];
    while (size_t got = std::fread(chunk, 1, sizeof(chunk), pipe))
        run.output.append(chunk, got);
    const int status = ::pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

PlaythroughRun runWithMilestones(const std::string& milestones)
{
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("playthrough_expect_" + std::to_string(::getpid()) + ".json");
    std::ofstream(file) << milestones;
    const std::string command = std::string(ZENDEL_RUNNER_PATH) +
                                " --frames 30 --play-frames 1 --stage interface --expect-milestones " + file.string() +
                                " 2>&1";
    PlaythroughRun run;
    if (FILE* pipe = ::popen(command.c_str(), "r"))
    {
        char chunk[4096];
        while (size_t got = std::fread(chunk, 1, sizeof(chunk), pipe))
            run.output.append(chunk, got);
        const int status = ::pclose(pipe);
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::filesystem::remove(file);
    return run;
}

// The report's "milestone:" lines, in order.
std::vector<std::string> milestoneLines(const std::string& report)
{
    std::vector<std::string> lines;
    std::istringstream in(report);
    for (std::string line; std::getline(in, line);)
        if (line.rfind("milestone:", 0) == 0)
            lines.push_back(line);
    return lines;
}

// The first milestone line of that text, from the line given on (the end
// when none).
std::vector<std::string>::const_iterator milestoneAfter(const std::vector<std::string>& lines,
                                                        std::vector<std::string>::const_iterator from,
                                                        const std::string& text)
{
    return std::find_if(from, lines.end(),
                        [&text](const std::string& line) {
                            return line.size() > text.size() &&
                                   line.compare(line.size() - text.size(), text.size(), text) == 0;
                        });
}

TEST(PlaythroughTest, TheSampleGameIsFoughtTalkedSavedLoadedBackAndPlayedToTheCredits)
{
    const PlaythroughRun first = playThrough(4242);
    ASSERT_EQ(first.status, 0) << first.output;
    EXPECT_NE(first.output.find("result:      ok"), std::string::npos) << first.output;
    // Every milestone listed was reached in order (the runner fails the run
    // otherwise); the report shows the way, each step after the one before.
    EXPECT_EQ(first.output.find("NOT REACHED"), std::string::npos) << first.output;
    const std::vector<std::string> lines = milestoneLines(first.output);
    auto at = lines.begin();
    for (const char* step : {"screen gui_outgame_main.gui",
                             "quest Q_Prologue_Intro state 3",
                             "screen gui_ingame_cinematic_dialog.gui/grp_subtitles",
                             "screen gui_ingame_active_pause.gui",
                             "item gained mace_iron###",
                             "level 2 for Hero",
                             "screen gui_ingame_book_skilltree.gui",
                             "item gained sword_r#hilt_gold##",
                             "fight won",
                             "quest Q_Intro_TalkMira state 3",
                             "cutscene mira_greeting.pgz",
                             "dialogue answer \"To the castle. Come with me.\"",
                             "crossed WallWindow01",
                             "item gained potion_life###",
                             "item gained item_gold###",
                             "screen gui_ingame_trade.gui",
                             "item gained iron_ingot###",
                             "screen gui_pause_menu.gui",
                             "screen gui_outgame_save.gui",
                             "save slot 0",
                             "screen gui_outgame_load.gui",
                             "load slot 0",
                             "screen gui_outgame_credits.gui",
                             "credits rolled"})
    {
        at = milestoneAfter(lines, at, step);
        ASSERT_NE(at, lines.end()) << step << "\n" << first.output;
        ++at;
    }
    // Every fighter of the camp falls before the fight is won.
    for (const char* orc : {"Orc01", "Orc02", "OrcWarlord01"})
        EXPECT_TRUE(
            std::regex_search(first.output, std::regex(std::string("\n  death: +") + orc + " at frame [0-9]+\n")))
            << orc << "\n"
            << first.output;
    EXPECT_NE(lines.back().find("screen gui_outgame_main.gui"), std::string::npos) << first.output;
    // The game the player loaded is the game they saved, whole.
    EXPECT_TRUE(std::regex_search(first.output,
                                  std::regex("reload: +slot 0 loaded at frame [0-9]+ \\([0-9]+ bytes\\), saved again "
                                             "right after: identical")))
        << first.output;
    // What the chest and the trade left (the potion sold, the ingot bought
    // and paid for) is the party's and the peddler's in the loaded game.
    EXPECT_TRUE(std::regex_search(
        first.output, std::regex("the party's inventory now holds [^\n]*potion_life### - 1, item_gold### - 16, "
                                 "iron_ingot### - 1\n  frame [0-9]+: Peddler01's inventory now holds "
                                 "potion_life### - \\+oo, iron_ingot### - 3,")))
        << first.output;
    // The difficulty menu starts the game; the intro's line takes it on to
    // the valley, where the menus' way ends.
    EXPECT_NE(first.output.find("session:     new game in sample.zle: started through the menus"), std::string::npos)
        << first.output;
    EXPECT_NE(first.output.find("host memory: 0 blocks outstanding, 0 allocator faults"), std::string::npos)
        << first.output;
    EXPECT_EQ(first.output.find("host errors:"), std::string::npos) << first.output;

    const PlaythroughRun second = playThrough(4242);
    ASSERT_EQ(second.status, 0) << second.output;
    EXPECT_EQ(milestoneLines(second.output), lines);
}

// A milestone the run does not reach fails it, with the screens as they
// stood when it was due; each must come after the one before it; a
// list that is not one is refused before the run.
TEST(PlaythroughTest, AMilestoneNotReachedFailsTheRunWithTheScreensOfItsFrame)
{
    const PlaythroughRun late = runWithMilestones(
        R"([{"milestone": "screen gui_outgame_start.gui"}, {"milestone": "screen gui_outgame_credits.gui", "by": 10}])");
    EXPECT_EQ(late.status, 1) << late.output;
    EXPECT_NE(late.output.find("milestone:   frame 0: screen gui_outgame_start.gui"), std::string::npos) << late.output;
    EXPECT_TRUE(std::regex_search(
        late.output, std::regex("milestone:   NOT REACHED screen gui_outgame_credits.gui \\(expected by "
                                "frame 10\\)\n  screens at frame 10:\n(?:  [^\n]*\n)*?  scene gui_outgame_start.gui")))
        << late.output;
    EXPECT_NE(late.output.find("result:      FAILED"), std::string::npos);

    // The start screen comes once: a second visit is not there to be found.
    const PlaythroughRun order = runWithMilestones(
        R"([{"milestone": "screen gui_outgame_start.gui"}, {"milestone": "screen gui_outgame_start.gui"}])");
    EXPECT_EQ(order.status, 1) << order.output;
    EXPECT_NE(order.output.find("NOT REACHED screen gui_outgame_start.gui"), std::string::npos) << order.output;

    for (const char* broken : {R"({"milestone": "x"})", "[]", R"([{"by": 3}])", R"([{"milestone": "x", "by": -1}])"})
    {
        const PlaythroughRun refused = runWithMilestones(broken);
        EXPECT_EQ(refused.status, 2) << broken << "\n" << refused.output;
        EXPECT_NE(refused.output.find("zendel-run: milestones "), std::string::npos) << refused.output;
    }
}
} // namespace
