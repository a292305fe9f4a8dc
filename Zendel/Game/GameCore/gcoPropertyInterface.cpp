/*
 * Reads and writes the properties of game objects through the callbacks in their descriptors, as
 * typed values or as text. Where an operation has shorter overloads, they look the name up with
 * resolve(), fill in index 0, or both, and forward to one full form. The full form checks object,
 * descriptor and type code, then a range if the type has one, and calls the callback through
 * callGetter or callSetter. Those two cast an untyped pointer back to a function type, so the type
 * check has to come first. The text functions use the same route and pick the value type from the
 * type code.
 */
#include "Game/GameCore/gcoPropertyInterface.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Common/CommonCore/zdEnumDictionary.h"
#include "Common/CommonCore/zdWholeNumber.h"
#include "Game/GameCore/gcoGameObject.h"
#include "Game/GameCore/gcoGameObjectDefinition.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace ZendelGame
{
namespace
{
using Descriptor = gcoPropertyDescriptor;
using CommonCore::zdMatrix44;
using CommonCore::zdVec3;
using Zendel::zdiPropertyVector4;

// A three-float value as the getters fill it: room for a fourth float, so
// that a getter written for four floats stays inside the buffer.
struct Vector3Buffer
{
    // Must stay directly in front of spare: callers hand out the address of value, and only this
    // order puts a getter's fourth float into spare.
    zdVec3 value;
    float spare = 0.0f;
};

// The common gate of the typed accessors. A null object or descriptor fails here, which is why the
// overloads by name can pass on whatever resolve() answers without testing it. The type code has
// to match exactly, because the callbacks are stored untyped and the code is what tells which
// value type they expect.
bool hasType(const gcoGameObject* object, const Descriptor* desc, int32_t type)
{
    return object && desc && desc->type == type;
}

// Casts the stored getter to the signature for Value and calls it. Value must be the type the
// getter was registered with, since a call through another function type is undefined and nothing
// here can detect it. The descriptor must not be null. Without a getter the answer is false and
// out stays untouched, so callers give their local a default first.
template <typename Value> bool callGetter(const Descriptor* desc, gcoGameObject* object, Value* out, int32_t index)
{
    if (!desc->value.getter)
        return false;
    if (desc->isStatic)
        return gcoPropertyEnumInfo::callbackAs<gcoPropertyStaticGetter<Value>>(desc->value.getter)(out, index);
    // The getter takes a pointer to the object pointer. It gets the address of this copy, so a
    // change it makes to the pointer does not reach the caller.
    gcoGameObject* holder = object;
    return gcoPropertyEnumInfo::callbackAs<gcoPropertyGetter<Value>>(desc->value.getter)(out, &holder, index);
}

// The mirror of callGetter. Value is deduced from the pointer passed in, so the argument's type at
// the call site picks the signature of the cast; changing the type of a local handed in here also
// changes how the setter is called, with no compile error.
template <typename Value>
bool callSetter(const Descriptor* desc, gcoGameObject* object, const Value* value, int32_t index)
{
    if (!desc->value.setter)
        return false;
    if (desc->isStatic)
        return gcoPropertyEnumInfo::callbackAs<gcoPropertyStaticSetter<Value>>(desc->value.setter)(value, index);
    gcoGameObject* holder = object;
    return gcoPropertyEnumInfo::callbackAs<gcoPropertySetter<Value>>(desc->value.setter)(&holder, value, index);
}

// Float bounds are kept as bit patterns: 0x3F800000 reads as 1.0, where a numeric conversion would
// give 1065353216.
float rangeFloat(uint32_t word) { return std::bit_cast<float>(word); }

// Compares with the six characters directly, so the answer does not depend on the C locale and a
// negative char needs no cast, as it would with isspace.
bool propertyInterfaceIsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A decimal integer at the start of text: blanks skipped, an optional sign,
// digits; reading stops at the first character that cannot continue the
// number; no number reads as 0. Held at the ends of the int range.
int32_t readInt(const char* text)
{
    const char* p = text;
    while (propertyInterfaceIsBlank(*p))
        ++p;
    bool negative = false;
    // One sign at most is taken: "+-5" stops at the second sign and reads as 0.
    if (*p == '+' || *p == '-')
        negative = *p++ == '-';
    int64_t magnitude = 0;
    for (; isDigit(*p); ++p)
    {
        // Digits are skipped once the magnitude passes 2147483648, which keeps the 64-bit sum from
        // overflowing on long input; it cannot exceed 2147483648 * 10 + 9. For 99999999999 it
        // stops at 9999999999, and the clamp below answers 2147483647.
        if (magnitude <= 2147483648LL)
            magnitude = magnitude * 10 + (*p - '0');
    }
    // A magnitude of 2147483648 is in range only with a minus sign: negated it is exactly the
    // lowest int, while without the sign the first clamp turns it into 2147483647.
    const int64_t value = negative ? -magnitude : magnitude;
    if (value > std::numeric_limits<int32_t>::max())
        return std::numeric_limits<int32_t>::max();
    if (value < std::numeric_limits<int32_t>::min())
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

// A decimal floating-point number at the start of text, read like readInt:
// blanks, sign, digits with an optional fraction and exponent. Hexadecimal
// forms, "inf" and "nan" are not decimal numbers and read as 0 (or as the 0
// before the x).
float readFloat(const char* text)
{
    const char* p = text;
    while (propertyInterfaceIsBlank(*p))
        ++p;
    const char* q = p;
    if (*q == '+' || *q == '-')
        ++q;
    // strtof would also accept "inf" and "nan", so a digit, or a point followed by one, is
    // demanded first. ".5" passes and reads as 0.5; "." alone and an empty text read as 0.
    if (!(isDigit(*q) || (*q == '.' && isDigit(q[1]))))
        return 0.0f;
    // Keeps strtof from taking "0x10" as 16. q is already past the sign, so "-0x10" is caught as
    // well.
    if (q[0] == '0' && (q[1] == 'x' || q[1] == 'X'))
        return 0.0f;
    // Parsing starts at p and not at q, to keep the sign. strtof ends at the first character that
    // does not fit, so a value inside a list need not be cut out at its ";" or "}".
    return std::strtof(p, nullptr);
}

// A brace list "{ v; v; ... }" of at most capacity values: the text begins
// with "{", each value ends at ";", "}" or the end of the text, the list ends
// at "}" and the text ends right after it. False for any other text or more
// values than capacity.
bool readBraceList(const char* text, float* values, uint32_t capacity, uint32_t* count)
{
    const char* p = text;
    if (*p != '{')
        return false;
    ++p;
    uint32_t n = 0;
    for (;;)
    {
        while (propertyInterfaceIsBlank(*p))
            ++p;
        const char* start = p;
        while (*p && *p != ';' && *p != '}')
            ++p;
        // Tested before the store, so no more than capacity entries are written. An empty place
        // counts as a value too: "{ 1; 2; 3; }" has a fourth one that reads as 0, which passes
        // with capacity 4 and fails with 3, and "{}" gives a single 0.
        if (n >= capacity)
            return false;
        values[n++] = readFloat(start);
        if (*p == ';')
        {
            ++p;
            continue;
        }
        if (*p == '}')
        {
            ++p;
            break;
        }
        return false; // the text ended inside the list
    }
    // Even a blank after the closing brace fails the list. count is written only on success, while
    // values may by then hold the numbers read so far.
    if (*p != '\0')
        return false;
    *count = n;
    return true;
}

// A matrix as four brace lists of four values inside a brace list: blanks
// and "{" are skipped, ";" ends a value, a "}" that ends a value closes its
// row of four, empty values are not stored. False beyond 16 values.
bool readMatrix(const char* text, float (&values)[16])
{
    // Slots that get no value keep this 0. An empty text therefore succeeds and gives a zero
    // matrix.
    for (float& v : values)
        v = 0.0f;
    uint32_t index = 0;
    const char* p = text;
    for (;;)
    {
        while (propertyInterfaceIsBlank(*p) || *p == '{')
            ++p;
        // The end of the text is the one successful way out. Braces are not matched up, so the
        // layout of the text matters only where a "}" closes a row.
        if (!*p)
            break;
        const char* start = p;
        // Tells a value from the gap between two rows: in "}; {" the ";" follows no value, and
        // storing a 0 for it would shift the later rows.
        bool empty = true;
        while (*p && *p != ';' && *p != '}')
        {
            if (!propertyInterfaceIsBlank(*p))
                empty = false;
            ++p;
        }
        if (!empty)
        {
            if (index >= 16)
                return false;
            values[index++] = readFloat(start);
        }
        if (*p == '}')
        {
            // Rounds up to the start of the next row: after "{ 1; 2 }" index 2 becomes 4, so slots
            // 2 and 3 stay 0 and the next value goes to slot 4. After a full row index 4 stays 4.
            if (!empty)
                index = (index + 3) / 4 * 4;
            ++p;
        }
        else if (*p == ';')
            ++p;
    }
    return true;
}

// Copies text with its terminator when it fits in size bytes; otherwise the
// buffer receives an empty text.
void copyWhenFits(char* buffer, uint32_t size, const char* text)
{
    const size_t length = text ? std::strlen(text) : 0;
    // The terminator counts: a buffer of 4 bytes takes "abc", while "abcd" leaves it empty. size
    // must be at least 1, since buffer[0] is written in either case; getText checks that
    // beforehand.
    if (length + 1 > size)
    {
        buffer[0] = '\0';
        return;
    }
    // text may be null when length is 0, and memcpy must not be given a null pointer even for no
    // bytes.
    if (length)
        std::memcpy(buffer, text, length);
    buffer[length] = '\0';
}

// Sets each cell itself, so the result does not depend on what the default constructor of
// zdMatrix44 leaves there. It serves as the start value for matrix getters and as the answer of a
// failed read.
zdMatrix44 zeroMatrix()
{
    zdMatrix44 m;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            m(r, c) = 0.0f;
    return m;
}

bool floatInRange(const Descriptor* desc, float value)
{
    const float minimum = rangeFloat(desc->value.minimum);
    const float maximum = rangeFloat(desc->value.maximum);
    // Equal bounds mean no range, as with the two zeros gcoDescribeProperty passes. This returns
    // before the comparison, so a property without a range takes any float, NaN included.
    if (minimum == maximum)
        return true;
    // A NaN is inside no range.
    return value >= minimum && value <= maximum;
}

bool intInRange(const Descriptor* desc, int32_t value)
{
    // The low 32 bits are read as signed, so 0xFFFFFFF6 is -10. Equal bounds switch the check off
    // here too, which means that a range of one single value cannot be expressed.
    const int32_t minimum = static_cast<int32_t>(desc->value.minimum);
    const int32_t maximum = static_cast<int32_t>(desc->value.maximum);
    return minimum == maximum || (value >= minimum && value <= maximum);
}
} // namespace

gcoPropertyInterface::gcoPropertyInterface()
{
    // getEnumNames writes only the entries it needs, so the others stay null until a longer
    // dictionary reaches them.
    for (const char*& name : m_names)
        name = nullptr;
}

gcoPropertyInterface::~gcoPropertyInterface() = default;

// Scales each channel by 255 and drops the fraction: 0.5 gives 127 and 1.0 gives 255. Nothing is
// clamped, so 2.0 gives 510.
zdVec3 gcoPropertyInterface::colorTo255(const zdVec3& unitColor)
{
    return {std::trunc(unitColor.x * 255.0f), std::trunc(unitColor.y * 255.0f), std::trunc(unitColor.z * 255.0f)};
}

// Turns a property name into a descriptor by searching the object's own class, for the overloads
// by name. Null input gives null, which the full forms then refuse.
const gcoPropertyInterface::Descriptor* gcoPropertyInterface::resolve(Object* object, const char* name)
{
    if (!object || !name)
        return nullptr;
    return gcoGameObjectDefinition::findProperty(object->getClassDefinition(), name);
}

// --- version and types ------------------------------------------------------------------

int32_t gcoPropertyInterface::getVersion() { return 1; }

// A missing descriptor answers -1, because 0 is already the code for TEXT.
int32_t gcoPropertyInterface::getPropertyType(const Descriptor* desc) { return desc ? desc->type : -1; }

int32_t gcoPropertyInterface::getPropertyTypeByName(Object* object, const char* name)
{
    // Naming the class in the call binds it to the implementation here, even if the method is
    // virtual and overridden. The forwarding overloads below do the same.
    return gcoPropertyInterface::getPropertyType(resolve(object, name));
}

// --- floats ----------------------------------------------------------------------------

float gcoPropertyInterface::getFloat(Object* object, const Descriptor* desc, int32_t index)
{
    float value = 0.0f;
    // 0 also stands for each kind of failure, so a caller cannot tell it from a stored 0. The
    // literal is returned instead of value because a getter might write something and still answer
    // false.
    if (!hasType(object, desc, gcoPropertyType::FLOAT) || !callGetter(desc, object, &value, index))
        return 0.0f;
    return value;
}
float gcoPropertyInterface::getFloat(Object* object, const Descriptor* desc)
{
    // The overloads without an index pass 0. An index goes to the callback unchecked, so keeping
    // it within bounds is up to the callback and its caller.
    return gcoPropertyInterface::getFloat(object, desc, 0);
}
float gcoPropertyInterface::getFloat(Object* object, const char* name)
{
    return gcoPropertyInterface::getFloat(object, resolve(object, name), 0);
}
float gcoPropertyInterface::getFloat(Object* object, const char* name, int32_t index)
{
    return gcoPropertyInterface::getFloat(object, resolve(object, name), index);
}

bool gcoPropertyInterface::setFloat(Object* object, const Descriptor* desc, int32_t index, float value)
{
    // A value outside the range is refused, not clamped: with bounds 0 and 1, setting 1.5 answers
    // false and the setter is not called.
    if (!hasType(object, desc, gcoPropertyType::FLOAT) || !floatInRange(desc, value))
        return false;
    return callSetter(desc, object, &value, index);
}
bool gcoPropertyInterface::setFloat(Object* object, const Descriptor* desc, float value)
{
    return gcoPropertyInterface::setFloat(object, desc, 0, value);
}
bool gcoPropertyInterface::setFloat(Object* object, const char* name, float value)
{
    return gcoPropertyInterface::setFloat(object, resolve(object, name), 0, value);
}
bool gcoPropertyInterface::setFloat(Object* object, const char* name, int32_t index, float value)
{
    return gcoPropertyInterface::setFloat(object, resolve(object, name), index, value);
}

bool gcoPropertyInterface::getFloatRange(Object* object, const Descriptor* desc, int32_t, float* minimum,
                                         float* maximum, float* extra)
{
    // Needs no callback, only the words of the descriptor, and the unnamed index plays no part.
    // Each out pointer may be null, and on false none of them is written. Equal bounds in the
    // answer mean that setFloat applies no range.
    if (!hasType(object, desc, gcoPropertyType::FLOAT))
        return false;
    if (minimum)
        *minimum = rangeFloat(desc->value.minimum);
    if (maximum)
        *maximum = rangeFloat(desc->value.maximum);
    // extra is pointer-wide, so it is cut to its low 32 bits before those are read as a float.
    if (extra)
        *extra = rangeFloat(static_cast<uint32_t>(desc->value.extra));
    return true;
}
bool gcoPropertyInterface::getFloatRange(Object* object, const Descriptor* desc, float* minimum, float* maximum,
                                         float* extra)
{
    return gcoPropertyInterface::getFloatRange(object, desc, 0, minimum, maximum, extra);
}
bool gcoPropertyInterface::getFloatRange(Object* object, const char* name, float* minimum, float* maximum, float* extra)
{
    return gcoPropertyInterface::getFloatRange(object, resolve(object, name), 0, minimum, maximum, extra);
}
bool gcoPropertyInterface::getFloatRange(Object* object, const char* name, int32_t index, float* minimum,
                                         float* maximum, float* extra)
{
    return gcoPropertyInterface::getFloatRange(object, resolve(object, name), index, minimum, maximum, extra);
}

// --- text forms ----------------------------------------------------------------------------

bool gcoPropertyInterface::getText(char* buffer, uint32_t size, Object* object, const Descriptor* desc, int32_t index)
{
    // Nothing can be delivered into no buffer, not even a terminator.
    if (!buffer || size == 0)
        return false;
    // Terminated before anything else can fail, so a later failure leaves an empty text instead of
    // old contents.
    buffer[0] = '\0';
    if (!object || !desc)
        return false;
    const size_t n = size;
    // The type code picks the local that the getter fills, and with it the signature callGetter
    // casts to. A buffer that is too small is handled in two ways: copyWhenFits leaves an empty
    // text, while snprintf cuts the text and terminates it. Both still answer true.
    switch (desc->type)
    {
    case gcoPropertyType::TEXT:
    {
        const char* text = nullptr;
        if (!callGetter(desc, object, &text, index))
            return false;
        copyWhenFits(buffer, size, text);
        return true;
    }
    case gcoPropertyType::OBJECT:
    {
        gcoGameObject* reference = nullptr;
        if (!callGetter(desc, object, &reference, index))
            return false;
        // No reference is a success with an empty text. An object gives the name of its class, so
        // the text cannot tell two objects of one class apart.
        copyWhenFits(buffer, size, reference ? reference->getClassName() : nullptr);
        return true;
    }
    case gcoPropertyType::INT:
    {
        int32_t value = 0;
        if (!callGetter(desc, object, &value, index))
            return false;
        std::snprintf(buffer, n, "%i", value);
        return true;
    }
    case gcoPropertyType::FLOAT:
    {
        float value = 0.0f;
        if (!callGetter(desc, object, &value, index))
            return false;
        // The text keeps three decimals: 0.0004 becomes "0.000", so passing it back through
        // setFromText can store a different value.
        std::snprintf(buffer, n, "%0.3f", static_cast<double>(value));
        return true;
    }
    case gcoPropertyType::VECTOR3:
    {
        Vector3Buffer value;
        if (!callGetter(desc, object, &value.value, index))
            return false;
        // Braces and semicolons are the form readBraceList takes, so a text that was not cut can
        // go back through setFromText while it stays within kMaxVector3TextLength.
        std::snprintf(buffer, n, "{ %0.3f; %0.3f; %0.3f }", static_cast<double>(value.value.x),
                      static_cast<double>(value.value.y), static_cast<double>(value.value.z));
        return true;
    }
    case gcoPropertyType::VECTOR4:
    {
        zdiPropertyVector4 value;
        if (!callGetter(desc, object, &value, index))
            return false;
        std::snprintf(buffer, n, "{ %0.3f; %0.3f; %0.3f; %0.3f }", static_cast<double>(value.x),
                      static_cast<double>(value.y), static_cast<double>(value.z), static_cast<double>(value.w));
        return true;
    }
    case gcoPropertyType::COLOR:
    {
        Vector3Buffer value;
        if (!callGetter(desc, object, &value.value, index))
            return false;
        // Colours are printed as whole numbers, unlike the other vectors. With three entries and
        // no ";" at the end the text meets the stricter count of the COLOR case in setFromText.
        std::snprintf(buffer, n, "{ %i; %i; %i }", CommonCore::truncateToInt32(value.value.x),
                      CommonCore::truncateToInt32(value.value.y), CommonCore::truncateToInt32(value.value.z));
        return true;
    }
    case gcoPropertyType::MATRIX:
    {
        // Zeroed first, so cells that the getter leaves alone print as 0.000.
        zdMatrix44 value = zeroMatrix();
        if (!callGetter(desc, object, &value, index))
            return false;
        double v[16];
        // Flattens by row: cell (1, 2) goes to v[6]. The format below then prints row after row,
        // the order in which readMatrix fills its slots.
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c)
                v[r * 4 + c] = static_cast<double>(value(r, c));
        std::snprintf(buffer, n,
                      "{ { %0.3f; %0.3f; %0.3f; %0.3f }; { %0.3f; %0.3f; %0.3f; %0.3f }; "
                      "{ %0.3f; %0.3f; %0.3f; %0.3f }; {%0.3f; %0.3f; %0.3f; %0.3f } }",
                      v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11], v[12], v[13], v[14],
                      v[15]);
        return true;
    }
    case gcoPropertyType::BOOL:
    {
        bool value = false;
        if (!callGetter(desc, object, &value, index))
            return false;
        std::snprintf(buffer, n, "%i", value ? 1 : 0);
        return true;
    }
    // Enumerations and library elements end here together with unknown codes: they have no text
    // form and the buffer stays empty. getEnum with getEnumNames, and getLibraryReference, read
    // them instead.
    default:
        return false;
    }
}
bool gcoPropertyInterface::getText(char* buffer, uint32_t size, Object* object, const Descriptor* desc)
{
    return gcoPropertyInterface::getText(buffer, size, object, desc, 0);
}
bool gcoPropertyInterface::getText(char* buffer, uint32_t size, Object* object, const char* name)
{
    return gcoPropertyInterface::getText(buffer, size, object, resolve(object, name), 0);
}
bool gcoPropertyInterface::getText(char* buffer, uint32_t size, Object* object, const char* name, int32_t index)
{
    return gcoPropertyInterface::getText(buffer, size, object, resolve(object, name), index);
}

