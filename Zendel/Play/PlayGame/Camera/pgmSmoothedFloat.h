#pragma once
// pgmSmoothedFloat: a number that follows its target with the critically
// damped step (pgmSmoothCD) and settles on it once within 0.01.

namespace ZendelGame
{
struct pgmSmoothedFloat
{
    float current = 0.0f;
    float target = 0.0f;
    float smoothingTime = 0.0f;
    float velocity = 0.0f;

    // Current and target to the value, at rest.
    void snapTo(float value)
    {
        current = target = value;
        velocity = 0.0f;
    }
    // Current to the target, at rest.
    void snap()
    {
        current = target;
        velocity = 0.0f;
    }
    // Nothing when current equals target; else one step, and a result
    // within 0.01 of the target lands on it at rest.
    void update(float dt);
};
} // namespace ZendelGame
