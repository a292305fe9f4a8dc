#include "Play/PlayGame/Quests/pgmGCoObjectsStateController.h"

#include "Common/CommonCore/zdStringUtil.h"

namespace ZendelGame
{
gcoGameObjectDefinition pgmGCoObjectsStateController::s_classDefinition;

const char* pgmGCoObjectsStateController::getRegisteredName() { return "ObjectsStateController"; }

gcoGameObject* pgmGCoObjectsStateController::createWithArg(uintptr_t id)
{
    return CommonCore::create<pgmGCoObjectsStateController>("PlayGame\\pgmGCoObjectsStateController.h", __LINE__,
                                                            static_cast<Zendel::zdiEngineId>(id));
}

[[maybe_unused]] static const bool s_registered = pgmGCoObjectsStateController::s_classDefinition.initWithArgFactory(
    &gcoGameComponent::s_classDefinition, sizeof(pgmGCoObjectsStateController),
    &pgmGCoObjectsStateController::getRegisteredName, &pgmGCoObjectsStateController::createWithArg);

pgmGCoObjectsStateController::LevelStates*
pgmGCoObjectsStateController::findLevel(const CommonCore::zdFileName& level) const
{
    for (int32_t i = 0; i < m_levels.getCount(); ++i)
    {
        if (CommonCore::zdStringUtil::isEqual(static_cast<const char*>(m_levels[i].level),
                                              static_cast<const char*>(level)))
            return const_cast<LevelStates*>(&m_levels[i]);
    }
    return nullptr;
}

bool pgmGCoObjectsStateController::setObjectState(const CommonCore::zdFileName& level, const char* objectName,
                                                  int32_t state, int32_t isGameActor)
{
    if (!objectName)
        return false;
    LevelStates* record = findLevel(level);
    if (!record)
    {
        LevelStates fresh;
        fresh.level = level;
        if (CommonCore::isLostCopy(fresh.level, level) || !m_levels.pushBack(std::move(fresh)))
            return false;
        record = &m_levels[m_levels.getCount() - 1];
    }
    for (int32_t i = 0; i < record->objects.getCount(); ++i)
    {
        if (CommonCore::zdStringUtil::isEqual(record->objects[i].name.c_str(), objectName))
        {
            record->objects[i].state = state;
            return true;
        }
    }
    ObjectState entry;
    entry.name = objectName;
    entry.state = state;
    entry.isGameActor = isGameActor;
    if (CommonCore::isLostCopy(entry.name, CommonCore::zdString(objectName)))
        return false;
    return record->objects.pushBack(std::move(entry));
}

int32_t pgmGCoObjectsStateController::getObjectState(const CommonCore::zdFileName& level, const char* objectName) const
{
    if (!objectName)
        return 0;
    const LevelStates* record = findLevel(level);
    if (!record)
        return 0;
    for (int32_t i = 0; i < record->objects.getCount(); ++i)
    {
        if (CommonCore::zdStringUtil::isEqual(record->objects[i].name.c_str(), objectName))
            return record->objects[i].state;
    }
    return 0;
}
} // namespace ZendelGame
