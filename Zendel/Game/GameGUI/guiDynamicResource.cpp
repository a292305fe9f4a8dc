/*
 * Loads a set of named host resources into one resource context and releases them together. Names
 * are recorded with addName, then load starts the host's work and repeated poll calls finish it.
 * Load and unload share m_request, so one must be finished before the other starts, and m_state
 * tells poll which of the two has ended.
 */
#include "Game/GameGUI/guiDynamicResource.h"

#include "Interfaces/zdiAsyncService.h"
#include "Interfaces/zdiZendelInterface.h"

namespace ZendelGame
{
namespace
{
Zendel::zdiResourceService* dynamicResourceResources()
{
    return Zendel::zdiHostService(&Zendel::zdiZendelInterface::getResourceService);
}
Zendel::zdiAsyncService* dynamicResourceAsync()
{
    return Zendel::zdiHostService(&Zendel::zdiZendelInterface::getAsyncService);
}
} // namespace

guiDynamicResource::~guiDynamicResource()
{
    if (!m_context)
        return;
    Zendel::zdiResourceService* service = dynamicResourceResources();
    Zendel::zdiAsyncService* tasks = dynamicResourceAsync();
    // Waits for a running request first, so that the unload below does not overwrite its handle.
    if (tasks && m_request)
    {
        tasks->wait(m_request);
        tasks->release(m_request);
    }
    m_request = service ? service->requestUnload(m_context) : 0;
    if (tasks && m_request)
    {
        tasks->wait(m_request);
        tasks->release(m_request);
    }
    if (service)
        service->releaseResource(m_context);
}

void guiDynamicResource::released()
{
    if (Zendel::zdiResourceService* service = dynamicResourceResources())
        service->releaseResource(m_context);
    m_context = 0;
    // The strings stay in m_names, so their buffers serve the next set.
    m_nameCount = 0;
    m_tag = -1;
}

void guiDynamicResource::addName(const char* fileName)
{
    // Without a context this keeps the names recorded so far; with one, the set is released and a
    // new one begins. After three names and a load, the next addName stores its name at index 0.
    unload(true);
    if (m_nameCount < m_names.getCount())
    {
        if (m_names[m_nameCount].assignKeepingRoom(fileName))
            ++m_nameCount;
    }
    else if (m_names.pushBack(CommonCore::zdString(fileName)))
        ++m_nameCount;
}

bool guiDynamicResource::reserve(int32_t names, uint32_t room)
{
    if (!m_names.reserve(names))
        return false;
    // Fills up with empty strings, so that addName later assigns to them instead of growing the
    // vector.
    while (m_names.getCount() < names)
        if (!m_names.pushBack(CommonCore::zdString()))
            return false;
    for (CommonCore::zdString& name : m_names)
        if (name.getBufsize() < room && !name.reserve(room))
            return false;
    return true;
}

void guiDynamicResource::load()
{
    Zendel::zdiResourceService* service = dynamicResourceResources();
    if (m_context || !service)
        return;
    m_context = service->createContext(kContextName);
    if (!m_context)
        return;
    uint32_t load = 0;
    service->beginLoad(&load, m_context);
    for (int32_t i = 0; i < m_nameCount; ++i)
        service->loadByName(load, m_names[i].c_str());
    service->endLoad(load);
    m_state = 1;
    m_request = service->requestLoad(m_context, 1);
}

bool guiDynamicResource::poll()
{
    if (!m_context || !m_request)
        return true;
    Zendel::zdiAsyncService* tasks = dynamicResourceAsync();
    if (!tasks || !tasks->isDone(m_request))
        return false;
    // The result is read before the release and given out once: with m_request at 0, later calls
    // return true.
    const int32_t result = tasks->getResult(m_request);
    tasks->release(m_request);
    m_request = 0;
    // An unload begun without waiting is completed here, so the owner must go on polling until
    // then.
    if (m_state == 2)
        released();
    m_state = 0;
    return result == 0;
}

void guiDynamicResource::unload(bool wait)
{
    // A load still running is waited for first, so that its request is not
    // lost under the unload's.
    if (!poll() && m_request)
        if (Zendel::zdiAsyncService* tasks = dynamicResourceAsync())
        {
            tasks->wait(m_request);
            // If that request was itself an unload, poll also drops the context, and the check
            // below returns.
            poll();
        }
    Zendel::zdiResourceService* service = dynamicResourceResources();
    if (!m_context || !service)
        return;
    m_state = 2;
    m_request = service->requestUnload(m_context);
    if (!wait)
        return;
    if (Zendel::zdiAsyncService* tasks = dynamicResourceAsync(); tasks && m_request)
    {
        tasks->wait(m_request);
        tasks->release(m_request);
    }
    m_request = 0;
    released();
    m_state = 0;
}
} // namespace ZendelGame
