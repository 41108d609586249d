#include "app/HeadlessRun.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/MainScene.h"
#include "app/Setup.h"
#include "framework/units/HealthComponent.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/WavFormat.h"
#include "platform/content/Content.h"
#include "platform/core/ObjectHandle.h"
#include "platform/core/Random.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/NullBackend.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/TrailRenderer.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/HeadlessDriver.h"
#include "platform/scene/Lifecycle.h"
#include "platform/scene/RunState.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Text.h"
#include "tests/support/World.h"

namespace {

constexpr int kFrames = 240;

// FNV-1a over whatever a frame leaves behind.
class Digest {
public:
    void Add(const void* data, size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) {
            hash_ = (hash_ ^ bytes[i]) * 1099511628211ULL;
        }
    }
    void Add(const std::string& text) { Add(text.data(), text.size()); }
    void Add(float value) { Add(uint64_t{std::bit_cast<uint32_t>(value)}); }
    void Add(uint64_t value) { Add(&value, sizeof value); }
    void Add(Platform::Vec3 v) {
        Add(v.x);
        Add(v.y);
        Add(v.z);
    }
    uint64_t Value() const { return hash_; }

private:
    uint64_t hash_ = 14695981039346656037ULL;
};

// The poses by their local parts only: reading a world pose fills the transforms' caches, and
// which caches are filled is the one thing gathering may leave different.
void AddTree(const Platform::SceneObject& object, Digest& digest) {
    const Platform::Transform& t = object.GetTransform();
    digest.Add(object.Name());
    digest.Add(uint64_t{object.ActiveSelf()});
    digest.Add(uint64_t{object.ComponentCount()});
    digest.Add(t.LocalPosition());
    const Platform::Quat r = t.LocalRotation();
    digest.Add(Platform::Vec3{r.x, r.y, r.z});
    digest.Add(r.w);
    digest.Add(t.LocalScale());
    // Healths most frames leave as they are, and labels written only when their text changes.
    if (const auto* health = object.GetComponent<VORKEngine::HealthComponent>()) {
        digest.Add(health->HP());
    }
    if (const auto* label = object.GetComponent<Platform::Text>()) {
        digest.Add(label->text);
    }
    for (size_t i = 0; i < t.ChildCount(); ++i) {
        AddTree(t.GetChild(i).GetSceneObject(), digest);
    }
}

// What one frame of a run left: every object's pose, health and label, the effects' particles
// and trail points, whether the sound still plays, the objects the run made, the physics steps
// and the clock.
uint64_t FrameDigest(const Platform::AudioSource* speaker) {
    Digest digest;
    for (size_t s = 0; s < Platform::SceneManager::SceneCount(); ++s) {
        const Platform::Scene& scene = Platform::SceneManager::SceneAt(s);
        digest.Add(scene.Name());
        for (size_t i = 0; i < scene.RootCount(); ++i) {
            AddTree(scene.RootAt(i), digest);
        }
    }
    Platform::ParticleSystem::AllEnabled().ForEach(
        [&](const Platform::ParticleSystem& system) { digest.Add(system.ParticleCount()); });
    Platform::TrailRenderer::AllEnabled().ForEach(
        [&](const Platform::TrailRenderer& trail) { digest.Add(trail.PointCount()); });
    digest.Add(uint64_t{speaker != nullptr && speaker->IsPlaying()});
    digest.Add(Platform::Lifecycle::LiveObjectCount());
    digest.Add(Platform::ObjectTable::LiveCount());
    digest.Add(static_cast<uint64_t>(Platform::FrameLoop::PhysicsStepsLastFrame()));
    digest.Add(Platform::Time::Now());
    return digest.Value();
}

struct RunRecord {
    std::vector<uint64_t> frames;
    uint32_t nextRandom = 0;
    std::vector<std::string> log;
};

// The same things happen to both runs, frame by frame, on top of the main scene: particles and
// a trail on objects the test moves, a sound with one-shots and pitch changes, a renderer
// added with a shape and material the scene does not use, and the content dropped under the
// running scene, which takes the shared meshes and material with it.
class Script {
public:
    void Before(int frame) {
        if (frame == 1) {
            spark_ = &Platform::SceneObject::Create("Spark");
            Platform::ParticleSystem& particles = spark_->AddComponent<Platform::ParticleSystem>();
            particles.emissionRate = 40.0F;
            particles.bursts = {{0.25F, 6}};
            particles.startLifetime = {0.3F, 0.9F};
            particles.startSpeed = {1.0F, 4.0F};
            particles.gravityModifier = 0.5F;
            particles.simulationSpace = Platform::SimulationSpace::World;
            particles.Play();
            streak_ = &Platform::SceneObject::Create("Streak");
            streak_->AddComponent<Platform::TrailRenderer>();

            Platform::SceneObject& speaker = Platform::SceneObject::Create("Speaker");
            speaker_ = &speaker.AddComponent<Platform::AudioSource>();
            const auto frames = static_cast<size_t>(0.3F * 22050.0F);
            speaker_->Clip(
                &Platform::AudioClip::Create("tone", std::vector<int16_t>(frames, 900), 1, 22050));
        }
        if (frame % 45 == 1) {
            speaker_->Play();
        }
        if (frame % 7 == 0) {
            speaker_->PlayOneShot(speaker_->Clip(), 0.5F);
        }
        if (frame == 50) {
            speaker_->Pitch(1.7F);
        }
        if (frame == 60) {
            Platform::SceneObject& ball = Platform::SceneObject::Create("Ball");
            ball.AddComponent<Platform::MeshFilter>().SetPrimitive(
                Platform::PrimitiveShape::Capsule);
            ball.AddComponent<Platform::MeshRenderer>();
        }
        if (frame == 120) {
            Platform::Content::Reset();
        }
        const float t = static_cast<float>(frame) / 60.0F;
        spark_->GetTransform().Position({3.0F * t, 1.0F, 0.0F});
        streak_->GetTransform().Position({0.0F, 2.0F + t, 5.0F * t});
    }

