// BareBulletFarm: the bodies of a busy farm put straight into a Bullet world with no engine and no
// game around them: static ground and walls, crop triggers that report overlaps but push nothing, a
// capsule for the farmer, and drops flying over the field. Stepping it is the floor a game frame of
// the same farm is measured against.
#pragma once

#include <btBulletDynamicsCommon.h>
#include <memory>
#include <vector>

class BareBulletFarm {
public:
    /// `crops` triggers on a square grid `spacing` apart and `drops` flying spheres.
    BareBulletFarm(int crops, int drops, float spacing);
    ~BareBulletFarm();
    /// One fixed step of 0.02 s, with every drop steered as a homing drop is.
    void Step();

private:
    /// A collision group of our own, apart from Bullet's default and static ones.
    static constexpr int DropGroup = 64;
    btRigidBody& AddBody(btCollisionShape& shape, float mass, btVector3 position, int flags, int group = 0,
                         int mask = 0);

    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher{&_configuration};
    btDbvtBroadphase _broadphase;
    btSequentialImpulseConstraintSolver _solver;
    btDiscreteDynamicsWorld _world{&_dispatcher, &_broadphase, &_solver, &_configuration};
    btBoxShape _groundShape;
    btBoxShape _cropShape{btVector3(0.8f, 0.5f, 0.8f)};
    btSphereShape _dropShape{0.3f};
    btCapsuleShape _playerShape{0.55f, 1.1f};
    std::vector<std::unique_ptr<btCollisionObject>> _objects;
    std::vector<std::unique_ptr<btMotionState>> _motions;
    std::vector<btRigidBody*> _drops;
    btRigidBody* _player = nullptr;
    float _half;
    int _steps = 0;
};
