// One fight in the sample level: a new game in sample.zle on the sample data,
// then N fighters of the sample orc definition on two sides (half offering
// the fight as allies, half as enemies) in two facing lines, each with its
// behaviours, skill launches, effects, targets and movement, in the fight
// manager's passes. One iteration is one frame played as the runner plays
// it (the game's update, the session requests, the host's animations, the
// moves, the preview pass, the background work, the queries). A fighter that
// dies is revived at once, so N holds.
//
// The fighters really fight: the host streams in each one's resources as it
// streams a level's actors (so it has its model, the animations that walk it
// and time its swings, and its body), and each is brought into the fight as
// a fight trigger brings its actor in; the lines stand 400 apart, so the
// melee skills walk their launchers to their targets' surrounding slots over
// the level's navigation mesh before they swing. The blows that landed (a
// fighter's life dropped since the last frame) are printed per frame, over
// the whole run and over its second half, which must land some.
//
// The module's time of a frame is the time of the calls into the game, and of
// the game's handling of the events the host's steps hand it, minus the time
// the stand-in host counted inside its own services during them
// (ZendelHost::HostTiming); the host's time is that count plus the rest of the
// host's own steps of the frame. Per fighter count: the module's median and 99th
// percentile, the host's median, the host allocations per frame, the blows
// per frame (all after a warm-up), and at the end the growth from 32 to 128 and from 128 to 512
// (4.0 is linear).
//
// The fighter counts run in order on one game: each adds fighters up to its
// count and plays a fixed number of frames, so a run plays the same fight
// every time.

#include "hostTiming.h"
#include "hostZendel.h"

#include "Game/GameCore/gcoFrameData.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Game/GameCore/gcoGameComponent.h"
#include "Game/GameCore/gcoGameObjectDefinition.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/Characters/pgmGAcMob.h"
#include "Play/PlayGame/Fights/pgmFightInstance.h"
#include "Play/PlayGame/Fights/pgmFightManager.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/Movement/pgmGCoMovementController.h"
#include "Play/PlayGame/World/pgmGCoInteractionController.h"
#include "Play/PlayGame/World/pgmInteraction.h"
#include "Play/PlayLibrary/World/pliLibEInteractionType.h"
#include "Play/PlayMain/pmaGameDataDLL.h"
#include "Play/PlayMain/pmaGameInterface.h"
#include "Play/PlayMain/pmaGameManager.h"
#include "Play/PlayMain/pmaSessionManager.h"
#include "Play/PlayMain/pmaWorldGameStateScope.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{
using namespace ZendelGame;
using CommonCore::zdVec3;
using ZendelHost::HostTiming;

constexpr float kDt = 1.0f / 30.0f;
constexpr int kWarmUpFrames = 60;
constexpr int kMeasuredFrames = 300;

class FightGameInterface : public pmaGameInterface
{
};

