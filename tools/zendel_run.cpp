// Runner: drives the module the way a host engine does and prints a report.
//
//   zendel-run [--data FOLDER] [--frames N] [--module PATH] [--stage STAGE] [--input SCRIPT]
//              [--level LEVEL] [--saves FOLDER] [--seed N] [--play-frames N]
//              [--skill NAME] [--gui] [--gui-svg DIR] [--platform pc|ps3|x360]
//              [--first-start] [--direct] [--expect-milestones FILE]
//
// It loads libZendelGame.so with dlopen (by default the one built beside the
// program), initialises it with the stand-in host, has it load its data
// libraries from FOLDER (default: the data folder of the build, where the
// build compiles data/src; a missing folder counts as empty), runs N frames
// (default 60), destroys and closes it, and reports what it saw (the time of
// the whole frame loop and the module's share of it, the host blocks
// allocated per frame, which a frame with nothing to do keeps at 0): for every
// library the game asked for, loaded, missing or refused (with the loader's
// reason), and the start-up stage the game reached:
//   libraries   it loaded every required data library;
//   interface   its interface came up: the start screen was the first screen
//               shown (the host's GUI service reads the scenes of FOLDER/gui
//               and the texts of FOLDER/texts/english.json).
// The first screen is printed as the host's dump of what is on screen; with
// --gui every change of the top screen is, and with --gui-svg DIR each new
// screen is also drawn as an SVG picture into DIR.
// The host's random draws start from the seed N (--seed, default the
// host's fixed one), so a run is reproducible; the host's animation
// catalogue (FOLDER/animations) is read before the module starts and the
// host's animations step with every frame. The input script's frames count
// on over the whole run: the frame loop's frames, then the session's. The
// session plays --play-frames frames (default 30) in its level, the host's
// input going to the party member the game's camera follows; the report
// gives the hero's path and a digest of all its positions, and what the
// level's spawn points and their characters did (zendel_run_camp.h).
// Every step of the way is a "milestone:" line with its frame (screens
// reached, fights won, items gained, quest steps, dialogue answers, levels,
// saves, loads, credits: zendel_run_milestones.h); with --expect-milestones
// FILE the run fails when one listed there is not reached, in order.
// When the input script ends the game (back to the main menu), the runner's
// own save, load and cutscene steps, which need a game, are left out.
// The exit status is non-zero when the module could not be loaded or
// started, the animation catalogue could not be read, a library file present
// was refused, start-up stopped before
// STAGE (default "libraries"), the host received an error report, or host
// memory was left outstanding or misused.

#include "Common/CommonCore/zdLibRefusal.h"
#include "Game/GameCore/gcoFrameData.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Game/GameCore/gcoGameComponent.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameCore/ginGameInterface.h"
#include "Interfaces/zdiPropertyInterface.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/GameState/pgmGameSettingsRecord.h"
#include "Play/PlayScript/pscLevel.h"
#include "Play/PlayScript/pscLevelManager.h"
#include "hostLevel.h"
#include "hostModule.h"
#include "hostTiming.h"
#include "hostZendel.h"
#include "zendel_run_camp.h"
#include "zendel_run_milestones.h"
#include "zendel_run_screens.h"

