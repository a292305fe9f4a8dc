#pragma once
// gcoGameManager: the GameCore base of the game manager, the manager that the
// host's start-up, frame and shutdown reach first and that drives every other
// manager. The game's class (pmaGameManager) fills the operations in.
//
// When the entry points run them (see ginInit, ginClose, ginDestroy):
//   startUp              every ginInit, after bindSingletons
//   onDataObjectCreated  only in the ginInit that created the data object,
//                        after a second bindSingletons
//   shutDown             ginClose and ginDestroy
//   update               once per host frame (game-interface operation 0)
//   loadGameLibraries    when the host asks for the data libraries
//
// Singleton: "gcoGameManager" and the game's "GameManager" share one instance
// pointer and the same hooks; the factory makes the game's class.

#include "Game/GameCore/gcoManager.h"

namespace ZendelGame
{
struct gcoFrameData;

class gcoGameManager : public gcoManager
{
    GCO_DECLARE_CLASS()

public:
    gcoGameManager() = default;

    // Re-attaches the loaded data libraries: each library buffer that the
    // library manager keeps becomes its type's current instance again.
    virtual void startUp();
    // Releases the sealed class registry's level-object class table.
    virtual void shutDown();
    // The game actor manager's post-creation operation (taken without the
    // validity test).
    virtual void onDataObjectCreated();
    // Nothing; nothing calls it.
    virtual void reservedHook();
    // The frame; the base does nothing. The frame data is the host's record,
    // passed on unchanged.
    virtual void update(const gcoFrameData* frameData);
    // Nothing.
    virtual void onGameStarted();
    // Loads the cutscene track definitions library. Answers whether the
    // libraries that the game needs to go on are loaded.
    virtual bool loadGameLibraries();
    // Nothing in the base.
    virtual void preloadResources(uint32_t resourceContext);

    // --- singleton hooks (shared with pmaGameManager)
    // A new game manager of the game's class; null when that class is not in
    // the module or the host refuses the block.
    static gcoGameObject* create();
    // While the host is valid and the instance is set: destroys it, frees it
    // and clears the pointer.
    static void destroyInstance();
    static gcoGameObject* getInstanceUnguarded();
    // Stores the object (null clears); an object of another class is refused.
    static gcoGameObject* setInstance(gcoGameObject* object);
    // The game manager while the host answers valid, null otherwise.
    static gcoGameManager* getInstance();

    // The game's class sets the factory that create() forwards to.
    static void setFactory(gcoFactory factory) { s_factory = factory; }

    // The data library that the base loads.
    static constexpr const char* kCutsceneTracksLibrary = "cutscene_tracks_definition.zli";

protected:
    // Loads one data library through the library manager; false when the
    // library manager is absent or the library does not load.
    static bool loadLibrary(const char* libraryName);

private:
    static gcoGameManager* s_instance;
    static gcoFactory s_factory;
};
} // namespace ZendelGame
