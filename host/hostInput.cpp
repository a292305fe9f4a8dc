/*
 * Drives the input of a hosted program from JSON: devices with named controls, an event queue per
 * listener, player inputs that read commands through configured bindings, and scripts that replay
 * steps by frame. A script step reaches a Device through DeviceService, which posts events for
 * connections, removals and reassignments, while a control change is just stored. A PlayerInput
 * keeps pointers to its devices and asks InputService for a command, which walks the bindings of
 * the player's configuration and reads the controls at that moment. Players cache a pointer into
 * the configurations and compare a version number before using it. A script has to be parsed
 * first; its sections then wait until reached() starts them, and apply() runs what is due on one
 * frame.
 */
#include "hostInput.h"
#include "hostGui.h"
#include "hostPlatform.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

namespace ZendelHost
{
namespace
{
using Json = nlohmann::json;

bool readText(const std::string& path, std::string& text, std::string& why)
{
    // Binary mode keeps the bytes as they are on disk, with no newline translation on Windows.
    std::ifstream in(path, std::ios::binary);
    if (!in)
    {
        why = "cannot read " + path;
        return false;
    }
    std::ostringstream out;
    // An empty file inserts nothing and sets the fail bit of out, but str() still gives an empty
    // text. It therefore counts as read, and the JSON parser is what refuses it.
    out << in.rdbuf();
    text = out.str();
    return true;
}

// Writes out only on success, so a caller's default survives a failure, and why is set only on
// failure. A number written as 1.0 is a float to the parser and is refused.
bool readInt(const Json& object, const char* key, int64_t& out, std::string& why)
{
    const auto it = object.find(key);
    if (it == object.end() || !it->is_number_integer())
    {
        why = std::string("\"") + key + "\" must be an integer";
        return false;
    }
    out = it->get<int64_t>();
    return true;
}

// A missing key, another type and an empty text all fail with the same message. As in readInt(),
// out keeps its old value then.
bool readName(const Json& object, const char* key, std::string& out, std::string& why)
{
    const auto it = object.find(key);
    if (it == object.end() || !it->is_string() || it->get<std::string>().empty())
    {
        why = std::string("\"") + key + "\" must be a non-empty text";
        return false;
    }
    out = it->get<std::string>();
    return true;
}

// One binding of a configuration; problem says what is wrong with it.
void readBinding(const Json& entry, InputBinding& binding, std::string& problem)
{
    int64_t number = 0;
    if (!entry.is_object())
    {
        problem = "a binding must be an object";
        return;
    }
    if (!readInt(entry, "context", number, problem))
        return;
    binding.context = static_cast<int32_t>(number);
    if (!readInt(entry, "command", number, problem))
        return;
    binding.command = static_cast<int32_t>(number);
    // The name is optional, and one of another type is skipped rather than refused, unlike device
    // and scale. It has no part in command values; boundControl() matches on it.
    if (entry.contains("name") && entry["name"].is_string())
        binding.name = entry["name"].get<std::string>();
    const auto controls = entry.find("controls");
    if (controls == entry.end() || !controls->is_array() || controls->empty())
    {
        problem = "\"controls\" must be a non-empty list of control names";
        return;
    }
    // The order of the list matters: the position of a control here is the index of its value in
    // commandValues(). On a bad entry the binding is left half filled, and loadConfigText()
    // discards it.
    for (const Json& control : *controls)
    {
        if (!control.is_string())
        {
            problem = "\"controls\" must hold texts";
            return;
        }
        binding.controls.push_back(control.get<std::string>());
    }
    if (entry.contains("device"))
    {
        if (!entry["device"].is_string())
        {
            problem = "\"device\" must be a text";
            return;
        }
        binding.device = entry["device"].get<std::string>();
    }
    if (entry.contains("scale"))
    {
        if (!entry["scale"].is_number())
        {
            problem = "\"scale\" must be a number";
            return;
        }
        binding.scale = entry["scale"].get<float>();
    }
}
} // namespace

// --- devices ------------------------------------------------------------------------------------

float Device::control(const std::string& name) const
{
    // A control that was never set reads as 0, just like one at rest, so callers need not know
    // which controls a device has.
    const auto it = m_controls.find(name);
    return it == m_controls.end() ? 0.0f : it->second;
}

bool Device::hasInput() const
{
    // Negative values count too: an axis at -0.2 is input.
    return std::any_of(m_controls.begin(), m_controls.end(), [](const auto& entry) { return entry.second != 0.0f; });
}

// Devices are matched by name. A known one is reused, so pointers held by players and events still
// point at the same object; the kind given on a later connect is then ignored. A new one is
// allocated on its own, so its address does not change when the list grows. An empty name gives
// null and posts nothing.
Device* DeviceService::connect(const std::string& name, const std::string& kind, int32_t playerIndex)
{
    if (name.empty())
        return nullptr;
    Device* device = find(name);
    if (!device)
    {
        m_devices.push_back(std::make_unique<Device>(name, kind, playerIndex));
        device = m_devices.back().get();
    }
    device->setConnected(true);
    device->setPlayerIndex(playerIndex);
    post(Zendel::zdiDeviceConnected, device);
    return device;
}

Device* DeviceService::find(const std::string& name) const
{
    for (const auto& device : m_devices)
        if (device->name() == name)
            return device.get();
    return nullptr;
}

// The device stays in the list, marked as disconnected, because events and players may still point
// at it. A second removal returns false and posts no second event.
bool DeviceService::remove(const std::string& name)
{
    Device* device = find(name);
    if (!device || !device->connected())
        return false;
    device->setConnected(false);
    device->releaseAll();
    // Posted last, so whoever handles the event finds the device already disconnected.
    post(Zendel::zdiDeviceRemoved, device);
    return true;
}

// Being connected is not required here: a removed device can be given another player index too,
// and the event is posted all the same.
bool DeviceService::reassign(const std::string& name, int32_t playerIndex)
{
    Device* device = find(name);
    if (!device)
        return false;
    device->setPlayerIndex(playerIndex);
    post(Zendel::zdiDeviceReassigned, device);
    return true;
}

// Each live listener gets its own copy, so one clearing its queue does not take events from
// another. A listener added later does not see earlier events; m_posted keeps the record of them.
void DeviceService::post(uint32_t type, Device* device, uint32_t a, uint32_t b)
{
    const Zendel::zdiDeviceEvent event{type, device, a, b};
    m_posted.push_back(event);
    for (Listener& entry : m_listeners)
        if (entry.live)
            entry.events.push_back(event);
}

size_t DeviceService::listenerCount() const
{
    return static_cast<size_t>(
        std::count_if(m_listeners.begin(), m_listeners.end(), [](const Listener& entry) { return entry.live; }));
}

// A handle is an index into m_listeners. Negative, too large and already removed handles all give
// null, which is the one check the other handle methods rely on.
DeviceService::Listener* DeviceService::listener(int32_t handle)
{
    if (handle < 0 || static_cast<size_t>(handle) >= m_listeners.size() || !m_listeners[handle].live)
        return nullptr;
    return &m_listeners[handle];
}

size_t DeviceService::pendingCount(int32_t handle) const
{
    // listener() is not const but changes nothing, so casting const away here leaves the service
    // as it was.
    return const_cast<DeviceService*>(this)->listener(handle) ? m_listeners[static_cast<size_t>(handle)].events.size()
                                                              : 0;
}

// Handles are never reused: with listeners 0 and 1, removing 0 and adding another gives 2.
int32_t DeviceService::addListener(const void* owner)
{
    m_listeners.push_back({owner, true, {}});
    return static_cast<int32_t>(m_listeners.size() - 1);
}

void DeviceService::removeListener(int32_t handle)
{
    if (Listener* entry = listener(handle))
    {
        // The entry is only marked dead. Erasing it would shift the later entries and make their
        // handles point at the wrong listener.
        entry->live = false;
        entry->events.clear();
    }
}

// Hands out the queue itself, not a copy: the pointer holds until the next post() or clearEvents()
// for this listener. Reading does not consume, so the same events come back until clearEvents() is
// called. An unknown handle and an empty queue both give null with a count of 0.
const Zendel::zdiDeviceEvent* DeviceService::getEvents(int32_t handle, uint32_t& count)
{
    Listener* entry = listener(handle);
    count = entry ? static_cast<uint32_t>(entry->events.size()) : 0;
    return count ? entry->events.data() : nullptr;
}

void DeviceService::clearEvents(int32_t handle)
{
    if (Listener* entry = listener(handle))
    {
        entry->events.clear();
        // Counts clears on live handles only; an unknown handle changes nothing.
        ++m_clears;
    }
}

// --- player inputs ------------------------------------------------------------------------------

bool PlayerInput::holds(const Device* device) const
{
    return std::find(m_devices.begin(), m_devices.end(), device) != m_devices.end();
}

// Known means fed or bound in an active context, not pressed: a bound command whose controls are
// all at rest is still known.
bool PlayerInput::isCommandKnown(int32_t command) { return m_service.commandValues(*this, command, m_scratch); }

// The first entry is the number of values and the values follow: a two-control command at 0.5 and
// 0 gives {2, 0.5, 0}. Null means the command is not known. The array belongs to this player input
// and is overwritten by its next call, so callers must copy what they want to keep.
const float* PlayerInput::getCommandValues(int32_t command)
{
    if (!m_service.commandValues(*this, command, m_scratch))
        return nullptr;
    // Values past kMaxValues are dropped, and the count written is the cut one. The array needs
    // one more entry than kMaxValues for that count.
    const size_t count = std::min(m_scratch.size(), kMaxValues);
    m_values[0] = static_cast<float>(count);
    for (size_t i = 0; i < count; ++i)
        m_values[1 + i] = m_scratch[i];
    return m_values;
}

const std::vector<InputBinding>* PlayerInput::bindings() const
{
    // A successful load replaces the configurations and leaves the old pointer dangling, so it
    // must not be used before this check. A null result is cached as well, until the version
    // changes.
    if (m_bindingsVersion != m_service.configsVersion())
    {
        m_bindings = m_service.findConfig(m_config);
        m_bindingsVersion = m_service.configsVersion();
    }
    return m_bindings;
}

void PlayerInput::attachDevice(Zendel::zdiDevice* device)
{
    // The cast relies on each zdiDevice handed in being a Device of this host. A device is listed
    // once per player, but attaching does not take it away from another player.
    Device* own = static_cast<Device*>(device);
    if (own && !holds(own))
        m_devices.push_back(own);
}

void PlayerInput::detachDevice(Zendel::zdiDevice* device)
{
    // A device that is not attached, or null, leaves the list unchanged.
    m_devices.erase(std::remove(m_devices.begin(), m_devices.end(), static_cast<Device*>(device)), m_devices.end());
}

bool PlayerInput::isActive()
{
    return m_enabled &&
           std::any_of(m_devices.begin(), m_devices.end(), [](const Device* device) { return device->connected(); });
}

bool PlayerInput::loadConfig(const char* configName)
{
    const std::string name = configName ? configName : "";
    // Recorded before the lookup, so requests for unknown configurations show up too. When the
    // lookup fails, the player keeps its previous configuration.
    m_configRequests.push_back(name);
    if (!m_service.findConfig(name))
        return false;
    m_config = name;
    // The service's version has not changed here, only the name, so without this the cached
    // pointer to the former configuration would stay in use.
    m_bindingsVersion = UINT64_MAX; // found again on next use
    return true;
}

// --- the input service --------------------------------------------------------------------------

InputService::InputService()
{
    // Pushed in slot order, so the index in m_players is the slot. Each player input is allocated
    // on its own, and the pointers handed out stay valid as long as the service.
    for (int32_t slot = 0; slot < kSlotCount; ++slot)
        m_players.push_back(std::make_unique<PlayerInput>(*this, slot));
}

InputService::~InputService() = default;

bool InputService::loadConfigText(const std::string& text, std::string& why)
{
    // With exceptions turned off, broken JSON comes back as a discarded value and is tested for
    // below instead of being thrown.
    const Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object())
    {
        why = "not a JSON object";
        return false;
    }
    const auto configs = root.find("configs");
    if (configs == root.end() || !configs->is_object())
    {
        why = "\"configs\" must be an object of named configurations";
        return false;
    }
    // Everything is built aside first, so one bad binding refuses the whole text and leaves the
    // current configurations in force.
    std::map<std::string, std::vector<InputBinding>> parsed;
    for (const auto& [name, list] : configs->items())
    {
        if (!list.is_array())
        {
            why = "configuration \"" + name + "\" must be a list of bindings";
            return false;
        }
        std::vector<InputBinding>& bindings = parsed[name];
        for (const Json& entry : list)
        {
            InputBinding binding;
            std::string problem;
            readBinding(entry, binding, problem);
            if (!problem.empty())
            {
                why = "configuration \"" + name + "\": " + problem;
                return false;
            }
            bindings.push_back(std::move(binding));
        }
    }
    // This destroys the old binding lists. The version step that follows tells
    // PlayerInput::bindings() to look its list up again; the two must stay together.
    m_configs = std::move(parsed);
    ++m_configsVersion;
    return true;
}

