// BareBulletWalkers: the solid part of the physics benchmark's farm put straight into a Bullet world,
// with no engine around it: the same ground and the same walking capsules, turning as the farm's
// walkers do. What stepping it costs at ten times the walkers over one time is the growth Bullet itself
// brings, the floor under the farm's own ratio.
#pragma once

#include <btBulletDynamicsCommon.h>
#include <memory>
#include <random>
#include <vector>

class BareBulletWalkers {
public:
    /// `walkers` capsules on a square field of `halfField` each way from the centre.
    BareBulletWalkers(int walkers, float halfField);
    ~BareBulletWalkers();
    /// One fixed step of 0.02 s.
    void Step();

private:
    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher{&_configuration};
    btDbvtBroadphase _broadphase;
    btSequentialImpulseConstraintSolver _solver;
    btDiscreteDynamicsWorld _world{&_dispatcher, &_broadphase, &_solver, &_configuration};
    btBoxShape _groundShape;
    btCapsuleShape _walkerShape{0.4f, 1.0f};
    std::vector<std::unique_ptr<btRigidBody>> _bodies;
    std::vector<std::unique_ptr<btMotionState>> _motions;
    std::vector<btVector3> _headings;
    std::mt19937 _random{7};
    float _half;
    int _steps = 0;
};
