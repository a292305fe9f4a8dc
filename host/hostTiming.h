#pragma once
// The time the stand-in host spends in its own services, so that a benchmark
// or the runner can tell the module's share of a frame from the host's. Off
// by default (the host keeps no clock of its own): a benchmark switches it
// on, and each counted service call measures itself. Calls nest (a service
// that allocates counts once, from its outer call).

#include <chrono>
#include <cstdint>

namespace ZendelHost
{
class HostTiming
{
public:
    static void setEnabled(bool enabled) { s_enabled = enabled; }
    static bool isEnabled() { return s_enabled; }
    // Nanoseconds counted since the process started (or the last reset).
    static uint64_t nanoseconds() { return s_nanoseconds; }
    static void reset() { s_nanoseconds = 0; }

    // Counts its lifetime when counting is on and no counted call encloses it.
    class Scope
    {
    public:
        Scope() : m_counting(s_enabled)
        {
            if (m_counting && s_depth++ == 0)
                m_start = std::chrono::steady_clock::now();
        }
        ~Scope()
        {
            if (m_counting && --s_depth == 0)
                s_nanoseconds += uint64_t(
                    std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - m_start)
                        .count());
        }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        bool m_counting;
        std::chrono::steady_clock::time_point m_start{};
    };

private:
    static inline bool s_enabled = false;
    static inline uint32_t s_depth = 0;
    static inline uint64_t s_nanoseconds = 0;
};
} // namespace ZendelHost
