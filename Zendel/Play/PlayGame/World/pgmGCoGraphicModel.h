#pragma once
// pgmGCoGraphicModel ("GameGraphicModel"): a placed model; the game keeps
// only its placement, and its sections carry no field of their own.

#include "Play/PlayGame/World/pgmGCoGameplayObjectBase.h"

namespace ZendelGame
{
class pgmGCoGraphicModel : public pgmGCoGameplayObjectBase
{
    GCO_DECLARE_CLASS()

public:
    using pgmGCoGameplayObjectBase::pgmGCoGameplayObjectBase;
    static gcoGameObject* createWithArg(uintptr_t id);

    // --- overrides: the section "GameGraphicModel" version 1, then the base.
    bool serialize(Zendel::zdiArchive& archive) override;
    bool serializeState(Zendel::zdiArchive& archive) override;
};
} // namespace ZendelGame
