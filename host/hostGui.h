#pragma once
// The stand-in host's interface service: a small deterministic model of the
// scenes the screens load, not a drawing engine.
//
// Scenes are JSON files of a "gui" folder, one per ".gui" name (the format
// is in data/README.md): a tree of named controls with their kind, authored
// position and size, texts, images, states, values and animations with their
// durations. Each loadScene makes a fresh copy of the file's tree. The model
// keeps what the module sets (visibility, positions, sizes, texts, control
// states, values) and answers what it asks:
// - animations run on the host's clock: a control's animation plays for its
//   authored duration divided by the speed (0 for an animation it lacks);
// - texts: "#" keys come from the localisation table ("LOC MISS : KEY" when
//   it has none), "@KEY(COMMAND)" tokens become the name of the control bound
//   to that command for the input device in use; lines wrap at the control's
//   width with a fixed glyph width, so line counts are reproducible;
// - pointer: click() delivers the pointer's entry and an activation to the
//   states registered for the control, as a player's mouse would, unless the
//   control or one above it takes no input or is inactive;
// - visuals: a scene file may define named visuals (a size and an image);
//   once the file is read, findVisual answers them as handles that answer
//   their size, and setTextureFromHandle draws a control with one;
// - images: a scene file may give the pixel size of its pictures by name;
// - sliders run from 0 to 100 and move towards a new value at
//   kSliderSpeed units a second on the host's clock;
// - 3D views are host records that a test reads (view()).
// dump() writes what is on screen as text and svg() draws it.