    const Platform::AudioSource* Speaker() const { return speaker_; }

private:
    Platform::SceneObject* spark_ = nullptr;
    Platform::SceneObject* streak_ = nullptr;
    Platform::AudioSource* speaker_ = nullptr;
};

class HeadlessRunTest : public Tests::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        App::RegisterAllTypes();
        // Named per test and process: ctest runs the tests of this fixture side by side.
        recording_ = std::filesystem::temp_directory_path() /
                     ("siege-" +
                      std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                      "-" + std::to_string(getpid()) + ".wav");
    }
    void TearDown() override {
        WorldTest::TearDown();
        Platform::Audio::Shutdown();
        std::filesystem::remove(recording_);
    }

    static App::Options Seeded() {
        App::Options options;
        options.seed = 7;
        return options;
    }

    RunRecord Finish() {
        RunRecord record;
        record.nextRandom = Platform::Random::NextUInt();
        for (const Tests::LogCapture::Line& line : log.Lines()) {
            record.log.push_back(line.text);
        }
        log.Clear();
        return record;
    }

    // Everything a window does but draw: every frame gathered whole, every sound mixed.
    RunRecord RunEverything() {
        App::Options options = Seeded();
        options.recordFile = recording_.string();
        EXPECT_NE(App::LoadMainScene(options, false), nullptr);
        Platform::Renderer renderer(std::make_unique<Platform::NullBackend>());
        Platform::HeadlessDriver driver;
        Script script;
        std::vector<uint64_t> frames;
        for (int frame = 1; frame <= kFrames; ++frame) {
            script.Before(frame);
            renderer.EnsureAttached();
            driver.RunFrame();
            frames.push_back(FrameDigest(script.Speaker()));
        }
        EXPECT_GT(renderer.LastFrame().instances, 0U);
        RunRecord record = Finish();
        record.frames = std::move(frames);
        Platform::RunState::Reset();
        return record;
    }

    RunRecord RunLean() {
        const std::unique_ptr<App::HeadlessRun> run = App::HeadlessRun::Start(Seeded());
        EXPECT_NE(run, nullptr);
        EXPECT_EQ(Platform::Audio::Output(), Platform::AudioOutputKind::Null);
        Script script;
        std::vector<uint64_t> frames;
        for (int frame = 1; frame <= kFrames; ++frame) {
            script.Before(frame);
            run->RunFrame();
            frames.push_back(FrameDigest(script.Speaker()));
        }
        RunRecord record = Finish();
        record.frames = std::move(frames);
        return record;
    }

    std::filesystem::path recording_;
};

// Nothing gathered that no one sees, nothing mixed that no one hears, and the run is the same
// as one that gathers and mixes everything, frame after frame.
TEST_F(HeadlessRunTest, RunsTheMainSceneExactlyAsWhenEverythingIsGatheredAndMixed) {
    const RunRecord everything = RunEverything();
    const RunRecord lean = RunLean();
    ASSERT_EQ(lean.frames.size(), everything.frames.size());
    for (size_t i = 0; i < lean.frames.size(); ++i) {
        ASSERT_EQ(lean.frames[i], everything.frames[i]) << "frame " << i + 1;
    }
    EXPECT_EQ(lean.nextRandom, everything.nextRandom);
    EXPECT_EQ(lean.log, everything.log);
}

// The main scene has no sound source of its own; a recording still covers every frame.
TEST_F(HeadlessRunTest, RecordsEveryFrameOfTheMainScene) {
    App::Options options = Seeded();
    options.recordFile = recording_.string();
    {
        const std::unique_ptr<App::HeadlessRun> run = App::HeadlessRun::Start(options);
        ASSERT_NE(run, nullptr);
        for (int frame = 0; frame < 60; ++frame) {
            run->RunFrame();
        }
    }
    Platform::Audio::Shutdown();
    std::ifstream in(recording_, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                     std::istreambuf_iterator<char>()};
    const Platform::WavData wav = Platform::ParseWav(bytes, recording_.string());
    EXPECT_EQ(wav.samples.size(), static_cast<size_t>(2 * Platform::Audio::kMixRate));
}

}  // namespace
