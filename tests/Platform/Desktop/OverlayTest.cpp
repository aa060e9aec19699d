// The immediate-mode overlay: the drawer registry on its own, and drawers drawn by the backend.
#include "DesktopFixture.h"
#include "Platform/UI/ImmediateUI.h"

using namespace Platform;
using namespace DesktopTest;

namespace {

// Checks the drawer registry by itself and then through a real backend. The recording UI stands in
// for the renderer: it notes the id of each text area and reports no edit, so one list shows which
// drawers ran and in which order. Drawers live in shared static state under the address of their
// owner, so each test removes its own before its locals go out of scope.
struct RecordingUI : IImmediateUI {
    std::vector<std::string> areas;
    bool TextArea(const char* id, std::string&, float, float, float, float) override {
        areas.emplace_back(id);
        return false;
    }
};

} // namespace

TEST(ImmediateUI, DrawersRunInOrderAndCanRemoveThemselvesWhileDrawn) {
    int a = 0, b = 0, c = 0;
    ImmediateUI::AddDrawer(&a, [](IImmediateUI& ui) {
        std::string t;
        ui.TextArea("a", t, 0, 0, 1, 1);
    });
    // Captures its own key to unregister itself in the middle of a pass; c, which comes after it,
    // must still run in that same pass.
    ImmediateUI::AddDrawer(&b, [&b](IImmediateUI& ui) {
        std::string t;
        ui.TextArea("b", t, 0, 0, 1, 1);
        ImmediateUI::RemoveDrawer(&b);
    });
    ImmediateUI::AddDrawer(&c, [](IImmediateUI& ui) {
        std::string t;
        ui.TextArea("c", t, 0, 0, 1, 1);
    });
    ImmediateUI::AddDrawer(&a, [](IImmediateUI& ui) { // replaces a's drawer, keeps its place
        std::string t;
        ui.TextArea("a2", t, 0, 0, 1, 1);
    });

    RecordingUI ui;
    ImmediateUI::Draw(ui);
    ImmediateUI::Draw(ui);
    // The first pass gives a2, b, c. By then b has removed itself, so the second gives a2, c.
    EXPECT_EQ(ui.areas, (std::vector<std::string>{"a2", "b", "c", "a2", "c"}));
    ImmediateUI::RemoveDrawer(&a);
    ImmediateUI::RemoveDrawer(&c);
    ImmediateUI::RemoveDrawer(&c); // twice: nothing
    EXPECT_FALSE(ImmediateUI::HasDrawers());
}

TEST(ImmediateUI, BackendDrawsTheTextAreaOverTheFrame) {
    DESKTOP_OPEN_OR_SKIP(backend);
    Engine engine;
    backend->Install(engine);
    AddCamera(engine, {0, 9, -9}, {0, 0, 0});
    backend->PumpEvents(engine);
    engine.Frame(1.f / 60.f);
    // The baseline from a frame with no drawer, which the frames with the overlay must exceed.
    const int withoutOverlay = backend->DrawCalls();

    std::string log = "Second message\nFirst message\n";
    int frames = 0;
    int owner = 0;
    ImmediateUI::AddDrawer(&owner, [&](IImmediateUI& ui) {
        ++frames;
        ui.TextArea("log", log, 10, 10, 530, 950);
    });
    for (int i = 0; i < 3; ++i) {
        backend->PumpEvents(engine);
        engine.Frame(1.f / 60.f);
    }
    ImmediateUI::RemoveDrawer(&owner);
    EXPECT_EQ(frames, 3);
    EXPECT_GT(backend->DrawCalls(), withoutOverlay);
    EXPECT_EQ(log, "Second message\nFirst message\n") << "an untouched area keeps its text";
}