// The parsers stop at the terminator and the size parameter is not used, so text must be
// terminated. Each case reads the value in its own form, and text that does not fit the form of a
// vector or colour is refused without calling the setter.
bool gcoPropertyInterface::setFromText(Object* object, const Descriptor* desc, int32_t index, const char* text,
                                       uint32_t)
{
    if (!object || !desc || !text)
        return false;
    switch (desc->type)
    {
    case gcoPropertyType::TEXT:
        // The setter gets the text pointer itself, while the getter of the same property fills a
        // const char* through a pointer to it. An empty text is passed on like any other.
        return callSetter(desc, object, text, index);
    case gcoPropertyType::INT:
        // Goes through setInt and not straight to callSetter, so that the range check applies;
        // setFloat below is used for the same reason. Text without a number counts as 0, which is
        // stored if the range admits it.
        return gcoPropertyInterface::setInt(object, desc, index, readInt(text));
    case gcoPropertyType::FLOAT:
        return gcoPropertyInterface::setFloat(object, desc, index, readFloat(text));
    case gcoPropertyType::BOOL:
        // The text is read as a number: "1" and "-3" give true, while the word "true" holds no
        // digits and gives false.
        return gcoPropertyInterface::setBool(object, desc, index, readInt(text) != 0);
    case gcoPropertyType::VECTOR3:
    {
        float values[4] = {};
        uint32_t count = 0;
        // strnlen looks at most one character past the limit, so an overlong text is refused
        // before it is parsed. Capacity 4 with a minimum of 3 admits "{ 1; 2; 3; }" and also a
        // fourth number, which is then dropped.
        if (strnlen(text, kMaxVector3TextLength + 1) > kMaxVector3TextLength ||
            !readBraceList(text, values, 4, &count) || count < 3)
            return false;
        const zdVec3 value(values[0], values[1], values[2]);
        return callSetter(desc, object, &value, index);
    }
    case gcoPropertyType::VECTOR4:
    {
        float values[4] = {};
        uint32_t count = 0;
        // Three values are enough: "{ 1; 2; 3 }" leaves values[3] at its initial 0, which gives w
        // = 0.
        if (!readBraceList(text, values, 4, &count) || count < 3)
            return false;
        zdiPropertyVector4 value;
        value.x = values[0];
        value.y = values[1];
        value.z = values[2];
        value.w = values[3];
        return callSetter(desc, object, &value, index);
    }
    case gcoPropertyType::COLOR:
    {
        float values[3] = {};
        uint32_t count = 0;
        // Exactly three: a ";" before the closing brace already makes a fourth entry and exceeds
        // the capacity. The numbers reach the setter as read, with neither the scaling nor the
        // truncation that setColor255 and setColorUnit apply.
        if (!readBraceList(text, values, 3, &count) || count != 3)
            return false;
        const zdVec3 value(values[0], values[1], values[2]);
        return callSetter(desc, object, &value, index);
    }
    case gcoPropertyType::MATRIX:
    {
        float values[16];
        if (!readMatrix(text, values))
            return false;
        // The four pointers are slots 0, 4, 8 and 12, where readMatrix starts its rows.
        zdMatrix44 value(values, values + 4, values + 8, values + 12);
        return callSetter(desc, object, &value, index);
    }
    // Objects, enumerations and library elements cannot be set from text, even when isWritable
    // answers true for them.
    default:
        return false;
    }
}
bool gcoPropertyInterface::setFromText(Object* object, const Descriptor* desc, const char* text, uint32_t textSize)
{
    return gcoPropertyInterface::setFromText(object, desc, 0, text, textSize);
}
bool gcoPropertyInterface::setFromText(Object* object, const char* name, const char* text, uint32_t textSize)
{
    return gcoPropertyInterface::setFromText(object, resolve(object, name), 0, text, textSize);
}
bool gcoPropertyInterface::setFromText(Object* object, const char* name, int32_t index, const char* text,
                                       uint32_t textSize)
{
    return gcoPropertyInterface::setFromText(object, resolve(object, name), index, text, textSize);
}

