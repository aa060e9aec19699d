/*
 * Forwards each call to a store looked up afresh, so every call follows the engine that is current
 * at that moment.
 */
#include "Platform/Store/Prefs.h"

#include "Platform/Core/Engine.h"
#include "Platform/Core/Log.h"
#include "Platform/Store/StoreSystem.h"

namespace Platform {

namespace {

KeyValueStore& CurrentStore() {
    // An engine may exist without a StoreSystem; the null result then falls through to the
    // fallback.
    if (Engine::Exists())
        if (StoreSystem* system = Engine::Current().GetSystem<StoreSystem>()) return system->Store();
    static bool warned = false;
    if (!warned) {
        warned = true;
        Log::Warning("Progress store: no store is installed; progress is kept in memory for this run only");
    }
    // Values set here are not copied to a StoreSystem installed later, so reads stop seeing them.
    static KeyValueStore fallback;
    return fallback;
}

} // namespace

std::int32_t Prefs::GetInt(std::string_view key, std::int32_t defaultValue) {
    return CurrentStore().GetInt(key, defaultValue);
}
void Prefs::SetInt(std::string_view key, std::int32_t value) {
    CurrentStore().SetInt(key, value);
}
float Prefs::GetFloat(std::string_view key, float defaultValue) {
    return CurrentStore().GetFloat(key, defaultValue);
}
void Prefs::SetFloat(std::string_view key, float value) {
    CurrentStore().SetFloat(key, value);
}
bool Prefs::HasKey(std::string_view key) {
    return CurrentStore().HasKey(key);
}
void Prefs::RemoveAllExcept(std::span<const std::string_view> keep) {
    CurrentStore().RemoveAllExcept(keep);
}
// During a pause, quit or save round the open batch makes this return false while changes are
// pending; they are written when the round ends.
bool Prefs::Flush() {
    return CurrentStore().Flush();
}
bool Prefs::AllSaved() {
    return !CurrentStore().HasPendingChanges();
}

} // namespace Platform