// The sample game with its fighters; made once for the process and kept to
// its end (a benchmark process ends with it).
class FightScene
{
public:
    bool start()
    {
        // The animation catalogue, read before the module starts as an
        // engine does: the fighters' walks and swings move them and time
        // their blows.
        if (!host.animation().catalogue().loadFolder(std::string(ZENDEL_DATA_DIR) + "/animations"))
            return false;
        // The host's animation starts and ends go to the actor bound to the
        // engine object, as an engine hands them to its game objects: without
        // them no action blender learns that a swing (or a death) has played
        // out, and every fighter soon waits on one for good.
        host.animation().setEventSink(
            [this](Zendel::zdiEngineId id, const gcoGameEvent& event)
            {
                ZendelHost::EngineObject* object = host.scene().object(id);
                gcoGameObject* bound = object ? object->getGameObject() : nullptr;
                if (bound && gameInterface.isGameActor(bound))
                    static_cast<gcoGameActor*>(bound)->onGameEvent(&event);
            });
        Zendel::zdiSetZendelInterface(&host);
        data = static_cast<pmaGameDataDLL*>(pmaGameDataDLL::create());
        if (!data)
            return false;
        gcoGameDataDLL::setInstance(data);
        data->bindSingletons();
        pmaGameManager* game = pmaGameManager::getInstance();
        if (!game)
            return false;
        game->startUp();
        host.worlds().setGame(&gameInterface);
        host.worlds().setComponentsOnDemand(true);
        host.worlds().setInstanceTables(
            []() -> void* { return gcoGameObjectDefinition::createInstanceListTable(); },
            [](void* table)
            { gcoGameObjectDefinition::destroyInstanceListTable(static_cast<gcoInstanceBucket*>(table)); });
        host.libraries().setFolder(ZENDEL_DATA_DIR);
        host.worlds().setLevelFolder(std::string(ZENDEL_DATA_DIR) + "/levels");
        gameInterface.loadGameLibraries();
        pmaSessionManager* sessions = pmaSessionManager::getInstance();
        bool done = false;
        if (!sessions || !sessions->requestNewGame("sample.zle", nullptr, &done))
            return false;
        for (int i = 0; i < 600 && !(done && host.worlds().getActiveWorld()); ++i)
            play();
        if (!done)
            return false;
        level = std::make_unique<pmaWorldGameStateScope>(host.worlds().getActiveWorld());
        pgmGAcGameState* gameState = level->getGameState();
        pgmGAcCharacter* hero = gameState ? gameState->getControlledCharacter() : nullptr;
        world = hero ? hero->getWorld() : nullptr;
        return world != nullptr;
    }

    // Adds fighters up to the count, by turns on each side: allies on a line
    // at y 3000, enemies facing them at y 3400, 150 apart, in rows of 64.
    bool growTo(size_t count)
    {
        while (fighters.size() < count)
        {
            const size_t index = fighters.size();
            const int32_t team = int32_t(index % 2);
            const size_t place = index / 2;
            const std::string name = "Fighter" + std::to_string(index);
            pgmGAcMob* mob = pgmGAcMob::createMob(world, name.c_str(), "Orc", nullptr);
            if (!mob)
                return false;
            const float x = -4800.0f + float(place % 64) * 150.0f;
            const float y = (team == 0 ? 3000.0f : 3400.0f) + (team == 0 ? -1.0f : 1.0f) * float(place / 64) * 150.0f;
            mob->setPosition({x, y, 0.0f});
            // Its resources stream in as the host streams a level's actors:
            // the model (and with it the animations that move it and time
            // its blows) and the physics body.
            gameInterface.registerActorStreamingResources(mob);
            ZendelGame::ginGameInterface::StreamingItemArray list, items;
            gameInterface.collectActorStreamingItems(mob, &list, &items);
            for (const ZendelGame::ginGameInterface::StreamingItemArray* array : {&items, &list})
                for (CommonCore::zdStreamingItem* item : *array)
                {
                    host.resources().loadItem(item, 0);
                    host.resources().finishItemLoad(item);
                }
            mob->setEnabled(true);
            if (pgmGCoMovementController* movement = mob->getMovementController())
                movement->teleportTo(mob->getPosition());
            if (!offerFight(mob, team))
                return false;
            fighters.push_back(mob);
        }
        // The fight manager looks for fights among the fighters, as it does
        // once a spawn has woken its characters.
        pgmFightManager* fights = pgmFightManager::getInstance();
        if (fights && fights->getFightState() == pgmFightManagerState_IDLE)
            fights->startDetecting();
        return true;
    }

    // A frame as the runner plays it; with times, the module's and the host's time of it.
    void play(ZendelHost::Host::FrameTimes* times = nullptr)
    {
        host.advanceTime(kDt);
        frame.time = *host.getTime();
        frame.durations[0] = frame.durations[1] = kDt;
        host.playGameFrame(gameInterface, frame, times);

        // A blow landed where a fighter's life dropped since the last frame.
        lifeSeen.resize(fighters.size(), -1.0f);
        for (size_t i = 0; i < fighters.size(); ++i)
            if (const pgmCharacterState* state = fighters[i]->getCharacterState())
            {
                if (lifeSeen[i] >= 0.0f && state->getLife() < lifeSeen[i])
                    ++blows;
                lifeSeen[i] = state->getLife();
            }
        // N holds: the dead get up again and rejoin the fight, as a fight
        // trigger brings its actor back in.
        pgmFightManager* fights = pgmFightManager::getInstance();
        for (pgmGAcCharacter* fighter : fighters)
            if (fighter->isDead())
            {
                fighter->revive(1.0f);
                if (fights)
                    fights->engageFighter(fighter);
                ++revivals;
            }
    }

