#pragma once
// zdLibBaseElement: the start of every virtual definition record.
//
// Word 0 of a virtual record is its type word. In a compiled library file it
// holds the name hash of the record's type; the type's create callback (run
// by the loader and by zdLibElementMetadata::createInstance) replaces it with
// the type's identity, a small number that names the type's metadata. The
// record is a plain memory image: no C++ virtual, no vtable pointer. Its three
// element operations dispatch through the metadata that the type word names.

#include "Common/CommonCore/zdTypes.h"

namespace CommonCore
{
class zdLibElementMetadata;

struct zdLibBaseElement
{
    uint32_t m_type;

    // The metadata of the record's type, or null when the type word names no
    // type (a record whose type was never installed).
    ZD_EXPORT zdLibElementMetadata* getMetadata() const;
    // True when the record's type is `metadata` or derives from it.
    ZD_EXPORT bool isKindOf(const zdLibElementMetadata* metadata) const;
    // The deleting destructor: runs the destroy hooks of the type and of its
    // parents (most derived first; see zdLibElementMetadata), clears the type word and, when bit 0 of `flags` is set,
    // frees the record through the host ("No File specified", line 0). Records made by createInstance are freed with
    // zdLibElementMetadata::destroyInstance.
    ZD_EXPORT void destroy(uint32_t flags);
};
static_assert(sizeof(zdLibBaseElement) == 4);
} // namespace CommonCore
