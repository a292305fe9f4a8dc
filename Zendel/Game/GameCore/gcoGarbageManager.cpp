#include "Game/GameCore/gcoGarbageManager.h"

#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameCore/gcoGameLevelObject.h"

namespace ZendelGame
{
namespace
{
// The lines that this class's factory and destroyInstance hook report to
// the host allocator.
constexpr uint32_t kGarbageManagerFactoryLine = 11;
constexpr uint32_t kGarbageManagerDestroyInstanceLine = 20;
} // namespace

GCO_DEFINE_SINGLETON(gcoGarbageManager, gcoGameObject, "gcoGarbageManager", "GameCore\\gcoGarbageManager",
                     kGarbageManagerFactoryLine, "gamecore\\gcoGarbageManager", kGarbageManagerDestroyInstanceLine)

namespace
{
constexpr const char* kGarbageManagerSource = "GameCore\\gcoGarbageManager";
constexpr uint32_t kLineReleaseNow = 61;
constexpr uint32_t kLineFlush = 83;
constexpr int32_t kFlushEventCode = 8;

void destroyNow(gcoGameObject* object, uint32_t line)
{
    void* block = static_cast<void*>(object);
    object->destroy(0);
    CommonCore::memoryFree(block, kGarbageManagerSource, line);
}
} // namespace

gcoGarbageManager::~gcoGarbageManager()
{
    flush();
    m_queue.setCapacity(0);
}

bool gcoGarbageManager::copyInto(gcoGameObject*) const { return false; }

void gcoGarbageManager::onGameEvent(const gcoGameEvent* event)
{
    if (event && event->kind == gcoGameEventKind::LEVEL && event->code == kFlushEventCode)
        flush();
}

void gcoGarbageManager::release(gcoGameObject* object)
{
    if (!object || object->isKindOf(&gcoGameLevelObject::s_classDefinition))
        return;
    // An object that cannot be queued is destroyed at once rather than lost.
    if (CommonCore::isGameMode() || !m_queue.pushBack(object))
        destroyNow(object, kLineReleaseNow);
}

bool gcoGarbageManager::reclaim(gcoGameObject* object) { return object && m_queue.removeValue(object); }

void gcoGarbageManager::flush()
{
    // Objects destroyed here may release further objects: walk by index so
    // that entries appended meanwhile are flushed too.
    for (int32_t i = 0; i < m_queue.getCount(); ++i)
    {
        gcoGameObject* object = m_queue[i];
        m_queue[i] = nullptr;
        if (object)
            destroyNow(object, kLineFlush);
    }
    m_queue.clear();
}
} // namespace ZendelGame
