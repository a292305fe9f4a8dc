#pragma once
// zdLibAttributeMetadata: the description of one field of a definition type:
// its byte offset in the record, its kind, and the two operations generated
// from its kind and default: initDefault (writes the default) and release
// (frees what the field owns). Each description is a static object that adds
// itself to its type's attribute list when it is built, at module load.
//
// The kind, width and target type of each field are kept as well: the library
// loader checks a compiled image with them and the stand-in host's library
// writer walks records with them.
//
// zdLibAttributeOf<Kind> is the description of a field of that kind; a type's
// description class holds one per field (see zdLibDeclare.h), named after the
// field (zdLibNamedAttribute). Names, Required marks and the dictionaries of
// enumerations are what a tool needs to read and write library sources.
//
// An enumeration has a dictionary when a function `zdLibEnumNames(E)`
// answering it is declared beside the enumeration (found by argument-
// dependent lookup):
//
//   constexpr const CommonCore::zdEnumDictionaryEntry* zdLibEnumNames(pliEChaMood) { return pliEChaMoodEnumDict; }

#include "Common/CommonCore/zdEnumDictionary.h"
#include "Common/CommonCore/zdLibBaseElement.h"
#include "Common/CommonCore/zdLibHashMap.h"
#include "Common/CommonCore/zdLibTypes.h"

#include <type_traits>
#include <utility>

namespace CommonCore
{
class zdLibElementMetadata;

enum class zdLibEAttributeKind : uint8_t
{
    String,
    FileName,
    Float,
    Int,
    UnsignedInt,
    Bool,
    Vector3,
    Enum,
    Array,
    PtrArray,
    SubElement,
    SubElementPtr,
    SubElementDerived,
    HashEntry,
    HashMap,
};

// Required or Optional: a required text starts null, an optional one as an
// owned copy of its default text.
enum zdLibEMarker : uint8_t
{
    zdLibRequired = 0,
    zdLibOptional = 1,
};

// What a field that refers to records (arrays, pointers, sub-elements, maps)
// knows of their type T.
struct zdLibTarget
{
    zdLibElementMetadata* metadata = nullptr; // null: any virtual record (T is zdLibBaseElement)
    uint32_t size = 0;                        // sizeof(T): the stride of a zdLibArray
    uint32_t alignment = 4;
    bool isVirtual = false; // T starts with a type word
};

class zdLibAttributeMetadata
{
public:
    // Adds itself to the owner's attribute list (nothing for a null owner).
    ZD_EXPORT zdLibAttributeMetadata(zdLibElementMetadata* owner, uint32_t offset, zdLibEAttributeKind kind,
                                     uint32_t width);
    zdLibAttributeMetadata(const zdLibAttributeMetadata&) = delete;
    zdLibAttributeMetadata& operator=(const zdLibAttributeMetadata&) = delete;

    // Writes the field's default at `field`. False when the host refuses the
    // block of an optional text's default (the field is then null).
    virtual bool initDefault(void* field) const = 0;
    // Frees what the field owns (the text of a text or file-name field).
    virtual void release(void* field) const = 0;
    // The record type of arrays, pointers, sub-elements and maps.
    virtual zdLibTarget getTarget() const { return {}; }

    zdLibEAttributeKind getKind() const { return m_kind; }
    uint32_t getOffset() const { return m_offset; }
    // Bytes the field takes in the record.
    uint32_t getWidth() const { return m_width; }
    const zdLibAttributeMetadata* getNext() const { return m_next; }

    // Hash maps only: the kind of their array (Array or PtrArray) and the
    // offset of the key entry inside each record.
    zdLibEAttributeKind getMapArrayKind() const { return m_mapArrayKind; }
    uint32_t getKeyOffset() const { return m_keyOffset; }

