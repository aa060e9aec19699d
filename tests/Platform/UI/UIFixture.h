// A small UI scene for tests: an engine with a scripted pointer and the UI system, a portrait screen,
// and helpers that make canvases, elements and buttons and tap the screen.
#pragma once

#include "Platform/Core/Core.h"
#include "Platform/Input/Input.h"
#include "Platform/Input/ScriptedPointer.h"
#include "Platform/Render/Screen.h"
#include "Platform/UI/UI.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace UITesting {

using namespace Platform;

constexpr float FrameTime = 1 / 60.f;

/// Where a new element goes: under a component's object or under an object.
struct Parent {
    Parent(Component& component) : transform(&component.transform()) {}
    Parent(GameObject& object) : transform(&object.transform()) {}
    Transform* transform;
};

class UIFixture : public ::testing::Test {
protected:
    UIFixture() {
        Screen::SetSize(1080, 1920);
        auto source = std::make_unique<ScriptedPointer>();
        pointer = source.get();
        engine.AddSystem<InputSystem>(std::move(source));
        ui = &engine.AddSystem<UISystem>();
    }
    ~UIFixture() override { Screen::SetSize(540, 960); }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            engine.Frame(FrameTime);
    }

    /// A screen-space canvas with a scaler at the 1080 x 1920 reference.
    Canvas& MakeCanvas(std::string name = "Canvas", int sortingOrder = 0, float match = 0.f) {
        GameObject& object = engine.CreateObject(std::move(name));
        auto& canvas = object.AddComponent<Canvas>();
        canvas.sortingOrder = sortingOrder;
        object.AddComponent<CanvasScaler>().matchWidthOrHeight = match;
        canvas.FitToScreen();
        return canvas;
    }

    GameObject& MakeElement(std::string name, Parent parent, const RectPlacement& placement = {}) {
        GameObject& object = engine.CreateObject(std::move(name), parent.transform);
        RectTransform::Of(object).Place(placement);
        return object;
    }

    /// A button with an image, centred at `centre` (reference units from the canvas's bottom-left).
    Button& MakeButton(std::string name, Parent parent, Vector2 centre, int& clicks,
                       Vector2 size = {200, 100}) {
        GameObject& object =
            MakeElement(std::move(name), parent, {{0, 0}, {0, 0}, {0.5f, 0.5f}, centre, size});
        object.AddComponent<Image>();
        auto& button = object.AddComponent<Button>();
        button.AddClickHandler([&clicks] { ++clicks; });
        return button;
    }

    /// Press in one frame, release in the next.
    void Tap(Vector2 position) {
        pointer->Press(position);
        Step();
        pointer->Release();
        Step();
    }

    Engine engine;
    ScriptedPointer* pointer = nullptr;
    UISystem* ui = nullptr;
};

inline void ExpectNear(Vector2 actual, Vector2 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

inline void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

} // namespace UITesting
