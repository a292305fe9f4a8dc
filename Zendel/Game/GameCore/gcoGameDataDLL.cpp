#include "Game/GameCore/gcoGameDataDLL.h"

#include <cstring>

namespace ZendelGame
{
namespace
{
// The line that this class's destroyInstance hook reports to the host
// allocator.
constexpr uint32_t kGameDataDLLDestroyInstanceLine = 38;
} // namespace

GCO_DEFINE_SINGLETON_BASE(gcoGameDataDLL, gcoManager, "gcoGameDataDLL", "GameCore\\gcoGameDataDLL",
                          kGameDataDLLDestroyInstanceLine)

namespace
{
// The GameCore-level objects, by registered name, in creation order.
const char* const kCoreObjects[gcoGameDataDLL::kCoreObjectCount] = {
    "guiMessagesPool",          // the GUI message pool
    "gcoLibraryManager",        // the library manager
    "GameActorManager",         // the game actor manager
    "GameManager",              // the game manager
    "InputManager",             // the input manager
    "PlayManagerContainer",     // the manager container
    "pmaRegisterClass",         // the class registration
    "gcoGarbageManager",        // the garbage manager
    "pciCutCurveEditorManager", // the curve-editor manager
};

const gcoGameObjectDefinition* findSingletonOf(const gcoGameObject* object)
{
    const gcoGameObjectDefinition* definition = object ? object->getClassDefinition() : nullptr;
    return definition ? gcoGameObjectDefinition::findSingletonByName(definition->getName()) : nullptr;
}
} // namespace

gcoGameDataDLL::gcoGameDataDLL()
{
    for (const char* name : kCoreObjects)
        createObject(name);
    bindSingletons();
}

gcoGameDataDLL::~gcoGameDataDLL()
{
    for (gcoGameObject* object : m_objects)
    {
        const gcoGameObjectDefinition* singleton = findSingletonOf(object);
        if (!singleton)
            continue;
        // The hook destroys whatever its class's instance pointer holds. When
        // that is not this data object's object (another data object was bound
        // since), point it here for the teardown and hand the pointer back
        // afterwards, so that a manager of the other data object is never
        // destroyed in its place.
        gcoGameObject* bound = singleton->callGetInstance();
        if (bound != object)
            singleton->callSetInstance(object);
        singleton->callDestroyInstance();
        if (bound != object)
            singleton->callSetInstance(bound);
    }
    m_namedPointers.setCapacity(0);
    m_objects.setCapacity(0);
    if (s_instance == this)
        s_instance = nullptr;
}

bool gcoGameDataDLL::copyInto(gcoGameObject*) const { return false; }

void gcoGameDataDLL::createObject(const char* registeredName)
{
    gcoGameObject* object = gcoGameObjectDefinition::createByName(registeredName);
    if (!m_objects.pushBack(object) && object)
        object->destroy(kDestroyFree);
}

void gcoGameDataDLL::bindSingletons()
{
    for (gcoGameObject* object : m_objects)
        if (const gcoGameObjectDefinition* singleton = findSingletonOf(object))
            singleton->callSetInstance(object);

    gcoManager** head = gcoManager::getListHead();
    bool found = false;
    void* recorded = findPointer(kManagerListName, &found);
    if (found)
    {
        if (!*head)
            *head = static_cast<gcoManager*>(recorded);
    }
    else if (*head)
    {
        recordPointer(kManagerListName, *head);
    }
}

bool gcoGameDataDLL::recordPointer(const char* name, void* value)
{
    bool found = false;
    findPointer(name, &found);
    if (found || !value || !name)
        return true;
    gcoNamedPointer entry;
    entry.name = name;
    entry.value = value;
    return m_namedPointers.pushBack(entry);
}

void* gcoGameDataDLL::findPointer(const char* name, bool* found) const
{
    if (found)
        *found = false;
    if (!name)
        return nullptr;
    for (const gcoNamedPointer& entry : m_namedPointers)
    {
        if (entry.name && std::strcmp(entry.name, name) == 0)
        {
            if (found)
                *found = true;
            return entry.value;
        }
    }
    return nullptr;
}
} // namespace ZendelGame
