/*
 * Supplies the looks of the game's feedback events in two independent ways: a table built into the
 * code, and a reader that fills a FeedbackTuning from JSON. Both place an event's look in an array
 * by the event's index. The reader also takes the settings for the wobble, the coin and card
 * flights and the loss count, and throws at the first field that is missing or out of range.
 */
#include "Scripts/Core/Content/FeedbackTuning.h"

#include "Scripts/Core/Content/ContentReader.h"

namespace Harvest {

namespace {

// Eight fields are required. The last two are optional: `b` is still untouched there, so passing
// its own member as the fallback keeps the default BurstLook starts with.
BurstLook ReadBurst(const ContentNode& node) {
    BurstLook b;
    b.count = node.Integer("count", 1, 256);
    b.speed = node.Number("speed", 0.f, 100.f);
    b.size = node.Number("size", 0.01f, 10.f);
    b.from = node.Color("from");
    b.to = node.Color("to");
    b.gravity = node.Number("gravity", -100.f, 100.f);
    b.lifetime = node.Number("lifetime", 0.05f, 10.f);
    b.height = node.Number("height", -10.f, 10.f);
    b.emitRadius = node.Number("emitRadius", 0.f, 10.f, b.emitRadius);
    b.verticalSpread = node.Number("verticalSpread", 0.f, 1.f, b.verticalSpread);
    return b;
}

} // namespace

std::array<FeedbackLook, FeedbackCount> DefaultFeedbackLooks() {
    using Platform::Color;
    // Value-initialised, so an event without a row below would keep FeedbackLook's defaults.
    std::array<FeedbackLook, FeedbackCount> looks{};
    auto set = [&looks](Feedback event, float volume, BurstLook burst) {
        looks[static_cast<std::size_t>(event)] = {volume, burst};
    };
    // The rows below are positional: two floats swapped by mistake still compile and give a
    // different burst. Rows with eight values leave the remaining burst members at their defaults;
    // LandOpened and Splash give all ten.
    const Color leaf = Color::Hex(0x7ccf4a), gold = Color::Hex(0xffd34d), dust = Color::Hex(0xf2efe6),
                cream = Color::Hex(0xfffbe0);
    set(Feedback::CropHit, 0.45f, {6, 2.5f, 0.16f, leaf, Color::Hex(0xd8f08a, 0), 5, 0.4f, 1.f});
    set(Feedback::Cut, 1, {16, 3.5f, 0.26f, leaf, Color::Hex(0x4f9a2c, 0), 4, 0.7f, 0.8f});
    set(Feedback::Pickup, 1, {10, 2.f, 0.2f, cream, Color::Hex(0x9ff3ff, 0), -2, 0.5f, 1.2f});
    set(Feedback::SaleCoins, 1, {8, 3.f, 0.22f, gold, Color::Hex(0xffb100, 0), 7, 0.6f, 1.5f});
    set(Feedback::Payment, 0.7f, {20, 5.f, 0.28f, gold, Color::Hex(0xffb100, 0), 9, 0.8f, 1.5f});
    set(Feedback::LandOpened, 0.9f,
        {36, 8.f, 0.34f, Color::Hex(0xfff4b0), Color::Hex(0x7ccf4a, 0), 0, 0.9f, 0.3f, 0.8f, 0});
    set(Feedback::Loot, 1, {28, 6.f, 0.3f, gold, Color::Hex(0xff8fab, 0), 9, 0.9f, 0.8f});
    set(Feedback::LevelUp, 1,
        {30, 6.f, 0.36f, Color::Hex(0xffffff), Color::Hex(0xffe066, 0), -1, 0.5f, 1.2f});
    set(Feedback::PlayerHit, 0.8f,
        {8, 3.5f, 0.18f, Color::Hex(0xff6a5a), Color::Hex(0xffd0c0, 0), 6, 0.35f, 1.2f});
    set(Feedback::Death, 1, {24, 3.f, 0.45f, dust, Color::Hex(0xb8b4aa, 0), -1.5f, 0.8f, 1.f});
    set(Feedback::Respawn, 0.6f, {24, 3.f, 0.45f, dust, Color::Hex(0x9ff3ff, 0), -1.5f, 0.8f, 1.f});
    set(Feedback::Purchase, 1, {24, 4.f, 0.3f, cream, Color::Hex(0xffd34d, 0), -3, 0.9f, 1.4f});
    set(Feedback::Splash, 1,
        {22, 5.f, 0.18f, Color::Hex(0xd8f3ff), Color::Hex(0x2f8fff, 0), 14, 0.6f, 0.15f, 0.6f, 1.f});
    return looks;
}

FeedbackTuning ReadFeedbackTuning(const ContentNode& node) {
    FeedbackTuning t;
    for (std::size_t i = 0; i < FeedbackCount; ++i) {
        // Name i fills slot i, so the order of the names decides which event gets which look. An
        // event left out of the content is an error; the built-in table does not step in.
        ContentNode entry = node.Child(FeedbackContentNames[i]);
        // The volume may be left out and is then 1, while the burst must be there.
        t.events[i].volume = entry.Number("volume", 0.f, 1.f, 1.f);
        t.events[i].burst = ReadBurst(entry.Child("burst"));
    }
    ContentNode wobble = node.Child("wobble");
    t.wobble.leanDegrees = wobble.Number("leanDegrees", 0.f, 90.f);
    t.wobble.leanTime = wobble.Number("leanTime", 0.01f, 5.f);
    t.wobble.settleTime = wobble.Number("settleTime", 0.01f, 5.f);
    ContentNode coins = node.Child("coinFlight");
    t.coinFlight.coins = coins.Integer("coins", 1, 64);
    t.coinFlight.time = coins.Number("time", 0.05f, 5.f);
    t.coinFlight.size = coins.Number("size", 1.f, 500.f);
    t.coinFlight.lift = coins.Number("lift", -2000.f, 2000.f);
    ContentNode card = node.Child("cardFlight");
    t.cardFlight.popScale = card.Number("popScale", 0.1f, 5.f);
    // The one duration here that may be 0, so whatever uses it has to cope with a pop that takes
    // no time; the others start at 0.01 or 0.05.
    t.cardFlight.popTime = card.Number("popTime", 0.f, 2.f);
    t.cardFlight.time = card.Number("time", 0.05f, 5.f);
    t.cardFlight.endScale = card.Number("endScale", 0.f, 5.f);
    t.cardFlight.lift = card.Number("lift", -2000.f, 2000.f);
    ContentNode loss = node.Child("lossCount");
    t.lossCount.rise = loss.Number("rise", -2000.f, 2000.f);
    t.lossCount.time = loss.Number("time", 0.05f, 10.f);
    t.lossCount.color = loss.Color("color");
    return t;
}

} // namespace Harvest
