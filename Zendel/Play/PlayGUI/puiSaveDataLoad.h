#pragma once
// puiSaveDataLoad: the read of one save of the current user from the device,
// as the screens that continue or load a game run it: started on the
// player's choice, polled each frame until the host's task has ended, and the
// save it read handed on to the session manager. The host writes the save's
// handle into this object while the task runs, so it stays where it is (a
// member of its screen, never copied). The host makes a session world of a
// save it reads: one never handed on is unloaded when the read is dropped
// (its screen going, a new read, the object going), waiting for a task still
// running first, so neither the handle nor the world is lost.

#include "Interfaces/zdiAsyncService.h"
#include "Interfaces/zdiSceneTypes.h"

namespace ZendelGame
{
class puiSaveDataLoad
{
public:
    puiSaveDataLoad() = default;
    puiSaveDataLoad(const puiSaveDataLoad&) = delete;
    puiSaveDataLoad& operator=(const puiSaveDataLoad&) = delete;
    ~puiSaveDataLoad();

    // Starts reading the save of the slot (a read before it is dropped);
    // without a save service no task runs.
    void start(int32_t slot);
    // False while the task runs. Once it has ended, true with the host's
    // result (0: read), or -1 when no task ran.
    bool poll(int32_t& result);
    // The save read (0 when none); handed on once.
    Zendel::zdiHandle takeSave();
    // Waits for a task still running and unloads a save read and not taken.
    void drop();

private:
    Zendel::zdiAsyncHandle m_task = Zendel::kNoAsyncHandle;
    Zendel::zdiHandle m_save = 0;
};
} // namespace ZendelGame
