/*
 * Registers the character's detection parameters as a library type whose own archive section
 * carries a version and no values.
 */
#include "Play/PlayLibrary/AI/pliCharacterDetectionParameters.h"

#include "Game/GameCore/gcoArchiveVersion.h"

namespace ZendelGame
{
namespace
{
// The rotation is neither copied nor stored: it belongs to the character's
// own data.
bool characterDetectionParametersSerializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    // Opening the section is the whole work here. Storing a field later would need a higher
    // version, so that version 1 sections are still read correctly.
    gcoArchiveVersion section(archive, 1,
                              gliLibInstanciableElt::getSerialTypeName(
                                  archive, pliCharacterDetectionParameters::getStaticMetadata(), element));
    return true;
}

// The null copy callback is what leaves the rotation out of copies.
gliLibInstanciableEltDef s_characterDetectionParametersCallbacks(nullptr, &characterDetectionParametersSerializeKind,
                                                                 nullptr, nullptr);
} // namespace

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliCharacterDetectionParameters, "characterDetectionParams",
                                  &s_characterDetectionParametersCallbacks)
} // namespace ZendelGame
