// StepWorld: Bullet's dynamics world, which does the work it does body by body before collision detection
// (a kinematic body's state, gravity, damping, the predicted motion and the predictive contacts) in one
// visit to each body instead of a pass over all of them for each: a large field's bodies do not stay in
// the caches from one pass to the next. Each of these reads and writes only its own body, so the results
// are Bullet's own. Only calls that take one step of the given length (no substeps) are done this way.
// Only Platform/Physics includes this.
#pragma once

#include <btBulletDynamicsCommon.h>

namespace Platform::PhysicsDetail {

class StepWorld final : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    int stepSimulation(btScalar timeStep, int maxSubSteps, btScalar fixedTimeStep) override;
    void applyGravity() override;

protected:
    void saveKinematicState(btScalar timeStep) override;
    void predictUnconstraintMotion(btScalar timeStep) override;
    void createPredictiveContacts(btScalar timeStep) override;

private:
    /// Inside a call that takes one step: the visits to the bodies do the passes' work.
    bool _oneVisit = false;
};

} // namespace Platform::PhysicsDetail
