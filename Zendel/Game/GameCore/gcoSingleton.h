#pragma once
// The singleton boilerplate of a class that the game data object creates
// (see the pattern in gcoManager.h): one module-wide instance pointer, the
// four hooks registered with the class record, and the guarded getter.
//
// In the class body, after GCO_DECLARE_CLASS():
//     GCO_DECLARE_SINGLETON(pgmQuestManager)
// In the source file, in namespace ZendelGame:
//     GCO_DEFINE_SINGLETON(pgmQuestManager, gcoManager, "QuestManager",
//                          "PlayGame\\pgmQuestManager", 20, "PlayGame/pgmQuestManager", 30)
// which defines the class record, the registered name, the hooks and the
// static registration. The factory allocates with the source path and line
// given; destroyInstance releases with the header path and line given.
//
// Members declared:
//   create()               factory: a new instance, null when the host refuses the block
//   destroyInstance()      while the host is valid: destroys the instance and clears the pointer
//   getInstanceUnguarded() the instance pointer as a game object (registered getInstance hook)
//   setInstance(object)    stores the object; an object of another class is refused
//   getInstance()          the instance while the host answers valid, null otherwise
//   getInstanceDirect()    the instance without the validity test
//
// A GameCore base class whose game class registers the same hooks under its
// own name uses the _BASE forms instead: there is no factory path and line,
// and create() makes whatever the game class handed to setFactory from its
// static registration (null while none did):
//     GCO_DECLARE_SINGLETON_BASE(gcoGameManager)
//     GCO_DEFINE_SINGLETON_BASE(gcoGameManager, gcoManager, "gcoGameManager", "GameCore/gcoGameManager", 21)
// The game class declares its own `static gcoGameObject* create();` and
// registers with the base's hooks, handing the base its factory:
//     GCO_DEFINE_SINGLETON_OF_BASE(pmaGameManager, gcoGameManager, "GameManager", "PlayMain\\pmaGameManager", 65)
// and its typed guarded getter is gcoInstanceAs<pmaGameManager>(gcoGameManager::getInstance())
// (gcoGameObject.h).

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoManager.h"

#define GCO_DECLARE_SINGLETON(Class)                                                                                   \
public:                                                                                                                \
    static ::ZendelGame::gcoGameObject* create();                                                                      \
    static void destroyInstance();                                                                                     \
    static ::ZendelGame::gcoGameObject* getInstanceUnguarded();                                                        \
    static ::ZendelGame::gcoGameObject* setInstance(::ZendelGame::gcoGameObject* object);                              \
    static Class* getInstance() { return ::ZendelGame::gcoGuardedInstance(s_instance); }                               \
    static Class* getInstanceDirect() { return s_instance; }                                                           \
                                                                                                                       \
private:                                                                                                               \
    static Class* s_instance;                                                                                          \
                                                                                                                       \
public:

#define GCO_DECLARE_SINGLETON_BASE(Class)                                                                              \
    GCO_DECLARE_SINGLETON(Class)                                                                                       \
    static void setFactory(::ZendelGame::gcoFactory factory) { s_factory = factory; }                                  \
                                                                                                                       \
private:                                                                                                               \
    static ::ZendelGame::gcoFactory s_factory;                                                                         \
                                                                                                                       \
public:

// What both forms define: the class record, the registered name, the hooks
// other than the factory, and the static registration.
#define GCO_DEFINE_SINGLETON_HOOKS_(Class, Base, Name, HeaderPath, HeaderLine)                                         \
    ::ZendelGame::gcoGameObjectDefinition Class::s_classDefinition;                                                    \
    Class* Class::s_instance = nullptr;                                                                                \
    const char* Class::getRegisteredName() { return Name; }                                                            \
    void Class::destroyInstance() { ::ZendelGame::gcoDestroySingleton(s_instance, HeaderPath, HeaderLine); }           \
    ::ZendelGame::gcoGameObject* Class::getInstanceUnguarded() { return s_instance; }                                  \
    ::ZendelGame::gcoGameObject* Class::setInstance(::ZendelGame::gcoGameObject* object)                               \
    {                                                                                                                  \
        if (!object || object->isKindOf(&s_classDefinition))                                                           \
            s_instance = static_cast<Class*>(object);                                                                  \
        return s_instance;                                                                                             \
    }                                                                                                                  \
    [[maybe_unused]] static const bool s_registered##Class = Class::s_classDefinition.initSingleton(                   \
        &Base::s_classDefinition, sizeof(Class), &Class::getRegisteredName, &Class::create, &Class::destroyInstance,   \
        &Class::getInstanceUnguarded, &Class::setInstance);

#define GCO_DEFINE_SINGLETON(Class, Base, Name, FactoryPath, FactoryLine, HeaderPath, HeaderLine)                      \
    GCO_DEFINE_SINGLETON_HOOKS_(Class, Base, Name, HeaderPath, HeaderLine)                                             \
    ::ZendelGame::gcoGameObject* Class::create() { return ::CommonCore::create<Class>(FactoryPath, FactoryLine); }

#define GCO_DEFINE_SINGLETON_BASE(Class, Base, Name, HeaderPath, HeaderLine)                                           \
    GCO_DEFINE_SINGLETON_HOOKS_(Class, Base, Name, HeaderPath, HeaderLine)                                             \
    ::ZendelGame::gcoFactory Class::s_factory = nullptr;                                                               \
    ::ZendelGame::gcoGameObject* Class::create() { return s_factory ? s_factory() : nullptr; }

#define GCO_DEFINE_SINGLETON_OF_BASE(Class, BaseClass, Name, FactoryPath, FactoryLine)                                 \
    ::ZendelGame::gcoGameObjectDefinition Class::s_classDefinition;                                                    \
    const char* Class::getRegisteredName() { return Name; }                                                            \
    ::ZendelGame::gcoGameObject* Class::create() { return ::CommonCore::create<Class>(FactoryPath, FactoryLine); }     \
    [[maybe_unused]] static const bool s_registered##Class =                                                           \
        (BaseClass::setFactory(&Class::create),                                                                        \
         Class::s_classDefinition.initSingleton(                                                                       \
             &BaseClass::s_classDefinition, sizeof(Class), &Class::getRegisteredName, &Class::create,                  \
             &BaseClass::destroyInstance, &BaseClass::getInstanceUnguarded, &BaseClass::setInstance));
