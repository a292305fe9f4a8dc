#pragma once
// gciArchiveHelper: the list forms in which the cutscene model stores its
// objects.
//
// A typed list is the element count under the list's name, then for each
// element its registered short name under "ObjectType" followed by the
// element's own sections; reading creates each element by that name, so a
// list may hold any subclass. An element whose name is not registered (or is
// of another kind) is skipped; a count or a name that cannot be read, or an
// element nested deeper than any cutscene nests them, ends the list as
// failed, with what was read so far dropped. An optional object is a
// bool under its name, then "ObjectType" and its sections when present.

#include "Common/CommonCore/zdString.h"
#include "Common/CommonCore/zdVector.h"
#include "Game/GameCore/gcoGameObject.h"
#include "Interfaces/zdiArchive.h"

namespace ZendelGame
{
class gciArchiveHelper
{
public:
    // A vector (three or four floats, a colour) under one key, in order.
    static void serializeFloats(Zendel::zdiArchive& archive, const char* key, float* values, int32_t count)
    {
        for (int32_t i = 0; i < count; ++i)
            archive.serializeFloat(key, values[i]);
    }

    // Destroys and frees every element, then empties the list.
    template <typename T> static void destroyAll(CommonCore::zdVector<T*>& list)
    {
        for (T* element : list)
            if (element)
                destroyElement(element);
        list.clear();
    }
    // Destroys the element; its block goes back to the spares serving play
    // when they keep its class (what a dialogue line's cutscene is built
    // of), else to the host.
    static void destroyElement(gcoGameObject* element);

    template <typename T>
    static bool serializeTypedList(Zendel::zdiArchive& archive, const char* name, CommonCore::zdVector<T*>& list)
    {
        if (!archive.isReading())
        {
            uint32_t count = 0;
            for (T* element : list)
                count += element ? 1u : 0u;
            archive.serializeUInt(name, count);
            for (T* element : list)
                if (element && !writeElement(archive, element))
                    return false;
            return true;
        }
        destroyAll(list);
        uint32_t count = 0;
        if (!archive.serializeUInt(name, count))
            return false;
        for (uint32_t i = 0; i < count; ++i)
        {
            gcoGameObject* made = nullptr;
            if (!readElement(archive, made))
            {
                destroyAll(list);
                return false;
            }
            T* element = gcoInstanceAs<T>(made);
            if (!element)
            {
                if (made)
                    made->destroy(gcoGameObject::kDestroyFree);
                continue;
            }
            if (!list.pushBack(element))
            {
                element->destroy(gcoGameObject::kDestroyFree);
                destroyAll(list);
                return false;
            }
        }
        return true;
    }

    template <typename T> static bool serializeOptional(Zendel::zdiArchive& archive, const char* name, T*& object)
    {
        bool present = object != nullptr;
        if (!archive.serializeBool(name, present))
            return false;
        if (!archive.isReading())
            return !present || writeElement(archive, object);
        if (object)
        {
            object->destroy(gcoGameObject::kDestroyFree);
            object = nullptr;
        }
        if (!present)
            return true;
        gcoGameObject* made = nullptr;
        if (!readElement(archive, made))
            return false;
        object = gcoInstanceAs<T>(made);
        if (!object && made)
            made->destroy(gcoGameObject::kDestroyFree);
        return true;
    }

private:
    static bool writeElement(Zendel::zdiArchive& archive, gcoGameObject* element);
    // Reads "ObjectType" and, when that class exists, a new element that has
    // read its own sections (null for an unknown class). False when the name
    // is missing, the element lies nested past the bound (none is made) or
    // fails to read (it is then freed).
    static bool readElement(Zendel::zdiArchive& archive, gcoGameObject*& made);
};
} // namespace ZendelGame
