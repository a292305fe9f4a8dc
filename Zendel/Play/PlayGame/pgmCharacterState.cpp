#include "Play/PlayGame/pgmCharacterState.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Play/PlayLibrary/pliSkillParameters.h"

#include <algorithm>
#include <new>

namespace ZendelGame
{
gcoGameObjectDefinition pgmCharacterState::s_classDefinition;

const char* pgmCharacterState::getRegisteredName() { return "CharacterState"; }

gcoGameObject* pgmCharacterState::createWithArg(uintptr_t engineComponent)
{
    void* block = CommonCore::memoryAlloc(static_cast<uint32_t>(sizeof(pgmCharacterState)),
                                          "PlayGame\\pgmCharacterState.h", __LINE__, nullptr);
    return block ? ::new (block) pgmCharacterState(static_cast<Zendel::zdiEngineId>(engineComponent)) : nullptr;
}

pgmCharacterState* pgmCharacterState::fromObject(gcoGameObject* object)
{
    return object && object->isKindOf(&s_classDefinition) ? static_cast<pgmCharacterState*>(object) : nullptr;
}

float pgmCharacterState::getAttribute(int32_t index) const
{
    return index >= 0 && index < kAttributeCount ? m_attributes[index].getValue() : 0.0f;
}

pgmCharacterAttribute* pgmCharacterState::getAttributeEntry(int32_t index)
{
    return index >= 0 && index < kAttributeCount ? &m_attributes[index] : nullptr;
}

void pgmCharacterState::setAttributeBase(int32_t index, float base)
{
    if (pgmCharacterAttribute* entry = getAttributeEntry(index))
        entry->base = base;
}

void pgmCharacterState::setLife(float value)
{
    if (value == m_life)
        return;
    float life = std::max(std::min(value, getLifeMax()), 0.0f);
    const float floor = lifeFloor();
    if (life < floor + 0.001f)
        life = floor;
    m_life = life;
}

void pgmCharacterState::setConcentration(float value)
{
    if (value != m_concentration)
        m_concentration = std::max(std::min(value, getConcentrationMax()), 0.0f);
}

void pgmCharacterState::setRage(float value)
{
    if (value != m_rage)
        m_rage = std::max(std::min(value, getRageMax()), 0.0f);
}

bool pgmCharacterState::isDead() const { return m_life == 0.0f && !m_cheatGodMode && !m_godModeAllowed; }

float pgmCharacterState::getSkillConcentrationCost(const pliSkillParameters* parameters) const
{
    return parameters ? float(parameters->concentrationCost) *
                            (1.0f + getAttribute(pliLibECharacterAttribute_CONCENTRATION_COST_MULT))
                      : 0.0f;
}

float pgmCharacterState::getSkillRageCost(const pliSkillParameters* parameters) const
{
    return parameters ? float(parameters->rageCost) * (1.0f + getAttribute(pliLibECharacterAttribute_RAGE_COST_MULT))
                      : 0.0f;
}

float pgmCharacterState::getSkillLifeCost(const pliSkillParameters* parameters) const
{
    return parameters ? float(parameters->lifeCost) * (1.0f + getAttribute(pliLibECharacterAttribute_LIFE_COST_MULT))
                      : 0.0f;
}

int32_t pgmCharacterState::checkSkillCosts(const pliSkillParameters* parameters) const
{
    if (!parameters)
        return 0;
    return parameters->checkCosts(m_concentration, getAttribute(pliLibECharacterAttribute_CONCENTRATION_COST_MULT),
                                  m_rage, getAttribute(pliLibECharacterAttribute_RAGE_COST_MULT), m_life,
                                  getAttribute(pliLibECharacterAttribute_LIFE_COST_MULT));
}

[[maybe_unused]] static const bool s_registered = pgmCharacterState::s_classDefinition.initWithArgFactory(
    &gcoGameComponent::s_classDefinition, sizeof(pgmCharacterState), &pgmCharacterState::getRegisteredName,
    &pgmCharacterState::createWithArg);
} // namespace ZendelGame
