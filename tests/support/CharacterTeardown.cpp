/*
 * Takes a character apart in stages: it gathers the components without duplicates, ends the skill
 * controller, releases the character and the rest, and only then frees their memory. Gathering
 * comes first because the list is read from the intact character.
 */
#include "support/CharacterTeardown.h"

#include "Game/GameCore/gcoGameComponent.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/Actions/pgmGCoCharacterActionController.h"
#include "Play/PlayGame/Effects/pgmGCoEffectController.h"
#include "Play/PlayGame/Characters/pgmGCoGraphicController.h"
#include "Play/PlayGame/World/pgmGCoInteractionController.h"
#include "Play/PlayGame/Movement/pgmGCoMovementController.h"
#include "Play/PlayGame/Skills/pgmGCoSkillController.h"
#include "Play/PlayGame/Skills/pgmGCoSkillTreeController.h"

#include <algorithm>
#include <vector>

namespace ZendelTest
{
using namespace ZendelGame;

void destroyCharacter(pgmGAcCharacter* character)
{
    if (!character)
        return;
    std::vector<gcoGameComponent*> components;
    auto keep = [&components](gcoGameComponent* component)
    {
        // A controller may be both pointed at by the character and bound to its engine object.
        // Listed twice, it would be freed twice.
        if (component && std::find(components.begin(), components.end(), component) == components.end())
            components.push_back(component);
    };
    keep(character->getMovementController());
    keep(character->getCharacterState());
    keep(character->getActionController());
    keep(character->getGraphicController());
    keep(pgmGetEffectController(character));
    keep(character->getSkillTreeController());
    keep(character->getInteractionController());
    CommonCore::zdVector<gcoGameComponent*> bound;
    // Asking for the base component class brings in every bound component, including kinds that
    // have no getter above.
    character->collectComponentsOfClass(&gcoGameComponent::s_classDefinition, bound);
    for (int32_t i = 0; i < bound.getCount(); ++i)
        keep(bound[i]);

    if (pgmGCoSkillController* skills = character->getSkillController())
    {
        // The bound components may include the skill controller. It is taken off the list because
        // it is freed right here, and the loops below would otherwise touch it again.
        components.erase(std::remove(components.begin(), components.end(), skills), components.end());
        skills->release(true);
        skills->destroy(gcoGameObject::kDestroyFree);
    }
    // Components read their owner while they are released, so the character
    // goes only once they all are.
    character->release(true);
    for (gcoGameComponent* component : components)
        component->release(true);
    // Freeing waits until every release is done, so no release can reach an object whose memory is
    // already gone.
    character->destroy(gcoGameObject::kDestroyFree);
    for (gcoGameComponent* component : components)
        component->destroy(gcoGameObject::kDestroyFree);
}
} // namespace ZendelTest
