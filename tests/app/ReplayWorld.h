#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>

#include "app/CommandLine.h"
#include "app/Setup.h"
#include "framework/economy/CurrencyType.h"
#include "framework/economy/Upgrade.h"
#include "framework/economy/UpgradeSession.h"
#include "framework/units/HealthComponent.h"
#include "platform/audio/Audio.h"
#include "platform/content/Content.h"
#include "platform/core/Random.h"
#include "platform/journal/RunJournal.h"
#include "platform/reflection/Reflect.h"
#include "platform/scene/SceneComponent.h"
#include "platform/ui/Button.h"
#include "tests/support/ContentWorld.h"

namespace AppTests {

// Digs at its object's health on a random share of frames, each blow paying its damage in
// gold: a run whose damage and income follow the seed.
class Miner : public Platform::SceneComponent {
public:
    VORK_REFLECT_OBJECT(Miner, ::Platform::SceneComponent)

    Platform::Ref<VORKEngine::CurrencyType> gold;

protected:
    void Update() override {
        if (Platform::Random::Range(0, 3) != 0) {
            return;
        }
        const auto damage = static_cast<float>(Platform::Random::Range(1, 6));
        GetComponent<VORKEngine::HealthComponent>()->GiveDamage(nullptr, damage);
        gold->GetSession()->AddValue(damage, true);
    }
};

inline void Miner::Describe(Platform::TypeBuilder<Miner>& t) {
    t.Name("AppTests.Miner").Field<&Miner::gold>("gold");
}

// A main scene of its own: a mine paying gold, and two upgrade buttons of the same name on a
// 1080 x 1920 canvas, Strength in the lower-left quarter of the window and Speed in the
// lower-right one.
constexpr const char* kReplayScene = R"({"objects": [
  {"name": "HUD", "components": [
     {"type": "Platform.Canvas", "fields": {"referenceResolution": [1080, 1920]}}],
   "children": [
     {"name": "Upgrades", "components": [
        {"type": "Platform.RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}}],
      "children": [
        {"name": "Upgrade", "components": [
           {"type": "Platform.RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "sizeDelta": [540, 960]}},
           {"type": "Platform.Image", "fields": {"color": "#d9822b"}},
           {"type": "Platform.Button"},
           {"type": "VORKEngine.UpgradeButton", "fields": {"upgrade": {"asset": "upgrades/Strength"}}}]},
        {"name": "Upgrade", "components": [
           {"type": "Platform.RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "anchoredPosition": [540, 0], "sizeDelta": [540, 960]}},
           {"type": "Platform.Image", "fields": {"color": "#2b6cd9"}},
           {"type": "Platform.Button"},
           {"type": "Platform.AudioSource"},
           {"type": "VORKEngine.UpgradeButton", "fields": {"upgrade": {"asset": "upgrades/Speed"}}}]}]}]},
  {"name": "Mine", "components": [
     {"type": "VORKEngine.HealthComponent", "fields": {"hpMax": 1000000, "hp": 1000000}},
     {"type": "AppTests.Miner", "fields": {"gold": {"asset": "currencies/Gold"}}}]}
]})";

// Where a run ended: the journal's hash and what a player sees.
struct RunEnd {
    uint64_t hash = 0;
    uint64_t entries = 0;
    double gold = 0.0;
    int32_t strength = 0;
    int32_t speed = 0;

    bool operator==(const RunEnd&) const = default;
};

inline void PrintTo(const RunEnd& end, std::ostream* os) {
    *os << "{hash " << std::hex << end.hash << std::dec << ", " << end.entries << " entries, gold "
        << end.gold << ", strength " << end.strength << ", speed " << end.speed << "}";
}

// Every game type and the miner, silent sound, the replay scene in the test's content folder
// and a record file of the test's own.
class ReplayWorld : public Tests::ContentWorld {
protected:
    void SetUp() override {
        ContentWorld::SetUp();
        App::RegisterAllTypes();
        Platform::TypeRegistry::Instance().RegisterTypes<Miner>();
        App::StartAudio(false);
        Write("currencies/Gold", R"({"type": "VORKEngine.CurrencyType"})");
        Write("upgrades/Strength", R"({"type": "VORKEngine.Upgrade", "fields": {
            "currency": {"asset": "currencies/Gold"}, "values": [1, 2, 3, 4],
            "prices": [0, 20, 45, 90], "upgradedStatName": "Strength"}})");
        Write("upgrades/Speed", R"({"type": "VORKEngine.Upgrade", "fields": {
            "currency": {"asset": "currencies/Gold"}, "values": [1, 1.5, 2],
            "prices": [0, 30, 70], "upgradedStatName": "Speed"}})");
        Write("scenes/Main", kReplayScene);
        options.contentDir = Platform::Content::Root();
        options.seed = 5;
        std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // Parameterised tests name themselves with slashes.
        std::replace(test.begin(), test.end(), '/', '_');
        recordFile = (std::filesystem::temp_directory_path() /
                      ("siege-input-" + test + "-" + std::to_string(::getpid()) + ".json"))
                         .string();
    }
    void TearDown() override {
        ContentWorld::TearDown();
        Platform::Audio::Shutdown();
        std::filesystem::remove(recordFile);
    }

    // The upgrade button of the index (0 Strength, 1 Speed) in the running scene.
    static Platform::Button& UpgradeButton(int index) {
        return *Get("Upgrades")
                    .ChildObject(static_cast<size_t>(index))
                    .GetComponent<Platform::Button>();
    }

    // Read before the run ends.
    static RunEnd End() {
        using Platform::Content;
        return {Platform::RunJournal::Hash(), Platform::RunJournal::EntryCount(),
                Content::LoadAsset<VORKEngine::CurrencyType>("currencies/Gold")
                    .GetSession()
                    ->Quantity(),
                Content::LoadAsset<VORKEngine::Upgrade>("upgrades/Strength").GetSession()->Level(),
                Content::LoadAsset<VORKEngine::Upgrade>("upgrades/Speed").GetSession()->Level()};
    }

    App::Options options;
    std::string recordFile;
};

}  // namespace AppTests