bool InputService::loadConfigFile(const std::string& path, std::string& why)
{
    std::string text;
    return readText(path, text, why) && loadConfigText(text, why);
}

// The pointer leads into m_configs and lasts until the next successful load. Null means no such
// configuration, which differs from one with an empty list.
const std::vector<InputBinding>* InputService::findConfig(const std::string& name) const
{
    const auto it = m_configs.find(name);
    return it == m_configs.end() ? nullptr : &it->second;
}

void InputService::loadInputConfig(const char* fileName, const std::string& folder)
{
    const std::string name = fileName ? fileName : "";
    // Logged even when no folder is given and nothing gets loaded.
    m_configLoads.push_back(name);
    if (folder.empty())
        return;
    // The configuration of "library_playinput_game.zli" is
    // <folder>/library_playinput_game.json.
    std::string stem = name.substr(name.find_last_of("/\\") == std::string::npos ? 0 : name.find_last_of("/\\") + 1);
    // Cuts at the last dot only, so "a.b.zli" becomes "a.b". A name without a dot is kept whole,
    // because substr() then gets npos as its length, and ".zli" leaves nothing.
    stem = stem.substr(0, stem.find_last_of('.'));
    // From here an empty m_configError means the load worked. On failure the text says why, and
    // the earlier configurations remain.
    m_configError.clear();
    if (stem.empty())
        m_configError = "no configuration file named";
    else
        loadConfigFile(folder + "/" + stem + ".json", m_configError);
}

