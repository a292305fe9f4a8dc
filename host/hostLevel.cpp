#include "hostLevel.h"

#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameCore/ginGameInterface.h"
#include "hostZendel.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <set>
#include <sstream>

namespace ZendelHost
{
namespace
{
using Json = nlohmann::json;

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

// Releases and destroys the game objects bound to one engine object and its
// component objects (components first).
void releaseBound(Scene& scene, ZendelGame::ginGameInterface& game, EngineObject& object)
{
    for (Zendel::zdiEngineId id : std::vector<Zendel::zdiEngineId>(object.children()))
        if (EngineObject* child = scene.object(id))
            releaseBound(scene, game, *child);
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

bool LevelLoader::fail(const std::string& why)
{
    m_error = why;
    return false;
}

bool LevelLoader::loadFile(Host& host, ZendelGame::ginGameInterface& game, World& world, const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return fail(path + ": cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    return loadText(host, game, world, text.str(), path);
}

bool LevelLoader::loadText(Host& host, ZendelGame::ginGameInterface& game, World& world, const std::string& text,
                           const std::string& fileName)
{
    m_error.clear();
    m_actors.clear();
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
        if (!names.insert(name).second || host.scene().find(world, name))
            return fail(where + ": the name \"" + name + "\" is taken");
        if (!o.contains("class") || !o["class"].is_string())
            return fail(where + " (" + name + "): \"class\" must be a text");
        if (o.contains("gameClass") && !o["gameClass"].is_string())
            return fail(where + " (" + name + "): \"gameClass\" must be a text");
        Vec3 unused{};
        std::string why;
        if (!readVec3(o, "position", unused, why) || !readVec3(o, "rotation", unused, why) ||
            !readVec3(o, "scale", unused, why))
            return fail(where + " (" + name + "): " + why);
        if (o.contains("parameters"))
        {
            if (!o["parameters"].is_object())
                return fail(where + " (" + name + "): \"parameters\" must be an object");
            for (const auto& [key, value] : o["parameters"].items())
                if (!value.is_string() && !value.is_number() &&
                    !(value.is_array() && value.size() == 3 && value[0].is_number() && value[1].is_number() &&
                      value[2].is_number()))
                    return fail(where + " (" + name + "): parameter \"" + key +
                                "\" must be a text, a number or [x, y, z]");
        }
        if (o.contains("components"))
        {
            if (!o["components"].is_array() || (!o.contains("gameClass") && !o["components"].empty()))
                return fail(where + " (" + name + "): \"components\" must be a list, on an object with a game class");
            for (const Json& c : o["components"])
                if (!c.is_string() || c.get<std::string>().empty())
                    return fail(where + " (" + name + "): a component must be a class name");
        }
    }

    // The engine objects.
    Scene& scene = host.scene();
    std::vector<EngineObject*> made;
    for (const Json& o : objects)
    {
        EngineObject& object = scene.createObject(world, o["name"].get<std::string>());
        object.setEngineClass(o["class"].get<std::string>());
        Vec3 position{0, 0, 0}, rotation{0, 0, 0}, scale{1, 1, 1};
        std::string why;
        readVec3(o, "position", position, why);
        readVec3(o, "rotation", rotation, why);
        readVec3(o, "scale", scale, why);
        object.setPosition(position.data());
        object.setRotation(rotation.data());
        object.setScale(scale.data());
        scene.addSceneNode(object, {-1, -1, -1}, {1, 1, 1});
        if (o.contains("parameters"))
            for (const auto& [key, value] : o["parameters"].items())
            {
                if (value.is_string())
                {
                    const std::string s = value.get<std::string>();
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
    scene.setComponentsOnDemand(true);
    for (size_t i = 0; i < objects.size(); ++i)
    {
        const Json& o = objects[i];
        if (!o.contains("gameClass"))
            continue;
        EngineObject& object = *made[i];
        const std::string className = o["gameClass"].get<std::string>();
        ZendelGame::gcoGameActor* actor = nullptr;
        game.createActorByName(&actor, className.c_str(), object.getHandle());
        if (!actor)
        {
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
        game.initActorComponents(actor);
        game.activateActor(actor);
    }
    scene.setComponentsOnDemand(false);

    for (size_t i = 0; i < objects.size(); ++i)
    {
        EngineObject& object = *made[i];
        ZendelGame::gcoGameObject* bound = object.getGameObject();
        if (!bound)
            continue;
        Actor actor{object.name(), game.getObjectName(bound), {}};
        for (Zendel::zdiEngineId id = object.firstComponent(); id; id = object.nextComponent(id))
            if (EngineObject* component = scene.object(id))
                if (EngineComponent* record = component->componentRecord())
                    if (ZendelGame::gcoGameObject* game_component = record->getGameObject())
                        actor.components.push_back(game.getObjectName(game_component));
        m_actors.push_back(std::move(actor));
    }

    // The world is loaded: the game links its objects and tells its actors.
    ZendelGame::gcoGameEvent loaded;
    loaded.kind = 2;
    loaded.code = 2;
    loaded.param0 = reinterpret_cast<intptr_t>(static_cast<Zendel::zdiWorld*>(&world));
    game.sendManagerMessage(nullptr, &loaded);
    return true;
}

void LevelLoader::unload(Host& host, ZendelGame::ginGameInterface& game, World& world)
{
    Scene& scene = host.scene();
    for (Zendel::zdiEngineId id : std::vector<Zendel::zdiEngineId>(world.objects()))
        if (EngineObject* object = scene.object(id); object && !object->parent())
            releaseBound(scene, game, *object);
    scene.destroyWorld(world);
}
} // namespace ZendelHost
