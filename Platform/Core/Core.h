// The engine core in one include: objects, components, transforms, the frame, time, random and log.
#pragma once

#include "Platform/Core/Component.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Function.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Layers.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Math.h"
#include "Platform/Core/Object.h"
#include "Platform/Core/Random.h"
#include "Platform/Core/Template.h"
#include "Platform/Core/Transform.h"