// Fills values with one number per control position and returns whether the command is known. With
// controls ["a", "b"] and scale -1, a pad holding a at 0.5 gives {-0.5, 0}. The list is cleared
// first, so callers can reuse one vector.
bool InputService::commandValues(const PlayerInput& input, int32_t command, std::vector<float>& values) const
{
    values.clear();
    bool known = false;
    // A command fed by setKeyState() counts before any configuration, context or enabled check, so
    // it works even for a disabled player.
    if (m_fed.count(command))
    {
        known = true;
        values.push_back(1.0f);
    }
    const std::vector<InputBinding>* bindings = input.bindings();
    if (!bindings || !input.enabled())
        return known;
    for (const InputBinding& binding : *bindings)
    {
        if (binding.command != command || !isContextOn(binding.context))
            continue;
        // A screen asking the player holds the game's own contexts back.
        if (blocked() && binding.context != 0 && binding.context != 3)
            continue;
        // Set before any device is looked at, so a bound command with no connected device returns
        // true with zeros.
        known = true;
        // Grows to the longest matching binding; resize() keeps the values already found by
        // earlier ones.
        if (values.size() < binding.controls.size())
            values.resize(binding.controls.size(), 0.0f);
        for (const Device* device : input.devices())
        {
            // A binding without a device kind takes every connected device of the player.
            if (!device->connected() || (!binding.device.empty() && binding.device != device->kind()))
                continue;
            for (size_t i = 0; i < binding.controls.size(); ++i)
            {
                const float value = device->control(binding.controls[i]) * binding.scale;
                // The value furthest from zero wins with its sign kept: 0.3 then -0.8 gives -0.8.
                // On a tie the earlier one stays, so a fed 1.0 is not replaced by an axis at -1.0.
                if (std::fabs(value) > std::fabs(values[i]))
                    values[i] = value;
            }
        }
    }
    return known;
}

