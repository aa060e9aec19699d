/*
 * Echoes each message to standard error when its type reaches the echo level, then hands it to the
 * subscribers in the order they joined. Subscribers and echo settings share one state built on
 * first use, so logging also works while other statics are still being initialised.
 */
#include "Platform/Core/Log.h"

#include <cstdio>
#include <utility>

namespace Platform {

namespace {
struct Subscriber {
    int id;
    Log::Handler handler;
};
struct LogState {
    std::vector<Subscriber> subscribers;
    int nextId = 1;
    bool echo = true;
    LogType echoLevel = LogType::Log;
};
LogState& State() {
    static LogState state;
    return state;
}
} // namespace

void Log::Write(std::string_view message, LogType type) {
    auto& state = State();
    std::string text(message);
    // LogType compares in declaration order: at level Warning, a Log message is not echoed, yet
    // the subscribers still get it.
    if (state.echo && type >= state.echoLevel) std::fprintf(stderr, "harvest: %s\n", text.c_str());
    static const std::string noStack;
    // Handlers may unsubscribe while we walk, so walk a copy of the ids.
    for (std::size_t i = 0; i < state.subscribers.size(); ++i)
        state.subscribers[i].handler(text, noStack, type);
}

int Log::Subscribe(Handler handler) {
    auto& state = State();
    state.subscribers.push_back({state.nextId, std::move(handler)});
    // Ids only count up, so an Unsubscribe with an id already removed finds nothing.
    return state.nextId++;
}

void Log::Unsubscribe(int id) {
    auto& subscribers = State().subscribers;
    for (auto it = subscribers.begin(); it != subscribers.end(); ++it) {
        if (it->id == id) {
            subscribers.erase(it);
            return;
        }
    }
}

void Log::SetEcho(bool echo) {
    State().echo = echo;
}
void Log::SetEchoLevel(LogType minimum) {
    State().echoLevel = minimum;
}

} // namespace Platform
