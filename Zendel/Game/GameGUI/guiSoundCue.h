#pragma once
// guiSoundCue: an interface sound, a cue of a sound bank ("bk_ui.pgz" by
// default). Played fire-and-forget: the host's handle is not kept. The names
// are held in place (a cue is played often and costs no allocation); longer
// names than the room are cut.

#include "Common/CommonCore/zdTypes.h"

namespace ZendelGame
{
class guiSoundCue
{
public:
    static constexpr const char* kInterfaceBank = "bk_ui.pgz";
    static constexpr uint32_t kNameRoom = 64;

    explicit guiSoundCue(const char* cue = "", const char* bank = kInterfaceBank);

    bool isSet() const { return m_cue[0] != 0 && m_bank[0] != 0; }
    void play(uint32_t emitter) const;
    const char* getCue() const { return m_cue; }
    const char* getBank() const { return m_bank; }

private:
    char m_bank[kNameRoom] = {};
    char m_cue[kNameRoom] = {};
};
} // namespace ZendelGame
