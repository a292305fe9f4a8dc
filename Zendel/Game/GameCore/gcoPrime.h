#pragma once
// The table of the first n primes, from which sealing the class registry hands
// out one prime per class. The values come from a windowed sieve over windows
// of 4000 integers; the table lives in one host block.

#include "Common/CommonCore/zdAssert.h"
#include "Common/CommonCore/zdTypes.h"

namespace ZendelGame
{
class gcoPrime
{
public:
    static constexpr uint32_t kWindowSize = 4000;

    gcoPrime() = default;
    ~gcoPrime() { release(); }
    gcoPrime(const gcoPrime&) = delete;
    gcoPrime& operator=(const gcoPrime&) = delete;

    // Replaces the table by the first n primes. n = 0 gives an empty table and
    // true; false, with an empty table, when the host refuses the block.
    bool compute(uint32_t n);
    // Frees the table; the count becomes 0.
    void release();

    uint32_t getCount() const { return m_count; }
    const uint32_t* getValues() const { return m_values; }
    // The i-th prime, i below getCount() (ZD_ASSERT).
    uint32_t operator[](uint32_t i) const
    {
        ZD_ASSERT(i < m_count);
        return m_values[i];
    }

private:
    uint32_t* m_values = nullptr;
    uint32_t m_count = 0;
};
} // namespace ZendelGame
