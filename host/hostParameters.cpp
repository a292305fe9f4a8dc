/*
 * Keeps typed parameters in one list per engine id and serves them by name or by 1-based position
 * in that list. Writes by name go through store, which creates missing entries, while writes by id
 * go through storeById, which only changes existing ones; both record the name and the kind of the
 * write. Reads go through lookup or lookupById and fail unless the stored alternative matches. The
 * object's own name bypasses the list, and a vector write to a camera's position or target also
 * refreshes the derived view.
 */
#include "hostParameters.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace ZendelHost
{
namespace
{
const char* const kName = "Name";
const char* const kStopTraversal = "StopTraversal";
} // namespace

// Does not ask the scene whether the object exists; lookup and getBool do that first. The pointer
// leads into the object's entry list, so adding a parameter to the same object can make it stale.
const ParameterService::Value* ParameterService::value(Zendel::zdiEngineId object, const std::string& name) const
{
    auto it = m_values.find(object);
    if (it == m_values.end())
        return nullptr;
    for (const Entry& entry : it->second)
        if (entry.name == name)
            return &entry.value;
    return nullptr;
}

// The table is indexed by the variant's alternative, so its order must follow that of Value: a
// bool is alternative 4 and gives PARAMETER_BOOL. The assertion checks only the number of entries,
// not their order.
int32_t ParameterService::kindOf(const Value& value)
{
    static constexpr int32_t kKinds[] = {Zendel::PARAMETER_STRING, Zendel::PARAMETER_FLOAT, Zendel::PARAMETER_VEC3,
                                         Zendel::PARAMETER_MATRIX, Zendel::PARAMETER_BOOL,  Zendel::PARAMETER_INT,
                                         Zendel::PARAMETER_VEC4};
    static_assert(std::size(kKinds) == std::variant_size_v<Value>);
    return kKinds[value.index()];
}

// The value is an ordinary Vec3; only the explicit kind lets getColorById accept it. It is not
// logged, so writes() shows just what came through the service.
bool ParameterService::declareColor(Zendel::zdiEngineId object, const char* name, const Vec3& value)
{
    return store(object, name, value, false, Zendel::PARAMETER_COLOR);
}

// Held as an int32_t like an integer, with the kind telling them apart: getEnumById reads it and
// getIntById refuses it.
bool ParameterService::declareEnum(Zendel::zdiEngineId object, const char* name, int32_t value)
{
    return store(object, name, value, false, Zendel::PARAMETER_ENUM);
}

// The common path of writes by name. An unknown kind means that the value's own type decides it,
// and an existing entry takes over the new kind along with the new value.
bool ParameterService::store(Zendel::zdiEngineId object, const char* name, Value value, bool logged, int32_t type)
{
    if (type == Zendel::PARAMETER_UNKNOWN)
        type = kindOf(value);
    // Scene nodes accept booleans only; another type written to an id that is just a node is
    // refused below.
    const bool onNode = std::holds_alternative<bool>(value) && m_scene.node(object);
    if (!name || (!m_scene.object(object) && !onNode))
        return false;
    // Logged after the check, so a write refused there leaves no trace in writes().
    if (logged)
        m_writes.push_back(name);
    // The engine stops drawing an object (or node) whose traversal is stopped.
    if (const bool* stop = std::get_if<bool>(&value); stop && std::strcmp(name, kStopTraversal) == 0)
    {
        // This has to run before the value is moved into its entry, because stop points into it.
        // For an object, the node that is shown or hidden is the one the object reports.
        EngineObject* owner = onNode ? nullptr : m_scene.object(object);
        const Zendel::zdiSceneNode node = onNode ? object : (owner ? owner->getSceneNode() : 0);
        m_scene.setNodeVisible(node, !*stop);
    }
    std::vector<Entry>& entries = m_values[object];
    for (Entry& entry : entries)
        if (entry.name == name)
        {
            // Overwriting in place keeps the entry's position, and with it the parameter id that
            // callers may hold.
            entry.value = std::move(value);
            entry.type = type;
            return true;
        }
    // The new entry's id is the list's size after this: the third parameter of an object gets id
    // 3. Entries are not removed, so ids given out stay valid.
    entries.push_back({name, std::move(value), type});
    return true;
}

// Values outlive their object in the map, but are not readable through here once the scene no
// longer answers the id.
const ParameterService::Value* ParameterService::lookup(Zendel::zdiEngineId object, const char* name)
{
    if (!name || !m_scene.object(object))
        return nullptr;
    return value(object, name);
}

// Ids run from 1 to the list's size. With two entries, 1 and 2 are found while 0, 3 and the -1
// that findParameter answers for a miss give null.
const ParameterService::Entry* ParameterService::entryById(Zendel::zdiEngineId object, Zendel::zdiParameterId parameter)
{
    auto it = m_values.find(object);
    if (!m_scene.object(object) || it == m_values.end() || parameter < 1 ||
        static_cast<size_t>(parameter) > it->second.size())
        return nullptr;
    return &it->second[static_cast<size_t>(parameter) - 1];
}

const ParameterService::Value* ParameterService::lookupById(Zendel::zdiEngineId object,
                                                            Zendel::zdiParameterId parameter)
{
    const Entry* entry = entryById(object, parameter);
    return entry ? &entry->value : nullptr;
}

// The text belongs to the stored entry. Adding another parameter to the same object may move the
// entries, so a caller that keeps the name must copy it.
const char* ParameterService::getParameterName(Zendel::zdiEngineId object, Zendel::zdiParameterId parameter)
{
    const Entry* entry = entryById(object, parameter);
    return entry ? entry->name.c_str() : nullptr;
}

int32_t ParameterService::getParameterType(Zendel::zdiEngineId object, Zendel::zdiParameterId parameter)
{
    const Entry* entry = entryById(object, parameter);
    return entry ? entry->type : Zendel::PARAMETER_UNKNOWN;
}

// The size counts the terminating zero, and a text that is too long is cut yet still answers true:
// "Camera" read with size 4 gives "Cam".
bool ParameterService::getStringById(Zendel::zdiEngineId object, Zendel::zdiParameterId parameter, char* text,
                                     uint32_t size)
{
    const Value* value = lookupById(object, parameter);
    const std::string* stored = value ? std::get_if<std::string>(value) : nullptr;
    if (!stored || !text || size == 0)
        return false;
    // The test for size 0 above is needed here: size - 1 would wrap round to the largest uint32_t
    // and lift the limit.
    const size_t length = std::min<size_t>(stored->size(), size - 1);
    std::memcpy(text, stored->data(), length);
    text[length] = '\0';
    return true;
}

namespace
{
// Copies only when the stored alternative is exactly T, with no conversion between numbers: a
// float read of an integer fails. On failure the output is left untouched.
template <typename T> bool readAs(const ParameterService::Value* value, T* out)
{
    const T* stored = value ? std::get_if<T>(value) : nullptr;
    if (!stored || !out)
        return false;
    *out = *stored;
    return true;
}
} // namespace

// The kind is tested as well as the type, since an enumerator is also held as an int32_t.
bool ParameterService::getIntById(Zendel::zdiEngineId object, Zendel::zdiParameterId parameter, int32_t* value)
{
    return getParameterType(object, parameter) == Zendel::PARAMETER_INT && readAs(lookupById(object, parameter), value);
}

bool ParameterService::getFloatById(Zendel::zdiEngineId object, Zendel::zdiParameterId parameter, float* value)
{
    return readAs(lookupById(object, parameter), value);
}

bool ParameterService::getVec4ById(Zendel::zdiEngineId object, Zendel::zdiParameterId parameter, float value[4])
{
    // Read into a local first, because readAs needs the array type that the variant holds, not a
    // bare float pointer.
    Vec4 stored{};
    if (!value || !readAs(lookupById(object, parameter), &stored))
        return false;
    std::copy(stored.begin(), stored.end(), value);
    return true;
}

// A plain vector is refused here by its kind, whereas getVec3ById looks only at the type and reads
// colours too.
bool ParameterService::getColorById(Zendel::zdiEngineId object, Zendel::zdiParameterId parameter, float value[3])
{
    return getParameterType(object, parameter) == Zendel::PARAMETER_COLOR && getVec3ById(object, parameter, value);
}

bool ParameterService::getBoolById(Zendel::zdiEngineId object, Zendel::zdiParameterId parameter, bool* value)
{
    return readAs(lookupById(object, parameter), value);
}

bool ParameterService::getEnumById(Zendel::zdiEngineId object, Zendel::zdiParameterId parameter, int32_t* value)
{
    return getParameterType(object, parameter) == Zendel::PARAMETER_ENUM &&
           readAs(lookupById(object, parameter), value);
}

// Cannot create a parameter: an id outside the object's list is refused before anything is logged.
// The old kind is not compared with the new one but replaced, so writing a float over a text turns
// it into a float parameter.
bool ParameterService::storeById(Zendel::zdiEngineId object, Zendel::zdiParameterId parameter, Value value,
                                 int32_t type)
{
    auto it = m_values.find(object);
    if (!m_scene.object(object) || it == m_values.end() || parameter < 1 ||
        static_cast<size_t>(parameter) > it->second.size())
        return false;
    Entry& entry = it->second[static_cast<size_t>(parameter) - 1];
    m_writes.push_back(entry.name);
    // The kind must be taken before the next line moves the value away.
    entry.type = type == Zendel::PARAMETER_UNKNOWN ? kindOf(value) : type;
    entry.value = std::move(value);
    return true;
}

bool ParameterService::setBoolById(Zendel::zdiEngineId object, Zendel::zdiParameterId parameter, bool value)
{
    return storeById(object, parameter, value);
}

// Writing an enumerator parameter this way makes it a plain integer, which getEnumById then
// refuses.
bool ParameterService::setIntById(Zendel::zdiEngineId object, Zendel::zdiParameterId parameter, int32_t value)
{
    return storeById(object, parameter, value);
}

bool ParameterService::setFloatById(Zendel::zdiEngineId object, Zendel::zdiParameterId parameter, float value)
{
    return storeById(object, parameter, value);
}

bool ParameterService::setVec3ById(Zendel::zdiEngineId object, Zendel::zdiParameterId parameter, const float value[3])
{
    return value && storeById(object, parameter, Vec3{value[0], value[1], value[2]});
}

// Stores the same three floats as setVec3ById; the kind is the only difference.
bool ParameterService::setColorById(Zendel::zdiEngineId object, Zendel::zdiParameterId parameter, const float value[3])
{
    return value && storeById(object, parameter, Vec3{value[0], value[1], value[2]}, Zendel::PARAMETER_COLOR);
}

bool ParameterService::setVec4ById(Zendel::zdiEngineId object, Zendel::zdiParameterId parameter, const float value[4])
{
    return value && storeById(object, parameter, Vec4{value[0], value[1], value[2], value[3]});
}

bool ParameterService::setEnumById(Zendel::zdiEngineId object, Zendel::zdiParameterId parameter, int32_t value)
{
    return storeById(object, parameter, value, Zendel::PARAMETER_ENUM);
}

bool ParameterService::setStringById(Zendel::zdiEngineId object, Zendel::zdiParameterId parameter, const char* text,
                                     uint32_t length)
{
    // Reads at most length characters and stops earlier at a zero, so the text need not be
    // terminated: "Torch" with length 3 stores "Tor". A null text stores an empty one.
    return storeById(object, parameter, text ? std::string(text, strnlen(text, length)) : std::string());
}

// The stored text is resolved to an object on each call, so the answer follows later renames, and
// it fails while no object of that world carries the name.
bool ParameterService::getParameterObject(Zendel::zdiHandle* out, Zendel::zdiEngineId object,
                                          Zendel::zdiParameterId parameter, int32_t /*index*/)
{
    const Value* value = lookupById(object, parameter);
    const std::string* name = value ? std::get_if<std::string>(value) : nullptr;
    EngineObject* owner = m_scene.object(object);
    if (!out || !name || !owner)
        return false;
    Zendel::zdiEngineObject* held = m_scene.findObjectByName(owner->getWorld(), name->c_str());
    if (!held)
        return false;
    *out = held->getHandle();
    return true;
}

// The id is the position plus one. A miss answers -1, which the methods taking an id refuse.
Zendel::zdiParameterId ParameterService::findParameter(Zendel::zdiEngineId object, const char* name)
{
    auto it = m_values.find(object);
    if (!name || !m_scene.object(object) || it == m_values.end())
        return -1;
    for (size_t i = 0; i < it->second.size(); ++i)
        if (it->second[i].name == name)
            return static_cast<Zendel::zdiParameterId>(i + 1);
    return -1;
}

bool ParameterService::setString(Zendel::zdiEngineId object, const char* name, const char* text, uint32_t length)
{
    EngineObject* target = m_scene.object(object);
    if (!target || !name)
        return false;
    std::string value = text ? std::string(text, strnlen(text, length)) : std::string();
    if (std::strcmp(name, kName) != 0)
        return store(object, name, value);
    // Logged before the name is checked, so a refused rename is listed as well.
    m_writes.push_back(name);
    if (value.empty())
        return false;
    EngineObject* other = m_scene.find(target->world(), value);
    // Finding the target itself is no clash: an object may be given the name it already has.
    if (other && other != target)
        return false;
    target->rename(value);
    return true;
}

bool ParameterService::getString(Zendel::zdiEngineId object, const char* name, char* text, uint32_t size)
{
    EngineObject* target = m_scene.object(object);
    if (!target || !name || !text || size == 0)
        return false;
    std::string result;
    // The name comes from the object itself, matching setString, which renames the object instead
    // of storing an entry.
    if (std::strcmp(name, kName) == 0)
        result = target->name();
    else if (const Value* v = lookup(object, name); v && std::holds_alternative<std::string>(*v))
        result = std::get<std::string>(*v);
    else
        return false;
    // Cut to fit like getStringById: at most size - 1 characters, then the terminating zero.
    size_t n = std::min<size_t>(result.size(), size - 1);
    std::memcpy(text, result.data(), n);
    text[n] = '\0';
    return true;
}

bool ParameterService::setFloat(Zendel::zdiEngineId object, const char* name, float value)
{
    return store(object, name, value);
}

bool ParameterService::setInt(Zendel::zdiEngineId object, const char* name, int32_t value)
{
    return store(object, name, value);
}

// No colour kind is recorded by this route, so the entry counts as a 3-float vector, and getColor
// and getVec3 both read it.
bool ParameterService::setColor(Zendel::zdiEngineId object, const char* name, const float value[3])
{
    return value && store(object, name, Vec3{value[0], value[1], value[2]});
}

bool ParameterService::getFloat(Zendel::zdiEngineId object, const char* name, float* value)
{
    const Value* v = lookup(object, name);
    if (!v || !value || !std::holds_alternative<float>(*v))
        return false;
    *value = std::get<float>(*v);
    return true;
}

bool ParameterService::setBool(Zendel::zdiEngineId object, const char* name, bool value)
{
    return store(object, name, value);
}

bool ParameterService::getBool(Zendel::zdiEngineId object, const char* name, bool* value)
{
    // Does not use lookup, which insists on an engine object and would hide the booleans kept on
    // scene nodes. The this-> is needed because the output parameter has the same name as the
    // method.
    const Value* v = name && (m_scene.object(object) || m_scene.node(object)) ? this->value(object, name) : nullptr;
    if (!v || !value || !std::holds_alternative<bool>(*v))
        return false;
    *value = std::get<bool>(*v);
    return true;
}

bool ParameterService::setVec3(Zendel::zdiEngineId object, const char* name, const float value[3])
{
    if (!value || !store(object, name, Vec3{value[0], value[1], value[2]}))
        return false;
    // The name can be compared without a null test, because store has already refused a null one.
    // The first of the two camera values to be written derives nothing yet; the second completes
    // the pair.
    if (std::strcmp(name, kCamPosition) == 0 || std::strcmp(name, kCamLookAt) == 0)
        deriveCameraView(object);
    return true;
}

// Called after either camera value changes and does nothing until both exist as vectors. It writes
// through store rather than setVec3, so it does not trigger itself.
void ParameterService::deriveCameraView(Zendel::zdiEngineId object)
{
    const Value* position = value(object, kCamPosition);
    const Value* lookAt = value(object, kCamLookAt);
    if (!position || !lookAt || !std::holds_alternative<Vec3>(*position) || !std::holds_alternative<Vec3>(*lookAt))
        return;
    const Vec3& from = std::get<Vec3>(*position);
    const Vec3& to = std::get<Vec3>(*lookAt);
    const float d[3] = {to[0] - from[0], to[1] - from[1], to[2] - from[2]};
    const float length = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    // Written as a negation so that a NaN length is caught too, which a test for length <= 0 would
    // let through.
    if (!(length > 0.0f))
        return; // a camera looking at itself keeps its last view
    const Vec3 direction{d[0] / length, d[1] / length, d[2] / length};
    // Rounding in the division can leave a component slightly beyond 1, for which asin would
    // answer NaN.
    const float pitch = std::asin(std::clamp(direction[2], -1.0f, 1.0f));
    const float heading = std::atan2(direction[1], direction[0]);
    constexpr float kToDegrees = 57.295776f;
    // The results are computed before this, because storing may add an entry and move the list
    // that position and lookAt point into.
    store(object, kCamDirection, direction, false);
    // Looking from the origin to (0, 2, 0) gives direction (0, 1, 0), pitch 0 and heading 90, so
    // (90, 0, 0) is stored. Looking to (0, 0, -5) gives pitch -90 and heading 0, so (0, 0, -90).
    store(object, kCamOrientation, Vec3{pitch * kToDegrees + 90.0f, 0.0f, heading * kToDegrees - 90.0f}, false);
}

namespace
{
// Shared by the vector and colour getters, by name and by id; it tests the stored type only, and
// the output stays as it was on failure.
bool readVec3(const ParameterService::Value* v, float out[3])
{
    if (!v || !out || !std::holds_alternative<Vec3>(*v))
        return false;
    const Vec3& vec = std::get<Vec3>(*v);
    std::copy(vec.begin(), vec.end(), out);
    return true;
}

bool readMatrix(const ParameterService::Value* v, float out[16])
{
    if (!v || !out || !std::holds_alternative<Matrix>(*v))
        return false;
    const Matrix& m = std::get<Matrix>(*v);
    std::copy(m.begin(), m.end(), out);
    return true;
}
} // namespace

bool ParameterService::getColor(Zendel::zdiEngineId object, const char* name, float value[3])
{
    return readVec3(lookup(object, name), value);
}

bool ParameterService::getVec3(Zendel::zdiEngineId object, const char* name, float value[3])
{
    return readVec3(lookup(object, name), value);
}

bool ParameterService::getVec3ById(Zendel::zdiEngineId object, Zendel::zdiParameterId parameter, float value[3])
{
    return readVec3(lookupById(object, parameter), value);
}

// Takes exactly 16 floats from the caller and keeps them in the order given, so getMatrix hands
// back the same layout.
bool ParameterService::setMatrix(Zendel::zdiEngineId object, const char* name, const float value[16])
{
    if (!value)
        return false;
    Matrix m;
    std::copy(value, value + 16, m.begin());
    return store(object, name, m);
}

bool ParameterService::getMatrix(Zendel::zdiEngineId object, const char* name, float value[16])
{
    return readMatrix(lookup(object, name), value);
}

// Reads by position what setMatrix stored by name; there is no matrix write by id.
bool ParameterService::getMatrixById(Zendel::zdiEngineId object, Zendel::zdiParameterId parameter, float value[16])
{
    return readMatrix(lookupById(object, parameter), value);
}
} // namespace ZendelHost
