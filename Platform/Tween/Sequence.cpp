// The sequence's operations reach the installed system; with none installed they do nothing.
#include "Platform/Tween/Sequence.h"

#include "Platform/Tween/TweenSystem.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Platform {

// The time -1 marks an append: AddToSequence reads a negative time as the sequence's current end.
// It takes _id by reference, so a handle whose sequence is gone leaves here bound to a fresh one.
Sequence& Sequence::Append(TweenHandle tween) {
    if (TweenSystem* system = TweenSystem::Instance()) system->AddToSequence(_id, -1.f, tween._id);
    return *this;
}

// A negative time is raised to 0 because AddToSequence would take it for an append; -2 becomes 0.
// NaN and infinity pass through unchanged, so that AddToSequence logs and refuses them.
Sequence& Sequence::Insert(float seconds, TweenHandle tween) {
    if (TweenSystem* system = TweenSystem::Instance())
        system->AddToSequence(_id, std::isfinite(seconds) ? std::max(seconds, 0.f) : seconds, tween._id);
    return *this;
}

// A finite pause on an ended or unbound handle also makes a fresh sequence, rebound through _id.
Sequence& Sequence::AppendInterval(float seconds) {
    if (TweenSystem* system = TweenSystem::Instance()) system->AddInterval(_id, seconds);
    return *this;
}

Sequence& Sequence::SetEase(Ease ease, int flashes) {
    if (TweenSystem* system = TweenSystem::Instance()) system->SetEase(_id, ease, flashes);
    return *this;
}

Sequence& Sequence::OnComplete(Action action) {
    if (TweenSystem* system = TweenSystem::Instance()) system->SetOnComplete(_id, std::move(action));
    return *this;
}

void Sequence::Kill() {
    if (TweenSystem* system = TweenSystem::Instance()) system->Kill(_id);
}

bool Sequence::IsPlaying() const {
    TweenSystem* system = TweenSystem::Instance();
    return system && system->IsPlaying(_id);
}

float Sequence::Duration() const {
    TweenSystem* system = TweenSystem::Instance();
    return system ? system->SequenceDuration(_id) : 0.f;
}

} // namespace Platform
