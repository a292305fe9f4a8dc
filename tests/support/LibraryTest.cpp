/*
 * Holds the single definition of the library fixture's constructor and destructor.
 */
#include "support/LibraryTest.h"

namespace ZendelTest
{
LibraryTest::LibraryTest() = default;

LibraryTest::~LibraryTest() = default;
} // namespace ZendelTest
