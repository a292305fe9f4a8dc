#include "Play/PlayGUI/puiSaveDataLoad.h"

#include "Interfaces/zdiPlatformService.h"
#include "Interfaces/zdiSaveService.h"
#include "Interfaces/zdiZendelInterface.h"

namespace ZendelGame
{
namespace
{
Zendel::zdiAsyncService* loadTasks() { return Zendel::zdiHostService(&Zendel::zdiZendelInterface::getAsyncService); }
} // namespace

puiSaveDataLoad::~puiSaveDataLoad()
{
    if (m_task == Zendel::kNoAsyncHandle)
        return;
    if (Zendel::zdiAsyncService* async = loadTasks())
    {
        async->wait(m_task);
        async->release(m_task);
    }
}

void puiSaveDataLoad::start(int32_t slot)
{
    Zendel::zdiSaveService* saves = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSaveService);
    Zendel::zdiPlatformService* platform = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getPlatformService);
    m_save = 0;
    m_task =
        saves ? saves->loadSaveData(platform ? platform->getCurrentUser() : 0, slot, &m_save) : Zendel::kNoAsyncHandle;
}

bool puiSaveDataLoad::poll(int32_t& result)
{
    result = -1;
    if (m_task == Zendel::kNoAsyncHandle)
        return true;
    Zendel::zdiAsyncService* async = loadTasks();
    if (!async || !async->isDone(m_task))
        return false;
    result = async->getResult(m_task);
    async->release(m_task);
    m_task = Zendel::kNoAsyncHandle;
    return true;
}

Zendel::zdiHandle puiSaveDataLoad::takeSave()
{
    const Zendel::zdiHandle save = m_save;
    m_save = 0;
    return save;
}
} // namespace ZendelGame
