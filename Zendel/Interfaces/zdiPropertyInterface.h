#pragma once
// The property interface as the host's editor and debug views see it: read
// and write the published properties of game objects by descriptor or by
// name, convert them to and from text, ask for ranges, enumeration names and
// editor actions. The module implements it once (gcoPropertyInterface) and
// hands it out through the game interface; the host calls the operations in
// the order they are declared here and never creates or frees the object.
//
// Conventions of every operation:
// - object is the game object whose property is meant; desc a descriptor the
//   host got from findPropertyByClassName, findPropertyOfObject or a property
//   iterator; name a property path ("OBJECT\Enabled") looked up in the
//   object's class and then its base classes.
// - A typed group comes in four forms, in this order: (object, desc),
//   (object, name), (object, desc, index), (object, name, index); the first
//   two use index 0. The index selects an element of an indexed property.
// - The property's value type must be the operation's type. A missing
//   object, name or descriptor, a type mismatch or a refused value answers
//   the failure result: false, 0, 0.0, a zero vector or matrix, null.
//
// Value type codes (ZendelGame::gcoPropertyType): 0 text, 1 game-object
// reference, 2 integer, 3 float, 4 vector of three floats, 5 vector of four
// floats, 6 colour (three floats of 0..255), 8 4x4 matrix, 9 bool,
// 10 enumeration, 12 library-element reference.

#include "Common/CommonCore/zdMatrix44.h"
#include "Common/CommonCore/zdTypes.h"
#include "Common/CommonCore/zdVec3.h"

namespace ZendelGame
{
class gcoGameObject;
class gcoPropertyDescriptor;
} // namespace ZendelGame

namespace Zendel
{
// The value of a four-float vector property.
struct zdiPropertyVector4
{
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;
};

class zdiPropertyInterface
{
public:
    using Object = ZendelGame::gcoGameObject;
    using Descriptor = ZendelGame::gcoPropertyDescriptor;
    using Vector3 = CommonCore::zdVec3;
    using Vector4 = zdiPropertyVector4;
    using Matrix = CommonCore::zdMatrix44;

    // 1.
    virtual int32_t getVersion() = 0;
    // The descriptor's value type; -1 for a null descriptor.
    virtual int32_t getPropertyType(const Descriptor* desc) = 0;
    // -1 when the object, the name or the property is missing.
    virtual int32_t getPropertyTypeByName(Object* object, const char* name) = 0;

    // --- floats (type 3)
    virtual float getFloat(Object* object, const Descriptor* desc) = 0;
    virtual float getFloat(Object* object, const char* name) = 0;
    virtual float getFloat(Object* object, const Descriptor* desc, int32_t index) = 0;
    virtual float getFloat(Object* object, const char* name, int32_t index) = 0;
    // Refused outside [minimum, maximum] unless both bounds are equal.
    virtual bool setFloat(Object* object, const Descriptor* desc, float value) = 0;
    virtual bool setFloat(Object* object, const char* name, float value) = 0;
    virtual bool setFloat(Object* object, const Descriptor* desc, int32_t index, float value) = 0;
    virtual bool setFloat(Object* object, const char* name, int32_t index, float value) = 0;
    virtual bool getFloatRange(Object* object, const Descriptor* desc, float* minimum, float* maximum,
                               float* extra) = 0;
    virtual bool getFloatRange(Object* object, const char* name, float* minimum, float* maximum, float* extra) = 0;
    virtual bool getFloatRange(Object* object, const Descriptor* desc, int32_t index, float* minimum, float* maximum,
                               float* extra) = 0;
    virtual bool getFloatRange(Object* object, const char* name, int32_t index, float* minimum, float* maximum,
                               float* extra) = 0;

    // --- text forms of types 0-6, 8 and 9. getText writes at most size bytes
    // (terminator included) into buffer.
    virtual bool getText(char* buffer, uint32_t size, Object* object, const Descriptor* desc) = 0;
    virtual bool getText(char* buffer, uint32_t size, Object* object, const char* name) = 0;
    virtual bool getText(char* buffer, uint32_t size, Object* object, const Descriptor* desc, int32_t index) = 0;
    virtual bool getText(char* buffer, uint32_t size, Object* object, const char* name, int32_t index) = 0;
    // textSize is not used: text is read up to its terminator.
    virtual bool setFromText(Object* object, const Descriptor* desc, const char* text, uint32_t textSize) = 0;
    virtual bool setFromText(Object* object, const char* name, const char* text, uint32_t textSize) = 0;
    virtual bool setFromText(Object* object, const Descriptor* desc, int32_t index, const char* text,
                             uint32_t textSize) = 0;
    virtual bool setFromText(Object* object, const char* name, int32_t index, const char* text, uint32_t textSize) = 0;

