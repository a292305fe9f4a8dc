/*
 * Runs one load at a time through two handles: the task's, and the save's, which the host fills
 * in. A new start and the destructor both go through drop, while takeSave zeroes the save's handle
 * so that a later drop has nothing to unload.
 */
#include "Play/PlayGUI/puiSaveDataLoad.h"

#include "Interfaces/zdiPlatformService.h"
#include "Interfaces/zdiSaveService.h"
#include "Interfaces/zdiWorldService.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGUI/puiHostTask.h"

namespace ZendelGame
{
puiSaveDataLoad::~puiSaveDataLoad() { drop(); }

void puiSaveDataLoad::start(int32_t slot)
{
    drop();
    Zendel::zdiSaveService* saves = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSaveService);
    Zendel::zdiPlatformService* platform = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getPlatformService);
    m_task =
        saves ? saves->loadSaveData(platform ? platform->getCurrentUser() : 0, slot, &m_save) : Zendel::kNoAsyncHandle;
}

bool puiSaveDataLoad::poll(int32_t& result)
{
    if (m_task == Zendel::kNoAsyncHandle)
    {
        result = -1;
        return true;
    }
    return puiHostTaskEnded(m_task, result);
}

Zendel::zdiHandle puiSaveDataLoad::takeSave()
{
    const Zendel::zdiHandle save = m_save;
    m_save = 0;
    return save;
}

void puiSaveDataLoad::drop()
{
    // The wait must come before the test of m_save: a running task may still write the handle, and
    // a world that arrived after the test would be missed.
    puiHostTaskWaited(m_task);
    if (m_save == 0)
        return;
    if (Zendel::zdiWorldService* worlds = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getWorldService))
    {
        Zendel::zdiAsyncHandle unload = worlds->unloadWorld(m_save);
        puiHostTaskWaited(unload);
    }
    m_save = 0;
}
} // namespace ZendelGame
