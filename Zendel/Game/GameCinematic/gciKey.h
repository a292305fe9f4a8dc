#pragma once
// gciKey: a point on a cutscene track's time line (seconds, the cutscene's
// own clock). Every key kind derives from it: action keys (gciKeyAction) fire
// when the playing time crosses them, interpolation keys
// (gciKeyInterpolation) are evaluated in pairs. Keys are owned by their
// track. A bound object is what the player bound to the track's handle (an
// engine handle, a game object or a parameter id by handle kind; 0 none):
// keys must cope with 0. Section "Key" version 2 (version 1 stored
// milliseconds).

#include "Game/GameCore/gcoGameObject.h"

namespace CommonCore
{
class zdResourceHandler;
}

namespace ZendelGame
{
class gciTrack;
class gciHandleInfo;
class gciGAcCutscenePlayer;

// What a handle is bound to (see gciGAcCutscenePlayer::getBoundObject).
using gciBoundObject = uintptr_t;

class gciKey : public gcoGameObject
{
    GCO_DECLARE_CLASS()

public:
    enum ActionKind : int32_t
    {
        POINT = 0,          // a point in time
        CONTENT_LENGTH = 1, // its length comes from what it plays
        USER_DURATION = 2,  // its length is the Duration set by hand
    };

    gciKey() = default;
    // At the time on the track, numbered by the track.
    gciKey(gciTrack* track, float time);

    // The time; the copy is numbered 0 (the track it joins numbers it).
    bool copyInto(gcoGameObject* target) const override;
    bool serialize(Zendel::zdiArchive& archive) override;

    virtual int32_t getActionKind() const = 0;
    virtual float getLength(gciGAcCutscenePlayer* player) const = 0;
    // Red, green, blue, alpha in 0-1.
    virtual void getDisplayColor(float color[4]) const;
    // True for keys that move their bound character themselves.
    virtual bool isLocked() const;
    // Adds what the key needs to the handler; the context object is the
    // player's engine handle or a world's root object.
    virtual void preload(CommonCore::zdResourceHandler* handler, uintptr_t context);

    float getTime() const { return Time; }
    void setTime(float seconds) { Time = seconds; }
    gciTrack* getTrack() const { return m_track; }
    void setTrack(gciTrack* track) { m_track = track; }
    // The handle record of the animated object the key's track belongs to
    // (what the key acts on), or null.
    gciHandleInfo* getObjectHandleInfo() const;

    int32_t Id = 0;
    float Time = -1.0f;

protected:
    gciTrack* m_track = nullptr;
};

// The editor's accessors of a plain field of a key class (Owner: the class
// that declares the field, Key or a base of it), for the property tables.
template <typename Key, typename Owner, typename T, T Owner::*Field>
bool gciGetKeyField(T* out, gcoGameObject** object, int32_t)
{
    const Key* key = gcoInstanceAs<Key>(object);
    if (!key || !out)
        return false;
    *out = key->*Field;
    return true;
}
template <typename Key, typename Owner, typename T, T Owner::*Field>
bool gciSetKeyField(gcoGameObject** object, const T* value, int32_t)
{
    Key* key = gcoInstanceAs<Key>(object);
    if (!key || !value)
        return false;
    key->*Field = *value;
    return true;
}
} // namespace ZendelGame
