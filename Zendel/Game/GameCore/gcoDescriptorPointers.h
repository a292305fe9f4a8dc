#pragma once
// gcoDescriptorPointers: the pointer array a property table is built over,
// filled from a class's own array of descriptors when the module loads
// (declared before the table, so it is filled before the table is made).

#include "Common/CommonCore/zdTypes.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"

namespace ZendelGame
{

template <uint32_t Count> struct gcoDescriptorPointers
{
    explicit gcoDescriptorPointers(gcoPropertyDescriptor (&descriptors)[Count])
    {
        for (uint32_t i = 0; i < Count; ++i)
            items[i] = &descriptors[i];
    }
    gcoPropertyDescriptor* items[Count];
};
} // namespace ZendelGame