    // --- integers (type 2)
    virtual int32_t getInt(Object* object, const Descriptor* desc) = 0;
    virtual int32_t getInt(Object* object, const char* name) = 0;
    virtual int32_t getInt(Object* object, const Descriptor* desc, int32_t index) = 0;
    virtual int32_t getInt(Object* object, const char* name, int32_t index) = 0;
    // Refused outside [minimum, maximum] unless both bounds are equal.
    virtual bool setInt(Object* object, const Descriptor* desc, int32_t value) = 0;
    virtual bool setInt(Object* object, const char* name, int32_t value) = 0;
    virtual bool setInt(Object* object, const Descriptor* desc, int32_t index, int32_t value) = 0;
    virtual bool setInt(Object* object, const char* name, int32_t index, int32_t value) = 0;
    virtual bool getIntRange(Object* object, const Descriptor* desc, int32_t* minimum, int32_t* maximum,
                             int32_t* extra) = 0;
    virtual bool getIntRange(Object* object, const char* name, int32_t* minimum, int32_t* maximum, int32_t* extra) = 0;
    virtual bool getIntRange(Object* object, const Descriptor* desc, int32_t index, int32_t* minimum, int32_t* maximum,
                             int32_t* extra) = 0;
    virtual bool getIntRange(Object* object, const char* name, int32_t index, int32_t* minimum, int32_t* maximum,
                             int32_t* extra) = 0;

    // --- bools (type 9)
    virtual bool getBool(Object* object, const Descriptor* desc) = 0;
    virtual bool getBool(Object* object, const char* name) = 0;
    virtual bool getBool(Object* object, const Descriptor* desc, int32_t index) = 0;
    virtual bool getBool(Object* object, const char* name, int32_t index) = 0;
    virtual bool setBool(Object* object, const Descriptor* desc, bool value) = 0;
    virtual bool setBool(Object* object, const char* name, bool value) = 0;
    virtual bool setBool(Object* object, const Descriptor* desc, int32_t index, bool value) = 0;
    virtual bool setBool(Object* object, const char* name, int32_t index, bool value) = 0;

    // --- enumerations (type 10), shown to the editor as positions in the
    // property's dictionary
    virtual bool setEnum(Object* object, const Descriptor* desc, int32_t position) = 0;
    virtual bool setEnum(Object* object, const char* name, int32_t position) = 0;
    virtual bool setEnum(Object* object, const Descriptor* desc, int32_t index, int32_t position) = 0;
    virtual bool setEnum(Object* object, const char* name, int32_t index, int32_t position) = 0;
    virtual bool getEnum(Object* object, const Descriptor* desc, int32_t* position) = 0;
    virtual bool getEnum(Object* object, const char* name, int32_t* position) = 0;
    virtual bool getEnum(Object* object, const Descriptor* desc, int32_t index, int32_t* position) = 0;
    virtual bool getEnum(Object* object, const char* name, int32_t index, int32_t* position) = 0;
    // The names to show: first position, count and the name list. The list
    // stays valid until the next call.
    virtual bool getEnumNames(Object* object, const Descriptor* desc, int32_t* first, int32_t* count,
                              const char* const** names) = 0;
    virtual bool getEnumNames(Object* object, const char* name, int32_t* first, int32_t* count,
                              const char* const** names) = 0;
    virtual bool getEnumNames(Object* object, const Descriptor* desc, int32_t index, int32_t* first, int32_t* count,
                              const char* const** names) = 0;
    virtual bool getEnumNames(Object* object, const char* name, int32_t index, int32_t* first, int32_t* count,
                              const char* const** names) = 0;

    // --- colours (type 6): components 0..255
    virtual Vector3 getColor(Object* object, const Descriptor* desc) = 0;
    virtual Vector3 getColor(Object* object, const char* name) = 0;
    virtual Vector3 getColor(Object* object, const Descriptor* desc, int32_t index) = 0;
    virtual Vector3 getColor(Object* object, const char* name, int32_t index) = 0;
    // Components 0..255; stored as whole numbers.
    virtual bool setColor255(Object* object, const Descriptor* desc, const Vector3* color) = 0;
    virtual bool setColor255(Object* object, const char* name, const Vector3* color) = 0;
    virtual bool setColor255(Object* object, const Descriptor* desc, int32_t index, const Vector3* color) = 0;
    virtual bool setColor255(Object* object, const char* name, int32_t index, const Vector3* color) = 0;

    // --- vectors of three floats (type 4)
    virtual Vector3 getVector3(Object* object, const Descriptor* desc) = 0;
    virtual Vector3 getVector3(Object* object, const char* name) = 0;
    virtual Vector3 getVector3(Object* object, const Descriptor* desc, int32_t index) = 0;
    virtual Vector3 getVector3(Object* object, const char* name, int32_t index) = 0;
    virtual bool setVector3(Object* object, const Descriptor* desc, const Vector3* value) = 0;
    virtual bool setVector3(Object* object, const char* name, float x, float y, float z) = 0;
    virtual bool setVector3(Object* object, const char* name, const Vector3* value) = 0;
    virtual bool setVector3(Object* object, const Descriptor* desc, int32_t index, const Vector3* value) = 0;
    virtual bool setVector3(Object* object, const char* name, int32_t index, float x, float y, float z) = 0;
    virtual bool setVector3(Object* object, const char* name, int32_t index, const Vector3* value) = 0;

