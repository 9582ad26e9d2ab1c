#pragma once
// Video playback as a timing model: no frames are decoded. A clip gives length and frame rate;
// a url must name media registered with RegisterUrl (there is no decoder to read files), else
// preparing it raises ErrorReceived. Preparing completes in the next frame (PrepareCompleted);
// Play prepares first when needed. Time advances in the pre-render phase by the unscaled frame time
// times PlaybackSpeed; at the end the player raises LoopPointReached and either wraps (IsLooping)
// or stops at the end.
#include <cstdint>

#include "platform/engine/behaviour.h"
#include "platform/engine/object.h"
#include "platform/lang/event.h"

namespace Engine {

class VideoClip : public Object {
public:
    // ArgumentException for a frame rate not above 0.
    VideoClip(String name, uint64_t frameCount, double frameRate);
    static Ref<VideoClip> Create(const String& name, uint64_t frameCount, double frameRate);
    uint64_t FrameCount() const noexcept { return frameCount_; }
    double FrameRate() const noexcept { return frameRate_; }
    double Length() const noexcept { return static_cast<double>(frameCount_) / frameRate_; }

private:
    uint64_t frameCount_;
    double frameRate_;
};

enum class VideoSource : int32_t { VideoClip = 0, Url = 1 };

class VideoPlayer : public Behaviour {
public:
    VideoSource Source() const noexcept { return source_; }
    void Source(VideoSource value);
    Ref<VideoClip> Clip() const { return clip_; }
    // Also switches the source to the clip.
    void Clip(Ref<VideoClip> value);
    String Url() const { return url_; }
    // Also switches the source to the url.
    void Url(String value);
    static void RegisterUrl(const String& url, uint64_t frameCount, double frameRate);

    bool PlayOnAwake() const noexcept { return playOnAwake_; }
    void PlayOnAwake(bool value) noexcept { playOnAwake_ = value; }
    bool IsLooping() const noexcept { return looping_; }
    void IsLooping(bool value) noexcept { looping_ = value; }
    float PlaybackSpeed() const noexcept { return speed_; }
    // Negative speeds read as 0 (paused in place).
    void PlaybackSpeed(float value) noexcept { speed_ = value < 0.0f ? 0.0f : value; }

    bool IsPrepared() const noexcept { return prepared_; }
    bool IsPlaying() const noexcept { return playing_; }
    bool IsPaused() const noexcept { return paused_; }
    double Time() const noexcept { return time_; }
    // Seeks, clamped to 0..Length.
    void Time(double value);
    // The frame shown: floor(Time * FrameRate), below FrameCount; -1 while not prepared.
    int64_t Frame() const;
    void Frame(int64_t value);
    uint64_t FrameCount() const noexcept { return prepared_ ? frameCount_ : 0; }
    double FrameRate() const noexcept { return prepared_ ? frameRate_ : 0.0; }
    double Length() const noexcept { return prepared_ && frameRate_ > 0.0 ? static_cast<double>(frameCount_) / frameRate_ : 0.0; }

    void Prepare();
    void Play();
    void Pause();
    // Back to the start, unprepared.
    void Stop();

    Event<void(Ref<VideoPlayer>)> PrepareCompleted;
    Event<void(Ref<VideoPlayer>)> Started;
    Event<void(Ref<VideoPlayer>)> LoopPointReached;
    Event<void(Ref<VideoPlayer>, String)> ErrorReceived;

    // Engine access: one frame of dt unscaled seconds.
    void Advance(float dt);

protected:
    void ComponentAwake() override;
    void ComponentEnabled() override;
    void ComponentDisabled() override;

private:
    bool ResolveSource();
    VideoSource source_ = VideoSource::VideoClip;
    Ref<VideoClip> clip_;
    String url_ = String("");
    bool playOnAwake_ = true;
    bool looping_ = false;
    float speed_ = 1.0f;
    bool preparing_ = false;
    bool prepared_ = false;
    bool playing_ = false;
    bool paused_ = false;
    bool playWhenPrepared_ = false;
    double time_ = 0.0;
    uint64_t frameCount_ = 0;
    double frameRate_ = 0.0;
};
}  // namespace Engine
