#include "Play/PlayGame/Quests/pgmGCoReputationController.h"

#include "Common/CommonCore/zdStringUtil.h"

namespace ZendelGame
{
gcoGameObjectDefinition pgmGCoReputationController::s_classDefinition;

const char* pgmGCoReputationController::getRegisteredName() { return "ReputationController"; }

gcoGameObject* pgmGCoReputationController::createWithArg(uintptr_t id)
{
    return CommonCore::create<pgmGCoReputationController>("PlayGame\\pgmGCoReputationController.h", __LINE__,
                                                          static_cast<Zendel::zdiEngineId>(id));
}

[[maybe_unused]] static const bool s_registered = pgmGCoReputationController::s_classDefinition.initWithArgFactory(
    &gcoGameComponent::s_classDefinition, sizeof(pgmGCoReputationController),
    &pgmGCoReputationController::getRegisteredName, &pgmGCoReputationController::createWithArg);

bool pgmGCoReputationController::addReputation(const char* name, float value)
{
    if (!name)
        return false;
    for (int32_t i = 0; i < m_reputations.getCount(); ++i)
    {
        if (CommonCore::zdStringUtil::isEqual(m_reputations[i].name.c_str(), name))
        {
            m_reputations[i].value += value;
            return true;
        }
    }
    Reputation entry;
    entry.name = name;
    entry.value = value;
    if (CommonCore::isLostCopy(entry.name, CommonCore::zdString(name)))
        return false;
    return m_reputations.pushBack(std::move(entry));
}

bool pgmGCoReputationController::addAttitude(const char* charName, int32_t type, float value)
{
    if (!charName)
        return false;
    Attitude* attitude = const_cast<Attitude*>(findAttitude(charName));
    if (!attitude)
    {
        Attitude entry;
        entry.charName = charName;
        if (CommonCore::isLostCopy(entry.charName, CommonCore::zdString(charName)) ||
            !m_attitudes.pushBack(std::move(entry)))
            return false;
        attitude = &m_attitudes[m_attitudes.getCount() - 1];
    }
    for (int32_t i = 0; i < attitude->values.getCount(); ++i)
    {
        if (attitude->values[i].type == type)
        {
            attitude->values[i].value += value;
            return true;
        }
    }
    return attitude->values.pushBack(AttitudeValue{value, type});
}

float pgmGCoReputationController::getReputation(const char* name) const
{
    if (!name)
        return 0.0f;
    for (int32_t i = 0; i < m_reputations.getCount(); ++i)
    {
        if (CommonCore::zdStringUtil::isEqual(m_reputations[i].name.c_str(), name))
            return m_reputations[i].value;
    }
    return 0.0f;
}

const pgmGCoReputationController::Attitude* pgmGCoReputationController::findAttitude(const char* charName) const
{
    if (!charName)
        return nullptr;
    for (int32_t i = 0; i < m_attitudes.getCount(); ++i)
    {
        if (CommonCore::zdStringUtil::isEqual(m_attitudes[i].charName.c_str(), charName))
            return &m_attitudes[i];
    }
    return nullptr;
}

int32_t pgmGCoReputationController::getDominantAttitude(const char* charName) const
{
    const Attitude* attitude = findAttitude(charName);
    float best = 0.0f;
    int32_t dominant = 0;
    for (int32_t i = 0; attitude && i < attitude->values.getCount(); ++i)
    {
        if (attitude->values[i].value >= best)
        {
            best = attitude->values[i].value;
            dominant = attitude->values[i].type;
        }
    }
    return dominant;
}

bool pgmGCoReputationController::hasDominantAttitude(const char* charName, int32_t type) const
{
    return getDominantAttitude(charName) == type;
}
} // namespace ZendelGame
