/*
 * Create computes each piece's launch velocity and spin once and stores them with a reference to
 * its image. Play resets the clock and the images, and Update then places the pieces from those
 * stored values and the age alone. Hide ends the flight, and Play can start it again with the same
 * pieces. A piece whose image was destroyed is skipped throughout.
 */
#include "Scripts/Helpers/UI/ConfettiBurst.h"

#include "Platform/Core/Engine.h"
#include "Platform/Core/GameObject.h"
#include "Scripts/Helpers/UI/UIFactory.h"

#include <algorithm>
#include <cmath>

namespace Harvest {

using namespace Platform;

namespace {

// Fractional parts of multiples of irrational steps spread the pieces evenly without a random source.
float Spread(int index, float step) {
    // Index 2 with step 0.618034 gives 1.236068, so 0.236068 remains; the result is at least 0 and
    // below 1.
    float value = static_cast<float>(index) * step;
    return value - std::floor(value);
}

} // namespace

ConfettiBurst& ConfettiBurst::Create(Transform& parent, const ConfettiTuning& tuning,
                                     std::span<const Color> palette) {
    GameObject& root = UIFactory::Element(parent, "Confetti", UIFactory::At({0.5f, 0.5f}, {0, 0}, {0, 0}));
    auto& burst = root.AddComponent<ConfettiBurst>();
    burst.settings = tuning;
    burst._pieces.reserve(static_cast<std::size_t>(std::max(tuning.pieceCount, 0)));
    for (int i = 0; i < tuning.pieceCount; ++i) {
        Color color =
            palette.empty() ? Color(1, 1, 1, 1) : palette[static_cast<std::size_t>(i) % palette.size()];
        // Every third piece a streamer, the others squares.
        Vector2 size = i % 3 == 0 ? Vector2{tuning.pieceSize * 0.45f, tuning.pieceSize * 1.3f}
                                  : Vector2{tuning.pieceSize, tuning.pieceSize};
        Image& image = UIFactory::Image(root.transform(), "Confetti Piece",
                                        UIFactory::At({0.5f, 0.5f}, {0, 0}, size), color, "");
        image.raycastTarget = false;
        image.gameObject().SetActive(false);
        // Spread is stretched from 0..1 to -1..1, so pieces lean to both sides of straight up;
        // piece 0 gets the full negative angle.
        float angle = Math::Deg2Rad * tuning.spreadAngle * (2.f * Spread(i, 0.6180340f) - 1.f);
        // Speeds run from half to full startSpeed, so the pieces don't fly as one front.
        float speed = tuning.startSpeed * (0.5f + 0.5f * Spread(i, 0.7548777f));
        float spin = tuning.spinSpeed * 360.f * (2.f * Spread(i, 0.5698403f) - 1.f);
        burst._pieces.push_back({&image, Vector2{std::sin(angle), std::cos(angle)} * speed, spin});
    }
    return burst;
}

void ConfettiBurst::Play() {
    ++_playCount;
    _age = 0;
    _playing = !_pieces.empty();
    for (Piece& piece : _pieces)
        if (Image* image = piece.image.Get()) {
            image->transform().SetLocalPosition({0, 0, 0});
            // The last flight can have left the alpha near zero; the colour itself is kept.
            Color color = image->GetColor();
            color.a = 1;
            image->SetColor(color);
            image->gameObject().SetActive(true);
        }
}

void ConfettiBurst::Update() {
    if (!_playing) return;
    _age += Time::DeltaTime();
    // Checked before the division below, so a lifetime of zero hides the pieces at once.
    if (_age >= settings.lifetime) {
        Hide();
        return;
    }
    // Positions come from the launch in closed form, so a long frame never lets a piece tunnel off.
    float t = _age;
    float fade = t / settings.lifetime;
    for (const Piece& piece : _pieces) {
        Image* image = piece.image.Get();
        if (!image) continue;
        Vector2 at = piece.velocity * t;
        at.y -= 0.5f * settings.gravity * t * t;
        image->transform().SetLocalPosition({at.x, at.y, 0});
        image->transform().SetLocalEulerAngles({0, 0, piece.spin * t});
        Color color = image->GetColor();
        // The square holds the fade back: half way through, alpha is still 0.75.
        color.a = 1.f - fade * fade;
        image->SetColor(color);
    }
}

void ConfettiBurst::Hide() {
    _playing = false;
    for (const Piece& piece : _pieces)
        if (Image* image = piece.image.Get()) image->gameObject().SetActive(false);
}

} // namespace Harvest
