/*
 * The constructor lays out the whole field, and Step then steers the moving bodies and advances
 * the world. Steering sets velocities from the positions the previous step left behind. The
 * pointers kept for the player, drops and chasers refer to bodies the world member owns. Nothing
 * is random, so equal counts and spacing give the same layout.
 */
#include "BareBulletFarm.h"

#include <algorithm>
#include <cmath>

BareBulletFarm::BareBulletFarm(Counts counts, float spacing)
    : _groundShape(btVector3(1, 0.5f, 1)),
      _half(std::max(std::ceil(std::sqrt(static_cast<float>(counts.crops))) * spacing * 0.5f, 20.f)) {
    const int crops = counts.crops, drops = counts.drops;
    // _half is declared after the shapes and so is set after them; the real ground size can only
    // be given here, and must be before the body is added.
    _groundShape = btBoxShape(btVector3(_half + 10, 0.5f, _half + 10));
    _bullet.AddBody(_groundShape, 0, btVector3(0, -0.5f, 0), 0);
    int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(crops))));
    for (int i = 0; i < crops; ++i) {
        // With 400 crops 2 apart there are 20 columns and _half is 20; crop 21 is in column 1, row
        // 1, at x = z = -17.
        float x = (static_cast<float>(i % columns) + 0.5f) * spacing - _half;
        float z = (static_cast<float>(i / columns) + 0.5f) * spacing - _half;
        _bullet.AddBody(_cropShape, 0, btVector3(x, 0.5f, z), btCollisionObject::CF_NO_CONTACT_RESPONSE);
    }
    _player = &_bullet.AddBody(_playerShape, 1, btVector3(0, 1.1f, 0), 0);
    // No turning, so the capsule can't tip over.
    _player->setAngularFactor(0);
    for (int i = 0; i < drops; ++i) {
        float angle = static_cast<float>(i) * 2.399963f;
        // The square root evens out the density: of 100 drops, the first 25 fill half the radius,
        // a quarter of the area.
        float radius = _half * std::sqrt(static_cast<float>(i + 1) / static_cast<float>(drops));
        // Drops meet the farmer, the crops and the ground, never each other, as in the game.
        btRigidBody& drop =
            _bullet.AddBody(_dropShape, 1, btVector3(radius * std::cos(angle), 3, radius * std::sin(angle)),
                            btCollisionObject::CF_NO_CONTACT_RESPONSE, DropGroup, ~DropGroup);
        // Adding a body gives it the world's gravity, so this has to come afterwards.
        drop.setGravity(btVector3(0, 0, 0));
        _drops.push_back(&drop);
    }
    for (int i = 0; i < counts.chasers; ++i) {
        float angle = static_cast<float>(i) * 2.399963f;
        float radius = _half * std::sqrt(static_cast<float>(i + 1) / static_cast<float>(counts.chasers));
        btRigidBody& chaser = _bullet.AddBody(
            _chaserShape, 1, btVector3(radius * std::cos(angle), 1, radius * std::sin(angle)), 0);
        chaser.setAngularFactor(0);
        _chasers.push_back(&chaser);
    }
    for (int i = 0; i < counts.circles; ++i) {
        float angle = static_cast<float>(i) * 2.399963f;
        float radius = _half * std::sqrt(static_cast<float>(i + 1) / static_cast<float>(counts.circles));
        _bullet.AddBody(_circleShape, 0, btVector3(radius * std::cos(angle), 0.1f, radius * std::sin(angle)),
                        btCollisionObject::CF_NO_CONTACT_RESPONSE);
    }
}

void BareBulletFarm::Step() {
    // The farmer walks a slow circle; every drop flies towards it at a homing drop's speed.
    ++_steps;
    float t = static_cast<float>(_steps) * 0.02f;
    _player->setLinearVelocity(btVector3(std::cos(t) * 9, 0, std::sin(t) * 9));
    btVector3 target = _player->getWorldTransform().getOrigin();
    for (btRigidBody* drop : _drops) {
        btVector3 toTarget = target - drop->getWorldTransform().getOrigin();
        // Steering is level, so a drop keeps its height of 3.
        toTarget.setY(0);
        float distance = toTarget.length();
        if (distance < 1.5f) {
            // Collected: it bursts out again somewhere over the field.
            btTransform restart = drop->getWorldTransform();
            restart.setOrigin(btVector3(-target.x(), 3, -target.z()));
            drop->setWorldTransform(restart);
            continue;
        }
        // The branch above also keeps a near-zero distance out of this division.
        drop->setLinearVelocity(toTarget / distance * 29);
    }
    for (btRigidBody* chaser : _chasers) {
        btVector3 toTarget = target - chaser->getWorldTransform().getOrigin();
        toTarget.setY(0);
        float distance = toTarget.length();
        btVector3 velocity = distance > 0.5f ? toTarget / distance * 4 : btVector3(0, 0, 0);
        // Keeps the vertical speed, so gravity and landing still work.
        velocity.setY(chaser->getLinearVelocity().y());
        chaser->setLinearVelocity(velocity);
    }
    _bullet.Step();
}
