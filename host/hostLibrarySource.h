#pragma once
// Library sources: the readable form of a data library, one JSON file per
// library, and its translation to and from compiled library files. Used by
// the zendel-data tool, the build's data step and the tests; the module
// itself never reads JSON.
//
// The form is driven by the registered metadata alone, so every declared
// definition type can be written without code of its own:
//
//   {
//     "library": "library_gameactor.zli",     the library's name (name 0)
//     "sources": ["actors/hero.json"],        optional: sources built into it
//     "gliGameActorLibrary": { ... }          the root record, by its type name
//   }
//
// A record is an object of its fields by attribute name; a field not given
// keeps the type's default, and a field marked Required must be given.
//   - texts and file names: a string, or null;
//   - numbers: numbers; booleans: true or false; vectors (and colours, stored
//     as vectors): [x, y, z];
//   - enumerations: a name of the enumeration's dictionary, or a number;
//   - a virtual record says its type with "$type": a type name, or a tag that
//     one of the slot's derived types carries; without "$type" it is of the
//     slot's own type;
//   - embedded records and pointed-to records: objects, inline; a pointer may
//     be null;
//   - arrays and pointer arrays: lists;
//   - hash maps: objects keyed by entry name (the key fills the record's key
//     entry); the tree is built here, in the order given, as the loader
//     expects it;
//   - {"$ref": "PATH"} in place of a pointed-to record names another record
//     of the same library by its path: field names from the root record,
//     map keys and [index] for array elements, joined with dots
//     ("gameActors.Hero.animation", "actions[2]"); "" is the root.
//
// Errors name the file and the path of the field at fault, and nothing is
// written. dump() prints a compiled library in this form, every field given,
// so that compiling a dump gives the same bytes.

#include "Common/CommonCore/zdLibElementMetadata.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ZendelHost
{
class LibrarySource
{
public:
    // Compiles the source text `text` (read from `sourceName`, used in errors)
    // to the bytes of a compiled library file. False, with error(), on any
    // fault; `file` is then empty.
    bool compile(const std::string& text, const std::string& sourceName, std::vector<uint8_t>& file);

    // The source form of a library whose root record `root` (of `rootType`)
    // is loaded in the memory window; `names` are the file's names (the
    // library first, then its sources). Empty, with error(), when a record
    // cannot be shown.
    std::string dump(const void* root, CommonCore::zdLibElementMetadata* rootType,
                     const std::vector<std::string>& names);

    // The reference of the declared types: every registered type (or the one
    // named) with its parent, tag, size and fields (kind, Required mark,
    // default, enumeration names). Empty, with error(), for an unknown name.
    std::string describeTypes(const std::string& typeName = "");

    const std::string& error() const { return m_error; }

private:
    std::string m_error;
};

// The names of a compiled file's name table (library first), or false.
bool readLibraryNames(const std::vector<uint8_t>& file, std::vector<std::string>& names);
} // namespace ZendelHost
