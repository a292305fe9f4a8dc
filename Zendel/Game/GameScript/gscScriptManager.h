#pragma once
// The game's registry of named script functions. A script is a plain
// callback registered under a static name in one of two lists; data calls it
// by name (the script command), and callers may keep a handle that finds the
// script again cheaply after the lists were rebuilt by a new begin.
//
// The play layer's pscScriptManager is the class actually created; this base
// holds the lists, the lookups and their life cycle.

#include "Common/CommonCore/zdEnumDictionary.h"
#include "Common/CommonCore/zdVector.h"
#include "Game/GameCore/gcoManager.h"

namespace ZendelGame
{
// The callback of a script: two words (the script command hands its subject
// and its target), no result.
using gscScriptCallback = void (*)(uintptr_t, uintptr_t);

struct gscScriptEntry
{
    gscScriptCallback callback = nullptr;
    // Static text, not owned.
    const char* name = nullptr;
};

// A cached lookup: re-found by name when the list's generation changed.
struct gscScriptHandle
{
    int32_t listIndex = 0;
    const char* name = nullptr;
    int32_t generation = 0;
    int32_t entryIndex = -1;
};

struct gscScriptList
{
    // The manager's generation at the list's last begin; 0: not begun, no
    // lookup succeeds.
    int32_t generation = 0;
    CommonCore::zdVector<gscScriptEntry> entries;
    // What failed lookups return: its callback is null.
    gscScriptEntry nullEntry;
};

class gscScriptManager : public gcoManager
{
public:
    static constexpr int32_t kListCount = 2;
    // Entries of one list's part of the name table, the terminator included.
    static constexpr int32_t kNameTableSize = 100;
    // Entries the list storage grows by when full.
    static constexpr int32_t kGrowBy = 20;

    gscScriptManager() = default;
    ~gscScriptManager() override = default;

    bool copyInto(gcoGameObject* target) const override;

    // Appends {callback, name}; a name already present is not checked, so the
    // first registration of a name is the one found. False for a bad list
    // index or when the host refuses the storage.
    bool addScript(int32_t listIndex, const char* name, gscScriptCallback callback);
    // The first entry of that name (case-sensitive) in the list, as a handle
    // of the list's current generation; index -1 when there is none.
    gscScriptHandle findScript(int32_t listIndex, const char* name) const;
    // The entry the handle names, re-finding it by name when the list was
    // begun again since the handle was made. Never null: a failed lookup, a
    // list not begun or a bad list index give a null entry.
    const gscScriptEntry* resolveScript(gscScriptHandle& handle) const;
    const gscScriptEntry* getScript(int32_t listIndex, const char* name) const;

    // Writes {name, index} for every entry of the list into the list's part of
    // the name table and a {null, 0} terminator; returns the entry count.
    // Names past the table's room are left out of the table.
    int32_t buildScriptNameTable(int32_t listIndex);
    // The list's part of the name table, as last built.
    static const CommonCore::zdEnumDictionaryEntry* getScriptNameTable(int32_t listIndex);
    // The smallest and largest value of a name table (both the first entry's
    // value when the table is empty), the range of an enumerated property.
    static void getNameTableRange(const CommonCore::zdEnumDictionaryEntry* table, int32_t& smallest, int32_t& largest);

    // A new generation: empties both lists (keeping their storage), begins
    // them and registers the base scripts.
    virtual void begin();
    // Leaves the lists not begun: the entries stay, no lookup succeeds.
    virtual void end();

    int32_t getGeneration() const { return m_generation; }
    int32_t getScriptCount(int32_t listIndex) const;

private:
    const gscScriptList* list(int32_t listIndex) const;

    int32_t m_generation = 0;
    gscScriptList m_lists[kListCount];
};
} // namespace ZendelGame
