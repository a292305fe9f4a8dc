/*
 * Reads and writes camera values by name through the host's parameter service, and derives the
 * geometry between camera and actor from them. The vector accessors share readVec3 and writeVec3,
 * and the view getters share readActiveFloat. Nothing is cached: service and active camera are
 * asked for on each call, so the calls need no order among themselves, but two calls in a row may
 * see different cameras.
 */
#include "Game/GameCore/gcoCameraHelpers.h"

#include "Common/CommonCore/zdAngles.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Interfaces/zdiParameterService.h"
#include "Interfaces/zdiZendelInterface.h"

namespace ZendelGame
{
using CommonCore::zdMatrix44;
using CommonCore::zdVec3;

namespace
{
const char* const kCamMatrix = "CAMERA\\CamMatrix";
const char* const kCamPosition = "CAMERA\\CamPosition";
const char* const kCamDirection = "CAMERA\\CamDirection";
const char* const kCamOrientation = "CAMERA\\CamOrientation";
const char* const kCamLookAt = "CAMERA\\CamLookAt";
const char* const kFov = "VIEW\\FOV";
const char* const kAspect = "VIEW\\Aspect";
const char* const kNearPlane = "VIEW\\NearPlane";
const char* const kFarPlane = "VIEW\\FarPlane";

Zendel::zdiParameterService* parameters()
{
    return Zendel::zdiHostService(&Zendel::zdiZendelInterface::getParameterService);
}

// Finds the parameter's id by name, then reads through that id. A negative id means the camera
// lacks the parameter. The value lands in a local array first, so out changes only when every step
// has succeeded.
bool readVec3(Zendel::zdiEngineId camera, const char* name, zdVec3& out)
{
    Zendel::zdiParameterService* service = parameters();
    if (!service || !camera)
        return false;
    Zendel::zdiParameterId id = service->findParameter(camera, name);
    float value[3];
    if (id < 0 || !service->getVec3ById(camera, id, value))
        return false;
    out = {value[0], value[1], value[2]};
    return true;
}

bool writeVec3(Zendel::zdiEngineId camera, const char* name, const zdVec3& v)
{
    Zendel::zdiParameterService* service = parameters();
    const float value[3] = {v.x, v.y, v.z};
    return service && camera && service->setVec3(camera, name, value);
}

// A stored 0 and a failed read look the same to the caller, so a result used as a divisor needs
// its own check.
float readActiveFloat(const char* name)
{
    Zendel::zdiParameterService* service = parameters();
    Zendel::zdiEngineId camera = gcoCameraHelpers::getActiveCamera();
    float value = 0.0f;
    if (!service || !camera || !service->getFloat(camera, name, &value))
        return 0.0f;
    return value;
}

// The length test keeps a zero vector from being divided by zero. For example (3, 0, 4) has length
// 5 and becomes (0.6, 0, 0.8).
zdVec3 cameraHelpersUnitOrZero(const zdVec3& v)
{
    float length = v.length();
    return length > 0.0f ? v / length : zdVec3();
}
} // namespace

bool gcoCameraHelpers::setCamMatrix(Zendel::zdiEngineId camera, const zdMatrix44& matrix)
{
    Zendel::zdiParameterService* service = parameters();
    // The service gets only the address of the first row, so the matrix rows must lie one after
    // another in memory.
    return service && camera && service->setMatrix(camera, kCamMatrix, matrix.getRow(0));
}

bool gcoCameraHelpers::getCamMatrix(Zendel::zdiEngineId camera, zdMatrix44& out)
{
    Zendel::zdiParameterService* service = parameters();
    if (!service || !camera)
        return false;
    Zendel::zdiParameterId id = service->findParameter(camera, kCamMatrix);
    // Read into a local matrix, so a failed read cannot leave out half filled.
    zdMatrix44 value;
    if (id < 0 || !service->getMatrixById(camera, id, value.getRow(0)))
        return false;
    out = value;
    return true;
}

bool gcoCameraHelpers::getCamPosition(Zendel::zdiEngineId camera, zdVec3& out)
{
    return readVec3(camera, kCamPosition, out);
}

bool gcoCameraHelpers::setCamPosition(Zendel::zdiEngineId camera, const zdVec3& position)
{
    return writeVec3(camera, kCamPosition, position);
}

bool gcoCameraHelpers::getCamDirection(Zendel::zdiEngineId camera, zdVec3& out)
{
    return readVec3(camera, kCamDirection, out);
}

bool gcoCameraHelpers::getCamOrientation(Zendel::zdiEngineId camera, zdVec3& out)
{
    zdVec3 degrees;
    if (!readVec3(camera, kCamOrientation, degrees))
        return false;
    // Converted only after a successful read: 180 degrees on the engine side becomes about 3.1416
    // here.
    out = degrees * CommonCore::kDegreesToRadians;
    return true;
}

bool gcoCameraHelpers::setCamOrientation(Zendel::zdiEngineId camera, const zdVec3& radians)
{
    // The inverse of the conversion in getCamOrientation; both must change together or a value
    // read and written back would drift.
    return writeVec3(camera, kCamOrientation, radians * CommonCore::kRadiansToDegrees);
}

bool gcoCameraHelpers::getCamLookAt(Zendel::zdiEngineId camera, zdVec3& out)
{
    return readVec3(camera, kCamLookAt, out);
}

bool gcoCameraHelpers::setCamLookAt(Zendel::zdiEngineId camera, const zdVec3& lookAt)
{
    return writeVec3(camera, kCamLookAt, lookAt);
}

Zendel::zdiEngineId gcoCameraHelpers::getActiveCamera()
{
    Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface();
    // An id of 0 stands for no camera, which the accessors above treat as a failure.
    return host ? host->getActiveCamera() : 0;
}

float gcoCameraHelpers::getFov() { return readActiveFloat(kFov); }

bool gcoCameraHelpers::setFov(float fov)
{
    Zendel::zdiParameterService* service = parameters();
    Zendel::zdiEngineId camera = getActiveCamera();
    return service && camera && service->setFloat(camera, kFov, fov);
}

float gcoCameraHelpers::getAspect() { return readActiveFloat(kAspect); }

float gcoCameraHelpers::getNearPlane() { return readActiveFloat(kNearPlane); }

float gcoCameraHelpers::getFarPlane() { return readActiveFloat(kFarPlane); }

zdVec3 gcoCameraHelpers::cameraToActor(const gcoGameActor* actor)
{
    if (!actor)
        return zdVec3();
    zdVec3 camera;
    getCamPosition(getActiveCamera(), camera);
    // The order of the subtraction makes the vector point away from the camera: camera (1, 0, 0)
    // and actor (4, 0, 4) give (3, 0, 4).
    return actor->getPosition() - camera;
}

float gcoCameraHelpers::cameraFacing(const gcoGameActor* actor)
{
    if (!actor)
        return 0.0f;
    zdVec3 direction;
    // The answer needs no check: after a failed read the direction is still zero, and the product
    // below comes out as 0.
    getCamDirection(getActiveCamera(), direction);
    // Both vectors must have unit length for the dot product to be the cosine. An offset of (3, 0,
    // 4) and a direction of (0, 0, 2) become (0.6, 0, 0.8) and (0, 0, 1), giving 0.8.
    return cameraHelpersUnitOrZero(cameraToActor(actor)).dot(cameraHelpersUnitOrZero(direction));
}
} // namespace ZendelGame
