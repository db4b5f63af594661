/*
 * Tracks a source by two positions: game time decides whether it is still playing, and a sample
 * index that advances only in Mix decides what is heard next. Play resets both. Sources join the
 * mixing list when attached, and clips sit in a map whose entries do not move, so pointers from
 * Load stay good while further clips are loaded.
 */
#include "engine/devices/Audio.h"

#include "engine/core/Resources.h"

namespace Tarvelo {

REGISTER_COMPONENT(AudioSource);

void AudioSource::OnAttach() { Service<Audio>().sources.push_back(this); }

void AudioSource::Play(const AudioClip* newClip) {
    clip = newClip;
    startedAt = Service<Audio>().now;
    mixed = 0;
}

bool AudioSource::IsPlaying() const {
    // The clock gains kSampleRate per frame, so this division gives samples: 30 frames at 60 a
    // second are 30 * 22050 / 60 = 11025.
    const std::int64_t played = (Service<Audio>().now - startedAt) / Scheduler::kFramesPerSecond;
    return clip && (isLooping || played < static_cast<std::int64_t>(clip->Count()));
}

const AudioClip* Audio::Load(const std::string& name) {
    if (const auto known = clips.find(name); known != clips.end()) return &known->second;

    // Our generator writes the plain 44-byte header, so there are no chunks to walk.
    constexpr std::size_t kHeader = 44;
    const std::string path = "sounds/" + name + ".wav";
    // Copied out, the sounds held 2 MB for the whole run.
    const std::optional<std::string_view> inPlace = Resources::InPlace(path);
    std::string copy = inPlace ? std::string() : Resources::File(path).value_or("");
    const std::string_view file = inPlace ? *inPlace : std::string_view(copy);
    if (file.size() < kHeader + sizeof(std::int16_t) || file.substr(kHeader - 8, 4) != "data") {
        Log::Error("The sound {} is missing or no plain WAV file", name);
        return nullptr;
    }
    AudioClip& clip = clips[name] = {name, {}, std::move(copy)};
    // Viewed anew in the clip, because moving a short string gives its bytes a new address.
    const std::string_view whole = inPlace ? file : std::string_view(clip.copied);
    const std::size_t count = (whole.size() - kHeader) / sizeof(std::int16_t);
    clip.samples = whole.substr(kHeader, count * sizeof(std::int16_t));
    return &clip;
}

void Audio::Mix(std::span<std::int16_t> output) {
    std::vector<float> sum(output.size());
    for (AudioSource* source : sources) {
        if (isPaused || !source || !source->clip) continue;
        const AudioClip& clip = *source->clip;
        const std::size_t count = clip.Count();
        // A muted source still advances, so unmuting resumes at the right place.
        const float gain = source->isMuted ? 0 : Clamp01(source->volume);
        for (float& sample : sum) {
            // Load refuses a file without a whole sample, so the count of its clips is never zero
            // here.
            if (source->isLooping) source->mixed %= count;
            if (source->mixed >= count) break;
            sample += gain * clip.Sample(source->mixed++);
        }
    }
    std::ranges::transform(sum, output.begin(), [](float sample) {
        return static_cast<std::int16_t>(std::clamp(sample, -32768.0f, 32767.0f));
    });
}

}  // namespace Tarvelo
