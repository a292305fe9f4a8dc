// The module's movement work per frame for 32 and 128 characters walking in
// a level: each character's sliced update with its displacement order (the
// basic controller over a straight route, the displacement action and its
// scripted approach), its per-frame action update, and the movement
// manager's three passes (pipeline, the moves of the bodies through the
// stand-in host's physics, the looks). One iteration is one frame; every
// character gets the heavy form each frame (the worst case of the slicing).
//
// Each frame is split into the module's time (less what the stand-in host
// counted inside its services, ZendelHost::HostTiming) and the host's (that
// and the frame's end, where it answers the queued rays), with the host
// allocations per frame. BM_growth runs both sizes by turns and prints the
// module's median time per frame of each and the growth from 32 to 128
// characters (4.0 is linear).

#include "hostTiming.h"
#include "hostZendel.h"

#include "Game/GameCore/gcoFrameData.h"
#include "Game/GameCore/gcoGameObjectDefinition.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/Actions/pgmGCoCharacterActionController.h"
#include "Play/PlayGame/Movement/pgmGCoMovementController.h"
#include "Play/PlayGame/Movement/pgmMakeDisplacementOrder.h"
#include "Play/PlayGame/Movement/pgmMovementManager.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace
{
using namespace ZendelGame;
using CommonCore::zdVec3;

constexpr float kDt = 1.0f / 30.0f;

// A level with a floor and its characters, each walking between two places.
class MovementScene
{
public:
    explicit MovementScene(int count)
    {
        Zendel::zdiSetZendelInterface(&host);
        gcoGameObjectDefinition::assignKindKeys();
        gcoGameObjectDefinition::buildLevelObjectClassTable();
        table = gcoGameObjectDefinition::createInstanceListTable();
        world = &host.scene().createWorld("Level");
        world->setInstanceListTable(table);
        host.scene().setCurrentWorld(world);
        host.scene().setComponentsOnDemand(true);
        host.physics().addBox({world, {-20000, -20000, -100}, {20000, 20000, 0}, 1, 0});
        for (int i = 0; i < count; ++i)
        {
            ZendelHost::EngineObject& object = host.scene().createObject(*world, "Walker" + std::to_string(i));
            auto* character = pgmGAcCharacter::fromActor(
                gcoGameObjectDefinition::createByNameWithArg("PlayCharacter", object.getHandle()));
            // A grid 200 apart, so that no two capsules meet.
            character->setPosition({float(i % 16) * 200.0f, float(i / 16) * 200.0f, 0.0f});
            character->initComponents();
            character->setEnabled(true);
            if (pgmCharacterState* state = character->getCharacterState())
                state->setAttributeBase(pliLibECharacterAttribute_ROTATION_SPEED, 1.0f);
            characters.push_back(character);
        }
        frame.durations[0] = frame.durations[1] = kDt;
    }
    ~MovementScene()
    {
        for (pgmGAcCharacter* character : characters)
        {
            gcoGameComponent* components[] = {character->getMovementController(), character->getCharacterState(),
                                              character->getActionController()};
            character->release(true);
            character->destroy(gcoGameObject::kDestroyFree);
            for (gcoGameComponent* component : components)
                if (component)
                {
                    component->release(true);
                    component->destroy(gcoGameObject::kDestroyFree);
                }
        }
        gcoGameObjectDefinition::destroyInstanceListTable(table);
        gcoGameObjectDefinition::freeLevelObjectClassTable();
        Zendel::zdiSetZendelInterface(nullptr);
    }

    // Orders given anew every two seconds, to and fro along x.
    void giveOrders()
    {
        for (size_t i = 0; i < characters.size(); ++i)
        {
            pgmGAcCharacter* character = characters[i];
            const zdVec3 home{float(i % 16) * 200.0f, float(i / 16) * 200.0f, 0.0f};
            const zdVec3 goal = (frameCount / 60) % 2 ? home : home + zdVec3(150.0f, 0.0f, 0.0f);
            // A tolerance wider than the walk: the approach is stepped by
            // script, so no animation data is needed.
            pgmDisplacementOrder order =
                pgmMakeDisplacementOrderToPositionFacing(goal, {0.0f, 1.0f, 0.0f}, 200.0f, 1000.0f, nullptr);
            order.request.pathMode = 0;
            character->getActionController()->startDisplacement(order);
        }
    }

    // One frame of the module's movement work.
    void run()
    {
        if (frameCount % 60 == 0)
            giveOrders();
        frame.time += kDt;
        for (pgmGAcCharacter* character : characters)
            character->getActionController()->updateSliced(&frame, true);
        for (pgmGAcCharacter* character : characters)
            character->getActionController()->update(&frame);
        movement.updateMovementControllers(&frame, world);
        movement.updateControllerPass(0.0f, world);
        movement.updatePreview(&frame, world);
        const auto hostStart = std::chrono::steady_clock::now();
        host.endFrame();
        hostSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - hostStart).count();
        ++frameCount;
    }

    // One frame split into the module's time (its calls less the time the
    // host counted inside them) and the host's (that count and the frame's
    // end, where the host answers the queued rays).
    void runMeasured(double& moduleMs, double& hostMs)
    {
        const uint64_t counted = ZendelHost::HostTiming::nanoseconds();
        const double hostBefore = hostSeconds;
        const auto start = std::chrono::steady_clock::now();
        run();
        const double total =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        const double inside = double(ZendelHost::HostTiming::nanoseconds() - counted) / 1e6;
        const double end = (hostSeconds - hostBefore) * 1e3;
        moduleMs = total - end - inside;
        hostMs = end + inside;
    }

    ZendelHost::Host host;
    gcoInstanceBucket* table = nullptr;
    ZendelHost::World* world = nullptr;
    std::vector<pgmGAcCharacter*> characters;
    pgmMovementManager movement;
    gcoFrameData frame;
    int frameCount = 0;
    double hostSeconds = 0.0;
};

