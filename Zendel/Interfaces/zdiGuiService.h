#pragma once
// The host's interface service: it loads the ".gui" scenes of the screens,
// draws them, runs their animations and texts, and tells the screens about
// the pointer over their controls. Handles are the host's; 0 is none.

#include "Common/CommonCore/zdTypes.h"

namespace Zendel
{
// How the player drives the interface (a game option of the profile).
using zdiEGuiControlMode = int32_t;
// A scene or a control of a scene (a scene is its root control).
using zdiGuiHandle = uint32_t;

// A control event: the first word is its kind (0 pointer enters, 2 pointer
// leaves, 4 and 5 a click or press, 8 the wheel), the second its code (34
// activation), the third a value (the wheel's direction).
struct zdiGuiControlEvent
{
    int32_t kind = 0;
    int32_t code = 0;
    int32_t value = 0;
};

// What receives the events of the controls registered for it.
class zdiGuiEventTarget
{
public:
    virtual void onControlEvent(zdiGuiHandle control, const zdiGuiControlEvent* event, int32_t extra) = 0;

protected:
    ~zdiGuiEventTarget() = default;
};

class zdiGuiService
{
public:
    // Applies a display setting of the interface (the interface control mode).
    virtual void applyDisplaySetting(int32_t value) = 0;
    // True while the interface drives the pointer (a menu shows it).
    virtual bool isPointerActive() = 0;
    // True while the interface holds the player's input (a screen is in front).
    virtual bool isInputBlocked() = 0;

    // --- scenes
    // Loads a ".gui" file; 0 when the host has none of that name or refuses it.
    // Every load is followed by one prepareScene, also for 0.
    virtual zdiGuiHandle loadScene(const char* fileName) = 0;
    // The second loader: a scene the host already holds in memory (read
    // before, or given to it); 0 without reading any file, so the caller
    // falls back to loadScene.
    virtual zdiGuiHandle loadSceneAlt(const char* fileName) = 0;
    // A fresh copy of the sub-scene named `sceneName` of a ".gui" file, as a
    // scene of its own; 0 when the file or the sub-scene is missing.
    virtual zdiGuiHandle loadSubScene(const char* fileName, const char* sceneName) = 0;
    virtual void prepareScene(zdiGuiHandle scene) = 0;
    virtual void showScene(zdiGuiHandle scene, bool shown) = 0;
    virtual bool isSceneReady(zdiGuiHandle scene) = 0;
    // The scene's static resources join the load of a resource context, and
    // the host learns when they are in and when they are about to go.
    virtual void addSceneResources(zdiGuiHandle scene, int32_t kind, uint32_t context, uint32_t load) = 0;
    virtual void setSceneResourcesLoaded(zdiGuiHandle scene, int32_t kind, uint32_t context) = 0;
    virtual void setSceneResourcesUnloading(zdiGuiHandle scene, int32_t kind, uint32_t context) = 0;
    // Whether a control and what lies below it take the pointer (0: no input).
    virtual void setSceneInput(zdiGuiHandle control, int32_t enabled) = 0;
    // Activates (non-zero) or deactivates (0) a control and what lies below
    // it: an inactive one is drawn dimmed and takes no pointer input.
    virtual void setSceneValue(zdiGuiHandle control, int32_t active) = 0;
    // Larger orders are drawn above smaller ones.
    virtual void setDisplayOrder(zdiGuiHandle control, int32_t order) = 0;
    // A display flag of a control with the two values the renderer reads
    // with it (0x800: the control is drawn to fill the screen).
    virtual void setFlags(zdiGuiHandle control, uint32_t flag, int32_t first, int32_t second) = 0;
    // Sets (value non-zero) or clears (0) flags of a whole scene (0x400: the
    // scene takes the pointer's input).
    virtual void setSceneFlags(zdiGuiHandle scene, uint32_t flags, int32_t value) = 0;
    // Once per frame, before the interface's update.
    virtual void beginFrame() = 0;

