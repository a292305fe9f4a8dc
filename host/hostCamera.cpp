/*
 * Turns the camera object's position, look-at point and field of view into a pinhole view, and
 * logs them per frame. Both mapping functions build the same forward, right and up axes and the
 * same focal length in pixels; one divides by the distance ahead to get a pixel, the other scales
 * the axes to get a ray. A change to the axes or the focal length in one must be made in the
 * other, or the two stop being inverses.
 */
#include "hostCamera.h"

#include "hostParameters.h"

#include <array>
#include <cmath>

namespace ZendelHost
{
// Example: eye (0,0,0), look-at (0,10,0), field of view 90, screen 800 by 600. Right is (1,0,0),
// up is (0,0,1) and focal is 300, so the point (2,10,1) lies 10 ahead and lands on pixel
// (460,270).
bool projectThroughCamera(ParameterService& parameters, Zendel::zdiEngineId camera, const float world[3], float width,
                          float height, float screen[2], float* depth)
{
    float eye[3], target[3], fov = 0.0f;
    // The range test is written negated so that a NaN field of view is refused too.
    if (camera == 0 || !world || !screen || !parameters.getVec3(camera, "CAMERA\\CamPosition", eye) ||
        !parameters.getVec3(camera, "CAMERA\\CamLookAt", target) || !parameters.getFloat(camera, "VIEW\\FOV", &fov) ||
        !(fov > 0.0f && fov < 180.0f))
        return false;
    auto sub = [](const float* a, const float* b) {
        return std::array<float, 3>{a[0] - b[0], a[1] - b[1], a[2] - b[2]};
    };
    auto dot = [](const std::array<float, 3>& a, const std::array<float, 3>& b)
    { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; };
    auto unit = [&](std::array<float, 3> v)
    {
        // A vector too short to normalise comes back nearly zero, which the test on right below
        // depends on.
        const float length = std::sqrt(dot(v, v));
        if (length > 1.0e-6f)
            for (float& c : v)
                c /= length;
        return v;
    };
    const std::array<float, 3> forward = unit(sub(target, eye));
    // Right of the view on the ground plane (z up); a view straight up or
    // down takes the world's x as its right.
    std::array<float, 3> right = unit({forward[1], -forward[0], 0.0f});
    // The squared length is about 1 after normalising and about 0 when it was skipped; 0.5
    // separates the two.
    if (dot(right, right) < 0.5f)
        right = {1.0f, 0.0f, 0.0f};
    const std::array<float, 3> up = {right[1] * forward[2] - right[2] * forward[1],
                                     right[2] * forward[0] - right[0] * forward[2],
                                     right[0] * forward[1] - right[1] * forward[0]};
    const std::array<float, 3> d = sub(world, eye);
    const float ahead = dot(d, forward);
    // Written before the rejection below, so callers get the distance even when the answer is
    // false.
    if (depth)
        *depth = ahead;
    // Keeps the division by ahead away from zero, and refuses NaN as well.
    if (!(ahead > 1.0e-3f))
        return false;
    // Pixels per unit of sideways offset at distance 1; the factor converts degrees to radians.
    // Height alone sets it, so width moves only the centre.
    const float focal = 0.5f * height / std::tan(0.5f * fov * 0.017453292f);
    screen[0] = 0.5f * width + focal * dot(d, right) / ahead;
    // Subtracted because screen y grows downward while up points to the top.
    screen[1] = 0.5f * height - focal * dot(d, up) / ahead;
    return true;
}

bool rayThroughCamera(ParameterService& parameters, Zendel::zdiEngineId camera, const float screen[2], float width,
                      float height, float origin[3], float direction[3])
{
    float eye[3], target[3], fov = 0.0f;
    if (camera == 0 || !screen || !origin || !direction || !(width > 0.0f) || !(height > 0.0f) ||
        !std::isfinite(screen[0]) || !std::isfinite(screen[1]) ||
        !parameters.getVec3(camera, "CAMERA\\CamPosition", eye) ||
        !parameters.getVec3(camera, "CAMERA\\CamLookAt", target) || !parameters.getFloat(camera, "VIEW\\FOV", &fov) ||
        !(fov > 0.0f && fov < 180.0f))
        return false;
    // The same frame as projectThroughCamera, walked backwards: the pixel's
    // offsets from the screen's centre over the focal length.
    std::array<float, 3> forward = {target[0] - eye[0], target[1] - eye[1], target[2] - eye[2]};
    const float ahead = std::sqrt(forward[0] * forward[0] + forward[1] * forward[1] + forward[2] * forward[2]);
    // Eye and look-at coincide, so there is no direction to normalise.
    if (!(ahead > 1.0e-6f))
        return false;
    for (float& c : forward)
        c /= ahead;
    // Right of the view on the ground plane; the world's x for a view
    // straight up or down.
    const float side = std::sqrt(forward[0] * forward[0] + forward[1] * forward[1]);
    const std::array<float, 3> right = side > 1.0e-6f
                                           ? std::array<float, 3>{forward[1] / side, -forward[0] / side, 0.0f}
                                           : std::array<float, 3>{1.0f, 0.0f, 0.0f};
    const std::array<float, 3> up = {right[1] * forward[2] - right[2] * forward[1],
                                     right[2] * forward[0] - right[0] * forward[2],
                                     right[0] * forward[1] - right[1] * forward[0]};
    const float focal = 0.5f * height / std::tan(0.5f * fov * 0.017453292f);
    // Pixel (460,270) from the example above gives across 0.2 and lift 0.1, so d is (0.2,1,0.1);
    // ten times that is the point (2,10,1) again.
    const float across = (screen[0] - 0.5f * width) / focal;
    const float lift = (0.5f * height - screen[1]) / focal;
    float d[3];
    for (int i = 0; i < 3; ++i)
        d[i] = forward[i] + across * right[i] + lift * up[i];
    // At least about 1, since the sideways parts are perpendicular to the unit forward, so the
    // division below is sound.
    const float length = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    for (int i = 0; i < 3; ++i)
    {
        origin[i] = eye[i];
        direction[i] = d[i] / length;
    }
    return true;
}

void CameraRecord::capture(int64_t frame, ParameterService& parameters, Zendel::zdiEngineId camera)
{
    float position[3];
    // A skipped frame leaves a gap in the record, so match entries by their frame number, not by
    // index.
    if (camera == 0 || !parameters.getVec3(camera, "CAMERA\\CamPosition", position))
        return;
    float lookAt[3] = {position[0], position[1], position[2]};
    parameters.getVec3(camera, "CAMERA\\CamLookAt", lookAt);
    float fov = 0.0f;
    parameters.getFloat(camera, "VIEW\\FOV", &fov);
    m_frames.push_back({frame, {position[0], position[1], position[2]}, {lookAt[0], lookAt[1], lookAt[2]}, fov});
}
} // namespace ZendelHost
