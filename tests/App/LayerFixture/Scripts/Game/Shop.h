// Layer check fixture: a file of the game folder itself, included from above.
#pragma once
