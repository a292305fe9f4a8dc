#pragma once
// pliBehaviour: the base of the behaviour definitions, the designers'
// description of how a non-player character acts. A tree of them is made of
// sets, guarded behaviours (detection, patrol, fight, follow, dialogue,
// random actions and skills) and links to named behaviours of the behaviour
// library. The AI plays each definition through the run-time class that
// pliBehaviourRuntimeClass names for its exact type.
//
// Behaviour definitions are instanciable: the game creates, copies, stores
// in level data and destroys them one by one (gliLibInstanciableElt).

#include "Game/GameLibrary/gliLibInstanciableElt.h"

namespace CommonCore
{
class zdResourceHandler;
class zdString;
} // namespace CommonCore

namespace ZendelGame
{
struct pliGameActor;
class pliBehaviourRuntimeClass;

#define pliBehaviour_FIELDS(F) F(4, id, zdLibHashEntry)
ZD_LIB_DERIVED_TYPE(pliBehaviour, gliLibInstanciableElt, 24);
struct pliBehaviour : pliBehaviour_Base
{
    static pliBehaviourRuntimeClass s_runtimeClass;

    // The factory: the definition type "pliBehaviour<tag>". Null for a null
    // tag, one too long for the short-text buffer, or a name no type has.
    static CommonCore::zdLibElementMetadata* findMetadataForTag(const char* tag);

    // Hands the handler what the tree of `definition` needs before its
    // run-time behaviours start: for a set, what each child needs; for a link,
    // what the library behaviour it names needs; the animations of the
    // actions a random-action behaviour picks from and the resources of the
    // skills a random-skill behaviour picks from, for the actor `actor`.
    // Nothing for other types or null.
    static void collectResources(CommonCore::zdResourceHandler& handler, const pliGameActor* actor,
                                 const pliBehaviour* definition);

    // --- archive forms shared by the behaviour types
    // A text: written as the field's text (empty for null); read back as an
    // owned copy, or null when the key is missing or the text empty.
    static void serializeLibString(Zendel::zdiArchive& archive, const char* key, CommonCore::zdLibString& field);
    // A 32-bit word through the archive's integer operation (floats as their
    // bit pattern); a missing key leaves the field as it was.
    static void serializeWord(Zendel::zdiArchive& archive, const char* key, uint32_t& field);
    static void serializeWord(Zendel::zdiArchive& archive, const char* key, CommonCore::zdLibFloat& field);
    // An enumeration by name from archive format 22 on (or when byName),
    // else as a 32-bit word.
    static void serializeEnum(Zendel::zdiArchive& archive, const char* key, int32_t& field,
                              const CommonCore::zdEnumDictionaryEntry* names, bool byName = false);
    // A pointer array of instanciable records: the count under the key, then
    // each entry in the "ObjectType" form. Reading a count that is missing or
    // 0 leaves the array as it was; otherwise the stored entries replace the
    // array's own (destroyed). Entries must be of the array's type; a count
    // above kMaxStoredEntries reads nothing.
    static constexpr uint32_t kMaxStoredEntries = 4096;
    template <typename T>
    static void serializeLibPtrArray(Zendel::zdiArchive& archive, const char* key, CommonCore::zdLibPtrArray<T>& array)
    {
        uint32_t count = array.getCount();
        if (!readArrayCount(archive, key, count))
        {
            for (uint32_t i = 0; i < count; ++i)
            {
                gliLibInstanciableElt* entry = array[i];
                gliLibInstanciableElt::serializeObjectType(archive, entry, T::getStaticMetadata());
            }
            return;
        }
        auto* slots = count ? static_cast<CommonCore::zdLibPtr<T>*>(allocateSlots(count)) : nullptr;
        if (!slots)
            return;
        releaseArray(array);
        for (uint32_t i = 0; i < count; ++i)
        {
            gliLibInstanciableElt* entry = nullptr;
            gliLibInstanciableElt::serializeObjectType(archive, entry, T::getStaticMetadata());
            slots[i].set(static_cast<T*>(entry));
        }
        array.set(slots, count);
    }

