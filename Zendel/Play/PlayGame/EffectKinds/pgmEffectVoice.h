#pragma once
// pgmEffectVoice: plays a voice line of its subject from the subject's own
// voice bank (its character or interactive-object definition's sound
// settings). The line is named directly, or as "<dialog character>\<dialog>",
// in which case the first text line of that dialog names the event;
// "@DLG_SPECIAL" as dialog character stands for the subject's special
// dialog character. The sound lives as pgmEffectSoundBase tells.

#include "Play/PlayGame/EffectKinds/pgmEffectSoundBase.h"

namespace ZendelGame
{
class gcoGameActor;
struct pliVoiceBank;

class pgmEffectVoice : public pgmEffectSoundBase
{
    GCO_DECLARE_CLASS()

public:
    pgmEffectVoice() = default;
    static gcoGameObject* create();

    // The attached binding, and the subject must have a voice bank.
    bool bindContainer(pgmEffectSet* parent, pgmEffectInstanceContext* context) override;

    // The sound event a line name stands for, for the subject (may be null).
    static void resolveLine(const char* soundname, const gcoGameActor* subject, CommonCore::zdString& event);
    const pliVoiceBank* getVoiceBank() const { return m_voiceBank; }

protected:
    const char* getLineName() const override;
    bool isInterruption() const override;
    // The subject's voice bank (none: nothing plays) and the event its line
    // stands for.
    bool chooseEvent(const gcoGameActor& subject, const char*& bank, CommonCore::zdString& event) const override;
    // "VOICE : <line>  IN  <voice bank file>".
    const char* getDebugLabel() const override { return "VOICE"; }
    const char* getBankName() const override;

private:
    const pliVoiceBank* m_voiceBank = nullptr;
};
} // namespace ZendelGame
