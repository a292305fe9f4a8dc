#pragma once
// gcoCameraHelpers: the parameters of camera engine objects and the geometry
// between the active camera and an actor.
//
// Camera parameters live in the host's parameter service on the camera's
// engine object: "CAMERA\CamMatrix", "CAMERA\CamPosition",
// "CAMERA\CamDirection", "CAMERA\CamLookAt" and "CAMERA\CamOrientation"
// (degrees on the engine side, radians here); the view parameters "VIEW\FOV",
// "VIEW\Aspect", "VIEW\NearPlane" and "VIEW\FarPlane" are read on the host's
// active camera. Getters answer false, leaving the output alone, when the
// camera or the parameter is unknown; float getters then answer 0.

#include "Common/CommonCore/zdMatrix44.h"
#include "Common/CommonCore/zdVec3.h"
#include "Interfaces/zdiSceneTypes.h"

namespace ZendelGame
{
class gcoGameActor;

class gcoCameraHelpers
{
public:
    // --- a camera, given by its engine id
    static bool setCamMatrix(Zendel::zdiEngineId camera, const CommonCore::zdMatrix44& matrix);
    static bool getCamMatrix(Zendel::zdiEngineId camera, CommonCore::zdMatrix44& out);
    static bool getCamPosition(Zendel::zdiEngineId camera, CommonCore::zdVec3& out);
    static bool setCamPosition(Zendel::zdiEngineId camera, const CommonCore::zdVec3& position);
    static bool getCamDirection(Zendel::zdiEngineId camera, CommonCore::zdVec3& out);
    // Radians.
    static bool getCamOrientation(Zendel::zdiEngineId camera, CommonCore::zdVec3& out);
    static bool setCamOrientation(Zendel::zdiEngineId camera, const CommonCore::zdVec3& radians);
    static bool getCamLookAt(Zendel::zdiEngineId camera, CommonCore::zdVec3& out);
    static bool setCamLookAt(Zendel::zdiEngineId camera, const CommonCore::zdVec3& lookAt);

    // --- the active camera
    static Zendel::zdiEngineId getActiveCamera();
    static float getFov();
    static bool setFov(float fov);
    static float getAspect();
    static float getNearPlane();
    static float getFarPlane();

    // The actor's position minus the active camera's; zero for a null actor.
    static CommonCore::zdVec3 cameraToActor(const gcoGameActor* actor);
    // Cosine of the angle between the active camera's view direction and the
    // direction from the camera to the actor: 1 straight ahead, -1 straight
    // behind. 0 for a null actor, an actor standing at the camera, or a
    // camera without direction.
    static float cameraFacing(const gcoGameActor* actor);
};
} // namespace ZendelGame
