/*
 * Runs video playback as a clock over a frame count and a frame rate; no pictures are decoded
 * here. Play and Prepare only place a request, and a registry callback before rendering calls
 * Advance, which completes the preparation in one call and moves the time in later ones. Changing
 * the clip or address goes through Stop, which drops the prepared state so the source is looked up
 * again. Addresses resolve through a table shared by all players, filled by RegisterUrl.
 */
#include "platform/engine/phase_registry.h"
#include "platform/render/video_player.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/engine/host.h"
#include "platform/engine/time.h"
#include "platform/lang/exceptions.h"

namespace Engine {
namespace {
struct UrlMedia {
    uint64_t frameCount;
    double frameRate;
};
std::map<std::u16string, UrlMedia>& Urls() {
    static std::map<std::u16string, UrlMedia> urls;
    return urls;
}
PhaseRegistry<VideoPlayer>& Players() {
    static PhaseRegistry<VideoPlayer> players(HostPhase::PreRender, [](VideoPlayer& p) {
        // Unscaled time keeps a video running at its own pace when game time is slowed or stopped.
        if (p.IsActiveAndEnabled()) p.Advance(Time::UnscaledDeltaTime());
    });
    return players;
}
}  // namespace

VideoClip::VideoClip(String name, uint64_t frameCount, double frameRate) : Object(std::move(name)), frameCount_(frameCount), frameRate_(frameRate) {
    // Written as a negation so that NaN is refused too.
    if (!(frameRate > 0.0)) throw ArgumentException("Frame rate must be above 0", "frameRate");
}

Ref<VideoClip> VideoClip::Create(const String& name, uint64_t frameCount, double frameRate) {
    return Object::Create<VideoClip>(name, frameCount, frameRate);
}

void VideoPlayer::RegisterUrl(const String& url, uint64_t frameCount, double frameRate) {
    if (!(frameRate > 0.0)) throw ArgumentException("Frame rate must be above 0", "frameRate");
    // Registering an address again replaces its entry, but a player that is already prepared keeps
    // the numbers it copied in ResolveSource.
    Urls()[url.Utf16()] = UrlMedia{frameCount, frameRate};
}

void VideoPlayer::ComponentAwake() {
    Players().Add(*this);
}

void VideoPlayer::ComponentEnabled() {
    if (playOnAwake_ && ((source_ == VideoSource::VideoClip && clip_) || (source_ == VideoSource::Url && url_.Length() > 0))) Play();
}

void VideoPlayer::ComponentDisabled() { Stop(); }

void VideoPlayer::Source(VideoSource value) {
    if (value != source_) Stop();
    source_ = value;
}
void VideoPlayer::Clip(Ref<VideoClip> value) {
    Stop();
    source_ = VideoSource::VideoClip;
    clip_ = std::move(value);
}
void VideoPlayer::Url(String value) {
    Stop();
    source_ = VideoSource::Url;
    url_ = value.IsNull() ? String("") : std::move(value);
}

void VideoPlayer::Time(double value) {
    // The inner max keeps the upper limit from falling below 0, which std::clamp requires.
    time_ = std::clamp(value, 0.0, std::max(0.0, Length()));
}

int64_t VideoPlayer::Frame() const {
    if (!prepared_) return -1;
    // Without this, the min below would give -1, the answer for a player that is not prepared.
    if (frameCount_ == 0) return 0;
    // The small addition absorbs rounding: frame 29 at 100 per second is 0.29 s, and 0.29 * 100
    // comes out just under 29. The min holds the end on the last frame.
    return std::min(static_cast<int64_t>(std::floor(time_ * frameRate_ + 1e-9)), static_cast<int64_t>(frameCount_) - 1);
}

void VideoPlayer::Frame(int64_t value) {
    if (prepared_) Time(static_cast<double>(value) / frameRate_);
}

bool VideoPlayer::ResolveSource() {
    if (source_ == VideoSource::VideoClip) {
        if (!clip_) return false;
        frameCount_ = clip_->FrameCount();
        frameRate_ = clip_->FrameRate();
        return true;
    }
    auto it = Urls().find(url_.Utf16());
    if (it == Urls().end()) return false;
    frameCount_ = it->second.frameCount;
    frameRate_ = it->second.frameRate;
    return true;
}

void VideoPlayer::Prepare() {
    if (prepared_ || preparing_) return;
    if (!ResolveSource()) {
        // Drops the waiting Play, so a later successful Prepare does not start playback by itself.
        playWhenPrepared_ = false;
        const String message = source_ == VideoSource::VideoClip ? String("No video clip to prepare")
                                                                  : String::Concat("Cannot read file: ", url_);
        ErrorReceived.Invoke(Ref<VideoPlayer>(this), message);
        return;
    }
    preparing_ = true;
}

void VideoPlayer::Play() {
    if (playing_) return;
    if (!prepared_) {
        playWhenPrepared_ = true;
        Prepare();
        return;
    }
    playing_ = true;
    paused_ = false;
    Started.Invoke(Ref<VideoPlayer>(this));
}

void VideoPlayer::Pause() {
    // Pausing during preparation cancels the waiting Play but lets the preparation finish.
    if (!prepared_ && !preparing_) return;
    playing_ = false;
    playWhenPrepared_ = false;
    paused_ = true;
}

void VideoPlayer::Stop() {
    playing_ = paused_ = preparing_ = prepared_ = playWhenPrepared_ = false;
    time_ = 0.0;
}

void VideoPlayer::Advance(float dt) {
    if (preparing_) {  // ready one frame after the request; time starts with playback
        preparing_ = false;
        prepared_ = true;
        PrepareCompleted.Invoke(Ref<VideoPlayer>(this));
        // A PrepareCompleted handler may call Stop and then Play, which sets the flag for a new
        // preparation; testing prepared_ leaves that request waiting.
        if (playWhenPrepared_ && prepared_) {
            playWhenPrepared_ = false;
            Play();
        }
        return;
    }
    if (!playing_ || dt <= 0.0f) return;
    const double length = Length();
    time_ += static_cast<double>(dt) * speed_;
    if (time_ < length) return;
    if (looping_ && length > 0.0) {
        // Keeps the overshoot: with length 10, a time of 10.2 goes on from 0.2. The event below
        // fires once even if one step spans several loops.
        time_ = std::fmod(time_, length);
    } else {
        time_ = length;
        playing_ = false;
    }
    LoopPointReached.Invoke(Ref<VideoPlayer>(this));
}
}  // namespace Engine
