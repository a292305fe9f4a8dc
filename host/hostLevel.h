#pragma once
// Level files of the stand-in host: a readable JSON file listing the engine
// objects of a level, which the world service loads into a world the way the
// engine loads a ".zle" level, asking the game (through its game interface)
// for the game actors and components of the objects and then posting the
// world event the game expects:
//
//   {
//     "level": "sample.zle",                      the world's level file name
//     "objects": [
//       {
//         "name": "Barrel01",                     unique in the level
//         "class": "Prop",                        the engine class
//         "gameClass": "GameActorInstanciable",   optional: the actor's class
//         "position": [0, 0, 0],                  optional, as are
//         "rotation": [0, 0, 0],                  rotation (degrees) and
//         "scale": [1, 1, 1],                     scale
//         "parameters": {"GameActorDefinition": "Barrel", "Mass": 2.5},
//         "design": {"tag": "OrcChest"},         optional: design data
//         "components": ["Inventory"],            optional: component classes
//         "trigger": {"shape": "box", "min": [-50, -50, 0], "max": [50, 50, 200]}
//                                                 optional: the shape of the
//                                                 trigger volumes made below it
//       }
//     ],
//     "cutscenes": [                              optional: cutscene resources
//       {"name": "intro.pgz", "archive": [["CutsceneClassVersion", 6],
//                                         ["GlobalStartTime", 0.0], ...]}
//     ],
//     "sounds": [                                 optional: the sound events
//       {"bank": "bk_voices_mira_greeting.pgz",   the host's banks hold for the
//        "event": "MIRA_GREETING_1",              level, with their length in
//        "length": 1.5, "looping": false}         seconds (looping optional)
//     ],
//     "nightDayCutscenes": ["day_sun.pgz"],       optional: the cutscene files
//                                                 that light the level through
//                                                 its day (World::nightDayCutscenes)
//     "collision": [                              optional: static geometry
//       {"position": [0, 0, -1], "halfExtents": [50, 50, 1], "group": 1, "material": "grass"},
//       {"position": [10, 0, 0], "group": 1, "object": "Rock",
//        "vertices": [[0, 0, 0], [2, 0, 0], [0, 2, 1]], "triangles": [[0, 1, 2]]}
//     ]
//   }
//
// A collision entry is a box (half extents about its position) or a triangle
// mesh (vertices relative to its position), with its collision-group bits (a
// whole number, not 0), optionally the level object it belongs to (queries
// that ignore that object pass through it) and its physical material (a name
// of PhysicsService::kMaterialNames, "stone" when not given). It goes to the world's physics
// once the level has loaded; unloading the world removes it.
//
// A cutscene is the game's cutscene object ("Cutscene") reading its design
// data from the archive entries listed, in order: [key, value] with an
// integer (also for unsigned and bool fields), a float (written with a
// decimal point), a bool or a text (strings and enumeration names). The
// world keeps it under its name (Scene::addCutscene); unloading the world
// destroys it after the world's game objects.
//
// Parameters are texts, numbers (floats) or [x, y, z]. Design values (texts,
// numbers, flags) are the actor's design data, handed to the game's
// serializeObject as a flat archive before the actor makes its components;
// the archive is read by name, so the keys may come in any order (a list's
// elements are read in their order, one after the other). A listed component
// gets its engine object below the actor's ("<class>_(<actor label>)") and
// its game component; components the actor makes itself from a definition
// get their engine objects on demand while the level loads.
//
// A trigger shape is {"shape": "sphere", "radius": R}, {"shape": "cylinder"
// or "capsule", "radius": R, "lowest": Z0, "highest": Z1} or {"shape":
// "box", "min": [x, y, z], "max": [x, y, z]}, in the object's space.
//
// Loading: every engine object first (so that names resolve), then the game
// actors in file order, their listed components, their own components; then
// every actor registers its streaming resources (a spawn point makes its
// actor) and what each hands out is loaded; and finally the world event
// {2, 2, world} sent to the game's managers. Any
// fault of the file is an error naming the file and the object; nothing is
// left in the world then.

#include "hostScene.h"

#include <string>
#include <vector>

namespace ZendelGame
{
class ginGameInterface;
class gcoGameActor;
} // namespace ZendelGame

namespace ZendelHost
{
class Host;

class LevelLoader
{
public:
    struct Actor
    {
        std::string name;
        std::string className;
        std::vector<std::string> components; // the game components' class names, in the engine's order
    };

    // Reads the level file into the world; false with error() set on any fault.
    bool loadFile(Host& host, ZendelGame::ginGameInterface& game, World& world, const std::string& path);
    // The same from the file's text (`fileName` names it in errors).
    bool loadText(Host& host, ZendelGame::ginGameInterface& game, World& world, const std::string& text,
                  const std::string& fileName);

    // Releases and destroys, through the game interface, every game object
    // bound to the world's engine objects (components first), then destroys
    // the world.
    static void unload(Host& host, ZendelGame::ginGameInterface& game, World& world);

    const std::string& error() const { return m_error; }
    // The game actors created by the last load, in file order.
    const std::vector<Actor>& actors() const { return m_actors; }
    // The names of the cutscenes the last load made, in file order.
    const std::vector<std::string>& cutscenes() const { return m_cutscenes; }

private:
    bool fail(const std::string& why);

    std::string m_error;
    std::vector<Actor> m_actors;
    std::vector<std::string> m_cutscenes;
};
} // namespace ZendelHost
