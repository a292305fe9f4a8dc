#pragma once
// The host's input-device service: the devices the player plugs in, and the
// events that tell the game about them (connections, removals, a device
// handed to another player, requests to pick a player input).
//
// The game registers one listener; the service queues every device event for
// each listener until the listener releases them, once per frame.

#include "Common/CommonCore/zdTypes.h"

namespace Zendel
{
// One input device (a pad, a keyboard) as the host knows it.
class zdiDevice
{
public:
    // The slot of the player input the device belongs to.
    virtual int32_t getPlayerIndex() = 0;

protected:
    ~zdiDevice() = default;
};

// The pointer of a pointer device (the mouse), in screen pixels.
class zdiPointer
{
public:
    // Where the pointer is (x right, y down from the top left).
    virtual void getPosition(int32_t& x, int32_t& y) = 0;
    // How far it moved since the previous frame.
    virtual void getMovement(float& dx, float& dy) = 0;
    // The turn of the scroll wheel this frame (above 0 up, below 0 down).
    virtual int32_t getScrollDelta() = 0;
    // The pointer's main button, numbered as the interface's activation.
    static constexpr int32_t kMainButton = 34;
    // True on the frame the button went down.
    virtual bool isButtonPressed(int32_t button) = 0;

protected:
    ~zdiPointer() = default;
};

// Device kinds, as getDevice takes them.
enum zdiDeviceKind : int32_t
{
    zdiDeviceKeyboard = 0,
    zdiDevicePad = 1,
    zdiDevicePointer = 2,
};

class zdiPointerDevice
{
public:
    // The device's pointer; null while it has none to give (unplugged).
    virtual zdiPointer* getPointer() = 0;

protected:
    ~zdiPointerDevice() = default;
};

// Types of device events the game acts on; others are the host's own.
enum zdiDeviceEventType : uint32_t
{
    zdiDeviceConnected = 1,
    zdiDeviceRemoved = 5,
    zdiDeviceReassigned = 6,
    // Pick a player input (zdiInputService::pickPlayerInput).
    zdiDevicePickPlayerInput = 7,
    // Pick a player input with the event's two words (zdiInputService::pickPlayerInputFor).
    zdiDevicePickPlayerInputFor = 8,
};

struct zdiDeviceEvent
{
    uint32_t type;
    zdiDevice* device;
    uint32_t a;
    uint32_t b;
};

class zdiDeviceService
{
public:
    // True when the player's devices favour pointer control of the interface.
    virtual bool prefersPointerControl() = 0;

    // The service's verbose switch (the host logs device traffic).
    virtual bool isVerbose() = 0;
    virtual void setVerbose(bool verbose) = 0;

    // Registers a listener (the pointer identifies it to the host only) and
    // answers its handle; -1 when the host takes no listener.
    virtual int32_t addListener(const void* listener) = 0;
    virtual void removeListener(int32_t handle) = 0;
    // The events queued for the listener since it last released them, in
    // order; null (count 0) when none. Valid until clearEvents.
    virtual const zdiDeviceEvent* getEvents(int32_t handle, uint32_t& count) = 0;
    virtual void clearEvents(int32_t handle) = 0;
    // The pointer's position in screen pixels; false when the player has no
    // pointer device.
    virtual bool getPointerPosition(int32_t& x, int32_t& y) = 0;
    // The turn of the pointer's scroll wheel this frame (above 0 up, below 0
    // down); false when the player has no pointer device.
    virtual bool getPointerScroll(int32_t& delta) = 0;
    // The player's pointer device: kind zdiDevicePointer, index 0 (the
    // only kind and index read this way); null for any other or when the
    // player has no pointer device.
    virtual zdiPointerDevice* getDevice(int32_t kind, int32_t index) = 0;

protected:
    ~zdiDeviceService() = default;
};
} // namespace Zendel
