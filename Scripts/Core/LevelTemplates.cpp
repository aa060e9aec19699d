#include "Scripts/Core/LevelTemplates.h"

#include "Platform/Core/Engine.h"
#include "Platform/Core/Layers.h"
#include "Platform/Render/MeshRenderer.h"
#include "Scripts/Core/Level.h"

namespace Harvest {

using namespace Platform;

Template MakeLevelTemplate(const LevelLayout& layout) {
    return Template{layout.name, [layout](GameObject& root) {
                        root.AddComponent<Level>();
                        Engine& engine = root.engine();
                        GameObject& ground = engine.CreateObject("Ground", &root.transform());
                        ground.SetLayer(Layers::NameToLayer("Ground"));
                        ground.transform().SetLocalPosition({0, -0.5f, 0});
                        ground.transform().SetLocalScale({layout.groundSize.x, 1, layout.groundSize.y});
                        auto& renderer = ground.AddComponent<MeshRenderer>();
                        renderer.shape = MeshShape::Box;
                        renderer.castShadows = false;
                        renderer.GetMaterial().SetColor(layout.groundColor);
                    }};
}

} // namespace Harvest
