#pragma once
// The stand-in host's pad vibrations on the host's clock: a vibration is
// made for a device (startVibration), is felt from its activation until its
// envelope ends (fade-in, sustain, fade-out; an endless one until it is
// stopped), and may be stopped before. Every vibration made is kept with
// its record, so that a test reads what was asked and what happened to it.

#include "Interfaces/zdiZendelInterface.h"

#include <string>
#include <vector>

namespace ZendelHost
{
class VibrationService
{
public:
    explicit VibrationService(const double& clock) : m_clock(clock) {}

    struct Vibration
    {
        uint32_t handle = 0;
        uint32_t emitter = 0;
        Zendel::zdiDevice* device = nullptr;
        Zendel::zdiVibration record{};
        double activatedAt = -1.0; // host time of the activation, -1 before
        double stoppedAt = -1.0;   // host time of the stop, -1 when never stopped
    };
    // A new vibration (handles count from 1); 0 without a record.
    uint32_t start(uint32_t emitter, Zendel::zdiDevice* device, const Zendel::zdiVibration* record);
    void activate(uint32_t handle);
    void stop(uint32_t handle);
    // Whether the pad shakes with this vibration now.
    bool isFelt(uint32_t handle) const;
    const Vibration* find(uint32_t handle) const;
    const std::vector<Vibration>& vibrations() const { return m_vibrations; }
    // Calls with a handle the host never gave, in order.
    const std::vector<uint32_t>& faults() const { return m_faults; }

private:
    Vibration* lookup(uint32_t handle);

    const double& m_clock;
    std::vector<Vibration> m_vibrations;
    std::vector<uint32_t> m_faults;
};
} // namespace ZendelHost
