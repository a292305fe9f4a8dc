/*
 * Copies a cue name and a bank name into fixed buffers and asks the host to play them, doing
 * nothing without a host or with either name empty.
 */
#include "Game/GameGUI/guiSoundCue.h"

#include "Interfaces/zdiZendelInterface.h"

namespace ZendelGame
{
namespace
{
void copyName(char* out, const char* name)
{
    uint32_t i = 0;
    // At most 63 characters are taken, leaving room for the terminator; null gives an empty name.
    for (; name && name[i] && i + 1 < guiSoundCue::kNameRoom; ++i)
        out[i] = name[i];
    out[i] = 0;
}
} // namespace

guiSoundCue::guiSoundCue(const char* cue, const char* bank)
{
    copyName(m_cue, cue);
    copyName(m_bank, bank);
}

void guiSoundCue::play(uint32_t emitter) const
{
    Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface();
    if (!host || !isSet())
        return;
    uint32_t handle = 0;
    host->playSound(&handle, emitter, m_bank, m_cue, 0);
}
} // namespace ZendelGame
