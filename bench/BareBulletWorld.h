// BareBulletWorld: a Bullet world in its stock configuration with nothing around it, which owns the
// bodies put into it; its broadphase is Bullet's tree unless another is given. The bare floors the
// benchmarks measure the game's physics against are built on it.
#pragma once

#include <btBulletDynamicsCommon.h>
#include <memory>
#include <vector>

class BareBulletWorld {
public:
    explicit BareBulletWorld(
        std::unique_ptr<btBroadphaseInterface> broadphase = std::make_unique<btDbvtBroadphase>());
    ~BareBulletWorld();
    /// Adds a body of `mass` (0: static) at `position` with extra collision `flags`; moving bodies never
    /// sleep. A `group` of 0 takes Bullet's default filter (statics never pair with statics).
    btRigidBody& AddBody(btCollisionShape& shape, float mass, btVector3 position, int flags = 0,
                         int group = 0, int mask = 0);
    /// One fixed step of 0.02 s.
    void Step() { _world->stepSimulation(0.02f, 1, 0.02f); }

private:
    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher{&_configuration};
    std::unique_ptr<btBroadphaseInterface> _broadphase;
    btSequentialImpulseConstraintSolver _solver;
    std::unique_ptr<btDiscreteDynamicsWorld> _world;
    std::vector<std::unique_ptr<btRigidBody>> _bodies;
    std::vector<std::unique_ptr<btMotionState>> _motions;
};
