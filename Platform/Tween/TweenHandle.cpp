// The handle's operations reach the installed system; with none installed they do nothing.
#include "Platform/Tween/TweenHandle.h"

#include "Platform/Tween/TweenSystem.h"

#include <utility>

namespace Platform {

TweenHandle& TweenHandle::SetEase(Ease ease, int flashes) {
    if (TweenSystem* system = TweenSystem::Instance()) system->SetEase(_id, ease, flashes);
    return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
    if (TweenSystem* system = TweenSystem::Instance()) system->SetDelay(_id, seconds);
    return *this;
}

// A tween already finished inside a sequence still has its slot, but SetOnComplete ignores it, so
// a callback given that late is dropped and not run.
TweenHandle& TweenHandle::OnComplete(Action action) {
    if (TweenSystem* system = TweenSystem::Instance()) system->SetOnComplete(_id, std::move(action));
    return *this;
}

void TweenHandle::Kill() {
    if (TweenSystem* system = TweenSystem::Instance()) system->Kill(_id);
}

// A default handle has system 0, which matches no system because their ids count up from 1, so
// Resolve finds nothing and this is false.
bool TweenHandle::IsPlaying() const {
    TweenSystem* system = TweenSystem::Instance();
    return system && system->IsPlaying(_id);
}

} // namespace Platform
