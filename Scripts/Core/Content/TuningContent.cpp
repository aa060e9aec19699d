#include "Scripts/Core/Content/TuningContent.h"

#include "Scripts/Core/Content/ContentReader.h"

namespace Harvest {

namespace {

PlayerTuning ReadPlayer(const ContentNode& node) {
    PlayerTuning t;
    t.movementSpeed = node.Number("movementSpeed", 0.5f, 100.f);
    t.rotationSpeed = node.Number("rotationSpeed", 0.1f, 100.f);
    t.maxHealth = node.Number("maxHealth", 1.f, 100000.f);
    t.needTimeForMakeAction = node.Number("needTimeForMakeAction", 0.f, 30.f);
    t.indicateTransparency = node.Number("indicateTransparency", 0.f, 1.f);
    t.hitEffectDuration = node.Number("hitEffectDuration", 0.f, 5.f);
    t.bodyColor = node.Color("bodyColor", t.bodyColor);
    t.hitColor = node.Color("hitColor", t.hitColor);
    return t;
}

CameraTuning ReadCamera(const ContentNode& node) {
    CameraTuning t;
    t.followOffset = node.Vector3("followOffset");
    t.followRotation = node.Vector3("followRotation");
    t.followSpeed = node.Number("followSpeed", 0.f, 1000.f);
    t.pausedFollowOffset = node.Vector3("pausedFollowOffset");
    t.pausedFollowRotation = node.Vector3("pausedFollowRotation");
    t.pausedFollowSpeed = node.Number("pausedFollowSpeed", 0.f, 1000.f);
    t.fieldOfView = node.Number("fieldOfView", 10.f, 120.f);
    return t;
}

} // namespace

Tuning LoadTuningFile(const std::string& path) {
    nlohmann::json json = LoadContentFile(path);
    ContentNode root(json, path, "");
    if (!json.is_object()) root.Fail("", "must be a JSON object");
    Tuning tuning;
    tuning.player = ReadPlayer(root.Child("player"));
    tuning.camera = ReadCamera(root.Child("camera"));
    tuning.ui.fadeTime = root.Child("ui").Number("fadeTime", 0.f, 5.f);
    return tuning;
}

} // namespace Harvest
