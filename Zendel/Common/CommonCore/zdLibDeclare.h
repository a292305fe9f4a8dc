#pragma once
// Declaring a definition type.
//
// A type's fields are written once, as a list macro named after the type with
// the suffix _FIELDS. Each row gives the byte offset from the type's table, the
// attribute name, the kind by its short name (zdLibFloat, zdLibArray<T>, ...:
// every kind is visible by it where the list expands), then for texts, file
// names, numbers, booleans, enumerations and vectors the Required or Optional
// mark and the default (omitted: zero, null or ""):
//
//   // pliExample.h
//   #define pliExample_FIELDS(F)  (one row per line, each line ending with a backslash)
//       F(24, name, zdLibString, Optional, "NONE")
//       F(28, scale, zdLibFloat, Required, 1.0f)
//       F(32, up, zdLibVector3, Optional, 0.0f, 1.0f, 0.0f)
//       F(48, mode, zdLibEnum<pliEExampleMode>, Optional, pliEExampleMode_Walk)
//       F(52, parts, zdLibPtrArray<gliGameComponent>)
//   ZD_LIB_DERIVED_TYPE(pliExample, gliGameComponent, 64);
//   struct pliExample : pliExample_Base
//   {
//       // optional member functions of the record
//   };
//
//   // pliExample.cpp (with the headers of the record types its fields name)
//   ZD_LIB_DEFINE_TYPE(pliExample, "example")
//
// The header macros (one of):
//   ZD_LIB_PLAIN_TYPE(X, Size)           a plain type (no type word)
//   ZD_LIB_VIRTUAL_TYPE(X, Size)         a virtual type without parent
//   ZD_LIB_DERIVED_TYPE(X, Parent, Size) a virtual type derived from Parent
// declare everything the record is built from and name its base X_Base; the
// record itself is written out as `struct X : X_Base { ... };` right after,
// with any member functions, so the declaration formats like any struct.
// From the one field list they produce:
//   - X_Template<P> (plain) or X_Virtual_Template<P> (virtual), the field list
//     as a class template over one parameter;
//   - X_Template<zdLibAttribute>: the fields as data members of their kind
//     (a derived type's list derives from the parent's record, a virtual
//     root's from zdLibBaseElement); the record X derives from it;
//   - X_Template<zdLibAttributeMetadataTemplate>: one attribute description per
//     field of this level (zdLibAttributeOf<Kind>), each adding itself to the
//     type's metadata in field order;
//   - X_Metadata: zdLibElementMetadata plus that description, with its single
//     static instance; X::getStaticMetadata() returns it, X::getSize() the
//     record size of the table.
// ZD_LIB_DEFINE_TYPE (in the type's .cpp) builds the metadata object and
// checks at compile time that sizeof(X) is the table's size and that every
// field sits at its table offset, so a layout cannot drift from the file
// format. ZD_LIB_DEFINE_TYPE_WITH_EXTENSION also stores an extension word.
//
// A zdLibHashMap finds the key entry of its records at offset 4 for virtual
// records and 0 for plain ones; a record type whose key sits elsewhere says so
// with `static constexpr uint32_t kLibKeyOffset = ...;` among its members.
//
// Records are trivially copyable structs without C++ virtual. A record whose
// type has a parent holds data in more than one class of its hierarchy, which
// C++ does not call standard layout; its layout is the Itanium ABI's (bases
// first) and is pinned by the checks above.

#include "Common/CommonCore/zdLibAttributeMetadata.h"
#include "Common/CommonCore/zdLibBaseElement.h"
#include "Common/CommonCore/zdLibElementMetadata.h"
#include "Common/CommonCore/zdLibHashMap.h"
#include "Common/CommonCore/zdLibTypes.h"

#include <cstddef>
#include <type_traits>

namespace CommonCore
{
// The parameter that makes a field list the run-time record.
struct zdLibAttribute
{
};

// The parameter that makes a field list the description of its attributes.
struct zdLibAttributeMetadataTemplate
{
    template <typename Kind> using Attribute = zdLibAttributeOf<Kind>;

    // Base of every description: the metadata its attributes add themselves to.
    struct Fields
    {
        static constexpr zdLibEMarker Required = zdLibRequired;
        static constexpr zdLibEMarker Optional = zdLibOptional;

