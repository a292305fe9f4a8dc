#include "hostPathService.h"

namespace ZendelHost
{
void PathService::setGroupNames(const Zendel::zdiPathGroupName* names)
{
    ++m_calls;
    m_groupNames.clear();
    for (const Zendel::zdiPathGroupName* entry = names; entry && entry->name; ++entry)
        m_groupNames.emplace_back(entry->name, entry->value);
}
} // namespace ZendelHost
