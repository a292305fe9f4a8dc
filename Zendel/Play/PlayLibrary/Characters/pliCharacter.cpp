/*
 * Reaches a character definition through the actor that carries it, and builds names qualified by
 * race, specifier and sex. The name builder measures its parts first, then writes them into
 * storage sized once. Both passes must skip and join parts alike, or the text would not fit its
 * length.
 */
#include "Play/PlayLibrary/Characters/pliCharacter.h"

#include "Play/PlayGame/Characters/pgmGAcCharacter.h"

#include <cstring>

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliCharacter, "character")

// The own fields start on the model's 16-byte boundary, not behind the game actor.
static_assert(alignof(pliCharacter) == 16);

pliCharacter* pliCharacter::getFromActor(gcoGameObject* object)
{
    pgmGAcCharacter* actor = pgmGAcCharacter::fromActor(object);
    return actor ? actor->getCharacterElement() : nullptr;
}

bool pliCharacter::buildQualifiedName(CommonCore::zdString& out, const char* baseName, const pliCharacter* character,
                                      uint32_t flags)
{
    out.clear();
    // Clearing the flags keeps the table below from reading through the null character.
    if (!character)
        flags = 0;
    const char* parts[4] = {
        flags & kQualifyRace ? character->race.get() : nullptr,
        baseName,
        flags & kQualifySpecifier ? character->specifier.get() : nullptr,
        (flags & kQualifyFemale) && character->sex.get() == pliLibECharacterSex_FEMALE ? "f" : nullptr,
    };

    size_t length = 0;
    // Each part after the first adds one for its "_": "men", "torch", "old" and "f" take 3 + 6 + 4
    // + 2 = 15.
    for (const char* part : parts)
        if (part && part[0])
            length += (length ? 1 : 0) + std::strlen(part);
    if (length == 0)
        return true;
    // The limit is tested before the cast, which could otherwise cut the length short.
    if (length >= 0x7fffffffu || !out.resize(static_cast<uint32_t>(length)))
    {
        out.clear();
        return false;
    }

    char* write = out.getBuffer();
    for (const char* part : parts)
    {
        if (!part || !part[0])
            continue;
        if (write != out.getBuffer())
            *write++ = '_';
        size_t n = std::strlen(part);
        std::memcpy(write, part, n);
        write += n;
    }
    *write = '\0';
    return true;
}
} // namespace ZendelGame