        explicit Fields(zdLibElementMetadata* owner) : m_owner(owner) {}
        zdLibElementMetadata* m_owner;
    };
};

// The create callback of a virtual type X: installs X's identity in the type
// word of a record (nothing for null).
template <typename X> void zdLibInstallType(void* record)
{
    if (record)
        static_cast<zdLibBaseElement*>(record)->m_type = X::getStaticMetadata()->getTypeId();
}

template <typename X> constexpr zdLibElementMetadata::CreateCallback zdLibCreateCallbackOf()
{
    if constexpr (X::kLibVirtual)
        return &zdLibInstallType<X>;
    else
        return nullptr;
}

template <typename Parent> zdLibElementMetadata* zdLibParentMetadata()
{
    if constexpr (std::is_void_v<Parent>)
        return nullptr;
    else
        return Parent::getStaticMetadata();
}
} // namespace CommonCore

// --- row expansions --------------------------------------------------------------
// The kinds by their short names, inside the classes a field list expands in.
#define ZD_LIB_KIND_NAMES_                                                                                             \
    using zdLibString = ::CommonCore::zdLibString;                                                                     \
    using zdLibFileName = ::CommonCore::zdLibFileName;                                                                 \
    using zdLibFloat = ::CommonCore::zdLibFloat;                                                                       \
    using zdLibInt = ::CommonCore::zdLibInt;                                                                           \
    using zdLibUnsignedInt = ::CommonCore::zdLibUnsignedInt;                                                           \
    using zdLibBool = ::CommonCore::zdLibBool;                                                                         \
    using zdLibVector3 = ::CommonCore::zdLibVector3;                                                                   \
    using zdLibHashEntry = ::CommonCore::zdLibHashEntry;                                                               \
    using zdLibBaseElement = ::CommonCore::zdLibBaseElement;                                                           \
    template <typename E> using zdLibEnum = ::CommonCore::zdLibEnum<E>;                                                \
    template <typename T> using zdLibArray = ::CommonCore::zdLibArray<T>;                                              \
    template <typename T> using zdLibPtrArray = ::CommonCore::zdLibPtrArray<T>;                                        \
    template <typename T> using zdLibSubElement = ::CommonCore::zdLibSubElement<T>;                                    \
    template <typename T> using zdLibSubElementPtr = ::CommonCore::zdLibSubElementPtr<T>;                              \
    template <typename T> using zdLibSubElementDerived = ::CommonCore::zdLibSubElementDerived<T>;                      \
    template <typename A, int32_t K = ::CommonCore::kLibDefaultKeyOffset>                                              \
    using zdLibHashMap = ::CommonCore::zdLibHashMap<A, K>;

