/*
 * Keeps a GUI as trees of controls in memory and answers questions about it. Scene files are
 * parsed into checked templates, held in a cache the whole process shares, and instantiate copies
 * a template into live controls. A control is addressed by a handle, its place in m_controls
 * counted from 1; get gives null for an unknown one, and callers then do nothing or answer zero,
 * false or empty. Pointer input comes in by control name and goes through findShown and deliver to
 * the registered targets. dump and svg write out the shown scenes, lowest first.
 */
#include "hostGui.h"

#include "hostGraphicSettings.h"

#include "hostInput.h"
#include "hostLocalization.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <mutex>
#include <numbers>
#include <set>
#include <sstream>
#include <unordered_map>

namespace ZendelHost
{
using Json = nlohmann::json;
using Zendel::zdiGuiHandle;

namespace
{
// The depth limit bounds the recursion of readControl and of the later walks over the tree it
// builds. The control limit holds for a whole file, nested lists included.
constexpr int kMaxDepth = 32;
constexpr size_t kMaxControls = 4096;
constexpr float kMaxCoordinate = 100000.0f;
constexpr double kMaxAnimationSeconds = 3600.0;

const std::set<std::string>& controlKinds()
{
    static const std::set<std::string> kinds = {"button", "label",  "image",    "group", "scene",
                                                "list",   "slider", "progress", "text"};
    return kinds;
}

// Fills `out` with exactly `count` numbers, or returns false with a reason worded so that the
// caller can put the field's name before it. Numbers ahead of a bad one are already written by
// then, so the caller must drop its target on failure.
bool readFloats(const Json& value, float* out, size_t count, bool nonNegative, std::string& problem)
{
    if (!value.is_array() || value.size() != count)
    {
        problem = "must be a list of " + std::to_string(count) + " numbers";
        return false;
    }
    for (size_t i = 0; i < count; ++i)
    {
        if (!value[i].is_number())
        {
            problem = "must hold numbers";
            return false;
        }
        const double number = value[i].get<double>();
        // Checked as a double, so a number too large is refused before it is narrowed to float.
        if (!std::isfinite(number) || std::fabs(number) > kMaxCoordinate || (nonNegative && number < 0.0))
        {
            problem = nonNegative ? "must hold numbers from 0 to 100000" : "must hold numbers within 100000";
            return false;
        }
        out[i] = static_cast<float>(number);
    }
    return true;
}

// The reason names the field itself, unlike that of readFloats, so callers add no field name. A
// length of 0 is allowed: hasAnimation then knows the animation, but playing it is over at once.
bool readAnimations(const Json& value, std::map<std::string, float>& out, std::string& problem)
{
    if (!value.is_object())
    {
        problem = "\"animations\" must map names to seconds";
        return false;
    }
    for (auto it = value.begin(); it != value.end(); ++it)
    {
        if (it.key().empty() || !it.value().is_number())
        {
            problem = "\"animations\" must map names to seconds";
            return false;
        }
        const double seconds = it.value().get<double>();
        if (!std::isfinite(seconds) || seconds < 0.0 || seconds > kMaxAnimationSeconds)
        {
            problem = "animation \"" + it.key() + "\" must last 0 to 3600 seconds";
            return false;
        }
        out[it.key()] = static_cast<float>(seconds);
    }
    return true;
}

// Reads one control and, by recursion, those below it. `where` is the path used in messages and
// grows on the way down, as in "controls[0] (menu).children[2]". `count` is one counter shared by
// all branches. On failure `why` holds the reason and `control` is half filled; parseGuiScene then
// throws the whole tree away.
bool readControl(const Json& entry, GuiControlTemplate& control, const std::string& where, int depth, size_t& count,
                 std::string& why)
{
    if (depth > kMaxDepth)
    {
        why = where + ": controls nest deeper than " + std::to_string(kMaxDepth);
        return false;
    }
    // Counted before the test, so the 4096th control still passes and the next one fails.
    if (++count > kMaxControls)
    {
        why = where + ": more than " + std::to_string(kMaxControls) + " controls";
        return false;
    }
    if (!entry.is_object())
    {
        why = where + ": a control must be an object";
        return false;
    }
    static const std::set<std::string> keys = {"name",  "id",   "kind",  "position", "size",       "visible", "state",
                                               "value", "text", "image", "visuals",  "animations", "children"};
    // A misspelt field is reported here; skipping it would leave the default in force without a
    // word.
    for (auto it = entry.begin(); it != entry.end(); ++it)
        if (!keys.count(it.key()))
        {
            why = where + ": unknown field \"" + it.key() + "\"";
            return false;
        }
    if (!entry.contains("name") || !entry["name"].is_string() || entry["name"].get<std::string>().empty())
    {
        why = where + ": \"name\" must be a non-empty text";
        return false;
    }
    control.name = entry["name"].get<std::string>();
    const std::string here = where + " (" + control.name + ")";
    if (!entry.contains("kind") || !entry["kind"].is_string() ||
        !controlKinds().count(entry["kind"].get<std::string>()))
    {
        why = here + ": \"kind\" must be one of button, label, image, group, scene, list, slider, progress, text";
        return false;
    }
    control.kind = entry["kind"].get<std::string>();
    // The identifier names what a control stands for in the game (a skill
    // slot names its skill-tree item); one line of printable characters.
    if (entry.contains("id"))
    {
        const Json& id = entry["id"];
        // An id that is not a text gives an empty string here, which keeps get from throwing; the
        // test below then refuses it.
        const std::string text = id.is_string() ? id.get<std::string>() : std::string();
        // Bytes from 0x80 up are refused whether char is signed or not: they are either negative,
        // below 0x20, or above the upper end.
        const bool printable = std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c < 0x7f; });
        if (!id.is_string() || text.empty() || text.size() > GuiService::kMaxIdentifierLength || !printable)
        {
            why = here + ": \"id\" must be a text of 1 to " + std::to_string(GuiService::kMaxIdentifierLength) +
                  " printable characters";
            return false;
        }
        control.id = text;
    }
    std::string problem;
    if (entry.contains("position") && !readFloats(entry["position"], control.position, 2, false, problem))
    {
        why = here + ": \"position\" " + problem;
        return false;
    }
    if (entry.contains("size") && !readFloats(entry["size"], control.size, 2, true, problem))
    {
        why = here + ": \"size\" " + problem;
        return false;
    }
    if (entry.contains("visible"))
    {
        if (!entry["visible"].is_boolean())
        {
            why = here + ": \"visible\" must be true or false";
            return false;
        }
        control.visible = entry["visible"].get<bool>();
    }
    // One loop for both fields: a state must lie from 0 to 9, the range setControlState also
    // accepts, and a value from -1000000 to 1000000. Both ranges fit int32_t, so the narrowing at
    // the end keeps the number.
    for (const char* key : {"state", "value"})
        if (entry.contains(key))
        {
            const Json& v = entry[key];
            if (!v.is_number_integer() || v.get<int64_t>() < (std::string(key) == "state" ? 0 : -1000000) ||
                v.get<int64_t>() > (std::string(key) == "state" ? 9 : 1000000))
            {
                why = here + ": \"" + key + "\" must be " +
                      (std::string(key) == "state" ? "a control state from 0 to 9" : "an integer");
                return false;
            }
            (std::string(key) == "state" ? control.state : control.value) = static_cast<int32_t>(v.get<int64_t>());
        }
    for (const char* key : {"text", "image"})
        if (entry.contains(key))
        {
            if (!entry[key].is_string())
            {
                why = here + ": \"" + key + "\" must be a text";
                return false;
            }
            (std::string(key) == "text" ? control.text : control.image) = entry[key].get<std::string>();
        }
    if (entry.contains("visuals"))
    {
        if (!entry["visuals"].is_array())
        {
            why = here + ": \"visuals\" must be a list of names";
            return false;
        }
        for (const Json& v : entry["visuals"])
        {
            if (!v.is_string())
            {
                why = here + ": \"visuals\" must be a list of names";
                return false;
            }
            control.visuals.push_back(v.get<std::string>());
        }
    }
    if (entry.contains("animations") && !readAnimations(entry["animations"], control.animations, problem))
    {
        why = here + ": " + problem;
        return false;
    }
    if (entry.contains("children"))
    {
        if (!entry["children"].is_array())
        {
            why = here + ": \"children\" must be a list of controls";
            return false;
        }
        const Json& children = entry["children"];
        for (size_t i = 0; i < children.size(); ++i)
        {
            // The child is filled in place. The reference passed on stays good, because this
            // vector gets no further element until the call has returned.
            control.children.emplace_back();
            if (!readControl(children[i], control.children.back(), here + ".children[" + std::to_string(i) + "]",
                             depth + 1, count, why))
                return false;
        }
    }
    return true;
}

// Turns each byte into one char16_t without decoding UTF-8, so ASCII comes through unchanged and a
// two-byte letter gives two characters. Reading the bytes as unsigned char keeps those above 0x7f
// from being sign-extended.
std::u16string widen(const std::string& text)
{
    std::u16string out;
    for (unsigned char c : text)
        out.push_back(static_cast<char16_t>(c));
    return out;
}

