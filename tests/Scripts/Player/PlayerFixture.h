// PlayerFixture: the screens, the input handler and the player of the real game on a flat test ground,
// without the level handler, so each test drives exactly the part it looks at.
#pragma once

#include "Platform/Physics/BoxCollider.h"
#include "Scripts/Core/CameraController.h"
#include "Scripts/Core/GameManager.h"
#include "Scripts/Core/GameScreens.h"
#include "Scripts/Core/InputHandler.h"
#include "Scripts/Core/UIManager.h"
#include "Scripts/Game/Player/PlayerController.h"
#include "Scripts/Game/Player/PlayerStats.h"
#include "Scripts/Scene/GameScreenProviders.h"
#include "Scripts/Scene/PlayerTemplate.h"
#include "Support/GameFixture.h"

#include <string>
#include <vector>

// Builds the scene in its constructor, in the order the parts need each other, and runs one frame.
// Play has not begun then: a test calls StartGame or drives the screens itself.
class PlayerFixture : public GameFixture {
protected:
    PlayerFixture() {
        Platform::Engine& e = *engine;
        Platform::GameObject& cameraObject = e.CreateObject("Main Camera");
        cameraObject.SetTag("MainCamera");
        cameraObject.AddComponent<Platform::Camera>();
        camera = &cameraObject.AddComponent<Harvest::CameraController>();
        Platform::GameObject& managers = e.CreateObject("Managers");
        ui = &managers.AddComponent<Harvest::UIManager>();
        input = &managers.AddComponent<Harvest::InputHandler>();
        // Needs the UI manager and the input handler, so both are added first.
        Harvest::BuildGameScreens(e, *ui, *input, tuning.ui, Harvest::GameScreenProviders());
        Platform::GameObject& ground = e.CreateObject("Ground");
        // The box is one unit high and centred half a unit down, which puts its top at y = 0.
        ground.transform().SetPosition({0, -0.5f, 0});
        ground.AddComponent<Platform::BoxCollider>().SetSize({200, 1, 200});
        playerObject = &e.Instantiate(Harvest::MakePlayerTemplate(tuning));
        player = playerObject->GetComponent<Harvest::PlayerController>();
        stats = playerObject->GetComponent<Harvest::PlayerStats>();
        camera->target = &playerObject->transform();
        // Subscribed after the building, so messages from it are not collected. The callback holds
        // `this`, hence the Unsubscribe in the destructor.
        logId = Platform::Log::Subscribe([this](const std::string& message, const std::string&,
                                                Platform::LogType) { log.push_back(message); });
        Step();
    }
    ~PlayerFixture() override { Platform::Log::Unsubscribe(logId); }

    /// Starts the game as the start control does, and lets the fades finish.
    void StartGame() {
        input->Initialize();
        Harvest::GameManager::OnStartGame();
        // A switch of panels takes up to two fades, and the menu and the game screen each need
        // one: four fades and a margin.
        StepSeconds(4 * tuning.ui.fadeTime + 0.1f);
    }
    // Counts messages containing the text; one that holds it twice counts once.
    int LogCount(const std::string& part) const {
        int count = 0;
        for (const auto& line : log)
            count += line.find(part) != std::string::npos;
        return count;
    }

    // Handed to the builders, so a change meant for the farmer has to come before he is built.
    Harvest::Tuning tuning;
    // These point into the engine's objects and own nothing. Whoever replaces the farmer must
    // renew them, as PlayerDamage::Restart does.
    Harvest::CameraController* camera = nullptr;
    Harvest::UIManager* ui = nullptr;
    Harvest::InputHandler* input = nullptr;
    Platform::GameObject* playerObject = nullptr;
    Harvest::PlayerController* player = nullptr;
    Harvest::PlayerStats* stats = nullptr;
    std::vector<std::string> log;
    int logId = 0;
};
