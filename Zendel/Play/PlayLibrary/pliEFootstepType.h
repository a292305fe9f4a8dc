#pragma once
// pliEFootstepType: the kind of a footstep (a signed 32-bit value). The module
// gives the kinds no names and treats them as numbers; the resource gathering
// of a character walks the kinds 0 to 3.

#include <cstdint>

namespace ZendelGame
{
enum pliEFootstepType : int32_t
{
};

inline constexpr int32_t kFootstepTypeCount = 4;
} // namespace ZendelGame
