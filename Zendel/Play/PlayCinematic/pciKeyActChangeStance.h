#pragma once
// pciKeyActChangeStance ("KeyActChangeStance"): the character of its
// animated object takes a stance (at once by default, and then the camera
// cuts no longer concern it); the start-of-cutscene reset leaves it in that
// stance. Section "KeyActChangeStance" version 4, then the action key's:
// the stance by name from version 3 (before, a number of the stance table
// of the data's version), the blending by name from version 4 (a number in
// 2 and 3).

#include "Play/PlayCinematic/pciKeyActChaAction.h"

namespace ZendelGame
{
class pciKeyActChangeStance : public pciKeyActChaAction
{
    GCO_DECLARE_CLASS()

public:
    pciKeyActChangeStance();
    static gcoGameObject* create();

    bool copyInto(gcoGameObject* target) const override;
    bool serialize(Zendel::zdiArchive& archive) override;
    float getLength(gciGAcCutscenePlayer*) const override { return 0.0f; }

    // The stances the editor offers: those the character of the key's
    // object has actions for, when the current world has it (else the list
    // stays as it was). Answers the list.
    const CommonCore::zdEnumDictionaryEntry* rebuildStanceList() const;

    int32_t ActionStance;

protected:
    bool apply(gciGAcCutscenePlayer* player, gciBoundObject bound, bool immediate) override;
};
} // namespace ZendelGame
