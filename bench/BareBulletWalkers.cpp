/*
 * Scatters capsules with a fixed-seed generator, then drives each by its own heading, kept at the
 * same index in a second list. Step settles the headings and velocities before it advances the
 * world. Set-up and turning share the generator, so the order of draws shapes the whole run.
 */
#include "BareBulletWalkers.h"

#include <cmath>

BareBulletWalkers::BareBulletWalkers(int walkers, float halfField,
                                     std::unique_ptr<btBroadphaseInterface> broadphase)
    : _groundShape(btVector3(halfField + 10, 0.5f, halfField + 10)), _bullet(std::move(broadphase)),
      _half(halfField) {
    _bullet.AddBody(_groundShape, 0, btVector3(0, -0.5f, 0));
    std::uniform_real_distribution<float> across(-halfField, halfField);
    for (int i = 0; i < walkers; ++i) {
        float x = across(_random), z = across(_random);
        // Radius 0.4 plus half the 1.0 cylinder makes 0.9, so the capsule starts standing on the
        // ground.
        btRigidBody& walker = _bullet.AddBody(_walkerShape, 1, btVector3(x, 0.9f, z));
        walker.setAngularFactor(0);
        _walkers.push_back(&walker);
        _headings.emplace_back(1, 0, 0);
    }
}

void BareBulletWalkers::Step() {
    // Each walker keeps its heading, turns now and then, and heads back when it leaves the field.
    ++_steps;
    std::uniform_real_distribution<float> angle(0, 6.2831853f);
    for (std::size_t i = 0; i < _walkers.size(); ++i) {
        btRigidBody& walker = *_walkers[i];
        btVector3& heading = _headings[i];
        btVector3 position = walker.getWorldTransform().getOrigin();
        if (std::abs(position.x()) > _half || std::abs(position.z()) > _half) {
            // Outside the field the position can't be zero, so it can be normalized.
            heading = btVector3(-position.x(), 0, -position.z()).normalized();
        } else if (_steps % 50 == 0) {
            // Fifty steps of 0.02 s make this one new heading per simulated second.
            float turn = angle(_random);
            heading = btVector3(std::cos(turn), 0, std::sin(turn));
        }
        btVector3 velocity = heading * 4;
        velocity.setY(walker.getLinearVelocity().y());
        walker.setLinearVelocity(velocity);
    }
    _bullet.Step();
}