    ZendelHost::Host host;
    FightGameInterface gameInterface;
    pmaGameDataDLL* data = nullptr;
    std::unique_ptr<pmaWorldGameStateScope> level;
    Zendel::zdiWorld* world = nullptr;
    gcoFrameData frame;
    std::vector<pgmGAcCharacter*> fighters;
    uint64_t revivals = 0;
    uint64_t blows = 0;
    std::vector<float> lifeSeen;

private:
    // The fighter offers the fight on the team's side, as a FIGHT interaction
    // of its definition does, and is engaged on that side.
    static bool offerFight(pgmGAcCharacter* character, int32_t team)
    {
        pgmGCoInteractionController* interactions = character->getInteractionController();
        if (!interactions)
        {
            interactions = gcoInstanceAs<pgmGCoInteractionController>(
                gcoGameObjectDefinition::createByNameWithArg("InteractionController", 0));
            if (!interactions)
                return false;
            interactions->setOwner(character);
            character->setInteractionController(interactions);
        }
        for (int32_t i = interactions->getInteractionCount() - 1; i >= 0; --i)
            if (interactions->getInteraction(i)->getInteractionType() == pliLibEInteractionType_FIGHT)
                interactions->removeInteraction(i);
        const int32_t index = interactions->addInteraction();
        if (index < 0)
            return false;
        pgmInteraction* fight = interactions->getInteraction(index);
        fight->applyPreset(pgmInteraction::PRESET_FIGHT);
        fight->setFightTeam(team);
        interactions->setFightOfferFlag(true);
        if (pgmFightManager* fights = pgmFightManager::getInstance())
            return fights->engageFighter(character);
        return true;
    }
};

FightScene* scene()
{
    static FightScene* made = []
    {
        auto* made = new FightScene;
        if (!made->start())
        {
            std::fprintf(stderr, "fight bench: the sample game did not start (data in %s)\n", ZENDEL_DATA_DIR);
            std::exit(1);
        }
        return made;
    }();
    return made;
}

double percentile(std::vector<double> values, double fraction)
{
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    const size_t index = std::min(values.size() - 1, size_t(fraction * double(values.size() - 1) + 0.5));
    return values[index];
}

std::map<int64_t, double> g_medians;

// Where the host blocks of the measured frames came from, most first.
void printSources(const std::map<std::string, uint64_t>& sources, double frames)
{
    std::vector<std::pair<uint64_t, std::string>> sorted;
    for (const auto& [where, count] : sources)
        sorted.push_back({count, where});
    std::sort(sorted.begin(), sorted.end(),
              [](const auto& a, const auto& b)
              { return a.first != b.first ? a.first > b.first : a.second < b.second; });
    constexpr size_t kSourcesShown = 8;
    for (size_t i = 0; i < sorted.size() && i < kSourcesShown; ++i)
        std::printf("  from: %s, %.2f per frame\n", sorted[i].second.c_str(), double(sorted[i].first) / frames);
}

