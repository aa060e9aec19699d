#include "BareBulletWalkers.h"

#include <cmath>

namespace {

btRigidBody* MakeBody(btCollisionShape& shape, float mass, btVector3 position,
                      std::vector<std::unique_ptr<btMotionState>>& motions) {
    btVector3 inertia(0, 0, 0);
    if (mass > 0) shape.calculateLocalInertia(mass, inertia);
    btTransform start;
    start.setIdentity();
    start.setOrigin(position);
    motions.push_back(std::make_unique<btDefaultMotionState>(start));
    return new btRigidBody(
        btRigidBody::btRigidBodyConstructionInfo(mass, motions.back().get(), &shape, inertia));
}

} // namespace

BareBulletWalkers::BareBulletWalkers(int walkers, float halfField)
    : _groundShape(btVector3(halfField + 10, 0.5f, halfField + 10)), _half(halfField) {
    _world.setGravity(btVector3(0, -9.81f, 0));
    // The broadphase reaches ahead along each body's motion, as the game's physics sets it.
    _broadphase.setVelocityPrediction(0.5f);
    _bodies.emplace_back(MakeBody(_groundShape, 0, btVector3(0, -0.5f, 0), _motions));
    _world.addRigidBody(_bodies.back().get());
    std::uniform_real_distribution<float> across(-halfField, halfField);
    for (int i = 0; i < walkers; ++i) {
        btRigidBody* walker =
            MakeBody(_walkerShape, 1, btVector3(across(_random), 0.9f, across(_random)), _motions);
        walker->setAngularFactor(0);
        walker->setActivationState(DISABLE_DEACTIVATION);
        _world.addRigidBody(walker);
        _bodies.emplace_back(walker);
        _headings.emplace_back(1, 0, 0);
    }
}

BareBulletWalkers::~BareBulletWalkers() {
    for (auto& body : _bodies)
        _world.removeRigidBody(body.get());
}

void BareBulletWalkers::Step() {
    // Each walker keeps its heading, turns now and then, and heads back when it leaves the field.
    ++_steps;
    std::uniform_real_distribution<float> angle(0, 6.2831853f);
    for (std::size_t i = 1; i < _bodies.size(); ++i) {
        btRigidBody& walker = *_bodies[i];
        btVector3& heading = _headings[i - 1];
        btVector3 position = walker.getWorldTransform().getOrigin();
        if (std::abs(position.x()) > _half || std::abs(position.z()) > _half) {
            heading = btVector3(-position.x(), 0, -position.z()).normalized();
        } else if (_steps % 50 == 0) {
            float turn = angle(_random);
            heading = btVector3(std::cos(turn), 0, std::sin(turn));
        }
        btVector3 velocity = heading * 4;
        velocity.setY(walker.getLinearVelocity().y());
        walker.setLinearVelocity(velocity);
    }
    _world.stepSimulation(0.02f, 1, 0.02f);
}
