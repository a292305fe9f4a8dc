#include "Game/GameCinematic/gciArchiveHelper.h"

#include "Game/GameCinematic/gciPlayerSpares.h"

namespace ZendelGame
{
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
    made = gcoGameObjectDefinition::createByName(name);
    if (made && !made->serialize(archive))
    {
        made->destroy(gcoGameObject::kDestroyFree);
        made = nullptr;
        return false;
    }
    return true;
}
} // namespace ZendelGame
