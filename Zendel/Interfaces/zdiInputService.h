#pragma once
// The host's input service: it turns the state of the devices attached to
// each player input into commands, following the player's configuration and
// the input contexts switched on. Commands and contexts are the game's ids
// (the input manager names them).

#include "Common/CommonCore/zdTypes.h"

namespace Zendel
{
class zdiDevice;

// The commands of one player: slots 0 to 3 are the players, 4 to 6 further
// game slots, 7 the editor, 8 the engine and 9 debugging.
class zdiPlayerInput
{
public:
    // Whether the command means something in the contexts switched on.
    virtual bool isCommandKnown(int32_t command) = 0;
    // The command's values this frame: element 0 is the count n, elements 1
    // to n the values (an axis from -1 to 1, a button 0 or 1). Null when the
    // command is unknown. Valid until the next call.
    virtual const float* getCommandValues(int32_t command) = 0;
    virtual void setEnabled(bool enabled) = 0;
    virtual void attachDevice(zdiDevice* device) = 0;
    virtual void detachDevice(zdiDevice* device) = 0;
    // Whether a player plays with it: enabled and holding a connected device.
    virtual bool isActive() = 0;
    // Loads a configuration of the input configuration the host holds; false
    // when it has none of that name.
    virtual bool loadConfig(const char* configName) = 0;

protected:
    ~zdiPlayerInput() = default;
};

class zdiInputService
{
public:
    // The player input of a slot; null for a slot the service lacks.
    virtual zdiPlayerInput* getPlayerInput(int32_t slot) = 0;
    // Forgets a device that was removed (every player input lets go of it).
    virtual void removeDevice(zdiDevice* device) = 0;
    // The player input holding the device, or null.
    virtual zdiPlayerInput* findDeviceOwner(zdiDevice* device) = 0;
    // The player input to select after a device asked for it; the host
    // chooses, given the one selected now (may be null).
    virtual zdiPlayerInput* pickPlayerInput(zdiPlayerInput* selected) = 0;
    virtual zdiPlayerInput* pickPlayerInputFor(zdiPlayerInput* selected, uint32_t a, uint32_t b) = 0;
    // Feeds a command as pressed (or released) for this frame.
    virtual void setKeyState(int32_t command, bool pressed) = 0;
    // Whether the command is pressed this frame, by a device or fed.
    virtual bool isKeyPressed(int32_t command) = 0;
    // Switches an input context on or off (the third word is the host's).
    virtual void setInputMode(int32_t context, bool on, int32_t flags) = 0;
    // Switches every context off but the default one (the word is the host's).
    virtual void resetContext(int32_t flags) = 0;
    // Writes into buffer (capacity characters with the terminating zero) the
    // names of the keys or buttons bound to the command for a device kind
    // (zdiDeviceKind), separated by " / "; empty when none. buttonsOnly
    // leaves axes (a stick, the mouse's movement) out. The answer is the
    // number of characters written, without the zero.
    virtual uint32_t getBindingText(int32_t command, int32_t deviceKind, char16_t* buffer, uint32_t capacity,
                                    bool buttonsOnly) = 0;
    // A screen that asks the player something holds the game's commands
    // back: while a block of the layer is open only the default and menu
    // contexts give commands from the devices. Blocks nest; endBlock closes
    // the last one opened.
    virtual void beginBlock(int32_t layer) = 0;
    virtual void endBlock(int32_t layer) = 0;

protected:
    ~zdiInputService() = default;
};
} // namespace Zendel
