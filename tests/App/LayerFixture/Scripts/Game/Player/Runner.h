// Layer check fixture: the player, included from above.
#pragma once
