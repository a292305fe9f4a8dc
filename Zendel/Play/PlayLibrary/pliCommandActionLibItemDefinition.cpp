#include "Play/PlayLibrary/pliCommandActionLibItemDefinition.h"

namespace ZendelGame
{
namespace
{
gliLibInstanciableTypeNode* s_head = nullptr;
// The dictionary joins the module's static lists at load, so that the
// library loading rebuilds it.
[[maybe_unused]] const bool s_dictionaryListed = (pliCommandActionLibItemDefinition::getList(), true);
} // namespace

gliLibInstanciableTypeNode* pliCommandActionLibItemDefinition::getTypeNodes() { return s_head; }

bool pliCommandActionLibItemDefinition::add(pliCommandActionLibItemDefinition& definition, const char* name)
{
    return gliLibInstanciableTypeNode::append(s_head, definition, name);
}

pliCommandActionLibItemDefinition::List& pliCommandActionLibItemDefinition::getList()
{
    static List s_list("Actions");
    return s_list;
}
} // namespace ZendelGame
