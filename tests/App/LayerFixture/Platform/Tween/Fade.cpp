// Layer check fixture: the tween library naming what it animates instead of its target interfaces.
#include "Platform/Render/MeshRenderer.h"
#include "Platform/Tween/TweenTargets.h"
#include "Platform/UI/Graphic.h"
