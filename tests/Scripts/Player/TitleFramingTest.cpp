/*
 * Loads the levels and tuning from the content directory into the real game scene and checks the
 * camera framing before and after play starts. The level counter goes into the store before the
 * scene is loaded, and time is then stepped before anything is measured. One test projects the
 * world-space signs onto the screen for each level in turn, and the other compares the camera's
 * rotation with the tuning.
 */
#include "Platform/Render/Camera.h"
#include "Platform/Render/Screen.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/RectTransform.h"
#include "Scripts/Core/CameraController.h"
#include "Scripts/Core/GameManager.h"
#include "Scripts/Core/SaveLoadManager.h"
#include "Scripts/Scene/GameScene.h"
#include "Support/GameFixture.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace Harvest;
using namespace Platform;

namespace {

class TitleFraming : public GameFixture {
protected:
    void LoadShippedLevel(int counter) {
        GameContent content;
        content.levels =
            LoadPlayOrder(HARVEST_TEST_CONTENT_DIR "/playorder.json", HARVEST_TEST_CONTENT_DIR "/levels");
        content.tuning = LoadTuningFile(HARVEST_TEST_CONTENT_DIR "/tuning.json");
        // Kept so that tests compare the camera with the same values the scene was registered
        // with.
        tuning = content.tuning;
        levelCount = static_cast<int>(content.levels.levels.size());
        Store().SetInt(SaveLoadManager::KEY_LEVEL, counter);
        GameScene::Register(*engine, content);
        engine->LoadScene(GameManager::SceneName);
    }
    /// Where the signs (every world-space canvas: land boards, stall signs) stand that the top edge of
    /// the screen cuts through.
    std::vector<std::string> SignsCutAtTheTop() const {
        std::vector<std::string> cut;
        const Camera* camera = Camera::Main();
        std::vector<Canvas*> canvases;
        engine->FindObjectsOfType(canvases);
        const float top = static_cast<float>(Screen::Height());
        const float width = static_cast<float>(Screen::Width());
        for (const Canvas* canvas : canvases) {
            if (canvas->renderMode != RenderMode::WorldSpace || !canvas->gameObject().ActiveInHierarchy())
                continue;
            const RectTransform* rect = RectTransform::Find(canvas->gameObject());
            if (!rect) continue;
            Vector3 corners[4];
            rect->GetWorldCorners(corners);
            // The bounds start inverted. If all corners are behind the camera they stay so, right
            // remains -1e9, and the sign is not reported.
            float low = 1e9f, high = -1e9f, left = 1e9f, right = -1e9f;
            for (const Vector3& corner : corners) {
                const Vector3 onScreen = camera->WorldToScreenPoint(corner);
                // A point behind the camera has no meaningful screen position and would distort
                // the bounds.
                if (onScreen.z <= 0) continue;
                low = std::min(low, onScreen.y);
                high = std::max(high, onScreen.y);
                left = std::min(left, onScreen.x);
                right = std::max(right, onScreen.x);
            }
            // Cut means partly above the top edge and partly below it, while overlapping the
            // screen sideways. On a screen 960 high, a sign from 940 to 980 counts, but one ending
            // exactly at 960 does not.
            if (right > 0 && left < width && low < top && high > top) {
                const Vector3 at = canvas->transform().Position();
                cut.push_back(canvas->gameObject().Name() + " at x " + std::to_string(at.x) + ", z " +
                              std::to_string(at.z));
            }
        }
        return cut;
    }

    Tuning tuning;
    int levelCount = 0;
};

} // namespace

TEST_F(TitleFraming, BehindTheMainMenuNoSignOfAShippedLevelIsCutByTheTopEdge) {
    LoadShippedLevel(0);
    // With no levels the loop below would check nothing and still pass.
    ASSERT_GE(levelCount, 1);
    for (int counter = 0; counter < levelCount; ++counter) {
        SCOPED_TRACE("level " + std::to_string(counter));
        // Level 0 is already loaded, and the scene is registered once, so later levels need only a
        // new counter and a reload.
        if (counter > 0) {
            Store().SetInt(SaveLoadManager::KEY_LEVEL, counter);
            engine->LoadScene(GameManager::SceneName);
        }
        StepSeconds(2.f);
        EXPECT_EQ(SignsCutAtTheTop(), std::vector<std::string>{});
    }
}

TEST_F(TitleFraming, PlayStartingTurnsTheCameraToThePlayFraming) {
    LoadShippedLevel(0);
    StepSeconds(1.f);
    const Transform& camera = CameraController::I->transform();
    // A quaternion and its negative describe the same rotation, hence the absolute value. The dot
    // product is the cosine of half the angle between them, so 1e-4 allows about 1.6 degrees.
    EXPECT_NEAR(std::abs(Math::Dot(camera.Rotation(), Math::Euler(tuning.camera.titleFollowRotation))), 1.f,
                1e-4);
    // The tap is what starts play; until then the title framing holds.
    Pointer().Tap({270, 480});
    StepSeconds(2.f);
    EXPECT_FALSE(CameraController::I->ShouldApplyTitleFollow);
    EXPECT_NEAR(std::abs(Math::Dot(camera.Rotation(), Math::Euler(tuning.camera.followRotation))), 1.f, 1e-4);
}
