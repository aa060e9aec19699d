/*
 * The setup calls check their input and drop what is bad with a warning, so playback can index
 * states and divide by durations without further tests. Advance drives playback: PlayClip moves
 * the time, FireEvents runs the events crossed on the way, and FindTransition then picks the next
 * state. Events are outside code and may call Play in the middle of this, so each stage compares
 * `_entries` before and after and stops once it has changed. `_advancing` keeps the state list
 * from growing while PlayClip and FireEvents hold references into it.
 */
#include "Platform/Animation/Animator.h"

#include "Platform/Animation/AnimationSystem.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Log.h"

#include <algorithm>
#include <cmath>

namespace Platform {

namespace {
// However fast a clip is played, one frame passes at most this many loops (and fires their events).
constexpr double MaxLoopsPerFrame = 1000;
} // namespace

// --- parameters ---

void Animator::AddParameter(std::string_view name, ParameterType type, float initial) {
    int id = StringToHash(name);
    // The id alone decides, whatever the type: a name declared as a bool and then as a float stays
    // a bool. Holds relies on ids being unique in this list.
    for (Parameter& p : _parameters) {
        if (p.id != id) continue;
        Log::Warning("Animator on '" + gameObject().Name() + "': parameter '" + std::string(name) +
                     "' is declared twice; the first declaration stays");
        return;
    }
    _parameters.push_back({id, type, initial, std::string(name)});
}

void Animator::AddBool(std::string_view name, bool initial) {
    AddParameter(name, ParameterType::Bool, initial ? 1.f : 0.f);
}
void Animator::AddTrigger(std::string_view name) {
    AddParameter(name, ParameterType::Trigger, 0);
}
void Animator::AddFloat(std::string_view name, float initial) {
    // A bad initial value becomes 0 without a log line, while SetFloat warns and keeps the old
    // value.
    AddParameter(name, ParameterType::Float, std::isfinite(initial) ? initial : 0.f);
}

const Animator::Parameter* Animator::Find(int id, ParameterType type) const {
    for (const Parameter& p : _parameters)
        if (p.id == id && p.type == type) return &p;
    return nullptr;
}

// The setters look up through this overload. The getters use the const one and answer false or 0
// for an unknown parameter, with no log line.
Animator::Parameter* Animator::Find(int id, ParameterType type, const char* operation) {
    if (auto* p = const_cast<Parameter*>(std::as_const(*this).Find(id, type))) return p;
    ReportOnce(id, operation);
    return nullptr;
}

void Animator::ReportOnce(int id, const char* problem) {
    // Keyed by id and not by operation: after a failed SetBool, a failed SetFloat on the same id
    // stays quiet. This keeps a call made every frame from filling the log.
    if (std::find(_reported.begin(), _reported.end(), id) != _reported.end()) return;
    _reported.push_back(id);
    Log::Warning("Animator on '" + gameObject().Name() + "': " + problem + " of a parameter (id " +
                 std::to_string(id) + ") that was not declared with that type");
}

void Animator::SetBool(int id, bool value) {
    if (Parameter* p = Find(id, ParameterType::Bool, "SetBool")) p->value = value ? 1.f : 0.f;
}

bool Animator::GetBool(int id) const {
    const Parameter* p = Find(id, ParameterType::Bool);
    return p && p->value != 0;
}

void Animator::SetTrigger(int id) {
    // A trigger is a flag and not a count: setting it twice before a transition consumes it gives
    // one transition.
    if (Parameter* p = Find(id, ParameterType::Trigger, "SetTrigger")) p->value = 1;
}

void Animator::ResetTrigger(int id) {
    if (Parameter* p = Find(id, ParameterType::Trigger, "ResetTrigger")) p->value = 0;
}

bool Animator::IsTriggerSet(int id) const {
    const Parameter* p = Find(id, ParameterType::Trigger);
    return p && p->value != 0;
}

void Animator::SetFloat(int id, float value) {
    Parameter* p = Find(id, ParameterType::Float, "SetFloat");
    if (!p) return;
    // A NaN used as a speed would get into the clip time and stay there, because every later time
    // is added to it. Infinities are refused as well.
    if (!std::isfinite(value)) {
        Log::Warning("Animator on '" + gameObject().Name() + "': float parameter '" + p->name +
                     "' refused a value that is not a number");
        return;
    }
    p->value = value;
}

float Animator::GetFloat(int id) const {
    const Parameter* p = Find(id, ParameterType::Float);
    return p ? p->value : 0.f;
}

// --- states and transitions ---

int Animator::FindState(std::string_view name) const {
    // States and parameters are kept in separate lists, so a state may share its name with a
    // parameter.
    int id = StringToHash(name);
    for (std::size_t i = 0; i < _states.size(); ++i)
        if (_states[i].id == id) return static_cast<int>(i);
    return -1;
}

void Animator::AddState(std::string_view name, AnimationClip clip, std::string_view speedParameter) {
    std::string where = "Animator on '" + gameObject().Name() + "': state '" + std::string(name) + "'";
    // Growing `_states` could move its elements, and with them the very clip whose event is
    // running.
    if (_advancing) {
        Log::Warning(where + " refused: states cannot be added while the animator plays");
        return;
    }
    if (FindState(name) >= 0) {
        Log::Warning(where + " is added twice; the first stays");
        return;
    }
    if (!(std::isfinite(clip.duration) && clip.duration > 0)) {
        Log::Warning(where + " refused: its clip's duration is not above 0");
        return;
    }
    for (AnimationEvent& event : clip.events) {
        if (!std::isfinite(event.normalizedTime)) {
            Log::Warning(where + " refused: an event time is not a number");
            return;
        }
        // Times outside the clip are moved to its nearest end: 1.3 becomes 1 and fires as the clip
        // ends.
        event.normalizedTime = std::clamp(event.normalizedTime, 0.f, 1.f);
    }
    int speed = 0;
    if (!speedParameter.empty()) {
        speed = StringToHash(speedParameter);
        if (!Find(speed, ParameterType::Float)) {
            Log::Warning(where + " refused: speed parameter '" + std::string(speedParameter) +
                         "' is not a declared float");
            return;
        }
    }
    // FireEvents walks the list front to back, so it must be in time order. The stable sort keeps
    // events at the same moment in the order they were given.
    std::stable_sort(
        clip.events.begin(), clip.events.end(),
        [](const AnimationEvent& a, const AnimationEvent& b) { return a.normalizedTime < b.normalizedTime; });
    _states.push_back({StringToHash(name), std::string(name), std::move(clip), speed});
    // `_current` is negative only while there are no states, so the new one is index 0. Entering
    // runs no events and sets no pose; those wait for the first Advance.
    if (_current < 0) Enter(0);
}

// Both public adders end here. `from` is a state index already looked up, or AnyState. The target
// state and the parameters tested must already exist.
void Animator::AddTransitionChecked(int from, std::string_view to,
                                    std::initializer_list<AnimatorCondition> conditions, float exitTime,
                                    bool canTransitionToSelf) {
    if (_advancing) {
        Log::Warning("Animator on '" + gameObject().Name() +
                     "': transition refused: transitions cannot be added while the animator plays");
        return;
    }
    int target = FindState(to);
    if (target < 0) {
        Log::Warning("Animator on '" + gameObject().Name() + "': transition refused: no state '" +
                     std::string(to) + "'");
        return;
    }
    // Types are checked here once, so Holds can find a parameter by id alone. One bad condition
    // refuses the whole transition.
    for (const AnimatorCondition& c : conditions) {
        ParameterType type = c.kind == AnimatorCondition::Kind::BoolEquals ? ParameterType::Bool
                             : c.kind == AnimatorCondition::Kind::Trigger  ? ParameterType::Trigger
                                                                           : ParameterType::Float;
        if (!Find(c.parameter, type) || !std::isfinite(c.threshold)) {
            Log::Warning("Animator on '" + gameObject().Name() + "': transition to '" + std::string(to) +
                         "' refused: a condition names a parameter (id " + std::to_string(c.parameter) +
                         ") not declared with its type, or a threshold that is not a number");
            return;
        }
    }
    // An exit time that is not finite is stored as NoExitTime. Any negative one acts the same,
    // since Holds looks only at values from 0 up.
    _transitions.push_back(
        {from, target, conditions, std::isfinite(exitTime) ? exitTime : NoExitTime, canTransitionToSelf});
}

void Animator::AddTransition(std::string_view from, std::string_view to,
                             std::initializer_list<AnimatorCondition> conditions, float exitTime) {
    int source = FindState(from);
    if (source < 0) {
        Log::Warning("Animator on '" + gameObject().Name() + "': transition refused: no state '" +
                     std::string(from) + "'");
        return;
    }
    // The last argument has no effect for a named source, because Holds tests it only for
    // AnyState. A transition from a state to itself is therefore allowed here.
    AddTransitionChecked(source, to, conditions, exitTime, true);
}

void Animator::AddAnyStateTransition(std::string_view to, std::initializer_list<AnimatorCondition> conditions,
                                     bool canTransitionToSelf) {
    AddTransitionChecked(AnyState, to, conditions, NoExitTime, canTransitionToSelf);
}

void Animator::Play(std::string_view state) {
    int index = FindState(state);
    if (index < 0) {
        Log::Warning("Animator on '" + gameObject().Name() + "': no state '" + std::string(state) +
                     "' to play");
        return;
    }
    // Conditions are not tested and triggers stay set. Playing the current state restarts it.
    Enter(index);
}

bool Animator::IsInState(std::string_view name) const {
    return _current >= 0 && _states[static_cast<std::size_t>(_current)].id == StringToHash(name);
}

const std::string& Animator::CurrentStateName() const {
    static const std::string none;
    return _current >= 0 ? _states[static_cast<std::size_t>(_current)].name : none;
}

// --- playback ---

void Animator::Enter(int state) {
    _current = state;
    _time = 0;
    _justEntered = true;
    // Counts a re-entry of the same state too, which comparing `_current` before and after would
    // miss.
    ++_entries;
}

bool Animator::Holds(const Transition& transition) const {
    if (transition.from == AnyState && transition.to == _current && !transition.canTransitionToSelf)
        return false;
    if (transition.from != AnyState && transition.from != _current) return false;
    // `_time` counts loops, so 1.5 means half-way through the second pass. A clip that does not
    // loop stops at 1, so a larger exit time on it is never reached.
    if (transition.exitTime >= 0 && _time < transition.exitTime) return false;
    // Every condition must hold. With an empty list the exit time alone decides, and without one
    // either, the transition fires at the first test.
    for (const AnimatorCondition& c : transition.conditions) {
        float value = 0;
        for (const Parameter& p : _parameters)
            if (p.id == c.parameter) value = p.value;
        switch (c.kind) {
        case AnimatorCondition::Kind::BoolEquals:
            if ((value != 0) != c.value) return false;
            break;
        case AnimatorCondition::Kind::Trigger:
            if (value == 0) return false;
            break;
        case AnimatorCondition::Kind::Greater:
            // Greater and Less are both strict: a value equal to the threshold satisfies neither.
            if (!(value > c.threshold)) return false;
            break;
        case AnimatorCondition::Kind::Less:
            if (!(value < c.threshold)) return false;
            break;
        }
    }
    return true;
}

void Animator::Advance(float deltaTime) {
    if (_current < 0) return;
    if (!std::isfinite(deltaTime) || deltaTime < 0) deltaTime = 0;
    _advancing = true;
    std::uint32_t entries = _entries;
    PlayClip(deltaTime);
    // An event that changed the state has the new one start from its beginning next frame.
    if (_entries == entries) {
        // Tested after the clip has moved, so an exit time reached in this frame counts in this
        // frame.
        if (const Transition* fired = FindTransition()) {
            // Triggers are reset before the new state's events run, so one that such an event sets
            // again survives for the next frame.
            for (const AnimatorCondition& c : fired->conditions)
                if (c.kind == AnimatorCondition::Kind::Trigger) ResetTrigger(c.parameter);
            Enter(fired->to);
            PlayClip(0); // its events at time 0 and its first pose, now
        }
    }
    _advancing = false;
}

const Animator::Transition* Animator::FindTransition() const {
    for (const Transition& t : _transitions)
        if (t.from == AnyState && Holds(t)) return &t;
    for (const Transition& t : _transitions)
        if (t.from != AnyState && Holds(t)) return &t;
    return nullptr;
}

void Animator::PlayClip(float deltaTime) {
    const State& state = _states[static_cast<std::size_t>(_current)];
    float speed = state.speedParameter ? std::max(GetFloat(state.speedParameter), 0.f) : 1.f;
    double from = _time;
    // Time is measured in clip lengths: 0.1 s at speed 2 on a 0.5 s clip adds 0.4.
    double to = from + static_cast<double>(deltaTime) * speed / state.clip.duration;
    to = std::min(to, from + MaxLoopsPerFrame);
    // Once at the end, `from` and `to` are both 1: no event fires again, and the final pose is
    // applied each frame.
    if (!state.clip.loop) to = std::min(to, 1.0);
    std::uint32_t entries = _entries;
    FireEvents(from, to);
    // An event has entered a state and set `_time` to 0. Going on would overwrite that with the
    // old clip's time and apply the old pose.
    if (_entries != entries) return;
    _time = to;
    _justEntered = false;
    // A looping clip passes only the fraction: 2.25 poses at 0.25, and exactly 2 poses at 0, the
    // start. Without a loop, 1 stays 1.
    if (state.clip.pose) state.clip.pose(static_cast<float>(state.clip.loop ? to - std::floor(to) : to));
}

void Animator::FireEvents(double from, double to) {
    const State& state = _states[static_cast<std::size_t>(_current)];
    if (state.clip.events.empty()) return;
    std::uint32_t entries = _entries;
    // Event at time e of pass k sits at k + e; it fires when playback moves past it, (from, to], or sits
    // on it at the moment of entry.
    double lastPass = state.clip.loop ? std::floor(to) : 0;
    // With events at 0.2 and 0.9 on a looping clip, going from 0.8 to 2.3 covers passes 0 to 2 and
    // fires at 0.9, 1.2, 1.9 and 2.2.
    for (double pass = std::floor(from); pass <= lastPass; ++pass) {
        for (const AnimationEvent& event : state.clip.events) {
            double at = pass + event.normalizedTime;
            // Leaving out `from` keeps an event that sat exactly on the last frame's end from
            // firing twice. `_justEntered` lets in the one at time 0.
            bool passed = at > from || (_justEntered && at == from);
            if (!passed || at > to) continue;
            if (event.action) event.action();
            // The remaining events belong to a state that is no longer playing.
            if (_entries != entries) return;
        }
    }
}

// --- registration ---

void Animator::OnEnable() {
    _system = gameObject().engine().GetSystem<AnimationSystem>();
    if (!_system) {
        Log::Warning("Animator on '" + gameObject().Name() +
                     "' does not play: no AnimationSystem in the engine");
        return;
    }
    _system->Add(*this);
}

void Animator::OnDisable() {
    // `_system` is null when OnEnable found none. The current state and its time are left alone,
    // so an animator enabled again goes on from where it stopped.
    if (_system) _system->Remove(*this);
    _system = nullptr;
}

} // namespace Platform
