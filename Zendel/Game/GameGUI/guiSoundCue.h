#pragma once
// guiSoundCue: an interface sound, a cue of a sound bank ("bk_ui.pgz" by
// default). Played fire-and-forget: the host's handle is not kept.

#include "Common/CommonCore/zdString.h"

namespace ZendelGame
{
class guiSoundCue
{
public:
    static constexpr const char* kInterfaceBank = "bk_ui.pgz";

    explicit guiSoundCue(const char* cue = "", const char* bank = kInterfaceBank) : m_bank(bank), m_cue(cue) {}
    guiSoundCue(const guiSoundCue&) = default;
    guiSoundCue& operator=(const guiSoundCue&) = default;

    bool isSet() const { return !m_cue.isEmpty() && !m_bank.isEmpty(); }
    void play(uint32_t emitter) const;
    const char* getCue() const { return m_cue.c_str() ? m_cue.c_str() : ""; }
    const char* getBank() const { return m_bank.c_str() ? m_bank.c_str() : ""; }

private:
    CommonCore::zdString m_bank;
    CommonCore::zdString m_cue;
};
} // namespace ZendelGame
