#pragma once
// pliCommandCondition: the base of every condition kind: a small library
// element that answers one yes-or-no question about the game for a condition
// context (is a quest in a state, is a fight running, has this object fired
// already). `isFalse` inverts the answer; `debugBreak` is loaded with the
// data and read by nobody.
//
// A kind is a type "pliCommandCondition_<Kind>" derived from this one; its
// check is reached through its record (pliCommandConditionDefinition), kept
// in the kind's callback table, never through a C++ virtual.
//
// Lists come in two forms: the run-time vectors of the condition lists, and
// the library pointer arrays of definitions (as a Range). Both skip null
// entries. A list holds when its first Once condition holds and then every
// other entry (mode 0, ALL) or at least one (mode 1, AT_LEAST_ONE); an empty
// list holds.

#include "Common/CommonCore/zdVector.h"
#include "Game/GameLibrary/gliLibInstanciableElt.h"

namespace Zendel
{
class zdiWorld;
}

namespace CommonCore
{
class zdFileName;
struct zdEnumDictionaryEntry;
} // namespace CommonCore

namespace ZendelGame
{
class pliConditionCache;
class pliConditionContext;
struct pliCommandConditionDefinition;

#define pliCommandCondition_FIELDS(F)                                                                                  \
    F(4, isFalse, zdLibBool, Optional, false)                                                                          \
    F(8, debugBreak, zdLibBool, Optional, false)
ZD_LIB_DERIVED_TYPE(pliCommandCondition, gliLibInstanciableElt, 12);
struct pliCommandCondition : pliCommandCondition_Base
{
    using Vector = CommonCore::zdVector<pliCommandCondition*>;
    // A library array's entries from `current` to `end`; list tests advance
    // `current` as they go.
    struct Range
    {
        CommonCore::zdLibPtr<pliCommandCondition>* items = nullptr;
        uint32_t current = 0;
        uint32_t end = 0;

        static Range of(const CommonCore::zdLibPtrArray<pliCommandCondition>& array)
        {
            return Range{array.get(), 0, array.getCount()};
        }
        pliCommandCondition* at(uint32_t index) const { return items ? items[index].get() : nullptr; }
    };

    // The element when it is a condition, else null.
    static pliCommandCondition* fromElement(CommonCore::zdLibBaseElement* element);
    // The record of the condition's own type (not of its bases), or null.
    static const pliCommandConditionDefinition* getDefinition(const pliCommandCondition* condition);

    // The kind's check, inverted when isFalse is set; false for null and for
    // a type without check.
    static bool check(const pliCommandCondition* condition, const pliConditionContext& context,
                      pliConditionCache* cache);
    // The list test (mode 0 ALL, 1 AT_LEAST_ONE, any other mode fails a list
    // with entries other than Once). The first Once entry is tested first
    // and fails the list when it fails; later Once entries are never tested.
    static bool checkList(const Vector& list, const pliConditionContext& context, int32_t mode,
                          pliConditionCache* cache);
    static bool checkList(Range& range, const pliConditionContext& context, int32_t mode, pliConditionCache* cache);
    // The same test over a list of elements that must all be conditions:
    // false, with nothing tested, when one is not (null or another kind).
    static bool checkElements(const CommonCore::zdLibPtrArray<CommonCore::zdLibBaseElement>& elements,
                              const pliConditionContext& context, int32_t mode, pliConditionCache* cache);

    static bool hasOnce(const Vector& list);
    static bool hasOnce(const Range& range);
    // The first entry whose type is exactly that one (not a derived type).
    static pliCommandCondition* findFirstOfExactKind(const Vector& list,
                                                     const CommonCore::zdLibElementMetadata* metadata);
    static pliCommandCondition* findFirstOfExactKind(const Range& range,
                                                     const CommonCore::zdLibElementMetadata* metadata);

    // Records, for a list that holds a Once condition, that the named object
    // fired (flag true) or clears the record (flag false), in the objects
    // state controller of the world's GameState under the world's level
    // name. False without object name or world, or without GameState; true
    // for a list without Once (nothing recorded).
    static bool recordOnceConditions(bool flag, Zendel::zdiWorld* world, const Vector& list, const char* objectName,
                                     int32_t isGameActor);
    // The same with the level name given (the dialogue walker); false when
    // the level name is empty.
    static bool recordOnceConditions(bool flag, Zendel::zdiWorld* world, const CommonCore::zdFileName& level,
                                     const Range& range, const char* objectName, int32_t isGameActor);

    // The metadata of "pliCommandCondition_<name>" (the registry ignores
    // letter case); null for a null name or one too long.
    static CommonCore::zdLibElementMetadata* findDefinition(const char* name);

    // The frame every check runs its test in: the context's key for the
    // mode, a cache lookup (which never serves the contexts' keys), false
    // without test for key 0, else the test and a store of its answer.
    template <typename Test>
    static bool checkWithCache(pliConditionCache* cache, const pliConditionContext& context, int32_t mode, Test&& test);

    // --- archive forms shared by the kinds' serialisers. Each reads or
    // writes one key; a key missing on reading leaves the field unchanged,
    // except a text, which becomes null.
    static void serializeText(Zendel::zdiArchive& archive, const char* key, CommonCore::zdLibString& field);
    static void serializeFlag(Zendel::zdiArchive& archive, const char* key, CommonCore::zdLibBool& field);
    static void serializeWord(Zendel::zdiArchive& archive, const char* key, uint32_t& field);
    static void serializeInt(Zendel::zdiArchive& archive, const char* key, int32_t& field);
    static void serializeFloatBits(Zendel::zdiArchive& archive, const char* key, float& field);
    // By name from archive format 22 (or always, with byName), else as a word.
    static void serializeEnum(Zendel::zdiArchive& archive, const char* key, int32_t& field,
                              const CommonCore::zdEnumDictionaryEntry* names, bool byName = false);
    // Archive format from which enumerations are stored by name.
    static constexpr uint32_t kEnumByNameFormat = 22;
};

// The base type's own check: records false in its slot and answers false.
bool pliCommandConditionCheckBase(pliConditionCache* cache, const pliCommandCondition* condition,
                                  const pliConditionContext& context);
// The base type's record, listed between the general and the later kinds.
pliCommandConditionDefinition& pliCommandConditionBaseDefinition();
} // namespace ZendelGame

#include "Play/PlayLibrary/Conditions/pliConditionCache.h"
#include "Play/PlayLibrary/Conditions/pliConditionContext.h"

namespace ZendelGame
{
template <typename Test>
bool pliCommandCondition::checkWithCache(pliConditionCache* cache, const pliConditionContext& context, int32_t mode,
                                         Test&& test)
{
    const int32_t key = context.getCacheKey(mode);
    int32_t slot = -1;
    bool result = false;
    if (pliConditionCache::lookup(cache, key, slot, result))
        return result;
    if (key == 0)
        return false;
    result = test();
    pliConditionCache::store(cache, key, slot, result);
    return result;
}
} // namespace ZendelGame
