// BareBulletWorld: a Bullet world in its stock configuration with nothing around it, which owns the
// bodies put into it. The bare floors the benchmarks measure the game's physics against are built on it.
#pragma once

#include <btBulletDynamicsCommon.h>
#include <memory>
#include <vector>

class BareBulletWorld {
public:
    BareBulletWorld();
    ~BareBulletWorld();
    /// Adds a body of `mass` (0: static) at `position` with extra collision `flags`; moving bodies never
    /// sleep. A `group` of 0 takes Bullet's default filter (statics never pair with statics).
    btRigidBody& AddBody(btCollisionShape& shape, float mass, btVector3 position, int flags = 0,
                         int group = 0, int mask = 0);
    /// One fixed step of 0.02 s.
    void Step() { _world.stepSimulation(0.02f, 1, 0.02f); }
    btDbvtBroadphase& Broadphase() { return _broadphase; }

private:
    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher{&_configuration};
    btDbvtBroadphase _broadphase;
    btSequentialImpulseConstraintSolver _solver;
    btDiscreteDynamicsWorld _world{&_dispatcher, &_broadphase, &_solver, &_configuration};
    std::vector<std::unique_ptr<btRigidBody>> _bodies;
    std::vector<std::unique_ptr<btMotionState>> _motions;
};
