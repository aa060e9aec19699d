// Template: a named builder that makes an object tree with its components and wires their
// references (a prefab). Creating a copy of a template runs the builder on a fresh root object.
#pragma once

#include <functional>
#include <string>

namespace Platform {

class GameObject;

struct Template {
    std::string name;
    std::function<void(GameObject& root)> build;

    explicit operator bool() const { return static_cast<bool>(build); }
};

} // namespace Platform
