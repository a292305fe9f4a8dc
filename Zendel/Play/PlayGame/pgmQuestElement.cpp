/*
 * Names a log element after its library definition; lookups compare this name.
 */
#include "Play/PlayGame/pgmQuestElement.h"

#include "Play/PlayLibrary/pliLibraryQuestElement.h"

namespace ZendelGame
{
const char* pgmQuestElement::getName() const { return m_definition ? m_definition->getName() : nullptr; }
} // namespace ZendelGame
