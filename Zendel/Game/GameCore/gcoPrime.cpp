/*
 * Builds a table of the first n primes by sieving one window of integers after another until
 * enough are found. An older table is freed first, so a failed call leaves an empty one.
 */
#include "Game/GameCore/gcoPrime.h"

#include "Common/CommonCore/zdCommonCore.h"

#include <cmath>
#include <cstring>

namespace ZendelGame
{
namespace
{
constexpr const char* kPrimeSourcePath = "GameCore\\gcoPrime";
constexpr uint32_t kReleaseLine = 25;
constexpr uint32_t kComputeLine = 44;
} // namespace

void gcoPrime::release()
{
    if (m_values)
        CommonCore::memoryFree(m_values, kPrimeSourcePath, kReleaseLine);
    m_values = nullptr;
    m_count = 0;
}

bool gcoPrime::compute(uint32_t n)
{
    release();
    if (n == 0)
        return true;
    // The byte size must fit in 32 bits: 0x3FFFFFFF * 4 is 0xFFFFFFFC, and one more would wrap to
    // 0.
    if (n > 0x3FFFFFFFu)
        return false;
    m_values = static_cast<uint32_t*>(
        CommonCore::memoryAlloc(n * static_cast<uint32_t>(sizeof(uint32_t)), kPrimeSourcePath, kComputeLine, nullptr));
    if (!m_values)
        return false;
    m_count = n;

    uint32_t found = 0;
    bool crossed[kWindowSize];
    for (uint64_t start = 0;; start += kWindowSize)
    {
        const uint64_t end = start + kWindowSize;
        // For end 4000 the root is 63.2 and limit 64, so k stops at 63; a composite below 4000 has
        // a factor no larger.
        const uint64_t limit = static_cast<uint64_t>(std::sqrt(static_cast<float>(end))) + 1;
        std::memset(crossed, 0, sizeof crossed);
        // Every k crosses out its multiples from 2k on; k need not be prime.
        for (uint64_t k = 2; k < limit; ++k)
        {
            // First multiple at or above start: k = 7 at 4000 gives m = 572, value 4004.
            uint64_t m = (start + k - 1) / k;
            if (m < 2)
                m = 2;
            for (uint64_t value = m * k; value < end; value += k)
                crossed[value - start] = true;
        }
        for (uint64_t value = start; value < end; ++value)
        {
            if (value > 1 && !crossed[value - start])
            {
                m_values[found++] = static_cast<uint32_t>(value);
                if (found == n)
                    return true;
            }
        }
    }
}
} // namespace ZendelGame
