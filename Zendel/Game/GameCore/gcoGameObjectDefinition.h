#pragma once
// The class registry: one static gcoGameObjectDefinition per game class. The
// records are the module's own type system: short name, base class,
// factories, singleton hooks and, once the registry is sealed, a kind key that
// answers "does A derive from B" with one 64-bit remainder.
//
// Life of the registry:
// - Module load: each class's static initialiser fills its record with one of
//   the init* operations, which also lists it. Nothing allocates then. Records
//   are pushed at the head, so the list runs from the last registered record
//   to the first. Link order, and with it registration order, is fixed by the
//   build (see docs/ARCHITECTURE.md, "Class registry").
// - Sealing (gcoRegisterClass at start-up): every record gets a distinct prime
//   and a kind key, the product of its own prime and those of all its bases,
//   and the classes deriving from gcoGameLevelObject are ordered into the
//   level-object class table. Sealing can run again; it rebuilds everything.
// - Module unload: each record leaves the list from its destructor.
//
// A kind test on a record without a usable key (before sealing, a record
// listed after sealing, a key that would not fit in 63 bits) walks the base
// chain instead: slower, never wrong.

#include "Common/CommonCore/zdTypes.h"

#include <bit>

namespace ZendelGame
{
class gcoGameObject;
class gcoPropertyTable;
class gcoPropertyDescriptor;

using gcoNameGetter = const char* (*)();
using gcoFactory = gcoGameObject* (*)();
// Builds an object around an engine-side handle or object (actors, components).
using gcoArgFactory = gcoGameObject* (*)(uintptr_t argument);
using gcoDestroyInstanceHook = void (*)();
using gcoSetInstanceHook = gcoGameObject* (*)(gcoGameObject* object);
using gcoGetInstanceHook = gcoGameObject* (*)();

// A link of a world's per-class instance chain. Level objects carry one; the
// buckets of an instance-list table carry one each.
struct gcoInstanceNode
{
    gcoInstanceNode* next = nullptr;
    gcoInstanceNode* previous = nullptr;
};

// One bucket of a world's instance-list table: bucket i heads the objects of
// level-object class i; the chain runs bucket 0, its objects, bucket 1, ...,
// up to the terminating bucket.
struct gcoInstanceBucket
{
    gcoInstanceNode link;
    uint32_t depth = 0;
};

class gcoGameObjectDefinition;

// An entry of the level-object class table (depth 0 for gcoGameLevelObject).
struct gcoLevelObjectClassEntry
{
    gcoGameObjectDefinition* definition;
    uint32_t depth;
};

// An entry of the derived-class name table.
struct gcoDerivedClassName
{
    const char* name;
    int32_t index;
};

class gcoGameObjectDefinition
{
public:
    // Entries of the derived-class name table: "NONE", at most 98 names and
    // the closing {null, 0}.
    static constexpr uint32_t kDerivedClassNameCapacity = 100;

    constexpr gcoGameObjectDefinition() = default;
    // Leaves the list when the module unloads.
    ~gcoGameObjectDefinition();
    gcoGameObjectDefinition(const gcoGameObjectDefinition&) = delete;
    gcoGameObjectDefinition& operator=(const gcoGameObjectDefinition&) = delete;

    // --- record construction (static initialisers). Each fills the record,
    // clears next, prime, kind key and saveState, lists the record and answers
    // true, so that a source file can write
    //   [[maybe_unused]] static const bool s_registered = X::s_classDefinition.initAbstract(...);
    bool initBase(gcoGameObjectDefinition* base);
    bool initAbstract(gcoGameObjectDefinition* base, uint32_t instanceSize, gcoNameGetter nameGetter);
    bool initWithFactory(gcoGameObjectDefinition* base, uint32_t instanceSize, gcoNameGetter nameGetter,
                         gcoFactory factory);
    bool initWithArgFactory(gcoGameObjectDefinition* base, uint32_t instanceSize, gcoNameGetter nameGetter,
                            gcoArgFactory createWithArg);
    bool initSingleton(gcoGameObjectDefinition* base, uint32_t instanceSize, gcoNameGetter nameGetter,
                       gcoFactory factory, gcoDestroyInstanceHook destroyInstance, gcoGetInstanceHook getInstance,
                       gcoSetInstanceHook setInstance);
    // Resets the record to a base-only record of that size and lists it once.
    static bool reinit(gcoGameObjectDefinition* record, gcoGameObjectDefinition* base, uint32_t instanceSize);
    // Clears every field but next and levelIndex.
    void reset();

