#pragma once
// pgmEffectVoice: plays a voice line of its subject from the subject's own
// voice bank (its character or interactive-object definition's sound
// settings). The line is named directly, or as "<dialog character>\<dialog>",
// in which case the first text line of that dialog names the event;
// "@DLG_SPECIAL" as dialog character stands for the subject's special
// dialog character. Otherwise it behaves as a sound effect: started at its
// start, cut at its stop unless it is a one-shot.

#include "Play/PlayGame/EffectKinds/pgmEffectAttached.h"

namespace ZendelGame
{
class gcoGameActor;
struct pliVoiceBank;

class pgmEffectVoice : public pgmEffectAttached
{
    GCO_DECLARE_CLASS()

public:
    pgmEffectVoice() = default;
    static gcoGameObject* create();

    // The attached binding, and the subject must have a voice bank.
    bool bindContainer(pgmEffectSet* parent, pgmEffectInstanceContext* context) override;
    void getAttachNode(Zendel::zdiHandle* out) override;
    void onStart() override;
    void onStop() override;
    // "VOICE : <line>  IN  <voice bank file>".
    void getDebugText(CommonCore::zdString& out) const override;
    bool isOneShot() const;

    // The sound event a line name stands for, for the subject (may be null).
    static void resolveLine(const char* soundname, const gcoGameActor* subject, CommonCore::zdString& event);
    const pliVoiceBank* getVoiceBank() const { return m_voiceBank; }

private:
    const pliVoiceBank* m_voiceBank = nullptr;
};
} // namespace ZendelGame
