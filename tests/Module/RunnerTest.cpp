// The runner as a user runs it: on the sample data of the build, and on a
// data folder with a corrupted and an unreadable library or a broken
// animation catalogue.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <regex>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
struct RunResult
{
    int status = -1;
    std::string output;
};

RunResult runRunner(const std::string& arguments)
{
    RunResult run;
    std::string command = std::string(ZENDEL_RUNNER_PATH) + " --frames 2 " + arguments + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return run;
    char chunk[4096];
    while (size_t got = std::fread(chunk, 1, sizeof(chunk), pipe))
        run.output.append(chunk, got);
    int status = ::pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// Whether the report lists the library on one of its "loaded" lines.
bool listedAsLoaded(const std::string& report, const std::string& library)
{
    std::istringstream lines(report);
    for (std::string line; std::getline(lines, line);)
    {
        std::istringstream words(line);
        std::string word;
        if (!(words >> word) || word != "loaded")
            continue;
        while (words >> word)
            if (word == library)
                return true;
    }
    return false;
}

class RunnerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::filesystem::remove_all(m_folder);
        std::filesystem::copy(ZENDEL_DATA_FOLDER, m_folder, std::filesystem::copy_options::recursive);
    }
    void TearDown() override
    {
        std::error_code error;
        std::filesystem::remove_all(m_folder, error);
    }

    // The number of compiled libraries the build ships in the folder.
    size_t shippedLibraries() const
    {
        size_t count = 0;
        for (const auto& entry : std::filesystem::directory_iterator(m_folder))
            count += entry.path().extension() == ".zlb";
        return count;
    }

    std::filesystem::path m_folder =
        std::filesystem::temp_directory_path() / ("zendel-runner-" + std::to_string(::getpid()));
};

