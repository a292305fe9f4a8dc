#pragma once
// pliPlayerLibrary: the root record of the player library
// ("library_players.zli"): the characters that the players play, in player
// order (the first entry is the first player). The library manager makes the
// loaded root the current instance of this type; with no player library
// loaded the list reads as empty. Texts found point into the library image
// and are valid until the library is reloaded. Nothing here allocates or
// reports.

#include "Play/PlayLibrary/Characters/pliPlayer.h"

namespace ZendelGame
{
#define pliPlayerLibrary_FIELDS(F) F(0, players, zdLibArray<pliPlayer>)
ZD_LIB_PLAIN_TYPE(pliPlayerLibrary, 8);
struct pliPlayerLibrary : pliPlayerLibrary_Base
{
    // The player library now loaded, or null.
    static pliPlayerLibrary* getLoaded();

    // The number of players of the loaded library; 0 with none loaded.
    static uint32_t getPlayerCount();
    // The character tag of the player at `index`, or null (no such player, no
    // library, or an entry without a tag).
    static const char* getPlayerTag(uint32_t index);
    // The index of the first player whose character tag equals `tag` byte for
    // byte, or -1 (null tag, no match, no library).
    static int32_t findPlayerIndex(const char* tag);
};
} // namespace ZendelGame
