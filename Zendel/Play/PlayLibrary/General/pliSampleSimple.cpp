/*
 * Instantiates the schema type of pliSampleSimple under the struct's own name.
 */
#include "Play/PlayLibrary/General/pliSampleSimple.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliSampleSimple, "pliSampleSimple")
} // namespace ZendelGame