    // The field's name in its type's declaration (null for a description
    // made without one).
    const char* getName() const { return m_name; }
    void setName(const char* name) { m_name = name; }
    // Texts, file names, numbers, booleans, enumerations and vectors carry
    // the mark of their declaration; fields of records are Optional.
    zdLibEMarker getMarker() const { return m_marker; }
    // Enumerations only: the value names, or null when the enumeration has none.
    const zdEnumDictionaryEntry* getDictionary() const { return m_dictionary; }

protected:
    // Static objects, never deleted through this class.
    ~zdLibAttributeMetadata() = default;

    zdLibEAttributeKind m_mapArrayKind = zdLibEAttributeKind::Array;
    uint32_t m_keyOffset = 0;
    zdLibEMarker m_marker = zdLibOptional;
    const zdEnumDictionaryEntry* m_dictionary = nullptr;
    const char* m_name = nullptr;

private:
    friend class zdLibElementMetadata;

    zdLibAttributeMetadata* m_next = nullptr;
    uint32_t m_offset;
    uint32_t m_width;
    zdLibEAttributeKind m_kind;
};

// A description that knows its field's name.
template <typename Attribute> class zdLibNamedAttribute : public Attribute
{
public:
    template <typename... Args>
    explicit zdLibNamedAttribute(const char* name, Args&&... args) : Attribute(std::forward<Args>(args)...)
    {
        this->setName(name);
    }
};

// --- record type traits --------------------------------------------------------
// Every declared record type has a static getStaticMetadata(); a field of
// zdLibBaseElement stands for any virtual record.
template <typename T> struct zdLibRecordTraits
{
    static zdLibTarget target()
    {
        zdLibTarget t;
        t.metadata = T::getStaticMetadata();
        t.size = static_cast<uint32_t>(sizeof(T));
        t.alignment = static_cast<uint32_t>(alignof(T));
        t.isVirtual = std::is_base_of_v<zdLibBaseElement, T>;
        return t;
    }
};

template <> struct zdLibRecordTraits<zdLibBaseElement>
{
    static zdLibTarget target() { return {nullptr, 4, 4, true}; }
};

// --- descriptions per kind ----------------------------------------------------
template <typename Kind> class zdLibAttributeOf; // only the kinds below exist

namespace zdLibDetail
{
ZD_EXPORT bool initOptionalText(void* field, const char* text);
ZD_EXPORT void releaseText(void* field);
// Releases the fields of a record embedded at `field` (a zdLibSubElement of
// the target's type), level by level as destroyInstance does for a whole record.
ZD_EXPORT void releaseEmbedded(void* field, const zdLibTarget& target);

// A field that holds one 32-bit value and owns nothing.
template <typename Kind, zdLibEAttributeKind K, typename Value> class ScalarAttribute : public zdLibAttributeMetadata
{
public:
    ScalarAttribute(zdLibElementMetadata* owner, uint32_t offset, zdLibEMarker marker, Value value)
        : zdLibAttributeMetadata(owner, offset, K, 4), m_default(value)
    {
        m_marker = marker;
    }
    bool initDefault(void* field) const override
    {
        static_cast<Kind*>(field)->m_value = static_cast<decltype(Kind::m_value)>(m_default);
        return true;
    }
    void release(void*) const override {}

private:
    Value m_default;
};

// A field that refers to records of T; its default is zero. Arrays and
// pointers own nothing (their records are kept elsewhere); an embedded record
// (zdLibSubElement) is part of its owner, so releasing the owner releases the
// texts inside it too.
template <typename T, zdLibEAttributeKind K, uint32_t Width> class RecordAttribute : public zdLibAttributeMetadata
{
public:
    RecordAttribute(zdLibElementMetadata* owner, uint32_t offset) : zdLibAttributeMetadata(owner, offset, K, Width) {}
    zdLibTarget getTarget() const override { return zdLibRecordTraits<T>::target(); }
    bool initDefault(void* field) const override
    {
        if constexpr (K != zdLibEAttributeKind::SubElement)
            std::memset(field, 0, Width);
        return true;
    }
    void release(void* field) const override
    {
        if constexpr (K == zdLibEAttributeKind::SubElement)
            releaseEmbedded(field, getTarget());
    }
};
} // namespace zdLibDetail

template <> class zdLibAttributeOf<zdLibString> : public zdLibAttributeMetadata
{
public:
    zdLibAttributeOf(zdLibElementMetadata* owner, uint32_t offset, zdLibEMarker marker, const char* text = "")
        : zdLibAttributeMetadata(owner, offset, zdLibEAttributeKind::String, 4), m_default(text ? text : "")
    {
        m_marker = marker;
    }
    bool initDefault(void* field) const override
    {
        if (m_marker == zdLibOptional)
            return zdLibDetail::initOptionalText(field, m_default);
        static_cast<zdLibString*>(field)->m_offset = 0;
        return true;
    }
    void release(void* field) const override { zdLibDetail::releaseText(field); }
    const char* getDefault() const { return m_default; }

private:
    const char* m_default;
};

template <> class zdLibAttributeOf<zdLibFileName> : public zdLibAttributeMetadata
{
public:
    zdLibAttributeOf(zdLibElementMetadata* owner, uint32_t offset, zdLibEMarker marker)
        : zdLibAttributeMetadata(owner, offset, zdLibEAttributeKind::FileName, 4)
    {
        m_marker = marker;
    }
    bool initDefault(void* field) const override
    {
        static_cast<zdLibFileName*>(field)->m_offset = 0;
        return true;
    }
    void release(void* field) const override { zdLibDetail::releaseText(field); }
};

template <>
class zdLibAttributeOf<zdLibFloat> : public zdLibDetail::ScalarAttribute<zdLibFloat, zdLibEAttributeKind::Float, float>
{
public:
    zdLibAttributeOf(zdLibElementMetadata* owner, uint32_t offset, zdLibEMarker marker, float value = 0.0f)
        : ScalarAttribute(owner, offset, marker, value)
    {
    }
};

template <>
class zdLibAttributeOf<zdLibInt> : public zdLibDetail::ScalarAttribute<zdLibInt, zdLibEAttributeKind::Int, int32_t>
{
public:
    zdLibAttributeOf(zdLibElementMetadata* owner, uint32_t offset, zdLibEMarker marker, int64_t value = 0)
        : ScalarAttribute(owner, offset, marker, static_cast<int32_t>(value))
    {
    }
};

template <>
class zdLibAttributeOf<zdLibUnsignedInt>
    : public zdLibDetail::ScalarAttribute<zdLibUnsignedInt, zdLibEAttributeKind::UnsignedInt, uint32_t>
{
public:
    zdLibAttributeOf(zdLibElementMetadata* owner, uint32_t offset, zdLibEMarker marker, uint64_t value = 0)
        : ScalarAttribute(owner, offset, marker, static_cast<uint32_t>(value))
    {
    }
};

template <>
class zdLibAttributeOf<zdLibBool> : public zdLibDetail::ScalarAttribute<zdLibBool, zdLibEAttributeKind::Bool, uint32_t>
{
public:
    zdLibAttributeOf(zdLibElementMetadata* owner, uint32_t offset, zdLibEMarker marker, bool value = false)
        : ScalarAttribute(owner, offset, marker, value ? 1u : 0u)
    {
    }
};

template <typename E>
class zdLibAttributeOf<zdLibEnum<E>>
    : public zdLibDetail::ScalarAttribute<zdLibEnum<E>, zdLibEAttributeKind::Enum, int32_t>
{
public:
    zdLibAttributeOf(zdLibElementMetadata* owner, uint32_t offset, zdLibEMarker marker, E value = E())
        : zdLibDetail::ScalarAttribute<zdLibEnum<E>, zdLibEAttributeKind::Enum, int32_t>(owner, offset, marker,
                                                                                         static_cast<int32_t>(value))
    {
        if constexpr (requires { zdLibEnumNames(E()); })
            this->m_dictionary = zdLibEnumNames(E());
    }
};

template <> class zdLibAttributeOf<zdLibVector3> : public zdLibAttributeMetadata
{
public:
    zdLibAttributeOf(zdLibElementMetadata* owner, uint32_t offset, zdLibEMarker marker, float x = 0.0f, float y = 0.0f,
                     float z = 0.0f)
        : zdLibAttributeMetadata(owner, offset, zdLibEAttributeKind::Vector3, 16), m_x(x), m_y(y), m_z(z)
    {
        m_marker = marker;
    }
    bool initDefault(void* field) const override
    {
        static_cast<zdLibVector3*>(field)->set(m_x, m_y, m_z);
        return true;
    }
    void release(void*) const override {}

private:
    float m_x, m_y, m_z;
};

template <typename T>
class zdLibAttributeOf<zdLibArray<T>> : public zdLibDetail::RecordAttribute<T, zdLibEAttributeKind::Array, 8>
{
public:
    using zdLibDetail::RecordAttribute<T, zdLibEAttributeKind::Array, 8>::RecordAttribute;
};

template <typename T>
class zdLibAttributeOf<zdLibPtrArray<T>> : public zdLibDetail::RecordAttribute<T, zdLibEAttributeKind::PtrArray, 8>
{
public:
    using zdLibDetail::RecordAttribute<T, zdLibEAttributeKind::PtrArray, 8>::RecordAttribute;
};

template <typename T>
class zdLibAttributeOf<zdLibSubElement<T>>
    : public zdLibDetail::RecordAttribute<T, zdLibEAttributeKind::SubElement, static_cast<uint32_t>(sizeof(T))>
{
public:
    using zdLibDetail::RecordAttribute<T, zdLibEAttributeKind::SubElement,
                                       static_cast<uint32_t>(sizeof(T))>::RecordAttribute;
};

template <typename T>
class zdLibAttributeOf<zdLibSubElementPtr<T>>
    : public zdLibDetail::RecordAttribute<T, zdLibEAttributeKind::SubElementPtr, 4>
{
public:
    using zdLibDetail::RecordAttribute<T, zdLibEAttributeKind::SubElementPtr, 4>::RecordAttribute;
};

template <typename T>
class zdLibAttributeOf<zdLibSubElementDerived<T>>
    : public zdLibDetail::RecordAttribute<T, zdLibEAttributeKind::SubElementDerived, 4>
{
public:
    using zdLibDetail::RecordAttribute<T, zdLibEAttributeKind::SubElementDerived, 4>::RecordAttribute;
};

template <> class zdLibAttributeOf<zdLibHashEntry> : public zdLibAttributeMetadata
{
public:
    zdLibAttributeOf(zdLibElementMetadata* owner, uint32_t offset)
        : zdLibAttributeMetadata(owner, offset, zdLibEAttributeKind::HashEntry, 20)
    {
    }
    bool initDefault(void*) const override { return true; }
    void release(void*) const override {}
};

template <typename ArrayKind, int32_t KeyOffset>
class zdLibAttributeOf<zdLibHashMap<ArrayKind, KeyOffset>> : public zdLibAttributeMetadata
{
    using Map = zdLibHashMap<ArrayKind, KeyOffset>;
    using T = typename Map::Element;

public:
    zdLibAttributeOf(zdLibElementMetadata* owner, uint32_t offset)
        : zdLibAttributeMetadata(owner, offset, zdLibEAttributeKind::HashMap, 32)
    {
        m_mapArrayKind =
            std::is_same_v<ArrayKind, zdLibPtrArray<T>> ? zdLibEAttributeKind::PtrArray : zdLibEAttributeKind::Array;
        m_keyOffset = Map::keyOffset();
    }
    zdLibTarget getTarget() const override { return zdLibRecordTraits<T>::target(); }
    bool initDefault(void*) const override { return true; }
    void release(void*) const override {}
};
} // namespace CommonCore
