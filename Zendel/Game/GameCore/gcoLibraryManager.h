#pragma once
// gcoLibraryManager: the game object that owns the loaded data libraries
// (zdLibraryManagerBase) and reaches the host's library service. One exists
// per game data object, registered as the singleton class
// "gcoLibraryManager" directly under the root game-object record.
//
// The loader reads through the service that zdiZendelInterface::
// getLibraryService returns, fetched at each load; with no host (or no
// service) a load is refused.

#include "Common/CommonCore/zdLibraryManagerBase.h"
#include "Game/GameCore/gcoGameObject.h"
#include "Game/GameCore/gcoSingleton.h"

namespace ZendelGame
{
class gcoLibraryManager final : public gcoGameObject, public CommonCore::zdLibraryManagerBase
{
    GCO_DECLARE_CLASS()
    GCO_DECLARE_SINGLETON(gcoLibraryManager)

public:
    gcoLibraryManager() = default;
    // Frees every loaded library (each root type's current instance becomes null).
    ~gcoLibraryManager() override = default;

    // --- game object
    // Library managers are not copied.
    bool copyInto(gcoGameObject* target) const override;
    bool isDebugDisplayEnabled() const override;

    // --- loader
    // The service of the attached host (fetched each time), or null.
    Zendel::zdiLibraryService* getLibraryService() override;

    // The class's debug-display switch (off; nothing sets it).
    static bool s_debugDisplay;
};
} // namespace ZendelGame

// For a host's report: the outcome of the game's last attempt to load the
// library `libraryName` (the ".zli" name, exact) through the library manager
// of the game data object now bound. Answers -1 when no manager exists or the
// name was never attempted; otherwise the refusal code (0: loaded,
// CommonCore::zdLibERefusal), with the file offset of the fault in *offset
// (CommonCore::zdLibRefusal::kNoOffset when none applies).
extern "C" ZD_EXPORT int32_t ginGetLibraryOutcome(const char* libraryName, uint32_t* offset);
