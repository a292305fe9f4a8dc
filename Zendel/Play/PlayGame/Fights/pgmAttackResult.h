#pragma once
// pgmAttackResult: the result of one attack as the fight resolution gives
// it: the result code (numbered as pliLibEAttackResultType: 17 a hit, 18 to
// 24 the avoidance kinds, 6 a deflected attack, 0 nothing), the action type
// of the target's reaction, the damage of a hit and the flags set while the
// attack is resolved. A plain record, copied whole: a copy keeps the rolled
// critical and deflection, which a second resolution without rolls reuses.

#include "Common/CommonCore/zdTypes.h"

namespace ZendelGame
{
struct pgmAttackResult
{
    // The result codes the fight resolution gives.
    static constexpr int32_t kNone = 0, kDeflect = 6, kHit = 17, kParry = 18, kParryAtt2 = 19, kParryElec = 20,
                             kParryRanged = 21, kParryCounter = 22, kDodgeCounter = 23, kDodge = 24;

    int32_t resultCode = 0;
    int32_t reactionActionType = 0; // pliLibEActionType
    uint32_t impactParameter = 0;
    float damage = 0.0f;
    float value4 = 0.0f;
    uint32_t words[2] = {};
    uint8_t targetResisted = 0;
    uint8_t critical = 0;
    uint8_t evadeAbsorbed = 0;
    uint8_t shieldAbsorbed = 0;
    // The shield took the whole hit (a deflection).
    uint8_t fullyShieldAbsorbed = 0;
    float impactPosition[3] = {};
};

// Whether an attack-result value of the data accepts a result code: false
// when either is 0 (NONE); true when either is 1 (ANY); HURT_ANY (15)
// accepts the codes 10 to 16; otherwise the two must be equal.
bool pgmMatchAttackResultType(int32_t value, int32_t code);
} // namespace ZendelGame