// Puts one '?' for each unit past ASCII, so a character stored as a surrogate pair gives two.
std::string narrow(const std::u16string& text)
{
    std::string out;
    for (char16_t c : text)
        out.push_back(c < 0x80 ? static_cast<char>(c) : '?');
    return out;
}

// Line breaks become spaces as well, so that a text stays on one line of the output.
std::string escapeXml(const std::string& text)
{
    std::string out;
    for (char c : text)
        switch (c)
        {
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '&':
            out += "&amp;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out.push_back(c == '\r' || c == '\n' ? ' ' : c);
        }
    return out;
}

std::string number(float value)
{
    std::ostringstream out;
    out << value;
    return out.str();
}
} // namespace

namespace
{
constexpr double kMaxImagePixels = 16384.0;

// Both fields are optional, so a visual given as {} keeps the template's defaults. On failure the
// entries read before the bad one stay in `out`, which the caller drops.
bool readVisuals(const Json& value, std::map<std::string, GuiVisualTemplate>& out, std::string& why)
{
    if (!value.is_object())
    {
        why = "\"visuals\" must map names to visuals";
        return false;
    }
    for (auto it = value.begin(); it != value.end(); ++it)
    {
        const std::string here = "visual \"" + it.key() + "\"";
        const Json& entry = it.value();
        if (it.key().empty() || !entry.is_object())
        {
            why = "\"visuals\" must map names to visuals";
            return false;
        }
        GuiVisualTemplate visual;
        for (auto field = entry.begin(); field != entry.end(); ++field)
            if (field.key() != "size" && field.key() != "image")
            {
                why = here + ": unknown field \"" + field.key() + "\"";
                return false;
            }
        std::string problem;
        if (entry.contains("size") && !readFloats(entry["size"], visual.size, 2, true, problem))
        {
            why = here + ": \"size\" " + problem;
            return false;
        }
        if (entry.contains("image"))
        {
            if (!entry["image"].is_string())
            {
                why = here + ": \"image\" must be a text";
                return false;
            }
            visual.image = entry["image"].get<std::string>();
        }
        out[it.key()] = visual;
    }
    return true;
}

bool readImagePixels(const Json& value, std::map<std::string, std::array<uint32_t, 2>>& out, std::string& why)
{
    if (!value.is_object())
    {
        why = "\"images\" must map picture names to their size in pixels";
        return false;
    }
    for (auto it = value.begin(); it != value.end(); ++it)
    {
        const Json& size = it.value();
        bool good = !it.key().empty() && size.is_array() && size.size() == 2;
        // `good` in the loop's condition keeps the indexing away from anything that is not a list
        // of two. The lower limit of 1 lets getImagePixelWidth use 0 for an unknown size.
        for (size_t i = 0; good && i < 2; ++i)
            good = size[i].is_number_integer() && size[i].get<int64_t>() >= 1 &&
                   static_cast<double>(size[i].get<int64_t>()) <= kMaxImagePixels;
        if (!good)
        {
            why = "image \"" + it.key() + "\" must have a size of two whole numbers from 1 to 16384";
            return false;
        }
        out[it.key()] = {static_cast<uint32_t>(size[0].get<int64_t>()), static_cast<uint32_t>(size[1].get<int64_t>())};
    }
    return true;
}
// Goes depth-first and tests a child before what lies below it; `at` itself is not tested. Only
// controls of kind "scene" match, but the search goes down through the other kinds too. If scene
// "a" holds a scene "b" and a second "b" stands after "a", the one inside "a" is found. The result
// points into the template and lives as long as it does.
const GuiControlTemplate* findSubScene(const GuiControlTemplate& at, const std::string& name)
{
    for (const GuiControlTemplate& child : at.children)
    {
        if (child.kind == "scene" && child.name == name)
            return &child;
        if (const GuiControlTemplate* below = findSubScene(child, name))
            return below;
    }
    return nullptr;
}

// What a scene file's text reads as, under its name (the root control is
// named after the file); the reason when it is refused.
struct ReadScene
{
    std::string text; // the bytes it was read from
    std::shared_ptr<const GuiSceneTemplate> scene;
    std::string why;
};

// The scene files read so far, by name and bytes. Every host of the process
// (a test makes one per case) loads the same files, and reading them is a
// large share of setting a game up, so a file's template is read once, as an
// engine's asset cache would keep it; it is never changed after, and each
// scene is still made from it as a copy of its own. A file whose bytes
// changed is read again and replaces what its older bytes read as, so the
// cache holds one template a file name, however often files change.
struct SceneCache
{
    // Held for the whole of a lookup, parsing included, so two threads that ask for the same new
    // file do not both read it.
    std::mutex lock;
    std::unordered_map<std::string, ReadScene> scenes;
};
SceneCache& sceneCache()
{
    static SceneCache cache; // destroyed at exit, so leak checks see nothing held
    return cache;
}

// Parses only when the name is new or its bytes differ from the cached ones. A refusal is cached
// too, as a null scene with its reason, so asking again for the same bad bytes costs no second
// parse. The returned pointer shares ownership, so a template in use outlives its replacement in
// the cache.
std::shared_ptr<const GuiSceneTemplate> sharedSceneTemplate(const std::string& name, const std::string& text,
                                                            std::string& why)
{
    SceneCache& cache = sceneCache();
    std::lock_guard<std::mutex> guard(cache.lock);
    auto found = cache.scenes.find(name);
    if (found == cache.scenes.end() || found->second.text != text)
    {
        ReadScene read;
        read.text = text;
        auto scene = std::make_shared<GuiSceneTemplate>();
        // On failure `read.scene` stays null, which is how a refusal is told from a template;
        // parseGuiScene has then put the reason in `read.why`.
        if (parseGuiScene(text, *scene, read.why))
        {
            scene->root.name = name;
            read.scene = std::move(scene);
        }
        found = cache.scenes.insert_or_assign(name, std::move(read)).first;
    }
    why = found->second.why;
    return found->second.scene;
}
} // namespace

// Counts the names in the process-wide cache, refused ones included, not the scenes of this
// service.
size_t GuiService::cachedSceneFiles()
{
    SceneCache& cache = sceneCache();
    std::lock_guard<std::mutex> guard(cache.lock);
    return cache.scenes.size();
}

// Reads a whole scene or nothing: the work goes into locals and `result` is written only at the
// end, so a refused text leaves it as it was. The file's top-level controls become children of a
// root of kind "scene" made here, which is 1280 by 720 unless the file gives a size. The root gets
// no name here; sharedSceneTemplate sets it.
bool parseGuiScene(const std::string& text, GuiSceneTemplate& result, std::string& why)
{
    // The null callback and the false make the library return a discarded value for bad text
    // instead of throwing.
    const Json document = Json::parse(text, nullptr, false);
    if (document.is_discarded())
    {
        why = "not JSON";
        return false;
    }
    if (!document.is_object())
    {
        why = "a scene is a JSON object";
        return false;
    }
    for (auto it = document.begin(); it != document.end(); ++it)
        if (it.key() != "size" && it.key() != "animations" && it.key() != "controls" && it.key() != "visuals" &&
            it.key() != "images")
        {
            why = "unknown field \"" + it.key() + "\"";
            return false;
        }
    GuiControlTemplate scene;
    scene.kind = "scene";
    scene.size[0] = 1280.0f;
    scene.size[1] = 720.0f;
    std::string problem;
    if (document.contains("size") && !readFloats(document["size"], scene.size, 2, true, problem))
    {
        why = "\"size\" " + problem;
        return false;
    }
    if (document.contains("animations") && !readAnimations(document["animations"], scene.animations, why))
        return false;
    GuiSceneTemplate read;
    if (document.contains("visuals") && !readVisuals(document["visuals"], read.visuals, why))
        return false;
    if (document.contains("images") && !readImagePixels(document["images"], read.imagePixels, why))
        return false;
    if (!document.contains("controls") || !document["controls"].is_array())
    {
        why = "\"controls\" must be a list of controls";
        return false;
    }
    const Json& controls = document["controls"];
    // The root is not counted. Depth starts at 1 for its children, so 32 levels of controls are
    // allowed below it.
    size_t count = 0;
    for (size_t i = 0; i < controls.size(); ++i)
    {
        scene.children.emplace_back();
        if (!readControl(controls[i], scene.children.back(), "controls[" + std::to_string(i) + "]", 1, count, why))
            return false;
    }
    read.root = std::move(scene);
    result = std::move(read);
    return true;
}

