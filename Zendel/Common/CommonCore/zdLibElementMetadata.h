#pragma once
// zdLibElementMetadata: the registration record of one definition type: its
// name and name hash, tag, record size, create callback, attribute list,
// parent, derived types, the root record of the library now loaded for it,
// and an extension word (a type-specific callback table).
//
// Every declared type has one static metadata object, built at module load
// before the host is attached: nothing here allocates at that time. Building
// it inserts it in the global registry, a red-black tree keyed by the name
// hash alone (zdNameHash.h). A type whose hash is already registered stays out
// of the registry: lookups by name or hash then give the first type. Names
// hash alike when they differ only in letter case (and some digits hash like
// letters), so the tests check that every declared type is registered.
//
// Each metadata also gets a type identity, a small number counted from 1 in
// order of construction. A virtual record's type word holds it once the
// type's create callback has run (see zdLibBaseElement.h).

#include "Common/CommonCore/zdHashEntryConst.h"
#include "Common/CommonCore/zdMapBase.h"

namespace CommonCore
{
class zdLibAttributeMetadata;
struct zdLibBaseElement;

// The registry entry part: map node, hash of the type name, type name.
class zdLibElementMetadataHashEntry : public zdHashEntryConst
{
public:
    explicit zdLibElementMetadataHashEntry(const char* name) : zdHashEntryConst(name) {}
};

class zdLibElementMetadata : public zdLibElementMetadataHashEntry
{
public:
    // Installs the type word in a freshly allocated or loaded record (nothing for null).
    using CreateCallback = void (*)(void* record);
    // Extra work of a type's deleting destructor (zdLibBaseElement::destroy).
    using DestroyHook = void (*)(zdLibBaseElement* record);

    // Number of type identities available (identities run from 1).
    static constexpr uint32_t kMaxTypes = 8191;

    ZD_EXPORT zdLibElementMetadata(const char* typeName, const char* tag, uint32_t size, CreateCallback create,
                                   zdLibElementMetadata* parent);
    ZD_EXPORT zdLibElementMetadata(const char* typeName, const char* tag, uint32_t size, CreateCallback create,
                                   zdLibElementMetadata* parent, void* extension);
    zdLibElementMetadata(const zdLibElementMetadata&) = delete;
    zdLibElementMetadata& operator=(const zdLibElementMetadata&) = delete;

    // Inserts the attribute so that offsets ascend; an attribute at an offset
    // already listed is ignored.
    ZD_EXPORT void addAttribute(zdLibAttributeMetadata* attribute);

    // --- registry
    ZD_EXPORT static zdMapBase& getRegistry();
    // The registered type with the name's hash (letter case does not count), or null.
    ZD_EXPORT static zdLibElementMetadata* findByName(const char* name);
    ZD_EXPORT static zdLibElementMetadata* findByHash(uint32_t hash);
    // True when this metadata is the one the registry holds for its hash.
    ZD_EXPORT bool isRegistered() const;

    // --- identities
    uint32_t getTypeId() const { return m_typeId; }
    // The metadata with that identity, or null.
    ZD_EXPORT static zdLibElementMetadata* findByTypeId(uint32_t typeId);
    // Number of metadata built so far (identities 1 to that number).
    ZD_EXPORT static uint32_t getTypeCount();

    // --- hierarchy
    // True when this type is `other` or derives from it.
    ZD_EXPORT bool isKindOf(const zdLibElementMetadata* other) const;
    // This type when its tag equals `tag` (exact), else the first match in a
    // depth-first search of its derived types; null when none matches.
    ZD_EXPORT zdLibElementMetadata* findDerivedByTag(const char* tag);
    // Fills the derived lists, once per module life.
    ZD_EXPORT static void linkHierarchy();

    // --- records
    // A new zero-filled record with the type installed and every default
    // written, the parent chain's first (root type first). Null when the host
    // refuses the record or a default's block (nothing is kept then).
    ZD_EXPORT void* createInstance();
    // Releases the attributes (own level first, then up to the root) and frees
    // the record. No destructor runs. Nothing for null.
    ZD_EXPORT void destroyInstance(void* record);
    // The two halves of the above for records that live in a block of their
    // caller (an array of records): initInstance zero-fills `size` bytes,
    // installs the type and writes the defaults (false, with nothing kept,
    // when the host refuses a default's block); releaseInstance releases the
    // attributes. Nothing for null.
    ZD_EXPORT bool initInstance(void* record);
    ZD_EXPORT void releaseInstance(void* record);

    // True when a record of this type (its parents' fields included) holds a
    // field that leads elsewhere: a text, pointer, array, key or embedded
    // virtual record. Records without one hold only numbers.
    ZD_EXPORT bool hasReferences() const;

    // --- fields
    const char* getTypeName() const { return getName(); }
    const char* getTag() const { return m_tag; }
    uint32_t getSize() const { return m_size; }
    // Alignment of the record in memory and in a library image (4, or 16 for
    // types that hold a zdLibVector3).
    uint32_t getAlignment() const { return m_alignment; }
    void setAlignment(uint32_t alignment) { m_alignment = alignment; }
    CreateCallback getCreateCallback() const { return m_create; }
    // A virtual type starts with a type word and has a create callback.
    bool isVirtual() const { return m_create != nullptr; }
    const zdLibAttributeMetadata* getAttributes() const { return m_attributes; }
    zdLibElementMetadata* getParent() const { return m_parent; }
    zdLibElementMetadata* getFirstDerived() const { return m_firstDerived; }
    zdLibElementMetadata* getNextSibling() const { return m_nextSibling; }
    // The root record of the library file now loaded for this type (root types only).
    void* getCurrentInstance() const { return m_currentInstance; }
    // A different instance frees the side indexes of the maps of the one
    // before (zdLibHashIndex.h).
    ZD_EXPORT void setCurrentInstance(void* instance);
    void* getExtension() const { return m_extension; }
    void setExtension(void* extension) { m_extension = extension; }
    DestroyHook getDestroyHook() const { return m_destroyHook; }
    void setDestroyHook(DestroyHook hook) { m_destroyHook = hook; }

private:
    bool writeDefaults(void* record) const;
    void releaseLevel(void* record) const;

    const char* m_tag;
    uint32_t m_size;
    CreateCallback m_create;
    zdLibAttributeMetadata* m_attributes = nullptr;
    zdLibElementMetadata* m_parent;
    zdLibElementMetadata* m_firstDerived = nullptr;
    zdLibElementMetadata* m_nextSibling = nullptr;
    void* m_currentInstance = nullptr;
    void* m_extension = nullptr;
    DestroyHook m_destroyHook = nullptr;
    uint32_t m_typeId = 0;
    uint32_t m_alignment = 4;
    mutable uint8_t m_references = 0; // 0 not known yet, 1 no, 2 yes
};
} // namespace CommonCore