TEST_F(RunnerTest, TheSampleDataLoadsEveryLibraryItShips)
{
    // The sample data holds the effect, skill, skill-tree, quest, diary and
    // codex libraries besides the actors' and actions' ones, and the map,
    // music, picture-sequence and credits libraries.
    const size_t shipped = shippedLibraries();
    ASSERT_GE(shipped, 18u);
    RunResult run = runRunner("--data " + m_folder.string());
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("libraries:   " + std::to_string(shipped) + " loaded, 0 refused"), std::string::npos)
        << run.output;
    for (const char* library :
         {"library_effects.zli", "library_skills.zli", "library_skilltree.zli", "library_quests.zli",
          "library_diary.zli", "library_codex.zli", "library_map.zli", "music_library.zli", "library_sequence2d.zli",
          "library_credits.zli", "library_behaviours.zli"})
        EXPECT_TRUE(listedAsLoaded(run.output, library)) << library << "\n" << run.output;
    // Every required library loaded, the interface came up: the start screen first.
    EXPECT_NE(run.output.find("start-up:    reached 'interface'"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("interface:   first screen gui_outgame_start.gui"), std::string::npos) << run.output;
    // The sample level: its game actors made through the game interface (the
    // warlord's spawn, the peddler's with its trigger and the camp's hatch
    // with its gate among them, and the end of the valley, placed from its
    // definition with the definition's trigger).
    EXPECT_NE(run.output.find("level:       sample.zle: 21 actors created"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("ValleyEnd01  GameActorInstanciable: TriggerDynamic"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("CampFire     PlayDummy: GameGraphicModel, GameLight, GameParticleSystem, GameSound"),
              std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("Chest01      GameActorInstanciable: Inventory"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("OrcChest01   Chest: PlayActionController, PlayEffectController, InteractionController, "
                              "Loot"),
              std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("WallWindow01 CrossObject: PlayActionController"), std::string::npos) << run.output;
    // Its cutscene, read by the game's cutscene object.
    EXPECT_NE(run.output.find("  orc_ambush.pgz cutscene\n"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("  orc_march.pgz cutscene\n"), std::string::npos) << run.output;
    // Without its scene the start screen cannot open: the interface is not reached.
    std::filesystem::remove(m_folder / "gui" / "gui_outgame_start.gui");
    // A malformed scene is refused with its file and reason, and nothing crashes.
    {
        std::ofstream bad(m_folder / "gui" / "gui_message_box.gui", std::ios::trunc);
        bad << R"({"controls": [{"name": "scn_box", "kind": "frame"}]})";
    }
    RunResult pinned = runRunner("--data " + m_folder.string() + " --stage interface");
    EXPECT_EQ(pinned.status, 1) << pinned.output;
    EXPECT_NE(pinned.output.find("interface:   scene refused: gui_outgame_start.gui: no such scene file"),
              std::string::npos)
        << pinned.output;
    EXPECT_NE(pinned.output.find("interface:   scene refused: gui_message_box.gui: controls[0] (scn_box): \"kind\" "
                                 "must be one of"),
              std::string::npos)
        << pinned.output;
    EXPECT_NE(pinned.output.find("result:      FAILED"), std::string::npos) << pinned.output;
}

TEST_F(RunnerTest, ACorruptedOrUnreadableLibraryIsRefusedWithItsReasonAndFailsTheRun)
{
    // The look-at library with its magic damaged; the player library a file
    // whose read fails (the runner's own memory file answers EIO).
    {
        std::fstream file(m_folder / "library_lookat.zlb", std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(1);
        file.put('X');
    }
    std::filesystem::remove(m_folder / "library_players.zlb");
    std::filesystem::create_symlink("/proc/self/mem", m_folder / "library_players.zlb");

    const size_t shipped = shippedLibraries();
    RunResult run = runRunner("--data " + m_folder.string());
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find(std::to_string(shipped - 2) + " loaded, 2 refused"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("refused    library_lookat.zli: not a library file (bad magic) (file offset 0)"),
              std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("refused    library_players.zli: the file could not be read"), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("result:      FAILED"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("host memory: 0 blocks outstanding"), std::string::npos) << run.output;
}

TEST_F(RunnerTest, TheSessionIsDrivenByTheInputScriptAndReportsSeedAnimationsAndParty)
{
    size_t animationFiles = 0;
    for (const auto& entry : std::filesystem::directory_iterator(m_folder / "animations"))
        animationFiles += entry.path().extension() == ".json";
    ASSERT_GT(animationFiles, 0u);
    // No frame-loop frames: the whole script plays over the session's frames.
    RunResult run = runRunner("--data " + m_folder.string() + " --frames 0 --seed 4242 --input " +
                              (m_folder / "input" / "sample_input.json").string());
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("seed:        4242\n"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("animations:  " + std::to_string(animationFiles) + " files loaded"), std::string::npos)
        << run.output;
    // A maximum above 0: the party's characters took their definitions.
    for (const char* member : {"Hero", "Mira"})
        EXPECT_TRUE(std::regex_search(
            run.output, std::regex(std::string("\n  party:     ") + member +
                                   " life [0-9]+\\.[0-9]{2}/[1-9][0-9]*\\.[0-9]{2} level 1 xp 0 skill points 0\n")))
            << member << "\n"
            << run.output;
    EXPECT_TRUE(std::regex_search(run.output, std::regex("input: .*: 0 device events in the frame loop, [1-9][0-9]* in "
                                                         "the session")))
        << run.output;
    // A seed the host cannot take is refused before anything runs.
    for (const char* seed : {"4294967296", "-1", "12x"})
        EXPECT_EQ(runRunner(std::string("--seed ") + seed).status, 2) << seed;
}

// The hero's line of the report: frames, distance covered and the digest
// of its positions.
struct HeroWalk
{
    int frames = 0;
    double covered = -1.0;
    std::string digest;
};

HeroWalk readHeroWalk(const std::string& report)
{
    HeroWalk walk;
    std::smatch match;
    if (std::regex_search(report, match, std::regex("\nhero: +([0-9]+) frames, from .*, ([0-9.]+) covered\n")))
    {
        walk.frames = std::stoi(match[1]);
        walk.covered = std::stod(match[2]);
    }
    if (std::regex_search(report, match, std::regex("\n  digest: +([0-9a-f]{16})\n")))
        walk.digest = match[1];
    return walk;
}

TEST_F(RunnerTest, TheScriptedHeroWalksRunsAndTurnsTheSamePathEveryRun)
{
    // The script's frames count from the frame loop's first; the session's
    // play frames follow its loading frames (play starts at frame 130). The
    // play ends at frame 213, as the script sets off again into the camp.
    const std::string arguments = "--data " + m_folder.string() + " --frames 30 --play-frames 83 --input " +
                                  (m_folder / "input" / "sample_input.json").string();
    RunResult first = runRunner(arguments);
    RunResult second = runRunner(arguments);
    ASSERT_EQ(first.status, 0) << first.output;
    ASSERT_EQ(second.status, 0) << second.output;
    EXPECT_NE(first.output.find("\n  input to:  Hero\n"), std::string::npos) << first.output;
    const HeroWalk one = readHeroWalk(first.output);
    const HeroWalk two = readHeroWalk(second.output);
    ASSERT_GE(one.frames, 83) << first.output;
    ASSERT_EQ(one.digest.size(), 16u) << first.output;
    EXPECT_EQ(one.digest, two.digest) << "every position of the path, bit for bit";
    EXPECT_EQ(one.covered, two.covered);

    // What the data gives. The script walks with the pad's stick half
    // pushed (80 asked: the walk), then runs with W (250 asked: the run)
    // and turns with D, until every key is up.
    using Json = nlohmann::json;
    auto readJson = [](const std::filesystem::path& path)
    {
        std::ifstream file(path);
        std::stringstream text;
        text << file.rdbuf();
        return Json::parse(text.str(), nullptr, false, true);
    };
    const Json script = readJson(m_folder / "input" / "sample_input.json");
    const Json clips = readJson(m_folder / "animations" / "hero.json")["clips"];
    ASSERT_TRUE(script.is_array());
    ASSERT_TRUE(clips.is_object());
    double walkFrom = -1, runFrom = -1, stopAt = -1;
    for (const Json& event : script)
    {
        const double frame = event.value("frame", -1.0);
        // The first walk: the script later turns the stick towards the orcs.
        if (event.value("axis", "") == "left_y" && event.value("value", 0.0) > 0.01 &&
            event.value("value", 0.0) <= 0.85 && walkFrom < 0)
            walkFrom = frame;
        // The first run and turn: the script goes on into the camp's fight.
        if (event.value("press", "") == "key_w" && runFrom < 0)
            runFrom = frame;
        if (event.value("release", "") == "key_d" && stopAt < 0)
            stopAt = frame;
    }
    ASSERT_TRUE(walkFrom >= 0 && walkFrom < runFrom && runFrom < stopAt) << script.dump();
    auto speed = [&](const char* clip) { return clips[clip].value("speed", 0.0); };
    const double setOff = clips["idle_to_walk"].value("length", 0.0);
    // The input's pace changes once it has been held for the 0.1 s that the
    // direct movement averages over: the walk sets off 0.1 s late with the
    // step into it, walks on for the rest of its time; the run comes 0.1 s
    // after W, the walk carrying the hero until then.
    constexpr double kWindow = 0.1, kFrame = 1.0 / 30.0;
    const double walkTime = (runFrom - walkFrom) * kFrame;
    const double runTime = (stopAt - runFrom) * kFrame;
    const double expected =
        setOff * speed("idle_to_walk") + (walkTime - setOff) * speed("walk") + (runTime - kWindow) * speed("run");
    EXPECT_NEAR(one.covered, expected, expected * 0.05) << first.output;
}

// A hero standing in his idle sets off running at once when W is pressed:
// the run cuts the idle's pass short, as the walk does, instead of waiting
// that pass out while the player holds the key.
TEST_F(RunnerTest, AStandingHeroSetsOffRunningAtOnce)
{
    using Json = nlohmann::json;
    std::ifstream catalogue(m_folder / "animations" / "hero.json");
    std::stringstream text;
    text << catalogue.rdbuf();
    const Json clips = Json::parse(text.str(), nullptr, false, true)["clips"];
    ASSERT_TRUE(clips.is_object());
    const double runSpeed = clips["run"].value("speed", 0.0);
    const double idleLength = clips["idle_01"].value("length", 0.0);
    ASSERT_GT(runSpeed, 0.0);
    // The session's play frames start after the 30 frames of the frame loop
    // and the level's loading: the hero has stood in his idle for most of a
    // second when W is pressed, and W is held for one second.
    constexpr int kPress = 60, kRelease = 90;
    ASSERT_GE(30.0 + idleLength * 30.0, double(kRelease)) << "the idle's first pass outlasts the press";
    const std::filesystem::path script = m_folder / "input" / "stand_then_run.json";
    std::ofstream(script) << R"([{"frame": 0, "connect": "pad0", "kind": "pad", "player": 0},
                                 {"frame": 0, "connect": "keyboard", "kind": "keyboard", "player": 0},
                                 {"frame": 2, "device": "pad0", "press": "start"},
                                 {"frame": 3, "device": "pad0", "release": "start"},
                                 {"frame": 25, "device": "pad0", "press": "a"},
                                 {"frame": 26, "device": "pad0", "release": "a"},
                                 {"frame": )"
                          << kPress << R"(, "device": "keyboard", "press": "key_w"},
                                 {"frame": )"
                          << kRelease << R"(, "device": "keyboard", "release": "key_w"}])";
    RunResult run =
        runRunner("--data " + m_folder.string() + " --direct --frames 30 --play-frames 80 --input " + script.string());
    ASSERT_EQ(run.status, 0) << run.output;
    const HeroWalk walk = readHeroWalk(run.output);
    // Held for a second, less the 0.1 s over which the input's pace is
    // averaged and the blend into the run.
    const double held = (kRelease - kPress) / 30.0;
    EXPECT_GT(walk.covered, 0.6 * runSpeed * held) << run.output;
}

// The camp's orcs, once close, strike the hero with their swords: the
// report shows the blows he takes, each for the damage a worn sword gives;
// the hurt party is saved, loaded and saved again as the same game.
TEST_F(RunnerTest, TheOrcsBlowsLandOnTheHeroForTheirSwordsDamage)
{
    RunResult run = runRunner("--data " + m_folder.string() + " --frames 30 --play-frames 140 --input " +
                              (m_folder / "input" / "sample_input.json").string());
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("saved again: identical\n"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("\n  fight:     engaged@"), std::string::npos) << run.output;
    std::smatch match;
    ASSERT_TRUE(
        std::regex_search(run.output, match,
                          std::regex("\n  blow: +frame [0-9]+: Hero takes ([0-9.]+) damage, life ([0-9.]+)/([0-9.]+)")))
        << run.output;
    EXPECT_GT(std::stod(match[1]), 0.0) << run.output;
    EXPECT_LT(std::stod(match[2]), std::stod(match[3])) << run.output;
}

// The fight script walks the hero into the camp, draws his sword and keeps
// attacking: his blows land on an orc for his sword's damage until it dies,
// and the fight credits the party with the experience it gives (banked
// once the fight ends; the second orc is still coming). The game
// saved after the fight (the hero struck down, an orc dead) loads back as
// saved: the second save holds the same bytes and the run succeeds.
TEST_F(RunnerTest, TheHerosScriptedBlowsKillAnOrcAndEarnThePartyItsExperience)
{
    RunResult run = runRunner("--data " + m_folder.string() + " --direct --frames 30 --play-frames 300 --input " +
                              (m_folder / "input" / "fight_input.json").string());
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("saved again: identical\n"), std::string::npos) << run.output;
    std::smatch match;
    ASSERT_TRUE(std::regex_search(run.output, match,
                                  std::regex("\n  blow: +frame [0-9]+: (Orc0[12]) takes ([0-9.]+) damage, life ")))
        << run.output;
    const std::string orc = match[1];
    EXPECT_GT(std::stod(match[2]), 0.0) << run.output;
    EXPECT_TRUE(std::regex_search(run.output, std::regex("\n  death: +" + orc + " at frame [0-9]+\n"))) << run.output;
    ASSERT_TRUE(std::regex_search(run.output, match,
                                  std::regex("\n  reward: +Hero xp 0 -> [0-9]+, ([0-9]+) pending at frame [0-9]+")))
        << run.output;
    EXPECT_GT(std::stoi(match[1]), 0) << run.output;
}

// The sample session played through the in-game screens by the input script
// alone: while the first orc still strikes the hero, the tactical pause
// slows the fight to 0.02 with its skill wheel up, the heal is bound to the
// first shortcut and launched from the wheel; the fight display's first slot
// then shows it, and once the orc has wounded the hero again the shortcut key
// launches it through that slot, its healing rising over the hero. The orc
// dies after. The game saved after it loads back as saved.
TEST_F(RunnerTest, TheSampleSessionUsesTheTacticalPauseItsWheelAndAShortcutOfTheFightDisplay)
{
    RunResult run = runRunner("--data " + m_folder.string() + " --frames 30 --play-frames 900 --input " +
                              (m_folder / "input" / "sample_input.json").string());
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("saved again: identical\n"), std::string::npos) << run.output;
    EXPECT_TRUE(std::regex_search(run.output, std::regex("\n  death: +Orc01 at frame [0-9]+\n"))) << run.output;
    const auto frameOf = [&](const std::string& pattern)
    {
        std::smatch match;
        return std::regex_search(run.output, match, std::regex("\n  frame ([0-9]+): " + pattern)) ? std::stol(match[1])
                                                                                                  : -1L;
    };
    const long pause = frameOf("the tactical pause starts\n");
    ASSERT_GT(pause, 0) << run.output;
    EXPECT_EQ(frameOf("time runs at 0\\.02\n"), pause) << run.output;
    EXPECT_EQ(frameOf("screen gui_ingame_active_pause\\.gui scn_main comes up\n"), pause) << run.output;
    const long ended = frameOf("the tactical pause ends\n");
    const long fromWheel = frameOf("Hero launches #SKILL_HEAL \\(chosen on the tactical pause's wheel\\)\n");
    EXPECT_GT(ended, pause) << run.output;
    EXPECT_GE(fromWheel, ended) << run.output;
    // The action row comes back with the heal on its first slot.
    EXPECT_TRUE(std::regex_search(
        run.output, std::regex("\n  frame [0-9]+: screen [^\n]*scn_actions_plat comes up after [^\n]*\n[^\n]*\n[^\n]*\n"
                               " +ctrl_fight_actions0 \\[image\\] image img_skill_heal\\.png\n")))
        << run.output;
    // Later the shortcut launches it again, outside the pause.
    std::smatch again;
    ASSERT_TRUE(std::regex_search(run.output, again, std::regex("\n  frame ([0-9]+): Hero launches #SKILL_HEAL\n")))
        << run.output;
    EXPECT_GT(std::stol(again[1]), fromWheel) << run.output;
    EXPECT_NE(run.output.find("texts rise over the fight\n"), std::string::npos) << run.output;
}

// The frame of the report's first moment after the frame given whose text
// matches the pattern; -1 when there is none.
long momentFrame(const std::string& report, const std::string& pattern, long after = 0)
{
    const std::regex expression("\n  frame ([0-9]+): " + pattern);
    for (auto it = std::sregex_iterator(report.begin(), report.end(), expression); it != std::sregex_iterator(); ++it)
        if (std::stol((*it)[1]) > after)
            return std::stol((*it)[1]);
    return -1L;
}

// The peddler's trade screen, up at frame trade: one iron ingot bought and
// one life potion sold, each asked at the price its box shows, the party's
// and the peddler's goods changing once a trade. Changes to either inventory
// are counted from the trade screen on, to the run's end or, with
// whileTrading, until the game is back to exploring: the two trades and
// nothing else. Gives the frame the potion was sold at.
void expectAnIngotBoughtAndAPotionSold(const std::string& report, long trade, bool whileTrading, long& sold)
{
    sold = -1;
    const auto frameOf = [&](const std::string& pattern, long after) { return momentFrame(report, pattern, after); };
    const size_t tradeAt = report.find("\n  frame " + std::to_string(trade) + ": screen gui_ingame_trade.gui");
    ASSERT_NE(tradeAt, std::string::npos) << report;
    EXPECT_NE(report.find("lab_message_box_text [text] \"Buy this item?\"\n"
                          "        scn_labels_lines [group]\n"
                          "          lab_message_box_line0 [label] \"Iron ingot\"\n"
                          "            lab_secondary_text [label] \"2@ICONE(img_icon_fluid)\"\n",
                          tradeAt),
              std::string::npos)
        << report;
    const long bought = frameOf("the party's inventory now holds item_gold### - 13, iron_ingot### - 1\n", trade);
    ASSERT_GT(bought, trade) << report;
    EXPECT_EQ(frameOf("the party's inventory no longer holds item_gold### - 15\n", trade), bought) << report;
    EXPECT_EQ(frameOf("Peddler01's inventory now holds iron_ingot### - 3\n", trade), bought) << report;
    EXPECT_EQ(frameOf("Peddler01's inventory no longer holds iron_ingot### - 4\n", trade), bought) << report;
    EXPECT_NE(report.find("lab_message_box_text [text] \"Sell this item?\"\n"
                          "        scn_labels_lines [group]\n"
                          "          lab_message_box_line0 [label] \"Life potion (1)\"\n"
                          "            lab_secondary_text [label] \"3@ICONE(img_icon_fluid)\"\n",
                          tradeAt),
              std::string::npos)
        << report;
    const long sale = frameOf("the party's inventory now holds potion_life### - 1, item_gold### - 16\n", bought);
    ASSERT_GT(sale, bought) << report;
    EXPECT_EQ(frameOf("the party's inventory no longer holds potion_life### - 2, item_gold### - 13\n", bought), sale)
        << report;
    long until = std::numeric_limits<long>::max();
    if (whileTrading)
    {
        until = frameOf("the game type is now EXPLORE\n", sale);
        ASSERT_GT(until, sale) << report;
    }
    const std::regex change("\n  frame ([0-9]+): (the party's|Peddler01's) inventory (now|no longer) holds");
    size_t changes = 0;
    for (auto it = std::sregex_iterator(report.begin(), report.end(), change); it != std::sregex_iterator(); ++it)
        changes += std::stol((*it)[1]) > trade && std::stol((*it)[1]) <= until;
    EXPECT_EQ(changes, 6u) << report;
    sold = sale;
}

// The sample session goes on into the book by the input script alone. The
// first orc's death leaves his pack to the party and the experience of it
// and of the warlord takes the hero up two levels. The map's tutorial box holds the game
// (no blow lands) until it is closed; then the book: the armours page
// compares the mail with the worn leather and the hero wears it (his life's
// maximum grows), the party members are switched, a feat is bought with the
// level's point, the attack is learnt with a skill point and, on the
// tactical pause's wheel, bound to the second shortcut that the fight
// display then shows; the craft page fits the golden hilt on the sword from
// the components held (they leave, the hilt comes, once); the journal lists
// the quest with its steps and counters, the codex marks the attack's new
// entry, the map shows the hero and an objective. The game is in MENU while
// the book is up, and the game saved after it loads back as saved.
TEST_F(RunnerTest, TheSampleSessionPlaysTheBookPagesThroughTheInputScript)
{
    RunResult run = runRunner("--data " + m_folder.string() + " --frames 30 --play-frames 1290 --input " +
                              (m_folder / "input" / "sample_input.json").string());
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("saved again: identical\n"), std::string::npos) << run.output;
    const auto frameOf = [&](const std::string& pattern, long after = 0)
    { return momentFrame(run.output, pattern, after); };
    // What follows a moment in the report, up to the next one.
    const auto linesOf = [&](long frame, const std::string& pattern)
    {
        std::smatch match;
        const std::regex expression("\n  frame " + std::to_string(frame) + ": " + pattern + "\n((    [^\n]*\n)*)");
        return std::regex_search(run.output, match, expression) ? std::string(match[1]) : std::string();
    };
    EXPECT_GT(frameOf("the party's inventory now holds armour_mail### - 1, mace_iron### - 1, recipe_hilt_gold### - 1, "
                      "iron_ingot### - 2, leather_strip### - 1\n"),
              0)
        << run.output;

    // The map's tutorial box: MENU until it is closed, and no blow meanwhile.
    const long tutorial = frameOf("screen gui_tutorial_info_box\\.gui scn_tutorial_info_box comes up\n");
    ASSERT_GT(tutorial, 0) << run.output;
    EXPECT_EQ(frameOf("the game type is now MENU\n", tutorial - 1), tutorial + 1) << run.output;
    const long resumed = frameOf("the game type is now FIGHT\n", tutorial);
    ASSERT_GT(resumed, tutorial + 100) << run.output;
    const std::regex blow("\n  blow: +frame ([0-9]+): Hero takes");
    for (auto it = std::sregex_iterator(run.output.begin(), run.output.end(), blow); it != std::sregex_iterator(); ++it)
    {
        const long at = std::stol((*it)[1]);
        EXPECT_FALSE(at > tutorial && at < resumed) << at << "\n" << run.output;
    }

    // The book, MENU while it is up.
    const long book = frameOf("screen gui_ingame_book\\.gui scn_ingame_book_menu comes up\n", resumed);
    ASSERT_GT(book, 0) << run.output;
    EXPECT_EQ(frameOf("the game type is now MENU\n", book - 1), book + 1) << run.output;
    EXPECT_GT(frameOf("screen gui_ingame_inventory\\.gui scn_inventory comes up\n", book - 1), 0) << run.output;
    // The mail focused on the armours page, compared with the leather (a
    // bonus), then worn: the hero's life's maximum grows by its endurance.
    const size_t bookAt = run.output.find("screen gui_ingame_book.gui scn_ingame_book_menu comes up");
    const size_t bonus =
        run.output.find("lab_value_text [label] \"@NULL\" visual XuiLabel_normal_right_top_bonus_enable",
                        run.output.find("btn_submenu_armors [button] \"Armours\" state 2", bookAt));
    // The fight leaves the hero wounded: the maximum is what the mail raises.
    std::smatch wornMatch;
    const std::string afterBook = bookAt == std::string::npos ? std::string() : run.output.substr(bookAt);
    const size_t wornAt =
        std::regex_search(afterBook, wornMatch, std::regex("lab_book_selected_hp \\[label\\] \"[0-9]+ / 105\""))
            ? bookAt + size_t(wornMatch.position(0))
            : std::string::npos;
    ASSERT_NE(bonus, std::string::npos) << run.output;
    ASSERT_NE(wornAt, std::string::npos) << run.output;
    EXPECT_LT(bonus, wornAt) << run.output;
    const long worn = frameOf("screen gui_ingame_book\\.gui scn_ingame_book_menu changes\n", book);
    EXPECT_GT(worn, 0) << run.output;
    // The party's members one after the other.
    const long mira = frameOf("screen gui_ingame_book\\.gui scn_ingame_book_menu changes\n", worn);
    ASSERT_GT(mira, 0) << run.output;
    const size_t miraAt = run.output.find("lab_book_selected_player [label] \"Mira\"");
    ASSERT_NE(miraAt, std::string::npos) << run.output;
    EXPECT_NE(run.output.find("lab_book_selected_player [label] \"Hero\"", miraAt), std::string::npos) << run.output;

    // Each page came up, in the script's order.
    long last = book - 1;
    for (const char* page :
         {"gui_ingame_book_characteristics\\.gui scn_characteristics comes up",
          "gui_ingame_book_skilltree\\.gui scn_book_skilltree comes up",
          "gui_ingame_book_craft\\.gui scn_book_craft_body comes up", "gui_ingame_book_diary\\.gui scn_main comes up",
          "gui_ingame_book_map\\.gui scn_bottom comes up"})
    {
        const long shown = frameOf(std::string("screen ") + page, last);
        EXPECT_GT(shown, last) << page << "\n" << run.output;
        last = std::max(last, shown);
    }
    // The feat: asked, then learnt with the point; the third level, reached
    // as it is bought, gives another.
    EXPECT_NE(run.output.find("lab_message_box_text [text] \"Spend the feat points on it?\""), std::string::npos)
        << run.output;
    const long feat = frameOf("screen gui_ingame_book_characteristics\\.gui scn_characteristics after the box\n");
    ASSERT_GT(feat, 0) << run.output;
    const std::string featPage =
        linesOf(feat, "screen gui_ingame_book_characteristics\\.gui scn_characteristics after the box");
    EXPECT_NE(featPage.find("\"Learned\""), std::string::npos) << featPage;
    EXPECT_NE(featPage.find("lab_points [label] \"Available points : 1\""), std::string::npos) << featPage;
    // The attack: asked, then learnt with one of the four points.
    EXPECT_NE(run.output.find("lab_message_box_text [text] \"Spend a skill point to learn this skill?\""),
              std::string::npos)
        << run.output;
    const long learnt = frameOf("screen gui_ingame_book_skilltree\\.gui scn_book_skilltree after the box\n");
    ASSERT_GT(learnt, 0) << run.output;
    EXPECT_NE(linesOf(learnt, "screen gui_ingame_book_skilltree\\.gui scn_book_skilltree after the box")
                  .find("lab_skills_points [label] \"Available points : 3\""),
              std::string::npos)
        << run.output;
    // Bound on the wheel to the second shortcut: the fight display shows it.
    const long pause = frameOf("the tactical pause starts\n", learnt);
    ASSERT_GT(pause, 0) << run.output;
    const long bound =
        frameOf("screen gui_ingame_fight\\.gui/scn_fight_Hero_actions scn_actions_plat changes\n", pause);
    ASSERT_GT(bound, 0) << run.output;
    EXPECT_NE(linesOf(bound, "screen gui_ingame_fight\\.gui/scn_fight_Hero_actions scn_actions_plat changes")
                  .find("ctrl_fight_actions1 [image] image img_skill_melee_attack.png"),
              std::string::npos)
        << run.output;
    // The craft: asked, then the components leave and the hilt comes, once.
    EXPECT_NE(run.output.find("lab_message_box_text [text] \"Make Golden hilt recipe?\""), std::string::npos)
        << run.output;
    const std::string gained = "the party's inventory now holds sword_r#hilt_gold## - 1\n";
    const size_t hilt = run.output.find(gained);
    ASSERT_NE(hilt, std::string::npos) << run.output;
    EXPECT_EQ(run.output.find(gained, hilt + 1), std::string::npos) << run.output;
    EXPECT_NE(
        run.output.find("the party's inventory no longer holds sword_r### - 1, iron_ingot### - 2, leather_strip### "
                        "- 1\n"),
        std::string::npos)
        << run.output;
    // The journal: the quest with its steps and their counters; the codex's
    // characters glow with the attack's new entry.
    const size_t journal = run.output.find("screen gui_ingame_book_diary.gui scn_main changes");
    ASSERT_NE(journal, std::string::npos) << run.output;
    for (const char* line :
         {"but_quest1 [button] \"A Camp in the Hills\"", "ctl_step1 [label] \"Talk to Mira (0/1)\"",
          "ctl_step2 [label] \"Reach the gate (0/1)\"",
          "but_mireth_characters [button] \"Characters\" state 2 (focused) highlight(XuiVisual_highlight)",
          "but_codex1 [button] \"The Slash\""})
        EXPECT_NE(run.output.find(line, journal), std::string::npos) << line << "\n" << run.output;
    // The map page: the hero's icon and an objective marker.
    const size_t map = run.output.find("screen gui_ingame_book_map.gui scn_bottom comes up");
    ASSERT_NE(map, std::string::npos) << run.output;
    EXPECT_NE(run.output.find("mainCharacterPosition [image] image map_hero", map), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("visual XuiVisual_map_marker_objective", map), std::string::npos) << run.output;
}

// After the book the sample session goes back into the camp's fight: the
// hero fights on with his second shortcut (the attack left the attack
// button when the book bound it there) beside Mira until the last orc falls
// and the fight is won. Only then are interaction prompts offered: Mira's
// talk prompt comes up, her key starts her greeting, the second answer is
// chosen and her reply to it plays, the orc quest that starts shows its
// banner, and the journal then lists it.
TEST_F(RunnerTest, TheSampleSessionWinsTheCampFightThenTalksWithMira)
{
    RunResult run = runRunner("--data " + m_folder.string() + " --frames 30 --play-frames 2330 --input " +
                              (m_folder / "input" / "sample_input.json").string());
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("saved again: identical\n"), std::string::npos) << run.output;
    const auto frameOf = [&](const std::string& pattern, long after = 0)
    { return momentFrame(run.output, pattern, after); };
    // Every fighter of the camp falls, the last after the book.
    std::smatch match;
    long lastDeath = 0;
    for (const char* orc : {"Orc01", "Orc02", "OrcWarlord01"})
    {
        ASSERT_TRUE(std::regex_search(run.output, match,
                                      std::regex(std::string("\n  death: +") + orc + " at frame ([0-9]+)\n")))
            << orc << "\n"
            << run.output;
        lastDeath = std::max(lastDeath, std::stol(match[1]));
    }
    const long book = frameOf("screen gui_ingame_book\\.gui scn_ingame_book_menu comes up\n");
    ASSERT_GT(book, 0) << run.output;
    EXPECT_GT(lastDeath, book) << run.output;
    ASSERT_TRUE(std::regex_search(run.output, match, std::regex("\n  fight: +engaged@[0-9]+ [^\n]*ended@([0-9]+)\n")))
        << run.output;
    const long ended = std::stol(match[1]);
    EXPECT_GE(ended, lastDeath) << run.output;
    EXPECT_TRUE(std::regex_search(run.output, std::regex("\nmilestone: +frame [0-9]+: fight won\n"))) << run.output;
    // Nothing was offered while the fight ran.
    const long explore = frameOf("the game type is now EXPLORE\n", book);
    ASSERT_GT(explore, lastDeath) << run.output;
    const long prompt = frameOf("the interaction prompts offer [^\n]*\"Speak to Mira\"");
    ASSERT_GT(prompt, explore) << run.output;
    // Her talk.
    const long line = frameOf("subtitle Mira: \"There you are. Where are we heading\\?\"\n", prompt);
    const long chosen = frameOf("answer chosen: 2 \"To the castle. Come with me.\"\n", line);
    const long reply = frameOf("subtitle Mira: \"Then let us not keep them waiting.\"\n", chosen);
    EXPECT_GT(line, prompt) << run.output;
    EXPECT_GT(chosen, line) << run.output;
    EXPECT_GT(reply, chosen) << run.output;
    const long quest =
        frameOf("the quick-info banner shows a message\n +lab_desc \\[label\\] \"New quest: Kill the orc "
                "chief\"\n",
                reply);
    EXPECT_GT(quest, reply) << run.output;
    // The journal, opened after it, lists the orc quest.
    const long journal = frameOf("screen gui_ingame_book_diary\\.gui scn_main changes\n", quest);
    ASSERT_GT(journal, quest) << run.output;
    const size_t page = run.output.find("\n  frame " + std::to_string(journal) + ": screen gui_ingame_book_diary");
    ASSERT_NE(page, std::string::npos) << run.output;
    EXPECT_NE(run.output.find("but_quest1 [button] \"The Orc Band\"", page), std::string::npos) << run.output;
}

// A new game played through the exploration screens by an input script of
// its own (the sample's menus, then keys): with the orcs' chest set before
// the hero, its prompt shows and its key gives the spoils, reported in the
// received-items box; the hero turns to Mira, her talk prompt shows and its
// key starts her greeting: the arrival quest's step is done and its banner
// shows, her line is subtitled, the answers are offered, the script moves
// the focus to the second and validates it, her reply to that answer (and
// not to the first) is subtitled, the dialogue ends on it, and the orc quest
// that starts shows its banner once the first has gone. The hero walks on
// to the peddler: his prompt's key plays his line, whose trade comes up once
// it is over; one iron ingot is bought and one life potion sold, each for
// the price its box shows, the party's and the peddler's goods changing once
// a trade (his potions are without end: the sale leaves them so). The
// journal then lists the orc quest with its step and counter.
TEST_F(RunnerTest, TheChestMiraAndThePeddlerArePlayedThroughTheirPromptsAndTheJournalShowsTheQuestThatStarts)
{
    using Json = nlohmann::json;
    // The chest moves before the hero: its place in the level's text.
    const std::filesystem::path levelFile = m_folder / "levels" / "sample.json";
    std::stringstream levelText;
    levelText << std::ifstream(levelFile).rdbuf();
    std::string level = levelText.str();
    const std::string chestAt = "\"gameClass\": \"Chest\", \"position\": [4300, 1400, 0]";
    const size_t chest = level.find(chestAt);
    ASSERT_NE(chest, std::string::npos);
    level.replace(chest, chestAt.size(), "\"gameClass\": \"Chest\", \"position\": [120, 0, 0]");
    std::ofstream(levelFile) << level;
    Json script = Json::array();
    // The sample's first steps, counted from the start (a section's steps
    // count from its milestone and end the part taken).
    for (const Json& step : Json::parse(std::ifstream(m_folder / "input" / "sample_input.json"), nullptr, true, true))
    {
        if (step.contains("section"))
            break;
        if (step["frame"].get<int>() <= 130)
            script.push_back(step);
    }
    const auto key = [&](int frame, const char* name)
    {
        script.push_back({{"frame", frame}, {"device", "keyboard"}, {"press", name}});
        script.push_back({{"frame", frame + 1}, {"device", "keyboard"}, {"release", name}});
    };
    const auto stick = [&](int frame, double x, double y)
    {
        script.push_back({{"frame", frame}, {"device", "pad0"}, {"axis", "left_x"}, {"value", x}});
        script.push_back({{"frame", frame}, {"device", "pad0"}, {"axis", "left_y"}, {"value", y}});
    };
    key(200, "key_f");     // the chest's prompt
    key(215, "key_enter"); // the received-items box
    stick(240, 0.0, -1.0); // about turn, then towards Mira
    stick(252, 0.6, -0.8);
    stick(262, 0.0, 0.0);
    key(300, "key_f");     // her talk prompt
    key(370, "key_down");  // the second answer
    key(380, "key_enter"); // chosen
    stick(400, -1.0, 0.0); // to the peddler, in two strides
    stick(430, 0.0, 0.0);
    stick(450, -1.0, 0.0);
    stick(466, 0.0, 0.0);
    key(710, "key_f");        // his trade prompt, once the orc quest is announced
    key(810, "key_pagedown"); // the goods: weapons, armours, items, ingredients
    key(820, "key_pagedown");
    key(825, "key_pagedown");
    key(835, "key_u");     // an iron ingot
    key(850, "key_enter"); // bought
    key(865, "key_e");     // the sale tab, on the ingredients
    key(875, "key_pageup");
    key(890, "key_u");     // a life potion
    key(905, "key_enter"); // sold
    key(920, "key_escape");
    key(940, "key_f4");       // the journal
    key(955, "key_pagedown"); // the other quests
    key(980, "key_escape");
    const std::filesystem::path input = m_folder / "input" / "talk_input.json";
    std::ofstream(input) << script.dump();

    RunResult run =
        runRunner("--data " + m_folder.string() + " --frames 30 --play-frames 870 --input " + input.string());
    EXPECT_EQ(run.status, 0) << run.output;
    const auto frameOf = [&](const std::string& pattern, long after = 0)
    { return momentFrame(run.output, pattern, after); };
    // The chest.
    const long chestPrompt = frameOf("the interaction prompts offer \"Search the chest\"\n");
    EXPECT_GT(chestPrompt, 0) << run.output;
    const long box = frameOf("screen gui_message_box.gui scn_box comes up\n[^\n]*\n[^\n]*\n +lab_message_box_title "
                             "\\[label\\] \"Added to the bag\"");
    ASSERT_GT(box, chestPrompt) << run.output;
    EXPECT_EQ(frameOf("the party's inventory now holds potion_life### - 2, item_gold### - 15\n"), box) << run.output;
    // Mira.
    const long miraPrompt = frameOf("the interaction prompts offer \"Speak to Mira\"\n", box);
    const long done = frameOf("the quick-info banner shows a message\n +lab_desc \\[label\\] \"Objective completed: "
                              "Talk to Mira\"\n +lab_subtitle \\[label\\] \"A Camp in the Hills\"\n");
    const long line = frameOf("subtitle Mira: \"There you are. Where are we heading\\?\"\n");
    const long offered = frameOf("answers offered: 1 \"What lies on the road ahead\\?\", 2 \"To the castle. Come "
                                 "with me.\"\n");
    const long focused = frameOf("answer 2 has the focus\n");
    const long chosen = frameOf("answer chosen: 2 \"To the castle. Come with me.\"\n");
    const long reply = frameOf("subtitle Mira: \"Then let us not keep them waiting.\"\n");
    const long finished = frameOf("the dialogue is finished\n");
    ASSERT_GT(miraPrompt, box) << run.output;
    ASSERT_GT(done, miraPrompt) << run.output;
    EXPECT_GT(line, done) << run.output;
    EXPECT_GT(offered, line) << run.output;
    EXPECT_GT(focused, offered) << run.output;
    EXPECT_GT(chosen, focused) << run.output;
    EXPECT_GT(reply, chosen) << run.output;
    EXPECT_GT(finished, reply) << run.output;
    EXPECT_EQ(run.output.find("Orcs, mostly."), std::string::npos) << "the first answer's reply\n" << run.output;
    // No second greeting.
    const size_t over = run.output.find("the dialogue is finished");
    EXPECT_EQ(run.output.find("subtitle Mira", over), std::string::npos) << run.output;
    const long quest = frameOf("the quick-info banner shows a message\n +lab_desc \\[label\\] \"New quest: Kill the "
                               "orc chief\"\n +lab_subtitle \\[label\\] \"The Orc Band\"\n");
    EXPECT_GT(quest, finished) << run.output;

    // The peddler: his line, then his goods.
    const long tradePrompt = frameOf("the interaction prompts offer \"Trade\"\n", finished);
    const long launched = frameOf("a trade with Peddler01 is launched; he holds potion_life### - \\+oo, "
                                  "iron_ingot### - 4, leather_strip### - 3, mace_iron### - 1\n");
    const long wares = frameOf("subtitle Peddler: \"Potions, iron, leather. Have a look.\"\n");
    const long trade = frameOf("screen gui_ingame_trade.gui scn_trade_body comes up\n");
    ASSERT_GT(tradePrompt, finished) << run.output;
    ASSERT_GT(launched, std::max(quest, tradePrompt)) << run.output;
    EXPECT_GE(wares, launched) << run.output;
    EXPECT_GT(trade, wares) << run.output;
    EXPECT_GT(trade, frameOf("the dialogue is finished\n", launched)) << run.output;
    // Each trade asked at its price, and done once: the party's goods and
    // gold, the peddler's iron; no other change of either inventory after
    // the trade began.
    long sold = -1;
    expectAnIngotBoughtAndAPotionSold(run.output, trade, false, sold);
    ASSERT_GT(sold, trade) << run.output;

    // The journal's other quests: the orc quest first, its step counted.
    const long left = frameOf("the game type is now EXPLORE\n", sold);
    const long journal = frameOf("screen gui_ingame_book_diary\\.gui scn_main changes\n", left);
    ASSERT_GT(journal, left) << run.output;
    const size_t page = run.output.find("screen gui_ingame_book_diary.gui scn_main changes", over);
    for (const char* shown :
         {"but_quest1 [button] \"The Orc Band\" state 2 (focused)", "but_quest2 [button] \"A Camp in the Hills\"",
          "lab_quest_steps [label] \"The Orc Band\"", "ctl_step1 [label] \"Kill the orc chief (0/3)\""})
        EXPECT_NE(run.output.find(shown, page), std::string::npos) << shown << "\n" << run.output;
}

// The sample session played on past Mira's answer, by its script alone: the
// hero runs to the orcs' chest, tries its key at each stop until its prompt
// is offered and the key searches it (the spoils are reported in the
// received-items box), runs back to the peddler and tries his key likewise:
// his line plays and his trade comes up once it is over; an iron ingot is
// bought and a life potion sold, each at the price its box shows, the
// party's and the peddler's goods changing once a trade. Then the book's
// weapons page puts the iron mace from the orcs' pack in the hero's hand.
TEST_F(RunnerTest, TheSampleSessionSearchesTheChestTradesWithThePeddlerAndEquipsTheMace)
{
    RunResult run = runRunner("--data " + m_folder.string() + " --frames 30 --play-frames 4200 --input " +
                              (m_folder / "input" / "sample_input.json").string());
    EXPECT_EQ(run.status, 0) << run.output;
    const auto frameOf = [&](const std::string& pattern, long after = 0)
    { return momentFrame(run.output, pattern, after); };
    ASSERT_NE(run.output.find("the script's section after \"dialogue answer \"To the castle. Come with me.\"\" starts"),
              std::string::npos)
        << run.output;
    const long answered = frameOf("answer chosen: 2 \"To the castle. Come with me.\"\n");
    ASSERT_GT(answered, 0) << run.output;

    // The chest: its prompt, then its spoils in the received-items box.
    const long chestPrompt = frameOf("the interaction prompts offer \"Search the chest\"\n", answered);
    ASSERT_GT(chestPrompt, answered) << run.output;
    const long box =
        frameOf("screen gui_message_box.gui scn_box comes up[^\n]*\n[^\n]*\n[^\n]*\n +lab_message_box_title "
                "\\[label\\] \"Added to the bag\"\n +scn_labels_lines \\[group\\]\n +lab_message_box_line0 "
                "\\[label\\] \"@ICONE\\(img_icon_fluid_small\\)Gold \\(15\\)\"\n +lab_message_box_line1 "
                "\\[label\\] \"@ICONE\\(img_ico_items_small\\)Life potion \\(2\\)\"\n",
                chestPrompt - 1);
    ASSERT_GE(box, chestPrompt) << run.output;
    EXPECT_EQ(frameOf("the party's inventory now holds potion_life### - 2, item_gold### - 15\n", answered), box)
        << run.output;

    // The peddler: his prompt, his line, then his goods.
    const long tradePrompt = frameOf("the interaction prompts offer \"Trade\"\n", box);
    const long launched = frameOf("a trade with Peddler01 is launched; he holds potion_life### - \\+oo, "
                                  "iron_ingot### - 4, leather_strip### - 3, mace_iron### - 1\n",
                                  box);
    const long wares = frameOf("subtitle Peddler: \"Potions, iron, leather. Have a look.\"\n", launched - 1);
    const long over = frameOf("the dialogue is finished\n", wares);
    const long trade = frameOf("screen gui_ingame_trade.gui scn_trade_body comes up\n", box);
    ASSERT_GT(tradePrompt, box) << run.output;
    ASSERT_GE(launched, tradePrompt) << run.output;
    EXPECT_GE(wares, launched) << run.output;
    EXPECT_GT(over, wares) << run.output;
    ASSERT_GT(trade, over) << run.output;
    // Each trade at its price and once: while the trade screen was up, the
    // two trades and nothing else changed either inventory.
    long sold = -1;
    expectAnIngotBoughtAndAPotionSold(run.output, trade, true, sold);
    ASSERT_GT(sold, trade) << run.output;
    const long left = frameOf("the game type is now EXPLORE\n", sold);

    // The mace: the book's weapons page marks it worn, and the hero wears
    // it to the end (the save and its load keep it).
    const long worn =
        frameOf("screen gui_ingame_inventory.gui scn_inventory changes\n(    [^\n]*\n)*? +lab_object_name "
                "\\[label\\] \"@ICONE\\(img_inv_selected_arrow\\)Iron mace\"\n",
                left);
    EXPECT_GT(worn, left) << run.output;
    EXPECT_NE(run.output.find("\nitems:       Hero wears mace_iron (WEA_MAIN)"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("\n  loaded:    Hero wears mace_iron (WEA_MAIN)"), std::string::npos) << run.output;
}

TEST_F(RunnerTest, AnAnimationCatalogueThatCannotBeReadFailsTheRunWithTheError)
{
    std::ofstream(m_folder / "animations" / "zz_broken.json") << R"({"file": "broken.anims", "clips": {"idle": {}}})";
    RunResult run = runRunner("--data " + m_folder.string());
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find("animations:  cannot read the catalogue: "), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("zz_broken.json"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("result:      FAILED"), std::string::npos) << run.output;
}

TEST_F(RunnerTest, AnInputScriptWithAFieldOfTheWrongTypeIsRefusedWithItsFileStepAndReason)
{
    const std::filesystem::path script = m_folder / "input" / "wrong_type.json";
    std::ofstream(script) << R"([{"frame": 0, "connect": "pad0", "kind": "pad", "player": 0},
                                 {"frame": 1, "connect": "pad1", "kind": 7}])";
    RunResult run = runRunner("--data " + m_folder.string() + " --input " + script.string());
    EXPECT_EQ(run.status, 2) << run.output;
    EXPECT_NE(run.output.find("input script " + script.string() + ": step 1: \"kind\" must be a non-empty text"),
              std::string::npos)
        << run.output;
    EXPECT_EQ(run.output.find("terminate"), std::string::npos) << run.output;
}

// The window in the valley's wall crossed by play, from a new game through
// the menus by an input script of its own: the hero walks up to the way in,
// the window's prompt shows, its key launches the crossing, and the engine
// carries him through: the runner sees the crossing end with a party member
// on the far side, and the hero's last position is there.
TEST_F(RunnerTest, TheHeroClimbsThroughTheWallWindowByItsPrompt)
{
    RunResult run =
        runRunner("--data " + m_folder.string() + " --frames 30 --play-frames 340 --stage interface --input " +
                  (m_folder / "input" / "cross_input.json").string());
    EXPECT_EQ(run.status, 0) << run.output;
    const long prompt = momentFrame(run.output, "the interaction prompts offer [^\n]*\"Climb through the window\"");
    ASSERT_GT(prompt, 0) << run.output;
    std::smatch match;
    ASSERT_TRUE(
        std::regex_search(run.output, match, std::regex("\nmilestone: +frame ([0-9]+): crossed WallWindow01\n")))
        << run.output;
    const long crossed = std::stol(match[1]);
    // Milestones count the script's frames, moments the play's.
    ASSERT_TRUE(
        std::regex_search(run.output, match, std::regex("a play frame is the input script's frame less ([0-9]+)\\)")))
        << run.output;
    EXPECT_GT(crossed - std::stol(match[1]), prompt) << run.output;
    // The window stands at (2000, 1100), crossed along x from the west.
    ASSERT_TRUE(std::regex_search(
        run.output, match, std::regex("\nhero: +[0-9]+ frames, from \\([^)]*\\) to \\(([-0-9.]+), ([-0-9.]+), ")))
        << run.output;
    EXPECT_GT(std::stof(match[1]), 2080.0f) << run.output;
    EXPECT_NEAR(std::stof(match[2]), 1100.0f, 50.0f) << run.output;
}
} // namespace