double medianOf(std::vector<double> values)
{
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void BM_movementFrame(benchmark::State& state)
{
    MovementScene scene(int(state.range(0)));
    ZendelHost::HostTiming::setEnabled(true);
    std::vector<double> module, own;
    const uint64_t allocationsBefore = scene.host.memory().allocationCount();
    for (auto _ : state)
    {
        double moduleMs = 0.0, hostMs = 0.0;
        scene.runMeasured(moduleMs, hostMs);
        module.push_back(moduleMs);
        own.push_back(hostMs);
    }
    ZendelHost::HostTiming::setEnabled(false);
    state.counters["characters"] = double(state.range(0));
    state.counters["module_ms_median"] = medianOf(module);
    state.counters["host_ms_median"] = medianOf(own);
    state.counters["allocs_per_frame"] =
        module.empty() ? 0.0
                       : double(scene.host.memory().allocationCount() - allocationsBefore) / double(module.size());
}
BENCHMARK(BM_movementFrame)->Arg(32)->Arg(128)->Unit(benchmark::kMicrosecond);

// The module's median seconds per frame of a scene over the given number of
// frames (the host's share taken out).
double secondsPerFrame(MovementScene& scene, int frames)
{
    ZendelHost::HostTiming::setEnabled(true);
    std::vector<double> module;
    for (int i = 0; i < frames; ++i)
    {
        double moduleMs = 0.0, hostMs = 0.0;
        scene.runMeasured(moduleMs, hostMs);
        module.push_back(moduleMs);
    }
    ZendelHost::HostTiming::setEnabled(false);
    return medianOf(module) / 1e3;
}

void BM_growth(benchmark::State& state)
{
    double small = 0.0, large = 0.0;
    for (auto _ : state)
    {
        {
            MovementScene scene(32);
            secondsPerFrame(scene, 30); // warm up
            small = secondsPerFrame(scene, 300);
        }
        {
            MovementScene scene(128);
            secondsPerFrame(scene, 30);
            large = secondsPerFrame(scene, 300);
        }
    }
    state.counters["us_per_frame_32"] = small * 1e6;
    state.counters["us_per_frame_128"] = large * 1e6;
    state.counters["growth_32_to_128"] = small > 0.0 ? large / small : 0.0;
    std::printf("movement: module %.1f us per frame (median) for 32 characters, %.1f us for 128, growth %.2f (4.00 is "
                "linear)\n",
                small * 1e6, large * 1e6, small > 0.0 ? large / small : 0.0);
}
BENCHMARK(BM_growth)->Iterations(1)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
