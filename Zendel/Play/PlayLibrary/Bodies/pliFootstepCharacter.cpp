#include "Play/PlayLibrary/Bodies/pliFootstepCharacter.h"

#include "Play/PlayLibrary/Bodies/pliFootstepLibrary.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliFootstepCharacter, "character")

pliFootstep* pliFootstepCharacter::findFootstep(const pliFootstepCharacter* character, int32_t materialId,
                                                int32_t footstepKind)
{
    if (!character || !pliFootstepLibrary::getLoaded())
        return nullptr;
    // A material of the right id without the kind does not end the search:
    // a later material of the same id may still have it.
    for (uint32_t m = 0; m < character->materials.getCount(); ++m)
    {
        const pliFootstepMaterial* material = character->materials.at(m);
        if (!material || static_cast<int32_t>(material->id.get()) != materialId)
            continue;
        for (uint32_t f = 0; f < material->footsteps.getCount(); ++f)
        {
            pliFootstep* footstep = material->footsteps.at(f);
            if (footstep && static_cast<int32_t>(footstep->id.get()) == footstepKind)
                return footstep;
        }
    }
    return nullptr;
}
} // namespace ZendelGame