Zendel::zdiPlayerInput* InputService::getPlayerInput(int32_t slot)
{
    return slot >= 0 && slot < kSlotCount ? m_players[static_cast<size_t>(slot)].get() : nullptr;
}

void InputService::removeDevice(Zendel::zdiDevice* device)
{
    for (auto& player : m_players)
        player->detachDevice(device);
}

// If several players hold the device, the lowest slot is returned.
Zendel::zdiPlayerInput* InputService::findDeviceOwner(Zendel::zdiDevice* device)
{
    for (auto& player : m_players)
        if (player->holds(static_cast<Device*>(device)))
            return player.get();
    return nullptr;
}

// The first enabled player among slots 0 to 6 with a control off zero wins, whatever that control
// is bound to. Without one, the current selection stands. The loop indexes m_players directly, so
// kSlotCount must be at least 7.
Zendel::zdiPlayerInput* InputService::pickPlayerInput(Zendel::zdiPlayerInput* selected)
{
    for (int32_t slot = 0; slot < 7; ++slot)
    {
        PlayerInput& player = *m_players[static_cast<size_t>(slot)];
        if (player.enabled() && std::any_of(player.devices().begin(), player.devices().end(),
                                            [](const Device* device) { return device->hasInput(); }))
            return &player;
    }
    return selected;
}

