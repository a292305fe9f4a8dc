/*
 * Keeps each vibration in a growing list and judges it by its start and stop times on the host
 * clock. Nothing is erased here, so handle n stays at index n - 1. Calls that change a vibration
 * go through lookup, which logs unknown handles as faults; queries go through find, which does
 * not.
 */
#include "hostVibration.h"

namespace ZendelHost
{
uint32_t VibrationService::start(uint32_t emitter, Zendel::zdiDevice* device, const Zendel::zdiVibration* record)
{
    if (!record)
        return 0;
    Vibration vibration;
    vibration.handle = uint32_t(m_vibrations.size()) + 1;
    vibration.emitter = emitter;
    vibration.device = device;
    vibration.record = *record;
    m_vibrations.push_back(vibration);
    return vibration.handle;
}

VibrationService::Vibration* VibrationService::lookup(uint32_t handle)
{
    if (handle == 0 || handle > m_vibrations.size())
    {
        m_faults.push_back(handle);
        return nullptr;
    }
    return &m_vibrations[handle - 1];
}

const VibrationService::Vibration* VibrationService::find(uint32_t handle) const
{
    return handle == 0 || handle > m_vibrations.size() ? nullptr : &m_vibrations[handle - 1];
}

void VibrationService::activate(uint32_t handle)
{
    // A negative time means not yet, so a repeated activation keeps the first start.
    if (Vibration* vibration = lookup(handle); vibration && vibration->activatedAt < 0.0)
        vibration->activatedAt = m_clock;
}

void VibrationService::stop(uint32_t handle)
{
    if (Vibration* vibration = lookup(handle); vibration && vibration->stoppedAt < 0.0)
        vibration->stoppedAt = m_clock;
}

bool VibrationService::isFelt(uint32_t handle) const
{
    const Vibration* vibration = find(handle);
    if (!vibration || vibration->activatedAt < 0.0 || vibration->stoppedAt >= 0.0)
        return false;
    if (vibration->record.endless)
        return true;
    // With phases of 0.5, 1 and 0.5, an activation at 10 is felt until just before 12.
    const double length = double(vibration->record.fadeIn) + vibration->record.sustain + vibration->record.fadeOut;
    return m_clock - vibration->activatedAt < length;
}
} // namespace ZendelHost
