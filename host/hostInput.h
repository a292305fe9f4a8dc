#pragma once
// The stand-in host's input: devices whose controls a test or a script sets
// frame by frame, the device events they raise, and the player inputs that
// turn the controls into the game's commands through the input configuration
// and the input contexts switched on.
//
// Controls are named per device ("a", "start", "left_x" on a pad, "key_w" on
// a keyboard); a button reads 1 while pressed, an axis -1 to 1. The input
// configuration is a JSON file (data/input/<library name>.json):
//
//     {"configs": {"player_config0": [
//         {"context": 1, "command": 3, "controls": ["left_y"], "device": "pad"},
//         {"context": 1, "command": 10, "controls": ["right_x", "right_y"]}]}}
//
// A binding gives a command (the game's id) its values from the controls
// listed (value i from control i, times "scale", default 1) while its context
// is on; "device" limits it to one kind of device. Context 0 is always on.
// Where several bindings feed a command, each value is the one of largest
// size. "name" may label a binding; the host does not read it.

#include "Interfaces/zdiDeviceService.h"
#include "Interfaces/zdiInputService.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace ZendelHost
{
class GuiService;
class PlatformService;

class Device final : public Zendel::zdiDevice
{
public:
    Device(std::string name, std::string kind, int32_t playerIndex)
        : m_name(std::move(name)), m_kind(std::move(kind)), m_playerIndex(playerIndex)
    {
    }
    const std::string& name() const { return m_name; }
    const std::string& kind() const { return m_kind; }
    bool connected() const { return m_connected; }
    void setConnected(bool connected) { m_connected = connected; }
    void setPlayerIndex(int32_t index) { m_playerIndex = index; }
    // A control's value; 0 for a control never set.
    float control(const std::string& name) const;
    void setControl(const std::string& name, float value) { m_controls[name] = value; }
    // Whether some control is not at rest.
    bool hasInput() const;
    void releaseAll() { m_controls.clear(); }

    int32_t getPlayerIndex() override { return m_playerIndex; }

private:
    std::string m_name;
    std::string m_kind;
    int32_t m_playerIndex;
    bool m_connected = true;
    std::map<std::string, float> m_controls;
};

class DeviceService;

// The player's pointer device as getDevice answers it: the pointer's
// position, its movement since the frame before and the wheel, from the
// device service's pointer.
class PointerDevice final : public Zendel::zdiPointerDevice, public Zendel::zdiPointer
{
public:
    explicit PointerDevice(DeviceService& service) : m_service(service) {}
    Zendel::zdiPointer* getPointer() override;
    void getPosition(int32_t& x, int32_t& y) override;
    void getMovement(float& dx, float& dy) override;
    int32_t getScrollDelta() override;
    bool isButtonPressed(int32_t button) override;

private:
    DeviceService& m_service;
};

class DeviceService final : public Zendel::zdiDeviceService
{
public:
    void setPrefersPointerControl(bool prefers) { m_pointer = prefers; }

    // --- devices. Each is kept for the host's life, so that an event naming
    // a device removed since stays readable.
    // Connects a device (a name seen before connects that device again) and
    // queues event 1 for it; null for an empty name.
    Device* connect(const std::string& name, const std::string& kind, int32_t playerIndex);
    // A device by name (connected or not), or null.
    Device* find(const std::string& name) const;
    // Disconnects it (its controls go to rest) and queues event 5; false for
    // a device that is not connected.
    bool remove(const std::string& name);
    // Gives it another player index and queues event 6; false when unknown.
    bool reassign(const std::string& name, int32_t playerIndex);
    // Queues any event for every listener.
    void post(uint32_t type, Device* device, uint32_t a = 0, uint32_t b = 0);
    size_t listenerCount() const;
    // Events queued for a listener and not yet released.
    size_t pendingCount(int32_t handle) const;
    // Every event queued, in order; and how many times listeners released theirs.
    const std::vector<Zendel::zdiDeviceEvent>& postedEvents() const { return m_posted; }
    int clearCount() const { return m_clears; }

    bool prefersPointerControl() override { return m_pointer; }
    bool isVerbose() override { return m_verbose; }
    void setVerbose(bool verbose) override { m_verbose = verbose; }
    // Handles count from 0 and are never reused.
    int32_t addListener(const void* listener) override;
    void removeListener(int32_t handle) override;
    const Zendel::zdiDeviceEvent* getEvents(int32_t handle, uint32_t& count) override;
    void clearEvents(int32_t handle) override;
    // The pointer a test places (none until it does).
    void setPointer(bool present, int32_t x, int32_t y)
    {
        m_pointerPresent = present;
        m_pointerX = x;
        m_pointerY = y;
    }
    // The scroll a test sets for the frames that follow (with a pointer only).
    void setPointerScroll(int32_t delta) { m_pointerScroll = delta; }
    bool getPointerScroll(int32_t& delta) override
    {
        if (!m_pointerPresent)
            return false;
        delta = m_pointerScroll;
        return true;
    }
    bool getPointerPosition(int32_t& x, int32_t& y) override
    {
        if (!m_pointerPresent)
            return false;
        x = m_pointerX;
        y = m_pointerY;
        return true;
    }
    Zendel::zdiPointerDevice* getDevice(int32_t kind, int32_t index) override
    {
        return kind == Zendel::zdiDevicePointer && index == 0 && m_pointerPresent ? &m_pointerDevice : nullptr;
    }
    // The pointer's main button is the "mouse_left" control of a connected
    // keyboard (the host's keyboard and mouse are one device): down while it
    // is held, pressed in the game's frame in which it went down.
    bool isPointerButtonDown() const;
    bool isPointerButtonPressed() const { return m_pointerPresent && isPointerButtonDown() && !m_lastButtonDown; }
    // The button as the game's frame left it: the host latches it once the
    // game's frame is over (Host::endFrame).
    void latchPointerButton() { m_lastButtonDown = isPointerButtonDown(); }
    // The pointer's movement since the last frame's end: the frame's owner
    // ends each frame.
    void endFrame()
    {
        m_lastPointerX = m_pointerX;
        m_lastPointerY = m_pointerY;
    }
    void pointerMovement(float& dx, float& dy) const
    {
        dx = float(m_pointerX - m_lastPointerX);
        dy = float(m_pointerY - m_lastPointerY);
    }

private:
    struct Listener
    {
        const void* owner;
        bool live;
        std::vector<Zendel::zdiDeviceEvent> events;
    };
    Listener* listener(int32_t handle);

    bool m_pointer = false;
    bool m_pointerPresent = false;
    int32_t m_pointerX = 0;
    int32_t m_pointerY = 0;
    int32_t m_pointerScroll = 0;
    int32_t m_lastPointerX = 0;
    int32_t m_lastPointerY = 0;
    bool m_lastButtonDown = false;
    PointerDevice m_pointerDevice{*this};
    bool m_verbose = false;
    std::vector<std::unique_ptr<Device>> m_devices;
    std::vector<Listener> m_listeners;
    std::vector<Zendel::zdiDeviceEvent> m_posted;
    int m_clears = 0;
};

class InputService;

struct InputBinding;

class PlayerInput final : public Zendel::zdiPlayerInput
{
public:
    PlayerInput(InputService& service, int32_t slot) : m_service(service), m_slot(slot) {}
    int32_t slot() const { return m_slot; }
    bool enabled() const { return m_enabled; }
    const std::vector<Device*>& devices() const { return m_devices; }
    bool holds(const Device* device) const;
    // The configuration loaded last; empty before.
    const std::string& configName() const { return m_config; }
    // Every name handed to loadConfig, in order.
    const std::vector<std::string>& configRequests() const { return m_configRequests; }

    bool isCommandKnown(int32_t command) override;
    const float* getCommandValues(int32_t command) override;
    void setEnabled(bool enabled) override { m_enabled = enabled; }
    void attachDevice(Zendel::zdiDevice* device) override;
    void detachDevice(Zendel::zdiDevice* device) override;
    bool isActive() override;
    bool loadConfig(const char* configName) override;
    // The bindings of the configuration loaded last, or null.
    const std::vector<InputBinding>* bindings() const;

private:
    static constexpr size_t kMaxValues = 4;
    // The command values are read every frame: the bindings are found by
    // name once per configuration (load), and the values gathered in a
    // vector kept between calls.
    mutable const std::vector<InputBinding>* m_bindings = nullptr;
    mutable uint64_t m_bindingsVersion = UINT64_MAX;
    std::vector<float> m_scratch;
    InputService& m_service;
    int32_t m_slot;
    bool m_enabled = false;
    std::vector<Device*> m_devices;
    std::string m_config;
    std::vector<std::string> m_configRequests;
    float m_values[1 + kMaxValues] = {};
};

struct InputBinding
{
    int32_t context = 0;
    int32_t command = 0;
    std::string device; // a device kind; empty for any
    std::vector<std::string> controls;
    float scale = 1.0f;
    std::string name; // the binding's label, "CONTEXT COMMAND"
};

class InputService final : public Zendel::zdiInputService
{
public:
    static constexpr int32_t kSlotCount = 10;

    InputService();
    ~InputService();
    InputService(const InputService&) = delete;
    InputService& operator=(const InputService&) = delete;

    PlayerInput& player(int32_t slot) { return *m_players[slot]; }

    // --- the input configuration
    // The folder loadInputConfig reads from; unset (the default), the host
    // reads from the "input" folder beside its data libraries, and without
    // those loadInputConfig only records the request and keeps the
    // configuration there is.
    void setConfigFolder(const std::string& folder) { m_folder = folder; }
    const std::string& configFolder() const { return m_folder; }
    // Replaces the configuration with the JSON text; false (nothing changed)
    // with the reason when it is not a configuration.
    bool loadConfigText(const std::string& text, std::string& why);
    bool loadConfigFile(const std::string& path, std::string& why);
    // The file names asked for through loadInputConfig, in order.
    const std::vector<std::string>& configLoads() const { return m_configLoads; }
    // Why the last file read failed; empty after a good one.
    const std::string& configError() const { return m_configError; }
    // The bindings of a named configuration; null when there is none.
    const std::vector<InputBinding>* findConfig(const std::string& name) const;
    // zdiZendelInterface::loadInputConfig: reads <folder>/<file stem>.json.
    void loadInputConfig(const char* fileName, const std::string& folder);

    // --- contexts
    bool isContextOn(int32_t context) const { return context == 0 || m_contexts.count(context) != 0; }
    struct ModeCall
    {
        int32_t context;
        bool on;
        int32_t flags;
    };
    const std::vector<ModeCall>& modeCalls() const { return m_modeCalls; }

    // --- commands fed with setKeyState: those of this frame, and every one in order
    const std::set<int32_t>& fedCommands() const { return m_fed; }
    const std::vector<int32_t>& fedLog() const { return m_fedLog; }
    // The end of a host frame: fed commands are released.
    void endFrame() { m_fed.clear(); }

    // The first control bound, for a device kind, to the command whose name
    // ends a binding's label ("MENU MENU_VALIDATE" names MENU_VALIDATE);
    // "" when none is. The interface shows it for "@KEY(" tokens.
    std::string boundControl(const std::string& commandName, const std::string& deviceKind) const;
    // The values of a command for a player input; false when it is unknown.
    // (The player input's configuration, found once per configuration load.)
    bool commandValues(const PlayerInput& input, int32_t command, std::vector<float>& values) const;
    // Counts the loads of configuration files: bindings found before a load
    // are found again after it.
    uint64_t configsVersion() const { return m_configsVersion; }

    Zendel::zdiPlayerInput* getPlayerInput(int32_t slot) override;
    void removeDevice(Zendel::zdiDevice* device) override;
    Zendel::zdiPlayerInput* findDeviceOwner(Zendel::zdiDevice* device) override;
    // The first enabled game slot (0 to 6) with a device that has input this
    // frame; the selected one when none has.
    Zendel::zdiPlayerInput* pickPlayerInput(Zendel::zdiPlayerInput* selected) override;
    // The player input of game slot a; the selected one when a is not a game slot.
    Zendel::zdiPlayerInput* pickPlayerInputFor(Zendel::zdiPlayerInput* selected, uint32_t a, uint32_t b) override;
    void setKeyState(int32_t command, bool pressed) override;
    bool isKeyPressed(int32_t command) override;
    void setInputMode(int32_t context, bool on, int32_t flags) override;
    void resetContext(int32_t flags) override;
    // The bindings of the configuration of player 0 (of the first one loaded
    // while player 0 has none), in file order, each control once: keyboard
    // keys ("key_") for kind 0, the pad's controls for kind 1, the mouse's
    // ("mouse_") for kind 2; controls named "_x" or "_y" at the end are axes.
    uint32_t getBindingText(int32_t command, int32_t deviceKind, char16_t* buffer, uint32_t capacity,
                            bool buttonsOnly) override;
    std::string bindingText(int32_t command, int32_t deviceKind, bool buttonsOnly) const;
    void beginBlock(int32_t layer) override { ++m_blocks[layer]; }
    void endBlock(int32_t layer) override;
    bool blocked() const { return !m_blocks.empty(); }
    // endBlock calls without an open block of their layer.
    int unmatchedBlockEnds() const { return m_unmatchedBlockEnds; }

private:
    std::vector<std::unique_ptr<PlayerInput>> m_players;
    std::map<std::string, std::vector<InputBinding>> m_configs;
    uint64_t m_configsVersion = 0;
    std::vector<float> m_keyValues; // isKeyPressed's, kept to spare an allocation per call
    std::string m_folder;
    std::vector<std::string> m_configLoads;
    std::string m_configError;
    std::set<int32_t> m_contexts;
    std::vector<ModeCall> m_modeCalls;
    std::set<int32_t> m_fed;
    std::vector<int32_t> m_fedLog;
    std::map<int32_t, int> m_blocks; // open blocks per layer
    int m_unmatchedBlockEnds = 0;
};

// What the host's debug menu writes on one frame: a property of the game
// object bound to the engine object of the current world named `object`,
// or of its component of the class `component` when one is named, set
// from text through the game's property interface, as a tester picks it
// in the engine's debug menu.
struct DebugMenuWrite
{
    std::string object;
    std::string component;
    std::string property;
    std::string text;
};

// A script of device events by frame, for tests and the runner: a JSON list
// of steps, each with its "frame" and one of
//   {"connect": "pad0", "kind": "pad", "player": 0}   kind default "pad", player 0
//   {"remove": "pad0"}      {"reassign": "pad0", "player": 1}
//   {"device": "pad0", "press": "a"}     {"device": "pad0", "release": "a"}
//   {"device": "pad0", "axis": "left_x", "value": 0.5}
//   {"pick": true}          {"pick": [a, b]}           (device events 7 and 8)
//   {"click": "but_message_box_button_ok"}   the pointer clicks the shown control of that name
//   {"hover": "but_button0"}                 the pointer moves onto it
//   {"input_device": "pad"}                  the interface's input device ("pad" or "keyboard")
//   {"overlay": true}                        the platform's overlay opens (false: closes)
//   {"online": false}                        the connection to the online service is lost (true: back)
//   {"menu": "ITEMS\\AddLoot", "object": "GameState", "component": "Inventory", "text": "loot_orc_cache"}
//                                            the debug menu writes a game property (see DebugMenuWrite)
// Steps of one frame apply in file order before that frame runs.
//
// A player waits for what the screen shows before going on: an entry
// {"section": TEXT} (no frame) starts a section whose steps count their
// "frame" (1 or more) from the frame at which the runner saw the milestone
// TEXT (the runner's milestone lines, e.g. "screen gui_pause_menu.gui" or
// "load slot 0"). Sections are waited for in file order: a section's
// milestone counts only once the section before it has started, and at or
// after that frame. The steps before the first section count from frame 0.
// Until its milestone is seen a section's steps do not apply, so a script
// keeps its timing when what comes before takes longer or shorter.
class InputScript
{
public:
    bool parse(const std::string& text, std::string& why);
    bool load(const std::string& path, std::string& why);
    // Applies the steps of the frame; false when a step names a device that
    // was never connected (the other steps still apply).
    // The interface steps go to gui (none without one); a click on a control
    // that is not shown fails the step. The platform's steps (its overlay,
    // the connection) go to platform and fail without one.
    // The debug menu's steps are queued on menu (dropped without one).
    bool apply(int64_t frame, DeviceService& devices, GuiService* gui = nullptr, PlatformService* platform = nullptr,
               std::vector<DebugMenuWrite>* menu = nullptr) const;
    // The milestone TEXT was seen at frame: starts the next section waiting
    // for it (see above). Answers whether a section started.
    bool reached(const std::string& text, int64_t frame);
    size_t stepCount() const { return m_steps.size(); }
    size_t sectionCount() const { return m_sections.size(); }
    // The sections started so far.
    size_t sectionsStarted() const { return m_started; }
    // The last frame of a step known so far (a section not yet started has
    // no frames yet).
    int64_t lastFrame() const;

private:
    struct Step
    {
        int64_t frame = 0;
        int32_t section = -1; // -1: counted from frame 0
        enum Kind
        {
            Connect,
            Remove,
            Reassign,
            Control,
            Pick,
            PickFor,
            Click,
            Hover,
            InputDevice,
            Overlay,
            Online,
            Menu,
            Pointer
        } kind = Connect;
        std::string device;
        std::string kindName; // device kind for Connect
        std::string control;
        float value = 0.0f;
        int32_t player = 0;
        uint32_t a = 0;
        uint32_t b = 0;
        int32_t x = 0; // Pointer: where it goes (pixels)
        int32_t y = 0;
        DebugMenuWrite menu;
    };
    struct Section
    {
        std::string milestone;
        int64_t start = -1; // the frame its milestone was seen, -1 until then
    };
    int64_t frameOf(const Step& step) const
    {
        return step.section < 0 ? step.frame : m_sections[size_t(step.section)].start + step.frame;
    }
    std::vector<Step> m_steps; // sorted by section, then frame, file order within one
    std::vector<Section> m_sections;
    size_t m_started = 0;
};
} // namespace ZendelHost
