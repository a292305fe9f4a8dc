#pragma once
// The stand-in host's module loader: opens libZendelGame.so with dlopen, as a
// host engine does, and finds the exported entry points with dlsym. The host
// then drives the module only through them and through the game interface
// that ginInit answers.
//
// The library stays loaded until the Module object goes away (or unload()):
// a data object kept between ginClose and the next ginInit lives in the
// loaded copy's memory and code, so the copy must not be unloaded while one
// is kept.

#include "Play/PlayMain/pmaMain.h"

#include <string>

namespace Zendel
{
class zdiZendelInterface;
}

namespace ZendelHost
{
// The managers of the game's data object that enter the manager list, in
// creation order (the list is headed by the data object itself). A host finds
// each through the game interface's getManagerByName.
extern const char* const kListedManagerNames[24];

// The game's data libraries in the order the game manager loads them (after
// the cutscene-track library of the game layer); start-up goes on only when
// every one from kFirstRequiredLibrary on is loaded.
extern const char* const kGameLibraryNames[28];
constexpr int kFirstRequiredLibrary = 2;

class Module
{
public:
    using GetInterfaceFunction = Zendel::zdiZendelInterface* (*)();
    using LibraryOutcomeFunction = int32_t (*)(const char* libraryName, uint32_t* offset);

    Module() = default;
    ~Module() { unload(); }
    Module(const Module&) = delete;
    Module& operator=(const Module&) = delete;

    // Opens the library and finds the entry points. False, with error() set,
    // when the library cannot be opened or an entry point is missing (the
    // library is then closed again). Loading a loaded Module answers true.
    bool load(const std::string& path);
    void unload();
    bool isLoaded() const { return m_handle != nullptr; }
    const std::string& error() const { return m_error; }
    const std::string& path() const { return m_path; }

    // --- the exported functions (only while loaded)
    ZendelGame::ginGameInterface* ginInit(Zendel::zdiZendelInterface* host, ZendelGame::pmaGameDataDLL** data)
    {
        return m_init(host, data);
    }
    void ginClose() { m_close(); }
    void ginDestroy() { m_destroy(); }
    // Zendel::zdiGetZendelInterface and its unchecked twin, as the module answers them.
    Zendel::zdiZendelInterface* getZendelInterface() { return m_getInterface(); }
    Zendel::zdiZendelInterface* getZendelInterfaceUnchecked() { return m_getInterfaceUnchecked(); }
    // ginGetLibraryOutcome (see gcoLibraryManager.h): the refusal code of the
    // game's last attempt at a library (0 loaded), -1 when never attempted or
    // when the module does not answer it.
    int32_t libraryOutcome(const char* libraryName, uint32_t* offset)
    {
        if (offset)
            *offset = 0xFFFFFFFFu;
        return m_libraryOutcome ? m_libraryOutcome(libraryName, offset) : -1;
    }

    // ginCreateWorldTable / ginDestroyWorldTable: a world's instance-list
    // table; null (and nothing) when the module does not answer them.
    void* createWorldTable() { return m_createWorldTable ? m_createWorldTable() : nullptr; }
    void destroyWorldTable(void* table)
    {
        if (m_destroyWorldTable)
            m_destroyWorldTable(table);
    }

    // The library file next to the running program (for programs built
    // beside it), or "" when the program's path cannot be read.
    static std::string besideProgram(const std::string& fileName = "libZendelGame.so");

private:
    void* m_handle = nullptr;
    std::string m_path;
    std::string m_error;
    ginInitFunction m_init = nullptr;
    ginCloseFunction m_close = nullptr;
    ginDestroyFunction m_destroy = nullptr;
    GetInterfaceFunction m_getInterface = nullptr;
    GetInterfaceFunction m_getInterfaceUnchecked = nullptr;
    LibraryOutcomeFunction m_libraryOutcome = nullptr;
    ginCreateWorldTableFunction m_createWorldTable = nullptr;
    ginDestroyWorldTableFunction m_destroyWorldTable = nullptr;
};
} // namespace ZendelHost
