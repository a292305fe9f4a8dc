#pragma once
// pmaSaveHeader: the 104-byte record handed to the host's save service with
// each snapshot; the host shows it in its save lists. Its layout is the
// host's, little-endian:
//   0  label, up to 30 UTF-16 code units (the game only empties it)
//   60 level of the controlled character (0 without one)
//   64 the level's name without its extension, NUL-terminated (29 characters)
//   94 padding
//   96 play time in whole seconds
//   100 difficulty

#include "Common/CommonCore/zdTypes.h"

#include <cstddef>

namespace ZendelGame
{
struct pmaSaveHeader
{
    static constexpr uint32_t kLevelNameCapacity = 30;

    uint16_t label[30] = {};
    int32_t level = 0;
    char levelName[kLevelNameCapacity] = {};
    uint8_t padding[2] = {};
    int32_t playTime = 0;
    int32_t difficulty = 0;

    // Empties the label, the level name (both whole), the level, the play
    // time and the difficulty.
    void clear();
    // The level name without its extension (the text after the last dot of
    // the last path part), cut to 29 characters; the rest of the field is
    // zeroed so that equal headers are equal bytes.
    void setLevelName(const char* worldName);
};
static_assert(sizeof(pmaSaveHeader) == 104);
static_assert(offsetof(pmaSaveHeader, level) == 60 && offsetof(pmaSaveHeader, levelName) == 64 &&
              offsetof(pmaSaveHeader, playTime) == 96 && offsetof(pmaSaveHeader, difficulty) == 100);
} // namespace ZendelGame
