#pragma once
// pgmEffectSoundBase: what the sound and voice effects share. Each plays one
// event of a bank on its subject; the sound follows the subject's scene node
// on its own, so nothing is placed. The handle is handed to the host as soon
// as it is made (the host frees it when the sound ends); the effect starts
// the sound at its start and, unless it is a one-shot, cuts it at its stop.
// A one-shot (no interruption, no stop-self flag) stops itself as soon as it
// started and lets its sound play out.
//
// Not a class of the registry: each kind registers itself under its own name
// with the attached effect as its base, and says which bank and event it
// plays.

#include "Play/PlayGame/EffectKinds/pgmEffectAttached.h"

namespace ZendelGame
{
class gcoGameActor;

class pgmEffectSoundBase : public pgmEffectAttached
{
public:
    void getAttachNode(Zendel::zdiHandle* out) override;
    void onStart() override;
    void onStop() override;
    // "<label> : <line>  IN  <bank>".
    void getDebugText(CommonCore::zdString& out) const override;
    virtual bool isOneShot() const;

protected:
    pgmEffectSoundBase() = default;

    // The definition's line name ("" without definition) and whether its
    // sound is cut when the effect stops.
    virtual const char* getLineName() const = 0;
    virtual bool isInterruption() const = 0;
    // The bank file and the event to play on the subject; false to play
    // nothing.
    virtual bool chooseEvent(const gcoGameActor& subject, const char*& bank, CommonCore::zdString& event) const = 0;
    // What the debug text names the effect and its bank.
    virtual const char* getDebugLabel() const = 0;
    virtual const char* getBankName() const = 0;
};
} // namespace ZendelGame
