// ImmediateUI: an immediate-mode overlay that game code can draw into without knowing the library
// behind it. Drawers register under an owner; each frame the backend opens its overlay and calls
// every drawer, in the order they were added, with an IImmediateUI to draw through. Headless runs
// have no overlay and call no drawer. Coordinates are pixels from the top-left of the screen.
#pragma once

#include "Platform/Core/Function.h"

#include <string>

namespace Platform {

class IImmediateUI {
public:
    virtual ~IImmediateUI() = default;
    /// An editable multi-line text area showing `text`; typing edits `text` in place. Returns true
    /// when the text changed this frame. `id` tells areas apart between frames.
    virtual bool TextArea(const char* id, std::string& text, float x, float y, float width, float height) = 0;
};

class ImmediateUI {
public:
    using Drawer = Function<void(IImmediateUI&)>;

    /// Adds (or, for an owner that has one, replaces) the drawer of `owner`, usually a component.
    static void AddDrawer(const void* owner, Drawer drawer);
    /// Removes the drawer of `owner`; nothing when it has none. Safe inside a drawer.
    static void RemoveDrawer(const void* owner);
    static bool HasDrawers();
    /// Calls every drawer once, in the order they were added (for backends).
    static void Draw(IImmediateUI& ui);
};

} // namespace Platform
