#pragma once
// The stand-in host's path service: keeps a copy of the path group names the
// module hands over (the last table wins) and counts the calls.

#include "Interfaces/zdiPathService.h"

#include <string>
#include <utility>
#include <vector>

namespace ZendelHost
{
class PathService final : public Zendel::zdiPathService
{
public:
    const std::vector<std::pair<std::string, int32_t>>& groupNames() const { return m_groupNames; }
    int setGroupNamesCalls() const { return m_calls; }

    void setGroupNames(const Zendel::zdiPathGroupName* names) override;

private:
    std::vector<std::pair<std::string, int32_t>> m_groupNames;
    int m_calls = 0;
};
} // namespace ZendelHost