// --- integers --------------------------------------------------------------------------------

int32_t gcoPropertyInterface::getInt(Object* object, const Descriptor* desc, int32_t index)
{
    int32_t value = 0;
    // As with getFloat, 0 answers both a stored 0 and a failure.
    if (!hasType(object, desc, gcoPropertyType::INT) || !callGetter(desc, object, &value, index))
        return 0;
    return value;
}
int32_t gcoPropertyInterface::getInt(Object* object, const Descriptor* desc)
{
    return gcoPropertyInterface::getInt(object, desc, 0);
}
int32_t gcoPropertyInterface::getInt(Object* object, const char* name)
{
    return gcoPropertyInterface::getInt(object, resolve(object, name), 0);
}
int32_t gcoPropertyInterface::getInt(Object* object, const char* name, int32_t index)
{
    return gcoPropertyInterface::getInt(object, resolve(object, name), index);
}

bool gcoPropertyInterface::setInt(Object* object, const Descriptor* desc, int32_t index, int32_t value)
{
    // hasType has to come first, because intInRange reads the descriptor without a null test of
    // its own.
    if (!hasType(object, desc, gcoPropertyType::INT) || !intInRange(desc, value))
        return false;
    return callSetter(desc, object, &value, index);
}
bool gcoPropertyInterface::setInt(Object* object, const Descriptor* desc, int32_t value)
{
    return gcoPropertyInterface::setInt(object, desc, 0, value);
}
bool gcoPropertyInterface::setInt(Object* object, const char* name, int32_t value)
{
    return gcoPropertyInterface::setInt(object, resolve(object, name), 0, value);
}
bool gcoPropertyInterface::setInt(Object* object, const char* name, int32_t index, int32_t value)
{
    return gcoPropertyInterface::setInt(object, resolve(object, name), index, value);
}

