#pragma once
// gcoPropertyInterface: the module's implementation of the host's property
// interface (see Interfaces/zdiPropertyInterface.h). It is embedded in the
// game interface and lives as long as it; it has no state but the buffer of
// names that getEnumNames hands out.
//
// How a descriptor's callbacks are called (the descriptor's getter and setter
// are stored untyped; gcoPropertyEnumInfo::toCallback stores any of these):
//
//   getter: bool (*)(Value* out, gcoGameObject** object, int32_t index)
//   setter: bool (*)(gcoGameObject** object, const Value* value, int32_t index)
//   static descriptors leave the object argument out:
//   getter: bool (*)(Value* out, int32_t index)
//   setter: bool (*)(const Value* value, int32_t index)
//
// with Value by value type:
//
//   0 text          getter Value = const char* (the getter points *out at its
//                   text); setter Value = char (the text itself is passed)
//   1 object        gcoGameObject*
//   2 integer       int32_t
//   3 float         float
//   4 vector3       CommonCore::zdVec3; the getter writes into a buffer of
//                   four floats, so a getter that writes a fourth is harmless
//   5 vector4       Zendel::zdiPropertyVector4
//   6 colour        CommonCore::zdVec3 holding 0..255 components
//   8 matrix        CommonCore::zdMatrix44
//   9 bool          bool
//   10 enumeration  int32_t (the value, not the position)
//   12 library      void* (the element)
//
// Range words: minimum and maximum hold an int32_t (type 2) or the bits of a
// float (type 3, see floatRangeWord); for enumerations they are the unsigned
// bounds gcoPropertyEnumInfo::init takes from the dictionary, and extra may
// point to a list of names that getEnumNames hands out as it is.

#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Interfaces/zdiPropertyInterface.h"

#include <bit>

namespace ZendelGame
{
template <typename Value> using gcoPropertyStaticGetter = bool (*)(Value* out, int32_t index);
template <typename Value> using gcoPropertyStaticSetter = bool (*)(const Value* value, int32_t index);

class gcoPropertyInterface : public Zendel::zdiPropertyInterface
{
public:
    // Capacity of the names buffer of getEnumNames: a dictionary with more
    // names shows its first kMaxEnumNames.
    static constexpr uint32_t kMaxEnumNames = 150;
    // Longest text accepted for a three-float vector.
    static constexpr uint32_t kMaxVector3TextLength = 100;

    gcoPropertyInterface();
    gcoPropertyInterface(const gcoPropertyInterface&) = delete;
    gcoPropertyInterface& operator=(const gcoPropertyInterface&) = delete;
    virtual ~gcoPropertyInterface();

    // A float bound as a range word of a descriptor.
    static uint32_t floatRangeWord(float value) { return std::bit_cast<uint32_t>(value); }
    // The 0..255 form of a 0..1 colour: each component times 255, truncated
    // toward zero (the same conversion as the play layer's pgmColorTo255).
    static CommonCore::zdVec3 colorTo255(const CommonCore::zdVec3& unitColor);

    int32_t getVersion() override;
    int32_t getPropertyType(const Descriptor* desc) override;
    int32_t getPropertyTypeByName(Object* object, const char* name) override;

    float getFloat(Object* object, const Descriptor* desc) override;
    float getFloat(Object* object, const char* name) override;
    float getFloat(Object* object, const Descriptor* desc, int32_t index) override;
    float getFloat(Object* object, const char* name, int32_t index) override;
    bool setFloat(Object* object, const Descriptor* desc, float value) override;
    bool setFloat(Object* object, const char* name, float value) override;
    bool setFloat(Object* object, const Descriptor* desc, int32_t index, float value) override;
    bool setFloat(Object* object, const char* name, int32_t index, float value) override;
    bool getFloatRange(Object* object, const Descriptor* desc, float* minimum, float* maximum, float* extra) override;
    bool getFloatRange(Object* object, const char* name, float* minimum, float* maximum, float* extra) override;
    bool getFloatRange(Object* object, const Descriptor* desc, int32_t index, float* minimum, float* maximum,
                       float* extra) override;
    bool getFloatRange(Object* object, const char* name, int32_t index, float* minimum, float* maximum,
                       float* extra) override;