// Takes a as the slot itself, without asking whether that player is enabled or has input. From 7
// upwards the current selection is kept.
Zendel::zdiPlayerInput* InputService::pickPlayerInputFor(Zendel::zdiPlayerInput* selected, uint32_t a, uint32_t)
{
    return a < 7 ? m_players[a].get() : selected;
}

void InputService::setKeyState(int32_t command, bool pressed)
{
    if (pressed)
    {
        m_fed.insert(command);
        // The log takes each press, repeats included, while releases are not logged. A single
        // release ends the press however often it was fed.
        m_fedLog.push_back(command);
    }
    else
        m_fed.erase(command);
}

// Asks for a value off zero from some player, so a command that is known but at rest is not
// pressed.
bool InputService::isKeyPressed(int32_t command)
{
    if (m_fed.count(command))
        return true;
    for (auto& player : m_players)
        if (commandValues(*player, command, m_keyValues))
            for (float value : m_keyValues)
                if (value != 0.0f)
                    return true;
    return false;
}

void InputService::setInputMode(int32_t context, bool on, int32_t flags)
{
    // Calls are logged even when the context is already in that state.
    m_modeCalls.push_back({context, on, flags});
    if (on)
        m_contexts.insert(context);
    else
        m_contexts.erase(context);
}

void InputService::resetContext(int32_t flags)
{
    // A reset is logged with -1 in place of a context, to tell it from an ordinary call.
    m_modeCalls.push_back({-1, false, flags});
    m_contexts.clear();
}

// --- scripts ------------------------------------------------------------------------------------

