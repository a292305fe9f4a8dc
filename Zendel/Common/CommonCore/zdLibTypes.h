#pragma once
// The attribute kinds of data-library records.
//
// A definition record is a memory image with a fixed 32-bit layout: the same
// bytes are written to compiled library files and loaded back as one block.
// Every pointer slot of a record is therefore 4 bytes and holds the offset of
// its target from the base of the host's memory window (0 is null, see
// CommonCore::pointerToOffset), whatever the width of a native pointer.
//
// The kinds below are small trivially copyable types with exactly that
// layout. Each reads like what it stands for: a text converts to
// `const char*`, a pointer kind has ->, get() and a conversion to T*, an array
// has a count, [] and begin()/end(). Storing a pointer outside the window is
// reported by the conversion and stores null.
//
// Multi-byte values are little-endian 32-bit words in memory (big-endian in a
// compiled file, swapped at load).

#include "Common/CommonCore/zdAssert.h"
#include "Common/CommonCore/zdCommonCore.h"
#include "Common/CommonCore/zdMapOffsetNode.h"

#include <cstring>
#include <type_traits>

namespace CommonCore
{
// --- 4-byte pointer slot ---------------------------------------------------
template <typename T> struct zdLibPtr
{
    uint32_t m_offset;

    T* get() const { return static_cast<T*>(offsetToPointer(m_offset)); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    operator T*() const { return get(); }
    bool isNull() const { return m_offset == 0; }

    // Stores the pointer's window offset; a pointer outside the window is
    // reported and stored as null.
    void set(const T* pointer) { m_offset = pointerToOffset(pointer); }
    zdLibPtr& operator=(T* pointer)
    {
        set(pointer);
        return *this;
    }
    uint32_t getOffset() const { return m_offset; }
};

// --- texts -------------------------------------------------------------------
// A pointer to a zero-terminated 8-bit text, or null. A record made by
// zdLibElementMetadata::createInstance owns its texts (they are released with
// the record); a record in a loaded library points into the library image.
struct zdLibString
{
    uint32_t m_offset;

    const char* get() const { return static_cast<const char*>(offsetToPointer(m_offset)); }
    operator const char*() const { return get(); }
    // The text, or "" for null.
    const char* c_str() const
    {
        const char* text = get();
        return text ? text : "";
    }
    bool isNull() const { return m_offset == 0; }
    bool isEmpty() const { return c_str()[0] == '\0'; }

    // Points the field at a text (not copied, not freed later by the field).
    void set(const char* text) { m_offset = pointerToOffset(text); }
    zdLibString& operator=(const char* text)
    {
        set(text);
        return *this;
    }

    // For records that own their texts (created at run time): frees the
    // current text and stores an owned copy of `text` (null stores null).
    // False, and the field unchanged, when the host refuses the block.
    bool assign(const char* text);
    // Frees the owned text and stores null.
    void release();
};

// A file name: stored and owned exactly like a text.
struct zdLibFileName : zdLibString
{
    using zdLibString::operator=;
};

// --- numbers -----------------------------------------------------------------
struct zdLibFloat
{
    float m_value;

    operator float() const { return m_value; }
    zdLibFloat& operator=(float value)
    {
        m_value = value;
        return *this;
    }
};

struct zdLibInt
{
    int32_t m_value;

    operator int32_t() const { return m_value; }
    zdLibInt& operator=(int32_t value)
    {
        m_value = value;
        return *this;
    }
};

struct zdLibUnsignedInt
{
    uint32_t m_value;

    operator uint32_t() const { return m_value; }
    zdLibUnsignedInt& operator=(uint32_t value)
    {
        m_value = value;
        return *this;
    }
};

// A 32-bit word: 0 is false, anything else true; stored as 0 or 1.
struct zdLibBool
{
    uint32_t m_value;

    operator bool() const { return m_value != 0; }
    zdLibBool& operator=(bool value)
    {
        m_value = value ? 1u : 0u;
        return *this;
    }
};

// An enumeration stored as a signed 32-bit value.
template <typename E> struct zdLibEnum
{
    int32_t m_value;

    operator E() const { return static_cast<E>(m_value); }
    E get() const { return static_cast<E>(m_value); }
    zdLibEnum& operator=(E value)
    {
        m_value = static_cast<int32_t>(value);
        return *this;
    }
};

// Three floats in a 16-byte slot that starts on a 16-byte boundary.
struct alignas(16) zdLibVector3
{
    float x;
    float y;
    float z;
    uint32_t m_padding;

    void set(float newX, float newY, float newZ)
    {
        x = newX;
        y = newY;
        z = newZ;
        m_padding = 0;
    }
};

// --- arrays ------------------------------------------------------------------
// `count` records of T stored one after another.
template <typename T> struct zdLibArray
{
    using Element = T;

    uint32_t m_count;
    zdLibPtr<T> m_items;

    uint32_t getCount() const { return m_count; }
    bool isEmpty() const { return m_count == 0; }
    T* get() const { return m_items.get(); }
    // The index must lie in [0, count) (ZD_ASSERT); at() is the checked form.
    T& operator[](uint32_t index) const
    {
        ZD_ASSERT(index < m_count);
        return m_items.get()[index];
    }
    // Null for an index outside [0, count).
    T* at(uint32_t index) const { return index < m_count ? m_items.get() + index : nullptr; }
    T* begin() const { return m_items.get(); }
    T* end() const { return m_count ? m_items.get() + m_count : m_items.get(); }

    void set(T* items, uint32_t count)
    {
        m_items.set(items);
        m_count = m_items.isNull() ? 0 : count;
    }
};

// `count` pointers to records of T (or of types derived from T).
template <typename T> struct zdLibPtrArray
{
    using Element = T;

    uint32_t m_count;
    zdLibPtr<zdLibPtr<T>> m_items;

    uint32_t getCount() const { return m_count; }
    bool isEmpty() const { return m_count == 0; }
    // The slots; each converts to T*.
    zdLibPtr<T>* get() const { return m_items.get(); }
    // The index must lie in [0, count) (ZD_ASSERT); at() is the checked form.
    T* operator[](uint32_t index) const
    {
        ZD_ASSERT(index < m_count);
        return m_items.get()[index].get();
    }
    // Null for an index outside [0, count) or a null slot.
    T* at(uint32_t index) const { return index < m_count ? m_items.get()[index].get() : nullptr; }
    zdLibPtr<T>* begin() const { return m_items.get(); }
    zdLibPtr<T>* end() const { return m_count ? m_items.get() + m_count : m_items.get(); }

    void set(zdLibPtr<T>* slots, uint32_t count)
    {
        m_items.set(slots);
        m_count = m_items.isNull() ? 0 : count;
    }
};

// --- sub-elements ------------------------------------------------------------
// A record of T embedded in place.
template <typename T> struct zdLibSubElement
{
    using Element = T;

    T m_value;

    T* get() { return &m_value; }
    const T* get() const { return &m_value; }
    T* operator->() { return &m_value; }
    const T* operator->() const { return &m_value; }
    operator T*() { return &m_value; }
    operator const T*() const { return &m_value; }
};

// A pointer to one record of T, or null.
template <typename T> struct zdLibSubElementPtr : zdLibPtr<T>
{
    using Element = T;
    using zdLibPtr<T>::operator=;
};

// A pointer to one record of T or of a type derived from T, or null.
template <typename T> struct zdLibSubElementDerived : zdLibPtr<T>
{
    using Element = T;
    using zdLibPtr<T>::operator=;
};

// --- hash entry --------------------------------------------------------------
// The key of a record held by a zdLibHashMap: a tree node (left, right, parent
// with the colour in bit 0, all window offsets), the hash of the key text and
// a pointer to the key text. The text is not owned by the entry.
struct zdLibHashEntry
{
    zdMapOffsetNode m_node;
    uint32_t m_hash;
    zdLibString m_name;

    uint32_t getHash() const { return m_hash; }
    const char* getName() const { return m_name.get(); }
    // Stores the text pointer and its whole-text hash. Only while the entry is
    // in no tree: the key fixes its place.
    void setName(const char* text);
};

static_assert(sizeof(zdLibPtr<int>) == 4 && sizeof(zdLibString) == 4 && sizeof(zdLibFileName) == 4);
static_assert(sizeof(zdLibFloat) == 4 && sizeof(zdLibInt) == 4 && sizeof(zdLibUnsignedInt) == 4);
static_assert(sizeof(zdLibBool) == 4 && sizeof(zdLibEnum<int>) == 4);
static_assert(sizeof(zdLibVector3) == 16 && alignof(zdLibVector3) == 16);
static_assert(sizeof(zdLibArray<int>) == 8 && sizeof(zdLibPtrArray<int>) == 8);
static_assert(sizeof(zdLibSubElementPtr<int>) == 4 && sizeof(zdLibSubElementDerived<int>) == 4);
static_assert(sizeof(zdLibHashEntry) == 20);
static_assert(std::is_trivially_copyable_v<zdLibHashEntry> && std::is_trivially_copyable_v<zdLibVector3>);
} // namespace CommonCore
