// TypeName: a readable name of a C++ type, for log lines ("Harvest::PlayerStats").
#pragma once

#include <string>
#include <typeinfo>

namespace Platform {

std::string Demangle(const char* mangled);
template <typename T> std::string TypeName() {
    return Demangle(typeid(T).name());
}

} // namespace Platform
