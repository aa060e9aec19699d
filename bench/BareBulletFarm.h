// BareBulletFarm: the bodies of a busy farm put straight into a Bullet world with no engine and no
// game around them: static ground, crop triggers that report overlaps but push nothing, a capsule for
// the farmer, drops flying over the field, solid chasers running at the farmer and pushing one another
// (slimes), and still triggers on the ground (water circles). Stepping it is the floor a game frame of
// the same farm is measured against.
#pragma once

#include "BareBulletWorld.h"

#include <btBulletDynamicsCommon.h>
#include <vector>

class BareBulletFarm {
public:
    struct Counts {
        int crops = 0;
        int drops = 0;
        int chasers = 0;
        int circles = 0;
    };
    /// Crop triggers on a square grid `spacing` apart, flying drops, chasers and circles round the field.
    BareBulletFarm(Counts counts, float spacing);
    /// One fixed step of 0.02 s, with every drop steered as a homing drop is.
    void Step();

private:
    /// A collision group of our own, apart from Bullet's default and static ones.
    static constexpr int DropGroup = 64;

    btBoxShape _groundShape;
    btBoxShape _cropShape{btVector3(0.8f, 0.5f, 0.8f)};
    btSphereShape _dropShape{0.3f};
    btCapsuleShape _playerShape{0.55f, 1.1f};
    btSphereShape _chaserShape{0.8f};
    btCylinderShape _circleShape{btVector3(2.5f, 0.1f, 2.5f)};
    // After the shapes, so its bodies leave the world before their shapes go.
    BareBulletWorld _bullet;
    std::vector<btRigidBody*> _drops;
    std::vector<btRigidBody*> _chasers;
    btRigidBody* _player = nullptr;
    float _half;
    int _steps = 0;
};
