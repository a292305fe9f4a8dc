#include "Game/GameGUI/guiSoundCue.h"

#include "Interfaces/zdiZendelInterface.h"

namespace ZendelGame
{
void guiSoundCue::play(uint32_t emitter) const
{
    Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface();
    if (!host || !isSet())
        return;
    uint32_t handle = 0;
    host->playSound(&handle, emitter, getBank(), getCue(), 0);
}
} // namespace ZendelGame
