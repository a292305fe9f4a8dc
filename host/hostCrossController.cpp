/*
 * Plays one crossing at a time. A start clears the carried character, takeCrosser fixes a straight
 * path to the mirror point, and advance hands that path out in slices of time until it records the
 * end and goes idle. The direction is read when the character is taken, so a change after that
 * leaves the path under way as it is.
 */
#include "hostCrossController.h"

#include <algorithm>
#include <cmath>

namespace ZendelHost
{
void CrossController::setDirection(float x, float y, float z, float w)
{
    m_direction = {x, y, z, w};
    m_calls.push_back("direction");
}

void CrossController::start(Crossing crossing)
{
    m_current = crossing;
    m_crosser = 0;
    m_elapsed = 0.0;
    ++(crossing == Crossing::In ? m_in : m_out);
    m_calls.push_back(crossing == Crossing::In ? "in" : "out");
}

void CrossController::stop()
{
    m_current = Crossing::None;
    m_crosser = 0;
    m_elapsed = 0.0;
}

CrossController::Point CrossController::wayDirection() const
{
    const float x = m_direction[0];
    const float y = m_direction[1];
    const float length = std::sqrt(x * x + y * y);
    // Zero here makes `ahead` in canCarry 0, so takeCrosser ends the crossing instead of dividing
    // by a tiny length.
    if (!(length > 1e-6f) || !std::isfinite(length) || m_current == Crossing::None)
        return {0.0f, 0.0f, 0.0f};
    const float sense = m_current == Crossing::Out ? -1.0f : 1.0f;
    return {sense * x / length, sense * y / length, 0.0f};
}

bool CrossController::canCarry(const Point& at, const Point& centre) const
{
    const Point way = wayDirection();
    const float dx = centre[0] - at[0];
    const float dy = centre[1] - at[1];
    const float ahead = dx * way[0] + dy * way[1];
    return ahead > 0.0f && dx * dx + dy * dy <= kReach * kReach;
}

void CrossController::takeCrosser(Zendel::zdiEngineId crosser, const Point& at, const Point& centre)
{
    if (!awaitsCrosser())
        return;
    if (crosser == 0 || !canCarry(at, centre))
    {
        stop();
        return;
    }
    const Point way = wayDirection();
    // Twice the distance to the object's plane: from x 0 with the object at x 100 and way (1, 0)
    // it is 200, so the character lands at x 200 and keeps its sideways offset.
    const float across = 2.0f * ((centre[0] - at[0]) * way[0] + (centre[1] - at[1]) * way[1]);
    m_crosser = crosser;
    m_from = at;
    m_to = {at[0] + way[0] * across, at[1] + way[1] * across, at[2]};
    m_elapsed = 0.0;
}

CrossController::Point CrossController::advance(double seconds)
{
    if (m_current == Crossing::None || m_crosser == 0 || !(seconds > 0.0))
        return {0.0f, 0.0f, 0.0f};
    const double before = std::min(1.0, m_elapsed / kCrossingSeconds);
    m_elapsed += seconds;
    // Frame times added up miss the crossing's time by a rounding: a
    // crossing that reached it within that ends.
    constexpr double kRounding = 1e-6;
    const double after = m_elapsed >= kCrossingSeconds - kRounding ? 1.0 : m_elapsed / kCrossingSeconds;
    const float part = static_cast<float>(after - before);
    // Each slice runs from the last fraction to the new one, so the slices add up to the whole
    // path and a long last step cannot overshoot.
    const Point move = {(m_to[0] - m_from[0]) * part, (m_to[1] - m_from[1]) * part, (m_to[2] - m_from[2]) * part};
    if (after >= 1.0)
    {
        // Must come before stop(), which clears both values.
        m_finished.push_back({m_crosser, m_current});
        stop();
    }
    return move;
}
} // namespace ZendelHost
