// The colour conversion of the movement controller's file.
#include "Game/GameCore/gcoPropertyInterface.h"
#include "Play/PlayGame/Movement/pgmGCoMovementController.h"

#include <gtest/gtest.h>

namespace
{
using CommonCore::zdVec3;
using ZendelGame::pgmColorTo255;

TEST(ColorTo255, TruncatesEachComponentTowardZero)
{
    EXPECT_EQ(pgmColorTo255(zdVec3(0.5f, 1.0f, 0.0f)), zdVec3(127.0f, 255.0f, 0.0f));
    // Truncation differs from rounding down only below zero: -0.5 * 255 is -127.5 and gives -127,
    // not -128.
    EXPECT_EQ(pgmColorTo255(zdVec3(0.999f, 0.1f, -0.5f)), zdVec3(254.0f, 25.0f, -127.0f));
    // Results above 255 are not clamped, and 1e30 * 255 exceeds every integer type, so truncating
    // through an integer cast would be undefined.
    EXPECT_EQ(pgmColorTo255(zdVec3(2.0f, 1e30f, 0.0f)), zdVec3(510.0f, std::trunc(1e30f * 255.0f), 0.0f));
}

TEST(ColorTo255, AgreesWithThePropertyInterfacesConversion)
{
    // Steps of 1/256 are exact in a float; f runs from about -1.17 to 1.17, past both ends of 0 to
    // 1.
    for (int i = -300; i <= 300; ++i)
    {
        const float f = static_cast<float>(i) / 256.0f;
        const zdVec3 c(f, f * 0.5f, 1.0f - f);
        EXPECT_EQ(pgmColorTo255(c), ZendelGame::gcoPropertyInterface::colorTo255(c)) << f;
    }
}
} // namespace
