#include "hostCamera.h"

#include "hostParameters.h"

namespace ZendelHost
{
void CameraRecord::capture(int64_t frame, ParameterService& parameters, Zendel::zdiEngineId camera)
{
    float position[3];
    if (camera == 0 || !parameters.getVec3(camera, "CAMERA\\CamPosition", position))
        return;
    float lookAt[3] = {position[0], position[1], position[2]};
    parameters.getVec3(camera, "CAMERA\\CamLookAt", lookAt);
    float fov = 0.0f;
    parameters.getFloat(camera, "VIEW\\FOV", &fov);
    m_frames.push_back({frame, {position[0], position[1], position[2]}, {lookAt[0], lookAt[1], lookAt[2]}, fov});
}
} // namespace ZendelHost
