#pragma once
// Helpers for tests that check the registration of data-library types.

#include "Common/CommonCore/zdLibAttributeMetadata.h"
#include "Common/CommonCore/zdLibElementMetadata.h"

#include <cstdint>
#include <vector>

namespace ZendelTest
{
// The offsets of the attributes a type declares itself (not its parents'), in order.
inline std::vector<uint32_t> ownOffsets(const CommonCore::zdLibElementMetadata* type)
{
    std::vector<uint32_t> offsets;
    for (auto* a = type->getAttributes(); a; a = a->getNext())
        offsets.push_back(a->getOffset());
    return offsets;
}
} // namespace ZendelTest
