#pragma once
// pliCommandActionLibItem: the base of every command kind: a small library
// element that does one thing when its list runs (set a quest's state, start
// a dialogue, give a reward). A kind is a type "pliComAction_<Kind>" derived
// from this one; its execute operation and pass are reached through its
// record (pliCommandActionLibItemDefinition), kept in the kind's callback
// table. An element of exactly this type has no record and never runs.
//
// Lists come as library pointer arrays (a Range) or run-time vectors, and
// run in two passes: every pass-0 command in list order, then every pass-1
// command. Null entries, elements without record and commands of the other
// pass are skipped; a command that fails does not stop the list, and the
// runners answer true whatever the commands did.

#include "Common/CommonCore/zdVector.h"
#include "Game/GameLibrary/gliLibInstanciableElt.h"

namespace Zendel
{
class zdiArchive;
class zdiStreamingTarget;
class zdiWorld;
} // namespace Zendel

namespace CommonCore
{
struct zdEnumDictionaryEntry;
}

namespace ZendelGame
{
class pliCommandContext;
class gcoGameObject;
class pgmQuestElement;
struct pliCommandActionLibItemDefinition;

#define pliCommandActionLibItem_FIELDS(F)
ZD_LIB_DERIVED_TYPE(pliCommandActionLibItem, gliLibInstanciableElt, 4);
struct pliCommandActionLibItem : pliCommandActionLibItem_Base
{
    using Vector = CommonCore::zdVector<pliCommandActionLibItem*>;
    // A library array's entries from `current` to `end`.
    struct Range
    {
        CommonCore::zdLibPtr<pliCommandActionLibItem>* items = nullptr;
        uint32_t current = 0;
        uint32_t end = 0;

        static Range of(const CommonCore::zdLibPtrArray<pliCommandActionLibItem>& array)
        {
            return Range{array.get(), 0, array.getCount()};
        }
        pliCommandActionLibItem* at(uint32_t index) const { return items ? items[index].get() : nullptr; }
    };

    // The record of the command's own type (not of its bases), or null.
    static const pliCommandActionLibItemDefinition* getDefinition(const pliCommandActionLibItem* command);

    // Both passes over the range or the vector against the context; true.
    static bool executeList(const Range& range, const pliCommandContext& context);
    static bool executeList(const CommonCore::zdLibPtrArray<pliCommandActionLibItem>& array,
                            const pliCommandContext& context)
    {
        return executeList(Range::of(array), context);
    }
    static bool executeVector(const Vector& list, const pliCommandContext& context);

    // The first command of that kind or a kind derived from it, or null. The
    // range form starts at the range's current index and advances it to the
    // command found (to its end when none is).
    static pliCommandActionLibItem* findFirstOfKind(Range& range, const CommonCore::zdLibElementMetadata* metadata);
    static pliCommandActionLibItem* findFirstOfKind(const Vector& list,
                                                    const CommonCore::zdLibElementMetadata* metadata);

    // The metadata of "pliComAction_<tag>" (the kinds' record names: "Set",
    // not its metadata tag "ActionSet"); null for a null tag, one too long,
    // or a type that is not a command kind.
    static CommonCore::zdLibElementMetadata* findMetadataByTag(const char* tag);

    // Records the loot tag of the range's last GiveReward as the reward of
    // the quest that the range completes (its last ChangeQuestState to
    // SUCCESS naming a quest of the quest log of the context world's game
    // state), else of `element`. Nothing without a game state and its quest
    // log in that world, or without a GiveReward.
    static void markQuestReward(pgmQuestElement* element, const Range& range, const pliCommandContext& context);

    // --- shared by the kinds
    static bool isEmptyText(const char* text) { return !text || !text[0]; }
    // Posts the gameplay event {5, code, p0, p1, p2} to the host; false
    // without one.
    static bool postGameplayEvent(int32_t code, intptr_t param0, intptr_t param1 = 0, intptr_t param2 = 0);
    // The world's game object of that engine name through the host's scene
    // (getGameObject, or getObjectById for the second form); null without
    // world, name or scene.
    static gcoGameObject* findGameObject(Zendel::zdiWorld* world, const char* name);
    static gcoGameObject* findObjectById(Zendel::zdiWorld* world, const char* name);
    // The streaming target of the named actor of the world (its engine
    // sub-object kStreamingTargetKind), or null.
    static Zendel::zdiStreamingTarget* findStreamingTarget(Zendel::zdiWorld* world, const char* name);
    static constexpr int32_t kStreamingTargetKind = 17;

    // --- archive forms of the kinds' sections. A text is written from a
    // copy (empty for null) and read back as an owned copy, null when the
    // key is absent; the other forms leave the field unchanged when the key
    // is absent. Words pass the field's 32 bits through serializeUInt,
    // floats their bit pattern; enumerations go by name from archive format
    // 22 on (or always with byName), as words before.
    static void serializeText(Zendel::zdiArchive& archive, const char* key, CommonCore::zdLibString& field);
    static void serializeFlag(Zendel::zdiArchive& archive, const char* key, CommonCore::zdLibBool& field);
    static void serializeWord(Zendel::zdiArchive& archive, const char* key, uint32_t& field);
    static void serializeWord(Zendel::zdiArchive& archive, const char* key, int32_t& field);
    static void serializeInt(Zendel::zdiArchive& archive, const char* key, int32_t& field);
    static void serializeFloatBits(Zendel::zdiArchive& archive, const char* key, float& field);
    static void serializeEnum(Zendel::zdiArchive& archive, const char* key, int32_t& field,
                              const CommonCore::zdEnumDictionaryEntry* names, bool byName = false);
};
} // namespace ZendelGame
