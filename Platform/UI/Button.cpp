#include "Platform/UI/Button.h"

#include "Platform/UI/UI.h"

namespace Platform {

bool Button::IsInteractable() const {
    return interactable && UI::IsInteractable(*this);
}

void Button::Click() {
    // A handler may add handlers; run the ones present when the click began.
    std::size_t count = _handlers.size();
    for (std::size_t i = 0; i < count && i < _handlers.size(); ++i) {
        Action handler = _handlers[i];
        if (handler) handler();
    }
}

} // namespace Platform
