#pragma once
// Localised texts for the game layer: the host's text of a key, as a
// zdUniString.

#include "Common/CommonCore/zdUniString.h"

namespace ZendelGame
{
// Assigns the host's localised text of key to out and returns whether the
// host has a text for it. A missing key gives the host's placeholder text
// ("@NULL"). Without a valid host out is emptied and the answer is false; an
// external out is left as it is.
bool gcoGetLocalizedText(const char* key, CommonCore::zdUniString& out);
} // namespace ZendelGame
