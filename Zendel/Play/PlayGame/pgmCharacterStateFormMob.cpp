#include "Play/PlayGame/pgmCharacterStateFormMob.h"
