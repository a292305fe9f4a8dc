#pragma once
// The stand-in host's parameter service: a key-value store per engine object.
// Values are texts, floats, 3-float vectors, 4x4 matrices or booleans (these
// also on scene nodes), and, written by id, integers (enumerators too),
// colours (kept as 3-float vectors) and 4-float vectors; a value is read
// back only as the kind it was written with. Writing an unknown parameter
// creates it; parameter ids count per object from 1 in creation order.
// Each parameter has the kind of its last write (getParameterType): colours
// and enumerators are written as such by id (setColorById, setEnumById) or
// made by name with declareColor and declareEnum, as a level's objects
// would have them.
//
// "Name" is not stored: it reads and renames the engine object itself. The
// engine refuses an empty name and a name that another object of the same
// world already carries.
//
// "StopTraversal" (a boolean) of an object or a scene node also shows
// (false) or hides (true) the scene node in the scene.
//
// Cameras: writing "CAMERA\CamPosition" or "CAMERA\CamLookAt" of an object
// that has both derives, as the engine's camera does, its view direction
// "CAMERA\CamDirection" (unit) and "CAMERA\CamOrientation" (degrees: x the
// pitch + 90, y 0, z the heading - 90, so that a camera at rest looks down
// -z and the game reads x - 90 as its pitch and z + 90 as its heading).
// These derived values are not listed in writes().

#include "Interfaces/zdiParameterService.h"
#include "hostScene.h"

#include <map>
#include <string>
#include <variant>
#include <vector>

namespace ZendelHost
{
class ParameterService final : public Zendel::zdiParameterService
{
public:
    using Vec4 = std::array<float, 4>;
    using Value = std::variant<std::string, float, Vec3, Matrix, bool, int32_t, Vec4>;

    explicit ParameterService(Scene& scene) : m_scene(scene) {}

    // Stored value of a parameter, or null.
    const Value* value(Zendel::zdiEngineId object, const std::string& name) const;
    // A colour (0-255 channels) or an enumerator parameter, by name.
    bool declareColor(Zendel::zdiEngineId object, const char* name, const Vec3& value);
    bool declareEnum(Zendel::zdiEngineId object, const char* name, int32_t value);
    // Names written through the service, in call order ("Name" included).
    const std::vector<std::string>& writes() const { return m_writes; }

    // --- zdiParameterService
    Zendel::zdiParameterId findParameter(Zendel::zdiEngineId object, const char* name) override;
    const char* getParameterName(Zendel::zdiEngineId object, Zendel::zdiParameterId parameter) override;
    bool setString(Zendel::zdiEngineId object, const char* name, const char* text, uint32_t length) override;
    bool getString(Zendel::zdiEngineId object, const char* name, char* text, uint32_t size) override;
    bool setFloat(Zendel::zdiEngineId object, const char* name, float value) override;
    bool setInt(Zendel::zdiEngineId object, const char* name, int32_t value) override;
    // Kept as a 3-float vector.
    bool setColor(Zendel::zdiEngineId object, const char* name, const float value[3]) override;
    // A colour reads back as written (kept as a 3-vector).
    bool getColor(Zendel::zdiEngineId object, const char* name, float value[3]) override;
    bool getFloat(Zendel::zdiEngineId object, const char* name, float* value) override;
    bool setBool(Zendel::zdiEngineId object, const char* name, bool value) override;
    bool getBool(Zendel::zdiEngineId object, const char* name, bool* value) override;
    bool setVec3(Zendel::zdiEngineId object, const char* name, const float value[3]) override;
    bool getVec3(Zendel::zdiEngineId object, const char* name, float value[3]) override;
    bool getVec3ById(Zendel::zdiEngineId object, Zendel::zdiParameterId parameter, float value[3]) override;
    bool setMatrix(Zendel::zdiEngineId object, const char* name, const float value[16]) override;
    bool getMatrix(Zendel::zdiEngineId object, const char* name, float value[16]) override;
    bool getMatrixById(Zendel::zdiEngineId object, Zendel::zdiParameterId parameter, float value[16]) override;
    bool setBoolById(Zendel::zdiEngineId object, Zendel::zdiParameterId parameter, bool value) override;
    bool setIntById(Zendel::zdiEngineId object, Zendel::zdiParameterId parameter, int32_t value) override;
    bool setFloatById(Zendel::zdiEngineId object, Zendel::zdiParameterId parameter, float value) override;
    bool setVec3ById(Zendel::zdiEngineId object, Zendel::zdiParameterId parameter, const float value[3]) override;
    bool setColorById(Zendel::zdiEngineId object, Zendel::zdiParameterId parameter, const float value[3]) override;
    bool setVec4ById(Zendel::zdiEngineId object, Zendel::zdiParameterId parameter, const float value[4]) override;
    bool setEnumById(Zendel::zdiEngineId object, Zendel::zdiParameterId parameter, int32_t value) override;
    bool setStringById(Zendel::zdiEngineId object, Zendel::zdiParameterId parameter, const char* text,
                       uint32_t length) override;
    int32_t getParameterType(Zendel::zdiEngineId object, Zendel::zdiParameterId parameter) override;
    bool getStringById(Zendel::zdiEngineId object, Zendel::zdiParameterId parameter, char* text,
                       uint32_t size) override;
    bool getIntById(Zendel::zdiEngineId object, Zendel::zdiParameterId parameter, int32_t* value) override;
    bool getFloatById(Zendel::zdiEngineId object, Zendel::zdiParameterId parameter, float* value) override;
    bool getVec4ById(Zendel::zdiEngineId object, Zendel::zdiParameterId parameter, float value[4]) override;
    bool getColorById(Zendel::zdiEngineId object, Zendel::zdiParameterId parameter, float value[3]) override;
    bool getBoolById(Zendel::zdiEngineId object, Zendel::zdiParameterId parameter, bool* value) override;
    bool getEnumById(Zendel::zdiEngineId object, Zendel::zdiParameterId parameter, int32_t* value) override;
    // An object parameter is a text naming an engine object of the owner's
    // world; `index` is not used (the engine's parameters hold one object).
    bool getParameterObject(Zendel::zdiHandle* out, Zendel::zdiEngineId object, Zendel::zdiParameterId parameter,
                            int32_t index) override;

private:
    struct Entry
    {
        std::string name;
        Value value;
        int32_t type = Zendel::PARAMETER_UNKNOWN;
    };
    static constexpr const char* kCamPosition = "CAMERA\\CamPosition";
    static constexpr const char* kCamLookAt = "CAMERA\\CamLookAt";
    static constexpr const char* kCamDirection = "CAMERA\\CamDirection";
    static constexpr const char* kCamOrientation = "CAMERA\\CamOrientation";

    // The kind a value of that alternative has unless declared otherwise.
    static int32_t kindOf(const Value& value);
    bool store(Zendel::zdiEngineId object, const char* name, Value value, bool logged = true,
               int32_t type = Zendel::PARAMETER_UNKNOWN);
    const Entry* entryById(Zendel::zdiEngineId object, Zendel::zdiParameterId parameter);
    void deriveCameraView(Zendel::zdiEngineId object);
    const Value* lookup(Zendel::zdiEngineId object, const char* name);
    const Value* lookupById(Zendel::zdiEngineId object, Zendel::zdiParameterId parameter);
    bool storeById(Zendel::zdiEngineId object, Zendel::zdiParameterId parameter, Value value,
                   int32_t type = Zendel::PARAMETER_UNKNOWN);

    Scene& m_scene;
    std::map<Zendel::zdiEngineId, std::vector<Entry>> m_values;
    std::vector<std::string> m_writes;
};
} // namespace ZendelHost
