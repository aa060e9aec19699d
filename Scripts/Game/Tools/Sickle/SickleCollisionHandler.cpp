/*
 * Turns an overlap with the sickle's volume into at most one TakeDamage call, chosen by the other
 * object's tag and fed with the damage and heaviness SickleHandler holds at that moment.
 */
#include "Scripts/Game/Tools/Sickle/SickleCollisionHandler.h"

#include "Platform/Core/GameObject.h"
#include "Scripts/Game/Interfaces/IDamageable.h"
#include "Scripts/Game/Plants/PlantBlock.h"
#include "Scripts/Game/Tools/Sickle/SickleHandler.h"

namespace Harvest {

namespace {

// An enemy is hit through whatever damageable component its object carries.
IDamageable* EnemyOn(const Platform::GameObject& object) {
    // The first live match wins, so an object with two damageable components is hit through one of
    // them only.
    for (const auto& component : object.Components())
        if (component->IsAlive())
            if (auto* enemy = dynamic_cast<IDamageable*>(component.get())) return enemy;
    return nullptr;
}

} // namespace

void SickleCollisionHandler::OnTriggerEnter(Platform::Collider& other) {
    Platform::GameObject& target = other.gameObject();
    if (target.CompareTag("PlantDrop")) return;
    SickleHandler* sickle = SickleHandler::Instance();
    // Without a handler there are no hit values to pass on, so the contact is dropped.
    if (!sickle) return;
    if (target.CompareTag("Enemy")) {
        if (IDamageable* enemy = EnemyOn(target)) enemy->TakeDamage(sickle->Damage(), sickle->Heaviness());
    } else if (target.CompareTag("PlantBlock")) {
        if (auto* plant = target.GetComponent<PlantBlock>())
            plant->TakeDamage(sickle->Damage(), sickle->Heaviness());
    }
}

} // namespace Harvest
