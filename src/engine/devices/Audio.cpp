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
    const std::int64_t played = (Service<Audio>().now - startedAt) / Scheduler::kFramesPerSecond;
    return clip && (isLooping || played < std::ssize(clip->samples));
}

const AudioClip* Audio::Load(const std::string& name) {
    if (const auto known = clips.find(name); known != clips.end()) return &known->second;

    // Our generator writes the plain 44-byte header, so there are no chunks to walk.
    constexpr std::size_t kHeader = 44;
    const std::string file = Resources::File("sounds/" + name + ".wav").value_or("");
    if (file.size() < kHeader + sizeof(std::int16_t) || file.compare(kHeader - 8, 4, "data") != 0) {
        Log::Error("The sound {} is missing or no plain WAV file", name);
        return nullptr;
    }
    AudioClip& clip =
        clips[name] = {name, std::vector<std::int16_t>((file.size() - kHeader) / sizeof(std::int16_t))};
    std::memcpy(clip.samples.data(), file.data() + kHeader, std::span(clip.samples).size_bytes());
    return &clip;
}

void Audio::Mix(std::span<std::int16_t> output) {
    std::vector<float> sum(output.size());
    for (AudioSource* source : sources) {
        if (isPaused || !source || !source->clip) continue;
        const auto& samples = source->clip->samples;
        const float gain = source->isMuted ? 0 : Clamp01(source->volume);
        for (float& sample : sum) {
            if (source->isLooping) source->mixed %= samples.size();
            if (source->mixed >= samples.size()) break;
            sample += gain * samples[source->mixed++];
        }
    }
    std::ranges::transform(sum, output.begin(), [](float sample) {
        return static_cast<std::int16_t>(std::clamp(sample, -32768.0f, 32767.0f));
    });
}

}  // namespace Tarvelo
