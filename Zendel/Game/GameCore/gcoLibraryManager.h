#pragma once
// gcoLibraryManager: the game object that owns the loaded data libraries
// (zdLibraryManagerBase) and reaches the host's library service. One exists
// per game data object, registered as the singleton class
// "gcoLibraryManager" directly under the root game-object record.
//
// Its library-service operations forward their arguments unchanged to the
// service that zdiZendelInterface::getLibraryService returns, fetched each
// time; with no host (or no service) they answer 0, false or null.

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

    // --- library service (forwarded to the host)
    // The library count comes through the validated host.
    int32_t getLibraryCount() override;
    bool canReadLibraries() override;
    const char* getLibraryFolder() override;
    bool readFile(const char* fileName, void** block, uint32_t* size) override;
    bool libraryFileExists(const char* fileName) override;
    uint32_t getLibraryFileSize(const char* fileName) override;
    const char* getPlatformText() override;

    // The class's debug-display switch (off; nothing sets it).
    static bool s_debugDisplay;
};
} // namespace ZendelGame