    // --- vectors of four floats (type 5)
    virtual Vector4 getVector4(Object* object, const Descriptor* desc) = 0;
    virtual Vector4 getVector4(Object* object, const char* name) = 0;
    virtual Vector4 getVector4(Object* object, const Descriptor* desc, int32_t index) = 0;
    virtual Vector4 getVector4(Object* object, const char* name, int32_t index) = 0;
    virtual bool setVector4(Object* object, const Descriptor* desc, const Vector4* value) = 0;
    virtual bool setVector4(Object* object, const char* name, const Vector4* value) = 0;
    virtual bool setVector4(Object* object, const Descriptor* desc, int32_t index, const Vector4* value) = 0;
    virtual bool setVector4(Object* object, const char* name, int32_t index, const Vector4* value) = 0;

    // --- colours given as 0..1 components (type 6); read back unconverted
    virtual Vector3 getColorUnit(Object* object, const Descriptor* desc) = 0;
    virtual Vector3 getColorUnit(Object* object, const char* name) = 0;
    virtual Vector3 getColorUnit(Object* object, const Descriptor* desc, int32_t index) = 0;
    virtual Vector3 getColorUnit(Object* object, const char* name, int32_t index) = 0;
    virtual bool setColorUnit(Object* object, const Descriptor* desc, const Vector3* color) = 0;
    virtual bool setColorUnit(Object* object, const char* name, const Vector3* color) = 0;
    virtual bool setColorUnit(Object* object, const Descriptor* desc, int32_t index, const Vector3* color) = 0;
    virtual bool setColorUnit(Object* object, const char* name, int32_t index, const Vector3* color) = 0;

    // --- matrices (type 8), row-major
    virtual Matrix getMatrix(Object* object, const Descriptor* desc) = 0;
    virtual Matrix getMatrix(Object* object, const char* name) = 0;
    virtual Matrix getMatrix(Object* object, const Descriptor* desc, int32_t index) = 0;
    virtual Matrix getMatrix(Object* object, const char* name, int32_t index) = 0;
    virtual bool setMatrix(Object* object, const Descriptor* desc, const Matrix* value) = 0;
    virtual bool setMatrix(Object* object, const char* name, const Matrix* value) = 0;
    virtual bool setMatrix(Object* object, const Descriptor* desc, int32_t index, const Matrix* value) = 0;
    virtual bool setMatrix(Object* object, const char* name, int32_t index, const Matrix* value) = 0;

    // --- editor actions and questions about a property
    // Runs the property's action; the action's result (true without action).
    virtual bool runCallback(Object* object, const Descriptor* desc) = 0;
    virtual bool runCallbackByName(Object* object, const char* name) = 0;
    // Reserved for the host; always false.
    virtual bool reservedQuery(Object* object, const Descriptor* desc, uintptr_t a, uintptr_t b, uintptr_t c) = 0;
    virtual bool reservedQueryByName(Object* object, const char* name, uintptr_t a, uintptr_t b, uintptr_t c) = 0;
    virtual bool isWritable(Object* object, const Descriptor* desc) = 0;
    virtual bool isWritableByName(Object* object, const char* name) = 0;
    // True for an integer or float property whose bounds differ.
    virtual bool hasRange(Object* object, const Descriptor* desc) = 0;
    virtual bool hasRangeByName(Object* object, const char* name) = 0;
    virtual bool hasCallback(Object* object, const Descriptor* desc) = 0;
    virtual bool hasCallbackByName(Object* object, const char* name) = 0;

    // --- lookup
    // The property of a class given by its registered short name (any letter
    // case), searched in the class and then its base classes.
    virtual const Descriptor* findPropertyByClassName(const char* className, const char* propertyName) = 0;
    virtual const Descriptor* findPropertyOfObject(Object* object, const char* name) = 0;
    virtual const char* getPropertyName(const Descriptor* desc) = 0;
    // *out receives the referenced object (type 1) or element (type 12), null
    // when there is none or the property is of another type.
    virtual bool getObjectReference(Object** out, Object* object, const Descriptor* desc, int32_t index) = 0;
    virtual bool getLibraryReference(void** out, Object* object, const Descriptor* desc, int32_t index) = 0;

    // The deleting destructor: bit 0 of flags frees the object's storage
    // (never set for the embedded instance the game interface hands out).
    virtual void destroy(uint32_t flags) = 0;

protected:
    ~zdiPropertyInterface() = default;
};
} // namespace Zendel
