/*
 * Compares an attack-result value with a code, testing NONE before ANY, so 1 against 0 fails.
 */
#include "Play/PlayGame/Fights/pgmAttackResult.h"

namespace ZendelGame
{
bool pgmMatchAttackResultType(int32_t value, int32_t code)
{
    constexpr int32_t kNone = 0, kAny = 1, kHurtAny = 15, kFirstHurt = 10, kLastHurt = 16;
    if (value == kNone || code == kNone)
        return false;
    if (value == kAny || code == kAny)
        return true;
    // One-way: value 15 accepts code 12, but value 12 refuses code 15.
    if (value == kHurtAny)
        return code >= kFirstHurt && code <= kLastHurt;
    return value == code;
}
} // namespace ZendelGame
