// FrameAction: a component's per-frame action list. Steps (operations of the owner) are added to it and
// removed one occurrence at a time; Reset replaces the whole list with one empty action, which stops
// every step at once. Invoke runs the steps present when it began, in order.
#pragma once

#include <cstddef>
#include <vector>

namespace Harvest {

template <typename Owner> class FrameAction {
public:
    using Step = void (Owner::*)();

    FrameAction() { _steps.reserve(4); }

    void Add(Step step) { _steps.push_back(step); }
    /// Removes one occurrence of the step, the most recently added; nothing when it is absent.
    void Remove(Step step) {
        for (std::size_t i = _steps.size(); i-- > 0;) {
            if (_steps[i] == step) {
                _steps.erase(_steps.begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
        }
    }
    /// Replaces the list with one empty action.
    void Reset() {
        _steps.clear();
        _steps.push_back(nullptr);
    }
    bool HoldsAnything() const { return !_steps.empty(); }
    bool Contains(Step step) const {
        for (Step s : _steps)
            if (s == step) return true;
        return false;
    }

    /// Runs each step present when the call began; a step may add, remove or reset.
    void Invoke(Owner& owner) {
        std::size_t count = _steps.size();
        for (std::size_t i = 0; i < count && i < _steps.size(); ++i) {
            Step step = _steps[i];
            if (step) (owner.*step)();
            // A Reset inside a step drops the steps that would have followed.
            if (_steps.size() == 1 && _steps[0] == nullptr) return;
        }
    }

private:
    std::vector<Step> _steps;
};

} // namespace Harvest
