#pragma once
// The script manager of the game: the named script functions (see
// gscScriptManager) with the play layer's test scripts, and the level scripts
// and their classes.
//
// A singleton of the game data object (registered name "ScriptManager").

#include "Common/CommonCore/zdString.h"
#include "Game/GameCore/gcoSingleton.h"
#include "Game/GameScript/gscScriptManager.h"

namespace Zendel
{
class zdiWorld;
}

namespace ZendelGame
{
struct gcoFrameData;

class pscScriptManager : public gscScriptManager
{
    GCO_DECLARE_CLASS()
    GCO_DECLARE_SINGLETON(pscScriptManager)

public:
    pscScriptManager() = default;

    // Runs at the end of the game manager's start-up: begins the lists.
    void startUp();

    // Runs at the end of the game manager's shutdown: ends the lists.
    void shutDown();

    // The base scripts, then "Test2" to "Test5" in list 0; calls "Test5"
    // through the kept handle and "Test3" by name.
    void begin() override;

    // The frame's script pass: the level manager's update, which runs the
    // current level's script.
    virtual void update(Zendel::zdiWorld* world, const gcoFrameData* frameData);

    // Registers the script classes before the class registry is sealed
    // (those already listed stay where they are).
    void registerClasses();

    const gscScriptHandle& getTestHandle() const { return m_testHandle; }

private:
    friend struct pscScriptManagerProperties;

    gscScriptHandle m_testHandle;
    // The editor's test properties: a script name of list 0 and a class name.
    CommonCore::zdString m_testFunction;
    CommonCore::zdString m_testBase;
    // A class derived from the test base, kept both as the registry's text
    // and as a copy.
    const char* m_testDerivedText = nullptr;
    CommonCore::zdString m_testDerived;
};
} // namespace ZendelGame
