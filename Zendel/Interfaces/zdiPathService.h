#pragma once
// The host's path service: the names of the path groups that the editor shows
// for paths and their points.

#include "Common/CommonCore/zdTypes.h"

namespace Zendel
{
// One path group: its name and its value (a bit mask; -1 for all groups).
struct zdiPathGroupName
{
    const char* name;
    int32_t value;
};

class zdiPathService
{
public:
    // Takes the table of path group names, closed by an entry whose name is
    // null. The host copies what it keeps.
    virtual void setGroupNames(const zdiPathGroupName* names) = 0;

protected:
    ~zdiPathService() = default;
};
} // namespace Zendel