// One live control. Its links are handles, looked up through get: `parent` is 0 for a root, and
// `scene` is the root it was made under, which for a root is itself. m_controls holds it by
// unique_ptr, so its address stays put while that list grows.
struct GuiService::Control
{
    zdiGuiHandle handle = 0;
    zdiGuiHandle parent = 0;
    zdiGuiHandle scene = 0;
    std::vector<zdiGuiHandle> children;
    std::string name;
    std::string id; // the scene file's identifier, "" for none
    std::string kind;
    std::string file; // scenes: the file loaded
    float position[3] = {0.0f, 0.0f, 0.0f};
    float size[2] = {0.0f, 0.0f};
    // The size at creation. setSize leaves it alone, so getBaseWidth and getBaseHeight still tell
    // the original.
    float baseSize[2] = {0.0f, 0.0f};
    bool visible = true;
    bool shown = false; // scenes: showScene
    bool prepared = false;
    bool resourcesLoaded = false;
    int32_t state = 0;
    int32_t selectState = 0;
    int32_t value = 0;
    int32_t order = 0;
    // Taken from one counter at each load and each showing; it decides between shown scenes of
    // equal `order`.
    int loadOrder = 0;
    std::map<uint32_t, std::pair<int32_t, int32_t>> flags;
    // The bits start switched on, so setting a flag shows no change until it has been cleared
    // once.
    uint32_t sceneFlags = 0xffffffffu;
    float progress[2] = {0.0f, 0.0f};
    int32_t progressMode = 0;
    std::string image;
    std::u16string text; // as displayed
    std::map<std::string, float> animations;
    std::string animation;
    // A moment on the clock of now(), not a length.
    double animationEnd = 0.0;
    bool looped = false;
    // Not owned. A target has to be unregistered before it is destroyed, or deliver would call
    // into a dead object.
    std::vector<Zendel::zdiGuiEventTarget*> targets;
    bool input = true;
    bool active = true;
    std::string visual;
    std::string highlight; // the highlight visual laid over it
    float opacity = 1.0f;
    float rotation = 0.0f; // radians
    uint32_t imageResource = 0;
    uint32_t imageTexture = 0;
    uint32_t textOptions = 0;
    uint32_t textFlags = 0;
    int32_t sliderStep = 1;
    // The knob's motion is not stepped: it left sliderFrom at sliderStart and heads for sliderTo,
    // and sliderNow works out from these three where it is.
    float sliderFrom = 0.0f;
    int32_t sliderTo = 0;
    double sliderStart = 0.0;
    uint32_t view = 0;
    std::unique_ptr<GuiSceneResources> resources;
};

// Defined after Control is complete, since a unique_ptr cannot destroy a type that is only
// declared.
GuiService::GuiService() = default;
GuiService::~GuiService() = default;

// Handle n is element n - 1, so 0 and numbers past the end give null. Handles stored in the tree
// come from instantiate, which is why walks over children use the result without a test.
GuiService::Control* GuiService::get(zdiGuiHandle handle) const
{
    return handle >= 1 && handle <= m_controls.size() ? m_controls[handle - 1].get() : nullptr;
}

void GuiService::applyDisplaySetting(int32_t value)
{
    m_displaySettings.push_back(value);
    setInputDevice(value);
}

// Copies a template tree into live controls and returns the handle of its top. With 0 for parent
// and scene the top becomes a root, is entered in m_sceneRoots and is its own scene. Handles are
// given depth-first: with the root at 1, its first child gets 2, that child's child 3 and the
// root's second child 4. The template is only read, so it can serve for further copies.
zdiGuiHandle GuiService::instantiate(const GuiControlTemplate& t, zdiGuiHandle parent, zdiGuiHandle scene)
{
    m_controls.push_back(std::make_unique<Control>());
    Control& control = *m_controls.back();
    control.handle = static_cast<zdiGuiHandle>(m_controls.size());
    control.parent = parent;
    control.scene = scene ? scene : control.handle;
    if (!parent)
        m_sceneRoots.push_back(control.handle);
    control.name = t.name;
    control.id = t.id;
    control.kind = t.kind;
    // Three values are copied although a file gives only x and y; the third keeps the template's
    // default.
    std::copy(t.position, t.position + 3, control.position);
    std::copy(t.size, t.size + 2, control.size);
    std::copy(t.size, t.size + 2, control.baseSize);
    control.visible = t.visible;
    control.state = t.state;
    control.value = t.value;
    control.image = t.image;
    control.animations = t.animations;
    const zdiGuiHandle handle = control.handle;
    const zdiGuiHandle sceneHandle = control.scene;
    // Goes through setText so that a text from a file is localised and its key tokens are filled
    // in like one set later. Both use the services as they are at this moment.
    if (!t.text.empty())
        setText(handle, t.text.c_str(), 0);
    for (const GuiControlTemplate& child : t.children)
    {
        const zdiGuiHandle c = instantiate(child, handle, sceneHandle);
        get(handle)->children.push_back(c);
    }
    return handle;
}

// Looks in the templates this service already has, then in the texts given to it, and last in the
// folder. A failure is stored as a null entry and noted in m_refusals, so later requests find the
// null first and neither read the disk nor note it again. The pointer stays owned by m_templates.
const GuiSceneTemplate* GuiService::sceneTemplate(const std::string& name, bool readFile)
{
    auto found = m_templates.find(name);
    if (found != m_templates.end())
        return found->second.get();
    std::string text;
    const auto given = m_texts.find(name);
    if (given != m_texts.end())
        text = given->second;
    else
    {
        // Nothing is stored here, so a later call that may read files can still find the scene.
        if (!readFile)
            return nullptr;
        // Binary mode leaves line ends as they are, and the cache compares these bytes.
        std::ifstream in(m_folder + "/" + name, std::ios::binary);
        if (!in)
        {
            m_refusals.push_back(name + ": no such scene file in " + (m_folder.empty() ? "." : m_folder));
            m_templates[name] = nullptr;
            return nullptr;
        }
        std::ostringstream all;
        all << in.rdbuf();
        text = all.str();
    }
    std::string why;
    std::shared_ptr<const GuiSceneTemplate> scene = sharedSceneTemplate(name, text, why);
    if (!scene)
    {
        m_refusals.push_back(name + ": " + why);
        m_templates[name] = nullptr;
        return nullptr;
    }
    // The first file that defines a visual or a picture's size holds it.
    m_visualDefs.insert(scene->visuals.begin(), scene->visuals.end());
    // insert leaves an entry alone when its key is already there, and that is what lets the first
    // file win.
    m_imagePixels.insert(scene->imagePixels.begin(), scene->imagePixels.end());
    return m_templates.emplace(name, std::move(scene)).first->second.get();
}

// Each call makes new controls, also for a file loaded before; only the template is shared. The
// new scene is not on screen until showScene turns it on. A missing or refused file gives 0.
zdiGuiHandle GuiService::loadScene(const char* fileName)
{
    if (!fileName || !*fileName)
        return 0;
    const GuiSceneTemplate* found = sceneTemplate(fileName, true);
    if (!found)
        return 0;
    const zdiGuiHandle handle = instantiate(found->root, 0, 0);
    Control* scene = get(handle);
    scene->file = fileName;
    scene->loadOrder = ++m_loadOrder;
    return handle;
}

// Loads only what is already held as a template or a given text, and does not go to the folder: a
// name met for the first time gives 0 and notes no refusal.
zdiGuiHandle GuiService::loadSceneAlt(const char* fileName)
{
    if (!fileName || !*fileName)
        return 0;
    const auto held = m_templates.find(fileName);
    if ((held == m_templates.end() || !held->second) && !m_texts.count(fileName))
        return 0;
    return loadScene(fileName);
}

zdiGuiHandle GuiService::loadSubScene(const char* fileName, const char* sceneName)
{
    if (!fileName || !*fileName || !sceneName || !*sceneName)
        return 0;
    const GuiSceneTemplate* found = sceneTemplate(fileName, true);
    if (!found)
        return 0;
    // Depth-first, in the file's order (the reader bounds the depth).
    const GuiControlTemplate* sub = findSubScene(found->root, sceneName);
    if (!sub)
    {
        m_refusals.push_back(std::string(fileName) + ": no sub-scene \"" + sceneName + "\"");
        return 0;
    }
    // Made with no parent, so the sub-scene is a root of its own and can be shown without the rest
    // of its file.
    const zdiGuiHandle handle = instantiate(*sub, 0, 0);
    Control* scene = get(handle);
    scene->file = std::string(fileName) + "/" + sceneName;
    scene->loadOrder = ++m_loadOrder;
    return handle;
}

void GuiService::prepareScene(zdiGuiHandle scene)
{
    if (Control* control = get(scene))
        control->prepared = true;
}

void GuiService::showScene(zdiGuiHandle scene, bool shown)
{
    // A visual (findVisual) is a look, never a scene of its own.
    if (Control* control = get(scene); control && !control->parent && control->kind != "visual")
    {
        control->shown = shown;
        // A scene shown again comes up above those shown before it.
        if (shown)
            control->loadOrder = ++m_loadOrder;
    }
}

// Ready means only that prepareScene was called; resources still marked as loading do not hold it
// back.
bool GuiService::isSceneReady(zdiGuiHandle scene)
{
    const Control* control = get(scene);
    return control && control->prepared;
}