    bool getText(char* buffer, uint32_t size, Object* object, const Descriptor* desc) override;
    bool getText(char* buffer, uint32_t size, Object* object, const char* name) override;
    bool getText(char* buffer, uint32_t size, Object* object, const Descriptor* desc, int32_t index) override;
    bool getText(char* buffer, uint32_t size, Object* object, const char* name, int32_t index) override;
    bool setFromText(Object* object, const Descriptor* desc, const char* text, uint32_t textSize) override;
    bool setFromText(Object* object, const char* name, const char* text, uint32_t textSize) override;
    bool setFromText(Object* object, const Descriptor* desc, int32_t index, const char* text,
                     uint32_t textSize) override;
    bool setFromText(Object* object, const char* name, int32_t index, const char* text, uint32_t textSize) override;

    int32_t getInt(Object* object, const Descriptor* desc) override;
    int32_t getInt(Object* object, const char* name) override;
    int32_t getInt(Object* object, const Descriptor* desc, int32_t index) override;
    int32_t getInt(Object* object, const char* name, int32_t index) override;
    bool setInt(Object* object, const Descriptor* desc, int32_t value) override;
    bool setInt(Object* object, const char* name, int32_t value) override;
    bool setInt(Object* object, const Descriptor* desc, int32_t index, int32_t value) override;
    bool setInt(Object* object, const char* name, int32_t index, int32_t value) override;
    bool getIntRange(Object* object, const Descriptor* desc, int32_t* minimum, int32_t* maximum,
                     int32_t* extra) override;
    bool getIntRange(Object* object, const char* name, int32_t* minimum, int32_t* maximum, int32_t* extra) override;
    bool getIntRange(Object* object, const Descriptor* desc, int32_t index, int32_t* minimum, int32_t* maximum,
                     int32_t* extra) override;
    bool getIntRange(Object* object, const char* name, int32_t index, int32_t* minimum, int32_t* maximum,
                     int32_t* extra) override;

    bool getBool(Object* object, const Descriptor* desc) override;
    bool getBool(Object* object, const char* name) override;
    bool getBool(Object* object, const Descriptor* desc, int32_t index) override;
    bool getBool(Object* object, const char* name, int32_t index) override;
    bool setBool(Object* object, const Descriptor* desc, bool value) override;
    bool setBool(Object* object, const char* name, bool value) override;
    bool setBool(Object* object, const Descriptor* desc, int32_t index, bool value) override;
    bool setBool(Object* object, const char* name, int32_t index, bool value) override;

    bool setEnum(Object* object, const Descriptor* desc, int32_t position) override;
    bool setEnum(Object* object, const char* name, int32_t position) override;
    bool setEnum(Object* object, const Descriptor* desc, int32_t index, int32_t position) override;
    bool setEnum(Object* object, const char* name, int32_t index, int32_t position) override;
    bool getEnum(Object* object, const Descriptor* desc, int32_t* position) override;
    bool getEnum(Object* object, const char* name, int32_t* position) override;
    bool getEnum(Object* object, const Descriptor* desc, int32_t index, int32_t* position) override;
    bool getEnum(Object* object, const char* name, int32_t index, int32_t* position) override;
    bool getEnumNames(Object* object, const Descriptor* desc, int32_t* first, int32_t* count,
                      const char* const** names) override;
    bool getEnumNames(Object* object, const char* name, int32_t* first, int32_t* count,
                      const char* const** names) override;
    bool getEnumNames(Object* object, const Descriptor* desc, int32_t index, int32_t* first, int32_t* count,
                      const char* const** names) override;
    bool getEnumNames(Object* object, const char* name, int32_t index, int32_t* first, int32_t* count,
                      const char* const** names) override;

    Vector3 getColor(Object* object, const Descriptor* desc) override;
    Vector3 getColor(Object* object, const char* name) override;
    Vector3 getColor(Object* object, const Descriptor* desc, int32_t index) override;
    Vector3 getColor(Object* object, const char* name, int32_t index) override;
    bool setColor255(Object* object, const Descriptor* desc, const Vector3* color) override;
    bool setColor255(Object* object, const char* name, const Vector3* color) override;
    bool setColor255(Object* object, const Descriptor* desc, int32_t index, const Vector3* color) override;
    bool setColor255(Object* object, const char* name, int32_t index, const Vector3* color) override;