bool gcoPropertyInterface::getIntRange(Object* object, const Descriptor* desc, int32_t, int32_t* minimum,
                                       int32_t* maximum, int32_t* extra)
{
    // Same contract as getFloatRange, but the words are read as signed integers, so a low word of
    // 0xFFFFFFFF comes back as -1.
    if (!hasType(object, desc, gcoPropertyType::INT))
        return false;
    if (minimum)
        *minimum = static_cast<int32_t>(desc->value.minimum);
    if (maximum)
        *maximum = static_cast<int32_t>(desc->value.maximum);
    if (extra)
        *extra = static_cast<int32_t>(desc->value.extra);
    return true;
}
bool gcoPropertyInterface::getIntRange(Object* object, const Descriptor* desc, int32_t* minimum, int32_t* maximum,
                                       int32_t* extra)
{
    return gcoPropertyInterface::getIntRange(object, desc, 0, minimum, maximum, extra);
}
bool gcoPropertyInterface::getIntRange(Object* object, const char* name, int32_t* minimum, int32_t* maximum,
                                       int32_t* extra)
{
    return gcoPropertyInterface::getIntRange(object, resolve(object, name), 0, minimum, maximum, extra);
}
bool gcoPropertyInterface::getIntRange(Object* object, const char* name, int32_t index, int32_t* minimum,
                                       int32_t* maximum, int32_t* extra)
{
    return gcoPropertyInterface::getIntRange(object, resolve(object, name), index, minimum, maximum, extra);
}

