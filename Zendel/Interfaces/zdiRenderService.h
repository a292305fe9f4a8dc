#pragma once
// The host's renderer settings that follow the game: the point the view is
// focused on (depth of field, level of detail and streaming around it are
// the host's matter).

#include "Common/CommonCore/zdTypes.h"

namespace Zendel
{
class zdiRenderService
{
public:
    virtual void setFocusPoint(const float point[3]) = 0;

protected:
    ~zdiRenderService() = default;
};
} // namespace Zendel
