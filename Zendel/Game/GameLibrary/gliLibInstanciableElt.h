#pragma once
// gliLibInstanciableElt: the root of the definition types whose records the
// game creates, copies, saves and destroys one by one at run time
// (behaviours, command actions and conditions, effect pieces, detection
// parameters, random choices), often as parts of a level or a saved game.
//
// Every such type derives from this 4-byte virtual type and may give each
// level of its chain a callback table (gliLibInstanciableEltDef, in the
// extension word of the level's metadata). The operations below walk the
// chain from the record's own type toward the root and call the wanted
// callback of every level that has a table; the walk ends at the first level
// without one.
//
// Records made here belong to whoever keeps the pointer; the owner frees them
// with destroy.

#include "Common/CommonCore/zdLibDeclare.h"
#include "Game/GameLibrary/gliLibInstanciableEltDef.h"

namespace Zendel
{
class zdiArchive;
}

namespace ZendelGame
{
class gcoGameLevelObject;

#define gliLibInstanciableElt_FIELDS(F)
ZD_LIB_VIRTUAL_TYPE(gliLibInstanciableElt, 4);
struct gliLibInstanciableElt : gliLibInstanciableElt_Base
{
    // Archive format from which serialize opens its helper section.
    static constexpr uint32_t kHelperSectionFormat = 15;
    // Archive format from which getSerialTypeName gives the level's type name.
    static constexpr uint32_t kLevelTypeNameFormat = 20;
    // Key of the type name in the "ObjectType" archive form.
    static constexpr const char* kObjectTypeKey = "ObjectType";

    // A new record of the type with its defaults, then the init callbacks of
    // its chain. Null for a null metadata, a type that is not instanciable
    // (no type word, or not derived from this root) and a refused block.
    static gliLibInstanciableElt* create(CommonCore::zdLibElementMetadata* metadata);
    // A new record of the record's own type, initialised, then the copy
    // callbacks of the chain from the record into it. Null for null and when
    // the record's type word names no instanciable type.
    static gliLibInstanciableElt* clone(const gliLibInstanciableElt* record);
    // The copy callbacks of the source's chain. Nothing when either is null,
    // when the source's type has no table, or when the target is not of the
    // source's type (or a type derived from it): the callbacks would write
    // fields the target does not have.
    static void copy(const gliLibInstanciableElt* source, gliLibInstanciableElt* target);
    // Reads or writes the record. From archive format 15 on: the section
    // "gliLibInstanciableEltHelper" (version 1), then the serialize callbacks
    // of the whole chain. Older archives: only the callback of the record's
    // own type. Nothing for null or a type without table.
    static void serialize(Zendel::zdiArchive& archive, gliLibInstanciableElt* record);
    // Releases and frees the record. When an owner is given whose world is
    // active, first posts the game event {6, 3, 0, 0, record} to the host.
    // Then the release callbacks of the chain, then the attributes and the
    // block. False (nothing done) for null or a record whose type word names
    // no type.
    static bool destroy(gliLibInstanciableElt* record, gcoGameLevelObject* owner = nullptr);
    // The init callbacks of the chain, for records made otherwise.
    static void runInit(gliLibInstanciableElt* record);
    // The name under which a level's archive section is written: before
    // format 20 the record's own type name, from 20 on the given metadata's.
    // Either stands in for the other when missing; null when both are.
    static const char* getSerialTypeName(Zendel::zdiArchive& archive, const CommonCore::zdLibElementMetadata* metadata,
                                         const gliLibInstanciableElt* record);

    // The callback table of one level: null when the level has none or is not
    // an instanciable type.
    static gliLibInstanciableEltDef* getDef(const CommonCore::zdLibElementMetadata* metadata);

    // A record of the type named by a kind's name pattern and a short name
    // ("pliComAction_%s" and "LaunchDialog"), made with create. Null when the
    // name does not fit the short-text buffer or names no type.
    static gliLibInstanciableElt* createByName(const char* format, const char* shortName);

    // --- the "ObjectType" archive form of a pointer to an instanciable record
    // Writing: the key "ObjectType" with the record's type name (empty for
    // null), then serialize. Reading: false, and the slot untouched, when the
    // key is missing. Otherwise the record the slot held is destroyed and the
    // slot cleared; then, when the stored name is not empty and names a type
    // derived from declaredType (the root when null), a record of it is made
    // with its defaults only (no init callbacks) and read. Any other name
    // leaves the slot null.
    static bool serializeObjectType(Zendel::zdiArchive& archive, gliLibInstanciableElt*& slot,
                                    const CommonCore::zdLibElementMetadata* declaredType);
    // The same for a record's pointer slot of type T.
    template <typename T> static bool serializeObjectType(Zendel::zdiArchive& archive, CommonCore::zdLibPtr<T>& slot)
    {
        gliLibInstanciableElt* record = slot.get();
        const bool found = serializeObjectType(archive, record, T::getStaticMetadata());
        slot.set(static_cast<T*>(record));
        return found;
    }
};
} // namespace ZendelGame