// --- bools ------------------------------------------------------------------------------------

bool gcoPropertyInterface::getBool(Object* object, const Descriptor* desc, int32_t index)
{
    bool value = false;
    // False can mean a stored false, a wrong type or a failed getter. getPropertyType helps to
    // tell them apart: it answers -1 for a missing property.
    if (!hasType(object, desc, gcoPropertyType::BOOL) || !callGetter(desc, object, &value, index))
        return false;
    return value;
}
bool gcoPropertyInterface::getBool(Object* object, const Descriptor* desc)
{
    return gcoPropertyInterface::getBool(object, desc, 0);
}
bool gcoPropertyInterface::getBool(Object* object, const char* name)
{
    return gcoPropertyInterface::getBool(object, resolve(object, name), 0);
}
bool gcoPropertyInterface::getBool(Object* object, const char* name, int32_t index)
{
    return gcoPropertyInterface::getBool(object, resolve(object, name), index);
}

bool gcoPropertyInterface::setBool(Object* object, const Descriptor* desc, int32_t index, bool value)
{
    // Bools have no range, so the range words of the descriptor are not looked at.
    if (!hasType(object, desc, gcoPropertyType::BOOL))
        return false;
    return callSetter(desc, object, &value, index);
}
bool gcoPropertyInterface::setBool(Object* object, const Descriptor* desc, bool value)
{
    return gcoPropertyInterface::setBool(object, desc, 0, value);
}
bool gcoPropertyInterface::setBool(Object* object, const char* name, bool value)
{
    return gcoPropertyInterface::setBool(object, resolve(object, name), 0, value);
}
bool gcoPropertyInterface::setBool(Object* object, const char* name, int32_t index, bool value)
{
    return gcoPropertyInterface::setBool(object, resolve(object, name), index, value);
}

// --- enumerations -------------------------------------------------------------------------------

bool gcoPropertyInterface::setEnum(Object* object, const Descriptor* desc, int32_t index, int32_t position)
{
    if (!hasType(object, desc, gcoPropertyType::ENUM))
        return false;
    int32_t value = position;
    if (const CommonCore::zdEnumDictionaryEntry* dictionary = desc->value.dictionary)
    {
        // With a dictionary the caller's number is a place in the list and not the value to store:
        // for the values 0, 5 and 9, position 1 stores 5. Positions outside the list are refused
        // before an entry is read.
        if (position < 0 || static_cast<uint32_t>(position) >= CommonCore::getEnumDictionaryCount(dictionary))
            return false;
        value = dictionary[position].value;
    }
    // Enumeration bounds are unsigned and always apply.
    const uint32_t word = static_cast<uint32_t>(value);
    // Unlike for integers, equal bounds do not switch the check off: with 0 and 0 and no
    // dictionary, only 0 passes. A range that init() took from the dictionary spans its values, so
    // there the test matters mainly for descriptors without one.
    if (word < desc->value.minimum || word > desc->value.maximum)
        return false;
    // The value travels as an int32_t, so the callbacks of an enumeration property have to be
    // written for an int32_t pointer.
    return callSetter(desc, object, &value, index);
}
bool gcoPropertyInterface::setEnum(Object* object, const Descriptor* desc, int32_t position)
{
    return gcoPropertyInterface::setEnum(object, desc, 0, position);
}
bool gcoPropertyInterface::setEnum(Object* object, const char* name, int32_t position)
{
    return gcoPropertyInterface::setEnum(object, resolve(object, name), 0, position);
}
bool gcoPropertyInterface::setEnum(Object* object, const char* name, int32_t index, int32_t position)
{
    return gcoPropertyInterface::setEnum(object, resolve(object, name), index, position);
}

