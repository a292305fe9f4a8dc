/*
 * Turns JSON text into animation clips stored by file name and clip name, and answers lookups on
 * them. A folder load hands its files one at a time to the single-file load, which passes their
 * text on to the text load, where the parsing and checking happen. Each file is built in a local
 * object and joins the map only after its last clip has passed, so a failed text adds nothing.
 * Failures store a message for error() and return false up the chain.
 */
#include "hostAnimationCatalogue.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <fstream>
#include <set>
#include <sstream>

namespace ZendelHost
{
namespace
{
using Json = nlohmann::json;

// A number that a float holds (anything larger would not convert).
bool isFinite(const Json& value)
{
    // The range is tested on the double, before any conversion to float: 1e39 is finite as a
    // double but lies above the float limit of about 3.4e38, so it is refused.
    return value.is_number() && std::isfinite(value.get<double>()) &&
           std::fabs(value.get<double>()) <= double(std::numeric_limits<float>::max());
}

// Checks the keys of an object against the allowed ones, so that a
// misspelt field is an error rather than a silent default.
bool onlyKeys(const Json& object, std::initializer_list<const char*> allowed, std::string& unknown)
{
    for (const auto& item : object.items())
    {
        const std::string& key = item.key();
        if (std::none_of(allowed.begin(), allowed.end(), [&](const char* a) { return key == a; }))
        {
            unknown = key;
            return false;
        }
    }
    return true;
}

// Fills clip as the checks pass, so after a false return it may be half filled and the caller must
// drop it. The failing returns use the comma operator to set why and then yield false.
bool readClip(const std::string& name, const Json& c, AnimationClip& clip, std::string& why)
{
    if (!c.is_object())
        return why = "not an object", false;
    std::string unknown;
    if (!onlyKeys(c, {"length", "speed", "turn", "events"}, unknown))
        return why = "unknown field \"" + unknown + "\"", false;
    if (!c.contains("length") || !isFinite(c["length"]) || c["length"].get<double>() <= 0.0)
        return why = "\"length\" must be a number above 0", false;
    clip.name = name;
    clip.length = c["length"].get<float>();
    // Both fields are checked before value() reads them, because value() falls back to 0 only for
    // a missing key and throws on one that holds, say, a text.
    for (const char* key : {"speed", "turn"})
        if (c.contains(key) && !isFinite(c[key]))
            return why = std::string("\"") + key + "\" must be a number", false;
    clip.speed = c.value("speed", 0.0f);
    clip.turn = c.value("turn", 0.0f);
    if (!c.contains("events"))
        return true;
    if (!c["events"].is_array())
        return why = "\"events\" must be a list", false;
    const Json& events = c["events"];
    for (size_t i = 0; i < events.size(); ++i)
    {
        const Json& e = events[i];
        const std::string where = "events[" + std::to_string(i) + "]: ";
        if (!e.is_object())
            return why = where + "not an object", false;
        if (!onlyKeys(e, {"time", "name"}, unknown))
            return why = where + "unknown field \"" + unknown + "\"", false;
        // The upper bound is compared as floats, the form in which both numbers are stored, so a
        // marker written with the same number as the length passes whatever the rounding. With
        // length 1.0, a time of 1.0 passes and 1.01 fails.
        if (!e.contains("time") || !isFinite(e["time"]) || e["time"].get<double>() < 0.0 ||
            e["time"].get<float>() > clip.length)
            return why = where + "\"time\" must be a number from 0 to the clip's length", false;
        if (!e.contains("name") || !e["name"].is_string() || e["name"].get<std::string>().empty())
            return why = where + "\"name\" must be a text that is not empty", false;
        clip.markers.push_back({e["time"].get<float>(), e["name"].get<std::string>()});
    }
    // A stable sort keeps markers that share a time in their file order: a at 0.5, b at 0.2 and c
    // at 0.5 end up as b, a, c.
    std::stable_sort(clip.markers.begin(), clip.markers.end(),
                     [](const AnimationMarker& a, const AnimationMarker& b) { return a.time < b.time; });
    return true;
}
} // namespace

const AnimationClip* AnimationFile::findClip(const std::string& clip) const
{
    auto it = clips.find(clip);
    return it == clips.end() ? nullptr : &it->second;
}

bool AnimationCatalogue::fail(const std::string& why)
{
    m_error = why;
    return false;
}

bool AnimationCatalogue::loadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return fail(path + ": cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    return loadText(text.str(), path);
}

bool AnimationCatalogue::loadText(const std::string& text, const std::string& source)
{
    m_error.clear();
    // The last two arguments turn exceptions off and let comments through; bad JSON then comes
    // back as a discarded value, which the next test catches.
    const Json root = Json::parse(text, nullptr, false, true);
    if (root.is_discarded() || !root.is_object())
        return fail(source + ": not a JSON object");
    std::string unknown;
    if (!onlyKeys(root, {"file", "clips"}, unknown))
        return fail(source + ": unknown field \"" + unknown + "\"");
    if (!root.contains("file") || !root["file"].is_string() || root["file"].get<std::string>().empty())
        return fail(source + ": \"file\" must be a text that is not empty");
    AnimationFile file;
    file.name = root["file"].get<std::string>();
    file.source = source;
    if (m_files.count(file.name))
        return fail(source + ": the animation file \"" + file.name + "\" is already read from " +
                    m_files[file.name].source);
    if (!root.contains("clips") || !root["clips"].is_object())
        return fail(source + ": \"clips\" must be an object of clips by name");
    for (const auto& [name, value] : root["clips"].items())
    {
        if (name.empty())
            return fail(source + ": a clip must have a name");
        AnimationClip clip;
        std::string why;
        if (!readClip(name, value, clip, why))
            return fail(source + ": clips." + name + ": " + why);
        file.clips.emplace(name, std::move(clip));
    }
    m_files.emplace(file.name, std::move(file));
    return true;
}

bool AnimationCatalogue::loadFolder(const std::string& folder)
{
    m_error.clear();
    std::error_code error;
    // With an error_code, a folder that cannot be opened sets error instead of throwing.
    std::filesystem::directory_iterator it(folder, error);
    if (error)
        return fail(folder + ": cannot be read");
    // Directory order is unspecified, so the set sorts the paths. This also settles which of two
    // files naming the same animation file is refused: the one with the later path.
    std::set<std::string> paths;
    for (const auto& entry : it)
        if (entry.path().extension() == ".json")
            paths.insert(entry.path().string());
    for (const std::string& path : paths)
        if (!loadFile(path))
            return false;
    return true;
}

const AnimationFile* AnimationCatalogue::findFile(const std::string& file) const
{
    auto it = m_files.find(file);
    return it == m_files.end() ? nullptr : &it->second;
}

// The pointer refers into the map's own nodes, so loading further files leaves it valid, but
// clear() ends it.
const AnimationClip* AnimationCatalogue::findClip(const std::string& file, const std::string& clip) const
{
    const AnimationFile* f = findFile(file);
    return f ? f->findClip(clip) : nullptr;
}
} // namespace ZendelHost