    // --- accessors
    gcoGameObjectDefinition* getNext() const { return m_next; }
    gcoGameObjectDefinition* getBase() const { return m_base; }
    uint32_t getPrime() const { return m_prime; }
    int64_t getKindKey() const { return m_kindKey; }
    int32_t getLevelIndex() const { return m_levelIndex; }
    uint32_t getInstanceSize() const { return m_instanceSize; }
    // The registered short name; null for the root record.
    const char* getName() const { return m_nameGetter ? m_nameGetter() : nullptr; }
    gcoNameGetter getNameGetter() const { return m_nameGetter; }
    bool hasFactory() const { return m_factory != nullptr; }
    bool hasArgFactory() const { return m_createWithArg != nullptr; }
    bool isSingletonClass() const { return m_setInstance != nullptr; }
    bool getSaveState() const { return m_saveState != 0; }
    void setSaveState(bool saveState) { m_saveState = saveState ? 1 : 0; }
    // The class's debug-display switch (the editor's debug views): an
    // object shows its debug drawing when the switch of its class or of a
    // base class is on. Off when the module loads; kept by reset.
    bool getDebugDisplay() const { return m_debugDisplay != 0; }
    void setDebugDisplay(bool on) { m_debugDisplay = on ? 1 : 0; }
    // True when the switch of the record or of a record on its base chain is on.
    static bool isDebugDisplayOn(const gcoGameObjectDefinition* record);

    // --- singleton hooks; each does nothing (answers null) when the record has none
    gcoGameObject* callSetInstance(gcoGameObject* object) const;
    gcoGameObject* callGetInstance() const;
    void callDestroyInstance() const;

    // --- the definition list
    static bool registerDefinition(gcoGameObjectDefinition* record);
    static bool unregisterDefinition(gcoGameObjectDefinition* record);
    // Unlinks the record; the record, or null when it was not listed.
    static gcoGameObjectDefinition* remove(gcoGameObjectDefinition* record);
    static gcoGameObjectDefinition* getListHead();
    static uint32_t getCount();
    static bool isListed(const gcoGameObjectDefinition* record);

    // --- lookup and creation: the first record from the head wins; records
    // without a name are passed over; names compare without regard to ASCII case.
    static gcoGameObjectDefinition* findByName(const char* name);
    static gcoGameObjectDefinition* findByNamePrefix(const char* name);
    static gcoGameObjectDefinition* findSingletonByName(const char* name);
    static gcoGameObject* create(const gcoGameObjectDefinition* record);
    static gcoGameObject* createByName(const char* name);
    static gcoGameObject* createWithArg(const gcoGameObjectDefinition* record, uintptr_t argument);
    static gcoGameObject* createByNameWithArg(const char* name, uintptr_t argument);
    gcoGameObject* create() const { return create(this); }

    // True when record is other's class or derives from it.
    static bool isKindOf(const gcoGameObjectDefinition* record, const gcoGameObjectDefinition* other)
    {
        if (record == other)
            return record != nullptr;
        if (!record || !other)
            return false;
        // The key is divisible by the prime: tested with the prime's inverse
        // (a multiplication) instead of a 64-bit division, which dominated
        // the type tests of a crowded frame.
        if (record->m_kindKey > 0 && other->m_prime != 0)
            return std::rotr(static_cast<uint64_t>(record->m_kindKey) * other->m_primeInverse, other->m_primeShift) <=
                   other->m_primeLimit;
        return isKindOfByWalk(record, other);
    }
    bool isKindOf(const gcoGameObjectDefinition* other) const { return isKindOf(this, other); }
    static bool isKindOfByName(const gcoGameObjectDefinition* record, const char* name);
    // The plain walk up the base chain (what the keys stand for).
    static bool isKindOfByWalk(const gcoGameObjectDefinition* record, const gcoGameObjectDefinition* other);

