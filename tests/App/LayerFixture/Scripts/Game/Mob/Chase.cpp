// Layer check fixture: a mob reaching up into the autoplay bot.
#include "Scripts/Game/Mob/Slime.h"
#include "Scripts/Game/Autoplay/Bot.h"
