#include "Platform/UI/ImmediateUI.h"

#include <utility>
#include <vector>

namespace Platform {

namespace {
struct Entry {
    const void* owner;
    ImmediateUI::Drawer drawer;
};
std::vector<Entry>& Drawers() {
    static std::vector<Entry> drawers;
    return drawers;
}
bool g_walking = false;
} // namespace

void ImmediateUI::AddDrawer(const void* owner, Drawer drawer) {
    for (Entry& e : Drawers()) {
        if (e.owner == owner) {
            e.drawer = std::move(drawer);
            return;
        }
    }
    Drawers().push_back({owner, std::move(drawer)});
}

void ImmediateUI::RemoveDrawer(const void* owner) {
    auto& drawers = Drawers();
    for (auto it = drawers.begin(); it != drawers.end(); ++it) {
        if (it->owner != owner) continue;
        if (g_walking) {
            // Erasing would shift the walk under way; it drops the emptied entry when it ends.
            it->owner = nullptr;
            it->drawer = nullptr;
        } else {
            drawers.erase(it);
        }
        return;
    }
}

bool ImmediateUI::HasDrawers() {
    for (const Entry& e : Drawers())
        if (e.drawer) return true;
    return false;
}

void ImmediateUI::Draw(IImmediateUI& ui) {
    auto& drawers = Drawers();
    // Indexes, not iterators: a drawer may add another drawer (which then waits for the next frame).
    const std::size_t count = drawers.size();
    g_walking = true;
    for (std::size_t i = 0; i < count && i < drawers.size(); ++i) {
        if (!drawers[i].drawer) continue;
        Drawer drawer = drawers[i].drawer; // a copy keeps it alive if it removes or replaces itself
        drawer(ui);
    }
    g_walking = false;
    std::erase_if(drawers, [](const Entry& e) { return !e.drawer; });
}

} // namespace Platform
