// BareBulletWalkers: the solid part of the physics benchmark's farm put straight into a Bullet world,
// with no engine around it: the same ground and the same walking capsules, turning as the farm's
// walkers do. What stepping it costs at ten times the walkers over one time is the growth Bullet itself
// brings, the floor under the farm's own ratio: with Bullet's own broadphase, or with the game's.
#pragma once

#include "BareBulletWorld.h"

#include <btBulletDynamicsCommon.h>
#include <memory>
#include <random>
#include <vector>

class BareBulletWalkers {
public:
    /// `walkers` capsules on a square field of `halfField` each way from the centre.
    BareBulletWalkers(int walkers, float halfField, std::unique_ptr<btBroadphaseInterface> broadphase);
    /// One fixed step of 0.02 s.
    void Step();

private:
    btBoxShape _groundShape;
    btCapsuleShape _walkerShape{0.4f, 1.0f};
    // After the shapes, so its bodies leave the world before their shapes go.
    BareBulletWorld _bullet;
    std::vector<btRigidBody*> _walkers;
    std::vector<btVector3> _headings;
    std::mt19937 _random{7};
    float _half;
    int _steps = 0;
};
