// Animator: a state machine that plays one clip at a time on a character and moves between states on
// conditions over its parameters (bools, triggers and floats, found by the id of their name).
//
// Each frame, after the tweens, the AnimationSystem advances every enabled animator: the current state's
// clip advances by the frame time times its speed, fires the events it passed and poses the children;
// then the first transition whose conditions all hold fires (transitions from any state are tried before
// those of the current state, each in the order added), consuming the triggers it tested, and the new
// state begins at once: its events at time 0 run and it takes its first pose. It moves from the next
// frame on, so its events come exactly their clip time after the frame that set the parameter.
// A trigger that no transition uses stays set until one does. At most one transition fires per frame.
// Depends on Core (Component) and AnimationClip, AnimatorCondition.
#pragma once

#include "Platform/Animation/AnimationClip.h"
#include "Platform/Animation/AnimatorCondition.h"
#include "Platform/Core/Component.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

class AnimationSystem;

class Animator final : public Component {
public:
    /// A transition with this exit time fires on its conditions alone, at any point of the clip.
    static constexpr float NoExitTime = -1.f;

    /// The id of a parameter or state name. Compute it once (a class-level constant) and pass the id.
    static constexpr int StringToHash(std::string_view name) { return AnimatorNameId(name); }

    // --- parameters: declare them before states and transitions use them ---
    void AddBool(std::string_view name, bool initial = false);
    void AddTrigger(std::string_view name);
    void AddFloat(std::string_view name, float initial = 0);

    /// Setting or reading a parameter that was not declared with that type logs once and does nothing.
    void SetBool(int id, bool value);
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    bool GetBool(int id) const;
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
    void SetTrigger(int id);
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void ResetTrigger(int id);
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
    /// True while the trigger is set and not yet consumed by a transition.
    bool IsTriggerSet(int id) const;
    bool IsTriggerSet(std::string_view name) const { return IsTriggerSet(StringToHash(name)); }
    /// A value that is not a number is refused with a log line.
    void SetFloat(int id, float value);
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
    float GetFloat(int id) const;
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }

    // --- states and transitions ---
    /// Adds a state that plays `clip`, at a speed multiplied by the float parameter `speedParameter` when
    /// one is named (negative counts as 0). The first state added is where the animator starts. A clip
    /// whose duration is not above 0, or an event time that is not a number, is refused with a log line.
    void AddState(std::string_view name, AnimationClip clip, std::string_view speedParameter = {});
    /// From state `from` to state `to` when every condition holds and, with an exit time, once the clip
    /// has played that far (normalised, counting loops: 1 is the end of the first pass).
    void AddTransition(std::string_view from, std::string_view to,
                       std::initializer_list<AnimatorCondition> conditions, float exitTime = NoExitTime);
    /// From whatever state is playing to `to` when every condition holds. It skips `to` itself unless
    /// `canTransitionToSelf`, so a bool condition does not restart the state every frame.
    void AddAnyStateTransition(std::string_view to, std::initializer_list<AnimatorCondition> conditions,
                               bool canTransitionToSelf = false);
    /// Enters `state` at once, from its start.
    void Play(std::string_view state);

    // --- playback ---
    bool IsInState(std::string_view name) const;
    /// Name of the current state ("" before any state is added).
    const std::string& CurrentStateName() const;
    /// Time in the current state over its clip's length, counting loops (2.5: half-way through the third
    /// pass).
    float NormalizedTime() const { return static_cast<float>(_time); }
    /// Moves the machine on by `deltaTime` seconds; the AnimationSystem calls this each frame.
    void Advance(float deltaTime);

    void OnEnable() override;
    void OnDisable() override;

private:
    enum class ParameterType { Bool, Trigger, Float };
    struct Parameter {
        int id;
        ParameterType type;
        float value;
        std::string name;
    };
    struct State {
        int id;
        std::string name;
        AnimationClip clip;
        int speedParameter; // 0: none
    };
    struct Transition {
        int from; // state index; AnyState for a transition from any state
        int to;
        std::vector<AnimatorCondition> conditions;
        float exitTime;
        bool canTransitionToSelf;
    };
    static constexpr int AnyState = -1;

    void AddParameter(std::string_view name, ParameterType type, float initial);
    Parameter* Find(int id, ParameterType type, const char* operation);
    const Parameter* Find(int id, ParameterType type) const;
    int FindState(std::string_view name) const;
    bool Holds(const Transition& transition) const;
    const Transition* FindTransition() const;
    /// Plays the current clip on by `deltaTime`: events passed, then the pose.
    void PlayClip(float deltaTime);
    void AddTransitionChecked(int from, std::string_view to,
                              std::initializer_list<AnimatorCondition> conditions, float exitTime,
                              bool canTransitionToSelf);
    void Enter(int state);
    void FireEvents(double from, double to);
    void ReportOnce(int id, const char* problem);

    std::vector<Parameter> _parameters;
    std::vector<State> _states;
    std::vector<Transition> _transitions;
    std::vector<int> _reported; // parameter ids already logged as missing
    int _current = -1;
    double _time = 0;
    bool _justEntered = false;  // an event at time 0 fires on the first advance
    bool _advancing = false;    // events and poses are running: states and transitions stay as they are
    std::uint32_t _entries = 0; // counts state entries, so an event that changes state stops the rest
    AnimationSystem* _system = nullptr;
};

} // namespace Platform