// Starts a new record in the state "loading" and replaces an earlier one, so a pointer from
// sceneResources does not survive a second call for the same control. Its files are the scene's
// own file and the named pictures at and below the control; the set sorts them and drops
// duplicates.
void GuiService::addSceneResources(zdiGuiHandle scene, int32_t kind, uint32_t context, uint32_t load)
{
    Control* control = get(scene);
    if (!control)
        return;
    auto resources = std::make_unique<GuiSceneResources>();
    resources->kind = kind;
    resources->context = context;
    resources->load = load;
    resources->state = "loading";
    std::set<std::string> files;
    const Control* root = get(control->scene);
    // loadSubScene puts the sub-scene's name after a slash, so "hud.json/map" adds "hud.json".
    if (root && !root->file.empty())
        files.insert(root->file.substr(0, root->file.find('/')));
    // An explicit stack in place of recursion. The order of the visits does not matter, as the
    // names end up in a sorted set.
    std::vector<const Control*> pending{control};
    while (!pending.empty())
    {
        const Control* at = pending.back();
        pending.pop_back();
        if (!at->image.empty())
            files.insert(at->image);
        for (zdiGuiHandle child : at->children)
            pending.push_back(get(child));
    }
    resources->files.assign(files.begin(), files.end());
    control->resources = std::move(resources);
    control->resourcesLoaded = false;
}

// The flag is set even when addSceneResources was not called before; there is then no record whose
// state could change.
void GuiService::setSceneResourcesLoaded(zdiGuiHandle scene, int32_t, uint32_t)
{
    if (Control* control = get(scene))
    {
        control->resourcesLoaded = true;
        if (control->resources)
            control->resources->state = "loaded";
    }
}

void GuiService::setSceneResourcesUnloading(zdiGuiHandle scene, int32_t, uint32_t)
{
    if (Control* control = get(scene))
    {
        control->resourcesLoaded = false;
        if (control->resources)
            control->resources->state = "unloading";
    }
}

const GuiSceneResources* GuiService::sceneResources(zdiGuiHandle scene) const
{
    const Control* control = get(scene);
    return control ? control->resources.get() : nullptr;
}

void GuiService::setSceneInput(zdiGuiHandle control, int32_t enabled)
{
    if (Control* c = get(control))
        c->input = enabled != 0;
}

// The number is an on/off switch: a control set to 0 takes no input, nor does anything below it,
// and svg draws it at half its opacity.
void GuiService::setSceneValue(zdiGuiHandle control, int32_t active)
{
    if (Control* c = get(control))
        c->active = active != 0;
}

// Both switches must be on for the control and for each parent up to the root, so turning a scene
// off silences what it holds. Visibility is not tested here; hover gets its handle from findShown,
// which has done that.
bool GuiService::takesInput(const Control& control) const
{
    for (const Control* c = &control; c; c = get(c->parent))
        if (!c->input || !c->active)
            return false;
    return true;
}

void GuiService::setFlags(zdiGuiHandle control, uint32_t flag, int32_t first, int32_t second)
{
    if (Control* c = get(control))
        c->flags[flag] = {first, second};
}

// Changes only the bits given in `flags`: with 0xff stored, flags 0x0f and value 0 leave 0xf0.
void GuiService::setSceneFlags(zdiGuiHandle scene, uint32_t flags, int32_t value)
{
    if (Control* c = get(scene))
        c->sceneFlags = value ? (c->sceneFlags | flags) : (c->sceneFlags & ~flags);
}

// On false, `first` and `second` keep what the caller had in them.
bool GuiService::displayFlag(zdiGuiHandle control, uint32_t flag, int32_t& first, int32_t& second) const
{
    const Control* c = get(control);
    if (!c)
        return false;
    const auto it = c->flags.find(flag);
    if (it == c->flags.end())
        return false;
    first = it->second.first;
    second = it->second.second;
    return true;
}

uint32_t GuiService::sceneFlags(zdiGuiHandle scene) const
{
    const Control* c = get(scene);
    return c ? c->sceneFlags : 0;
}

// shownScenes sorts the scenes by this number, higher ones later, so they lie on top.
void GuiService::setDisplayOrder(zdiGuiHandle control, int32_t order)
{
    if (Control* c = get(control))
        c->order = order;
}

bool GuiService::hasControl(const char* name, zdiGuiHandle parent) { return findControl(name, parent) != 0; }

// Looks at direct children only, and the first of equal names wins. A parent of 0 finds nothing,
// so this cannot be used to look for a scene.
zdiGuiHandle GuiService::findControl(const char* name, zdiGuiHandle parent)
{
    const Control* control = get(parent);
    if (!control || !name)
        return 0;
    for (zdiGuiHandle child : control->children)
        if (get(child)->name == name)
            return child;
    return 0;
}

// Tests the direct children first, then searches below each child in turn. This is not
// breadth-first over the whole tree: a match two levels below the first child wins over a direct
// child of the second. The parent itself is not tested.
zdiGuiHandle GuiService::findControlDeep(const char* name, zdiGuiHandle parent)
{
    const Control* control = get(parent);
    if (!control || !name)
        return 0;
    for (zdiGuiHandle child : control->children)
        if (get(child)->name == name)
            return child;
    for (zdiGuiHandle child : control->children)
        if (const zdiGuiHandle found = findControlDeep(name, child))
            return found;
    return 0;
}

zdiGuiHandle GuiService::firstChild(zdiGuiHandle control)
{
    const Control* c = get(control);
    return c && !c->children.empty() ? c->children.front() : 0;
}

// Finds the control's place in its parent's list on each call, so a loop over n children takes
// about n * n / 2 steps. 0 after the last child ends such a loop; a root also gives 0.
zdiGuiHandle GuiService::nextChild(zdiGuiHandle control)
{
    const Control* c = get(control);
    const Control* parent = c ? get(c->parent) : nullptr;
    if (!parent)
        return 0;
    const auto it = std::find(parent->children.begin(), parent->children.end(), control);
    return it != parent->children.end() && it + 1 != parent->children.end() ? *(it + 1) : 0;
}

// A control holds its named sub-controls itself: a sub-scene's content is its
// children.
zdiGuiHandle GuiService::getContentControl(zdiGuiHandle control) { return get(control) ? control : 0; }

zdiGuiHandle GuiService::getParentControl(zdiGuiHandle control)
{
    const Control* c = get(control);
    return c ? c->parent : 0;
}

// Falls back to the name when the file gave no identifier. The text belongs to the control, so the
// caller must not free it.
const char* GuiService::getControlIdentifier(zdiGuiHandle control)
{
    const Control* c = get(control);
    return !c ? "" : c->id.empty() ? c->name.c_str() : c->id.c_str();
}

const char* GuiService::getControlName(zdiGuiHandle control)
{
    const Control* c = get(control);
    return c ? c->name.c_str() : "";
}

// A target is entered at most once per control, so an event reaches it once. Delivery follows the
// order of registration.
void GuiService::registerState(Zendel::zdiGuiEventTarget* target, zdiGuiHandle control)
{
    Control* c = get(control);
    if (c && target && std::find(c->targets.begin(), c->targets.end(), target) == c->targets.end())
        c->targets.push_back(target);
}

void GuiService::unregisterState(Zendel::zdiGuiEventTarget* target, zdiGuiHandle control)
{
    if (Control* c = get(control))
        c->targets.erase(std::remove(c->targets.begin(), c->targets.end(), target), c->targets.end());
}

// The control stays in place and its handle stays good. Only the name of an animation that has
// ended is dropped, and a hover on the control is forgotten without an event to its targets. A
// looped or still running animation goes on.
void GuiService::releaseControl(zdiGuiHandle control)
{
    Control* c = get(control);
    if (!c)
        return;
    if (!c->looped && now() >= c->animationEnd)
        c->animation.clear();
    if (m_hovered == control)
        m_hovered = 0;
}

void GuiService::setVisible(zdiGuiHandle control, bool visible)
{
    if (Control* c = get(control))
        c->visible = visible;
}

// Tells the control's own switch only: under a hidden parent it still answers true. shownOnScreen
// also looks at the parents.
bool GuiService::isVisible(zdiGuiHandle control)
{
    const Control* c = get(control);
    return c && c->visible;
}

void GuiService::setImage(zdiGuiHandle control, const char* imageName)
{
    if (Control* c = get(control))
        c->image = imageName ? imageName : "";
}

void GuiService::setVisual(zdiGuiHandle control, const char* visualName)
{
    if (Control* c = get(control))
        c->visual = visualName ? visualName : "";
}

// Switching off needs the name of the highlight in place, or null for whichever it is: after "a"
// and then "b" were laid on, switching "a" off leaves "b". Switching on without a name changes
// nothing.
void GuiService::setHighlight(zdiGuiHandle control, const char* visualName, bool on)
{
    Control* c = get(control);
    if (!c)
        return;
    if (on && visualName && *visualName)
        c->highlight = visualName;
    else if (!on && (!visualName || c->highlight == visualName))
        c->highlight.clear();
}

