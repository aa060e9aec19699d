// FocusTarget: what a button tells the keyboard and gamepad focus beyond being a button: the rectangle
// to frame when it is not the button's own (a start control over the whole screen frames its hint),
// and what left and right do while it has the focus (a volume bar moves its value).
#pragma once

#include "Platform/Core/Component.h"
#include "Platform/UI/RectTransform.h"

#include <functional>

namespace Harvest {

class FocusTarget : public Platform::Component {
public:
    /// Framed instead of the button's own rectangle when set.
    Platform::Ref<Platform::RectTransform> frame;
    /// Called with -1 for left and +1 for right; empty: left and right move the focus like up and down.
    std::function<void(int direction)> onAdjust;
};

} // namespace Harvest
