#include "Play/PlayGame/Quests/pgmLevelState.h"

#include "Common/CommonCore/zdCommonCore.h"

namespace ZendelGame
{
pgmLevelState::~pgmLevelState() { freeObjects(); }

void pgmLevelState::freeObjects()
{
    m_objectsByName.clear();
    for (ObjectState* object : m_objects)
        CommonCore::destroy(object, kSource, __LINE__);
    m_objects.clear();
}

pgmLevelState::ObjectState* pgmLevelState::findObject(const char* objectName) const
{
    return objectName ? m_objectsByName.find(objectName) : nullptr;
}

int32_t pgmLevelState::getObjectState(const char* objectName) const
{
    const ObjectState* object = findObject(objectName);
    return object ? object->state : 0;
}

pgmLevelState::ObjectState* pgmLevelState::addObject(const char* objectName, int32_t state, bool isGameActor,
                                                     uint32_t line, SpareObjects* spares)
{
    const bool spare = spares && !spares->isEmpty();
    ObjectState* object = spare ? spares->back() : CommonCore::create<ObjectState>(kSource, line);
    if (!object)
        return nullptr;
    if (spare)
        spares->popBack();
    object->name = objectName;
    if (CommonCore::zdIsLostCopy(object->name, objectName) || !m_objects.pushBack(object))
    {
        // A spare goes back with the room it has.
        if (spare && spares->pushBack(object))
            object->name.clear();
        else
            CommonCore::destroy(object, kSource, __LINE__);
        return nullptr;
    }
    object->state = state;
    object->isGameActor = isGameActor;
    // An empty name is a name too (its text is the empty string).
    const char* key = object->name.c_str() ? object->name.c_str() : "";
    object->setName(key);
    // A name recorded twice (a save may hold it so) stays out of the map:
    // lookups keep finding the first.
    if (!m_objectsByName.find(key))
        m_objectsByName.insert(object);
    return object;
}

bool pgmLevelState::copyFrom(const pgmLevelState& other)
{
    freeObjects();
    levelName = other.levelName;
    if (CommonCore::isLostCopy(levelName, other.levelName))
        return false;
    for (const ObjectState* object : other.m_objects)
    {
        if (!addObject(object->name.c_str(), object->state, object->isGameActor, kRecordedObjectLine))
        {
            freeObjects();
            return false;
        }
    }
    return true;
}
} // namespace ZendelGame
