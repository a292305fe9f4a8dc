#include "Play/PlayLibrary/Skills/pliSkillTreeItem.h"

#include "Common/CommonCore/zdString.h"
#include "Common/CommonCore/zdStringUtil.h"
#include "Common/CommonCore/zdUniString.h"
#include "Game/GameCore/gcoLocalizedText.h"
#include "Play/PlayLibrary/Skills/pliSkillTree.h"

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

void pliSkillTreeItem::getPublicName(CommonCore::zdUniString& out, const pliSkillTreeItem* item)
{
    if (!item)
    {
        out.set(nullptr);
        return;
    }
    const pliSkillTreeItemDesc* description = item->description.get();
    CommonCore::zdString key;
    if (description && !description->publicName.isEmpty())
        key = description->publicName.get();
    else
    {
        key = "#SKILL_";
        CommonCore::zdString id(item->idSkillTree.c_str());
        CommonCore::zdStringUtil::toUpper(id);
        key += id;
    }
    if (!gcoGetLocalizedText(key.c_str(), out))
        CommonCore::zdStringUtil::toUniString(item->idSkillTree.c_str(), out);
}

bool pliSkillTreeItem::checkItemConditions(const pliSkillTreeItem* item, gcoGameObject* subjectComponent,
                                           gcoGameObject* subjectObject)
{
    return item && pliSkillTree::checkList(item->conditions, subjectComponent, subjectObject);
}
} // namespace ZendelGame