    // --- lookup: a direct child of parent by name, or any control below it
    virtual bool hasControl(const char* name, zdiGuiHandle parent) = 0;
    virtual zdiGuiHandle findControl(const char* name, zdiGuiHandle parent) = 0;
    virtual zdiGuiHandle findControlDeep(const char* name, zdiGuiHandle parent) = 0;
    virtual zdiGuiHandle firstChild(zdiGuiHandle control) = 0;
    virtual zdiGuiHandle nextChild(zdiGuiHandle control) = 0;
    // The control that holds the named sub-controls of a control.
    virtual zdiGuiHandle getContentControl(zdiGuiHandle control) = 0;
    virtual zdiGuiHandle getParentControl(zdiGuiHandle control) = 0;
    // The control's identifier: what the scene's author says the control
    // stands for in the game (a skill slot names its skill-tree item); its
    // name when it has none; "" for no control.
    virtual const char* getControlIdentifier(zdiGuiHandle control) = 0;
    // The control's authored name; "" for none.
    virtual const char* getControlName(zdiGuiHandle control) = 0;
    // The control's events go to the target (several targets may share one).
    virtual void registerState(zdiGuiEventTarget* target, zdiGuiHandle control) = 0;
    virtual void unregisterState(zdiGuiEventTarget* target, zdiGuiHandle control) = 0;
    // The module lets go of a control: the host forgets the animation it
    // finished and the pointer's hold on it (one still playing runs on).
    virtual void releaseControl(zdiGuiHandle control) = 0;

    // --- display
    virtual void setVisible(zdiGuiHandle control, bool visible) = 0;
    virtual bool isVisible(zdiGuiHandle control) = 0;
    virtual void setImage(zdiGuiHandle control, const char* imageName) = 0;
    // The look the control is drawn with, by the visual's name.
    virtual void setVisual(zdiGuiHandle control, const char* visualName) = 0;
    // Lays (on) or takes away (off) a highlight visual over the control.
    virtual void setHighlight(zdiGuiHandle control, const char* visualName, bool on) = 0;
    // 0 transparent to 1 opaque.
    virtual void setOpacity(zdiGuiHandle control, float opacity) = 0;
    // A picture the host loaded (a resource's image) or a texture (a save's
    // screenshot) shown on the control; clearImage takes any picture away.
    virtual void setControlImage(zdiGuiHandle control, uint32_t image) = 0;
    virtual void setImageTexture(zdiGuiHandle control, uint32_t texture) = 0;
    virtual void clearImage(zdiGuiHandle control) = 0;
    // A visual by name, as a handle that answers its size (getWidth,
    // getHeight); 0 when the host knows none of that name.
    virtual zdiGuiHandle findVisual(const char* visualName) = 0;
    // Draws the control with a visual found by findVisual.
    virtual void setTextureFromHandle(zdiGuiHandle control, zdiGuiHandle visual) = 0;

    // --- geometry, in the scene's units, relative to the parent control
    virtual void getPosition(zdiGuiHandle control, float position[3]) = 0;
    virtual void setPosition3(zdiGuiHandle control, const float position[3]) = 0;
    // Turns the control about its centre, in radians.
    virtual void setRotation(zdiGuiHandle control, float radians) = 0;
    virtual void getSize(zdiGuiHandle control, float size[2]) = 0;
    virtual void setSize(zdiGuiHandle control, float width, float height) = 0;
    virtual float getWidth(zdiGuiHandle control) = 0;
    virtual float getHeight(zdiGuiHandle control) = 0;
    // The authored size.
    virtual float getBaseWidth(zdiGuiHandle control) = 0;
    virtual float getBaseHeight(zdiGuiHandle control) = 0;
    // The rectangle the control covers on the screen (turned as it is):
    // its origin (x, y, and the control's z) in screen units, and its width
    // and height.
    virtual void getControlRect(zdiGuiHandle control, float origin[3]) = 0;
    virtual float getRectWidth(zdiGuiHandle control) = 0;
    virtual float getRectHeight(zdiGuiHandle control) = 0;
    // The size in pixels of the picture the control shows; 0 when unknown.
    virtual uint32_t getImagePixelWidth(zdiGuiHandle control) = 0;
    virtual uint32_t getImagePixelHeight(zdiGuiHandle control) = 0;
    // The part of the screen the interface may use: x, y, width, height in
    // screen pixels.
    virtual void getScreenArea(int32_t area[4]) = 0;

