#pragma once
// The time the stand-in host spends in its own services, so that a benchmark
// or the runner can tell the module's share of a frame from the host's. Off
// by default (the host keeps no clock of its own): a benchmark switches it
// on, and each counted service call measures itself. Calls nest (a service
// that allocates counts once, from its outer call).
//
// A frame of a crowd makes thousands of counted calls, and half of each
// clock read falls outside the counted span, on the caller's side: on x86 the
// count reads the processor's time-stamp counter (a third of the cost of a
// steady_clock read in a virtual machine) and converts it with a rate
// measured once against steady_clock when counting is first switched on.

#include <chrono>
#include <cstdint>

#if defined(__x86_64__) || defined(__i386__)
#include <x86intrin.h>
#define ZENDEL_HOST_TIMING_TSC 1
#else
#define ZENDEL_HOST_TIMING_TSC 0
#endif

namespace ZendelHost
{
class HostTiming
{
public:
    static void setEnabled(bool enabled)
    {
        if (enabled && s_nanosecondsPerTick == 0.0)
            s_nanosecondsPerTick = measureRate();
        s_enabled = enabled;
    }
    static bool isEnabled() { return s_enabled; }
    // Nanoseconds counted since the process started (or the last reset).
    static uint64_t nanoseconds() { return uint64_t(double(s_ticks) * s_nanosecondsPerTick); }
    // Nanoseconds the game spent in the calls a host step made into it (an
    // animation event handed to its actor), the counted service calls the
    // game made meanwhile included. A measurement that times such a step
    // as the host's moves this share to the module and leaves the counted
    // calls inside it with the host.
    static uint64_t gameNanoseconds() { return uint64_t(double(s_gameTicks) * s_nanosecondsPerTick); }
    static void reset()
    {
        s_ticks = 0;
        s_gameTicks = 0;
    }

private:
    // What a timed span shares: whether counting was on when it began (it
    // ends as it began, whatever happens meanwhile) and its start.
    class Span
    {
    public:
        Span(const Span&) = delete;
        Span& operator=(const Span&) = delete;

    protected:
        Span() : m_counting(s_enabled) {}
        ~Span() = default;
        void start() { m_start = ticks(); }
        uint64_t elapsed() const { return ticks() - m_start; }

        bool m_counting;

    private:
        uint64_t m_start = 0;
    };

public:
    // Counts its lifetime when counting is on and no counted call encloses it.
    class Scope : private Span
    {
    public:
        Scope()
        {
            if (m_counting && s_depth++ == 0)
                start();
        }
        ~Scope()
        {
            if (m_counting && --s_depth == 0)
                s_ticks += elapsed();
        }
    };

    // Counts its lifetime as the game's: a host step wraps each call it makes
    // into the game. Such calls are made outside every counted service call.
    class GameCall : private Span
    {
    public:
        GameCall()
        {
            if (m_counting)
                start();
        }
        ~GameCall()
        {
            if (m_counting)
                s_gameTicks += elapsed();
        }
    };

private:
    static uint64_t steadyNanoseconds()
    {
        return uint64_t(
            std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
                .count());
    }
    static uint64_t ticks()
    {
#if ZENDEL_HOST_TIMING_TSC
        return __rdtsc();
#else
        return steadyNanoseconds();
#endif
    }
    // Nanoseconds per tick over two milliseconds of both clocks.
    static double measureRate()
    {
#if ZENDEL_HOST_TIMING_TSC
        const uint64_t startNs = steadyNanoseconds();
        const uint64_t startTicks = ticks();
        uint64_t nowNs = startNs;
        while (nowNs - startNs < 2000000)
            nowNs = steadyNanoseconds();
        const uint64_t spent = ticks() - startTicks;
        return spent ? double(nowNs - startNs) / double(spent) : 1.0;
#else
        return 1.0;
#endif
    }

    static inline bool s_enabled = false;
    static inline uint32_t s_depth = 0;
    static inline uint64_t s_ticks = 0;
    static inline uint64_t s_gameTicks = 0;
    static inline double s_nanosecondsPerTick = 0.0;
};
} // namespace ZendelHost
