#pragma once
// gciKeyDynamicContext: the run-time state of an action key whose work lasts
// (a sound to stop, a shake to step, a sentence to close). The key creates it
// when it fires and hands it to the cutscene player, which owns it: the
// player starts it, steps it every update after the tracks while it is not
// finished, stops it and destroys it. A player keeps at most one context per
// key: firing the key again restarts it.

#include "Game/GameCore/gcoGameObject.h"

namespace ZendelGame
{
class gciKeyAction;
class gciGAcCutscenePlayer;

class gciKeyDynamicContext : public gcoGameObject
{
    GCO_DECLARE_CLASS()

public:
    explicit gciKeyDynamicContext(gciKeyAction* key) : m_key(key) {}

    // Run-time state of one playback: never copied.
    bool copyInto(gcoGameObject*) const override { return false; }

    virtual bool start(gciGAcCutscenePlayer* player) = 0;
    virtual bool update(gciGAcCutscenePlayer* player, const float& from, const float& to) = 0;
    virtual bool stop(gciGAcCutscenePlayer* player) = 0;
    virtual bool cancel(gciGAcCutscenePlayer* player) = 0;
    virtual bool isFinished(gciGAcCutscenePlayer* player, const float& from) = 0;

    gciKeyAction* getKey() const { return m_key; }

private:
    gciKeyAction* m_key;
};
} // namespace ZendelGame