bool InputScript::parse(const std::string& text, std::string& why)
{
    const Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_array())
    {
        why = "an input script is a JSON list of steps";
        return false;
    }
    // Steps and sections are collected aside, so a refused script leaves the one loaded before as
    // it was.
    std::vector<Step> steps;
    std::vector<Section> sections;
    for (size_t index = 0; index < root.size(); ++index)
    {
        const Json& entry = root[index];
        Step step;
        // A step belongs to the last section entry above it, or to none (-1). In the list step,
        // section, step, the first gets -1 and the last gets 0.
        step.section = static_cast<int32_t>(sections.size()) - 1;
        // Within a section a step's frame counts from the milestone's own
        // frame, which has already run: the first step can come the frame after.
        const int64_t earliest = step.section < 0 ? 0 : 1;
        // Stays empty while the entry is good; the branches below only set it, and one check after
        // them refuses the script. The branches run in order, so an entry with both connect and
        // press is a connect.
        std::string problem;
        int64_t number = 0;
        if (entry.is_object() && entry.contains("section"))
        {
            Section section;
            if (entry.size() != 1)
                problem = "a section entry holds only \"section\"";
            else if (readName(entry, "section", section.milestone, problem))
            {
                // A section entry is no step itself, so it skips the check and the push at the end
                // of the loop.
                sections.push_back(std::move(section));
                continue;
            }
        }
        else if (!entry.is_object())
            problem = "a step must be an object";
        else if (!readInt(entry, "frame", step.frame, problem) || step.frame < earliest)
            problem = problem.empty()
                          ? (earliest == 0 ? "\"frame\" must not be negative" : "a section's \"frame\" counts from 1")
                          : problem;
        else if (entry.contains("connect"))
        {
            step.kind = Step::Connect;
            // Every field is checked for its type before it is read: a
            // wrong one refuses the script with its step and reason rather
            // than throwing out of the host.
            step.kindName = "pad";
            // The kind may be left out, but a wrong one is an error. The player is optional too,
            // and without it the step keeps its default index.
            if (entry.contains("kind"))
                readName(entry, "kind", step.kindName, problem);
            if (problem.empty() && readName(entry, "connect", step.device, problem) && entry.contains("player") &&
                readInt(entry, "player", number, problem))
                step.player = static_cast<int32_t>(number);
        }
        else if (entry.contains("remove"))
        {
            step.kind = Step::Remove;
            readName(entry, "remove", step.device, problem);
        }
        else if (entry.contains("reassign"))
        {
            step.kind = Step::Reassign;
            if (readName(entry, "reassign", step.device, problem) && readInt(entry, "player", number, problem))
                step.player = static_cast<int32_t>(number);
        }
        else if (entry.contains("press") || entry.contains("release") || entry.contains("axis"))
        {
            step.kind = Step::Control;
            const char* key = entry.contains("press") ? "press" : entry.contains("release") ? "release" : "axis";
            if (readName(entry, "device", step.device, problem) && readName(entry, key, step.control, problem))
            {
                // Press and release are stored as the control values 1 and 0, so apply() handles
                // them and axis alike.
                step.value = std::string(key) == "press" ? 1.0f : 0.0f;
                if (std::string(key) == "axis")
                {
                    if (!entry.contains("value") || !entry["value"].is_number())
                        problem = "\"value\" must be a number";
                    else
                        step.value = entry["value"].get<float>();
                }
            }
        }
        else if (entry.contains("pick"))
        {
            const Json& pick = entry["pick"];
            if (pick.is_boolean())
                step.kind = Step::Pick;
            else if (pick.is_array() && pick.size() == 2 && pick[0].is_number_unsigned() &&
                     pick[1].is_number_unsigned())
            {
                // The parser stores whole numbers without a minus sign as unsigned, so [1, 2]
                // passes and [-1, 2] is refused.
                step.kind = Step::PickFor;
                step.a = pick[0].get<uint32_t>();
                step.b = pick[1].get<uint32_t>();
            }
            else
                problem = "\"pick\" must be true or [a, b]";
        }
        else if (entry.contains("click") || entry.contains("hover"))
        {
            step.kind = entry.contains("click") ? Step::Click : Step::Hover;
            readName(entry, entry.contains("click") ? "click" : "hover", step.control, problem);
        }
        else if (entry.contains("pointer"))
        {
            // The pointer goes to a pixel of the screen, or away (false).
            step.kind = Step::Pointer;
            const Json& pointer = entry["pointer"];
            if (pointer.is_boolean() && !pointer.get<bool>())
                step.value = 0.0f;
            else if (pointer.is_array() && pointer.size() == 2 && pointer[0].is_number_integer() &&
                     pointer[1].is_number_integer() && pointer[0].get<int64_t>() >= 0 &&
                     pointer[1].get<int64_t>() >= 0 && pointer[0].get<int64_t>() <= 16384 &&
                     pointer[1].get<int64_t>() <= 16384)
            {
                // The value serves as the flag for a pointer on the screen; x and y count only
                // when it is 1.
                step.value = 1.0f;
                step.x = static_cast<int32_t>(pointer[0].get<int64_t>());
                step.y = static_cast<int32_t>(pointer[1].get<int64_t>());
            }
            else
                problem = "\"pointer\" must be [x, y] (pixels from 0 to 16384) or false";
        }
        else if (entry.contains("input_device"))
        {
            step.kind = Step::InputDevice;
            if (readName(entry, "input_device", step.control, problem) && step.control != "pad" &&
                step.control != "keyboard")
                problem = "\"input_device\" must be \"pad\" or \"keyboard\"";
        }
        else if (entry.contains("overlay") || entry.contains("online"))
        {
            const char* key = entry.contains("overlay") ? "overlay" : "online";
            step.kind = entry.contains("overlay") ? Step::Overlay : Step::Online;
            if (!entry[key].is_boolean())
                problem = std::string("\"") + key + "\" must be true or false";
            else
                step.value = entry[key].get<bool>() ? 1.0f : 0.0f;
        }
        else if (entry.contains("menu"))
        {
            step.kind = Step::Menu;
            if (readName(entry, "menu", step.menu.property, problem) &&
                readName(entry, "object", step.menu.object, problem) &&
                (!entry.contains("component") || readName(entry, "component", step.menu.component, problem)))
            {
                // Not read through readName(), because an empty text is allowed here, while the
                // property and object must be named.
                if (!entry.contains("text") || !entry["text"].is_string())
                    problem = "\"text\" must be a string";
                else
                    step.menu.text = entry["text"].get<std::string>();
            }
        }
        else
            problem = "a step needs connect, remove, reassign, press, release, axis, pick, click, hover, "
                      "pointer, input_device, overlay, online or menu";
        if (!problem.empty())
        {
            // The index counts from 0 over the whole list, section entries included.
            why = "step " + std::to_string(index) + ": " + problem;
            return false;
        }
        steps.push_back(std::move(step));
    }
    // Stable, because steps on the same frame must run in the order written: a connect and a press
    // of the same device on frame 5 would fail the other way round.
    std::stable_sort(steps.begin(), steps.end(),
                     [](const Step& a, const Step& b)
                     { return a.section != b.section ? a.section < b.section : a.frame < b.frame; });
    m_steps = std::move(steps);
    m_sections = std::move(sections);
    m_started = 0;
    return true;
}

