#pragma once
// pgmScriptListSlots: the slot handling shared by the two script lists of a
// level object (pgmActionList and pgmConditionList): arrays of owned command
// or condition elements whose own slots are addressed by index and stored
// with the level data, and whose external entries are clones of library
// definitions. T is the list's element base type (pliCommandActionLibItem or
// pliCommandCondition); elements are destroyed with the list's owner as level.

#include "Common/CommonCore/zdEnumDictionary.h"
#include "Common/CommonCore/zdLibElementMetadata.h"
#include "Common/CommonCore/zdVector.h"
#include "Game/GameLibrary/gliLibInstanciableElt.h"

namespace Zendel
{
class zdiArchive;
}

namespace ZendelGame
{
class gcoGameLevelObject;

class pgmScriptListSlots
{
public:
    // Most own slots a list reads from level data (outside input).
    static constexpr uint32_t kMaxStoredSlots = 1024;

    // Empties slot `index` when it exists, else grows the array to exactly
    // index + 1 slots (the new ones null). False for a negative index or a
    // refused growth.
    template <typename T> static bool prepare(CommonCore::zdVector<T*>& slots, int32_t index, gcoGameLevelObject* owner)
    {
        if (index < 0)
            return false;
        if (index < slots.getCount())
        {
            release(slots[index], owner);
            return true;
        }
        return slots.resize(index + 1);
    }

    // Destroys the element of the slot and empties it.
    template <typename T> static void release(T*& slot, gcoGameLevelObject* owner)
    {
        if (slot)
            gliLibInstanciableElt::destroy(slot, owner);
        slot = nullptr;
    }

    // The element when it is of the base type T, else null.
    template <typename T> static T* cast(gliLibInstanciableElt* element)
    {
        return element && element->isKindOf(T::getStaticMetadata()) ? static_cast<T*>(element) : nullptr;
    }

    // Appends a clone of the element, or null when the clone is not a T (a
    // clone of another kind is destroyed). False when the array cannot grow.
    template <typename T>
    static bool appendClone(CommonCore::zdVector<T*>& slots, const gliLibInstanciableElt* element,
                            gcoGameLevelObject* owner)
    {
        gliLibInstanciableElt* copy = gliLibInstanciableElt::clone(element);
        T* entry = cast<T>(copy);
        if (copy && !entry)
            gliLibInstanciableElt::destroy(copy, owner);
        if (slots.pushBack(entry))
            return true;
        release(entry, owner);
        return false;
    }

    // Own slots emptied (the array keeps its size), external array emptied.
    template <typename T>
    static void clear(CommonCore::zdVector<T*>& own, CommonCore::zdVector<T*>& external, gcoGameLevelObject* owner)
    {
        for (T*& slot : own)
            release(slot, owner);
        for (T*& slot : external)
            release(slot, owner);
        external.resize(0);
    }

    // The target sized like the source, every slot a clone of the source's
    // (null for null). What the target held is overwritten, not destroyed:
    // the target is a fresh list.
    template <typename T>
    static bool cloneInto(const CommonCore::zdVector<T*>& source, CommonCore::zdVector<T*>& target)
    {
        if (!target.resize(0) || !target.resize(source.getCount()))
            return false;
        for (int32_t i = 0; i < source.getCount(); ++i)
            target[i] = cast<T>(gliLibInstanciableElt::clone(source[i]));
        return true;
    }

    // The own array as an object array under `key`: the count, then per slot
    // its "ObjectType" form. Reading replaces the array; unknown or empty
    // types give null slots; an unreadable count leaves it empty.
    template <typename T>
    static void serializeOwn(Zendel::zdiArchive& archive, const char* key, CommonCore::zdVector<T*>& own,
                             const CommonCore::zdLibElementMetadata* declaredType, gcoGameLevelObject* owner)
    {
        uint32_t count = static_cast<uint32_t>(own.getCount());
        if (!isReading(archive))
        {
            serializeCount(archive, key, count);
            for (T* slot : own)
            {
                gliLibInstanciableElt* entry = slot;
                gliLibInstanciableElt::serializeObjectType(archive, entry, declaredType);
            }
            return;
        }
        for (T*& slot : own)
            release(slot, owner);
        own.resize(0);
        if (!serializeCount(archive, key, count) || count > kMaxStoredSlots || !own.resize(static_cast<int32_t>(count)))
            return;
        for (uint32_t i = 0; i < count; ++i)
        {
            gliLibInstanciableElt* entry = nullptr;
            gliLibInstanciableElt::serializeObjectType(archive, entry, declaredType);
            own[static_cast<int32_t>(i)] = cast<T>(entry);
        }
    }

    // The dictionary value of an element's kind: its type name without the
    // prefix, looked up by name; 0 for null or a name the dictionary lacks.
    static int32_t typeValue(const gliLibInstanciableElt* element, const char* prefix,
                             const CommonCore::zdEnumDictionaryEntry* dictionary);
    // The other way: the type of a kind given its dictionary name ("Set" ->
    // prefix + "Set"); null for null, "None" or a name no type carries.
    static CommonCore::zdLibElementMetadata* typeOfKind(const char* prefix, const char* kindName);

private:
    static bool isReading(Zendel::zdiArchive& archive);
    static bool serializeCount(Zendel::zdiArchive& archive, const char* key, uint32_t& count);
};
} // namespace ZendelGame
