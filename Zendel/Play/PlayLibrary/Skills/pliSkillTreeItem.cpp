#include "Play/PlayLibrary/Skills/pliSkillTreeItem.h"

#include "Common/CommonCore/zdString.h"
#include "Common/CommonCore/zdStringUtil.h"
#include "Common/CommonCore/zdUniString.h"
#include "Game/GameCore/gcoLocalizedText.h"
#include "Play/PlayLibrary/Skills/pliSkillTree.h"

#include <cstring>

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliSkillTreeItem, "skillTreeItem")

namespace
{
// How many items a prerequisite chain may visit: a tree whose prerequisites
// come back to an item already seen would otherwise never end.
constexpr uint32_t kMaxChain = 64;
} // namespace

const char* pliSkillTreeItem::findIcon(const pliSkillTree* tree, const pliSkillTreeItem* item)
{
    if (!item)
        return nullptr;
    const pliSkillTreeItem* seen[kMaxChain];
    uint32_t count = 0;
    while (item && count < kMaxChain)
    {
        for (uint32_t i = 0; i < count; ++i)
        {
            if (seen[i] == item)
                item = nullptr;
        }
        if (!item)
            break;
        seen[count++] = item;
        const pliSkillTreeItemDesc* description = item->description.get();
        if (description && !description->icon.isEmpty())
            return description->icon.get();
        item = pliSkillTree::findPrerequisite(tree, item);
    }
    return kIconNotFound;
}

CommonCore::zdString& pliSkillTreeItem::getIcon(CommonCore::zdString& out, const pliSkillTree* tree,
                                                const pliSkillTreeItem* item)
{
    if (const char* icon = findIcon(tree, item))
        out = icon;
    return out;
}

namespace
{
// Room on the stack for a name key: the key of an id longer than it holds
// is composed in a string of its own.
constexpr uint32_t kNameRoom = pliSkillTreeItem::NameRoom::kUnits;

// Calls ask with the key of the item's name: the description's publicName
// where the library holds it, else "#SKILL_" and the id in upper case
// composed on the stack.
template <typename Ask> auto askWithNameKey(const pliSkillTreeItem& item, Ask ask)
{
    const pliSkillTreeItemDesc* description = item.description.get();
    if (description && !description->publicName.isEmpty())
        return ask(description->publicName.get());
    static constexpr char kPrefix[] = "#SKILL_";
    constexpr uint32_t kPrefixLength = sizeof(kPrefix) - 1;
    const char* id = item.idSkillTree.c_str();
    const uint32_t idLength = id ? static_cast<uint32_t>(std::strlen(id)) : 0;
    if (kPrefixLength + idLength < kNameRoom)
    {
        char key[kNameRoom];
        std::memcpy(key, kPrefix, kPrefixLength);
        for (uint32_t i = 0; i < idLength; ++i)
            key[kPrefixLength + i] = CommonCore::zdStringUtil::toUpper(id[i]);
        key[kPrefixLength + idLength] = '\0';
        return ask(static_cast<const char*>(key));
    }
    CommonCore::zdString key(kPrefix);
    CommonCore::zdString upper(id);
    CommonCore::zdStringUtil::toUpper(upper);
    key += upper;
    return ask(key.c_str());
}
} // namespace

void pliSkillTreeItem::getPublicName(CommonCore::zdUniString& out, const pliSkillTreeItem* item)
{
    if (!item)
    {
        out.set(nullptr);
        return;
    }
    if (!askWithNameKey(*item, [&out](const char* key) { return gcoGetLocalizedText(key, out); }))
        CommonCore::zdStringUtil::toUniString(item->idSkillTree.c_str(), out);
}

const char16_t* pliSkillTreeItem::findPublicName(const pliSkillTreeItem* item, NameRoom& room)
{
    if (!item)
        return u"";
    bool found = false;
    const char16_t* text =
        askWithNameKey(*item, [&found](const char* key) { return gcoHostLocalizedText(key, found); });
    if (found && text)
        return text;
    const char* id = item->idSkillTree.c_str();
    if (CommonCore::zdStringUtil::toUniString(id ? id : "", room.id, NameRoom::kUnits))
        return room.id;
    // Refused room leaves what the host answered (its placeholder), as a
    // name copied into a string does.
    if (!CommonCore::zdStringUtil::toUniString(id, room.longId))
        return text ? text : u"";
    return room.longId.c_str() ? room.longId.c_str() : u"";
}

bool pliSkillTreeItem::checkItemConditions(const pliSkillTreeItem* item, gcoGameObject* subjectComponent,
                                           gcoGameObject* subjectObject)
{
    return item && pliSkillTree::checkList(item->conditions, subjectComponent, subjectObject);
}
} // namespace ZendelGame
