#pragma once
// Basic definitions shared by every source of the module and by the host.

#include <cstddef>
#include <cstdint>

// Symbols the module exports to the host; everything else is hidden.
#define ZD_EXPORT __attribute__((visibility("default")))

namespace Zendel
{
// Kind of an error report sent to the host. The module itself only ever sends
// zdErrorQuestion: a yes/no question whose answer comes back in the bool.
enum zdEErrorType : int32_t
{
    zdErrorInfo = 0,
    zdErrorWarning = 1,
    zdErrorError = 2,
    zdErrorAssert = 3,
    zdErrorQuestion = 4,
};
} // namespace Zendel