    // --- texts: setText resolves "#" keys and "@KEY(" tokens
    virtual void setText(zdiGuiHandle control, const char* text, int32_t flags) = 0;
    virtual void setTextWide(zdiGuiHandle control, const char16_t* text) = 0;
    // The text as displayed; never null.
    virtual const char16_t* getText(zdiGuiHandle control) = 0;
    virtual float getTextLineWidth(zdiGuiHandle control, int32_t line) = 0;
    virtual float getTextLineHeight(zdiGuiHandle control, int32_t line) = 0;
    virtual int32_t getTextLineCount(zdiGuiHandle control) = 0;
    // How the control lays its text out: options bit 1 keeps each paragraph
    // on one line; flags bit 0x10000 cuts such a line at the control's width
    // and ends it with "...".
    virtual void setTextOptions(zdiGuiHandle control, uint32_t options, uint32_t flags) = 0;
    static constexpr int32_t kMaxTextLines = 64;
    static constexpr int32_t kMaxTextLineLength = 512; // characters, the terminator included
    // The text laid out as getTextLineCount counts it, into at most
    // min(maxLines, 64) lines of at most 511 characters and a terminator;
    // lines of the buffer past the text are emptied. Answers the lines written.
    virtual int32_t getTextLines(zdiGuiHandle control, char16_t (*lines)[kMaxTextLineLength], int32_t maxLines) = 0;

    // --- animations
    virtual void playAnimation(zdiGuiHandle control, const char* name, float speed) = 0;
    virtual void playAnimationLooped(zdiGuiHandle control, const char* name, float speed) = 0;
    virtual bool isAnimationPlaying(zdiGuiHandle control) = 0;
    virtual bool hasAnimation(zdiGuiHandle control, const char* name) = 0;

    // --- control states (0 to 9) and values
    virtual int32_t getControlState(zdiGuiHandle control) = 0;
    virtual void setControlState(zdiGuiHandle control, int32_t state) = 0;
    virtual void setControlSelectState(zdiGuiHandle control, int32_t state) = 0;
    virtual void setControlValue(zdiGuiHandle control, int32_t value) = 0;
    virtual void setProgressPercent(zdiGuiHandle control, float percent) = 0;
    virtual void setProgressPercentSecondary(zdiGuiHandle control, float percent) = 0;
    virtual void setProgressMode(zdiGuiHandle control, int32_t mode) = 0;
    // A bar back to empty (both percents) at once.
    virtual void resetBar(zdiGuiHandle control) = 0;
    // A slider's knob runs from 0 to 100 in steps of the configured size; it
    // moves towards a new value over time, or jumps to it at once.
    virtual void setSliderValue(zdiGuiHandle slider, int32_t value) = 0;
    virtual void setSliderValueAtOnce(zdiGuiHandle slider, int32_t value) = 0;
    virtual void configureSlider(zdiGuiHandle slider, int32_t step) = 0;

    // --- 3D views: a control of a scene that shows a world (the character preview)
    // The view on the control named `name` below the scene; 0 when it has none.
    virtual uint32_t createView(zdiGuiHandle scene, const char* name) = 0;
    virtual void setViewWorld(uint32_t view, uint32_t worldRoot, int32_t camera, int32_t flags) = 0;
    virtual void clearViewWorld(uint32_t view) = 0;
    virtual void releaseView(uint32_t view) = 0;

    // --- platform: 0 PC, 1 PS3, 2 X360; input device 0 keyboard and mouse, 1 pad
    virtual int32_t getPlatform() = 0;
    virtual int32_t getInputDevice() = 0;
    virtual void setInputDevice(int32_t device) = 0;
    // The host's own loading screen is shown (non-zero) or hidden (0).
    virtual void setLoadingScreenActive(int32_t active) = 0;

protected:
    ~zdiGuiService() = default;
};
} // namespace Zendel