#include <algorithm>
#include <cerrno>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace
{
constexpr float kViewFov = 60.0f;
constexpr double kFrameSeconds = 1.0 / 30.0;
// Frames a level takes to stream in while the input script's menus start the game.
constexpr uint32_t kMenuStreamingFrames = 45;

#ifndef ZENDEL_DEFAULT_DATA
#define ZENDEL_DEFAULT_DATA "data"
#endif

const char* const kStages[] = {"libraries", "interface"};

int stageIndex(const std::string& name)
{
    for (size_t i = 0; i < std::size(kStages); ++i)
        if (name == kStages[i])
            return static_cast<int>(i);
    return -1;
}

struct Options
{
    std::string data = ZENDEL_DEFAULT_DATA;
    // Device events by frame (hostInput.h); empty without --input.
    ZendelHost::InputScript input;
    long frames = 60;
    // Frames of play in the session's level (at 30 a second).
    long playFrames = 30;
    std::string module;
    std::string stage = "libraries";
    // The level the session's new game starts in (a file "<name>.json" of
    // the data folder's levels), and where the saves go (empty: a fresh
    // folder that the run removes).
    std::string level = "sample.zle";
    std::string saves;
    uint32_t seed = ZendelHost::Host::kDefaultRandomSeed;
    // A skill whose run in the first party member's skill controller is
    // followed over the play frames, once play (the script's presses)
    // launches it; empty: none.
    std::string skill;
    // The interface: print what is on screen whenever the top screen changes
    // (--gui; the first screen is always printed), and draw each new screen
    // as an SVG file into a folder (--gui-svg DIR).
    bool gui = false;
    std::string guiSvg;
    // The platform the interface runs on: 0 PC (keyboard and mouse), 1 PS3,
    // 2 X360 (--platform pc|ps3|x360; consoles wait for a press on the start
    // screen).
    int32_t platform = 0;
    // The platform's user has played before: their profile holds settings
    // with the start-up picture calibration done, so the start screen leads
    // to the main menu. --first-start gives them an empty profile instead
    // (the start screen then asks for the start-up graphic settings).
    bool firstStart = false;
    // With an input script the script starts the game through the menus;
    // --direct has the runner start it itself, as without one.
    bool direct = false;
    // The milestones the run must reach, in order (--expect-milestones FILE).
    std::vector<ZendelRun::Milestones::Expected> milestones;
};

// --- the interface's screens: the scene drawn on top, watched frame by frame
struct ScreenWatch
{
    std::string last;
    std::string first;
    long firstFrame = -1;
    long lastFrame = -1;
    int screens = 0;
    // Print every new screen (the way through the menus into the game).
    bool every = false;

    // In every-screen mode a screen is printed as it was on its last frame
    // (a loading screen has its picture and hint by then), with the frames
    // it stood on top.
    std::string lastDump;
    void flush()
    {
        if (!every || last.empty())
            return;
        std::printf("screen:      %s from frame %ld\n", last.c_str(), lastFrame);
        std::istringstream lines(lastDump);
        for (std::string line; std::getline(lines, line);)
            std::printf("  %s\n", line.c_str());
    }

    void look(ZendelHost::Host& host, long frame, const Options& options)
    {
        const std::string top = host.gui().topScene();
        if (top == last)
        {
            if (every && !top.empty())
                lastDump = host.gui().dump();
            return;
        }
        flush();
        lastDump = every ? host.gui().dump() : std::string();
        last = top;
        lastFrame = frame;
        if (top.empty())
        {
            if (options.gui)
                std::printf("screen:      none at frame %ld\n", frame);
            return;
        }
        ++screens;
        if (first.empty())
        {
            first = top;
            firstFrame = frame;
        }
        if (!every && (options.gui || screens == 1))
        {
            std::printf("screen:      %s at frame %ld\n", top.c_str(), frame);
            std::istringstream lines(host.gui().dump());
            for (std::string line; std::getline(lines, line);)
                std::printf("  %s\n", line.c_str());
        }
        if (!options.guiSvg.empty())
        {
            std::error_code error;
            std::filesystem::create_directories(options.guiSvg, error);
            char name[64];
            std::snprintf(name, sizeof(name), "/screen_%03d_", screens);
            std::ofstream out(options.guiSvg + name + top + ".svg");
            out << host.gui().svg();
        }
    }
};

// The in-game screens after the play frames, as the host shows them: the
// in-game root and its exploration overlay have no scene of their own; what
// they keep open (the quick-info banner, the interaction prompts) is drawn.
void reportInGameScreens(ZendelHost::Host& host)
{
    const std::string dump = host.gui().dump();
    std::printf("in-game:     %s\n", dump.empty() ? "no screen shown" : "screens shown after the play frames");
    std::istringstream lines(dump);
    for (std::string line; std::getline(lines, line);)
        std::printf("  %s\n", line.c_str());
    // Where the map placed its icons (the dump gives no positions): the
    // hero's and each marker's shown, by their scene pool name.
    ZendelHost::GuiService& gui = host.gui();
    const Zendel::zdiGuiHandle hero = gui.findShown("mainCharacterPosition");
    if (!hero)
        return;
    float position[3];
    gui.getPosition(hero, position);
    std::printf("map:         hero icon at (%.1f, %.1f)\n", position[0], position[1]);
    for (int n = 1; n <= 64; ++n)
    {
        const Zendel::zdiGuiHandle marker = gui.findShown("marker_" + std::to_string(n));
        if (!marker)
            continue;
        gui.getPosition(marker, position);
        std::printf("  marker:    %s at (%.1f, %.1f)\n", gui.visual(marker).c_str(), position[0], position[1]);
    }
}

std::string compiledName(std::string name)
{
    size_t dot = name.rfind('.');
    return (dot == std::string::npos ? name : name.substr(0, dot)) + ".zlb";
}

// Prints the names after a label, as many on a line as fit in 100 columns.
void printNames(const char* label, const std::vector<std::string>& names)
{
    std::string line;
    for (const std::string& name : names)
    {
        if (!line.empty() && line.size() + 1 + name.size() > 86)
        {
            std::printf("  %-10s %s\n", label, line.c_str());
            line.clear();
        }
        line += (line.empty() ? "" : " ") + name;
    }
    if (!line.empty())
        std::printf("  %-10s %s\n", label, line.c_str());
}

// The value at the fraction of the sorted values (0.5 the median).
template <typename T> T percentileOf(std::vector<T> values, double fraction)
{
    if (values.empty())
        return T();
    std::sort(values.begin(), values.end());
    const size_t index = std::min(values.size() - 1, static_cast<size_t>(fraction * double(values.size() - 1) + 0.5));
    return values[index];
}

// --- the session: a new game in the level, frames of play, a save, its
// load, a second save. Session changes run over frames whose clock stands
// still (a loading screen), so that the second save holds the same game as
// the first.
void reportSaveDifferences(const std::vector<uint8_t>& first, const std::vector<uint8_t>& second);

struct SessionRun
{
    ZendelHost::Host& host;
    ZendelGame::ginGameInterface& game;
    // The input script goes on from the frame after the frame loop's last.
    const ZendelHost::InputScript* input = nullptr;
    long firstInputFrame = 0;
    ZendelGame::gcoFrameData frame;
    long frames = 0;

    void step(double seconds)
    {
        const uint64_t allocationsBefore = host.memory().allocationCount();
        // A frame that starts without a game session playing in a world, or
        // in which the world changes, is a load frame (a level or a save
        // loading, the session ending, the menus between sessions): its
        // blocks are counted apart from play, as the first load's are.
        const Zendel::zdiHandle worldAtStart = playingWorld();
        // Only the frame's own blocks are tallied by source, not those of
        // the runner's observations between frames.
        frameSources.clear();
        if (measuring)
            host.memory().setSourceTally(&frameSources);
        host.advanceTime(seconds);
        host.beginInputFrame(input, firstInputFrame + frames);
        // The script's debug-menu steps (taking a loot, equipping an item).
        if (!host.applyDebugMenu(game))
            ++menuFailures;
        frame.time = *host.getTime();
        // While the module says one of its menus is up (the book, a
        // tutorial box, a message box), the engine holds the game: the
        // game's clock (the second duration) stands and the skill, fight
        // and action work is skipped, as are the world's animations; the
        // interface runs on in real time (the first duration).
        const bool held = host.menuActive();
        frame.durations[0] = static_cast<float>(seconds);
        frame.durations[1] = held ? 0.0f : static_cast<float>(seconds);
        frame.skipWork = held ? 1 : 0;
        ZendelHost::Host::FrameTimes times;
        host.playGameFrame(game, frame, measuring ? &times : nullptr,
                           held ? ZendelHost::Host::FrameAnimation::Hold : ZendelHost::Host::FrameAnimation::Advance);
        if (measuring)
        {
            host.memory().setSourceTally(nullptr);
            moduleMs.push_back(times.moduleMs);
            hostFrameMs.push_back(times.hostMs);
            const bool load = worldAtStart == 0 || playingWorld() != worldAtStart;
            (load ? loadAllocations : playAllocations).push_back(host.memory().allocationCount() - allocationsBefore);
            for (const auto& [where, count] : frameSources)
                (load ? loadSources : allocationSources)[where] += count;
        }
        ++frames;
        recordHero();
        observeMilestones();
    }
    void observeMilestones()
    {
        if (!milestones)
            return;
        ZendelRun::Milestones::Party seen;
        seen.items = ZendelRun::partyInventoryLines(host, game);
        for (const Member& member : party())
            seen.levels.push_back({member.name, member.level});
        milestones->observe(firstInputFrame + frames - 1, &seen);
        if (const ZendelHost::SaveService::Operation* load = milestones->takeLoaded())
            saveAfterLoad(*load);
    }
    // Right after the game loaded a save, the runner takes a save through the
    // module's save entry point, between two frames (the input script's
    // frames do not move): a load that restores the game whole gives the
    // same bytes back. The extra save is removed again.
    void saveAfterLoad(const ZendelHost::SaveService::Operation& load)
    {
        const size_t seen = host.saves().history().size();
        game.requestSave();
        constexpr int kSaveSteps = 100;
        for (int i = 0; i < kSaveSteps && host.saves().history().size() == seen; ++i)
        {
            game.processSessionRequests(0);
            host.async().runPending();
        }
        const auto& history = host.saves().history();
        if (history.size() == seen || !history.back().write)
        {
            std::printf("reload:      slot %d loaded, the save taken after it FAILED\n", load.slot);
            ++reloadFailures;
            return;
        }
        const ZendelHost::SaveService::Operation again = history.back();
        const bool same = again.bytes == load.bytes;
        std::printf("reload:      slot %d loaded at frame %ld (%zu bytes), saved again right after: %s\n", load.slot,
                    firstInputFrame + frames - 1, load.bytes.size(), same ? "identical" : "DIFFERENT");
        if (!same)
        {
            ++reloadFailures;
            reportSaveDifferences(load.bytes, again.bytes);
        }
        host.saves().setSlotBytes(again.user, again.slot, {});
        milestones->skipStorage();
    }
    // Play frames are measured between startMeasuring and stopMeasuring: the
    // module's and the host's time of each frame and its host allocations,
    // with the sources of those allocations.
    bool measuring = false;
    std::vector<double> moduleMs;
    std::vector<double> hostFrameMs;
    std::vector<uint64_t> playAllocations;
    std::map<std::string, uint64_t> allocationSources;
    // The world a game session plays in, 0 while none does.
    Zendel::zdiHandle playingWorld() { return game.isGameSessionActive() ? host.worlds().getActiveWorld() : 0; }
    void startMeasuring()
    {
        measuring = true;
        ZendelHost::HostTiming::setEnabled(true);
    }
    void stopMeasuring()
    {
        measuring = false;
        ZendelHost::HostTiming::setEnabled(false);
    }
    // Debug-menu writes of the input script that found no object, component
    // or property, or that the game refused.
    int menuFailures = 0;
    // What the hero wears in the main hand and on the head, and what the
    // party's inventory holds of the items the input script takes (the
    // editor properties of the equipment and the inventory).
    std::string carried()
    {
        Zendel::zdiPropertyInterface* properties = game.getPropertyInterface();
        const std::vector<Member> members = party();
        if (!properties || members.empty())
            return "no hero";
        std::string text = members.front().name + " wears";
        ZendelGame::gcoGameObject* equipment = component(members.front().actor, "PlayerEquipment");
        for (const char* slot : {"WEA_MAIN", "HEA"})
        {
            char worn[64] = "";
            const std::string name = std::string("EQUIPMENT\\Name_") + slot;
            if (!equipment || !properties->getText(worn, sizeof(worn), equipment, name.c_str()) || !worn[0])
                std::snprintf(worn, sizeof(worn), "nothing");
            text += std::string(" ") + worn + " (" + slot + ")";
        }
        ZendelHost::World* world = host.worlds().find(host.worlds().getActiveWorld());
        ZendelHost::EngineObject* state = world ? host.scene().find(*world, "GameState") : nullptr;
        ZendelGame::gcoGameObject* inventory =
            state && state->getGameObject()
                ? component(static_cast<ZendelGame::gcoGameActor*>(state->getGameObject()), "Inventory")
                : nullptr;
        text += "; the party holds";
        const int32_t lines = inventory ? properties->getInt(inventory, "ITEMS\\ItemCount") : 0;
        for (int32_t i = 0; i < lines && i < 30; ++i)
        {
            char line[96] = "";
            const std::string name = "ITEM\\Item" + std::to_string(i);
            if (properties->getText(line, sizeof(line), inventory, name.c_str()) && line[0])
                text += std::string(i ? ", " : " ") + line;
        }
        return lines ? text : text + " nothing";
    }
    // The hero's place after each frame of the session's level.
    std::vector<std::array<float, 3>> heroPath;
    // The animation file the host plays on the hero (found through its model
    // instance; empty while it has none).
    std::string heroAnimations;
    void recordHero()
    {
        ZendelHost::World* world = host.worlds().find(host.worlds().getActiveWorld());
        ZendelHost::EngineObject* hero = world ? host.scene().find(*world, "Hero") : nullptr;
        if (!hero)
            return;
        heroPath.push_back({hero->getPosition()[0], hero->getPosition()[1], hero->getPosition()[2]});
        heroAnimations = host.animation().animationFile(hero->getId());
        const ZendelHost::ModelInstance* instance = host.scene().modelInstanceOf(hero->getId());
        if (instance)
            heroBones.assign(instance->sites.begin(), instance->sites.end());
        else
            heroBones.clear();
    }
    // The hero's look-at bones as the host last turned them.
    std::vector<ZendelHost::LookAtSite> heroBones;
    // The playthrough's milestones, looked for after every frame while set,
    // and the saves taken after a load that did not give the loaded bytes.
    ZendelRun::Milestones* milestones = nullptr;
    int reloadFailures = 0;
    // The load frames' blocks and their sources, apart from play's (after
    // the members the runner's set-up lists in order).
    std::vector<uint64_t> loadAllocations;
    std::map<std::string, uint64_t> loadSources;
    std::map<std::string, uint64_t> frameSources;
    // Loading frames until the condition holds and the host has nothing
    // queued; false when it does not within the limit.
    template <typename Condition> bool loadUntil(Condition done, long limit = 600)
    {
        for (long i = 0; i < limit; ++i)
        {
            if (done() && host.async().queuedCount() == 0)
                return true;
            step(0.0);
        }
        return false;
    }
    // A party member as its "CharacterState" component shows it; its level
    // and skill points as its "ExperienceController" reads its experience.
    struct Member
    {
        std::string name;
        ZendelGame::gcoGameActor* actor = nullptr;
        bool hasState = false;
        float life = 0.0f;
        float lifeMax = 0.0f;
        float experience = 0.0f;
        int32_t level = 0;
        int32_t skillPoints = 0;
    };
    ZendelGame::gcoGameComponent* component(ZendelGame::gcoGameActor* actor, const char* className)
    {
        ZendelGame::gcoGameComponent* found = nullptr;
        game.findActorComponent(&found, actor, className);
        return found;
    }
    void read(Member& member)
    {
        Zendel::zdiPropertyInterface* properties = game.getPropertyInterface();
        ZendelGame::gcoGameObject* state = component(member.actor, "CharacterState");
        member.hasState = state && properties;
        if (!member.hasState)
            return;
        member.life = properties->getFloat(state, "JAUGES\\LifePoint");
        member.lifeMax = properties->getFloat(state, "ATTRIBUTES\\LIFE_MAX");
        member.experience = properties->getFloat(state, "JAUGES\\ExperiencePoint");
        // The controller's debug experience says what the table makes of it.
        if (ZendelGame::gcoGameObject* levels = component(member.actor, "ExperienceController"))
        {
            properties->setFloat(levels, "EXPERIENCE\\DebugXp", member.experience);
            member.level = properties->getInt(levels, "EXPERIENCE\\DebugLevel");
            member.skillPoints = properties->getInt(levels, "EXPERIENCE\\DebugSkillPoints");
        }
    }
    std::vector<Member> party()
    {
        std::vector<Member> members;
        ZendelHost::World* world = host.worlds().find(host.worlds().getActiveWorld());
        if (!world)
            return members;
        for (Zendel::zdiEngineId id : world->objects())
        {
            ZendelHost::EngineObject* object = host.scene().object(id);
            ZendelGame::gcoGameObject* bound = object ? object->getGameObject() : nullptr;
            const char* className = bound ? game.getObjectName(bound) : nullptr;
            if (!className || std::strcmp(className, "PlayPlayer") != 0)
                continue;
            Member member{object->name(), static_cast<ZendelGame::gcoGameActor*>(bound)};
            read(member);
            members.push_back(member);
        }
        return members;
    }
    // The host's input goes to the character the game's camera follows, as
    // an engine's player object carries the editor flag "PLAYER\IsInputTarget"
    // (the game sets no input target of its own). Answers its name, or empty
    // when no party member is followed.
    std::string giveInputToCameraTarget()
    {
        Zendel::zdiPropertyInterface* properties = game.getPropertyInterface();
        if (!properties)
            return {};
        for (const Member& member : party())
            if (properties->getBool(member.actor, "PLAYER\\IsCameraTarget"))
            {
                properties->setBool(member.actor, "PLAYER\\IsInputTarget", true);
                return member.name;
            }
        return {};
    }
    // A text property's value, or empty.
    std::string textOf(ZendelGame::gcoGameObject* object, const char* name)
    {
        Zendel::zdiPropertyInterface* properties = game.getPropertyInterface();
        char text[256] = {};
        if (!properties || !object || !properties->getText(text, sizeof(text), object, name))
            return {};
        return text;
    }
    // The name of an enumeration property's value, or "?".
    std::string enumName(ZendelGame::gcoGameObject* object, const char* name)
    {
        Zendel::zdiPropertyInterface* properties = game.getPropertyInterface();
        int32_t position = -1, first = 0, count = 0;
        const char* const* names = nullptr;
        if (!properties || !object || !properties->getEnum(object, name, &position) ||
            !properties->getEnumNames(object, name, &first, &count, &names) || !names || position < first ||
            position >= first + count)
            return "?";
        return names[position - first];
    }
};

// One skill's run in a skill controller, as play launches it: its states
// from the frame the controller first names it as its running skill (by its
// definition's name) until the controller is idle again, each with the frame
// it was first seen, and why the controller let it go.
class SkillWatch
{
public:
    explicit SkillWatch(std::string skill) : m_skill(std::move(skill)) {}
    // True on the frame the run ends (the caller then reads the reason).
    bool observe(const std::string& running, const std::string& state, long frame)
    {
        if (m_skill.empty() || m_state == "IDLE" || state == m_state)
            return false;
        if (!launched() && (running != m_skill || state == "IDLE"))
            return false;
        m_trace += " " + state + "@" + std::to_string(frame);
        m_state = state;
        return state == "IDLE";
    }
    void setEnd(std::string reason) { m_end = std::move(reason); }
    bool launched() const { return !m_trace.empty(); }
    const std::string& trace() const { return m_trace; }
    // Why the run ended; empty while it runs.
    const std::string& end() const { return m_end; }

private:
    std::string m_skill;
    std::string m_state;
    std::string m_trace;
    std::string m_end;
};

// The game camera's path over the play frames: where it started and ended,
// what it looked at, and a point every ten frames.
void reportCameraPath(const std::vector<ZendelHost::CameraRecord::Frame>& path)
{
    if (path.empty())
    {
        std::printf("camera:      no view set by the game\n");
        return;
    }
    const auto& first = path.front();
    const auto& last = path.back();
    std::printf("camera:      %zu frames, fov %.1f, from (%.1f, %.1f, %.1f) to (%.1f, %.1f, %.1f) looking at "
                "(%.1f, %.1f, %.1f)\n",
                path.size(), last.fov, first.position[0], first.position[1], first.position[2], last.position[0],
                last.position[1], last.position[2], last.lookAt[0], last.lookAt[1], last.lookAt[2]);
    // The view's pitch (degrees, negative looking down): the camera keeps it
    // within -36 to 27.
    float lowest = 90.0f, highest = -90.0f;
    for (const auto& view : path)
    {
        const float d[3] = {view.lookAt[0] - view.position[0], view.lookAt[1] - view.position[1],
                            view.lookAt[2] - view.position[2]};
        const float length = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
        if (!(length > 0.0f))
            continue;
        const float pitch = std::asin(std::clamp(d[2] / length, -1.0f, 1.0f)) * 57.295776f;
        lowest = std::min(lowest, pitch);
        highest = std::max(highest, pitch);
    }
    if (lowest <= highest)
        std::printf("  pitch:     %.1f to %.1f degrees\n", lowest, highest);
    std::string points;
    for (size_t i = 0; i < path.size(); i += 10)
    {
        char point[64];
        std::snprintf(point, sizeof(point), " (%.0f, %.0f, %.0f)", path[i].position[0], path[i].position[1],
                      path[i].position[2]);
        points += point;
    }
    std::printf("  path:     %s\n", points.c_str());
}

// The hero's path over the session's frames in its level: where it started
// and ended, the distance it covered on the ground, and a point every ten
// frames.
void reportHeroPath(const std::vector<std::array<float, 3>>& path, const std::string& animations)
{
    if (path.empty())
    {
        std::printf("hero:        not in the level\n");
        return;
    }
    double distance = 0.0;
    for (size_t i = 1; i < path.size(); ++i)
        distance += std::hypot(double(path[i][0] - path[i - 1][0]), double(path[i][1] - path[i - 1][1]));
    const auto& first = path.front();
    const auto& last = path.back();
    std::printf("hero:        %zu frames, from (%.1f, %.1f, %.1f) to (%.1f, %.1f, %.1f), %.1f covered\n", path.size(),
                first[0], first[1], first[2], last[0], last[1], last[2], distance);
    std::string points;
    for (size_t i = 0; i < path.size(); i += 10)
    {
        char point[64];
        std::snprintf(point, sizeof(point), " (%.0f, %.0f, %.0f)", path[i][0], path[i][1], path[i][2]);
        points += point;
    }
    std::printf("  path:     %s\n", points.c_str());
    // Every position's bits, hashed in order (FNV-1a): two runs that walk
    // the same path print the same digest.
    uint64_t digest = 14695981039346656037ull;
    for (const auto& position : path)
    {
        unsigned char bytes[sizeof(position)];
        std::memcpy(bytes, position.data(), sizeof(bytes));
        for (unsigned char byte : bytes)
            digest = (digest ^ byte) * 1099511628211ull;
    }
    std::printf("  digest:    %016llx\n", static_cast<unsigned long long>(digest));
    std::printf("  plays:     %s\n", animations.empty() ? "no animations (no model instance)" : animations.c_str());
}

// The hero's look-at bones: the angles (degrees) the body last gave each.
// Where two saves of one game differ: the first few values whose key or value
// differ, with the chunks they sit in, so a save that loses or changes state
// names it.
std::string describeEntry(const ZendelHost::Archive::Entry& entry)
{
    using Kind = ZendelHost::Archive::ValueKind;
    if (entry.kind != ZendelHost::Archive::EntryKind::Value)
        return entry.kind == ZendelHost::Archive::EntryKind::ChunkBegin ? "[" + entry.key + "]" : "[end]";
    char value[64];
    switch (entry.valueKind)
    {
    case Kind::Integer:
        std::snprintf(value, sizeof(value), "%lld", static_cast<long long>(entry.integer));
        break;
    case Kind::Float:
        std::snprintf(value, sizeof(value), "%.9g", static_cast<double>(entry.real));
        break;
    case Kind::Text:
        return entry.key + " = \"" + entry.text + "\"";
    case Kind::WideText:
        std::snprintf(value, sizeof(value), "(wide text of %zu)", entry.wideText.size());
        break;
    }
    return entry.key + " = " + value;
}

void reportSaveDifferences(const std::vector<uint8_t>& first, const std::vector<uint8_t>& second)
{
    ZendelHost::Archive a;
    ZendelHost::Archive b;
    std::string reason;
    if (!ZendelHost::SaveService::checkSave(first, a, reason) || !ZendelHost::SaveService::checkSave(second, b, reason))
    {
        std::printf("  differ:    a save cannot be read back: %s\n", reason.c_str());
        return;
    }
    const auto& x = a.entries();
    const auto& y = b.entries();
    std::vector<std::string> path;
    int shown = 0;
    const size_t count = std::min(x.size(), y.size());
    for (size_t i = 0; i < count && shown < 12; ++i)
    {
        const std::string left = describeEntry(x[i]);
        const std::string right = describeEntry(y[i]);
        if (left != right)
        {
            std::string where;
            for (const std::string& name : path)
                where += name + "/";
            std::printf("  differ:    entry %zu in %s: %s | %s\n", i, where.c_str(), left.c_str(), right.c_str());
            ++shown;
        }
        if (x[i].kind == ZendelHost::Archive::EntryKind::ChunkBegin)
            path.push_back(x[i].key);
        else if (x[i].kind == ZendelHost::Archive::EntryKind::ChunkEnd && !path.empty())
            path.pop_back();
    }
    if (x.size() != y.size())
        std::printf("  differ:    %zu entries then %zu\n", x.size(), y.size());
}

void reportHeroBones(const std::vector<ZendelHost::LookAtSite>& bones)
{
    if (bones.empty())
    {
        std::printf("  bones:     no look-at bones\n");
        return;
    }
    for (const ZendelHost::LookAtSite& bone : bones)
        std::printf("  bone:      %s yaw %.1f pitch %.1f (parent yaw %.1f pitch %.1f), %d updates\n", bone.bone.c_str(),
                    bone.yaw * 57.29578f, bone.pitch * 57.29578f, bone.parentYaw * 57.29578f,
                    bone.parentPitch * 57.29578f, bone.updates);
}

// loopDeviceEvents: the device events the frame loop posted before.
// The level's cutscene played by a player of the host's own, as its tools
// drive one: looping for a few frames, then stopped (the cutscene jumps to
// its end and places its objects where they stand after it) and ended.
// False when the level has the cutscene but it cannot be played.
bool playLevelCutscene(ZendelHost::Host& host, ZendelGame::ginGameInterface& game, SessionRun& run,
                       ZendelHost::World& world)
{
    const char* const kCutscene = "orc_ambush.pgz";
    ZendelGame::gcoGameObject* cutscene =
        host.scene().getObjectOfHandle(host.scene().findObjectByNameInWorld(&world, kCutscene));
    if (!cutscene)
    {
        std::printf("cutscene:    %s not in the level\n", kCutscene);
        return true;
    }
    ZendelGame::gcoGameObject* player = nullptr;
    const Zendel::zdiHandle engine = host.cutscenes().createPlayerObject(&world, "CutscenePlayer", "RunnerCutscene");
    game.bindCutsceneToEngineObject(&player, engine, cutscene);
    if (!player)
    {
        std::printf("cutscene:    %s could not be bound to a player\n", kCutscene);
        return false;
    }
    constexpr int kPlayFrames = 10;
    const size_t fadesBefore = host.fades().size();
    game.setCutscenePlayMode(player, 0);
    for (int i = 0; i < kPlayFrames; ++i)
        run.step(kFrameSeconds);
    const bool playing = game.getCutscenePlayState(player) == 0;
    game.setCutscenePlayMode(player, 5);
    run.step(kFrameSeconds);
    game.setCutscenePlayMode(player, 2);
    run.step(kFrameSeconds);
    const bool ended = game.getCutscenePlayState(player) == 2;
    ZendelHost::EngineObject* orc = host.scene().find(world, "Orc01");
    const float* place = orc ? orc->getPosition() : nullptr;
    std::printf("cutscene:    %s %s after %d frames, stopped and %s; Orc01 at (%.0f, %.0f, %.0f); %zu screen fades\n",
                kCutscene, playing ? "playing" : "NOT PLAYING", kPlayFrames, ended ? "ended" : "NOT ENDED",
                place ? place[0] : 0.0f, place ? place[1] : 0.0f, place ? place[2] : 0.0f,
                host.fades().size() - fadesBefore);
    return playing && ended;
}

// The level's music cutscene, on a player of the runner's: the cut master's
// music cue switches the level music (the host's music calls say to what)
// and its camera-return key tells the game state how the camera comes back.
// False when the level has the cutscene but it cannot be played.
bool playMusicCutscene(ZendelHost::Host& host, ZendelGame::ginGameInterface& game, SessionRun& run,
                       ZendelHost::World& world)
{
    const char* const kCutscene = "camp_music.pgz";
    ZendelGame::gcoGameObject* cutscene =
        host.scene().getObjectOfHandle(host.scene().findObjectByNameInWorld(&world, kCutscene));
    if (!cutscene)
        return true;
    ZendelGame::gcoGameObject* player = nullptr;
    const Zendel::zdiHandle engine = host.cutscenes().createPlayerObject(&world, "CutscenePlayer", "RunnerMusic");
    game.bindCutsceneToEngineObject(&player, engine, cutscene);
    if (!player)
    {
        std::printf("cutscene:    %s could not be bound to a player\n", kCutscene);
        return false;
    }
    const size_t callsBefore = host.sound().musicCalls().size();
    game.setCutscenePlayMode(player, 0);
    constexpr int kPlayFrames = 20;
    for (int i = 0; i < kPlayFrames; ++i)
        run.step(kFrameSeconds);
    std::string music;
    const auto& calls = host.sound().musicCalls();
    for (size_t i = callsBefore; i < calls.size(); ++i)
        music = calls[i].kind == ZendelHost::SoundService::MusicCall::Stop ? "stopped" : calls[i].id;
    const bool playing = game.getCutscenePlayState(player) == 0;
    std::printf("cutscene:    %s %s after %d frames; music cue heard: %s\n", kCutscene,
                playing ? "playing" : "NOT PLAYING", kPlayFrames, music.empty() ? "none" : music.c_str());
    game.setCutscenePlayMode(player, 5);
    run.step(kFrameSeconds);
    game.setCutscenePlayMode(player, 2);
    run.step(kFrameSeconds);
    return playing && !music.empty();
}

// The level's marching cutscene, on a player of the runner's: the orc (once
// the camp woke it) walks its camp path and draws its sword, the cut
// master's keys switch the music
// and decide how the camera comes back, and the playback opens with a camera
// cut told to the orc. Stopped, the walk jumps to its end. False when the
// level has the cutscene but it cannot be played.
bool playMarchCutscene(ZendelHost::Host& host, ZendelGame::ginGameInterface& game, SessionRun& run,
                       ZendelHost::World& world)
{
    const char* const kCutscene = "orc_march.pgz";
    ZendelGame::gcoGameObject* cutscene =
        host.scene().getObjectOfHandle(host.scene().findObjectByNameInWorld(&world, kCutscene));
    ZendelHost::EngineObject* orc = host.scene().find(world, "Orc01");
    if (!cutscene || !orc)
        return true;
    // The orc's animation sub-object, which an engine gives its characters:
    // the camera cuts are told to it.
    constexpr int32_t kAnimationSubObject = 4;
    if (!orc->getSubObject(kAnimationSubObject))
        orc->setSubObject(kAnimationSubObject, host.scene().createObject(world, "Orc01Animation").getHandle());
    ZendelGame::gcoGameObject* player = nullptr;
    const Zendel::zdiHandle engine = host.cutscenes().createPlayerObject(&world, "CutscenePlayer", "RunnerMarch");
    game.bindCutsceneToEngineObject(&player, engine, cutscene);
    if (!player)
    {
        std::printf("cutscene:    %s could not be bound to a player\n", kCutscene);
        return false;
    }
    const std::array<float, 3> from = {orc->getPosition()[0], orc->getPosition()[1], orc->getPosition()[2]};
    const size_t cutsBefore = host.animation().cameraCuts().size();
    const size_t callsBefore = host.sound().musicCalls().size();
    // The level's game state, read through its engine object: the camera
    // return key leaves its flag for the game camera, which takes it when
    // the game next hands the camera back.
    ZendelHost::EngineObject* stateObject = host.scene().find(world, "GameState");
    ZendelGame::gcoGameObject* state = stateObject ? stateObject->getGameObject() : nullptr;
    if (state && std::strcmp(state->getClassName(), "GameState") != 0)
        state = nullptr;
    bool cameraReturn = false;
    game.setCutscenePlayMode(player, 0);
    constexpr int kPlayFrames = 30;
    std::string clips;
    for (int i = 0; i < kPlayFrames; ++i)
    {
        run.step(kFrameSeconds);
        cameraReturn =
            cameraReturn || (state && static_cast<const ZendelGame::pgmGAcGameState*>(state)->isCameraFreed());
        for (const auto& playing : host.animation().playing(orc->getId()))
            if (!playing.fadingOut && clips.find(playing.clip) == std::string::npos)
                clips += (clips.empty() ? "" : ",") + playing.clip;
    }
    const bool playing = game.getCutscenePlayState(player) == 0;
    const float* walked = orc->getPosition();
    const std::array<float, 3> to = {walked[0], walked[1], walked[2]};
    size_t cuts = 0;
    for (size_t i = cutsBefore; i < host.animation().cameraCuts().size(); ++i)
        cuts += host.animation().cameraCuts()[i] != 0;
    std::string music;
    const auto& calls = host.sound().musicCalls();
    for (size_t i = callsBefore; i < calls.size(); ++i)
        music = calls[i].kind == ZendelHost::SoundService::MusicCall::Stop ? "stopped" : calls[i].id;
    game.setCutscenePlayMode(player, 5);
    run.step(kFrameSeconds);
    const float* placed = orc->getPosition();
    std::printf("cutscene:    %s %s after %d frames: Orc01 from (%.0f, %.0f) to (%.0f, %.0f) on "
                "orc_camp_path, playing %s; %zu camera cuts told; music cue heard: %s; camera return %s; stopped, "
                "Orc01 placed at the path's end (%.0f, %.0f)\n",
                kCutscene, playing ? "playing" : "NOT PLAYING", kPlayFrames, from[0], from[1], to[0], to[1],
                clips.empty() ? "nothing" : clips.c_str(), cuts, music.empty() ? "none" : music.c_str(),
                cameraReturn ? "set (snap)" : "NOT SET", placed[0], placed[1]);
    game.setCutscenePlayMode(player, 2);
    run.step(kFrameSeconds);
    // The walk and the sword need an orc the camp has woken (a sleeping
    // one stands still); the keys of the master and the opening cut do not.
    return playing && cuts > 0 && !music.empty() && cameraReturn;
}

// The level's day as the game drives it: the clock the night-and-day
// manager reads from its players ("NightDay\\Time") and the light the day's
// cutscene dims and brightens. Empty without a day in the level.
struct DayWatch
{
    std::string cutscene;
    float clock = -1.0f;
    float sun = -1.0f;
};

DayWatch watchDay(ZendelHost::Host& host, ZendelGame::ginGameInterface& game, ZendelHost::World& world)
{
    DayWatch day;
    if (world.nightDayCutscenes().empty())
        return day;
    day.cutscene = world.nightDayCutscenes().front().name;
    ZendelGame::gcoManager* manager = nullptr;
    game.getManagerByName(&manager, "NightDayCutsceneManager");
    Zendel::zdiPropertyInterface* properties = game.getPropertyInterface();
    if (manager && properties)
        day.clock = properties->getFloat(manager, "NightDay\\Time");
    if (ZendelHost::EngineObject* sun = host.scene().find(world, "Sun"))
        host.parameters().getFloat(sun->getId(), "Intensity", &day.sun);
    return day;
}

// One line: the clock and the sun before and after the play frames. False
// when the level has a day that did not move.
bool reportDay(const DayWatch& before, const DayWatch& after, long frames)
{
    // A day seen before and after the frames (the game may have ended).
    if (before.cutscene.empty() || after.cutscene.empty())
        return true;
    auto clock = [](float hours)
    {
        const int minutes = static_cast<int>(std::lround(hours * 60.0f));
        char text[16];
        std::snprintf(text, sizeof(text), "%02d:%02d", minutes / 60 % 24, minutes % 60);
        return std::string(text);
    };
    const bool moved = after.clock != before.clock;
    std::printf("cutscene:    %s night and day over %ld frames: clock %s -> %s%s, Sun intensity %.3f -> %.3f\n",
                before.cutscene.c_str(), frames, clock(before.clock).c_str(), clock(after.clock).c_str(),
                moved ? "" : " (STOPPED)", before.sun, after.sun);
    return moved;
}

void reportPlayFrames(const SessionRun& run);
bool finishSession(ZendelHost::Host& host, ZendelGame::ginGameInterface& game, const Options& options, SessionRun& run,
                   size_t loopDeviceEvents, bool ownFolder, const std::filesystem::path& saves);

bool playSession(ZendelHost::Host& host, ZendelGame::ginGameInterface& game, ZendelHost::Module& module,
                 const Options& options, size_t loopDeviceEvents, ZendelRun::Milestones& milestones)
{
    std::error_code error;
    std::filesystem::path saves = options.saves;
    const bool ownFolder = saves.empty();
    if (ownFolder)
    {
        char pattern[] = "/tmp/zendel-run-saves-XXXXXX";
        const char* made = mkdtemp(pattern);
        saves = made ? made : "";
    }
    else
        std::filesystem::create_directories(saves, error);
    host.worlds().setGame(&game);
    host.worlds().setInstanceTables([&module] { return module.createWorldTable(); },
                                    [&module](void* table) { module.destroyWorldTable(table); });
    host.worlds().setLevelFolder(options.data + "/levels");
    // As an engine building every actor from its definition: the game
    // state's controllers exist in the session's worlds too.
    host.worlds().setComponentsOnDemand(true);
    host.saves().setFolder(saves.string());
    const Zendel::zdiUserId user = host.platform().getCurrentUser();

    SessionRun run{
        host, game, &options.input, options.frames, {}, 0, false, {}, {}, {}, {}, 0, {}, {}, {}, &milestones, 0, {},
        {},   {}};
    bool failed = false;
    const long newGameStart = run.frames;
    bool started = false;
    if (options.input.stepCount() != 0 && !options.direct)
    {
        // The input script plays the way into the game as a player does:
        // through the menus to a new game in the level, each screen on the
        // way shown as the host draws it. The clock runs: the menus open and
        // close by their animations.
        std::printf("menus:       the input script starts the game from frame %ld\n", run.firstInputFrame + run.frames);
        ScreenWatch screens;
        screens.every = true;
        // A level takes its time to stream in, as on an engine's disc: the
        // loading screen shows its picture and hints meanwhile.
        host.worlds().setStreamingFrames(kMenuStreamingFrames);
        Options quiet = options;
        quiet.gui = false;
        quiet.guiSvg.clear();
        constexpr long kMenuFrameLimit = 1800;
        for (long i = 0; i < kMenuFrameLimit && !started; ++i)
        {
            run.step(kFrameSeconds);
            screens.look(host, run.firstInputFrame + run.frames - 1, quiet);
            ZendelHost::World* active = host.worlds().find(host.worlds().getActiveWorld());
            started = game.isGameSessionActive() && active && options.level == active->getName() &&
                      host.async().queuedCount() == 0;
        }
        host.worlds().setStreamingFrames(0);
        screens.flush();
        if (!started)
            std::printf("menus:       no game in %s was started through the menus in %ld frames\n",
                        options.level.c_str(), kMenuFrameLimit);
        else
            std::printf("menus:       %d screens on the way, play from frame %ld\n", screens.screens,
                        run.firstInputFrame + run.frames);
    }
    else
    {
        game.beginGameSession();
        game.loadLevel(options.level.c_str());
        started = run.loadUntil([&] { return game.isGameSessionActive() && host.worlds().getActiveWorld() != 0; });
    }
    const long newGameFrames = run.frames - newGameStart;
    ZendelHost::World* world = host.worlds().find(host.worlds().getActiveWorld());
    if (!started || !world)
    {
        std::printf("session:     new game in %s did not start (%s)\n", options.level.c_str(),
                    host.worlds().lastError().c_str());
        failed = true;
    }
    else
    {
        const std::vector<SessionRun::Member> party = run.party();
        std::string names;
        for (const SessionRun::Member& member : party)
            names += " " + member.name;
        std::printf("session:     new game in %s: %s in %ld frames, party of %zu:%s\n", world->getName(),
                    options.input.stepCount() != 0 && !options.direct ? "started through the menus" : "level loaded",
                    newGameFrames, party.size(), names.c_str());
        for (const SessionRun::Member& member : party)
        {
            if (member.hasState)
                std::printf("  party:     %s life %.2f/%.2f level %d xp %.0f skill points %d\n", member.name.c_str(),
                            member.life, member.lifeMax, member.level, member.experience, member.skillPoints);
            else
            {
                std::printf("  party:     %s has no character state\n", member.name.c_str());
                failed = true;
            }
        }
        const std::string music = host.sound().currentMusic();
        std::printf("  music:     %s\n", music.empty() ? "silence" : music.c_str());
        // The level's script, as the level manager holds it.
        ZendelGame::gcoManager* levels = nullptr;
        game.getManagerByName(&levels, "ScriptLevelManager");
        const ZendelGame::pscLevel* script =
            levels ? static_cast<ZendelGame::pscLevelManager*>(levels)->getScript() : nullptr;
        std::printf("  script:    %s%s\n", script ? script->getClassName() : "none",
                    script && static_cast<ZendelGame::pscLevelManager*>(levels)->isScriptActive() ? ", active" : "");
        // The skill asked for: its states followed over the play frames from
        // the frame play launches it (the controller names it as its current
        // skill) until the controller is idle again.
        ZendelGame::gcoGameObject* skills = nullptr;
        SkillWatch skillWatch(options.skill);
        if (!options.skill.empty() && !party.empty())
        {
            skills = run.component(party.front().actor, "PlaySkillController");
            if (!skills)
            {
                std::printf("skill:       %s has no skill controller\n", party.front().name.c_str());
                failed = true;
            }
        }
        // The host's view: the game camera writes its position, look-at
        // point and field of view to it, and the host takes them each frame.
        ZendelHost::EngineObject& view = host.scene().createObject(*world, "HostView");
        host.setActiveCamera(view.getId());
        host.parameters().setFloat(view.getId(), "VIEW\\FOV", kViewFov);
        host.cameraRecord().clear();
        const std::string inputTarget = run.giveInputToCameraTarget();
        std::printf("  input to:  %s\n",
                    inputTarget.empty() ? "nobody (no party member is followed)" : inputTarget.c_str());
        ZendelRun::CampWatch camp(host, game);
        camp.start();
        ZendelRun::ScreenMoments moments(host, game);
        moments.start(inputTarget);
        const long playStart = run.firstInputFrame + run.frames;
        const Zendel::zdiHandle worldHandle = world->getHandle();
        const DayWatch dayBefore = watchDay(host, game, *world);
        run.startMeasuring();
        for (long i = 0; i < options.playFrames; ++i)
        {
            run.step(kFrameSeconds);
            host.recordCamera(run.frames);
            camp.observe(i + 1);
            moments.observe(i + 1);
            if (skills &&
                skillWatch.observe(run.textOf(skills, "SKILL\\Skill"), run.enumName(skills, "SKILL\\State"), i + 1))
                skillWatch.setEnd(run.enumName(skills, "SKILL\\LastClearReason"));
        }
        run.stopMeasuring();
        // The player's milestones end with the play frames: what the runner
        // does itself from here is not play.
        run.milestones = nullptr;
        milestones.report();
        if (!milestones.check())
            failed = true;
        if (run.reloadFailures != 0)
            failed = true;
        // The input script may have left the level for a loaded one, or the
        // game for good: the day is read where the game now plays, if it does.
        ZendelHost::World* playing = host.worlds().find(host.worlds().getActiveWorld());
        const DayWatch dayAfter = game.isGameSessionActive() && playing ? watchDay(host, game, *playing) : DayWatch();
        if (host.worlds().find(worldHandle) == nullptr)
            world = nullptr;
        reportPlayFrames(run);
        moments.report(playStart - 1);
        reportInGameScreens(host);
        if (skills && skillWatch.launched())
            std::printf("skill:       %s launches %s:%s, %s\n", party.front().name.c_str(), options.skill.c_str(),
                        skillWatch.trace().c_str(),
                        skillWatch.end().empty() ? "still running" : ("ended as " + skillWatch.end()).c_str());
        else if (skills)
        {
            std::printf("skill:       %s never launched %s\n", party.front().name.c_str(), options.skill.c_str());
            failed = true;
        }
        reportCameraPath(host.cameraRecord().frames());
        reportHeroPath(run.heroPath, run.heroAnimations);
        camp.report();
        reportHeroBones(run.heroBones);
        const std::string carriedBefore = run.carried();
        std::printf("items:       %s\n", carriedBefore.c_str());
        if (run.menuFailures != 0)
        {
            std::printf("  menu:      %d debug-menu steps of the input script FAILED\n", run.menuFailures);
            failed = true;
        }

        if (!game.isGameSessionActive())
        {
            std::printf("session:     the input script ended the game; the runner's own save, load and cutscenes "
                        "are left out\n");
            if (!reportDay(dayBefore, dayAfter, options.playFrames))
                failed = true;
            run.loadUntil([] { return true; });
            return finishSession(host, game, options, run, loopDeviceEvents, ownFolder, saves) || failed;
        }
        // Save, load that save, save again: the two saves hold the same game.
        // The runner's save is a new one, in the slot the host's storage log
        // gives (slot 0 unless the input script saved before; an autosave the
        // game made after the level's load is another slot).
        const size_t writesBefore = host.saves().history().size();
        game.requestSave();
        const bool saved = run.loadUntil([&] { return host.saves().history().size() > writesBefore; });
        const int32_t slot = saved ? host.saves().history().back().slot : 0;
        const std::vector<uint8_t> first = host.saves().slotBytes(user, slot);
        const Zendel::zdiHandle before = host.worlds().getActiveWorld();
        game.loadSaveSlot(static_cast<uint32_t>(slot));
        const long loadStart = run.frames;
        const bool loaded = run.loadUntil(
            [&] { return host.worlds().getActiveWorld() != 0 && host.worlds().getActiveWorld() != before; });
        const long loadFrames = run.frames - loadStart;
        host.saves().setSlotBytes(user, slot, {});
        game.requestSave();
        const bool savedAgain = run.loadUntil([&] { return host.saves().hasSlot(user, slot); });
        const std::vector<uint8_t> second = host.saves().slotBytes(user, slot);
        ZendelHost::World* after = host.worlds().find(host.worlds().getActiveWorld());
        std::printf("saves:       saved %zu bytes, loaded in %ld frames into %s, saved again: %s\n", first.size(),
                    loadFrames, after ? after->getName() : "no level",
                    !(saved && loaded && savedAgain) ? "FAILED"
                    : first == second                ? "identical"
                                                     : "DIFFERENT");
        if (!(saved && loaded && savedAgain) || first != second)
            failed = true;
        if (saved && savedAgain && first != second)
            reportSaveDifferences(first, second);
        // The loaded game carries what the saved one did: the hero wears the
        // same items and the party holds the same lines, gold included.
        const std::string carriedAfter = run.carried();
        std::printf("  loaded:    %s: %s\n", carriedAfter.c_str(),
                    carriedAfter == carriedBefore ? "as saved" : "NOT AS SAVED");
        if (carriedAfter != carriedBefore)
            failed = true;
        if (after && !playLevelCutscene(host, game, run, *after))
            failed = true;
        if (after && !playMusicCutscene(host, game, run, *after))
            failed = true;
        if (after && !playMarchCutscene(host, game, run, *after))
            failed = true;
        if (!reportDay(dayBefore, dayAfter, options.playFrames))
            failed = true;
    }
    game.endGameSession();
    run.loadUntil([] { return true; });
    return finishSession(host, game, options, run, loopDeviceEvents, ownFolder, saves) || failed;
}

// The session's closing lines, and the host's worlds and saves let go.
bool finishSession(ZendelHost::Host& host, ZendelGame::ginGameInterface& game, const Options& options, SessionRun& run,
                   size_t loopDeviceEvents, bool ownFolder, const std::filesystem::path& saves)
{
    std::error_code error;
    std::printf("session:     %ld frames in all, session %s\n", run.frames,
                game.isGameSessionActive() ? "still active" : "ended");
    if (options.input.stepCount() != 0)
        std::printf("input:       script of %zu steps to frame %lld: %zu device events in the frame loop, %zu in the "
                    "session\n",
                    options.input.stepCount(), static_cast<long long>(options.input.lastFrame()), loopDeviceEvents,
                    host.devices().postedEvents().size() - loopDeviceEvents);
    host.worlds().destroyAll();
    host.worlds().setGame(nullptr);
    host.worlds().setComponentsOnDemand(false);
    if (ownFolder && !saves.empty())
        std::filesystem::remove_all(saves, error);
    return false;
}

// The most frequent sources of a tally, most first.
void reportSources(const std::map<std::string, uint64_t>& tally, size_t shown)
{
    std::vector<std::pair<uint64_t, std::string>> sources;
    for (const auto& [where, count] : tally)
        sources.push_back({count, where});
    std::sort(sources.begin(), sources.end(),
              [](const auto& a, const auto& b)
              { return a.first != b.first ? a.first > b.first : a.second < b.second; });
    for (size_t i = 0; i < sources.size() && i < shown; ++i)
        std::printf("  from:      %s, %llu blocks\n", sources[i].second.c_str(),
                    static_cast<unsigned long long>(sources[i].first));
}

// The play frames' cost: the module's time per frame (its calls less the
// time the host counted inside its services) beside the host's (that count,
// its animations, background work and queries), as median, 99th percentile
// and worst, over every frame; the host blocks allocated per play frame and
// the sources of most of them, then those of the load frames apart.
void reportPlayFrames(const SessionRun& run)
{
    if (run.moduleMs.empty())
        return;
    std::printf("play time:   %zu frames, module %.3f ms median, %.3f ms p99, %.3f ms worst; host %.3f ms median, "
                "%.3f ms p99, %.3f ms worst\n",
                run.moduleMs.size(), percentileOf(run.moduleMs, 0.5), percentileOf(run.moduleMs, 0.99),
                percentileOf(run.moduleMs, 1.0), percentileOf(run.hostFrameMs, 0.5),
                percentileOf(run.hostFrameMs, 0.99), percentileOf(run.hostFrameMs, 1.0));
    auto sum = [](const std::vector<uint64_t>& counts)
    {
        uint64_t total = 0;
        for (uint64_t count : counts)
            total += count;
        return total;
    };
    const auto allocating = [](const std::vector<uint64_t>& counts)
    { return static_cast<size_t>(std::count_if(counts.begin(), counts.end(), [](uint64_t n) { return n != 0; })); };
    const size_t playFrames = std::max<size_t>(run.playAllocations.size(), 1);
    std::printf("play allocs: %.2f per frame, at most %llu in one frame, %zu frames allocating\n",
                static_cast<double>(sum(run.playAllocations)) / static_cast<double>(playFrames),
                static_cast<unsigned long long>(percentileOf(run.playAllocations, 1.0)),
                allocating(run.playAllocations));
    constexpr size_t kSourcesShown = 5;
    reportSources(run.allocationSources, kSourcesShown);
    if (run.loadAllocations.empty())
        return;
    std::printf("load allocs: %zu load frames (a level or save loading, the session ending, no session), %llu "
                "blocks, at most %llu in one frame\n",
                run.loadAllocations.size(), static_cast<unsigned long long>(sum(run.loadAllocations)),
                static_cast<unsigned long long>(percentileOf(run.loadAllocations, 1.0)));
    constexpr size_t kLoadSourcesShown = 3;
    reportSources(run.loadSources, kLoadSourcesShown);
}

// The start-up stage reached, the first screen and how the start screen went
// on (what the host saw of it), and the scene files the host refused.
void reportInterface(ZendelHost::Host& host, const ScreenWatch& screens, int requiredNotLoaded, const Options& options,
                     bool& failed)
{
    constexpr const char* kStartScreen = "gui_outgame_start.gui";
    for (const std::string& refusal : host.gui().refusals())
        std::printf("interface:   scene refused: %s\n", refusal.c_str());
    if (screens.first.empty())
        std::printf("interface:   no screen shown in %ld frames\n", options.frames);
    else
        std::printf("interface:   first screen %s at frame %ld, %d screens in all\n", screens.first.c_str(),
                    screens.firstFrame, screens.screens);
    // Where the interface went from the first screen (the main menu once the
    // start screen has led on), with what it shows.
    if (!screens.last.empty() && screens.last != screens.first)
    {
        std::printf("interface:   last screen %s at frame %ld\n", screens.last.c_str(), screens.lastFrame);
        if (!options.gui)
        {
            std::istringstream lines(host.gui().dump());
            for (std::string line; std::getline(lines, line);)
                std::printf("  %s\n", line.c_str());
        }
    }
    const auto& users = host.platform().userSelections();
    const auto& checks = host.saves().storageChecks();
    const std::string presence = host.platform().presence(host.platform().getCurrentUser());
    std::printf(
        "  start:     %s, %s, presence %s\n",
        users.empty() ? "no user chosen" : ("user chosen with controller " + std::to_string(users.front())).c_str(),
        checks.empty() ? "storage not checked" : ("storage checked for user " + std::to_string(checks.front())).c_str(),
        presence.empty() ? "not set" : presence.c_str());
    const int reached = requiredNotLoaded ? -1 : screens.first == kStartScreen ? 1 : 0;
    if (reached < 0)
        std::printf("start-up:    stopped before '%s' (%d required libraries not loaded)", kStages[0],
                    requiredNotLoaded);
    else
        std::printf("start-up:    reached '%s'", kStages[reached]);
    std::printf(", expected at least '%s'\n", options.stage.c_str());
    if (reached < stageIndex(options.stage))
        failed = true;
}

void usage()
{
    std::fprintf(stderr,
                 "usage: zendel-run [--data FOLDER] [--frames N] [--module PATH] [--stage libraries|interface]\n"
                 "                  [--level LEVEL] [--saves FOLDER] [--seed N] [--play-frames N]\n"
                 "                  [--skill NAME] [--gui] [--gui-svg DIR] [--platform pc|ps3|x360] [--first-start]\n"
                 "                  [--direct] [--expect-milestones FILE]\n");
}

bool parse(int argc, char** argv, Options& options)
{
    for (int i = 1; i < argc; ++i)
    {
        std::string argument = argv[i];
        if (argument == "--help" || argument == "-h")
            return false;
        if (argument == "--gui")
        {
            options.gui = true;
            continue;
        }
        if (argument == "--direct")
        {
            options.direct = true;
            continue;
        }
        if (argument == "--first-start")
        {
            options.firstStart = true;
            continue;
        }
        if (i + 1 >= argc)
        {
            std::fprintf(stderr, "zendel-run: %s needs a value\n", argument.c_str());
            return false;
        }
        std::string value = argv[++i];
        if (argument == "--data")
            options.data = value;
        else if (argument == "--module")
            options.module = value;
        else if (argument == "--level")
            options.level = value;
        else if (argument == "--saves")
            options.saves = value;
        else if (argument == "--skill")
            options.skill = value;
        else if (argument == "--expect-milestones")
        {
            std::string why;
            if (!ZendelRun::Milestones::readExpected(value, options.milestones, why))
            {
                std::fprintf(stderr, "zendel-run: milestones %s: %s\n", value.c_str(), why.c_str());
                return false;
            }
        }
        else if (argument == "--gui-svg")
            options.guiSvg = value;
        else if (argument == "--platform")
        {
            const char* const names[] = {"pc", "ps3", "x360"};
            options.platform = -1;
            for (int32_t p = 0; p < 3; ++p)
                if (value == names[p])
                    options.platform = p;
            if (options.platform < 0)
            {
                std::fprintf(stderr, "zendel-run: --platform is pc, ps3 or x360, not '%s'\n", value.c_str());
                return false;
            }
        }
        else if (argument == "--stage")
        {
            if (stageIndex(value) < 0)
            {
                std::fprintf(stderr, "zendel-run: unknown stage '%s'\n", value.c_str());
                return false;
            }
            options.stage = value;
        }
        else if (argument == "--input")
        {
            std::string why;
            if (!options.input.load(value, why))
            {
                std::fprintf(stderr, "zendel-run: input script %s: %s\n", value.c_str(), why.c_str());
                return false;
            }
        }
        else if (argument == "--seed")
        {
            char* end = nullptr;
            errno = 0;
            const unsigned long long seed = std::strtoull(value.c_str(), &end, 10);
            if (value.empty() || value[0] == '-' || !end || *end || errno || seed > UINT32_MAX)
            {
                std::fprintf(stderr, "zendel-run: --seed needs a number from 0 to %u, not '%s'\n", UINT32_MAX,
                             value.c_str());
                return false;
            }
            options.seed = static_cast<uint32_t>(seed);
        }
        else if (argument == "--frames" || argument == "--play-frames")
        {
            char* end = nullptr;
            long& count = argument == "--frames" ? options.frames : options.playFrames;
            count = std::strtol(value.c_str(), &end, 10);
            if (value.empty() || !end || *end || count < 0 || count > 1000000)
            {
                std::fprintf(stderr, "zendel-run: %s needs a count up to 1000000, not '%s'\n", argument.c_str(),
                             value.c_str());
                return false;
            }
        }
        else
        {
            std::fprintf(stderr, "zendel-run: unknown option %s\n", argument.c_str());
            return false;
        }
    }
    return true;
}
} // namespace