#define ZD_LIB_RECORD_FIELD(Offset, Name, Kind, ...) Kind Name;
#define ZD_LIB_DESCRIPTION_FIELD(Offset, Name, Kind, ...)                                                              \
    ::CommonCore::zdLibNamedAttribute<::CommonCore::zdLibAttributeOf<Kind>> Name{#Name, m_owner, Offset, __VA_ARGS__};
#define ZD_LIB_CHECK_FIELD(Offset, Name, Kind, ...)                                                                    \
    static_assert(offsetof(Self, Name) == (Offset), "field '" #Name "' is not at its table offset");

// --- common parts of the header macros ----------------------------------------------
#define ZD_LIB_DESCRIPTION_AND_METADATA_(X, TemplateName)                                                              \
    template <>                                                                                                        \
    struct TemplateName<::CommonCore::zdLibAttributeMetadataTemplate>                                                  \
        : ::CommonCore::zdLibAttributeMetadataTemplate::Fields                                                         \
    {                                                                                                                  \
        using Fields::Fields;                                                                                          \
        ZD_LIB_KIND_NAMES_                                                                                             \
        X##_FIELDS(ZD_LIB_DESCRIPTION_FIELD)                                                                           \
    };                                                                                                                 \
    struct X##_Metadata : ::CommonCore::zdLibElementMetadata,                                                          \
                          TemplateName<::CommonCore::zdLibAttributeMetadataTemplate>                                   \
    {                                                                                                                  \
        using Description = TemplateName<::CommonCore::zdLibAttributeMetadataTemplate>;                                \
        X##_Metadata();                                                                                                \
        static X##_Metadata s_instance;                                                                                \
    };

// The record's own constants and accessors live in the field-list class, so
// the record struct (written out by the caller) inherits them.
#define ZD_LIB_RECORD_MEMBERS_(X, ParentType, Size, IsVirtual)                                                         \
    using zdLibParentType = ParentType;                                                                                \
    static constexpr bool kLibVirtual = IsVirtual;                                                                     \
    static constexpr uint32_t kLibSize = (Size);                                                                       \
    static uint32_t getSize() { return (Size); }                                                                       \
    static ::CommonCore::zdLibElementMetadata* getStaticMetadata();

#define ZD_LIB_RECORD_BASE_(X, TemplateName)                                                                           \
    ZD_LIB_DESCRIPTION_AND_METADATA_(X, TemplateName)                                                                  \
    inline ::CommonCore::zdLibElementMetadata* TemplateName<::CommonCore::zdLibAttribute>::getStaticMetadata()         \
    {                                                                                                                  \
        return &X##_Metadata::s_instance;                                                                              \
    }                                                                                                                  \
    using X##_Base = TemplateName<::CommonCore::zdLibAttribute>

// --- header macros ---------------------------------------------------------------------
#define ZD_LIB_PLAIN_TYPE(X, Size)                                                                                     \
    struct X;                                                                                                          \
    template <typename P> struct X##_Template;                                                                         \
    template <> struct X##_Template<::CommonCore::zdLibAttribute>                                                      \
    {                                                                                                                  \
        ZD_LIB_KIND_NAMES_                                                                                             \
        X##_FIELDS(ZD_LIB_RECORD_FIELD) ZD_LIB_RECORD_MEMBERS_(X, void, Size, false)                                   \
    };                                                                                                                 \
    ZD_LIB_RECORD_BASE_(X, X##_Template)

#define ZD_LIB_VIRTUAL_TYPE(X, Size)                                                                                   \
    struct X;                                                                                                          \
    template <typename P> struct X##_Virtual_Template;                                                                 \
    template <> struct X##_Virtual_Template<::CommonCore::zdLibAttribute> : ::CommonCore::zdLibBaseElement             \
    {                                                                                                                  \
        ZD_LIB_KIND_NAMES_                                                                                             \
        X##_FIELDS(ZD_LIB_RECORD_FIELD) ZD_LIB_RECORD_MEMBERS_(X, void, Size, true)                                    \
    };                                                                                                                 \
    ZD_LIB_RECORD_BASE_(X, X##_Virtual_Template)

#define ZD_LIB_DERIVED_TYPE(X, Parent, Size)                                                                           \
    struct X;                                                                                                          \
    template <typename P> struct X##_Virtual_Template;                                                                 \
    template <> struct X##_Virtual_Template<::CommonCore::zdLibAttribute> : Parent                                     \
    {                                                                                                                  \
        static_assert(Parent::kLibVirtual, "a derived type's parent is a virtual type");                               \
        ZD_LIB_KIND_NAMES_                                                                                             \
        X##_FIELDS(ZD_LIB_RECORD_FIELD) ZD_LIB_RECORD_MEMBERS_(X, Parent, Size, true)                                  \
    };                                                                                                                 \
    ZD_LIB_RECORD_BASE_(X, X##_Virtual_Template)

// --- source macros ------------------------------------------------------------------------
#define ZD_LIB_DEFINE_TYPE(X, Tag) ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(X, Tag, nullptr)

#define ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(X, Tag, Extension)                                                           \
    X##_Metadata::X##_Metadata()                                                                                       \
        : ::CommonCore::zdLibElementMetadata(#X, Tag, X::kLibSize, ::CommonCore::zdLibCreateCallbackOf<X>(),           \
                                             ::CommonCore::zdLibParentMetadata<X::zdLibParentType>(), Extension),      \
          Description(this)                                                                                            \
    {                                                                                                                  \
        setAlignment(static_cast<uint32_t>(alignof(X)));                                                               \
    }                                                                                                                  \
    X##_Metadata X##_Metadata::s_instance;                                                                             \
    _Pragma("GCC diagnostic push") _Pragma("GCC diagnostic ignored \"-Winvalid-offsetof\"") struct X##_LayoutCheck     \
    {                                                                                                                  \
        using Self = X;                                                                                                \
        static_assert(sizeof(X) == X::kLibSize, "record size differs from the table");                                 \
        static_assert(std::is_trivially_copyable_v<X>, "records are memory images");                                   \
        X##_FIELDS(ZD_LIB_CHECK_FIELD)                                                                                 \
    };                                                                                                                 \
    _Pragma("GCC diagnostic pop")
