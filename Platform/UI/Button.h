// Button: a clickable UI element. A click is a press that began on the button and a release on it, with
// the button and every canvas group above it interactable at both; its click handlers run in the order
// they were added.
#pragma once

#include "Platform/Core/Component.h"
#include "Platform/Core/Function.h"

#include <vector>

namespace Platform {

class Button : public Component {
public:
    bool interactable = true;

    /// Its own switch and every canvas group above it allow interaction.
    bool IsInteractable() const;
    void AddClickHandler(Action handler) { _handlers.push_back(std::move(handler)); }
    /// Runs the click handlers (what a real click does once the hit test has passed).
    void Click();

private:
    std::vector<Action> _handlers;
};

} // namespace Platform
