#pragma once
// Named parameters of engine objects ("Name", "CAMERA\CamPosition",
// "VIEW\FOV", ...). Every operation answers false when the object or the
// parameter is unknown, or when the engine refuses the value.

#include "Interfaces/zdiSceneTypes.h"

namespace Zendel
{
// Identity of a parameter of one object, from 1; -1 when none (0 is never
// a parameter).
using zdiParameterId = int32_t;

// The value kind of a parameter, as the engine declares it (getParameterType).
enum zdiParameterType : int32_t
{
    PARAMETER_UNKNOWN = -1,
    PARAMETER_STRING = 0,
    PARAMETER_INT = 2,
    PARAMETER_FLOAT = 3,
    PARAMETER_VEC3 = 4,
    PARAMETER_VEC4 = 5,
    PARAMETER_COLOR = 6,
    PARAMETER_MATRIX = 8,
    PARAMETER_BOOL = 9,
    PARAMETER_ENUM = 10,
};

class zdiParameterService
{
public:
    virtual zdiParameterId findParameter(zdiEngineId object, const char* name) = 0;
    // The name of a parameter of the object (what findParameter was given);
    // null for an object without that parameter. The text stays the host's.
    virtual const char* getParameterName(zdiEngineId object, zdiParameterId parameter) = 0;

    virtual bool setString(zdiEngineId object, const char* name, const char* text, uint32_t length) = 0;
    // Copies the text, cut to size - 1 characters and terminated.
    virtual bool getString(zdiEngineId object, const char* name, char* text, uint32_t size) = 0;
    virtual bool setFloat(zdiEngineId object, const char* name, float value) = 0;
    virtual bool setInt(zdiEngineId object, const char* name, int32_t value) = 0;
    // A colour of three floats on a 0-1 scale.
    virtual bool setColor(zdiEngineId object, const char* name, const float value[3]) = 0;
    // The colour last written, on the same 0-1 scale.
    virtual bool getColor(zdiEngineId object, const char* name, float value[3]) = 0;
    // Boolean parameters may also be set on scene nodes (a node handle in
    // place of the object).
    virtual bool setBool(zdiEngineId object, const char* name, bool value) = 0;
    virtual bool getBool(zdiEngineId object, const char* name, bool* value) = 0;
    virtual bool getFloat(zdiEngineId object, const char* name, float* value) = 0;
    virtual bool setVec3(zdiEngineId object, const char* name, const float value[3]) = 0;
    virtual bool getVec3(zdiEngineId object, const char* name, float value[3]) = 0;
    virtual bool getVec3ById(zdiEngineId object, zdiParameterId parameter, float value[3]) = 0;
    virtual bool setMatrix(zdiEngineId object, const char* name, const float value[16]) = 0;
    virtual bool getMatrix(zdiEngineId object, const char* name, float value[16]) = 0;
    virtual bool getMatrixById(zdiEngineId object, zdiParameterId parameter, float value[16]) = 0;

    // Writers of a parameter found before (findParameter): the value replaces
    // the parameter's whatever its kind. Colours are three floats on a 0-255
    // scale; a text is given with its length (0 for an empty one).
    virtual bool setBoolById(zdiEngineId object, zdiParameterId parameter, bool value) = 0;
    virtual bool setIntById(zdiEngineId object, zdiParameterId parameter, int32_t value) = 0;
    virtual bool setFloatById(zdiEngineId object, zdiParameterId parameter, float value) = 0;
    virtual bool setVec3ById(zdiEngineId object, zdiParameterId parameter, const float value[3]) = 0;
    virtual bool setColorById(zdiEngineId object, zdiParameterId parameter, const float value[3]) = 0;
    virtual bool setVec4ById(zdiEngineId object, zdiParameterId parameter, const float value[4]) = 0;
    virtual bool setEnumById(zdiEngineId object, zdiParameterId parameter, int32_t value) = 0;
    virtual bool setStringById(zdiEngineId object, zdiParameterId parameter, const char* text, uint32_t length) = 0;
    // The kind of a parameter found before; PARAMETER_UNKNOWN when unknown.
    virtual int32_t getParameterType(zdiEngineId object, zdiParameterId parameter) = 0;
    // Readers of a parameter found before; false when it is unknown or of
    // another kind. A text is copied cut to size - 1 characters.
    virtual bool getStringById(zdiEngineId object, zdiParameterId parameter, char* text, uint32_t size) = 0;
    virtual bool getIntById(zdiEngineId object, zdiParameterId parameter, int32_t* value) = 0;
    virtual bool getFloatById(zdiEngineId object, zdiParameterId parameter, float* value) = 0;
    virtual bool getVec4ById(zdiEngineId object, zdiParameterId parameter, float value[4]) = 0;
    virtual bool getColorById(zdiEngineId object, zdiParameterId parameter, float value[3]) = 0;
    virtual bool getBoolById(zdiEngineId object, zdiParameterId parameter, bool* value) = 0;
    virtual bool getEnumById(zdiEngineId object, zdiParameterId parameter, int32_t* value) = 0;
    // The engine object a parameter holds (a parameter of object kind): its
    // handle in `out`. False, with `out` unchanged, for an unknown parameter
    // or one that holds no object.
    virtual bool getParameterObject(zdiHandle* out, zdiEngineId object, zdiParameterId parameter, int32_t index) = 0;

protected:
    ~zdiParameterService() = default;
};
} // namespace Zendel
