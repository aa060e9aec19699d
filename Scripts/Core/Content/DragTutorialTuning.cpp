#include "Scripts/Core/Content/DragTutorialTuning.h"

#include "Scripts/Core/Content/ContentReader.h"

namespace Harvest {

DragTutorialTuning ReadDragTutorialTuning(const ContentNode& node) {
    DragTutorialTuning t;
    t.runTimeToLearn = node.Number("runTimeToLearn", 0.f, 60.f);
    t.size = node.Number("size", 10.f, 1000.f);
    t.restPoint = node.Vector2("restPoint");
    if (t.restPoint.x < 0.f || t.restPoint.x > 1.f || t.restPoint.y < 0.f || t.restPoint.y > 1.f)
        node.Fail("restPoint", "must lie on the screen: each share from 0 to 1");
    t.strokeLength = node.Number("strokeLength", 0.f, 2000.f);
    t.strokeAngle = node.Number("strokeAngle", -360.f, 360.f);
    // A stroke of no time would divide by zero; of a long time it would never read as a drag.
    t.strokeTime = node.Number("strokeTime", 0.1f, 10.f);
    t.restTime = node.Number("restTime", 0.f, 10.f);
    t.fadeTime = node.Number("fadeTime", 0.01f, 5.f);
    t.color = node.Color("color");
    t.outlineColor = node.Color("outlineColor");
    t.cuffColor = node.Color("cuffColor");
    return t;
}

} // namespace Harvest