    // --- pointer arrays owned by run-time records
    // Destroys every entry, frees the block and leaves the array empty.
    template <typename T> static void releaseArray(CommonCore::zdLibPtrArray<T>& array)
    {
        for (uint32_t i = 0; i < array.getCount(); ++i)
            gliLibInstanciableElt::destroy(array[i]);
        freeSlots(array.get());
        array.set(nullptr, 0);
    }
    // Destroys the target's entries and frees its block, then gives it a
    // clone of each of the source's entries (null stays null). Nothing when
    // both are the same array.
    template <typename T>
    static void cloneArray(const CommonCore::zdLibPtrArray<T>& source, CommonCore::zdLibPtrArray<T>& target)
    {
        if (&source == &target)
            return;
        releaseArray(target);
        const uint32_t count = source.getCount();
        auto* slots = count ? static_cast<CommonCore::zdLibPtr<T>*>(allocateSlots(count)) : nullptr;
        if (!slots)
            return;
        for (uint32_t i = 0; i < count; ++i)
            slots[i].set(static_cast<T*>(gliLibInstanciableElt::clone(source[i])));
        target.set(slots, count);
    }
    // Appends a record: a new block one slot longer. False (nothing changed)
    // when the host refuses the block.
    template <typename T> static bool appendToArray(CommonCore::zdLibPtrArray<T>& array, T* record)
    {
        const uint32_t count = array.getCount();
        auto* slots = static_cast<CommonCore::zdLibPtr<T>*>(allocateSlots(count + 1));
        if (!slots)
            return false;
        for (uint32_t i = 0; i < count; ++i)
            slots[i] = array.get()[i];
        slots[count].set(record);
        freeSlots(array.get());
        array.set(slots, count + 1);
        return true;
    }
    // Removes the null slots, keeping the order; an array left empty has no
    // block. With refused memory the null slots stay (every reader skips
    // them).
    template <typename T> static void compactArray(CommonCore::zdLibPtrArray<T>& array)
    {
        uint32_t kept = 0;
        for (uint32_t i = 0; i < array.getCount(); ++i)
            kept += array.get()[i].isNull() ? 0 : 1;
        if (kept == array.getCount())
            return;
        auto* slots = kept ? static_cast<CommonCore::zdLibPtr<T>*>(allocateSlots(kept)) : nullptr;
        if (kept && !slots)
            return;
        uint32_t next = 0;
        for (uint32_t i = 0; i < array.getCount(); ++i)
        {
            if (!array.get()[i].isNull())
                slots[next++] = array.get()[i];
        }
        freeSlots(array.get());
        array.set(slots, kept);
    }
    // Replaces a sub-record slot by a clone of the source's record (none for
    // none); the slot's own record is destroyed first.
    template <typename T> static void cloneInto(const CommonCore::zdLibPtr<T>& source, CommonCore::zdLibPtr<T>& target)
    {
        if (&source == &target)
            return;
        gliLibInstanciableElt::destroy(target.get());
        target.set(static_cast<T*>(gliLibInstanciableElt::clone(source.get())));
    }
    template <typename T> static void destroyInto(CommonCore::zdLibPtr<T>& slot)
    {
        gliLibInstanciableElt::destroy(slot.get());
        slot.set(nullptr);
    }

private:
    // A zeroed block of `count` 4-byte slots from the host, or null.
    static void* allocateSlots(uint32_t count);
    static void freeSlots(void* slots);
    // Writing: the count under the key, answering false. Reading: true with
    // the stored count when there is one to read (present, not 0, not above
    // kMaxStoredEntries); false otherwise, with `count` set to 0.
    static bool readArrayCount(Zendel::zdiArchive& archive, const char* key, uint32_t& count);
};
} // namespace ZendelGame