bool gcoPropertyInterface::getEnum(Object* object, const Descriptor* desc, int32_t index, int32_t* position)
{
    // Cleared before the checks, so a failed call leaves 0 and not old contents.
    if (position)
        *position = 0;
    int32_t value = 0;
    if (!position || !hasType(object, desc, gcoPropertyType::ENUM) || !callGetter(desc, object, &value, index))
        return false;
    if (const CommonCore::zdEnumDictionaryEntry* dictionary = desc->value.dictionary)
    {
        // Turns the stored value back into its position, the reverse of setEnum: 5 in the list 0,
        // 5, 9 gives 1. A value the dictionary lacks gives position 0 and still true, so 0 does
        // not prove that the first entry is stored.
        const int32_t found = CommonCore::findEnumIndexByValue(dictionary, value);
        *position = found < 0 ? 0 : found;
    }
    else
        *position = value;
    return true;
}
bool gcoPropertyInterface::getEnum(Object* object, const Descriptor* desc, int32_t* position)
{
    return gcoPropertyInterface::getEnum(object, desc, 0, position);
}
bool gcoPropertyInterface::getEnum(Object* object, const char* name, int32_t* position)
{
    return gcoPropertyInterface::getEnum(object, resolve(object, name), 0, position);
}
bool gcoPropertyInterface::getEnum(Object* object, const char* name, int32_t index, int32_t* position)
{
    return gcoPropertyInterface::getEnum(object, resolve(object, name), index, position);
}

bool gcoPropertyInterface::getEnumNames(Object* object, const Descriptor* desc, int32_t, int32_t* first, int32_t* count,
                                        const char* const** names)
{
    if (!hasType(object, desc, gcoPropertyType::ENUM))
        return false;
    // The answer for a descriptor that has no dictionary: the range words go out as first and
    // count, and extra as the address of a names array. When extra is 0 too, the names pointer is
    // null although the call answers true.
    int32_t outFirst = static_cast<int32_t>(desc->value.minimum);
    int32_t outCount = static_cast<int32_t>(desc->value.maximum);
    const char* const* outNames = reinterpret_cast<const char* const*>(desc->value.extra);
    if (!desc->value.extra && desc->value.dictionary)
    {
        // The buffer holds kMaxEnumNames: a longer dictionary shows its first names.
        uint32_t n = 0;
        // Callers get a plain array of names, while the dictionary pairs each name with a value,
        // so the name pointers are gathered in m_names. That array belongs to this object and is
        // overwritten by the next call that comes through here, for whatever property; a caller
        // must be done with it, or copy it, before asking again.
        for (const CommonCore::zdEnumDictionaryEntry* entry = desc->value.dictionary; entry->name && n < kMaxEnumNames;
             ++entry)
            m_names[n++] = entry->name;
        // Positions and not values: first is 0 and count the number of gathered names, to match
        // what getEnum and setEnum exchange when there is a dictionary.
        outFirst = 0;
        outCount = static_cast<int32_t>(n);
        outNames = m_names;
    }
    if (first)
        *first = outFirst;
    if (count)
        *count = outCount;
    if (names)
        *names = outNames;
    return true;
}
bool gcoPropertyInterface::getEnumNames(Object* object, const Descriptor* desc, int32_t* first, int32_t* count,
                                        const char* const** names)
{
    return gcoPropertyInterface::getEnumNames(object, desc, 0, first, count, names);
}
bool gcoPropertyInterface::getEnumNames(Object* object, const char* name, int32_t* first, int32_t* count,
                                        const char* const** names)
{
    return gcoPropertyInterface::getEnumNames(object, resolve(object, name), 0, first, count, names);
}
bool gcoPropertyInterface::getEnumNames(Object* object, const char* name, int32_t index, int32_t* first, int32_t* count,
                                        const char* const** names)
{
    return gcoPropertyInterface::getEnumNames(object, resolve(object, name), index, first, count, names);
}

// --- colours ------------------------------------------------------------------------------------

zdVec3 gcoPropertyInterface::getColor(Object* object, const Descriptor* desc, int32_t index)
{
    Vector3Buffer value;
    // Failure answers a default zdVec3 and discards what the getter may have written. On success
    // only the three floats of value are returned and spare is dropped.
    if (!hasType(object, desc, gcoPropertyType::COLOR) || !callGetter(desc, object, &value.value, index))
        return {};
    return value.value;
}
zdVec3 gcoPropertyInterface::getColor(Object* object, const Descriptor* desc)
{
    return gcoPropertyInterface::getColor(object, desc, 0);
}
zdVec3 gcoPropertyInterface::getColor(Object* object, const char* name)
{
    return gcoPropertyInterface::getColor(object, resolve(object, name), 0);
}
zdVec3 gcoPropertyInterface::getColor(Object* object, const char* name, int32_t index)
{
    return gcoPropertyInterface::getColor(object, resolve(object, name), index);
}

bool gcoPropertyInterface::setColor255(Object* object, const Descriptor* desc, int32_t index, const Vector3* color)
{
    if (!color || !hasType(object, desc, gcoPropertyType::COLOR))
        return false;
    // Channels come in on the 0 to 255 scale. They are divided first so that colorTo255 does the
    // truncation for both colour setters: 127.9 is stored as 127. Channels above 255 are not
    // clamped.
    const zdVec3 value = colorTo255(*color / 255.0f);
    return callSetter(desc, object, &value, index);
}
bool gcoPropertyInterface::setColor255(Object* object, const Descriptor* desc, const Vector3* color)
{
    return gcoPropertyInterface::setColor255(object, desc, 0, color);
}
bool gcoPropertyInterface::setColor255(Object* object, const char* name, const Vector3* color)
{
    return gcoPropertyInterface::setColor255(object, resolve(object, name), 0, color);
}
bool gcoPropertyInterface::setColor255(Object* object, const char* name, int32_t index, const Vector3* color)
{
    return gcoPropertyInterface::setColor255(object, resolve(object, name), index, color);
}

// Forwards to getColor, so the channels come back just as the getter filled them, without any
// scaling.
zdVec3 gcoPropertyInterface::getColorUnit(Object* object, const Descriptor* desc, int32_t index)
{
    return gcoPropertyInterface::getColor(object, desc, index);
}
zdVec3 gcoPropertyInterface::getColorUnit(Object* object, const Descriptor* desc)
{
    return gcoPropertyInterface::getColor(object, desc, 0);
}
zdVec3 gcoPropertyInterface::getColorUnit(Object* object, const char* name)
{
    return gcoPropertyInterface::getColor(object, resolve(object, name), 0);
}
zdVec3 gcoPropertyInterface::getColorUnit(Object* object, const char* name, int32_t index)
{
    return gcoPropertyInterface::getColor(object, resolve(object, name), index);
}

