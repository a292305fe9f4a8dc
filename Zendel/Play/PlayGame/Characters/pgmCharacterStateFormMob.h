#pragma once
// pgmCharacterStateFormMob: the form every character state uses; the rules
// are those of its base.

#include "Play/PlayGame/Characters/pgmCharacterStateFormBase.h"

namespace ZendelGame
{
class pgmCharacterStateFormMob : public pgmCharacterStateFormBase
{
public:
    ~pgmCharacterStateFormMob() override = default;
};
} // namespace ZendelGame
