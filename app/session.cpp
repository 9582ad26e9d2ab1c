/*
 * Drives one run of the engine, from seeding and start-up through counted frames to an orderly
 * quit. Start adds a post-frame hook that calls AfterFrame, which does the same work whether
 * frames come from Step or Run: it counts the frame, calls the frame callbacks and decides on
 * quitting. Quit requests just set flags for it to read, and QuitNow runs the quit callbacks
 * before it stops the host. Start has to come before Step or Run.
 */
#include "app/session.h"

#include "app/coin_counter.h"

#include <csignal>
#include <memory>

#include "framework/extension/array_extension.h"
#include "framework/extension/array_list_extension.h"
#include "framework/extension/idictionary_extension.h"
#include "framework/extension/ilist_extension.h"
#include "framework/extension/list_extension.h"
#include "framework/runtime/events/event_manager.h"
#include "framework/runtime/util/rand_util.h"
#include "game/store/sdk_util.h"
#include "game/ui/ui_fly_coin.h"
#include "platform/engine/application.h"
#include "platform/engine/host.h"
#include "platform/engine/input.h"
#include "platform/engine/preferences.h"
#include "platform/engine/resources.h"
#include "platform/engine/screen.h"
#include "platform/lang/exceptions.h"
#include "platform/lang/random.h"
#include "platform/math/global_random.h"
#include "uisupport/binding/bind_updater.h"

namespace VekoApp {

namespace {

// A handler may do very little, so it writes this one flag of the type the language allows there.
volatile std::sig_atomic_t signalled = 0;

extern "C" void OnQuitSignal(int) { Session::RequestQuitFromSignal(); }

}  // namespace

void Session::SeedGenerators(int32_t seed) {
    namespace Ext = Veko::Extension;
    Engine::GlobalRandom::InitState(seed);
    Veko::Util::RandUtil::SetRandSeed(seed);
    // Each extension class draws from its own generator; distinct seeds keep their sequences apart.
    Ext::ArrayExtension::Rand.Use(std::make_shared<Engine::Random>(seed + 1));
    Ext::ArrayListExtension::Rand.Use(std::make_shared<Engine::Random>(seed + 2));
    Ext::IDictionaryExtension::Rand.Use(std::make_shared<Engine::Random>(seed + 3));
    Ext::IListExtension::Rand.Use(std::make_shared<Engine::Random>(seed + 4));
    Ext::ListExtension::Rand.Use(std::make_shared<Engine::Random>(seed + 5));
}

Session::Session(SessionOptions options)
    : options_(std::move(options)),
      input_(std::make_shared<Engine::ScriptedInputSource>()),
      pointer_(std::make_unique<PointerDriver>(input_)) {
    // Centred and 30% of the way up: (540, 576) on the default 1080 by 1920 screen.
    pointer_->Anchor(Engine::Vector2(options_.ScreenWidth * 0.5f, options_.ScreenHeight * 0.3f));
}

Session::~Session() {
    if (Running() && Engine::Host::IsPlaying() && !inRun_) QuitNow();
    // The hook captures this, so it must not outlive the session.
    for (int32_t id : hooks_) Engine::Host::RemoveHook(id);
}

void Session::Start() {
    if (started_) throw Engine::InvalidOperationException("The session has already started.");
    // A signal left over from an earlier session must not end this one.
    signalled = 0;
    // Seeded before the scene loads, so random draws made during loading also follow the seed.
    SeedGenerators(options_.Seed);
    if (!Engine::String::IsNullOrEmpty(options_.DataDir)) {
        Engine::Application::PersistentDataPath(options_.DataDir);
        // Preferences are read again because the folder has just changed.
        Engine::Preferences::Reload();
    }
    Engine::Screen::SetResolution(options_.ScreenWidth, options_.ScreenHeight, true);
    Engine::Input::Source(input_);

    Engine::Resources::InstallSceneLoader();
    Veko::Events::EventManager::Init();
    // The hidden binding updater exists in every run, so authored binders poll from frame one.
    Veko::DataBinding::BindUpdater::Init();
    hooks_.push_back(Engine::Host::AddHook(Engine::HostPhase::PostFrame, [this] { AfterFrame(); }));
    Engine::Host::Start(options_.StartScene);
    // Set after the host has started, so AfterFrame ignores any frame before this point and
    // SimulatedTime counts from here.
    started_ = true;
    // The ad channel exists only after this; nothing in the game calls it.
    SDKUtil::Init();
    CoinCounter::Attach();
}

bool Session::Step() {
    if (!started_) throw Engine::InvalidOperationException("The session has not started.");
    if (ended_) return false;
    Engine::Host::Step(FrameTime);
    // The quit may have happened inside this very frame, through the post-frame hook.
    if (!Engine::Host::IsPlaying()) ended_ = true;
    return !ended_;
}

void Session::Run() {
    if (!started_) throw Engine::InvalidOperationException("The session has not started.");
    if (ended_) return;
    // Tells the destructor not to quit a host that is still inside its own loop.
    inRun_ = true;
    Engine::Host::TargetFrameRate(60);
    Engine::Host::Run();
    inRun_ = false;
    ended_ = true;
}

void Session::RequestQuit() { quitRequested_ = true; }

void Session::RequestQuitFromSignal() { signalled = 1; }

void Session::InstallSignalHandlers() {
    std::signal(SIGINT, OnQuitSignal);
    std::signal(SIGTERM, OnQuitSignal);
}

void Session::Finish() {
    if (!started_) return;
    RequestQuit();
    while (Step()) {
    }
}

void Session::RestoreSignalHandlers() {
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
}

bool Session::QuitRequested() const { return quitRequested_ || signalled != 0; }

bool Session::CoinsInFlight() const {
    if (!UIFlyCoin::Ins) return false;
    for (const auto& [key, list] : UIFlyCoin::CoinPool().PoolListDic())
        if (list && list->SpawnPrefabsCount() > 0) return true;
    return false;
}

void Session::AfterFrame() {
    if (!started_ || ended_ || Engine::Host::IsQuitting()) return;
    ++frames_;
    for (auto& callback : frameCallbacks_) callback();
    if (!QuitRequested()) return;
    if (quitAskedAt_ < 0) {
        // The grace period runs from the first frame that sees the request; the negative start
        // value marks that none has yet.
        quitAskedAt_ = SimulatedTime();
        pointer_->Release();
    }
    // Checked again each frame, so the quit comes as soon as the last coin lands, or after about
    // 300 frames with the default 5 seconds.
    if (CoinsInFlight() && SimulatedTime() - quitAskedAt_ < options_.QuitGrace) return;
    QuitNow();
}

void Session::QuitNow() {
    for (auto& callback : quitCallbacks_) callback();
    // Cleared so that a second pass through here cannot call them again.
    quitCallbacks_.clear();
    Engine::Host::Quit();
    if (!Engine::Host::IsPlaying()) ended_ = true;
}

}  // namespace VekoApp
