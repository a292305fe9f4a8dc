/*
 * Searches an action context's parameters from the head for an effect; parameters without an
 * object or with another kind are passed over, and later effects are ignored.
 */
#include "Play/PlayGame/pgmEffectContext.h"

#include "Game/GameCore/gcoActionContext.h"
#include "Play/PlayGame/pgmEffect.h"

namespace ZendelGame
{
pgmEffect* pgmEffectContext::findEffect(const gcoActionContext& context)
{
    for (auto* node = context.getParams().getHead(); node; node = node->getNext())
    {
        gcoGameObject* object = node->getValue().getObject();
        if (object && object->isKindOf(&pgmEffect::s_classDefinition))
            return static_cast<pgmEffect*>(object);
    }
    return nullptr;
}
} // namespace ZendelGame