bool gcoPropertyInterface::setColorUnit(Object* object, const Descriptor* desc, int32_t index, const Vector3* color)
{
    if (!color || !hasType(object, desc, gcoPropertyType::COLOR))
        return false;
    // Channels come in on the 0 to 1 scale and reach the setter on the 0 to 255 scale: (1, 0.5, 0)
    // becomes (255, 127, 0).
    const zdVec3 value = colorTo255(*color);
    return callSetter(desc, object, &value, index);
}
bool gcoPropertyInterface::setColorUnit(Object* object, const Descriptor* desc, const Vector3* color)
{
    return gcoPropertyInterface::setColorUnit(object, desc, 0, color);
}
bool gcoPropertyInterface::setColorUnit(Object* object, const char* name, const Vector3* color)
{
    return gcoPropertyInterface::setColorUnit(object, resolve(object, name), 0, color);
}
bool gcoPropertyInterface::setColorUnit(Object* object, const char* name, int32_t index, const Vector3* color)
{
    return gcoPropertyInterface::setColorUnit(object, resolve(object, name), index, color);
}

// --- three-float vectors -----------------------------------------------------------------------

zdVec3 gcoPropertyInterface::getVector3(Object* object, const Descriptor* desc, int32_t index)
{
    Vector3Buffer value;
    // VECTOR3 and COLOR both carry a zdVec3, yet hasType keeps them apart: asking here for a
    // colour property answers the default vector.
    if (!hasType(object, desc, gcoPropertyType::VECTOR3) || !callGetter(desc, object, &value.value, index))
        return {};
    return value.value;
}
zdVec3 gcoPropertyInterface::getVector3(Object* object, const Descriptor* desc)
{
    return gcoPropertyInterface::getVector3(object, desc, 0);
}
zdVec3 gcoPropertyInterface::getVector3(Object* object, const char* name)
{
    return gcoPropertyInterface::getVector3(object, resolve(object, name), 0);
}
zdVec3 gcoPropertyInterface::getVector3(Object* object, const char* name, int32_t index)
{
    return gcoPropertyInterface::getVector3(object, resolve(object, name), index);
}

bool gcoPropertyInterface::setVector3(Object* object, const Descriptor* desc, int32_t index, const Vector3* value)
{
    if (!value || !hasType(object, desc, gcoPropertyType::VECTOR3))
        return false;
    // The caller's pointer goes on as it is, and no range is applied; the setter alone decides
    // whether the vector is acceptable.
    return callSetter(desc, object, value, index);
}
bool gcoPropertyInterface::setVector3(Object* object, const Descriptor* desc, const Vector3* value)
{
    return gcoPropertyInterface::setVector3(object, desc, 0, value);
}
bool gcoPropertyInterface::setVector3(Object* object, const char* name, float x, float y, float z)
{
    // This value lives only until the call returns, so a setter has to copy it and must not keep
    // the pointer.
    const zdVec3 value(x, y, z);
    return gcoPropertyInterface::setVector3(object, resolve(object, name), 0, &value);
}
bool gcoPropertyInterface::setVector3(Object* object, const char* name, const Vector3* value)
{
    return gcoPropertyInterface::setVector3(object, resolve(object, name), 0, value);
}
bool gcoPropertyInterface::setVector3(Object* object, const char* name, int32_t index, float x, float y, float z)
{
    const zdVec3 value(x, y, z);
    return gcoPropertyInterface::setVector3(object, resolve(object, name), index, &value);
}
bool gcoPropertyInterface::setVector3(Object* object, const char* name, int32_t index, const Vector3* value)
{
    return gcoPropertyInterface::setVector3(object, resolve(object, name), index, value);
}

// --- four-float vectors ------------------------------------------------------------------------

zdiPropertyVector4 gcoPropertyInterface::getVector4(Object* object, const Descriptor* desc, int32_t index)
{
    zdiPropertyVector4 value;
    // No extra room is needed here, since the type already has a fourth float. A failure answers a
    // fresh value and not what the getter may have written before it gave up.
    if (!hasType(object, desc, gcoPropertyType::VECTOR4) || !callGetter(desc, object, &value, index))
        return {};
    return value;
}
zdiPropertyVector4 gcoPropertyInterface::getVector4(Object* object, const Descriptor* desc)
{
    return gcoPropertyInterface::getVector4(object, desc, 0);
}
zdiPropertyVector4 gcoPropertyInterface::getVector4(Object* object, const char* name)
{
    return gcoPropertyInterface::getVector4(object, resolve(object, name), 0);
}
zdiPropertyVector4 gcoPropertyInterface::getVector4(Object* object, const char* name, int32_t index)
{
    return gcoPropertyInterface::getVector4(object, resolve(object, name), index);
}

bool gcoPropertyInterface::setVector4(Object* object, const Descriptor* desc, int32_t index, const Vector4* value)
{
    if (!value || !hasType(object, desc, gcoPropertyType::VECTOR4))
        return false;
    return callSetter(desc, object, value, index);
}
bool gcoPropertyInterface::setVector4(Object* object, const Descriptor* desc, const Vector4* value)
{
    return gcoPropertyInterface::setVector4(object, desc, 0, value);
}
bool gcoPropertyInterface::setVector4(Object* object, const char* name, const Vector4* value)
{
    return gcoPropertyInterface::setVector4(object, resolve(object, name), 0, value);
}
bool gcoPropertyInterface::setVector4(Object* object, const char* name, int32_t index, const Vector4* value)
{
    return gcoPropertyInterface::setVector4(object, resolve(object, name), index, value);
}

// --- matrices ----------------------------------------------------------------------------------

zdMatrix44 gcoPropertyInterface::getMatrix(Object* object, const Descriptor* desc, int32_t index)
{
    zdMatrix44 value = zeroMatrix();
    // value starts at zero for getters that write only some of the cells. A failure builds a new
    // zero matrix, so a partial write followed by false does not get out.
    if (!hasType(object, desc, gcoPropertyType::MATRIX) || !callGetter(desc, object, &value, index))
        return zeroMatrix();
    return value;
}
zdMatrix44 gcoPropertyInterface::getMatrix(Object* object, const Descriptor* desc)
{
    return gcoPropertyInterface::getMatrix(object, desc, 0);
}
zdMatrix44 gcoPropertyInterface::getMatrix(Object* object, const char* name)
{
    return gcoPropertyInterface::getMatrix(object, resolve(object, name), 0);
}
zdMatrix44 gcoPropertyInterface::getMatrix(Object* object, const char* name, int32_t index)
{
    return gcoPropertyInterface::getMatrix(object, resolve(object, name), index);
}

