/*
 * Translates between a script element's type name, made of a prefix and a kind, and the value of
 * that kind in a dictionary. It also holds the archive calls used by the header's templates, so
 * that the header gets by with a forward declaration of the archive.
 */
#include "Play/PlayGame/World/pgmScriptListSlots.h"

#include "Common/CommonCore/zdLibElementMetadata.h"
#include "Common/CommonCore/zdShortText.h"
#include "Interfaces/zdiArchive.h"

#include <cstring>

namespace ZendelGame
{
bool pgmScriptListSlots::isReading(Zendel::zdiArchive& archive) { return archive.isReading(); }

bool pgmScriptListSlots::serializeCount(Zendel::zdiArchive& archive, const char* key, uint32_t& count)
{
    return archive.serializeUInt(key, count);
}

int32_t pgmScriptListSlots::typeValue(const gliLibInstanciableElt* element, const char* prefix,
                                      const CommonCore::zdEnumDictionaryEntry* dictionary)
{
    const CommonCore::zdLibElementMetadata* type = element ? element->getMetadata() : nullptr;
    if (!type || !prefix)
        return 0;
    const char* name = type->getTypeName();
    const size_t length = std::strlen(prefix);
    if (std::strncmp(name, prefix, length) != 0)
        return 0;
    bool found = false;
    // With the prefix "Abc" the type "AbcSet" is looked up as "Set"; a type without the prefix has
    // already given 0.
    const int32_t* value = CommonCore::findEnumValueByName(dictionary, name + length, &found);
    return found && value ? *value : 0;
}

CommonCore::zdLibElementMetadata* pgmScriptListSlots::typeOfKind(const char* prefix, const char* kindName)
{
    // "None" stands for no element, so no type name is built from it.
    if (!prefix || !kindName || std::strcmp(kindName, "None") == 0)
        return nullptr;
    char typeName[CommonCore::kShortTextSize];
    CommonCore::formatShortText(typeName, sizeof typeName, "%s%s", prefix, kindName);
    return typeName[0] ? CommonCore::zdLibElementMetadata::findByName(typeName) : nullptr;
}
} // namespace ZendelGame