void BM_fightFrame(benchmark::State& state)
{
    FightScene* fight = scene();
    const size_t count = size_t(state.range(0));
    if (!fight->growTo(count))
    {
        state.SkipWithError("fighters could not be made");
        return;
    }
    HostTiming::setEnabled(true);
    for (int i = 0; i < kWarmUpFrames; ++i)
        fight->play();
    std::vector<double> module, own;
    module.reserve(size_t(kMeasuredFrames));
    own.reserve(size_t(kMeasuredFrames));
    const uint64_t allocationsBefore = fight->host.memory().allocationCount();
    const uint64_t revivalsBefore = fight->revivals;
    const uint64_t blowsBefore = fight->blows;
    std::vector<uint64_t> blowsSoFar; // after each measured frame
    blowsSoFar.reserve(size_t(kMeasuredFrames));
    std::map<std::string, uint64_t> sources;
    fight->host.memory().setSourceTally(&sources);
    // An iteration is a fixed run of frames, not one as long as a clock
    // allows: the fight a count leaves behind is where the next count's
    // starts, so a run of frames set by time would hand each later count
    // another fight (other blows, other revivals) from one run to the next.
    // The counters are per frame.
    for (auto _ : state)
        for (int i = 0; i < kMeasuredFrames; ++i)
        {
            ZendelHost::Host::FrameTimes times;
            fight->play(&times);
            module.push_back(times.moduleMs);
            own.push_back(times.hostMs);
            blowsSoFar.push_back(fight->blows);
        }
    HostTiming::setEnabled(false);
    fight->host.memory().setSourceTally(nullptr);
    const double frames = double(module.size());
    const double allocations = double(fight->host.memory().allocationCount() - allocationsBefore) / frames;
    const double median = percentile(module, 0.5);
    g_medians[state.range(0)] = median;
    state.counters["fighters"] = double(count);
    state.counters["module_ms_median"] = median;
    state.counters["module_ms_p99"] = percentile(module, 0.99);
    state.counters["host_ms_median"] = percentile(own, 0.5);
    state.counters["allocs_per_frame"] = allocations;
    state.counters["blows_per_frame"] = double(fight->blows - blowsBefore) / frames;
    const pgmFightManager* fights = pgmFightManager::getInstance();
    std::printf("fight: %zu fighters, module %.3f ms per frame (median), %.3f ms (p99), host %.3f ms (median), "
                "%.1f host allocations per frame, fight state %d, %.2f blows per frame, %llu revived\n",
                count, median, percentile(module, 0.99), percentile(own, 0.5), allocations,
                fights ? fights->getFightState() : -1, double(fight->blows - blowsBefore) / frames,
                static_cast<unsigned long long>(fight->revivals - revivalsBefore));
    printSources(sources, frames);
    // The fight must go on over the whole run: a run whose second half
    // lands no blow measured fighters that stand still.
    const size_t half = blowsSoFar.size() / 2;
    const double lateBlows =
        half > 0 ? double(blowsSoFar.back() - blowsSoFar[half - 1]) / double(blowsSoFar.size() - half) : 0.0;
    state.counters["late_blows_per_frame"] = lateBlows;
    std::printf("fight: %.2f blows per frame over the second half of the run\n", lateBlows);
    if (lateBlows <= 0.0)
        state.SkipWithError("the fight died out: no blow landed in the second half of the run");
    const auto small = g_medians.find(32), middle = g_medians.find(128), large = g_medians.find(512);
    if (large != g_medians.end() && small != g_medians.end() && middle != g_medians.end() && small->second > 0.0 &&
        middle->second > 0.0)
        std::printf("fight: growth 32 to 128 %.2f, 128 to 512 %.2f (4.00 is linear)\n", middle->second / small->second,
                    large->second / middle->second);
}
BENCHMARK(BM_fightFrame)->Arg(32)->Arg(128)->Arg(512)->Unit(benchmark::kMillisecond);
} // namespace

// One iteration per fighter count unless the command line asks for a minimum
// time: the library's own minimum (0.5 s) would repeat the short counts as
// many times as the clock allows, and with them the fight each later count
// inherits. Setting the minimum on the benchmark itself (MinTime or
// Iterations) would add it to the benchmarks' names.
int main(int argc, char** argv)
{
    static char noMinimum[] = "--benchmark_min_time=0";
    std::vector<char*> arguments(argv, argv + argc);
    const bool given =
        std::any_of(arguments.begin() + 1, arguments.end(),
                    [](const char* argument) { return std::string(argument).rfind("--benchmark_min_time", 0) == 0; });
    if (!given)
        arguments.insert(arguments.begin() + 1, noMinimum);
    int count = int(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data()))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
