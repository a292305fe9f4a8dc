#pragma once
// pgmEffectDebugLog: the event lines of the effects that report them
// (" GAINS ", " STARTS ", " STOPS ", " LOOSES "). Each line goes to the
// host's log, where a developer who switched an effect controller's log on
// reads it, and the last ones stay in a fixed ring held by the effect
// manager: the oldest line gives way, and a long line is cut.

#include "Common/CommonCore/zdTypes.h"

namespace ZendelGame
{
class pgmEffectDebugLog
{
public:
    static constexpr int32_t kLineCount = 32;
    static constexpr uint32_t kLineSize = 256;

    void add(const char* line);
    void clear() { m_count = 0; }
    int32_t getCount() const { return m_count; }
    // The line at that index, oldest first; empty outside the kept lines.
    const char* getLine(int32_t index) const;

private:
    char m_lines[kLineCount][kLineSize] = {};
    int32_t m_first = 0;
    int32_t m_count = 0;
};
} // namespace ZendelGame
