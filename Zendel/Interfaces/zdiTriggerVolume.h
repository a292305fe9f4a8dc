#pragma once
// The engine's trigger volume: a shape (sphere, vertical cylinder or box)
// attached below an actor that the engine keeps overlapping with the engine
// objects of its world. The game polls the overlaps once per frame and keeps
// its own record of who is inside (see gcoDynamicTrigger).
//
// A volume also stands for the object it is attached to: its flag word says
// which kinds of object that is (player, mob, spawn point, static trigger,
// ...), and another volume reports the object when its filter mask shares a
// bit with that flag word and the two volumes meet.
//
// Shapes are given in the space of the object the volume is attached to.

#include "Interfaces/zdiSceneTypes.h"

namespace Zendel
{
class zdiEngineObject;

// The engine objects overlapping a volume, in the engine's own order. The
// engine may list an object more than once (one entry per touching part).
struct zdiEngineObjectArray
{
    zdiEngineObject** items = nullptr;
    uint32_t capacity = 0;
    uint32_t count = 0;
};

class zdiTriggerVolume
{
public:
    // A disabled volume reports no overlaps.
    virtual void setEnabled(bool enabled) = 0;
    // Corners as x, y, z and a fourth word that is always 0.
    virtual void setBox(const float minimum[4], const float maximum[4]) = 0;
    virtual void setSphere(float radius) = 0;
    virtual void setCylinder(float radius, float lowest, float highest) = 0;
    // Which kinds of objects the volume reports (the trigger settings' filter flags).
    virtual void setFilterMask(uint32_t mask) = 0;
    // Which kinds of object the carrier is, as other volumes' filters see it.
    virtual void setFlags(uint32_t flags) = 0;
    // The flag word as last set (0 for a new volume).
    virtual uint32_t getFlags() = 0;
    // The engine's own options for the volume, passed through.
    virtual void setOptions(uint32_t options) = 0;
    // How the volume tells that another volume is inside it: by default when
    // the two shapes meet; in mode 2 (kDetectCentre) only when the other
    // volume's centre lies within this one, so that an actor counts as inside
    // once it stands there and not while it only brushes the edge.
    static constexpr uint32_t kDetectShapes = 0;
    static constexpr uint32_t kDetectCentre = 2;
    virtual void setDetectionMode(uint32_t mode) = 0;
    // The current overlaps; valid until the next call on this volume. An
    // object destroyed after the call (by a game callback during the poll)
    // keeps its places in the list, which then hold null.
    virtual const zdiEngineObjectArray* getOverlaps() = 0;
    // Moves the shape's centre to a point of the carrier's space (an
    // interaction offered at a marker rather than at the actor's origin).
    virtual void setLocalPosition(const float position[3]) = 0;
    // Whether the engine's targeting (the prompts of the player's aim) may
    // pick the carrier through this volume; overlaps are reported either way.
    virtual void setTargetable(bool targetable) = 0;
    // False once the engine has dropped the volume (its carrier was rebuilt
    // or went): the game then destroys it and makes another.
    virtual bool isValid() = 0;

protected:
    ~zdiTriggerVolume() = default;
};
} // namespace Zendel
