#pragma once
// pliEPhysicalMaterialType: a ground material (a signed 32-bit value). The
// module gives the materials no names and treats them as numbers; the
// resource gathering of a character walks the material ids 0 to 14.

#include <cstdint>

namespace ZendelGame
{
enum pliEPhysicalMaterialType : int32_t
{
};

inline constexpr int32_t kPhysicalMaterialTypeCount = 15;
} // namespace ZendelGame
