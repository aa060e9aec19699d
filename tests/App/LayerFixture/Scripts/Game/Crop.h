// Layer check fixture: a game header that reaches past the Platform interfaces.
#pragma once
#include "Platform/Core/Transform.h"
#include <SDL2/SDL.h>
#include <btBulletDynamicsCommon.h>
#include <sqlite3.h>
#include <epoxy/gl.h>
#include "Platform/Desktop/DesktopBackend.h"
