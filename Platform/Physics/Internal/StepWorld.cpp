/*
 * Switches between Bullet's separate passes and a single loop over the non-static bodies, by a
 * flag that stepSimulation keeps set for the length of one base call. While it is set, the other
 * overridden passes do nothing and predictUnconstraintMotion does their work.
 */
#include "Platform/Physics/Internal/StepWorld.h"

namespace Platform::PhysicsDetail {

int StepWorld::stepSimulation(btScalar timeStep, int maxSubSteps, btScalar fixedTimeStep) {
    // With substeps, gravity and the kinematic state are taken once for all of them: Bullet's own way.
    _oneVisit = maxSubSteps == 0;
    int steps = btDiscreteDynamicsWorld::stepSimulation(timeStep, maxSubSteps, fixedTimeStep);
    _oneVisit = false;
    return steps;
}

void StepWorld::saveKinematicState(btScalar timeStep) {
    if (!_oneVisit) btDiscreteDynamicsWorld::saveKinematicState(timeStep);
}

void StepWorld::applyGravity() {
    if (!_oneVisit) btDiscreteDynamicsWorld::applyGravity();
}

void StepWorld::predictUnconstraintMotion(btScalar timeStep) {
    if (!_oneVisit) {
        btDiscreteDynamicsWorld::predictUnconstraintMotion(timeStep);
        return;
    }
    // Dropped once, ahead of the loop: releasing them per body would lose the contacts already
    // made for earlier bodies.
    releasePredictiveContacts();
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        btRigidBody* body = m_nonStaticRigidBodies[i];
        if (body->getActivationState() != ISLAND_SLEEPING && body->isKinematicObject())
            body->saveKinematicState(timeStep);
        if (body->isActive()) body->applyGravity();
        if (!body->isStaticOrKinematicObject()) {
            // Damping changes the velocity that the prediction and the predictive contacts work
            // from, so it comes before both.
            body->applyDamping(timeStep);
            body->predictIntegratedTransform(timeStep, body->getInterpolationWorldTransform());
        }
        createPredictiveContactsInternal(&body, 1, timeStep);
    }
}

void StepWorld::createPredictiveContacts(btScalar timeStep) {
    // Made body by body in the visit above.
    if (!_oneVisit) btDiscreteDynamicsWorld::createPredictiveContacts(timeStep);
}

} // namespace Platform::PhysicsDetail