bool InputScript::reached(const std::string& text, int64_t frame)
{
    // Sections start strictly in the order of the script: only the next one is compared, so a
    // later milestone that comes early is ignored. It may share the frame of the section before it
    // but not precede it.
    if (m_started >= m_sections.size() || m_sections[m_started].milestone != text ||
        (m_started > 0 && frame < m_sections[m_started - 1].start))
        return false;
    m_sections[m_started++].start = frame;
    return true;
}

// Sections that have not started do not count, as their frames are not known yet. The result can
// therefore grow after reached(), and it is -1 when no step has a known frame.
int64_t InputScript::lastFrame() const
{
    int64_t last = -1;
    for (const Step& step : m_steps)
        if (step.section < 0 || m_sections[size_t(step.section)].start >= 0)
            last = std::max(last, frameOf(step));
    return last;
}

std::string InputService::boundControl(const std::string& commandName, const std::string& deviceKind) const
{
    for (const auto& config : m_configs)
        for (const InputBinding& binding : config.second)
        {
            const std::string& label = binding.name;
            // The label must equal the command name or end with it after a space. For "Player
            // Jump" and "Jump", the comparison starts at 11 - 4 = 7 and the character at 6 is a
            // space, so it matches; "SuperJump" does not.
            const bool named = label == commandName || (label.size() > commandName.size() &&
                                                        label.compare(label.size() - commandName.size(),
                                                                      commandName.size(), commandName) == 0 &&
                                                        label[label.size() - commandName.size() - 1] == ' ');
            // The first match over all configurations wins, not just those in use by a player, and
            // only its first control is returned.
            if (named && !binding.controls.empty() && (binding.device.empty() || binding.device == deviceKind))
                return binding.controls.front();
        }
    return std::string();
}

// The device is its own pointer object, so nothing is allocated; null tells the caller that there
// is no pointer position at present.
Zendel::zdiPointer* PointerDevice::getPointer()
{
    int32_t x = 0, y = 0;
    return m_service.getPointerPosition(x, y) ? this : nullptr;
}

void PointerDevice::getPosition(int32_t& x, int32_t& y)
{
    if (!m_service.getPointerPosition(x, y))
        x = y = 0;
}

void PointerDevice::getMovement(float& dx, float& dy) { m_service.pointerMovement(dx, dy); }

bool PointerDevice::isButtonPressed(int32_t button)
{
    // Buttons other than the main one always read as released.
    return button == Zendel::zdiPointer::kMainButton && m_service.isPointerButtonPressed();
}

// The pointer's button is the control "mouse_left" of a connected device of kind "keyboard", so a
// script presses it there; the same control on another kind of device is ignored.
bool DeviceService::isPointerButtonDown() const
{
    for (const auto& device : m_devices)
        if (device->connected() && device->kind() == "keyboard" && device->control("mouse_left") != 0.0f)
            return true;
    return false;
}

int32_t PointerDevice::getScrollDelta()
{
    int32_t delta = 0;
    return m_service.getPointerScroll(delta) ? delta : 0;
}

std::string InputService::bindingText(int32_t command, int32_t deviceKind, bool buttonsOnly) const
{
    // The first player's configuration decides. If it is not found, the first configuration in the
    // map stands in, so a text can be given before the player has loaded one.
    const std::vector<InputBinding>* bindings = findConfig(m_players[0]->configName());
    if (!bindings && !m_configs.empty())
        bindings = &m_configs.begin()->second;
    if (!bindings)
        return std::string();
    // Searching backwards from position 0 can only match at the start, so the rest of the text is
    // not scanned.
    auto startsWith = [](const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; };
    auto isAxis = [](const std::string& control)
    {
        return control.size() > 2 && control[control.size() - 2] == '_' &&
               (control.back() == 'x' || control.back() == 'y');
    };
    std::vector<std::string> names;
    for (const InputBinding& binding : *bindings)
    {
        if (binding.command != command)
            continue;
        for (const std::string& control : binding.controls)
        {
            const bool key = startsWith(control, "key_");
            const bool mouse = startsWith(control, "mouse_");
            // Kind 0 takes keys, 2 takes mouse controls and 1 takes whatever is neither; other
            // kinds match nothing. The binding's own device field and its context are not
            // considered.
            const bool kindMatches = deviceKind == 0   ? key
                                     : deviceKind == 2 ? mouse
                                                       : deviceKind == 1 && !key && !mouse;
            if (!kindMatches || (buttonsOnly && isAxis(control)) ||
                std::find(names.begin(), names.end(), control) != names.end())
                continue;
            // Each control is listed once, in the order first met, so "key_w" bound in two
            // contexts appears a single time.
            names.push_back(control);
        }
    }
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : " / ") + name;
    return text;
}

