#pragma once
// pgmEffectSkillSetAttribute: fixes an attribute of the character at a value
// while it runs, as an override on the attribute. Overrides of one attribute
// may end in any order: the attribute shows the newest still in force and its
// own value once the last is gone. Life keeps its percentage.

#include "Play/PlayGame/CharacterStateEffects/pgmEffectSkill.h"
#include "Play/PlayGame/Utils/pgmValueStack.h"

namespace ZendelGame
{
class pgmEffectSkillSetAttribute : public pgmEffectSkill
{
    GCO_DECLARE_CLASS()

public:
    pgmEffectSkillSetAttribute() = default;
    static gcoGameObject* create();

    // The base, then flags 1 and 2: a stop before the start runs neither
    // hook, an end before the start applies and takes back at once.
    bool bindDefinition(const pliEffect* definition) override;
    void onStart() override;
    void onStop() override;
    void getDebugText(CommonCore::zdString& out) const override;

private:
    bool m_applied = false;
    pgmValueStackHandle<float> m_override;
};
} // namespace ZendelGame
