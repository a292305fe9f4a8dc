/*
 * Turns a JSON level description into a running level inside a host world, and takes such a level
 * down again. loadText first walks the text with the check helpers, then makes engine objects,
 * game actors with their components and design data, streaming items, cutscenes, sounds and static
 * collision, and last tells the game that the world is loaded. The helpers that build from JSON do
 * no checks of their own and rely on that first walk. A failure while actors or cutscenes are made
 * releases the game objects before their engine objects, and leaves its reason in m_error. unload
 * follows the same order from game objects down to the world.
 */
#include "hostLevel.h"

#include "Game/GameCore/gcoGameActor.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameCore/ginGameInterface.h"
#include "hostArchive.h"
#include "hostZendel.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cmath>
#include <fstream>
#include <set>
#include <sstream>

namespace ZendelHost
{
namespace
{
// Kept in file order: a cutscene's archive list and a design list's elements
// are read in the order they are written.
using Json = nlohmann::ordered_json;

// The design values of a level object as the archive its design data is read
// from: texts, whole numbers and flags as integers, other numbers as floats.
std::vector<Archive::Entry> designEntries(const Json& design)
{
    // A list becomes several entries under one key: "offset": [1, 2.5] gives ("offset", integer 1)
    // and ("offset", float 2.5). A single value is wrapped in a list of one, so both cases share
    // the inner loop.
    std::vector<Archive::Entry> entries;
    for (const auto& [key, listOrValue] : design.items())
        // A list (a vector) is its elements in order, each under the key.
        for (const Json& value : listOrValue.is_array() ? listOrValue : Json::array({listOrValue}))
        {
            // Integers and flags leave valueKind at its default; only texts and floats set it.
            Archive::Entry entry;
            entry.key = key;
            if (value.is_string())
            {
                entry.valueKind = Archive::ValueKind::Text;
                entry.text = value.get<std::string>();
            }
            else if (value.is_boolean())
                entry.integer = value.get<bool>() ? 1 : 0;
            else if (value.is_number_integer())
                entry.integer = value.get<int64_t>();
            else
            {
                // Only numbers with a fraction or exponent get here, because loadText has refused
                // objects, nulls and lists holding anything but numbers.
                entry.valueKind = Archive::ValueKind::Float;
                entry.real = value.get<float>();
            }
            entries.push_back(std::move(entry));
        }
    return entries;
}

// A sound event: its bank and event texts (not empty), its length in seconds
// (a finite number, 0 or more) and whether it loops.
bool checkSounds(const Json& list, std::string& why)
{
    // Stops at the first bad entry and names it by index. The later pass that hands sounds to the
    // host reads bank, event and length without testing them, so whatever it reads must be tested
    // here.
    if (!list.is_array())
    {
        why = "\"sounds\" must be a list";
        return false;
    }
    for (size_t i = 0; i < list.size(); ++i)
    {
        const Json& e = list[i];
        const std::string where = "sounds[" + std::to_string(i) + "]";
        // contains comes first because indexing a const JSON object with a key it lacks is
        // undefined in this library; the same guard precedes the other lookups by key.
        const auto text = [&e](const char* key)
        { return e.contains(key) && e[key].is_string() && !e[key].get<std::string>().empty(); };
        if (!e.is_object() || !text("bank") || !text("event"))
        {
            why = where + ": \"bank\" and \"event\" must be texts that are not empty";
            return false;
        }
        // The order matters: is_number must hold before get<double>, which throws on a text when
        // the library's exceptions are on.
        if (!e.contains("length") || !e["length"].is_number() || !std::isfinite(e["length"].get<double>()) ||
            e["length"].get<double>() < 0.0)
        {
            why = where + ": \"length\" must be a number of seconds, 0 or more";
            return false;
        }
        if (e.contains("looping") && !e["looping"].is_boolean())
        {
            why = where + ": \"looping\" must be true or false";
            return false;
        }
    }
    return true;
}

// A cutscene's design data is the list of its archive entries, as the
// game's serialisers write them: [key, value] with an integer, a float, a
// bool or a text value.
bool checkCutscenes(const Json& list, std::string& why)
{
    if (!list.is_array())
    {
        why = "\"cutscenes\" must be a list";
        return false;
    }
    // Cutscenes are filed in the scene by name, so two of one name in the same file are refused.
    // Names are compared only among cutscenes; an object may share one.
    std::set<std::string> names;
    for (size_t i = 0; i < list.size(); ++i)
    {
        const Json& c = list[i];
        const std::string where = "cutscenes[" + std::to_string(i) + "]";
        if (!c.is_object() || !c.contains("name") || !c["name"].is_string() || c["name"].get<std::string>().empty())
        {
            why = where + ": \"name\" must be a text that is not empty";
            return false;
        }
        if (!names.insert(c["name"].get<std::string>()).second)
        {
            why = where + ": the name \"" + c["name"].get<std::string>() + "\" is taken";
            return false;
        }
        if (!c.contains("archive") || !c["archive"].is_array())
        {
            why = where + ": \"archive\" must be a list";
            return false;
        }
        // An empty archive list passes. Null, lists and objects are refused as values, which
        // leaves archiveEntries exactly the kinds it can convert.
        for (const Json& e : c["archive"])
            if (!e.is_array() || e.size() != 2 || !e[0].is_string() ||
                !(e[1].is_number() || e[1].is_boolean() || e[1].is_string()))
            {
                why = where + ": an archive entry must be [key, number, bool or text]";
                return false;
            }
    }
    return true;
}

// Turns a checked cutscene archive into entries, one for one and in file order. Unlike
// designEntries it takes no lists as values, since a repeated key is simply written as several
// pairs.
std::vector<Archive::Entry> archiveEntries(const Json& list)
{
    std::vector<Archive::Entry> entries;
    for (const Json& e : list)
    {
        Archive::Entry entry;
        entry.key = e[0].get<std::string>();
        const Json& value = e[1];
        // The way a number is written decides its kind: 2 becomes an integer entry and 2.0 a float
        // entry. Floats are tested first because the is_number branch below would take them as
        // well and cut off their fraction.
        if (value.is_number_float())
        {
            entry.valueKind = Archive::ValueKind::Float;
            entry.real = value.get<float>();
        }
        else if (value.is_boolean())
            entry.integer = value.get<bool>() ? 1 : 0;
        else if (value.is_number())
            entry.integer = value.get<int64_t>();
        else
        {
            entry.valueKind = Archive::ValueKind::Text;
            entry.text = value.get<std::string>();
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

// Reads an optional [x, y, z]. An absent key counts as success and leaves out untouched, so the
// caller's starting value is the default, for example a scale of {1, 1, 1}. On failure out may
// already hold the first components, and why says what was wrong; on success why is not touched.
bool readVec3(const Json& object, const char* key, Vec3& out, std::string& why)
{
    if (!object.contains(key))
        return true;
    const Json& value = object[key];
    if (!value.is_array() || value.size() != 3)
    {
        why = std::string("\"") + key + "\" must be [x, y, z]";
        return false;
    }
    for (size_t i = 0; i < 3; ++i)
    {
        if (!value[i].is_number())
        {
            why = std::string("\"") + key + "\" must hold numbers";
            return false;
        }
        out[i] = value[i].get<float>();
    }
    return true;
}

// Checks one entry of "collision": a box (half extents about its position)
// or a mesh (vertices relative to its position, three indices a triangle),
// with its collision-group bits and optionally the engine object it belongs to.
// The shape of the trigger volumes made below a level object:
// {"shape": "sphere", "radius": R}, {"shape": "cylinder" or "capsule",
// "radius": R, "lowest": Z0, "highest": Z1} or {"shape": "box", "min":
// [x, y, z], "max": [x, y, z]}, in the object's space.
bool readTriggerShape(const Json& t, EngineObject::LevelTriggerShape& out, std::string& why)
{
    // Serves twice: loadText calls it once only to check the shape and again to fill the one it
    // gives to the engine object. Fields the shape does not use keep the defaults of
    // LevelTriggerShape.
    if (!t.is_object() || !t.contains("shape") || !t["shape"].is_string())
    {
        why = "\"trigger\" must be an object with a \"shape\" text";
        return false;
    }
    const std::string shape = t["shape"].get<std::string>();
    // Reads one required number and writes why on failure, so the shapes below can chain calls
    // with && and stop at the first bad one.
    const auto number = [&](const char* key, float& value)
    {
        if (!t.contains(key) || !t[key].is_number())
        {
            why = std::string("trigger ") + shape + ": \"" + key + "\" must be a number";
            return false;
        }
        value = t[key].get<float>();
        // Tested after the conversion to float, because a value such as 1e39 is finite as a double
        // but too large for a float.
        if (!std::isfinite(value))
            why = std::string("trigger ") + shape + ": \"" + key + "\" must be finite";
        return std::isfinite(value);
    };
    if (shape == "sphere")
    {
        out.shape = TriggerVolume::Shape::Sphere;
        return number("radius", out.radius);
    }
    if (shape == "cylinder" || shape == "capsule")
    {
        out.shape = shape == "cylinder" ? TriggerVolume::Shape::Cylinder : TriggerVolume::Shape::Capsule;
        return number("radius", out.radius) && number("lowest", out.lowest) && number("highest", out.highest);
    }
    if (shape == "box")
    {
        out.shape = TriggerVolume::Shape::Box;
        Vec3 minimum{}, maximum{};
        if (!t.contains("min") || !t.contains("max") || !readVec3(t, "min", minimum, why) ||
            !readVec3(t, "max", maximum, why))
        {
            // An empty why means that min or max was absent, since readVec3 treats an absent key
            // as success and writes nothing. This needs the caller to pass why in empty.
            if (why.empty())
                why = "trigger box: \"min\" and \"max\" must be [x, y, z]";
            return false;
        }
        for (int i = 0; i < 3; ++i)
        {
            // The corners may be given in any order and are sorted per axis: min [2, 0, 0] with
            // max [-1, 4, 1] becomes minimum [-1, 0, 0] and maximum [2, 4, 1].
            out.minimum[i] = std::min(minimum[i], maximum[i]);
            out.maximum[i] = std::max(minimum[i], maximum[i]);
        }
        return true;
    }
    why = "trigger: unknown shape \"" + shape + "\" (sphere, box, cylinder or capsule)";
    return false;
}

// Checks one collision entry against the object names of the same file, without making anything.
// The names must therefore be gathered first. addCollision later reads the entry without testing
// it, so a new field needs its check here. The returns use the comma operator to set why and yield
// false in one statement.
bool checkCollision(const Json& c, const std::set<std::string>& names, std::string& why)
{
    if (!c.is_object())
        return (why = "not an object"), false;
    // The value is compared as 64 bits before addCollision narrows it to 32: 4294967296 is refused
    // here instead of turning into group 0. Negative numbers and numbers written with a fraction,
    // such as 1.0, are not unsigned and fail too.
    if (!c.contains("group") || !c["group"].is_number_unsigned() || c["group"].get<uint64_t>() == 0 ||
        c["group"].get<uint64_t>() > 0xFFFFFFFFu)
        return (why = "\"group\" must be collision-group bits (a whole number from 1 to 0xFFFFFFFF)"), false;
    if (c.contains("object") && (!c["object"].is_string() || !names.count(c["object"].get<std::string>())))
        return (why = "\"object\" must name an object of the level"), false;
    // A negative id is how materialId reports a name it does not know. An entry without a material
    // is accepted and gets id 0 in addCollision.
    if (c.contains("material") &&
        (!c["material"].is_string() || PhysicsService::materialId(c["material"].get<std::string>()) < 0))
        return (why = "\"material\" must name a material of the host (stone, grass, wood, ...)"), false;
    Vec3 v{};
    if (!readVec3(c, "position", v, why))
        return false;
    const bool box = c.contains("halfExtents");
    // Equal flags mean that both forms were given or neither was, and either case is refused.
    if (box == c.contains("vertices"))
        return (why = "give either \"halfExtents\" (a box) or \"vertices\" and \"triangles\" (a mesh)"), false;
    if (box)
    {
        if (!readVec3(c, "halfExtents", v, why))
            return false;
        // An absent key cannot slip through as zeros here, since box is true only when halfExtents
        // is present; a flat box with a 0 on one axis is refused.
        if (!(v[0] > 0 && v[1] > 0 && v[2] > 0))
            return (why = "\"halfExtents\" must be above 0"), false;
        return true;
    }
    const Json& vertices = c["vertices"];
    if (!vertices.is_array() || vertices.empty())
        return (why = "\"vertices\" must be a list of [x, y, z]"), false;
    for (const Json& p : vertices)
        if (!p.is_array() || p.size() != 3 || !p[0].is_number() || !p[1].is_number() || !p[2].is_number())
            return (why = "\"vertices\" must be a list of [x, y, z]"), false;
    if (!c.contains("triangles") || !c["triangles"].is_array() || c["triangles"].empty())
        return (why = "\"triangles\" must be a list of [i, j, k]"), false;
    for (const Json& t : c["triangles"])
    {
        if (!t.is_array() || t.size() != 3)
            return (why = "\"triangles\" must be a list of [i, j, k]"), false;
        // Indices count from 0: with 3 vertices, 0, 1 and 2 pass and 3 is refused. The same vertex
        // may appear twice in a triangle.
        for (const Json& i : t)
            if (!i.is_number_unsigned() || i.get<uint64_t>() >= vertices.size())
                return (why = "a triangle's index must name one of the vertices"), false;
    }
    return true;
}

// Hands one checked collision entry to the world's physics.
void addCollision(Host& host, World& world, const Json& c)
{
    // The entry has passed checkCollision, so the results of readVec3 and the text in why are
    // ignored. Without a position the shape stays about the origin.
    Vec3 position{0, 0, 0};
    std::string why;
    readVec3(c, "position", position, why);
    const uint32_t group = c["group"].get<uint32_t>();
    const int32_t material = c.contains("material") ? PhysicsService::materialId(c["material"].get<std::string>()) : 0;
    Zendel::zdiEngineId object = 0;
    // The lookup goes by name through the scene, so the engine objects must exist before collision
    // is added. Id 0 stands for geometry that belongs to no object.
    if (c.contains("object"))
        if (EngineObject* found = host.scene().find(world, c["object"].get<std::string>()))
            object = found->getId();
    if (c.contains("halfExtents"))
    {
        Vec3 half{};
        readVec3(c, "halfExtents", half, why);
        // Position plus and minus the half extents gives the corners: position [10, 0, 5] with
        // half extents [1, 2, 3] spans [9, -2, 2] to [11, 2, 8].
        host.physics().addBox({&world,
                               {position[0] - half[0], position[1] - half[1], position[2] - half[2]},
                               {position[0] + half[0], position[1] + half[1], position[2] + half[2]},
                               group,
                               object,
                               material});
        return;
    }
    // Vertices are moved by the position as they are copied, so the mesh is stored in world space.
    // Triangle indices carry over unchanged because the vertices keep their order.
    PhysicsService::Mesh mesh{&world, {}, {}, group, object, material};
    for (const Json& p : c["vertices"])
        mesh.vertices.push_back(
            {p[0].get<float>() + position[0], p[1].get<float>() + position[1], p[2].get<float>() + position[2]});
    for (const Json& t : c["triangles"])
        mesh.triangles.push_back({t[0].get<uint32_t>(), t[1].get<uint32_t>(), t[2].get<uint32_t>()});
    host.physics().addMesh(mesh);
}

// Releases and destroys the game objects bound to one engine object and its
// component objects (components first).
void releaseBound(Scene& scene, ZendelGame::ginGameInterface& game, EngineObject& object)
{
    // The walk goes over a copy of the child ids and looks each one up again, because releasing
    // and destroying game objects may change the child list or remove a child before its turn.
    for (Zendel::zdiEngineId id : std::vector<Zendel::zdiEngineId>(object.children()))
        if (EngineObject* child = scene.object(id))
            releaseBound(scene, game, *child);
    // By now the children are done, so the game object of a component goes before the one bound to
    // its owner. Both are released before they are destroyed.
    if (EngineComponent* record = object.componentRecord())
        if (ZendelGame::gcoGameObject* component = record->getGameObject())
        {
            game.releaseObject(component, true);
            game.destroyObject(component);
        }
    if (ZendelGame::gcoGameObject* bound = object.getGameObject())
    {
        game.releaseObject(bound, true);
        game.destroyObject(bound);
    }
}
} // namespace

// Keeps the reason for the caller to read and returns false, so that a failing step can be written
// as one return statement.
bool LevelLoader::fail(const std::string& why)
{
    m_error = why;
    return false;
}

// Reads the file as raw bytes and passes its path on, which then starts the error messages of
// loadText. A file that cannot be opened leaves the world untouched.
bool LevelLoader::loadFile(Host& host, ZendelGame::ginGameInterface& game, World& world, const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return fail(path + ": cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    return loadText(host, game, world, text.str(), path);
}

// Loads a level into a world that already exists, in phases whose order matters: check, engine
// objects, actors, streaming, cutscenes, then the steps that cannot fail. Returns true only after
// the game has been told that the world is loaded. On false, m_error holds the reason, and engine
// objects and game objects made so far have been taken down by undo.
bool LevelLoader::loadText(Host& host, ZendelGame::ginGameInterface& game, World& world, const std::string& text,
                           const std::string& fileName)
{
    m_error.clear();
    m_actors.clear();
    m_cutscenes.clear();
    // With exceptions turned off, bad JSON comes back as a discarded value, which the next test
    // turns into an ordinary failure.
    Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object())
        return fail(fileName + ": not a JSON object");
    if (!root.contains("objects") || !root["objects"].is_array())
        return fail(fileName + ": \"objects\" must be a list");
    if (root.contains("level"))
    {
        if (!root["level"].is_string())
            return fail(fileName + ": \"level\" must be a text");
        world.setFileName(root["level"].get<std::string>());
    }

    // Check the whole file before anything is made.
    std::set<std::string> names;
    const Json& objects = root["objects"];
    for (size_t i = 0; i < objects.size(); ++i)
    {
        const Json& o = objects[i];
        const std::string where = fileName + ": objects[" + std::to_string(i) + "]";
        if (!o.is_object())
            return fail(where + ": not an object");
        if (!o.contains("name") || !o["name"].is_string() || o["name"].get<std::string>().empty())
            return fail(where + ": \"name\" must be a text that is not empty");
        const std::string name = o["name"].get<std::string>();
        // A name must be new both within the file and among the objects already in the world,
        // since collision entries find their object by name alone.
        if (!names.insert(name).second || host.scene().find(world, name))
            return fail(where + ": the name \"" + name + "\" is taken");
        if (!o.contains("class") || !o["class"].is_string())
            return fail(where + " (" + name + "): \"class\" must be a text");
        if (o.contains("gameClass") && !o["gameClass"].is_string())
            return fail(where + " (" + name + "): \"gameClass\" must be a text");
        // Values read in this pass are thrown away; only the verdict counts. The building pass
        // reads them again with its own defaults.
        Vec3 unused{};
        std::string why;
        if (!readVec3(o, "position", unused, why) || !readVec3(o, "rotation", unused, why) ||
            !readVec3(o, "scale", unused, why))
            return fail(where + " (" + name + "): " + why);
        EngineObject::LevelTriggerShape triggerShape;
        if (o.contains("trigger") && !readTriggerShape(o["trigger"], triggerShape, why))
            return fail(where + " (" + name + "): " + why);
        if (o.contains("parameters"))
        {
            if (!o["parameters"].is_object())
                return fail(where + " (" + name + "): \"parameters\" must be an object");
            // Flags are refused here although design values allow them: the building pass has
            // setters only for a text, a float and three floats.
            for (const auto& [key, value] : o["parameters"].items())
                if (!value.is_string() && !value.is_number() &&
                    !(value.is_array() && value.size() == 3 && value[0].is_number() && value[1].is_number() &&
                      value[2].is_number()))
                    return fail(where + " (" + name + "): parameter \"" + key +
                                "\" must be a text, a number or [x, y, z]");
        }
        if (o.contains("design"))
        {
            // Design values are read by the game actor, so an object without a game class has
            // nobody to read them.
            if (!o["design"].is_object() || !o.contains("gameClass"))
                return fail(where + " (" + name + "): \"design\" must be an object, on an object with a game class");
            for (const auto& [key, value] : o["design"].items())
            {
                // Stays true only for a list with at least one element and nothing but numbers:
                // [1, 2] passes, while [] and [1, "a"] fail. For a value that is not a list it
                // starts false, and the loop runs over an empty list.
                bool numbers = value.is_array() && !value.empty();
                for (const Json& element : value.is_array() ? value : Json::array())
                    numbers = numbers && element.is_number();
                if (!value.is_string() && !value.is_number() && !value.is_boolean() && !numbers)
                    return fail(where + " (" + name + "): design value \"" + key +
                                "\" must be a text, a number, a flag or a list of numbers");
            }
        }
        if (o.contains("components"))
        {
            // An empty component list is allowed without a game class, since it asks for nothing
            // to be made.
            if (!o["components"].is_array() || (!o.contains("gameClass") && !o["components"].empty()))
                return fail(where + " (" + name + "): \"components\" must be a list, on an object with a game class");
            for (const Json& c : o["components"])
                if (!c.is_string() || c.get<std::string>().empty())
                    return fail(where + " (" + name + "): a component must be a class name");
        }
    }

    if (root.contains("collision"))
    {
        if (!root["collision"].is_array())
            return fail(fileName + ": \"collision\" must be a list");
        const Json& collision = root["collision"];
        for (size_t i = 0; i < collision.size(); ++i)
        {
            std::string why;
            // names is complete only after the loop over the objects, so this check has to follow
            // it.
            if (!checkCollision(collision[i], names, why))
                return fail(fileName + ": collision[" + std::to_string(i) + "]: " + why);
        }
    }

    if (root.contains("cutscenes"))
    {
        std::string why;
        if (!checkCutscenes(root["cutscenes"], why))
            return fail(fileName + ": " + why);
    }
    if (root.contains("sounds"))
    {
        std::string why;
        if (!checkSounds(root["sounds"], why))
            return fail(fileName + ": " + why);
    }
    // Gathered while checking but given to the world only near the end, so a level that fails
    // leaves the world's night-and-day list as it was.
    std::vector<std::string> nightDay;
    if (root.contains("nightDayCutscenes"))
    {
        const Json& list = root["nightDayCutscenes"];
        if (!list.is_array())
            return fail(fileName + ": \"nightDayCutscenes\" must be a list");
        for (const Json& name : list)
        {
            if (!name.is_string() || name.get<std::string>().empty())
                return fail(fileName + ": a night-and-day cutscene must be a file name");
            nightDay.push_back(name.get<std::string>());
        }
    }

    // The engine objects.
    Scene& scene = host.scene();
    // made[i] belongs to objects[i]; the actor passes below rely on the shared index. The pointers
    // are kept while more objects are created, so the scene must not move its objects in memory.
    std::vector<EngineObject*> made;
    for (const Json& o : objects)
    {
        EngineObject& object = scene.createObject(world, o["name"].get<std::string>());
        object.setEngineClass(o["class"].get<std::string>());
        // Defaults for keys the file leaves out: at the origin, not rotated, at full size. The
        // results and why are ignored because the first pass has accepted these values.
        Vec3 position{0, 0, 0}, rotation{0, 0, 0}, scale{1, 1, 1};
        std::string why;
        readVec3(o, "position", position, why);
        readVec3(o, "rotation", rotation, why);
        readVec3(o, "scale", scale, why);
        object.setPosition(position.data());
        object.setRotation(rotation.data());
        object.setScale(scale.data());
        scene.addSceneNode(object, {-1, -1, -1}, {1, 1, 1});
        if (o.contains("trigger"))
        {
            EngineObject::LevelTriggerShape triggerShape;
            readTriggerShape(o["trigger"], triggerShape, why);
            object.setLevelTriggerShape(triggerShape);
        }
        if (o.contains("parameters"))
            for (const auto& [key, value] : o["parameters"].items())
            {
                if (value.is_string())
                {
                    const std::string s = value.get<std::string>();
                    // The length is passed along in bytes and does not count the closing zero.
                    host.parameters().setString(object.getId(), key.c_str(), s.c_str(), uint32_t(s.size()));
                }
                else if (value.is_number())
                    host.parameters().setFloat(object.getId(), key.c_str(), value.get<float>());
                else
                {
                    const float v[3] = {value[0].get<float>(), value[1].get<float>(), value[2].get<float>()};
                    host.parameters().setVec3(object.getId(), key.c_str(), v);
                }
            }
        made.push_back(&object);
    }

    // The game actors and their components.
    auto undo = [&]()
    {
        for (EngineObject* object : made)
            releaseBound(scene, game, *object);
        for (EngineObject* object : made)
            scene.destroyObject(object->getId());
    };
    // Stays on from the first actor until the streaming items are loaded, since spawn points make
    // actors with components in between. Both failure returns inside that stretch switch it off
    // before undoing, and a new early return there must do the same.
    scene.setComponentsOnDemand(true);
    std::vector<ZendelGame::gcoGameActor*> levelActors;
    for (size_t i = 0; i < objects.size(); ++i)
    {
        const Json& o = objects[i];
        if (!o.contains("gameClass"))
            continue;
        EngineObject& object = *made[i];
        const std::string className = o["gameClass"].get<std::string>();
        ZendelGame::gcoGameActor* actor = nullptr;
        game.createActorByName(&actor, className.c_str(), object.getHandle());
        // A pointer that is still null is the only sign that the game does not know the class.
        if (!actor)
        {
            // The message is built before undo runs, because object.name() belongs to an engine
            // object that undo destroys. The component failure below keeps the same order.
            const std::string why =
                fileName + ": " + object.name() + ": the game has no actor class \"" + className + "\"";
            scene.setComponentsOnDemand(false);
            undo();
            return fail(why);
        }
        if (o.contains("components"))
            for (const Json& c : o["components"])
            {
                ZendelGame::gcoGameComponent* component = nullptr;
                game.createComponent(&component, actor, c.get<std::string>().c_str());
                if (!component)
                {
                    const std::string why = fileName + ": " + object.name() + ": the game has no component class \"" +
                                            c.get<std::string>() + "\"";
                    scene.setComponentsOnDemand(false);
                    undo();
                    return fail(why);
                }
            }
        if (o.contains("design"))
        {
            // The design values are read after the components have been made and before the actor
            // is initialised and activated, so both of those steps already see the level's values.
            Archive design;
            design.assign(designEntries(o["design"]));
            // A JSON object's keys carry no order (a file rewritten with
            // sorted keys is the same level): each value is found by its name.
            design.setReadByName(true);
            design.startReading();
            game.serializeObject(actor, &design);
        }
        // Components are initialised before the actor is activated. Registration of streaming
        // resources waits for a loop of its own, so the first actor to register already finds the
        // last one active.
        game.initActorComponents(actor);
        game.activateActor(actor);
        levelActors.push_back(actor);
    }
    // As an engine does once the level's actors stand: each registers what
    // it streams (a spawn point makes its actor then, with its components).
    for (ZendelGame::gcoGameActor* actor : levelActors)
        game.registerActorStreamingResources(actor);
    // The level streams in with it: what each actor hands out in either
    // array (its own items, and those its commands' files are requested on)
    // is loaded before play starts (a spawn point's item then shows or
    // hides its character as the spawn decided).
    for (ZendelGame::gcoGameActor* actor : levelActors)
    {
        ZendelGame::ginGameInterface::StreamingItemArray list;
        ZendelGame::ginGameInterface::StreamingItemArray items;
        game.collectActorStreamingItems(actor, &list, &items);
        // The second array is loaded before the first, although the game fills them in one call in
        // the opposite order.
        for (const ZendelGame::ginGameInterface::StreamingItemArray* array : {&items, &list})
            for (CommonCore::zdStreamingItem* item : *array)
                host.resources().loadWorldItem(&world, item);
    }
    scene.setComponentsOnDemand(false);

    // Builds the loader's own record of what was made, after spawning and streaming are over.
    // Objects without a bound game object get no entry, so positions in m_actors need not match
    // those in the file.
    for (size_t i = 0; i < objects.size(); ++i)
    {
        EngineObject& object = *made[i];
        ZendelGame::gcoGameObject* bound = object.getGameObject();
        if (!bound)
            continue;
        Actor actor{object.name(), game.getObjectName(bound), {}};
        // The scene hands out component ids one after another and ends the walk with 0. Ids
        // without an engine object, a component record or a game object are passed over, so only
        // components the game really made are listed.
        for (Zendel::zdiEngineId id = object.firstComponent(); id; id = object.nextComponent(id))
            if (EngineObject* component = scene.object(id))
                if (EngineComponent* record = component->componentRecord())
                    if (ZendelGame::gcoGameObject* game_component = record->getGameObject())
                        actor.components.push_back(game.getObjectName(game_component));
        m_actors.push_back(std::move(actor));
    }

    // The cutscenes: the game's cutscene objects read their design data.
    if (root.contains("cutscenes"))
    {
        std::vector<ZendelGame::gcoGameObject*> cutscenes;
        const Json& list = root["cutscenes"];
        for (const Json& c : list)
        {
            const std::string name = c["name"].get<std::string>();
            ZendelGame::gcoGameObject* cutscene = nullptr;
            game.createObjectByName(&cutscene, "Cutscene");
            Archive archive;
            // This archive is read in file order: setReadByName is not called as it is for design
            // values, because here the order of the entries carries meaning.
            archive.assign(archiveEntries(c["archive"]));
            archive.startReading();
            if (!cutscene || !game.serializeObject(cutscene, &archive))
            {
                // The cutscene that failed is not in the list yet, so it is destroyed by itself,
                // if it was made at all, and the earlier ones after it. takeCutscenes then makes
                // the scene give up its entries; the pointers it returns are already destroyed and
                // must not be used.
                if (cutscene)
                    game.destroyObject(cutscene);
                for (ZendelGame::gcoGameObject* made_cutscene : cutscenes)
                    game.destroyObject(made_cutscene);
                scene.takeCutscenes(world);
                m_cutscenes.clear();
                undo();
                return fail(fileName + ": cutscene \"" + name + "\": the game cannot read it");
            }
            cutscenes.push_back(cutscene);
            scene.addCutscene(world, name, cutscene);
            m_cutscenes.push_back(name);
        }
    }

    // The sound events, once nothing can fail any more.
    if (root.contains("sounds"))
        for (const Json& e : root["sounds"])
        {
            const std::string bank = e["bank"].get<std::string>();
            const std::string event = e["event"].get<std::string>();
            host.sound().setLength(bank, event, e["length"].get<double>());
            // An event without "looping" leaves the sound service's setting for it alone instead
            // of forcing it to false.
            if (e.contains("looping"))
                host.sound().setLooping(bank, event, e["looping"].get<bool>());
        }

    // The cutscenes that light the level through its day: the game starts
    // them when the world is entered.
    world.setNightDayCutscenes(nightDay);

    // The static geometry, once nothing can fail any more.
    if (root.contains("collision"))
        for (const Json& c : root["collision"])
            addCollision(host, world, c);

    // The world is loaded: the game links its objects and tells its actors.
    ZendelGame::gcoGameEvent loaded;
    loaded.kind = 2;
    loaded.code = 2;
    // The world travels as an integer, so it is first cast to its interface type: whoever turns
    // the number back into a zdiWorld pointer needs the address of that base, which can differ
    // from the address of the World itself.
    loaded.param0 = reinterpret_cast<intptr_t>(static_cast<Zendel::zdiWorld*>(&world));
    game.sendManagerMessage(nullptr, &loaded);
    return true;
}

// Takes a world down from the top: game objects, then cutscenes, then what physics and resources
// hold for the world, and the world itself last. It works from the world's current object list and
// not from the loader's records, so objects spawned during play are covered too.
void LevelLoader::unload(Host& host, ZendelGame::ginGameInterface& game, World& world)
{
    Scene& scene = host.scene();
    // Objects the game destroys meanwhile (a spawn point's character) take
    // their game objects with them, as they do while the level is played.
    const bool ownHook = !scene.hasDestroyHook();
    // A hook that is already set is left in place and is still there afterwards; only a hook
    // installed here is removed again. It refers to the caller's game, so it should not outlast
    // this call.
    if (ownHook)
        scene.setDestroyHook(
            [&game](EngineObject& object)
            {
                // For a component's engine object the game object sits in its component record;
                // for other objects it is bound directly. With nothing bound there is nothing to
                // release.
                ZendelGame::gcoGameObject* bound =
                    object.componentRecord() ? object.componentRecord()->getGameObject() : object.getGameObject();
                if (!bound)
                    return;
                game.releaseObject(bound, true);
                game.destroyObject(bound);
            });
    // Goes over a copy of the ids and looks each one up again, as destroying one object may take
    // others with it. Objects with a parent are skipped because releaseBound reaches them through
    // that parent, children first.
    for (Zendel::zdiEngineId id : std::vector<Zendel::zdiEngineId>(world.objects()))
        if (EngineObject* object = scene.object(id); object && !object->parent())
            releaseBound(scene, game, *object);
    if (ownHook)
        scene.setDestroyHook(nullptr);
    // The cutscenes outlive the players that pointed to them.
    for (ZendelGame::gcoGameObject* cutscene : scene.takeCutscenes(world))
        game.destroyObject(cutscene);
    // Boxes and meshes were added under the world's address, so physics and the resource service
    // must let go of it before destroyWorld makes that address invalid.
    host.physics().clearWorld(&world);
    host.resources().forgetWorldItems(&world);
    scene.destroyWorld(world);
}
} // namespace ZendelHost
