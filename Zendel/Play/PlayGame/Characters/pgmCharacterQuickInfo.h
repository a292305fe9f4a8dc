#pragma once
// pgmCharacterQuickInfo: a floating info shown over a character (a damage or
// heal figure, an effect's name, a debug event). Copied by value; the text is
// owned. The character state queues them and the fight screens take them.

#include "Common/CommonCore/zdString.h"

namespace ZendelGame
{
struct pgmCharacterQuickInfo
{
    // When a queued info is shown.
    enum DelayMode : int32_t
    {
        SHOW_NEXT_TAKE = 0,
        SHOW_TAKE_AFTER_NEXT = 1,
        SHOW_WHEN_DELAY_PASSED = 2,
    };

    // Chosen by the writer: 7 a life gain, 1 a loss, 8 a debug event, 0 an effect.
    int32_t kind = 0;
    float amount = 0.0f;
    bool highlighted = false;
    // Attack figures of an attack result; 0 from other writers.
    uint32_t param0 = 0;
    uint32_t param1 = 0;
    uint32_t param2 = 0;
    // A localisation key or a text.
    CommonCore::zdString text;
    int32_t infoType = 1;
    int32_t delayMode = SHOW_NEXT_TAKE;
    // Seconds; counts down only in SHOW_WHEN_DELAY_PASSED.
    float delay = -1.0f;
    // The definition that produced the info: infos of one non-null source merge.
    const void* source = nullptr;
};

// A copy whose text the host refused (see CommonCore::isLostCopy).
inline bool zdIsLostCopy(const pgmCharacterQuickInfo& copy, const pgmCharacterQuickInfo& source)
{
    return CommonCore::isLostCopy(copy.text, source.text);
}
} // namespace ZendelGame
