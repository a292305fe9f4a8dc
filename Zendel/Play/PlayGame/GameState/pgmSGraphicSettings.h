#pragma once
// Graphic settings with a first guess of the quality, made from what the host
// reports about the machine.

#include "Interfaces/zdiGraphicSettings.h"

namespace ZendelGame
{
struct pgmSGraphicSettings : public Zendel::zdiGraphicSettings
{
    // Detects: in the editor takes the editor's display mode only; in the game
    // takes the current display mode and picks the quality from the machine
    // values and the platform preset. Gamma is never changed. Without a
    // graphic-settings service the defaults stay.
    pgmSGraphicSettings();
};
} // namespace ZendelGame
