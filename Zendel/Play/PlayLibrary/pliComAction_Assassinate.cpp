/*
 * Ties a command kind without fields of its own into the library: its type definition points to a
 * callback table, and that table points to the kind's command record. The copy and serialize
 * callbacks have no field to handle.
 */
#include "Play/PlayLibrary/pliComAction_Assassinate.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Interfaces/zdiArchive.h"
#include "Play/PlayLibrary/pliCommandActionLibItemDefinition.h"

namespace ZendelGame
{
namespace
{
bool serializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    // The local is created for its constructor, which deals with the section's type name and
    // version 1.
    gcoArchiveVersion version(
        archive, 1,
        gliLibInstanciableElt::getSerialTypeName(archive, pliComAction_Assassinate::getStaticMetadata(), element));
    (void)version;
    (void)element;
    return true;
}

void copyKind(const gliLibInstanciableElt* sourceElement, gliLibInstanciableElt* targetElement)
{
    (void)sourceElement;
    (void)targetElement;
}

gliLibInstanciableEltDef s_callbacks(&copyKind, &serializeKind, nullptr, nullptr,
                                     &pliComAction_Assassinate::s_definition);
} // namespace

constinit pliCommandActionLibItemDefinition
    pliComAction_Assassinate::s_definition(&pliComAction_Assassinate_Metadata::s_instance, nullptr, 0);

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliComAction_Assassinate, "Assassinate", &s_callbacks)
} // namespace ZendelGame