    Vector3 getVector3(Object* object, const Descriptor* desc) override;
    Vector3 getVector3(Object* object, const char* name) override;
    Vector3 getVector3(Object* object, const Descriptor* desc, int32_t index) override;
    Vector3 getVector3(Object* object, const char* name, int32_t index) override;
    bool setVector3(Object* object, const Descriptor* desc, const Vector3* value) override;
    bool setVector3(Object* object, const char* name, float x, float y, float z) override;
    bool setVector3(Object* object, const char* name, const Vector3* value) override;
    bool setVector3(Object* object, const Descriptor* desc, int32_t index, const Vector3* value) override;
    bool setVector3(Object* object, const char* name, int32_t index, float x, float y, float z) override;
    bool setVector3(Object* object, const char* name, int32_t index, const Vector3* value) override;

    Vector4 getVector4(Object* object, const Descriptor* desc) override;
    Vector4 getVector4(Object* object, const char* name) override;
    Vector4 getVector4(Object* object, const Descriptor* desc, int32_t index) override;
    Vector4 getVector4(Object* object, const char* name, int32_t index) override;
    bool setVector4(Object* object, const Descriptor* desc, const Vector4* value) override;
    bool setVector4(Object* object, const char* name, const Vector4* value) override;
    bool setVector4(Object* object, const Descriptor* desc, int32_t index, const Vector4* value) override;
    bool setVector4(Object* object, const char* name, int32_t index, const Vector4* value) override;

    Vector3 getColorUnit(Object* object, const Descriptor* desc) override;
    Vector3 getColorUnit(Object* object, const char* name) override;
    Vector3 getColorUnit(Object* object, const Descriptor* desc, int32_t index) override;
    Vector3 getColorUnit(Object* object, const char* name, int32_t index) override;
    bool setColorUnit(Object* object, const Descriptor* desc, const Vector3* color) override;
    bool setColorUnit(Object* object, const char* name, const Vector3* color) override;
    bool setColorUnit(Object* object, const Descriptor* desc, int32_t index, const Vector3* color) override;
    bool setColorUnit(Object* object, const char* name, int32_t index, const Vector3* color) override;

    Matrix getMatrix(Object* object, const Descriptor* desc) override;
    Matrix getMatrix(Object* object, const char* name) override;
    Matrix getMatrix(Object* object, const Descriptor* desc, int32_t index) override;
    Matrix getMatrix(Object* object, const char* name, int32_t index) override;
    bool setMatrix(Object* object, const Descriptor* desc, const Matrix* value) override;
    bool setMatrix(Object* object, const char* name, const Matrix* value) override;
    bool setMatrix(Object* object, const Descriptor* desc, int32_t index, const Matrix* value) override;
    bool setMatrix(Object* object, const char* name, int32_t index, const Matrix* value) override;

    bool runCallback(Object* object, const Descriptor* desc) override;
    bool runCallbackByName(Object* object, const char* name) override;
    bool reservedQuery(Object* object, const Descriptor* desc, uintptr_t a, uintptr_t b, uintptr_t c) override;
    bool reservedQueryByName(Object* object, const char* name, uintptr_t a, uintptr_t b, uintptr_t c) override;
    bool isWritable(Object* object, const Descriptor* desc) override;
    bool isWritableByName(Object* object, const char* name) override;
    bool hasRange(Object* object, const Descriptor* desc) override;
    bool hasRangeByName(Object* object, const char* name) override;
    bool hasCallback(Object* object, const Descriptor* desc) override;
    bool hasCallbackByName(Object* object, const char* name) override;

    const Descriptor* findPropertyByClassName(const char* className, const char* propertyName) override;
    const Descriptor* findPropertyOfObject(Object* object, const char* name) override;
    const char* getPropertyName(const Descriptor* desc) override;
    bool getObjectReference(Object** out, Object* object, const Descriptor* desc, int32_t index) override;
    bool getLibraryReference(void** out, Object* object, const Descriptor* desc, int32_t index) override;

    // With bit 0 of flags, runs the destructor and frees the storage through
    // the host ("No File specified", line 0): only for an instance made with
    // CommonCore::classAlloc. Without it nothing happens: the instance holds
    // nothing to release, and an embedded instance ends with its owner.
    void destroy(uint32_t flags) override;

private:
    // The descriptor of a name on the object's class chain, or null.
    static const Descriptor* resolve(Object* object, const char* name);

    const char* m_names[kMaxEnumNames];
};
} // namespace ZendelGame
