#pragma once
// pgmSkillEffectLifeController ("SkillLifeControllerEffect"): ties the
// effect container of one step of a running skill to the skill. The skill
// is its user: when the skill lets go (its step ended, or it is released)
// the container may finish; when the controller is released first the skill
// forgets it.

#include "Common/CommonCore/zdString.h"
#include "Play/PlayGame/Effects/pgmEffectLifeController.h"

namespace ZendelGame
{
class gcoGameActor;
class pgmSkill;
struct pliSkill;

class pgmSkillEffectLifeController : public pgmEffectLifeController
{
    GCO_DECLARE_CLASS()

public:
    pgmSkillEffectLifeController() = default;
    static gcoGameObject* create();

    // The base, then skill, definition, target and name.
    bool copyInto(gcoGameObject* target) const override;
    // The base clear, and the skill is forgotten.
    void clearRequest() override;

    // Binds the skill with its target, definition and name; without skill
    // the name becomes "---".
    void setSkill(pgmSkill* skill);
    pgmSkill* getSkill() const { return m_skill; }
    const pliSkill* getDefinition() const { return m_definition; }
    gcoGameActor* getTarget() const { return m_target; }
    const char* getName() const { return m_longName.isEmpty() ? m_name : m_longName.c_str(); }
    // "SKILL : <name>" into out.
    void getDebugText(CommonCore::zdString& out) const override;

private:
    // A launch binds a controller per step: the name is copied into the
    // room inside the controller, and only a longer one into a host string.
    void setName(const char* name);

    static constexpr uint32_t kNameRoom = 64;
    char m_name[kNameRoom] = {};
    CommonCore::zdString m_longName;
    pgmSkill* m_skill = nullptr;
    const pliSkill* m_definition = nullptr;
    gcoGameActor* m_target = nullptr;
};
} // namespace ZendelGame