    // --- sealing
    // Gives every listed record a prime and a kind key. False when the prime
    // table cannot be allocated (every key is then 0) or when a key would not
    // fit in 63 bits or has an unlisted base (those keys are 0).
    static bool assignKindKeys();
    // Orders the listed level-object classes depth-first; false when the table
    // cannot be allocated.
    static bool buildLevelObjectClassTable();
    static void freeLevelObjectClassTable();
    static const gcoLevelObjectClassEntry* getLevelObjectClassTable();
    static uint32_t getLevelObjectClassCount();

    // --- per-world instance lists
    // A bucket array for the current level-object class table; null on failure.
    static gcoInstanceBucket* createInstanceListTable();
    static void destroyInstanceListTable(gcoInstanceBucket* table);
    // Number of class buckets of a table (the terminating bucket not counted).
    static uint32_t getInstanceListTableCount(const gcoInstanceBucket* table);
    // Links the node right after the record's bucket. Nothing for a record
    // outside the class table or a table built before the record had its
    // place. A node that is linked already is moved.
    static void linkInstance(gcoInstanceNode* node, const gcoGameObjectDefinition* record, gcoInstanceBucket* table);
    static gcoInstanceNode* unlinkInstance(gcoInstanceNode* node);

    // --- derived-class names
    // Fills the static table: {"NONE", 0}, then each listed record (list order)
    // of the named class's kind (the named class itself only with
    // includeSelf), then {null, 0}. At most 98 names are kept. Answers the
    // number of filled entries, "NONE" included (1 for an unknown name).
    static uint32_t listDerivedClassNames(const char* name, bool includeSelf);
    static const gcoDerivedClassName* getDerivedClassNames();

    // --- property tables
    static gcoPropertyTable* findPropertyTable(const gcoGameObjectDefinition* record);
    static gcoPropertyDescriptor* findProperty(const gcoGameObjectDefinition* record, const char* name);

    // --- tools and tests: swaps the whole registry state (definition list and
    // level-object class table) with the given one, so that a test can work
    // on a registry of its own and put the module's back afterwards.
    struct Registry
    {
        gcoGameObjectDefinition* head = nullptr;
        uint32_t count = 0;
        gcoLevelObjectClassEntry* levelTable = nullptr;
        uint32_t levelCount = 0;
    };
    static void exchangeRegistry(Registry& other);

private:
    // Every field but next and levelIndex; prime, key and saveState cleared.
    void assignFields(gcoGameObjectDefinition* base, uint32_t instanceSize, gcoNameGetter nameGetter,
                      gcoFactory factory, gcoArgFactory createWithArg, gcoDestroyInstanceHook destroyInstance,
                      gcoGetInstanceHook getInstance, gcoSetInstanceHook setInstance);
    // assignFields, then lists the record unless it is listed.
    void fill(gcoGameObjectDefinition* base, uint32_t instanceSize, gcoNameGetter nameGetter, gcoFactory factory,
              gcoArgFactory createWithArg, gcoDestroyInstanceHook destroyInstance, gcoGetInstanceHook getInstance,
              gcoSetInstanceHook setInstance);

    gcoGameObjectDefinition* m_next = nullptr;
    gcoGameObjectDefinition* m_base = nullptr;
    gcoArgFactory m_createWithArg = nullptr;
    gcoNameGetter m_nameGetter = nullptr;
    gcoFactory m_factory = nullptr;
    gcoDestroyInstanceHook m_destroyInstance = nullptr;
    gcoSetInstanceHook m_setInstance = nullptr;
    gcoGetInstanceHook m_getInstance = nullptr;
    uint32_t m_instanceSize = 0;
    // Sets the prime with what the division-free divisibility test needs:
    // the inverse of its odd part modulo 2^64, its power of two and the
    // largest quotient.
    void setPrime(uint32_t prime);

    uint32_t m_prime = 0;
    uint32_t m_primeShift = 0;
    uint64_t m_primeInverse = 0;
    uint64_t m_primeLimit = 0;
    int64_t m_kindKey = 0;
    int32_t m_levelIndex = -1;
    uint8_t m_saveState = 0;
    uint8_t m_debugDisplay = 0;
};
} // namespace ZendelGame
