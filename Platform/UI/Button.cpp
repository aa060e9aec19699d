#include "Platform/UI/Button.h"

namespace Platform {

void Button::Click() {
    // A handler may add handlers; run the ones present when the click began.
    std::size_t count = _handlers.size();
    for (std::size_t i = 0; i < count && i < _handlers.size(); ++i) {
        Action handler = _handlers[i];
        if (handler) handler();
    }
}

} // namespace Platform