// Values outside the range are brought to its ends, so 1.5 becomes 1. NaN and infinity are refused
// before that and leave the old opacity; clamp would let a NaN through.
void GuiService::setOpacity(zdiGuiHandle control, float opacity)
{
    if (Control* c = get(control); c && std::isfinite(opacity))
        c->opacity = std::clamp(opacity, 0.0f, 1.0f);
}

// A resource takes the place of a named picture and of a texture. Clearing the name also makes
// getImagePixelWidth answer 0, as sizes are known by name only.
void GuiService::setControlImage(zdiGuiHandle control, uint32_t image)
{
    if (Control* c = get(control))
    {
        c->image.clear();
        c->imageTexture = 0;
        c->imageResource = image;
    }
}

void GuiService::setImageTexture(zdiGuiHandle control, uint32_t texture)
{
    if (Control* c = get(control))
    {
        c->image.clear();
        c->imageResource = 0;
        c->imageTexture = texture;
    }
}

void GuiService::clearImage(zdiGuiHandle control)
{
    if (Control* c = get(control))
    {
        c->image.clear();
        c->imageResource = 0;
        c->imageTexture = 0;
    }
}

// Makes one control per visual on first use and gives the same handle after that. A name is known
// once a loaded scene file defines it; an unknown one is not remembered, so a file loaded later
// can still bring it. The control is entered among the scene roots, and stays off screen because
// showScene passes over its kind.
zdiGuiHandle GuiService::findVisual(const char* visualName)
{
    if (!visualName)
        return 0;
    const auto made = m_visuals.find(visualName);
    if (made != m_visuals.end())
        return made->second;
    const auto defined = m_visualDefs.find(visualName);
    if (defined == m_visualDefs.end())
        return 0;
    // A visual is a control of no scene: it answers its size and is never drawn.
    GuiControlTemplate t;
    t.name = visualName;
    t.kind = "visual";
    std::copy(defined->second.size, defined->second.size + 2, t.size);
    t.image = defined->second.image;
    const zdiGuiHandle handle = instantiate(t, 0, 0);
    get(handle)->visual = visualName;
    m_visuals.emplace(visualName, handle);
    return handle;
}

// Takes only handles from findVisual, as the reader does not accept the kind "visual" in a file.
// The look is copied now, so a later change to the visual's control does not reach this one.
void GuiService::setTextureFromHandle(zdiGuiHandle control, zdiGuiHandle visual)
{
    Control* c = get(control);
    const Control* v = get(visual);
    if (!c || !v || v->kind != "visual")
        return;
    c->visual = v->visual;
    c->image = v->image;
    c->imageResource = 0;
    c->imageTexture = 0;
}

void GuiService::getPosition(zdiGuiHandle control, float position[3])
{
    const Control* c = get(control);
    for (int i = 0; i < 3; ++i)
        position[i] = c ? c->position[i] : 0.0f;
}

// Each coordinate is judged on its own: (5, NaN, 7) changes x and z and keeps y.
void GuiService::setPosition3(zdiGuiHandle control, const float position[3])
{
    if (Control* c = get(control))
        for (int i = 0; i < 3; ++i)
            if (std::isfinite(position[i]))
                c->position[i] = position[i];
}

// Brings the angle into the range from -pi to pi: one and a half pi becomes minus half a pi, which
// is the same turn. Angles added up over time therefore do not grow and lose precision.
void GuiService::setRotation(zdiGuiHandle control, float radians)
{
    if (Control* c = get(control); c && std::isfinite(radians))
        c->rotation = std::remainder(radians, 2.0f * std::numbers::pi_v<float>);
}

void GuiService::getSize(zdiGuiHandle control, float size[2])
{
    const Control* c = get(control);
    size[0] = c ? c->size[0] : 0.0f;
    size[1] = c ? c->size[1] : 0.0f;
}

// Takes both numbers or neither, so one bad value leaves the whole size as it was.
void GuiService::setSize(zdiGuiHandle control, float width, float height)
{
    Control* c = get(control);
    if (c && std::isfinite(width) && std::isfinite(height) && width >= 0.0f && height >= 0.0f)
    {
        c->size[0] = width;
        c->size[1] = height;
    }
}

float GuiService::getWidth(zdiGuiHandle control)
{
    const Control* c = get(control);
    return c ? c->size[0] : 0.0f;
}

float GuiService::getHeight(zdiGuiHandle control)
{
    const Control* c = get(control);
    return c ? c->size[1] : 0.0f;
}

float GuiService::getBaseWidth(zdiGuiHandle control)
{
    const Control* c = get(control);
    return c ? c->baseSize[0] : 0.0f;
}

float GuiService::getBaseHeight(zdiGuiHandle control)
{
    const Control* c = get(control);
    return c ? c->baseSize[1] : 0.0f;
}

// Adds the positions from the control up to its root, as each is relative to its parent. The
// rotation of a parent is not taken into account.
void GuiService::absoluteOrigin(const Control& control, float& x, float& y) const
{
    x = 0.0f;
    y = 0.0f;
    for (const Control* c = &control; c; c = get(c->parent))
    {
        x += c->position[0];
        y += c->position[1];
    }
}

// A turned control covers the box around its turned rectangle, about its centre.
void GuiService::getControlRect(zdiGuiHandle control, float origin[3])
{
    const Control* c = get(control);
    if (!c)
    {
        origin[0] = origin[1] = origin[2] = 0.0f;
        return;
    }
    float x = 0.0f;
    float y = 0.0f;
    absoluteOrigin(*c, x, y);
    // Half the difference between the plain and the turned size moves the corner, which keeps the
    // centre in place. A control of 100 by 20 at (0, 0), turned by a quarter, covers 20 by 100, so
    // its corner is at (40, -40).
    origin[0] = x + (c->size[0] - getRectWidth(control)) * 0.5f;
    origin[1] = y + (c->size[1] - getRectHeight(control)) * 0.5f;
    // Depth is the control's own and is not added up over the parents as x and y are.
    origin[2] = c->position[2];
}

// Adds what each side covers along x; the absolute values make it hold for turns in either
// direction. A square of 100 turned by 45 degrees gives about 141.4.
float GuiService::getRectWidth(zdiGuiHandle control)
{
    const Control* c = get(control);
    return c ? std::fabs(c->size[0] * std::cos(c->rotation)) + std::fabs(c->size[1] * std::sin(c->rotation)) : 0.0f;
}

float GuiService::getRectHeight(zdiGuiHandle control)
{
    const Control* c = get(control);
    return c ? std::fabs(c->size[0] * std::sin(c->rotation)) + std::fabs(c->size[1] * std::cos(c->rotation)) : 0.0f;
}

// Looked up by the picture's name in the sizes the scene files gave; 0 when the size is unknown or
// the control shows no named picture. An empty name cannot match, as readImagePixels refuses empty
// keys.
uint32_t GuiService::getImagePixelWidth(zdiGuiHandle control)
{
    const Control* c = get(control);
    const auto it = c ? m_imagePixels.find(c->image) : m_imagePixels.end();
    return it == m_imagePixels.end() ? 0u : it->second[0];
}

uint32_t GuiService::getImagePixelHeight(zdiGuiHandle control)
{
    const Control* c = get(control);
    const auto it = c ? m_imagePixels.find(c->image) : m_imagePixels.end();
    return it == m_imagePixels.end() ? 0u : it->second[1];
}

// An area that was set wins over the display. Otherwise the display's current resolution is used
// from the corner (0, 0), so 1920 by 1080 gives 0, 0, 1920, 1080. Without a display the member's
// own value is handed out.
void GuiService::getScreenArea(int32_t area[4])
{
    std::array<int32_t, 4> screen = m_screenArea;
    if (!m_screenAreaSet && m_display)
    {
        screen = {0, 0, 0, 0};
        m_display->getResolution(screen[2], screen[3]);
    }
    std::copy(screen.begin(), screen.end(), area);
}

