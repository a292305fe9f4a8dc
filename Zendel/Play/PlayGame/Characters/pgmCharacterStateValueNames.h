#pragma once
// The value names of each typed state of a character (pliECharacterStateType)
// and the value each starts from: the dictionaries by which saved games and
// the editor name the values.

#include "Common/CommonCore/zdEnumDictionary.h"

namespace ZendelGame
{
// The typed states, and the value of a change event that stands for all of them.
constexpr int32_t kCharacterStateTypeCount = 25;
constexpr int32_t kAllCharacterStates = 25;

// The {name, value} dictionary of a type's values; null for a type outside 0 to 24.
const CommonCore::zdEnumDictionaryEntry* pgmCharacterStateValueNames(int32_t type);
// The value a type is reset to; 0 for a type outside 0 to 24.
int32_t pgmCharacterStateDefault(int32_t type);
} // namespace ZendelGame
