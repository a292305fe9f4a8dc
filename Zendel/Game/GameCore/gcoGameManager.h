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

#include "Game/GameCore/gcoSingleton.h"

namespace Zendel
{
class zdiWorld;
}

namespace ZendelGame
{
struct gcoFrameData;

class gcoGameManager : public gcoManager
{
    GCO_DECLARE_CLASS()
    // Singleton hooks shared with pmaGameManager; create() makes the game's
    // class, getInstance() is the guarded getter.
    GCO_DECLARE_SINGLETON_BASE(gcoGameManager)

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

    // The engine object of that name in the world, made (of the class's
    // engine class) when missing, and given a game object of the named class
    // when it has none. Answers its handle through out: 0 when nothing could
    // be made (no world or scene, the engine refused, or the class made no
    // object).
    static Zendel::zdiHandle* findOrCreateObject(Zendel::zdiHandle* out, Zendel::zdiWorld* world, const char* name,
                                                 const char* className);

    // The data library that the base loads.
    static constexpr const char* kCutsceneTracksLibrary = "cutscene_tracks_definition.zli";

protected:
    // Loads one data library through the library manager; false when the
    // library manager is absent or the library does not load.
    static bool loadLibrary(const char* libraryName);
};
} // namespace ZendelGame