uint32_t InputService::getBindingText(int32_t command, int32_t deviceKind, char16_t* buffer, uint32_t capacity,
                                      bool buttonsOnly)
{
    if (!buffer || capacity == 0)
        return 0;
    // Control names are ASCII; a text longer than the buffer is cut.
    const std::string text = bindingText(command, deviceKind, buttonsOnly);
    // One place is kept for the closing zero: with a capacity of 4, "key_w" is cut to "key" and 3
    // is returned. The check for zero above keeps the subtraction from wrapping.
    const uint32_t length = uint32_t(std::min<size_t>(text.size(), capacity - 1));
    for (uint32_t i = 0; i < length; ++i)
        buffer[i] = char16_t(static_cast<unsigned char>(text[i]));
    buffer[length] = 0;
    return length;
}

// Blocks are counted per layer, so a layer begun twice must be ended twice. An end without a begin
// is only tallied and does not push a count below zero.
void InputService::endBlock(int32_t layer)
{
    auto it = m_blocks.find(layer);
    if (it == m_blocks.end())
    {
        ++m_unmatchedBlockEnds;
        return;
    }
    if (--it->second == 0)
        m_blocks.erase(it);
}

bool InputScript::load(const std::string& path, std::string& why)
{
    std::string text;
    return readText(path, text, why) && parse(text, why);
}

// Keeps no record of what has run: calling it twice for a frame repeats the steps, and the steps
// of a skipped frame are not made up for. A failing step makes the result false, but the others
// still run.
bool InputScript::apply(int64_t frame, DeviceService& devices, GuiService* gui, PlatformService* platform,
                        std::vector<DebugMenuWrite>* menu) const
{
    bool good = true;
    for (const Step& step : m_steps)
    {
        // An unstarted section has no frame to count from, so that test comes before frameOf().
        if ((step.section >= 0 && m_sections[size_t(step.section)].start < 0) || frameOf(step) != frame)
            continue;
        switch (step.kind)
        {
        case Step::Connect:
            devices.connect(step.device, step.kindName, step.player);
            break;
        case Step::Remove:
            // The call stands left of the && so that it runs even when an earlier step has failed;
            // swapping the two would skip it.
            good = devices.remove(step.device) && good;
            break;
        case Step::Reassign:
            good = devices.reassign(step.device, step.player) && good;
            break;
        case Step::Control:
            // Fails only for a name that was never connected, since a removed device is still
            // found.
            if (Device* device = devices.find(step.device))
                device->setControl(step.control, step.value);
            else
                good = false;
            break;
        case Step::Pick:
            devices.post(Zendel::zdiDevicePickPlayerInput, nullptr);
            break;
        case Step::PickFor:
            devices.post(Zendel::zdiDevicePickPlayerInputFor, nullptr, step.a, step.b);
            break;
        case Step::Click:
            good = gui && gui->click(step.control) && good;
            break;
        case Step::Hover:
            good = gui && gui->hover(step.control) && good;
            break;
        case Step::Pointer:
            devices.setPointer(step.value != 0.0f, step.x, step.y);
            break;
        case Step::InputDevice:
            // Without a gui this step is dropped and not counted as a failure, unlike click and
            // hover.
            if (gui)
                gui->setInputDevice(step.control == "pad" ? 1 : 0);
            break;
        case Step::Overlay:
            // Without a platform the step counts as failed, as it does for online below.
            good = platform && good;
            if (platform)
                platform->setOverlayActive(step.value != 0.0f);
            break;
        case Step::Online:
            good = platform && good;
            if (platform)
                platform->setOnline(step.value != 0.0f);
            break;
        case Step::Menu:
            // Without a debug menu (no game to write to) the step is dropped.
            if (menu)
                menu->push_back(step.menu);
            break;
        }
    }
    return good;
}
} // namespace ZendelHost
