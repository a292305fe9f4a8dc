#include "Play/PlayGame/Camera/pgmCameraNoise.h"

#include "Game/GameUtils/gutValueNoise.h"

namespace ZendelGame
{
// The game camera and the cutscene shakes share one noise.
float pgmCameraNoise(int32_t phase) { return gutValueNoise(phase); }
} // namespace ZendelGame
