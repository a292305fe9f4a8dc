#pragma once
// zdiSCinTrackDefinition: one track that the cutscene editor may create for
// an object, as the module lists it from the track-definition library. The
// texts belong to the loaded library: a record is valid until the library
// is reloaded. Pointers are the platform's own width.

#include <cstddef>
#include <cstdint>

namespace Zendel
{
struct zdiSCinTrackDefinition
{
    // The track's name shown by the editor.
    const char* trackName = nullptr;
    // The key class of an action or interpolation track; null for a property.
    const char* keyTypeName = nullptr;
    bool addByDefault = false;
    bool testOnly = false;
    // The track takes only keys of its key class.
    bool specific = false;
    uint8_t reserved = 0;
    // The relative transform of a property track (0 none, 1 translation,
    // 2 rotation, 3 scale).
    int32_t relativeTransform = 0;
    // The engine parameter a property track animates; null otherwise.
    const char* propertyName = nullptr;
    // The sub-object the track acts on (handle type and id relative to the
    // object); 0 and null for the object's own tracks.
    int32_t subObjectType = 0;
    const char* subObjectId = nullptr;
};

// The host's editor reads the records field by field at fixed places: two
// texts, three flags and a spare byte, the relative transform, the
// property's text, the sub-object's type and its text. With 4-byte
// pointers a record is 28 bytes.
constexpr size_t kSCinPointer = sizeof(const char*);
static_assert(offsetof(zdiSCinTrackDefinition, keyTypeName) == kSCinPointer);
static_assert(offsetof(zdiSCinTrackDefinition, addByDefault) == 2 * kSCinPointer);
static_assert(offsetof(zdiSCinTrackDefinition, testOnly) == 2 * kSCinPointer + 1);
static_assert(offsetof(zdiSCinTrackDefinition, specific) == 2 * kSCinPointer + 2);
static_assert(offsetof(zdiSCinTrackDefinition, relativeTransform) == 2 * kSCinPointer + 4);
static_assert(offsetof(zdiSCinTrackDefinition, propertyName) == (kSCinPointer == 4 ? 16 : 24));
static_assert(kSCinPointer != 4 || sizeof(zdiSCinTrackDefinition) == 28);
} // namespace Zendel
