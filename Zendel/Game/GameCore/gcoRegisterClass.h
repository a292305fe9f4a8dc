#pragma once
// gcoRegisterClass: seals the class registry at start-up (every class
// registered, the saved-state classes marked, kind keys assigned, the
// level-object class table built) and releases the table at shutdown. The
// game's class derives from it, registers the play-layer classes first and
// runs this sealing last, so that keys and table cover every class.
//
// A singleton (registered name "gcoRegisterClass"): one module-wide instance
// reached through the hooks below; callers use the guarded getInstance.

#include "Game/GameCore/gcoGameObject.h"

namespace ZendelGame
{
class gcoRegisterClass : public gcoGameObject
{
    GCO_DECLARE_CLASS()

public:
    gcoRegisterClass() = default;
    gcoRegisterClass(const gcoRegisterClass&) = delete;
    gcoRegisterClass& operator=(const gcoRegisterClass&) = delete;

    // The registration object carries nothing to copy.
    bool copyInto(gcoGameObject* target) const override;

    virtual bool registerClasses();
    virtual void unregisterClasses();
    // Seals the registry; false when the kind keys or the level-object class
    // table could not be built.
    virtual bool doRegisterClasses();
    virtual void doUnregisterClasses();

    // --- singleton hooks
    static gcoGameObject* create();
    static void destroyInstance();
    static gcoGameObject* getInstanceUnguarded();
    // Stores the object (null clears); an object of another class is refused.
    static gcoGameObject* setInstance(gcoGameObject* object);
    // The instance while the host answers valid, null otherwise.
    static gcoRegisterClass* getInstance();

private:
    static gcoRegisterClass* s_instance;
};
} // namespace ZendelGame
