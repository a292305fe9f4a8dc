#pragma once
// gcoGameDataDLL: the game data object, which owns everything that must
// outlive one load of the module: every manager (and the few singleton
// objects that are not managers) and a small table of named module-wide
// pointers. The host keeps it between ginClose and the next ginInit; a module
// instance that receives it calls bindSingletons to point every class's
// instance pointer, and the head of the global manager list, back into it.
//
// This GameCore class makes the GameCore-level objects; the game's class
// (pmaGameDataDLL) derives from it and makes the game's managers. Objects are
// made through the class registry by registered name, so a class that is not
// in the module leaves a null entry, which binding and teardown pass over.
//
// Being a manager itself, the data object is the first entry of the global
// manager list.
//
// Singleton: "gcoGameDataDLL" and "pmaGameDataDLL" share one module-wide data
// pointer and the same hooks (the factory makes a pmaGameDataDLL when that
// class is in the module). ginInit stores the data object it creates or
// adopts with setInstance.

#include "Common/CommonCore/zdVector.h"
#include "Game/GameCore/gcoSingleton.h"

namespace ZendelGame
{
// A module-wide pointer recorded by name so that another module instance can
// restore it.
struct gcoNamedPointer
{
    const char* name = nullptr;
    void* value = nullptr;

    bool operator==(const gcoNamedPointer& other) const { return name == other.name && value == other.value; }
};

class gcoGameDataDLL : public gcoManager
{
    GCO_DECLARE_CLASS()
    // Singleton hooks shared with pmaGameDataDLL: create() makes the game's
    // data object (null when the game class is not in the module or the host
    // refuses the block); destroyInstance(), while the host is valid and the
    // data pointer is set, destroys the data object with all its managers,
    // frees it and clears the pointer; getInstance() is the guarded getter.
    GCO_DECLARE_SINGLETON_BASE(gcoGameDataDLL)

public:
    // The name under which the head of the global manager list is recorded.
    static constexpr const char* kManagerListName = "gcoManager";
    // Number of objects the GameCore part makes.
    static constexpr int32_t kCoreObjectCount = 9;

    // Makes the GameCore-level objects in their fixed order (message pool,
    // library manager, actor manager, game manager, input manager, manager
    // container, class registration, garbage manager, curve-editor manager),
    // then binds their singletons.
    gcoGameDataDLL();
    // Destroys every object through its class's destroyInstance hook, in
    // creation order (the hooks keep their objects while the host is not
    // valid), then frees the two tables and leaves the manager list.
    ~gcoGameDataDLL() override;

    bool copyInto(gcoGameObject* target) const override;

    // Points every object's class singleton at the object and restores or
    // records the head of the global manager list (see the .cpp). Idempotent;
    // ginInit calls it for a new and for an adopted data object.
    void bindSingletons();

    // --- named pointers
    // Records (name, value) unless the name is recorded already or value is
    // null. False when the host refuses the storage.
    bool recordPointer(const char* name, void* value);
    // The value recorded under name (exact, case-sensitive; first match), or
    // null with found cleared.
    void* findPointer(const char* name, bool* found = nullptr) const;
    const CommonCore::zdVector<gcoNamedPointer>& getNamedPointers() const { return m_namedPointers; }

    // --- the objects, in creation order (null entries included)
    const CommonCore::zdVector<gcoGameObject*>& getObjects() const { return m_objects; }
    int32_t getObjectCount() const { return m_objects.getCount(); }
    gcoGameObject* getObject(int32_t index) const
    {
        const gcoGameObject* const* entry = m_objects.at(index);
        return entry ? const_cast<gcoGameObject*>(*entry) : nullptr;
    }

protected:
    // Makes one object by its registered name and appends it (a null result
    // is appended as it is). An object that cannot be recorded is destroyed
    // again rather than left unowned.
    void createObject(const char* registeredName);

private:
    CommonCore::zdVector<gcoGameObject*> m_objects;
    CommonCore::zdVector<gcoNamedPointer> m_namedPointers;
};
} // namespace ZendelGame
