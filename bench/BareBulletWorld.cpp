/*
 * Wires Bullet's parts together and holds each body with its motion state for as long as the world
 * lives; shapes are only borrowed, so callers must keep them alive longer.
 */
#include "BareBulletWorld.h"

BareBulletWorld::BareBulletWorld(std::unique_ptr<btBroadphaseInterface> broadphase)
    : _broadphase(std::move(broadphase)), _world(std::make_unique<btDiscreteDynamicsWorld>(
                                              &_dispatcher, _broadphase.get(), &_solver, &_configuration)) {
    _world->setGravity(btVector3(0, -9.81f, 0));
}

BareBulletWorld::~BareBulletWorld() {
    // The bodies are freed before the world, which must not be left pointing at them.
    for (auto& body : _bodies)
        _world->removeRigidBody(body.get());
}

btRigidBody& BareBulletWorld::AddBody(btCollisionShape& shape, float mass, btVector3 position, int flags,
                                      int group, int mask) {
    btVector3 inertia(0, 0, 0);
    if (mass > 0) shape.calculateLocalInertia(mass, inertia);
    btTransform start;
    start.setIdentity();
    start.setOrigin(position);
    _motions.push_back(std::make_unique<btDefaultMotionState>(start));
    auto body = std::make_unique<btRigidBody>(
        btRigidBody::btRigidBodyConstructionInfo(mass, _motions.back().get(), &shape, inertia));
    // Added to the present flags, since Bullet has already marked a massless body static.
    body->setCollisionFlags(body->getCollisionFlags() | flags);
    if (mass > 0) body->setActivationState(DISABLE_DEACTIVATION);
    if (group == 0)
        _world->addRigidBody(body.get());
    else
        _world->addRigidBody(body.get(), group, mask);
    _bodies.push_back(std::move(body));
    // The body is on the heap, so the reference survives growth of the list.
    return *_bodies.back();
}