// "@KEY(COMMAND)" shows the control bound to the command for the device in
// use: "ENTER" for key_enter, "A" for a pad's a.
std::u16string GuiService::resolve(const std::u16string& text) const
{
    static const std::u16string token = u"@KEY(";
    std::u16string out;
    size_t at = 0;
    // Copies the text before a token, puts in the control's name and goes on behind the bracket,
    // so what was put in is not searched again. A token without its closing bracket ends the loop
    // and stays in the text as written.
    while (at < text.size())
    {
        const size_t start = text.find(token, at);
        if (start == std::u16string::npos)
            break;
        const size_t end = text.find(u')', start + token.size());
        if (end == std::u16string::npos)
            break;
        out += text.substr(at, start - at);
        const std::string command = narrow(text.substr(start + token.size(), end - start - token.size()));
        // Device 1 asks for the pad's binding and any other number for the keyboard's. When the
        // name comes out empty, the command itself is shown in brackets, such as "[JUMP]".
        std::string control = m_input ? m_input->boundControl(command, m_inputDevice == 1 ? "pad" : "keyboard") : "";
        // rfind from position 0 looks only at the start, so "key_enter" loses its prefix and a
        // name with "key_" further on is left alone.
        if (control.rfind("key_", 0) == 0)
            control = control.substr(4);
        // Passed as unsigned char, because toupper is undefined for negative values.
        std::transform(control.begin(), control.end(), control.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        out += widen(control.empty() ? "[" + command + "]" : control);
        at = end + 1;
    }
    out += text.substr(at);
    return out;
}

// A leading '#' marks a localisation key, handed to the service with its '#'. When it is not
// found, "#MENU_OK" shows as "LOC MISS : MENU_OK". Other text is shown as given, apart from its
// key tokens. Only the finished text is kept, so after a change of language or device it has to be
// set again to follow.
void GuiService::setText(zdiGuiHandle control, const char* text, int32_t)
{
    Control* c = get(control);
    if (!c)
        return;
    const std::string given = text ? text : "";
    if (!given.empty() && given[0] == '#')
    {
        bool found = false;
        const char16_t* localised = m_localization ? m_localization->getLocalizedText(given.c_str(), found) : nullptr;
        c->text = found && localised ? resolve(localised) : u"LOC MISS : " + widen(given.substr(1));
        return;
    }
    c->text = resolve(widen(given));
}

void GuiService::setTextWide(zdiGuiHandle control, const char16_t* text)
{
    if (Control* c = get(control))
        c->text = resolve(text ? std::u16string(text) : std::u16string());
}

const char16_t* GuiService::getText(zdiGuiHandle control)
{
    const Control* c = get(control);
    return c ? c->text.c_str() : u"";
}

// Lines break at line feeds and, past the control's width, between words (a
// word longer than the width stands alone on its line). With the single-line
// option a paragraph stays on one line, cut with "..." at the width when the
// control asks for it.
std::vector<std::u16string> GuiService::lines(const Control& control) const
{
    std::vector<std::u16string> out;
    if (control.text.empty())
        return out;
    // Whole glyphs of fixed width that fit in the control: one five and a half glyphs wide holds
    // 5. Below one glyph there is no limit, so a control without a size keeps its paragraphs
    // unbroken.
    const size_t perLine =
        control.size[0] >= kGlyphWidth ? static_cast<size_t>(control.size[0] / kGlyphWidth) : SIZE_MAX;
    std::u16string paragraph;
    const bool singleLine = (control.textOptions & 1u) != 0;
    const bool ellipsis = (control.textFlags & 0x10000u) != 0;
    // Lays out one paragraph. On a single line the dots count towards the width: with 8 to a line,
    // "Hello world" becomes "Hello...". With 3 or fewer there is no room for text beside the dots,
    // so it is simply cut.
    auto flush = [&](const std::u16string& text)
    {
        if (singleLine)
        {
            if (ellipsis && perLine != SIZE_MAX && text.size() > perLine)
                out.push_back(perLine > 3 ? text.substr(0, perLine - 3) + u"..." : text.substr(0, perLine));
            else
                out.push_back(text);
            return;
        }
        std::u16string line;
        size_t at = 0;
        // `<=` lets the loop meet the empty word behind a trailing space, so "a " keeps its space
        // where that fits. Leading spaces fall away, because an empty line takes no joining space.
        while (at <= text.size())
        {
            size_t end = text.find(u' ', at);
            if (end == std::u16string::npos)
                end = text.size();
            const std::u16string word = text.substr(at, end - at);
            // The 1 stands for the joining space: with 7 to a line, "one two three" gives "one
            // two" and "three". A line that is still empty takes its word whatever the length.
            if (!line.empty() && line.size() + 1 + word.size() > perLine)
            {
                out.push_back(line);
                line = word;
            }
            else
                line += (line.empty() ? u"" : u" ") + word;
            at = end + 1;
        }
        out.push_back(line);
    };
    // Dropping '\r' makes a CR LF pair one break. The last paragraph has no line feed behind it,
    // hence the flush after the loop; a text ending in a line feed so gets an empty last line.
    for (char16_t ch : control.text)
    {
        if (ch == u'\n')
        {
            flush(paragraph);
            paragraph.clear();
        }
        else if (ch != u'\r')
            paragraph.push_back(ch);
    }
    flush(paragraph);
    return out;
}

// Lines count from 0, and a number out of range gives 0. The text is laid out afresh on each call,
// so the answer follows the present size and options, and asking line by line repeats the whole
// work.
float GuiService::getTextLineWidth(zdiGuiHandle control, int32_t line)
{
    const Control* c = get(control);
    if (!c)
        return 0.0f;
    const std::vector<std::u16string> all = lines(*c);
    return line >= 0 && static_cast<size_t>(line) < all.size() ? kGlyphWidth * static_cast<float>(all[line].size())
                                                               : 0.0f;
}

float GuiService::getTextLineHeight(zdiGuiHandle control, int32_t) { return get(control) ? kLineHeight : 0.0f; }

int32_t GuiService::getTextLineCount(zdiGuiHandle control)
{
    const Control* c = get(control);
    return c ? static_cast<int32_t>(lines(*c).size()) : 0;
}

void GuiService::setTextOptions(zdiGuiHandle control, uint32_t options, uint32_t flags)
{
    if (Control* c = get(control))
    {
        c->textOptions = options;
        c->textFlags = flags;
    }
}

// Fills at most kMaxTextLines rows, even when `maxLines` is larger, and returns how many got a
// line. The rows left over within that room are emptied, so the caller does not read old text in
// them. A longer line is cut to leave a place for the ending zero.
int32_t GuiService::getTextLines(zdiGuiHandle control, char16_t (*out)[kMaxTextLineLength], int32_t maxLines)
{
    if (!out || maxLines <= 0)
        return 0;
    const int32_t room = std::min(maxLines, kMaxTextLines);
    const Control* c = get(control);
    const std::vector<std::u16string> all = c ? lines(*c) : std::vector<std::u16string>();
    const int32_t written = std::min(room, static_cast<int32_t>(all.size()));
    for (int32_t i = 0; i < room; ++i)
    {
        const size_t length = i < written ? std::min(all[i].size(), static_cast<size_t>(kMaxTextLineLength - 1)) : 0;
        if (length)
            std::copy(all[i].begin(), all[i].begin() + static_cast<std::ptrdiff_t>(length), out[i]);
        out[i][length] = 0;
    }
    return written;
}

// Nothing runs step by step: the end is worked out now, and isAnimationPlaying compares it with
// the clock. Speed divides the length, so 3 seconds at speed 2 end after 1.5; a speed of 0 or
// below counts as plain speed. A name the control does not have is kept with length 0 and is over
// at once.
void GuiService::playAnimation(zdiGuiHandle control, const char* name, float speed)
{
    Control* c = get(control);
    if (!c || !name)
        return;
    const auto it = c->animations.find(name);
    const double seconds = it == c->animations.end() ? 0.0 : it->second;
    c->animation = name;
    c->looped = false;
    c->animationEnd = now() + (speed > 0.0f ? seconds / speed : seconds);
}

void GuiService::playAnimationLooped(zdiGuiHandle control, const char* name, float speed)
{
    // Must come first, as it sets `looped` to false. The loop is then switched on only for an
    // animation the control has; an unknown one would otherwise count as playing without end.
    playAnimation(control, name, speed);
    if (Control* c = get(control))
        c->looped = c->animations.count(c->animation) != 0;
}

bool GuiService::isAnimationPlaying(zdiGuiHandle control)
{
    const Control* c = get(control);
    return c && !c->animation.empty() && (c->looped || now() < c->animationEnd);
}

bool GuiService::hasAnimation(zdiGuiHandle control, const char* name)
{
    const Control* c = get(control);
    return c && name && c->animations.count(name) != 0;
}

std::string GuiService::animation(zdiGuiHandle control) const
{
    const Control* c = get(control);
    return c ? c->animation : std::string();
}

int32_t GuiService::getControlState(zdiGuiHandle control)
{
    const Control* c = get(control);
    return c ? c->state : 0;
}

// Other numbers are ignored and the old state stays, which keeps `state` within the table that
// stateName reads.
void GuiService::setControlState(zdiGuiHandle control, int32_t state)
{
    if (Control* c = get(control); c && state >= 0 && state <= 9)
        c->state = state;
}

void GuiService::setControlSelectState(zdiGuiHandle control, int32_t state)
{
    if (Control* c = get(control); c && state >= 0 && state <= 9)
    {
        c->selectState = state;
        c->state = state;
    }
}

void GuiService::setControlValue(zdiGuiHandle control, int32_t value)
{
    if (Control* c = get(control))
        c->value = value;
}

// Stored as given, without limits at 0 or 100; only NaN and infinity are ignored.
void GuiService::setProgressPercent(zdiGuiHandle control, float percent)
{
    if (Control* c = get(control); c && std::isfinite(percent))
        c->progress[0] = percent;
}

void GuiService::setProgressPercentSecondary(zdiGuiHandle control, float percent)
{
    if (Control* c = get(control); c && std::isfinite(percent))
        c->progress[1] = percent;
}

void GuiService::setProgressMode(zdiGuiHandle control, int32_t mode)
{
    if (Control* c = get(control))
        c->progressMode = mode;
}

void GuiService::resetBar(zdiGuiHandle control)
{
    if (Control* c = get(control))
        c->progress[0] = c->progress[1] = 0.0f;
}

float GuiService::progress(zdiGuiHandle control, int index) const
{
    const Control* c = get(control);
    return c && (index == 0 || index == 1) ? c->progress[index] : 0.0f;
}

// The knob's ends are always reachable; between them it rests on steps.
int32_t GuiService::snapSlider(const Control& control, int32_t value) const
{
    if (value <= 0)
        return 0;
    if (value >= 100)
        return 100;
    const int32_t step = control.sliderStep;
    // Adding half a step before the whole division rounds to the nearest step: with step 10, 44
    // gives 40 and 45 gives 50. A step that does not divide 100 can round past the end, hence the
    // min: with step 60, 95 would give 120. configureSlider keeps the step at 1 or more, so the
    // division is defined.
    return std::min(100, (value + step / 2) / step * step);
}

// Works out where the knob is at this moment from its start, its target and the time gone by at
// kSliderSpeed. As soon as the way left is within the distance travelled, it returns the target
// itself, so the knob cannot overshoot and dump can compare the two for equality. The max keeps
// the travel from going negative.
float GuiService::sliderNow(const Control& control) const
{
    const float target = static_cast<float>(control.sliderTo);
    const float travel = kSliderSpeed * static_cast<float>(std::max(0.0, now() - control.sliderStart));
    if (std::fabs(target - control.sliderFrom) <= travel)
        return target;
    return control.sliderFrom + (target > control.sliderFrom ? travel : -travel);
}

void GuiService::setSliderValue(zdiGuiHandle slider, int32_t value)
{
    if (Control* c = get(slider))
    {
        // Must be read before the target and the start time change, as sliderNow uses both. A knob
        // caught on its way then sets off from where it is, without a jump.
        c->sliderFrom = sliderNow(*c);
        c->sliderTo = snapSlider(*c, value);
        c->sliderStart = now();
    }
}

void GuiService::setSliderValueAtOnce(zdiGuiHandle slider, int32_t value)
{
    if (Control* c = get(slider))
    {
        c->sliderTo = snapSlider(*c, value);
        // With start and target equal there is no way left, so sliderNow gives the target from the
        // first moment.
        c->sliderFrom = static_cast<float>(c->sliderTo);
        c->sliderStart = now();
    }
}

void GuiService::configureSlider(zdiGuiHandle slider, int32_t step)
{
    // The lower end of 1 protects the division in snapSlider. A target already set is not snapped
    // again to the new step.
    if (Control* c = get(slider))
        c->sliderStep = std::clamp(step, 1, 100);
}

float GuiService::sliderPosition(zdiGuiHandle slider) const
{
    const Control* c = get(slider);
    return c ? sliderNow(*c) : 0.0f;
}

int32_t GuiService::sliderTarget(zdiGuiHandle slider) const
{
    const Control* c = get(slider);
    return c ? c->sliderTo : 0;
}

float GuiService::opacity(zdiGuiHandle control) const
{
    const Control* c = get(control);
    return c ? c->opacity : 0.0f;
}

std::string GuiService::visual(zdiGuiHandle control) const
{
    const Control* c = get(control);
    return c ? c->visual : std::string();
}

std::string GuiService::highlight(zdiGuiHandle control) const
{
    const Control* c = get(control);
    return c ? c->highlight : std::string();
}

// Views are numbered from 1 like controls. The control must lie below `scene`; a null or unknown
// name gives 0. A second view on the same control takes its place there, while the first one's
// record stays until it is released.
uint32_t GuiService::createView(zdiGuiHandle scene, const char* name)
{
    const zdiGuiHandle control = findControlDeep(name, scene);
    if (!control)
        return 0;
    GuiView made;
    made.control = control;
    m_views.push_back(made);
    const uint32_t handle = static_cast<uint32_t>(m_views.size());
    get(control)->view = handle;
    return handle;
}

const GuiView* GuiService::view(uint32_t handle) const
{
    return handle >= 1 && handle <= m_views.size() ? &m_views[handle - 1] : nullptr;
}

// A released view is left alone, so a late call with an old handle cannot bring it back.
void GuiService::setViewWorld(uint32_t view, uint32_t worldRoot, int32_t camera, int32_t flags)
{
    if (view >= 1 && view <= m_views.size() && !m_views[view - 1].released)
    {
        m_views[view - 1].world = worldRoot;
        m_views[view - 1].camera = camera;
        m_views[view - 1].flags = flags;
    }
}

void GuiService::clearViewWorld(uint32_t view)
{
    if (view >= 1 && view <= m_views.size())
        m_views[view - 1].world = 0;
}

void GuiService::releaseView(uint32_t view)
{
    if (view < 1 || view > m_views.size() || m_views[view - 1].released)
        return;
    GuiView& released = m_views[view - 1];
    released.released = true;
    released.world = 0;
    // The control may have been given a newer view since, so its link is cut only while it still
    // names this one.
    if (Control* c = get(released.control); c && c->view == view)
        c->view = 0;
}

// --- what is on screen ----------------------------------------------------------------------

bool GuiService::shownOnScreen(const Control& control) const
{
    // Each control on the way up must be visible, and the root must also have been switched on by
    // showScene.
    for (const Control* c = &control; c; c = get(c->parent))
    {
        if (!c->visible)
            return false;
        if (!c->parent && !c->shown)
            return false;
    }
    return true;
}

// Lowest scene first: by `order`, then by the latest load or showing. Three scenes with orders 0,
// 5 and 0, loaded in that sequence, come out as first, third, second. findShown reads the list
// from the back and svg from the front, so both agree on which scene is on top.
std::vector<const GuiService::Control*> GuiService::shownScenes() const
{
    std::vector<const Control*> scenes;
    for (zdiGuiHandle root : m_sceneRoots)
        if (const Control* control = get(root); control->shown && control->visible)
            scenes.push_back(control);
    std::stable_sort(scenes.begin(), scenes.end(),
                     [](const Control* a, const Control* b)
                     { return a->order != b->order ? a->order < b->order : a->loadOrder < b->loadOrder; });
    return scenes;
}

std::string GuiService::topScene() const
{
    const std::vector<const Control*> scenes = shownScenes();
    return scenes.empty() ? std::string() : scenes.back()->file;
}

// Starts with the top scene, so of two scenes with an "ok" button the upper one's is found, and
// within a scene the level nearest the root wins. A hidden control also hides what is below it, as
// its children are not entered in the next level. The scene roots themselves are not matched.
zdiGuiHandle GuiService::findShown(const std::string& name) const
{
    const std::vector<const Control*> scenes = shownScenes();
    for (auto scene = scenes.rbegin(); scene != scenes.rend(); ++scene)
    {
        // Breadth-first below the scene, visible controls only.
        std::vector<zdiGuiHandle> level = (*scene)->children;
        while (!level.empty())
        {
            std::vector<zdiGuiHandle> next;
            for (zdiGuiHandle handle : level)
            {
                const Control* c = get(handle);
                if (!c->visible)
                    continue;
                if (c->name == name)
                    return handle;
                next.insert(next.end(), c->children.begin(), c->children.end());
            }
            level = std::move(next);
        }
    }
    return 0;
}

// Goes over a copy, because a target may register or unregister targets while it handles the
// event, and that would break a loop over the live list. A target added meanwhile does not get
// this event.
void GuiService::deliver(zdiGuiHandle handle, int32_t kind, int32_t code)
{
    const Control* c = get(handle);
    if (!c)
        return;
    const std::vector<Zendel::zdiGuiEventTarget*> targets = c->targets;
    Zendel::zdiGuiControlEvent event;
    event.kind = kind;
    event.code = code;
    for (Zendel::zdiGuiEventTarget* target : targets)
    {
        // A target may let go of the control while an earlier one handles it.
        const Control* now = get(handle);
        if (std::find(now->targets.begin(), now->targets.end(), target) != now->targets.end())
            target->onControlEvent(handle, &event, 0);
    }
}

// Puts the pointer on a control by name; false when it is not shown or takes no input. m_hovered
// changes before the events go out, and the control left hears kind 2 before the new one hears
// kind 0. Hovering the same control again sends nothing but still returns true.
bool GuiService::hover(const std::string& controlName)
{
    const zdiGuiHandle handle = findShown(controlName);
    if (!handle || !takesInput(*get(handle)))
        return false;
    if (m_hovered != handle)
    {
        const zdiGuiHandle left = m_hovered;
        m_hovered = handle;
        if (left)
            deliver(left, 2, 0);
        deliver(handle, 0, 0);
    }
    return true;
}

// Hovers first, so a click on a new control sends 2 to the one left, then 0 and 4 to the new one.
// If a target releases the control during the hover, m_hovered is 0 by now and deliver does
// nothing.
bool GuiService::click(const std::string& controlName)
{
    if (!hover(controlName))
        return false;
    deliver(m_hovered, 4, 34);
    return true;
}

namespace
{
// The range test must match the ten entries of the table. States 3 and 9 share a name, which is
// one reason to read the number dump prints beside it.
const char* stateName(int32_t state)
{
    static const char* const names[] = {"normal",           "highlighted", "focused",  "activated",
                                        "pressed",          "enabled",     "disabled", "disabled highlighted",
                                        "disabled focused", "activated"};
    return state >= 0 && state <= 9 ? names[state] : "?";
}
} // namespace

// Writes the shown scenes as text, lowest first, with two spaces of indent for each level. A
// hidden control is left out together with what is below it. Values at their defaults are left
// out, except for the state of a button, the progress of a progress bar and the place of a slider.
std::string GuiService::dump() const
{
    std::ostringstream out;
    if (m_loadingScreen)
        out << "loading screen shown\n";
    for (const Control* scene : shownScenes())
    {
        out << "scene " << scene->file << " (order " << scene->order << ")\n";
        // A struct gives the recursion a method to call itself by; being local to a member
        // function, it may use the private Control and sliderNow.
        struct Walk
        {
            const GuiService& gui;
            std::ostringstream& out;
            void run(const Control& control, int depth)
            {
                for (zdiGuiHandle handle : control.children)
                {
                    const Control& c = *gui.get(handle);
                    if (!c.visible)
                        continue;
                    out << std::string(static_cast<size_t>(depth) * 2, ' ') << c.name << " [" << c.kind << "]";
                    if (!c.text.empty())
                        out << " \"" << narrow(c.text) << "\"";
                    if (c.kind == "button" || c.state != 0)
                        out << " state " << c.state << " (" << stateName(c.state) << ")";
                    if (c.state == 1 || c.state == 7)
                        out << " highlight";
                    if (c.value != 0)
                        out << " value " << c.value;
                    if (!c.highlight.empty())
                        out << " highlight(" << c.highlight << ")";
                    if (c.kind == "progress" || c.progress[0] != 0.0f)
                        out << " progress " << c.progress[0];
                    if (c.kind == "slider")
                    {
                        const float at = gui.sliderNow(c);
                        out << " slider " << at;
                        // Only while the knob is moving, as in "slider 40 -> 60"; on arrival
                        // sliderNow returns the target exactly.
                        if (at != static_cast<float>(c.sliderTo))
                            out << " -> " << c.sliderTo;
                    }
                    if (!c.image.empty())
                        out << " image " << c.image;
                    if (c.imageResource)
                        out << " image resource " << c.imageResource;
                    if (c.imageTexture)
                        out << " image texture " << c.imageTexture;
                    if (!c.visual.empty())
                        out << " visual " << c.visual;
                    if (c.opacity != 1.0f)
                        out << " opacity " << c.opacity;
                    if (c.rotation != 0.0f)
                        out << " rotation " << c.rotation;
                    if (!c.input)
                        out << " no input";
                    if (!c.active)
                        out << " inactive";
                    if (c.view)
                    {
                        const GuiView* v = gui.view(c.view);
                        out << " view " << (v && v->world ? "of world " + std::to_string(v->world) : "empty");
                    }
                    out << "\n";
                    run(c, depth + 1);
                }
            }
        } walk{*this, out};
        walk.run(*scene, 1);
    }
    return out.str();
}

// Draws the shown scenes one over the other, lowest first, on a canvas of the lowest one's size.
// The walk adds up positions on the way down, while opacity and rotation are passed on by nesting:
// the group of a control encloses those of its children.
std::string GuiService::svg() const
{
    const std::vector<const Control*> scenes = shownScenes();
    float width = 1280.0f;
    float height = 720.0f;
    if (!scenes.empty())
    {
        // At least 1 each way, so a scene of size 0 still gives a canvas.
        width = std::max(1.0f, scenes.front()->size[0]);
        height = std::max(1.0f, scenes.front()->size[1]);
    }
    std::ostringstream out;
    out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << number(width) << "\" height=\"" << number(height)
        << "\" font-family=\"monospace\" font-size=\"16\">\n"
        << "<rect width=\"100%\" height=\"100%\" fill=\"#1b1d24\"/>\n";
    struct Walk
    {
        const GuiService& gui;
        std::ostringstream& out;
        void run(const Control& control, float x0, float y0)
        {
            for (zdiGuiHandle handle : control.children)
            {
                const Control& c = *gui.get(handle);
                if (!c.visible)
                    continue;
                const float x = x0 + c.position[0];
                const float y = y0 + c.position[1];
                // The numbers follow the table in stateName. States 7 and 8 are disabled as well
                // as highlighted or focused, so two of these looks can hold at once.
                const bool focused = c.state == 2 || c.state == 8 || c.state == 3;
                const bool highlighted = c.state == 1 || c.state == 7;
                const bool disabled = c.state >= 6 && c.state <= 8;
                // Opacity (an inactive control is drawn at half) and turning
                // hold for the control and what lies below it.
                const float opacity = c.active ? c.opacity : c.opacity * 0.5f;
                out << "<g";
                if (opacity != 1.0f)
                    out << " opacity=\"" << number(opacity) << "\"";
                // SVG wants degrees and a point to turn about. That point is the centre, as in
                // getControlRect, so the drawing agrees with the box reported there.
                if (c.rotation != 0.0f)
                    out << " transform=\"rotate(" << number(c.rotation * 180.0f / std::numbers::pi_v<float>) << " "
                        << number(x + c.size[0] * 0.5f) << " " << number(y + c.size[1] * 0.5f) << ")\"";
                out << ">\n";
                // A control without an area gets no frame, but its picture name, its text and its
                // children are still drawn.
                if (c.size[0] > 0.0f && c.size[1] > 0.0f)
                {
                    const char* fill = c.kind == "button"  ? (highlighted ? "#4a5a7a" : "#2e3648")
                                       : c.kind == "image" ? "#303a30"
                                                           : "none";
                    out << "<rect x=\"" << number(x) << "\" y=\"" << number(y) << "\" width=\"" << number(c.size[0])
                        << "\" height=\"" << number(c.size[1]) << "\" fill=\"" << fill << "\" stroke=\""
                        << (focused ? "#ffd75e" : "#59607a") << "\" stroke-width=\"" << (focused ? 3 : 1) << "\"/>\n";
                    if (!c.highlight.empty())
                        out << "<rect x=\"" << number(x - 3) << "\" y=\"" << number(y - 3) << "\" width=\""
                            << number(c.size[0] + 6) << "\" height=\"" << number(c.size[1] + 6)
                            << "\" fill=\"none\" stroke=\"#7fd1ff\" stroke-dasharray=\"6 3\" stroke-width=\"2\"/>\n";
                }
                // One label for what fills the control: a resource comes before a texture and both
                // before the name, then the visual in braces and the view are added behind.
                std::string picture = c.image;
                if (c.imageResource)
                    picture = "resource " + std::to_string(c.imageResource);
                else if (c.imageTexture)
                    picture = "texture " + std::to_string(c.imageTexture);
                if (!c.visual.empty())
                    picture += (picture.empty() ? "" : " ") + std::string("{") + c.visual + "}";
                if (c.view)
                {
                    const GuiView* v = gui.view(c.view);
                    picture += v && v->world ? " <view of world " + std::to_string(v->world) + ">" : " <empty view>";
                }
                if (!picture.empty())
                    out << "<text x=\"" << number(x + 4) << "\" y=\"" << number(y + 14)
                        << "\" fill=\"#8fbf8f\" font-size=\"12\">[" << escapeXml(picture) << "]</text>\n";
                if (!c.text.empty())
                {
                    const std::vector<std::u16string> all = gui.lines(c);
                    // y is the baseline in SVG, so a line is placed 4 above the lower edge of its
                    // row: the first at y + kLineHeight - 4, the next one kLineHeight further
                    // down.
                    for (size_t i = 0; i < all.size(); ++i)
                        out << "<text x=\"" << number(x + 2) << "\" y=\""
                            << number(y + kLineHeight * static_cast<float>(i + 1) - 4.0f) << "\" fill=\""
                            << (disabled ? "#777" : "#e8e8e8") << "\">" << escapeXml(narrow(all[i])) << "</text>\n";
                }
                // Has to run before the group is closed, or opacity and rotation would not reach
                // the children.
                run(c, x, y);
                out << "</g>\n";
            }
        }
    } walk{*this, out};
    if (m_loadingScreen)
        out << "<text x=\"" << number(width - 200) << "\" y=\"" << number(height - 20)
            << "\" fill=\"#e8e8e8\">Loading...</text>\n";
    for (const Control* scene : scenes)
    {
        out << "<!-- " << escapeXml(scene->file) << " -->\n";
        // The walk adds only the positions of children, so the scene's own is given as the
        // starting point. The root itself gets no frame, opacity or rotation.
        walk.run(*scene, scene->position[0], scene->position[1]);
    }
    out << "</svg>\n";
    return out.str();
}
} // namespace ZendelHost