bool gcoPropertyInterface::setMatrix(Object* object, const Descriptor* desc, int32_t index, const Matrix* value)
{
    // Null is refused here as in the vector setters, so a setter called through this class can
    // count on a value pointer.
    if (!value || !hasType(object, desc, gcoPropertyType::MATRIX))
        return false;
    return callSetter(desc, object, value, index);
}
bool gcoPropertyInterface::setMatrix(Object* object, const Descriptor* desc, const Matrix* value)
{
    return gcoPropertyInterface::setMatrix(object, desc, 0, value);
}
bool gcoPropertyInterface::setMatrix(Object* object, const char* name, const Matrix* value)
{
    return gcoPropertyInterface::setMatrix(object, resolve(object, name), 0, value);
}
bool gcoPropertyInterface::setMatrix(Object* object, const char* name, int32_t index, const Matrix* value)
{
    return gcoPropertyInterface::setMatrix(object, resolve(object, name), index, value);
}

// --- actions and questions ------------------------------------------------------------------------

bool gcoPropertyInterface::runCallback(Object* object, const Descriptor* desc)
{
    if (!object || !desc)
        return false;
    // Starts as true, so a property without an action succeeds, and so does one whose action
    // leaves the flag alone; hasCallback tells whether there is an action. The type code plays no
    // part, and the action gets the object even when the static flag is set.
    bool result = true;
    if (desc->actionCallback)
    {
        gcoGameObject* holder = object;
        desc->actionCallback(&result, &holder);
    }
    return result;
}
bool gcoPropertyInterface::runCallbackByName(Object* object, const char* name)
{
    return gcoPropertyInterface::runCallback(object, resolve(object, name));
}

// Answers false whatever it is asked; the form by name still runs the lookup, but that cannot
// change the result.
bool gcoPropertyInterface::reservedQuery(Object*, const Descriptor*, uintptr_t, uintptr_t, uintptr_t) { return false; }
bool gcoPropertyInterface::reservedQueryByName(Object* object, const char* name, uintptr_t a, uintptr_t b, uintptr_t c)
{
    return gcoPropertyInterface::reservedQuery(object, resolve(object, name), a, b, c);
}

bool gcoPropertyInterface::isWritable(Object* object, const Descriptor* desc)
{
    // Writable means that there is a setter and that the type code is known. It promises no more:
    // a range check or the setter itself may still refuse a particular value.
    if (!object || !desc || !desc->value.setter)
        return false;
    switch (desc->type)
    {
    case gcoPropertyType::TEXT:
    case gcoPropertyType::OBJECT:
    case gcoPropertyType::INT:
    case gcoPropertyType::FLOAT:
    case gcoPropertyType::VECTOR3:
    case gcoPropertyType::VECTOR4:
    case gcoPropertyType::COLOR:
    case gcoPropertyType::MATRIX:
    case gcoPropertyType::BOOL:
    case gcoPropertyType::ENUM:
    case gcoPropertyType::LIBRARY_ELEMENT:
        return true;
    // Codes that gcoPropertyType does not define, such as 7 and 11, end here. A new type code has
    // to join the list above before its properties count as writable.
    default:
        return false;
    }
}
bool gcoPropertyInterface::isWritableByName(Object* object, const char* name)
{
    return gcoPropertyInterface::isWritable(object, resolve(object, name));
}

bool gcoPropertyInterface::hasRange(Object* object, const Descriptor* desc)
{
    if (!object || !desc)
        return false;
    if (desc->type == gcoPropertyType::INT)
        return desc->value.minimum != desc->value.maximum;
    // Compared as floats, as floatInRange does, so bounds of 0.0 and -0.0 count as equal although
    // their bits differ.
    if (desc->type == gcoPropertyType::FLOAT)
        return rangeFloat(desc->value.minimum) != rangeFloat(desc->value.maximum);
    // Enumerations answer false too, although setEnum does apply their bounds.
    return false;
}
bool gcoPropertyInterface::hasRangeByName(Object* object, const char* name)
{
    return gcoPropertyInterface::hasRange(object, resolve(object, name));
}

bool gcoPropertyInterface::hasCallback(Object* object, const Descriptor* desc)
{
    return object && desc && desc->actionCallback;
}
bool gcoPropertyInterface::hasCallbackByName(Object* object, const char* name)
{
    return gcoPropertyInterface::hasCallback(object, resolve(object, name));
}

// --- lookup ---------------------------------------------------------------------------------------

const gcoPropertyInterface::Descriptor* gcoPropertyInterface::findPropertyByClassName(const char* className,
                                                                                      const char* propertyName)
{
    if (!className || !propertyName)
        return nullptr;
    // Takes the class from its name and not from an object, so a descriptor can be had before any
    // object of the class exists. The search itself is the one resolve() uses.
    return gcoGameObjectDefinition::findProperty(gcoGameObjectDefinition::findByName(className), propertyName);
}

const gcoPropertyInterface::Descriptor* gcoPropertyInterface::findPropertyOfObject(Object* object, const char* name)
{
    return resolve(object, name);
}

// Hands out the descriptor's own pointer and not a copy, so the caller must not free it.
const char* gcoPropertyInterface::getPropertyName(const Descriptor* desc) { return desc ? desc->name : nullptr; }

bool gcoPropertyInterface::getObjectReference(Object** out, Object* object, const Descriptor* desc, int32_t index)
{
    if (!out)
        return false;
    *out = nullptr;
    // The getter fills a local, so whatever it writes before answering false does not reach the
    // caller.
    gcoGameObject* reference = nullptr;
    if (!hasType(object, desc, gcoPropertyType::OBJECT) || !callGetter(desc, object, &reference, index))
        return false;
    *out = reference;
    // True with a null result is a valid answer: the property holds no object. Only the return
    // value tells this from a failure, which leaves a null as well.
    return true;
}

// Works like getObjectReference, but the element comes back untyped. It is not compared with the
// reference type kept in the descriptor, so the caller has to know what to cast it to.
bool gcoPropertyInterface::getLibraryReference(void** out, Object* object, const Descriptor* desc, int32_t index)
{
    if (!out)
        return false;
    *out = nullptr;
    void* element = nullptr;
    if (!hasType(object, desc, gcoPropertyType::LIBRARY_ELEMENT) || !callGetter(desc, object, &element, index))
        return false;
    *out = element;
    return true;
}

void gcoPropertyInterface::destroy(uint32_t flags)
{
    // Without bit 0 the call does nothing at all; not even the destructor runs.
    if (!(flags & 1u))
        return;
    // The destructor must run before classFree takes the storage away. The object has to come from
    // the matching class allocator, not from the stack or plain new, and nobody may touch it after
    // this call.
    this->~gcoPropertyInterface();
    CommonCore::classFree(this);
}
} // namespace ZendelGame
