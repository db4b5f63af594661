// Sound. Whether a source is playing follows game time alone, so the game behaves the same with a
// loudspeaker and without.
#pragma once

#include <cstring>
#include <map>
#include <span>

#include "engine/core/Component.h"

namespace Tarvelo {

// Mono, 16 bits, at Audio::kSampleRate.
struct AudioClip {
    std::string name;
    // Little-endian, where the program keeps the file, or else in `copied`; not always aligned.
    std::string_view samples;
    std::string copied;

    std::size_t Count() const { return samples.size() / sizeof(std::int16_t); }
    std::int16_t Sample(std::size_t index) const {
        std::int16_t sample = 0;
        std::memcpy(&sample, samples.data() + index * sizeof(std::int16_t), sizeof sample);
        return sample;
    }
};

class AudioSource final : public Component {
public:
    float volume = 1;
    bool isMuted = false;
    bool isLooping = false;

    // From the beginning. A null clip plays nothing.
    void Play(const AudioClip* newClip);
    void Stop() { clip = nullptr; }
    bool IsPlaying() const;

private:
    friend class Audio;
    void OnAttach() override;
    void OnDisable() override { Stop(); }

    const AudioClip* clip = nullptr;
    std::int64_t startedAt = 0;
    std::size_t mixed = 0;
};

class Audio {
public:
    static constexpr int kSampleRate = 22050;

    // Holds all sources where they are.
    bool isPaused = false;

    // assets/sounds/NAME.wav, read once. Null, with an error line, when it is missing or unfit.
    const AudioClip* Load(const std::string& name);
    // The frame's step.
    void Advance() { now += isPaused ? 0 : kSampleRate; }
    // The next samples for the loudspeaker.
    void Mix(std::span<std::int16_t> output);

private:
    friend class AudioSource;
    std::map<std::string, AudioClip> clips;
    std::vector<Handle<AudioSource>> sources;
    std::int64_t now = 0;  // In samples times frames per second, which keeps a frame a whole number.
};

}  // namespace Tarvelo
