#pragma once
// pgmCharacterStateFormBase: the rules by which a character state resets its
// typed states and derives its dependent attributes (maxima, regenerations,
// defences, detection) from the main ones. The state owns one form, made by
// pgmCharacterState::initialise.

#include "Common/CommonCore/zdTypes.h"
#include "Play/PlayGame/Utils/pgmValueStack.h"

namespace ZendelGame
{
class pgmCharacterAttributeTable;
class pgmGAcCharacter;

class pgmCharacterStateFormBase
{
public:
    virtual ~pgmCharacterStateFormBase() = default;
    // Every typed state takes its default as an outright set, without event.
    virtual void resetStates(pgmValueStack<int32_t>* states);
    // A hook of the forms that does nothing.
    virtual void onFormHook(uintptr_t first, uintptr_t second);
    // Writes the bases of the dependent attributes from the current values of
    // the main ones (factor, bonus and overrides stay); the character is not used.
    virtual void computeDependentAttributes(pgmCharacterAttributeTable attributes, pgmGAcCharacter* character);
};
} // namespace ZendelGame
