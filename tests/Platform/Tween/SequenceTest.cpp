/*
 * Checks how sequences play tweens on one shared timeline: in turn or side by side, under an
 * easing of their own, and through kills, reuse and lost targets. The tests build a sequence,
 * advance time with Run and compare the target's values on the way as well as at the end. No play
 * call is made: adding a part is enough to start it.
 */
#include "Platform/UI/Graphic.h"
#include "TweenFixture.h"

using namespace Platform;

namespace {
// x is read in local and y in world space, to match LocalMoveX and MoveY.
void ExpectNearXy(const Transform& t, float x, float y) {
    EXPECT_NEAR(t.LocalPosition().x, x, 1e-5f);
    EXPECT_NEAR(t.Position().y, y, 1e-5f);
}

struct Event {
    std::string name;
    double time;
    bool operator==(const Event&) const = default;
};
} // namespace

// a: x 0 -> 1 over 0.25; b: x on to 3 over 0.25, starting from where a left it; c inserted at 0: y over 0.5.
TEST_F(TweenTest, SequenceRunsAppendedPartsInTurnAndInsertedOnesAlongside) {
    Transform& t = MakeTransform();
    std::vector<Event> events;
    // The name is copied into the callback because the parameter is gone by the time a tween
    // completes.
    auto note = [&](const char* name) {
        return [&events, name] { events.push_back({name, Time::GameTime()}); };
    };
    Sequence s = Tween::CreateSequence();
    s.Append(Tween::LocalMoveX(t, 1, 0.25f).SetEase(Ease::Linear).OnComplete(note("a")));
    s.Append(Tween::LocalMoveX(t, 3, 0.25f).SetEase(Ease::Linear).OnComplete(note("b")));
    s.Insert(0, Tween::MoveY(t, 5, 0.5f).SetEase(Ease::Linear).OnComplete(note("c")));
    s.OnComplete(note("sequence"));
    EXPECT_FLOAT_EQ(s.Duration(), 0.5f);

    // At 0.125, a is half done (x 0.5) and c a quarter (y 1.25); at 0.375, b is halfway from 1 to
    // 3 and c at 3.75.
    Run(0.125f);
    ExpectNearXy(t, 0.5f, 1.25f);
    Run(0.25f);
    ExpectNearXy(t, 2, 3.75f);
    EXPECT_TRUE(s.IsPlaying());
    Run(0.125f);
    ExpectNearXy(t, 3, 5);
    EXPECT_FALSE(s.IsPlaying());
    // Three completions share the time 0.5, so their order counts too: the parts in the order
    // added, the sequence last.
    std::vector<Event> expected{{"a", 0.25}, {"b", 0.5}, {"c", 0.5}, {"sequence", 0.5}};
    EXPECT_EQ(events, expected);
}

TEST_F(TweenTest, SequenceEasingShapesItsWholeTimeline) {
    Transform& t = MakeTransform();
    Sequence s = Tween::CreateSequence();
    s.SetEase(Ease::InQuad);
    // The interval stretches the timeline to one second. With InQuad, half the time gives 0.25 of
    // it, the middle of the move; unshaped, the move would already be over.
    s.Append(Tween::LocalMoveX(t, 1, 0.5f).SetEase(Ease::Linear)).AppendInterval(0.5f);
    Run(0.5f);
    EXPECT_NEAR(t.LocalPosition().x, 0.5f, 1e-5f); // sequence at a quarter of its second, all in the move
    Run(0.5f);
    EXPECT_NEAR(t.LocalPosition().x, 1, 1e-5f);
}

TEST_F(TweenTest, KilledSequenceRunsNoCompletion) {
    Transform& t = MakeTransform();
    int completions = 0;
    Sequence s = Tween::CreateSequence();
    s.Append(Tween::ScaleUniform(t, 2, 0.25f).OnComplete([&] { ++completions; }));
    s.Append(Tween::ScaleUniform(t, 1, 0.25f).OnComplete([&] { ++completions; }));
    s.OnComplete([&] { ++completions; });
    Run(0.125f);
    float scale = t.LocalScale().x;
    // Stops halfway through the first part; the scale must stay there, neither finished nor put
    // back.
    s.Kill();
    Run(0.5f);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(s.IsPlaying());
    EXPECT_FLOAT_EQ(t.LocalScale().x, scale);
}

// An empty sequence made once is appended to on each visit, killed on leaving and appended to again:
// each new round plays only what was added for it, from the values at that moment.
TEST_F(TweenTest, SequenceMadeEmptyIsReusedAfterKillAndAfterItEnds) {
    auto& border = engine.CreateObject("border").AddComponent<Image>();
    border.SetFillAmount(0);
    Sequence indicate = Tween::CreateSequence();
    Run(Frame);
    EXPECT_FALSE(indicate.IsPlaying());

    indicate.Append(Tween::ImageFill(border, 1, 0.5f).SetEase(Ease::Linear));
    EXPECT_TRUE(indicate.IsPlaying());
    Run(0.25f);
    EXPECT_NEAR(border.FillAmount(), 0.5f, 1e-5f);
    indicate.Kill();

    // Starts from the 0.5 the kill left behind, so half of its 0.25 seconds brings the fill to
    // 0.25.
    indicate.Append(Tween::ImageFill(border, 0, 0.25f).SetEase(Ease::Linear));
    EXPECT_FLOAT_EQ(indicate.Duration(), 0.25f); // the killed content is gone
    Run(0.125f);
    EXPECT_NEAR(border.FillAmount(), 0.25f, 1e-5f);
    Run(0.125f);
    EXPECT_FALSE(indicate.IsPlaying());

    // This time the sequence ended by itself; Insert wakes it as well, with 0 counted from the new
    // round.
    indicate.Insert(0, Tween::ImageFill(border, 1, 0.25f).SetEase(Ease::Linear));
    EXPECT_TRUE(indicate.IsPlaying());
    Run(0.25f);
    EXPECT_FLOAT_EQ(border.FillAmount(), 1);
}

TEST_F(TweenTest, SequencePartWithDestroyedTargetDropsOutAndTheRestPlaysOn) {
    Transform& doomed = MakeTransform("doomed");
    Transform& kept = MakeTransform("kept");
    bool doomedDone = false, sequenceDone = false;
    Sequence s = Tween::CreateSequence();
    s.Append(Tween::ScaleUniform(doomed, 0, 0.25f).OnComplete([&] { doomedDone = true; }));
    s.Insert(0, Tween::ScaleUniform(kept, 3, 0.5f));
    s.OnComplete([&] { sequenceDone = true; });
    Run(0.125f);
    // Destroyed halfway through its part, so its completion must not run, while the sequence still
    // plays to 0.5.
    doomed.gameObject().Destroy();
    Run(0.375f);
    EXPECT_FALSE(doomedDone);
    EXPECT_TRUE(sequenceDone);
    EXPECT_FLOAT_EQ(kept.LocalScale().x, 3);
}

TEST_F(TweenTest, TweenCanJoinOnlyOneSequence) {
    Transform& t = MakeTransform();
    TweenHandle tween = Tween::ScaleUniform(t, 2, 0.25f);
    Sequence first = Tween::CreateSequence();
    Sequence second = Tween::CreateSequence();
    first.Append(tween);
    // Cleared so that the count covers the refused append alone.
    log.clear();
    second.Append(tween);
    EXPECT_EQ(log.size(), 1u);
    EXPECT_FALSE(second.IsPlaying());
    Run(0.25f);
    EXPECT_FLOAT_EQ(t.LocalScale().x, 2);
}
