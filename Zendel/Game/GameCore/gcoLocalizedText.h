#pragma once
// Localised texts for the game layer: the host's text of a key, as a
// zdUniString.

#include "Common/CommonCore/zdUniString.h"

namespace ZendelGame
{
// Assigns the host's localised text of key to out and returns whether the
// host has a text for it. A missing key gives the host's placeholder text
// ("@NULL"). Without a valid host out is emptied and the answer is false; an
// external out is left as it is. A text that fits the room out has is written
// there: a string kept for texts shown one after another keeps its block.
bool gcoGetLocalizedText(const char* key, CommonCore::zdUniString& out);
// The host's localised text of key pointed at where the host keeps it, for
// showing or composing at once without a copy; found tells whether the host
// has a text for it. Null without a valid host.
const char16_t* gcoHostLocalizedText(const char* key, bool& found);
} // namespace ZendelGame