int main(int argc, char** argv)
{
    Options options;
    if (!parse(argc, argv, options))
    {
        usage();
        std::fprintf(stderr, "                  [--input SCRIPT]   device events by frame (data/input)\n");
        return 2;
    }
    if (options.module.empty())
        options.module = ZendelHost::Module::besideProgram();

    ZendelHost::Module module;
    if (!module.load(options.module))
    {
        std::printf("module:      cannot load %s: %s\n", options.module.c_str(), module.error().c_str());
        return 1;
    }
    std::printf("module:      %s\n", options.module.c_str());

    bool failed = false;
    ZendelHost::Host host;
    ZendelHost::MemoryWindow& memory = host.memory();
    std::error_code error;
    const bool haveFolder = std::filesystem::is_directory(options.data, error);
    host.libraries().setFolder(haveFolder ? options.data : "");
    // The seed is read when the host is attached, so it is set before.
    host.setRandomSeed(options.seed);
    std::printf("seed:        %u\n", options.seed);
    // The animation catalogue, as an engine reads its animation files before
    // the game asks to play any; a data folder without one has none.
    const std::string animations = options.data + "/animations";
    if (std::filesystem::exists(animations, error))
    {
        if (!host.animation().catalogue().loadFolder(animations))
        {
            std::printf("animations:  cannot read the catalogue: %s\n", host.animation().catalogue().error().c_str());
            std::printf("result:      FAILED\n");
            return 1;
        }
        std::printf("animations:  %zu files loaded from %s\n", host.animation().catalogue().files().size(),
                    animations.c_str());
    }
    else
        std::printf("animations:  none (%s)\n", animations.c_str());

    // The interface's scenes and English texts, read by the host's GUI service.
    host.gui().setFolder(options.data + "/gui");
    host.gui().setPlatform(options.platform);
    host.gui().setInputDevice(options.platform == 0 ? 0 : 1); // consoles play with a pad
    if (!options.firstStart)
    {
        ZendelGame::pgmGameSettingsRecord profile;
        profile.firstStart = 0;
        const auto* bytes = reinterpret_cast<const uint8_t*>(&profile);
        host.platform().setStoredSettings(host.platform().getCurrentUser(),
                                          std::vector<uint8_t>(bytes, bytes + sizeof(profile)));
    }
    {
        std::string why;
        const std::string texts = options.data + "/texts/english.json";
        if (host.localization().loadFile(texts, why))
            std::printf("texts:       %zu loaded from %s\n", host.localization().size(), texts.c_str());
        else
            std::printf("texts:       none (%s)\n", why.c_str());
    }
    // The loading screen's pictures: the sample level's and the default one
    // (the stand-in host draws no picture; it knows the files by name).
    for (const char* picture : {"img_load_sample.pgz", "img_load_screen_default.pgz"})
        host.resources().addFile(picture);
    {
        // The online boards the leaderboards menu reads, and their players.
        std::string why;
        const std::string boards = options.data + "/leaderboards/leaderboards.json";
        if (host.leaderboards().loadFile(boards, why))
            std::printf("boards:      %zu leaderboards loaded from %s\n", host.leaderboards().boardCount(),
                        boards.c_str());
        else
            std::printf("boards:      none (%s)\n", why.c_str());
    }

    ZendelGame::pmaGameDataDLL* data = nullptr;
    ZendelGame::ginGameInterface* game = module.ginInit(&host, &data);
    std::optional<ZendelRun::Milestones> milestoneLog;
    if (!game || !data)
    {
        std::printf("start-up:    ginInit answered %s, data object %s\n", game ? "a game interface" : "null",
                    data ? "made" : "missing");
        failed = true;
    }

    if (game)
    {
        ZendelRun::Milestones& milestones = milestoneLog.emplace(host, *game);
        milestones.setExpected(options.milestones);
        milestones.setScript(&options.input);
        // The host's animation starts and ends go to the actor bound to the
        // engine object, as an engine hands them to its game objects: the
        // action blender learns from them when an animation may give way.
        host.animation().setEventSink(
            [&host, game](Zendel::zdiEngineId id, const ZendelGame::gcoGameEvent& event)
            {
                ZendelHost::EngineObject* object = host.scene().object(id);
                ZendelGame::gcoGameObject* bound = object ? object->getGameObject() : nullptr;
                if (bound && game->isGameActor(bound))
                    static_cast<ZendelGame::gcoGameActor*>(bound)->onGameEvent(&event);
            });
        // Every event the game posts comes back to its managers, as an engine
        // broadcasts them: the session's start and stop (the level script runs
        // while a session does), the screens' navigation and the info messages
        // launched (which the tutorial waits for), and what the in-game screens
        // follow: the game type's changes (the cinematic screen), the
        // dialogue's sentences and answers (subtitles and answer lists), the
        // tactical pause, skills bound, loot received, fights and damage.
        host.setEventRelay(
            [game, &milestones](const ZendelGame::gcoGameEvent& event)
            {
                milestones.onEvent(event);
                game->sendManagerMessage(nullptr, &event);
            });

        int created = 0;
        std::string missingManagers;
        for (const char* name : ZendelHost::kListedManagerNames)
        {
            ZendelGame::gcoManager* manager = nullptr;
            game->getManagerByName(&manager, name);
            if (manager)
                ++created;
            else
                missingManagers += std::string(" ") + name;
        }
        const int expected = static_cast<int>(std::size(ZendelHost::kListedManagerNames));
        std::printf("managers:    %d of %d created%s%s\n", created, expected,
                    missingManagers.empty() ? "" : ", missing:", missingManagers.c_str());
        if (created != expected)
            failed = true;

        game->loadGameLibraries();
        // Every library the game asked for, in its order: loaded, missing (no
        // file), or refused (a file the loader did not install, with its
        // reason). The module reports nothing itself; the runner asks it.
        std::vector<std::string> asked;
        for (const std::string& request : host.libraries().readRequests())
        {
            std::string library = request.substr(0, request.size() - 4) + ".zli";
            if (std::find(asked.begin(), asked.end(), library) == asked.end())
                asked.push_back(library);
        }
        for (const char* name : ZendelHost::kGameLibraryNames)
        {
            if (std::find(asked.begin(), asked.end(), name) == asked.end())
                asked.push_back(name); // never asked for: reported as missing
        }
        std::vector<std::string> loaded, missing, refused;
        int requiredNotLoaded = 0;
        for (const std::string& library : asked)
        {
            uint32_t offset = 0;
            int32_t outcome = module.libraryOutcome(library.c_str(), &offset);
            bool present = host.libraries().libraryFileExists(compiledName(library).c_str());
            bool required = false;
            for (int i = ZendelHost::kFirstRequiredLibrary; i < int(std::size(ZendelHost::kGameLibraryNames)); ++i)
                required = required || library == ZendelHost::kGameLibraryNames[i];
            if (outcome == 0)
            {
                loaded.push_back(library);
                continue;
            }
            if (required)
                ++requiredNotLoaded;
            if (!present)
            {
                missing.push_back(library);
                continue;
            }
            std::string reason = outcome < 0
                                     ? std::string("not loaded by the game")
                                     : CommonCore::zdLibRefusalText(static_cast<CommonCore::zdLibERefusal>(outcome));
            if (outcome > 0 && offset != CommonCore::zdLibRefusal::kNoOffset)
                reason += " (file offset " + std::to_string(offset) + ")";
            refused.push_back(library + ": " + reason);
        }
        std::printf("libraries:   %zu loaded, %zu refused, %zu missing of %zu asked for, from %s%s\n", loaded.size(),
                    refused.size(), missing.size(), asked.size(), options.data.c_str(),
                    haveFolder ? "" : " (no such folder)");
        printNames("loaded", loaded);
        for (const std::string& line : refused)
            std::printf("  %-10s %s\n", "refused", line.c_str());
        printNames("missing", missing);
        if (!refused.empty())
            failed = true;

        // The game goes on past its libraries only when every required one
        // loaded; it reaches its interface when the start screen is the first
        // screen shown (decided after the frame loop).
        ScreenWatch screens;

        // --- level: the sample level (levels/sample.json of the data folder)
        // loaded into a world, and the actors the game made for its objects.
        ZendelHost::World& levelWorld = host.scene().createWorld("level");
        host.scene().setCurrentWorld(&levelWorld);
        const std::string levelPath = options.data + "/levels/sample.json";
        if (std::filesystem::exists(levelPath, error))
        {
            ZendelHost::LevelLoader level;
            if (level.loadFile(host, *game, levelWorld, levelPath))
            {
                std::printf("level:       %s: %zu actors created\n", levelWorld.getFileName(), level.actors().size());
                for (const ZendelHost::LevelLoader::Actor& actor : level.actors())
                {
                    std::string components;
                    for (const std::string& component : actor.components)
                        components += (components.empty() ? " " : ", ") + component;
                    std::printf("  %-12s %s%s%s\n", actor.name.c_str(), actor.className.c_str(),
                                components.empty() ? "" : ":", components.c_str());
                }
                for (const std::string& cutscene : level.cutscenes())
                    std::printf("  %-12s cutscene\n", cutscene.c_str());
            }
            else
            {
                std::printf("level:       refused: %s\n", level.error().c_str());
                failed = true;
            }
        }
        else
            std::printf("level:       none (%s)\n", levelPath.c_str());
        // --- end of level

        ZendelGame::gcoFrameData frame;
        double moduleSeconds = 0.0;
        double loopSeconds = 0.0;
        // Host blocks allocated in each frame (the module's update, its
        // session requests and its background work).
        uint64_t frameAllocations = 0;
        uint64_t mostAllocations = 0;
        long framesAllocating = 0;
        for (long i = 0; i < options.frames; ++i)
        {
            auto loopStart = std::chrono::steady_clock::now();
            const uint64_t allocationsBefore = memory.allocationCount();
            host.advanceTime(kFrameSeconds);
            host.beginInputFrame(&options.input, i);
            frame.time = *host.getTime();
            frame.durations[0] = static_cast<float>(kFrameSeconds);
            frame.durations[1] = static_cast<float>(kFrameSeconds);
            ZendelHost::Host::FrameTimes times;
            host.playGameFrame(*game, frame, &times);
            moduleSeconds += times.moduleMs / 1e3;
            // The screen and the milestones as the frame left them, as the
            // play session observes its frames.
            screens.look(host, i, options);
            milestones.observe(i, nullptr);
            const uint64_t allocations = memory.allocationCount() - allocationsBefore;
            frameAllocations += allocations;
            mostAllocations = std::max(mostAllocations, allocations);
            framesAllocating += allocations ? 1 : 0;
            loopSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - loopStart).count();
        }
        const double frames = options.frames ? static_cast<double>(options.frames) : 1.0;
        std::printf("frames:      %ld run, %.2f us per frame in all, module time %.2f us per frame (%.0f%%)\n",
                    options.frames, loopSeconds * 1e6 / frames, moduleSeconds * 1e6 / frames,
                    loopSeconds > 0.0 ? 100.0 * moduleSeconds / loopSeconds : 0.0);
        std::printf("allocations: %.2f per frame, at most %llu in one frame, %ld frames allocating\n",
                    static_cast<double>(frameAllocations) / frames, static_cast<unsigned long long>(mostAllocations),
                    framesAllocating);

        reportInterface(host, screens, requiredNotLoaded, options, failed);

        ZendelHost::LevelLoader::unload(host, *game, levelWorld); // level
        if (playSession(host, *game, module, options, host.devices().postedEvents().size(), milestones))
            failed = true;
        host.setEventRelay(nullptr);
        module.ginDestroy();
        module.ginClose();
    }

    // No error report is expected from a run: each one fails it.
    if (!host.errors().empty())
    {
        failed = true;
        std::printf("host errors: %zu reported\n", host.errors().size());
        for (const ZendelHost::ErrorReport& report : host.errors())
            std::printf("  %s:%u %s %s\n", report.sourcePath.c_str(), report.line, report.function.c_str(),
                        report.message.c_str());
    }

    const std::vector<ZendelHost::BlockInfo> leaks = memory.liveSince(0);
    const size_t outstanding = leaks.size();
    std::printf("host memory: %zu blocks outstanding, %zu allocator faults\n", outstanding, memory.faults().size());
    // The first few leaks say where to look; the rest are counted.
    constexpr size_t kLeaksShown = 10;
    for (size_t i = 0; i < leaks.size() && i < kLeaksShown; ++i)
        std::printf("  leaked     %zu bytes from %s:%u\n", leaks[i].size, leaks[i].sourcePath.c_str(), leaks[i].line);
    if (leaks.size() > kLeaksShown)
        std::printf("  leaked     ... and %zu more\n", leaks.size() - kLeaksShown);
    for (const std::string& fault : memory.faults())
        std::printf("  fault      %s\n", fault.c_str());
    if (outstanding != 0 || !memory.faults().empty())
        failed = true;

    std::printf("result:      %s\n", failed ? "FAILED" : "ok");
    return failed ? 1 : 0;
}
