/*
 * Starts tweens of single properties and defines how each one is read and written. A factory
 * checks its input, then Start takes a slot from the TweenSystem and fills in the target value;
 * the start value is not read yet. When the system first evaluates the tween, the property's
 * capture stores the start value in from (Float supplies its own), and each step apply writes a
 * mix of from and to. The slot is the shared state: its two Vector4 fields hold vectors, colours,
 * quaternions or a lone number in x, so capture, apply and factory must agree on the layout.
 */
#include "Platform/Tween/Tween.h"

#include "Platform/Core/GameObject.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Transform.h"

#include <algorithm>
#include <string>

namespace Platform {

namespace {

Vector3 Xyz(Vector4 v) {
    return {v.x, v.y, v.z};
}
Vector4 Pack(Vector3 v) {
    return {v.x, v.y, v.z, 0};
}
Vector4 Pack(Color c) {
    return {c.r, c.g, c.b, c.a};
}
// Stored as x, y, z, w, while the Quaternion constructor takes w first; ToQuaternion undoes this
// order, so the two must change together.
Vector4 Pack(Quaternion q) {
    return {q.x, q.y, q.z, q.w};
}
Color ToColor(Vector4 v) {
    return {v.x, v.y, v.z, v.w};
}
Quaternion ToQuaternion(Vector4 v) {
    return {v.w, v.x, v.y, v.z};
}
// Does not clamp t, so an easing that goes past 1 carries the value past its target: from 0 to 10
// at 1.1 gives 11.
template <typename V> V Mix(V from, V to, float t) {
    return from + (to - from) * t;
}

// A null target and an object that is not a component both yield the fallback, since the pointer
// form of dynamic_cast returns null for either.
std::string_view NameOf(Object* target) {
    if (auto* component = dynamic_cast<Component*>(target)) return component->gameObject().Name();
    return "no target";
}

// Gate for every Start: the first failing check logs one line and the tween is not made. A zero or
// negative duration passes, because Evaluate treats it as already done.
bool Accept(const char* what, Object* target, float duration, bool valuesFinite) {
    if (!TweenSystem::Instance()) {
        Log::Error(std::string("Tween refused: ") + what + " needs a TweenSystem installed in the engine");
        return false;
    }
    if (!std::isfinite(duration)) {
        Log::Warning(std::string("Tween refused: ") + what + " on '" + std::string(NameOf(target)) +
                     "' has a duration that is not a number");
        return false;
    }
    if (!valuesFinite) {
        Log::Warning(std::string("Tween refused: ") + what + " on '" + std::string(NameOf(target)) +
                     "' has a target value that is not a number");
        return false;
    }
    return true;
}

// A rotation must be finite and not zero, so that normalising it gives a number.
bool IsRotation(Quaternion q) {
    return Math::IsFinite(q) && glm::length(q) > 1e-6f;
}

bool IsFinite(Color c) {
    return std::isfinite(c.r) && std::isfinite(c.g) && std::isfinite(c.b) && std::isfinite(c.a);
}

// --- properties: read the start value, write a value part-way ---

const TweenProperty PositionProperty{
    [](TweenSlot& s) { s.from = Pack(s.Target<Transform>().Position()); },
    [](TweenSlot& s, float t) { s.Target<Transform>().SetPosition(Mix(Xyz(s.from), Xyz(s.to), t)); }};

// The lone height sits in from.x and to.x. Position is read again on each step and only y
// replaced, so x and z set by other code in between survive.
const TweenProperty PositionYProperty{[](TweenSlot& s) { s.from.x = s.Target<Transform>().Position().y; },
                                      [](TweenSlot& s, float t) {
                                          Transform& transform = s.Target<Transform>();
                                          Vector3 p = transform.Position();
                                          p.y = Mix(s.from.x, s.to.x, t);
                                          transform.SetPosition(p);
                                      }};

const TweenProperty LocalPositionProperty{
    [](TweenSlot& s) { s.from = Pack(s.Target<Transform>().LocalPosition()); },
    [](TweenSlot& s, float t) { s.Target<Transform>().SetLocalPosition(Mix(Xyz(s.from), Xyz(s.to), t)); }};

const TweenProperty LocalPositionXProperty{
    [](TweenSlot& s) { s.from.x = s.Target<Transform>().LocalPosition().x; },
    [](TweenSlot& s, float t) {
        Transform& transform = s.Target<Transform>();
        Vector3 p = transform.LocalPosition();
        p.x = Mix(s.from.x, s.to.x, t);
        transform.SetLocalPosition(p);
    }};

const TweenProperty ScaleProperty{
    [](TweenSlot& s) { s.from = Pack(s.Target<Transform>().LocalScale()); },
    [](TweenSlot& s, float t) { s.Target<Transform>().SetLocalScale(Mix(Xyz(s.from), Xyz(s.to), t)); }};

const TweenProperty RotationProperty{[](TweenSlot& s) { s.from = Pack(s.Target<Transform>().Rotation()); },
                                     [](TweenSlot& s, float t) {
                                         s.Target<Transform>().SetRotation(
                                             Math::Slerp(ToQuaternion(s.from), ToQuaternion(s.to), t));
                                     }};

const TweenProperty LocalRotationProperty{
    [](TweenSlot& s) { s.from = Pack(s.Target<Transform>().LocalRotation()); },
    [](TweenSlot& s, float t) {
        s.Target<Transform>().SetLocalRotation(Math::Slerp(ToQuaternion(s.from), ToQuaternion(s.to), t));
    }};

// Mixes the angles as plain numbers: from 0 to 360 about z, half-way gives 180, where a quaternion
// mix would see equal ends and not turn.
const TweenProperty EulerProperty{
    [](TweenSlot& s) { s.from = Pack(s.Target<Transform>().EulerAngles()); },
    [](TweenSlot& s, float t) { s.Target<Transform>().SetEulerAngles(Mix(Xyz(s.from), Xyz(s.to), t)); }};

const TweenProperty LocalEulerProperty{
    [](TweenSlot& s) { s.from = Pack(s.Target<Transform>().LocalEulerAngles()); },
    [](TweenSlot& s, float t) { s.Target<Transform>().SetLocalEulerAngles(Mix(Xyz(s.from), Xyz(s.to), t)); }};

// Capture puts the target's present position in points[0], which AttachPath left open, and sums
// the segment lengths. Start (0,0,0) with corners (3,0,0) and (3,4,0) gives distances 0, 3, 7. At
// progress 0.5 the distance travelled is 3.5, which falls in the segment ending at 7, an eighth of
// the way along it, so the position is (3, 0.5, 0).
const TweenProperty PathProperty{
    [](TweenSlot& s) {
        TweenPath& path = *s.path;
        path.points[0] = s.Target<Transform>().Position();
        float total = 0;
        path.distances[0] = 0;
        for (std::size_t i = 1; i < path.points.size(); ++i) {
            total += glm::length(path.points[i] - path.points[i - 1]);
            path.distances[i] = total;
        }
    },
    [](TweenSlot& s, float t) {
        const TweenPath& path = *s.path;
        float total = path.distances.back();
        // At progress 1 or beyond, the last corner is written exactly, so an overshooting easing
        // does not leave the path's end. A total of 0 also stops here, before any division; with
        // no points given, the last corner is the captured start.
        if (t >= 1.f || total <= 0.f) {
            s.Target<Transform>().SetPosition(path.points.back());
            return;
        }
        float along = total * t;
        // First corner at or beyond the distance travelled; the segment ends there.
        auto it = std::lower_bound(path.distances.begin() + 1, path.distances.end(), along);
        // The search began at entry 1, so end is at least 1 and end - 1 is a valid index.
        std::size_t end = static_cast<std::size_t>(it - path.distances.begin());
        float length = path.distances[end] - path.distances[end - 1];
        // A first corner lying on the start makes a segment of length zero; its end is then taken
        // without dividing.
        float within = length > 0 ? (along - path.distances[end - 1]) / length : 1.f;
        s.Target<Transform>().SetPosition(Mix(path.points[end - 1], path.points[end], within));
    }};

// A material list may shrink while its tween plays: the tween then writes nothing.
bool HasMaterial(const TweenSlot& s) {
    return s.materialIndex < s.Target<IMaterialTweenTarget>().TweenMaterialCount();
}

const TweenProperty MaterialColorProperty{
    [](TweenSlot& s) {
        // If the material is gone when the tween begins, from keeps the zeros set by Acquire, and
        // Evaluate does not ask again.
        if (HasMaterial(s))
            s.from = Pack(s.Target<IMaterialTweenTarget>().TweenMaterialColor(s.materialIndex));
    },
    [](TweenSlot& s, float t) {
        if (HasMaterial(s))
            s.Target<IMaterialTweenTarget>().SetTweenMaterialColor(
                s.materialIndex, Color::Lerp(ToColor(s.from), ToColor(s.to), t));
    }};

const TweenProperty MaterialFloatProperty{
    [](TweenSlot& s) {
        if (HasMaterial(s))
            s.from.x = s.Target<IMaterialTweenTarget>().TweenMaterialFloat(s.materialIndex, s.propertyName);
    },
    [](TweenSlot& s, float t) {
        if (HasMaterial(s))
            s.Target<IMaterialTweenTarget>().SetTweenMaterialFloat(s.materialIndex, s.propertyName,
                                                                   Mix(s.from.x, s.to.x, t));
    }};

const TweenProperty GraphicColorProperty{
    [](TweenSlot& s) { s.from = Pack(s.Target<IColorTweenTarget>().TweenColor()); },
    [](TweenSlot& s, float t) {
        s.Target<IColorTweenTarget>().SetTweenColor(Color::Lerp(ToColor(s.from), ToColor(s.to), t));
    }};

// Takes the current colour on each step and swaps in the mixed alpha; writing back a stored colour
// would undo changes others made to r, g and b.
const TweenProperty GraphicAlphaProperty{
    [](TweenSlot& s) { s.from.x = s.Target<IColorTweenTarget>().TweenColor().a; },
    [](TweenSlot& s, float t) {
        auto& graphic = s.Target<IColorTweenTarget>();
        Color c = graphic.TweenColor();
        c.a = Mix(s.from.x, s.to.x, t);
        graphic.SetTweenColor(c);
    }};

const TweenProperty ImageFillProperty{
    [](TweenSlot& s) { s.from.x = s.Target<IFillTweenTarget>().TweenFill(); },
    [](TweenSlot& s, float t) { s.Target<IFillTweenTarget>().SetTweenFill(Mix(s.from.x, s.to.x, t)); }};

const TweenProperty CanvasGroupAlphaProperty{
    [](TweenSlot& s) { s.from.x = s.Target<IAlphaTweenTarget>().TweenAlpha(); },
    [](TweenSlot& s, float t) { s.Target<IAlphaTweenTarget>().SetTweenAlpha(Mix(s.from.x, s.to.x, t)); }};

const TweenProperty SliderValueProperty{
    [](TweenSlot& s) { s.from.x = s.Target<IValueTweenTarget>().TweenValue(); },
    [](TweenSlot& s, float t) { s.Target<IValueTweenTarget>().SetTweenValue(Mix(s.from.x, s.to.x, t)); }};

// From and to are given; nothing to read from a target.
const TweenProperty FloatProperty{[](TweenSlot&) {},
                                  [](TweenSlot& s, float t) { s.setter(Mix(s.from.x, s.to.x, t)); }};

// A material index beyond the renderer's list is refused with one log line.
bool NamesMaterial(const char* what, IMaterialTweenTarget& renderer, std::size_t materialIndex) {
    // Valid indices run from 0 to count - 1: with 3 materials, index 3 is refused and logged as
    // material 3 of 3.
    if (materialIndex < renderer.TweenMaterialCount()) return true;
    Log::Warning(std::string("Tween refused: ") + what + " on '" +
                 std::string(NameOf(&renderer.TweenOwner())) + "' names material " +
                 std::to_string(materialIndex) + " of " + std::to_string(renderer.TweenMaterialCount()));
    return false;
}

} // namespace

// Common path of the factories. The target is stored as a void pointer and cast back by the
// property with static_cast, so a factory must pass a pointer of exactly the type its property
// names in Target. The owner is separate: its handle tells the system when the tween must end. The
// first step comes later from the system, so a factory can still fill the slot after Start
// returns.
TweenHandle Tween::Start(const char* what, const TweenProperty& property, void* target, Object* owner,
                         float duration, bool finite, Vector4 to, TweenSlot** slot) {
    // Must come first: it is also the check that Instance is not null, which the next line
    // dereferences.
    if (!Accept(what, owner, duration, finite)) return {};
    TweenSystem& system = *TweenSystem::Instance();
    TweenId id = system.CreateTween(property, target, owner, duration);
    TweenSlot& created = system.Slot(id);
    created.to = to;
    // Stays untouched on refusal, so callers start with a null slot and test it.
    if (slot) *slot = &created;
    return TweenHandle(id);
}

TweenHandle Tween::Move(Transform& transform, Vector3 to, float duration) {
    return Start("Move", PositionProperty, &transform, &transform, duration, Math::IsFinite(to), Pack(to));
}

TweenHandle Tween::MoveY(Transform& transform, float to, float duration) {
    return Start("MoveY", PositionYProperty, &transform, &transform, duration, std::isfinite(to),
                 {to, 0, 0, 0});
}

TweenHandle Tween::LocalMove(Transform& transform, Vector3 to, float duration) {
    return Start("LocalMove", LocalPositionProperty, &transform, &transform, duration, Math::IsFinite(to),
                 Pack(to));
}

TweenHandle Tween::LocalMoveX(Transform& transform, float to, float duration) {
    return Start("LocalMoveX", LocalPositionXProperty, &transform, &transform, duration, std::isfinite(to),
                 {to, 0, 0, 0});
}

TweenHandle Tween::Scale(Transform& transform, Vector3 to, float duration) {
    return Start("Scale", ScaleProperty, &transform, &transform, duration, Math::IsFinite(to), Pack(to));
}

TweenHandle Tween::ScaleUniform(Transform& transform, float to, float duration) {
    return Start("ScaleUniform", ScaleProperty, &transform, &transform, duration, std::isfinite(to),
                 {to, to, to, 0});
}

// The arguments are worked out before Start runs, so a zero rotation is normalised too; IsRotation
// makes Start refuse it, and the result is dropped.
TweenHandle Tween::Rotate(Transform& transform, Quaternion to, float duration) {
    return Start("Rotate", RotationProperty, &transform, &transform, duration, IsRotation(to),
                 Pack(glm::normalize(to)));
}

TweenHandle Tween::LocalRotate(Transform& transform, Quaternion to, float duration) {
    return Start("LocalRotate", LocalRotationProperty, &transform, &transform, duration, IsRotation(to),
                 Pack(glm::normalize(to)));
}

TweenHandle Tween::RotateEuler(Transform& transform, Vector3 toDegrees, float duration) {
    return Start("RotateEuler", EulerProperty, &transform, &transform, duration, Math::IsFinite(toDegrees),
                 Pack(toDegrees));
}

TweenHandle Tween::LocalRotateEuler(Transform& transform, Vector3 toDegrees, float duration) {
    return Start("LocalRotateEuler", LocalEulerProperty, &transform, &transform, duration,
                 Math::IsFinite(toDegrees), Pack(toDegrees));
}

// An empty span passes the finite check, as all_of is true for no elements.
TweenHandle Tween::Path(Transform& transform, std::span<const Vector3> points, float duration) {
    bool finite = std::all_of(points.begin(), points.end(), [](Vector3 p) { return Math::IsFinite(p); });
    TweenSlot* slot = nullptr;
    TweenHandle handle = Start("Path", PathProperty, &transform, &transform, duration, finite, {}, &slot);
    // Must happen before the first step, because PathProperty's capture dereferences the slot's
    // path. A refused tween has no slot, so no path is taken from the pool.
    if (slot) TweenSystem::Instance()->AttachPath(*slot, points);
    return handle;
}

// The index is checked before Start, so a refused call takes no slot. TweenOwner gives the Object
// whose destruction ends the tween.
TweenHandle Tween::MaterialColor(IMaterialTweenTarget& renderer, std::size_t materialIndex, Color to,
                                 float duration) {
    if (!NamesMaterial("MaterialColor", renderer, materialIndex)) return {};
    TweenSlot* slot = nullptr;
    TweenHandle handle = Start("MaterialColor", MaterialColorProperty, &renderer, &renderer.TweenOwner(),
                               duration, IsFinite(to), Pack(to), &slot);
    if (slot) slot->materialIndex = materialIndex;
    return handle;
}

TweenHandle Tween::MaterialFloat(IMaterialTweenTarget& renderer, std::size_t materialIndex,
                                 std::string_view name, float to, float duration) {
    if (!NamesMaterial("MaterialFloat", renderer, materialIndex)) return {};
    TweenSlot* slot = nullptr;
    TweenHandle handle = Start("MaterialFloat", MaterialFloatProperty, &renderer, &renderer.TweenOwner(),
                               duration, std::isfinite(to), {to, 0, 0, 0}, &slot);
    if (slot) {
        slot->materialIndex = materialIndex;
        // Copies the text, so the caller's string need not outlive the call; the buffer kept in
        // the pooled slot is reused.
        slot->propertyName.assign(name);
    }
    return handle;
}

TweenHandle Tween::GraphicColor(IColorTweenTarget& graphic, Color to, float duration) {
    return Start("GraphicColor", GraphicColorProperty, &graphic, &graphic.TweenOwner(), duration,
                 IsFinite(to), Pack(to));
}

TweenHandle Tween::GraphicAlpha(IColorTweenTarget& graphic, float to, float duration) {
    return Start("GraphicAlpha", GraphicAlphaProperty, &graphic, &graphic.TweenOwner(), duration,
                 std::isfinite(to), {to, 0, 0, 0});
}

TweenHandle Tween::ImageFill(IFillTweenTarget& image, float to, float duration) {
    return Start("ImageFill", ImageFillProperty, &image, &image.TweenOwner(), duration, std::isfinite(to),
                 {to, 0, 0, 0});
}

TweenHandle Tween::CanvasGroupAlpha(IAlphaTweenTarget& group, float to, float duration) {
    return Start("CanvasGroupAlpha", CanvasGroupAlphaProperty, &group, &group.TweenOwner(), duration,
                 std::isfinite(to), {to, 0, 0, 0});
}

TweenHandle Tween::SliderValue(IValueTweenTarget& slider, float to, float duration) {
    return Start("SliderValue", SliderValueProperty, &slider, &slider.TweenOwner(), duration,
                 std::isfinite(to), {to, 0, 0, 0});
}

// No target pointer is needed, as FloatProperty writes through the setter alone. With a null owner
// TargetAlive stays true.
TweenHandle Tween::Float(float from, float to, float duration, Function<void(float)> setter, Object* owner) {
    if (!setter) {
        Log::Warning("Tween refused: Float has no setter");
        return {};
    }
    TweenSlot* slot = nullptr;
    TweenHandle handle = Start("Float", FloatProperty, nullptr, owner, duration,
                               std::isfinite(from) && std::isfinite(to), {to, 0, 0, 0}, &slot);
    if (slot) {
        // FloatProperty reads nothing when the tween begins, so the start value has to be set
        // here; it also survives the tween being moved into a sequence.
        slot->from.x = from;
        slot->setter = std::move(setter);
    }
    return handle;
}

// Only the installed system is checked, as there are no values yet. The slot stays idle and takes
// no steps until Append, Insert or AppendInterval gives it something.
Sequence Tween::CreateSequence() {
    TweenSystem* system = TweenSystem::Instance();
    if (!system) {
        Log::Error("Tween refused: CreateSequence needs a TweenSystem installed in the engine");
        return {};
    }
    return Sequence(system->CreateSequence());
}

} // namespace Platform