#include "Interfaces/zdiGuiService.h"

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ZendelHost
{
class LocalizationService;
class InputService;
class GraphicSettingsService;

struct GuiControlTemplate
{
    std::string name;
    std::string id;   // the identifier the game reads; "" when the file gives none
    std::string kind; // button, label, image, group, scene, list, slider, progress, text
    float position[3] = {0.0f, 0.0f, 0.0f};
    float size[2] = {0.0f, 0.0f};
    bool visible = true;
    int32_t state = 0;
    int32_t value = 0;
    std::string text;
    std::string image;
    std::vector<std::string> visuals;
    std::map<std::string, float> animations; // name -> seconds
    std::vector<GuiControlTemplate> children;
};

// A named look a scene file defines: its size and the picture it draws.
struct GuiVisualTemplate
{
    float size[2] = {0.0f, 0.0f};
    std::string image;
};

// What a scene file holds: its root control, the visuals it defines and the
// pixel sizes of its pictures.
struct GuiSceneTemplate
{
    GuiControlTemplate root;
    std::map<std::string, GuiVisualTemplate> visuals;
    std::map<std::string, std::array<uint32_t, 2>> imagePixels;
};

// Reads a scene file's text; false with the reason (where and what) when it
// is not a scene.
bool parseGuiScene(const std::string& text, GuiSceneTemplate& scene, std::string& why);

// The scene resources a control's scene adds to a load (addSceneResources):
// the scene's file and the pictures its controls show, sorted.
struct GuiSceneResources
{
    int32_t kind = 0;
    uint32_t context = 0;
    uint32_t load = 0;
    std::string state; // "loading", "loaded", "unloading"
    std::vector<std::string> files;
};

// A 3D view the module made on a control.
struct GuiView
{
    Zendel::zdiGuiHandle control = 0;
    uint32_t world = 0; // the world root shown, 0 for none
    int32_t camera = 0;
    int32_t flags = 0;
    bool released = false;
};

class GuiService final : public Zendel::zdiGuiService
{
public:
    static constexpr float kGlyphWidth = 10.0f;
    static constexpr float kLineHeight = 20.0f;
    static constexpr float kSliderSpeed = 200.0f; // units a second
    // The longest identifier a scene file may give a control.
    static constexpr size_t kMaxIdentifierLength = 255;

    GuiService();
    ~GuiService();
    GuiService(const GuiService&) = delete;
    GuiService& operator=(const GuiService&) = delete;

    // --- set-up by the host
    // Where the scene files are ("<folder>/<file name>").
    void setFolder(const std::string& folder) { m_folder = folder; }
    const std::string& folder() const { return m_folder; }
    // A scene given as text, in place of a file of that name.
    void addSceneText(const std::string& fileName, const std::string& text) { m_texts[fileName] = text; }
    // The scene files the process's cache of read templates holds (one a
    // file name: bytes that changed replace what the older ones read as).
    static size_t cachedSceneFiles();
    void setClock(const double* clock) { m_clock = clock; }
    void setLocalization(LocalizationService* texts) { m_localization = texts; }
    void setInput(InputService* input) { m_input = input; }
    void setPlatform(int32_t platform) { m_platform = platform; }
    // The screen's pixels at the display's resolution make the area the
    // interface may use, unless a safe area inside it was set.
    void setDisplay(GraphicSettingsService* display) { m_display = display; }
    void setScreenArea(int32_t x, int32_t y, int32_t width, int32_t height)
    {
        m_screenArea = {x, y, width, height};
        m_screenAreaSet = true;
    }

    // --- what happened
    // Each display setting applied, in order.
    const std::vector<int32_t>& displaySettings() const { return m_displaySettings; }
    // Scene files refused: "file: reason", in order (a file refused once).
    const std::vector<std::string>& refusals() const { return m_refusals; }
    int32_t loadingScreenActive() const { return m_loadingScreen; }
    int frameCount() const { return m_frames; }
    void setPointerActive(bool on) { m_pointerActive = on; }
    void setInputBlocked(bool on) { m_inputBlocked = on; }

    // --- the player's pointer: the pointer moves onto the visible control of
    // that name in the shown scenes (the one drawn on top) and clicks it.
    // False when no such control is shown.
    bool click(const std::string& controlName);
    // The pointer moves onto it without clicking.
    bool hover(const std::string& controlName);

    // --- what the module set
    // The scene resources added for a control's scene; null when none were.
    const GuiSceneResources* sceneResources(Zendel::zdiGuiHandle scene) const;
    // A view by its handle; null for an unknown one.
    const GuiView* view(uint32_t handle) const;
    // Where a slider's knob is now, and where it is going.
    float sliderPosition(Zendel::zdiGuiHandle slider) const;
    int32_t sliderTarget(Zendel::zdiGuiHandle slider) const;
    float opacity(Zendel::zdiGuiHandle control) const;
    std::string visual(Zendel::zdiGuiHandle control) const;
    // The highlight visual laid over a control, "" for none.
    std::string highlight(Zendel::zdiGuiHandle control) const;
    float progress(Zendel::zdiGuiHandle control, int index) const;

    // --- what is on screen
    // The file of the shown scene drawn on top; "" when none is shown.
    std::string topScene() const;
    // The shown scenes in display order (bottom first), each with its visible
    // controls: name, kind, text as displayed, state, highlight, value, image.
    std::string dump() const;
    // The same as an SVG picture.
    std::string svg() const;
    // A control of a shown scene by name (the top one); 0 when none.
    Zendel::zdiGuiHandle findShown(const std::string& name) const;

    // --- zdiGuiService
    void applyDisplaySetting(int32_t value) override;
    bool isPointerActive() override { return m_pointerActive; }
    bool isInputBlocked() override { return m_inputBlocked; }
    Zendel::zdiGuiHandle loadScene(const char* fileName) override;
    Zendel::zdiGuiHandle loadSceneAlt(const char* fileName) override;
    Zendel::zdiGuiHandle loadSubScene(const char* fileName, const char* sceneName) override;
    void prepareScene(Zendel::zdiGuiHandle scene) override;
    void showScene(Zendel::zdiGuiHandle scene, bool shown) override;
    bool isSceneReady(Zendel::zdiGuiHandle scene) override;
    void addSceneResources(Zendel::zdiGuiHandle scene, int32_t kind, uint32_t context, uint32_t load) override;
    void setSceneResourcesLoaded(Zendel::zdiGuiHandle scene, int32_t kind, uint32_t context) override;
    void setSceneResourcesUnloading(Zendel::zdiGuiHandle scene, int32_t kind, uint32_t context) override;
    void setSceneInput(Zendel::zdiGuiHandle control, int32_t enabled) override;
    void setSceneValue(Zendel::zdiGuiHandle control, int32_t active) override;
    void setDisplayOrder(Zendel::zdiGuiHandle control, int32_t order) override;
    void setFlags(Zendel::zdiGuiHandle control, uint32_t flag, int32_t first, int32_t second) override;
    void setSceneFlags(Zendel::zdiGuiHandle scene, uint32_t flags, int32_t value) override;
    // The values set with a control's display flag; false when never set.
    bool displayFlag(Zendel::zdiGuiHandle control, uint32_t flag, int32_t& first, int32_t& second) const;
    // The flags of a scene (all set at load).
    uint32_t sceneFlags(Zendel::zdiGuiHandle scene) const;
    void beginFrame() override { ++m_frames; }
    bool hasControl(const char* name, Zendel::zdiGuiHandle parent) override;
    Zendel::zdiGuiHandle findControl(const char* name, Zendel::zdiGuiHandle parent) override;
    Zendel::zdiGuiHandle findControlDeep(const char* name, Zendel::zdiGuiHandle parent) override;
    Zendel::zdiGuiHandle firstChild(Zendel::zdiGuiHandle control) override;
    Zendel::zdiGuiHandle nextChild(Zendel::zdiGuiHandle control) override;
    Zendel::zdiGuiHandle getContentControl(Zendel::zdiGuiHandle control) override;
    Zendel::zdiGuiHandle getParentControl(Zendel::zdiGuiHandle control) override;
    // The control's "id" from its scene file; its name when it has none.
    const char* getControlIdentifier(Zendel::zdiGuiHandle control) override;
    const char* getControlName(Zendel::zdiGuiHandle control) override;
    void registerState(Zendel::zdiGuiEventTarget* target, Zendel::zdiGuiHandle control) override;
    void unregisterState(Zendel::zdiGuiEventTarget* target, Zendel::zdiGuiHandle control) override;
    void releaseControl(Zendel::zdiGuiHandle control) override;
    void setVisible(Zendel::zdiGuiHandle control, bool visible) override;
    bool isVisible(Zendel::zdiGuiHandle control) override;
    void setImage(Zendel::zdiGuiHandle control, const char* imageName) override;
    void setVisual(Zendel::zdiGuiHandle control, const char* visualName) override;
    void setHighlight(Zendel::zdiGuiHandle control, const char* visualName, bool on) override;
    void setOpacity(Zendel::zdiGuiHandle control, float opacity) override;
    void setControlImage(Zendel::zdiGuiHandle control, uint32_t image) override;
    void setImageTexture(Zendel::zdiGuiHandle control, uint32_t texture) override;
    void clearImage(Zendel::zdiGuiHandle control) override;
    Zendel::zdiGuiHandle findVisual(const char* visualName) override;
    void setTextureFromHandle(Zendel::zdiGuiHandle control, Zendel::zdiGuiHandle visual) override;
    void getPosition(Zendel::zdiGuiHandle control, float position[3]) override;
    void setPosition3(Zendel::zdiGuiHandle control, const float position[3]) override;
    void setRotation(Zendel::zdiGuiHandle control, float radians) override;
    void getSize(Zendel::zdiGuiHandle control, float size[2]) override;
    void setSize(Zendel::zdiGuiHandle control, float width, float height) override;
    float getWidth(Zendel::zdiGuiHandle control) override;
    float getHeight(Zendel::zdiGuiHandle control) override;
    float getBaseWidth(Zendel::zdiGuiHandle control) override;
    float getBaseHeight(Zendel::zdiGuiHandle control) override;
    void getControlRect(Zendel::zdiGuiHandle control, float origin[3]) override;
    float getRectWidth(Zendel::zdiGuiHandle control) override;
    float getRectHeight(Zendel::zdiGuiHandle control) override;
    uint32_t getImagePixelWidth(Zendel::zdiGuiHandle control) override;
    uint32_t getImagePixelHeight(Zendel::zdiGuiHandle control) override;
    void getScreenArea(int32_t area[4]) override;
    void setText(Zendel::zdiGuiHandle control, const char* text, int32_t flags) override;
    void setTextWide(Zendel::zdiGuiHandle control, const char16_t* text) override;
    const char16_t* getText(Zendel::zdiGuiHandle control) override;
    float getTextLineWidth(Zendel::zdiGuiHandle control, int32_t line) override;
    float getTextLineHeight(Zendel::zdiGuiHandle control, int32_t line) override;
    int32_t getTextLineCount(Zendel::zdiGuiHandle control) override;
    void setTextOptions(Zendel::zdiGuiHandle control, uint32_t options, uint32_t flags) override;
    int32_t getTextLines(Zendel::zdiGuiHandle control, char16_t (*lines)[kMaxTextLineLength],
                         int32_t maxLines) override;
    void playAnimation(Zendel::zdiGuiHandle control, const char* name, float speed) override;
    void playAnimationLooped(Zendel::zdiGuiHandle control, const char* name, float speed) override;
    bool isAnimationPlaying(Zendel::zdiGuiHandle control) override;
    bool hasAnimation(Zendel::zdiGuiHandle control, const char* name) override;
    int32_t getControlState(Zendel::zdiGuiHandle control) override;
    void setControlState(Zendel::zdiGuiHandle control, int32_t state) override;
    void setControlSelectState(Zendel::zdiGuiHandle control, int32_t state) override;
    void setControlValue(Zendel::zdiGuiHandle control, int32_t value) override;
    void setProgressPercent(Zendel::zdiGuiHandle control, float percent) override;
    void setProgressPercentSecondary(Zendel::zdiGuiHandle control, float percent) override;
    void setProgressMode(Zendel::zdiGuiHandle control, int32_t mode) override;
    void resetBar(Zendel::zdiGuiHandle control) override;
    void setSliderValue(Zendel::zdiGuiHandle slider, int32_t value) override;
    void setSliderValueAtOnce(Zendel::zdiGuiHandle slider, int32_t value) override;
    void configureSlider(Zendel::zdiGuiHandle slider, int32_t step) override;
    uint32_t createView(Zendel::zdiGuiHandle scene, const char* name) override;
    void setViewWorld(uint32_t view, uint32_t worldRoot, int32_t camera, int32_t flags) override;
    void clearViewWorld(uint32_t view) override;
    void releaseView(uint32_t view) override;
    int32_t getPlatform() override { return m_platform; }
    int32_t getInputDevice() override { return m_inputDevice; }
    void setInputDevice(int32_t device) override { m_inputDevice = device == 1 ? 1 : 0; }
    void setLoadingScreenActive(int32_t active) override { m_loadingScreen = active; }

    // The last animation started on a control ("" for none).
    std::string animation(Zendel::zdiGuiHandle control) const;

private:
    struct Control;
    Control* get(Zendel::zdiGuiHandle handle) const;
    Zendel::zdiGuiHandle instantiate(const GuiControlTemplate& t, Zendel::zdiGuiHandle parent,
                                     Zendel::zdiGuiHandle scene);
    bool shownOnScreen(const Control& control) const;
    bool takesInput(const Control& control) const;
    // The scene file's template, read (readFile) or given; null when refused
    // or (without readFile) not held.
    const GuiSceneTemplate* sceneTemplate(const std::string& name, bool readFile);
    void absoluteOrigin(const Control& control, float& x, float& y) const;
    float sliderNow(const Control& control) const;
    int32_t snapSlider(const Control& control, int32_t value) const;
    std::vector<const Control*> shownScenes() const;
    std::u16string resolve(const std::u16string& text) const;
    std::vector<std::u16string> lines(const Control& control) const;
    double now() const { return m_clock ? *m_clock : 0.0; }
    void deliver(Zendel::zdiGuiHandle handle, int32_t kind, int32_t code);

    std::string m_folder;
    std::map<std::string, std::string> m_texts;
    // Parsed once per process (see sceneTemplate), shared read-only.
    std::map<std::string, std::shared_ptr<const GuiSceneTemplate>> m_templates;
    std::map<std::string, GuiVisualTemplate> m_visualDefs;
    std::map<std::string, Zendel::zdiGuiHandle> m_visuals;
    std::map<std::string, std::array<uint32_t, 2>> m_imagePixels;
    std::vector<GuiView> m_views; // handle - 1
    std::array<int32_t, 4> m_screenArea{0, 0, 1280, 720};
    bool m_screenAreaSet = false;
    GraphicSettingsService* m_display = nullptr;
    std::vector<std::string> m_refusals;
    std::vector<std::unique_ptr<Control>> m_controls; // handle - 1
    // The controls made without a parent (each scene's root), by handle: the
    // shown scenes are looked for among them every frame.
    std::vector<Zendel::zdiGuiHandle> m_sceneRoots;
    const double* m_clock = nullptr;
    LocalizationService* m_localization = nullptr;
    InputService* m_input = nullptr;
    std::vector<int32_t> m_displaySettings;
    int32_t m_platform = 0;
    int32_t m_inputDevice = 0;
    int32_t m_loadingScreen = 0;
    int m_frames = 0;
    int m_loadOrder = 0;
    Zendel::zdiGuiHandle m_hovered = 0;
    bool m_pointerActive = false;
    bool m_inputBlocked = false;
};
} // namespace ZendelHost
