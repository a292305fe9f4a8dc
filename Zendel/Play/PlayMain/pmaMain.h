#pragma once
// The module's entry points, exported by their plain names. A host engine
// loads the library, finds these three with dlsym and calls, in order:
//
//   ginGameInterface* game = ginInit(host, &data);  // data: null, or the one kept from before
//   ... game->update(&frame); game->processSessionRequests(0); ... once per frame
//   ginDestroy();                                   // to end for good: the data object goes
//   ginClose();                                     // the game interface goes
//
// To end while keeping the game's state the host calls only ginClose, keeps
// `data` as ginInit wrote it, and hands it to the next ginInit within the
// same loaded copy of the module.
//
// Every entry point runs on the host's calling thread; none may be called
// while another runs.

#include "Common/CommonCore/zdTypes.h"

namespace Zendel
{
class zdiZendelInterface;
}

namespace ZendelGame
{
class ginGameInterface;
class pmaGameDataDLL;
} // namespace ZendelGame

extern "C"
{
    // Creates the game interface in a block of `host`, takes the host, adopts
    // the data object behind `data` or creates one (written back while the
    // host answers valid), binds the managers and starts the game. Null when
    // `host` is null or refuses the block (nothing else happens then). A
    // game interface left open by an earlier ginInit is closed first.
    ZD_EXPORT ZendelGame::ginGameInterface* ginInit(Zendel::zdiZendelInterface* host,
                                                    ZendelGame::pmaGameDataDLL** data);
    // Shuts the game manager down, ends the game interface and drops the
    // host; the data object survives. Nothing without a game interface.
    ZD_EXPORT void ginClose();
    // Shuts the game manager down and destroys the data object with all its
    // managers; the game interface stays until ginClose. Nothing without a
    // game interface or while the host is not valid.
    ZD_EXPORT void ginDestroy();

    // The instance-list table of a world (the game's per-class lists of the
    // world's objects), which a host makes for each world it creates and
    // hands back through zdiWorld::getInstanceListTable; null when refused.
    // Freed with ginDestroyWorldTable once the world and its objects are gone.
    ZD_EXPORT void* ginCreateWorldTable();
    ZD_EXPORT void ginDestroyWorldTable(void* table);
}

// The entry points as a host declares them to call them through dlsym.
using ginInitFunction = ZendelGame::ginGameInterface* (*)(Zendel::zdiZendelInterface*, ZendelGame::pmaGameDataDLL**);
using ginCloseFunction = void (*)();
using ginDestroyFunction = void (*)();
using ginCreateWorldTableFunction = void* (*)();
using ginDestroyWorldTableFunction = void (*)(void*);

namespace ZendelGame
{
class pmaGameInterface;

// The game interface that ginInit made, null before and after ginClose.
pmaGameInterface* pmaGetGameInterface();
} // namespace ZendelGame
