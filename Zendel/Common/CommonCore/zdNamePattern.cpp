#include "Common/CommonCore/zdNamePattern.h"

#include "Common/CommonCore/zdCommonCore.h"

#include <cstdio>
#include <cstring>

namespace CommonCore
{
namespace
{
inline unsigned char namePatternLowerAscii(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c + ('a' - 'A')) : c;
}

// wildcardMatch runs the pattern as a small automaton over the text instead
// of backtracking: a backtracking matcher takes exponential time on patterns
// such as "*a*a*a*a*b" against a long run of "a", and the names come from
// authored data. Each pattern position carries these flags:
constexpr uint8_t kAtPosition = 1;   // the character at this position is next to match
constexpr uint8_t kSwallowing = 2;   // a star run before this position is swallowing characters
constexpr uint8_t kAfterStarRun = 4; // this position follows a run of "*" and "?" holding a "*"

// A star swallows nothing as well: reaching a "*" also reaches what follows it.
void followStars(const char* pattern, uint8_t* state, uint32_t length)
{
    for (uint32_t i = 0; i < length; ++i)
        if ((state[i] & kAtPosition) && pattern[i] == '*')
            state[i + 1] |= kAtPosition;
}

// Moves every flag over one text character x. Transitions go from a position
// to itself or to the next one, so walking the positions downwards updates
// the flags in place.
bool step(const char* pattern, uint8_t* state, uint32_t length, unsigned char x)
{
    bool alive = false;
    for (uint32_t i = length + 1; i-- > 0;)
    {
        const uint8_t current = state[i];
        if (i < length)
        {
            const unsigned char p = static_cast<unsigned char>(pattern[i]);
            bool advances = false;
            if (current & kAtPosition)
                advances = p == '?' || (p != '*' && namePatternLowerAscii(p) == namePatternLowerAscii(x));
            // After swallowing, the star stops only on the exact character.
            if ((current & kSwallowing) && p == x)
                advances = true;
            state[i + 1] = static_cast<uint8_t>((state[i + 1] & ~kAtPosition) | (advances ? kAtPosition : 0));
            alive |= advances;
        }
        const bool swallows = (current & kSwallowing) || ((current & kAtPosition) && (current & kAfterStarRun));
        state[i] = static_cast<uint8_t>((state[i] & ~kSwallowing) | (swallows ? kSwallowing : 0));
        alive |= swallows;
    }
    state[0] &= static_cast<uint8_t>(~kAtPosition);
    return alive;
}
} // namespace

bool isNullOrEmpty(const char* text) { return !text || !*text; }

bool wildcardMatch(const char* pattern, const char* text)
{
    if (!pattern)
        pattern = "";
    if (!text)
        text = "";
    const size_t fullLength = strlen(pattern);
    if (fullLength >= 0xFFFFFFFFu)
        return false;
    const uint32_t length = static_cast<uint32_t>(fullLength);

    uint8_t local[256];
    uint8_t* state = local;
    if (length + 1 > sizeof(local))
    {
        state = static_cast<uint8_t*>(memoryAlloc(length + 1, "CommonCore\\zdNamePattern", __LINE__, "Pattern"));
        if (!state)
            return false;
    }

    bool runHoldsStar = false;
    for (uint32_t i = 0; i <= length; ++i)
    {
        state[i] = 0;
        if (pattern[i] == '*')
            runHoldsStar = true;
        else if (pattern[i] != '?')
        {
            if (runHoldsStar)
                state[i] = kAfterStarRun;
            runHoldsStar = false;
        }
    }
    state[0] |= kAtPosition;
    followStars(pattern, state, length);

    bool alive = true;
    for (const unsigned char* t = reinterpret_cast<const unsigned char*>(text); *t && alive; ++t)
    {
        alive = step(pattern, state, length, *t);
        followStars(pattern, state, length);
    }
    const bool matched = alive && (state[length] & (kAtPosition | kSwallowing)) != 0;

    if (state != local)
        memoryFree(state, "CommonCore\\zdNamePattern", __LINE__);
    return matched;
}

bool matchNumberedName(const char* pattern, const char* text)
{
    if (!pattern || !text)
        return false;
    const char* marker = strstr(pattern, "[0-9]+");
    if (!marker)
        return false;
    const size_t prefix = static_cast<size_t>(marker - pattern);
    for (size_t i = 0; i < prefix; ++i)
    {
        // A text shorter than the prefix stops here on its terminator.
        if (namePatternLowerAscii(static_cast<unsigned char>(text[i])) !=
            namePatternLowerAscii(static_cast<unsigned char>(pattern[i])))
            return false;
    }
    if (!text[prefix])
        return false;
    float value = 0.0f;
    return sscanf(text + prefix, "%f", &value) == 1;
}
} // namespace CommonCore
