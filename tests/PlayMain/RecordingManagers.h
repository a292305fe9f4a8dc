#pragma once
// Recording stand-ins for the managers the game manager reaches: each derives
// from the game's class, notes the name of every step it is asked to run and
// then runs the game's own step. install() lists their class records at the
// head of the class registry under the game's registered names, so that a data
// object created afterwards is made of them (the data object creates its
// objects by registered name, and a lookup takes the first record from the
// head); the game manager itself is then a recording one too, for start-up,
// shutdown and the created hook. uninstall() takes them out of the registry
// again.

#include <functional>
#include <string>
#include <vector>

namespace ZendelTest
{
class RecordingManagers
{
public:
    static void install();
    static void uninstall();

    // The steps recorded since the last clear, as "Manager.step".
    static std::vector<std::string>& steps();
    // Runs right after each step is recorded, inside the step (null: nothing).
    static std::function<void(const std::string&)>& onStep();
    static void record(const char* step);
};
} // namespace ZendelTest
