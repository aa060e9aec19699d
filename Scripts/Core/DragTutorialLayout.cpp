#include "Scripts/Core/DragTutorialLayout.h"

#include "Platform/UI/Canvas.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/CanvasScaler.h"
#include "Scripts/Core/DragTutorialHandler.h"
#include "Scripts/Helpers/UI/UIFactory.h"

namespace Harvest {

using namespace Platform;
using namespace UIFactory;

namespace {

// Just under the joystick's canvas, over every panel.
constexpr int SortingOrder = 9;
// The hand leans a little, as a hand held over a phone does.
constexpr float Tilt = 12.f;
// Outline width, as a share of the hand's height.
constexpr float Outline = 0.035f;

// One shape of the hand, in shares of its height from the fingertip.
struct HandPart {
    const char* sprite;
    Vector2 centre;
    Vector2 size;
    float angle;
    bool cuff;
};

// A pointing hand: the index finger up, three fingers curled over the palm, the thumb at its side and a
// sleeve cuff below.
constexpr HandPart Parts[] = {
    {"Pill", {-0.17f, -0.55f}, {0.14f, 0.32f}, 35, false}, // thumb
    {"Rounded", {0.1f, -0.58f}, {0.48f, 0.42f}, 0, false}, // palm
    {"Pill", {0.125f, -0.43f}, {0.12f, 0.2f}, 0, false},   // curled fingers
    {"Pill", {0.235f, -0.44f}, {0.12f, 0.2f}, 0, false},
    {"Pill", {0.335f, -0.46f}, {0.11f, 0.18f}, 0, false},
    {"Pill", {0.f, -0.2f}, {0.17f, 0.42f}, 0, false},    // index finger
    {"Rounded", {0.1f, -0.86f}, {0.5f, 0.16f}, 0, true}, // cuff
};

Platform::Image& Shape(Transform& parent, const char* name, Vector2 centre, Vector2 size, float angle,
                       Color color, const char* sprite) {
    Platform::Image& image = Image(parent, name, At({0.5f, 0.5f}, centre, size), color, sprite);
    image.transform().SetLocalEulerAngles({0, 0, angle});
    // The hand only shows; touches go through to the joystick.
    image.raycastTarget = false;
    return image;
}

} // namespace

DragTutorialHandler& BuildDragTutorial(Engine& engine, Platform::Image& joystick,
                                       const DragTutorialTuning& tuning) {
    GameObject& canvasObject = engine.CreateObject("Drag Tutorial Canvas");
    canvasObject.AddComponent<Canvas>().sortingOrder = SortingOrder;
    canvasObject.AddComponent<CanvasScaler>();

    GameObject& handObject = Element(canvasObject.transform(), "Drag Hand", At({0, 0}, {0, 0}, {0, 0}));
    auto& group = handObject.AddComponent<CanvasGroup>();
    group.SetAlpha(0.f);
    group.interactable = false;
    group.blocksRaycasts = false;

    const float size = tuning.size;
    Platform::Image& mark = Shape(handObject.transform(), "Touch Mark", {0, 0}, Vector2{0.45f * size}, 0,
                                  Color(1, 1, 1, 0.9f), "Ring");
    Transform& stroke =
        Element(handObject.transform(), "Stroke", At({0.5f, 0.5f}, {0, 0}, {0, 0})).transform();
    Transform& drawing = Element(stroke, "Hand", At({0.5f, 0.5f}, {0, 0}, {0, 0})).transform();
    drawing.SetLocalEulerAngles({0, 0, Tilt});
    // Every outline first, so no outline crosses another part's fill.
    for (const HandPart& part : Parts)
        Shape(drawing, "Hand Outline", part.centre * size, (part.size + 2 * Outline) * size, part.angle,
              tuning.outlineColor, part.sprite);
    for (const HandPart& part : Parts)
        Shape(drawing, "Hand Part", part.centre * size, part.size * size, part.angle,
              part.cuff ? tuning.cuffColor : tuning.color, part.sprite);

    auto& handler = canvasObject.AddComponent<DragTutorialHandler>();
    handler.hand = &group;
    handler.stroke = &stroke;
    handler.touchMark = &mark;
    handler.joystick = &joystick;
    handler.tuning = tuning;
    return handler;
}

} // namespace Harvest
