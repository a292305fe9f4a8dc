#include "Game/GameCinematic/gciArchiveHelper.h"

#include "Game/GameCinematic/gciPlayerSpares.h"

namespace ZendelGame
{
namespace
{
// Elements hold lists of elements (a cutscene its objects, an object its
// tracks, a track its keys), three deep in a cutscene. An archive that nests
// them deeper than this is damaged: reading on would run out of stack.
constexpr int32_t kArchiveHelperMaxReadDepth = 16;
// How deep the elements being read are nested.
int32_t s_archiveHelperReadDepth = 0;
} // namespace

void gciArchiveHelper::destroyElement(gcoGameObject* element)
{
    if (!gciPlayerSpares::destroyKeepingActor(element))
        element->destroy(gcoGameObject::kDestroyFree);
}

bool gciArchiveHelper::writeElement(Zendel::zdiArchive& archive, gcoGameObject* element)
{
    CommonCore::zdString type(element->getClassName());
    archive.serializeString("ObjectType", type);
    return element->serialize(archive);
}

bool gciArchiveHelper::readElement(Zendel::zdiArchive& archive, gcoGameObject*& made)
{
    made = nullptr;
    CommonCore::zdString type;
    if (!archive.serializeString("ObjectType", type))
        return false;
    const char* name = type.c_str();
    if (!name || !*name)
        return true;
    if (s_archiveHelperReadDepth >= kArchiveHelperMaxReadDepth)
        return false;
    made = gcoGameObjectDefinition::createByName(name);
    ++s_archiveHelperReadDepth;
    const bool read = !made || made->serialize(archive);
    --s_archiveHelperReadDepth;
    if (!read)
    {
        made->destroy(gcoGameObject::kDestroyFree);
        made = nullptr;
        return false;
    }
    return true;
}
} // namespace ZendelGame
