// IDamageable: something the sickle or the water can hurt: a plant block or an enemy. Damage sources
// find it on the object of the collider they touched.
#pragma once

namespace Harvest {

class IDamageable {
public:
    virtual ~IDamageable() = default;
    /// Takes `damagePoint` off the durability; `weaponHeaviness` pushes enemies back and means nothing
    /// to a plant.
    virtual void TakeDamage(float damagePoint, float weaponHeaviness) = 0;
    /// Runs once when the durability reaches 0 or below.
    virtual void OnKilled() = 0;
};

} // namespace Harvest
