#include "Scripts/Helpers/GameLayers.h"

#include "Platform/Core/Layers.h"

namespace Harvest::GameLayers {

void Define() {
    // Once per process: the engine's layer table outlives every engine and scene.
    static const bool defined = [] {
        for (std::string_view name : {Player, Enemy, Plant, Drop, Ground, Detection, Sickle})
            Platform::Layers::Define(name);
        return true;
    }();
    (void)defined;
}

int Of(std::string_view name) {
    Define();
    return Platform::Layers::NameToLayer(name);
}

std::uint32_t Mask(std::initializer_list<std::string_view> names) {
    Define();
    return Platform::Layers::GetMask(names);
}

} // namespace Harvest::GameLayers
