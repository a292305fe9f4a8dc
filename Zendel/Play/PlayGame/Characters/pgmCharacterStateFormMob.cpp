#include "Play/PlayGame/Characters/pgmCharacterStateFormMob.h"
