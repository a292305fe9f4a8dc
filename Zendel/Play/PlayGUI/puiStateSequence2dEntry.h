#pragma once
// puiStateSequence2dEntry: one sequence registered by the picture-sequence
// manager, keyed in its map by the library id it holds, with the screen made
// for it. The manager makes and frees both.

#include "Common/CommonCore/zdHashEntryConst.h"
#include "Common/CommonCore/zdString.h"

namespace ZendelGame
{
class puiStateSequence2d;

class puiStateSequence2dEntry : public CommonCore::zdHashEntryConst
{
public:
    explicit puiStateSequence2dEntry(const char* name) : m_sequenceName(name) { setName(m_sequenceName.c_str()); }
    puiStateSequence2dEntry(const puiStateSequence2dEntry&) = delete;
    puiStateSequence2dEntry& operator=(const puiStateSequence2dEntry&) = delete;

    CommonCore::zdString m_sequenceName;
    puiStateSequence2d* m_screen = nullptr;
};

} // namespace ZendelGame
